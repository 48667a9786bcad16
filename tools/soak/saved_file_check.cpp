#include "saved_file_check.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "edit/editor.h"
#include "files/document_format.h"
#include "text/line_access.h"

namespace bom::soak {

namespace {

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The document's lines as the writer writes them; the current line from the
// edit line, which a save stored first.
std::string written_form(const Editor& ed, bool& ok) {
  const LineStore& store = ed.store;
  const EditLine& line = store.edit_line;
  const std::string current(reinterpret_cast<const char*>(line.text.data() + 1),
                            static_cast<std::size_t>(stored_length(line)));
  const LineTextOf line_text = [&](std::uint16_t i) {
    return i == store.cur_line ? std::string_view(current) : store.line_text(i);
  };
  std::string out;
  std::vector<std::uint8_t> buffer(IO_BUFFER_SIZE);
  const DosError error = write_document(
      store.line_count, line_text, code_to_write(ed.doc_files.file_code, ed.settings().file_code), buffer.data(),
      buffer.size(), [&](const std::uint8_t* bytes, std::size_t count) {
        out.append(reinterpret_cast<const char*>(bytes), count);
        return DosError::kNone;
      });
  ok = error == DosError::kNone;
  return out;
}

}  // namespace

std::string SavedFileCheck::check(const Editor& ed) {
  if (!ed.doc.doc_named || ed.doc.modified || ed.doc_files.partial) return {};
  const auto where = ed.pc.paths().resolve(ed.doc.doc_name.data());
  if (!where.ok()) return {};
  const std::string& path = where.value.host_path;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  const std::int64_t mtime = std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
  if (path == path_ && mtime == mtime_ns_ && st.st_size == size_) return {};
  path_ = path;
  mtime_ns_ = mtime;
  size_ = st.st_size;
  bool ok = false;
  const std::string want = written_form(ed, ok);
  if (!ok) return {};
  const std::string got = file_bytes(path);
  if (got == want) return {};
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return "saved file " + std::string(ed.doc.doc_name.data()) + " differs from the document at byte " +
         std::to_string(at);
}

}  // namespace bom::soak
