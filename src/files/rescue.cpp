#include "files/rescue.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <string_view>

#include "config/program_places.h"
#include "config/settings.h"
#include "files/document_format.h"
#include "files/document_names.h"
#include "files/paths.h"
#include "files/safe_save.h"
#include "pc/dos_safe_write.h"
#include "pc/pc.h"
#include "text/line_pairs.h"
#include "text/line_record.h"
#include "text/text.h"
#include "ui/ui.h"

namespace bom {

namespace {

constexpr int RESCUE_NAME_TRIES = 9;

// One work area as the rescue sees it.
struct AreaText {
  const LineTable* table = nullptr;
  std::uint16_t line_count = 0;
  std::string_view doc_name;
  bool named = false;
  std::uint16_t typed_line = 0;  // the line whose newest text is typed_text
  std::string typed_text;
  DocumentCode code;  // the code its file is written in
  const ForeignChars* foreign_chars = nullptr;
};

std::optional<AreaText> modified_area(const Settings& settings, const Text& text, int i) {
  AreaText area;
  if (i == text.cur_area) {
    if (!text.doc.modified) return std::nullopt;
    area.table = &text.store.line_table;
    area.line_count = text.store.line_count;
    area.doc_name = name_text(text.doc.doc_name);
    area.named = text.doc.doc_named != 0;
    area.code = code_to_write(text.doc_files.file_code, settings.file_code);
    area.foreign_chars = &text.doc_files.foreign_chars;
    // Typing since the cursor came to the line lives only in the edit line.
    if (text.store.edit_line.text != text.store.saved_line.text) {
      area.typed_line = text.store.cur_line;
      area.typed_text = std::string(text_to_store(text.store.edit_line));
    }
  } else {
    const WorkArea& record = text.work_areas[i];
    if (!record.doc.modified) return std::nullopt;
    area.table = &record.line_table;
    area.line_count = record.line_count;
    area.doc_name = name_text(record.doc.doc_name);
    area.named = record.doc.doc_named != 0;
    area.code = code_to_write(record.file_code, settings.file_code);
    area.foreign_chars = &record.foreign_chars;
  }
  if (area.doc_name.empty()) area.named = false;
  return area;
}

DosError write_area(const AreaText& area, std::vector<std::uint8_t>& buffer, const ChunkSink& sink) {
  const LineTextOf line_text = [&](std::uint16_t i) -> std::string_view {
    if (i == area.typed_line) return area.typed_text;
    const std::uint8_t* record = area.table->get(i);
    return {reinterpret_cast<const char*>(record_text(record)), record_length(record)};
  };
  return write_document(area.line_count, line_text, area.code, buffer.data(), buffer.size(), sink,
                        area.foreign_chars);
}

// The names a rescue file may take, the first free one being used:
// stem + end, then stem + mark + "2" + end, ... up to 9, then one with the
// process number and the time, which no earlier rescue can hold.
std::vector<std::string> rescue_names(const std::string& stem, const std::string& mark, const std::string& end) {
  std::vector<std::string> names{stem + end};
  for (int k = 2; k <= RESCUE_NAME_TRIES; ++k) names.push_back(stem + mark + std::to_string(k) + end);
  names.push_back(stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr)) + end);
  return names;
}

std::string unnamed_stem(int area_index) { return "BOM-RESCUE-" + std::to_string(area_index + 1); }

// A new file through the DOS calls under the first free name. The host
// path, or empty.
std::string rescue_as_dos_file(Pc& pc, const std::vector<std::string>& names, const AreaText& area,
                               std::vector<std::uint8_t>& buffer) {
  DosFiles& files = pc.files();
  for (const std::string& name : names) {
    // The user's alone, as the document may be private; never a name put there in advance.
    auto created = files.create_new(name, ATTR_ARCHIVE, 0600);
    if (created.error == DosError::kFileExists) continue;
    if (!created.ok()) return {};
    const std::string host_path = files.host_path_of(created.value);
    DosError error = write_area(area, buffer, dos_file_sink(files, created.value));
    if (error == DosError::kNone) error = sync_file(pc, created.value).error;
    const DosStatus closed = files.close(created.value);
    if (error == DosError::kNone && closed.ok()) return host_path;
    files.delete_file(name);
    return {};
  }
  return {};
}

