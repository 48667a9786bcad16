#include "saved_file_check.h"

#include <time.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "edit/editor/editor.h"
#include "files/document_format.h"
#include "pc/dos_file_stamp.h"
#include "text/line_access.h"

namespace bom::soak {

namespace {

// A file written before a look at this clock never has a later time (a
// file system may stamp from a coarser clock, so one written just after
// the look may have an earlier one: that save goes unchecked).
std::int64_t now_ns() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Whether the key just run wrote the file: it changed under the same name,
// or under a new name (a save as) it was written after the last look. The
// file a load or a switch of areas brings in is older.
bool written_during_key(const FileStamp& before, const FileStamp& now, std::int64_t looked_ns) {
  if (now.host_path == before.host_path) {
    return before.exists != now.exists || !now.same_contents_as(before);
  }
  return now.modified_ns > looked_ns;
}

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The document's lines as the writer writes them with the code setting
// given; the current line from the edit line, which a save stored first.
std::string written_form(const Editor& ed, std::uint16_t setting, bool& ok) {
  const LineStore& store = ed.text.store;
  const EditLine& line = store.edit_line;
  const std::string current(reinterpret_cast<const char*>(line.text.data() + 1),
                            static_cast<std::size_t>(stored_length(line)));
  const LineTextOf line_text = [&](std::uint16_t i) {
    return i == store.cur_line ? std::string_view(current) : store.line_text(i);
  };
  std::string out;
  std::vector<std::uint8_t> buffer(IO_BUFFER_SIZE);
  const DosError error =
      write_document(store.line_count, line_text, code_to_write(ed.text.doc_files.file_code, setting), buffer.data(),
                     buffer.size(), [&](const std::uint8_t* bytes, std::size_t count) {
                       out.append(reinterpret_cast<const char*>(bytes), count);
                       return DosError::kNone;
                     });
  ok = error == DosError::kNone;
  return out;
}

// The lines of a file's text as the reader takes them: every CR (a line's
// own too, typed with ^B), end-of-text bytes and NULs left out, each line
// without the blanks after its text (which the editor does not keep).
std::vector<std::string> text_lines(std::string_view raw) {
  std::string text;
  for (const char c : raw)
    if (c != '\x1A' && c != '\0' && c != '\r') text += c;
  std::string_view bytes = text;
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    lines.emplace_back(line);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  // An empty file holds the one empty line of an empty document.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

SavedFileCheck::SavedFileCheck() : last_look_ns_(now_ns()) {}

std::string SavedFileCheck::check(const Editor& ed) {
  const FileStamp before = last_file_;
  const std::int64_t looked_ns = last_look_ns_;
  last_look_ns_ = now_ns();
  last_file_ = ed.text.doc.doc_named ? file_stamp(ed.pc.paths(), ed.text.doc.doc_name.data()) : FileStamp{};
  const FileStamp& now = last_file_;
  if (ed.text.doc.modified || !ed.text.doc.doc_named || ed.text.doc_files.partial) return {};
  if (!written_during_key(before, now, looked_ns)) return {};
  // Only a file as the editor's own last load or save of this document left
  // it: one that another command or program wrote since (a block written
  // over it, the run's own output files) is not the document's.
  const FileStamp& then = ed.files.disk_stamps[ed.text.cur_area];
  if (!now.exists || !now.same_contents_as(then)) return {};
  const std::string& path = now.host_path;
  Seen& seen = seen_[path];
  if (now.modified_ns == seen.mtime_ns && static_cast<std::int64_t>(now.size) == seen.size) return {};
  seen = {now.modified_ns, static_cast<std::int64_t>(now.size)};
  const std::vector<std::string> got = text_lines(file_bytes(path));
  // A document whose code is not decided yet (a new one) is written in the
  // setting of the moment of the save, which the same key may have switched
  // since (a save from a menu, then the Options menu's code switch): then
  // any setting's form will do.
  std::vector<std::uint16_t> settings{ed.settings().file_code};
  if (!ed.text.doc_files.file_code.decided)
    for (const std::uint16_t code : FILE_CODES)
      if (code != settings.front()) settings.push_back(code);
  std::vector<std::string> lines;
  bool any = false;
  for (const std::uint16_t setting : settings) {
    bool ok = false;
    const std::string want = written_form(ed, setting, ok);
    if (!ok) continue;
    std::vector<std::string> these = text_lines(want);
    if (these == got) return {};
    if (!any) lines = std::move(these);
    any = true;
  }
  if (!any) return {};
  std::size_t at = 0;
  while (at < got.size() && at < lines.size() && got[at] == lines[at]) ++at;
  const auto length = [&](const std::vector<std::string>& v) {
    return at < v.size() ? std::to_string(v[at].size()) : std::string("none");
  };
  return "saved file " + std::string(ed.text.doc.doc_name.data()) + " differs from the document at line " +
         std::to_string(at + 1) + " (" + length(got) + " bytes there, " + length(lines) + " in the editor)";
}

}  // namespace bom::soak