// In the program directory (installed: the user's state directory, made
// when first needed), through the host's own calls.
std::string rescue_in_program_directory(const ProgramPlaces& places, int area_index, const AreaText& area,
                                        std::vector<std::uint8_t>& buffer) {
  const std::string& dir = places.state_dir;
  std::string why;
  if (places.layout == Layout::kInstalled && !make_private_directory(dir, why)) return {};
  for (const std::string& path : rescue_names(dir + unnamed_stem(area_index), "-", ".TXT")) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {};
    const ChunkSink sink = [fd](const std::uint8_t* bytes, std::size_t count) {
      std::size_t done = 0;
      while (done < count) {
        const ssize_t put = ::write(fd, bytes + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return DosError::kWriteFault;
        done += static_cast<std::size_t>(put);
      }
      return DosError::kNone;
    };
    DosError error = write_area(area, buffer, sink);
    if (error == DosError::kNone && ::fsync(fd) != 0) error = DosError::kWriteFault;
    if (::close(fd) != 0 && error == DosError::kNone) error = DosError::kWriteFault;
    if (error == DosError::kNone) return path;
    ::unlink(path.c_str());
    return {};
  }
  return {};
}

}  // namespace

std::vector<RescueOutcome> rescue_modified_areas(Pc& pc, const ProgramPlaces& places, const Settings& settings,
                                                 const Text& text) {
  return rescue_modified_areas(pc, places, settings, text, (1u << WORK_AREAS) - 1);
}

std::vector<RescueOutcome> rescue_modified_areas(Pc& pc, const ProgramPlaces& places, const Settings& settings,
                                                 const Text& text, unsigned area_bits, const UnstoredLine& unstored) {
  std::vector<RescueOutcome> outcomes;
  // Not the I/O buffer: the hang-up may come while a save or load uses it.
  std::vector<std::uint8_t> buffer(IO_BUFFER_SIZE);
  for (int i = 0; i < WORK_AREAS; ++i) {
    if ((area_bits & (1u << i)) == 0) continue;
    std::optional<AreaText> area = modified_area(settings, text, i);
    if (!area) continue;
    if (unstored.area == i) {
      area->typed_line = unstored.line;
      area->typed_text = unstored.text;
    }
    std::string where;
    if (area->named)
      where = rescue_as_dos_file(pc, rescue_names(host_spelled(pc, file_path_of(area->doc_name)) + ".rescue", "", ""),
                                 *area, buffer);
    if (where.empty()) where = rescue_in_program_directory(places, i, *area, buffer);
    if (where.empty()) {
      // The program directory may not be ours to write: the current directory.
      const char drive = pc.paths().current_drive();
      auto directory = pc.paths().current_directory(drive);
      if (directory.ok()) {
        std::string stem = std::string(1, drive) + ":\\" + directory.value;
        if (!directory.value.empty()) stem += "\\";
        where = rescue_as_dos_file(pc, rescue_names(stem + unnamed_stem(i), "-", ".TXT"), *area, buffer);
      }
    }
    outcomes.push_back({i + 1, where});
  }
  return outcomes;
}

std::vector<std::string> rescue_report(const std::vector<RescueOutcome>& outcomes) {
  std::vector<std::string> lines;
  for (const RescueOutcome& outcome : outcomes) {
    if (!outcome.path.empty()) lines.push_back("Unsaved work was kept in " + outcome.path);
    else
      lines.push_back("Unsaved work of work area " + std::to_string(outcome.area) +
                      " could not be written anywhere: it is lost");
  }
  return lines;
}

}  // namespace bom
