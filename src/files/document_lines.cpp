#include "files/document_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "chars/cp949_conversion.h"
#include "chars/korean_literal.h"
#include "chars/ks_makeup.h"
#include "chars/unicode_johab.h"
#include "chars/utf8_johab.h"
#include "config/file_codes.h"
#include "config/settings.h"
#include "files/code_names.h"
#include "files/document_format.h"
#include "files/document_load.h"
#include "input/input.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/line_record.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/ui.h"

namespace bom {

namespace {

constexpr auto STAND_INS_BEFORE = " 글자는 조합형에 없어 "_j;
constexpr auto STAND_INS_AFTER = " 로 읽었습니다."_j;
constexpr auto MOVED_BEFORE = "조합형에 없는 글자 "_j;
constexpr auto MOVED_AFTER = "개를 "_j;
constexpr auto MOVED_END = " 로 옮겼습니다."_j;
constexpr auto BLANKED_BEFORE = "완성형에 없는 글자 "_j;
constexpr auto BLANKED_AFTER = "개를 빈칸으로 읽었습니다."_j;
constexpr auto OTHER_CODE_BEFORE = "이 문서는 "_j;
constexpr auto OTHER_CODE_AFTER = " 코드로 읽었습니다."_j;
constexpr auto NOT_PLAIN_FILE = "보통 화일이 아니라 읽지 않았습니다."_j;
constexpr auto NOT_OUR_FILE = "남의 화일이거나 링크라서 읽지 않았습니다."_j;

}  // namespace

std::string stand_in_notice(unsigned count) {
  const std::uint16_t mark = johab_of_unicode(UTF8_STAND_IN);
  std::string text = std::to_string(count) + std::string(STAND_INS_BEFORE.view());
  text += static_cast<char>(mark >> 8);
  text += static_cast<char>(mark & 0xFF);
  return text + std::string(STAND_INS_AFTER.view());
}

std::string moved_stand_ins_notice(std::size_t count) {
  const std::uint16_t mark = johab_of_unicode(UTF8_STAND_IN);
  std::string text(MOVED_BEFORE.view());
  text += std::to_string(count);
  text += MOVED_AFTER.view();
  text += static_cast<char>(mark >> 8);
  text += static_cast<char>(mark & 0xFF);
  return text + std::string(MOVED_END.view());
}

std::string blanked_notice(unsigned count) {
  return std::string(BLANKED_BEFORE.view()) + std::to_string(count) + std::string(BLANKED_AFTER.view());
}

std::string unkept_notice(const LinesRead& read) {
  if (read.stand_ins > 0) return stand_in_notice(read.stand_ins);
  if (read.blanked > 0) return blanked_notice(read.blanked);
  return {};
}

std::string other_code_notice(const DocumentCode& code, std::uint16_t setting) {
  if (code.code == setting || code.code == FILE_CODE_UTF8 || !code.decided) return {};
  return std::string(OTHER_CODE_BEFORE.view()) + std::string(code_name(code.code)) +
         std::string(OTHER_CODE_AFTER.view());
}

std::string reading_text_with_code(std::string_view reading, const DocumentCode& code) {
  return std::string(reading) + " (" + std::string(code_name(code.code)) + ")";
}

DosResult<DosHandle> open_text_file(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const std::string& path,
                                    PlainFileRule rule) {
  PlainFileRefusal refused = PlainFileRefusal::kNone;
  auto opened = pc.files().open_plain_file(path, rule, refused);
  if (opened.ok()) return opened;
  ui.last_dos_error = opened.error;
  if (refused == PlainFileRefusal::kNotPlain) show_message(text, screen, input, ui, NOT_PLAIN_FILE.view());
  else if (refused != PlainFileRefusal::kNone) show_message(text, screen, input, ui, NOT_OUR_FILE.view());
  else show_error(text, screen, input, ui);
  return opened;
}

DocumentCode with_file_form(DocumentCode code, const CodeScan& scan) {
  code.decided = 1;
  const bool last_line_ended = scan.empty || scan.ends_in_lf || scan.lf_before_end_marker;
  if (code.code == FILE_CODE_UTF8) {
    code.crlf = scan.every_lf_crlf ? 1 : 0;
  } else {
    code.bom = 0;
    if (!scan.lf_seen && !scan.ends_in_end_marker) {
      code.crlf = code.final_eol = code.end_marker = 1;
      return code;
    }
    code.crlf = scan.lf_seen && !scan.crlf_seen ? 0 : 1;
  }
  code.final_eol = last_line_ended ? 1 : 0;
  code.end_marker = scan.ends_in_end_marker ? 1 : 0;
  return code;
}

namespace {

// The byte order mark is not text; a document writes it back by its code.
void skip_byte_order_mark(DosFiles& files, DosHandle handle, FileCode& found) {
  if (found.scan.error != DosError::kNone || !found.code.bom) return;
  const auto moved = files.seek(handle, 3, SeekOrigin::kStart);
  if (!moved.ok()) found.scan.error = moved.error;
}

}  // namespace

FileCode decide_file_code(Pc& pc, const Settings& settings, std::uint8_t* io_buffer, DosHandle handle, int known_code) {
  FileCode found;
  found.scan = scan_document_code(pc.files(), handle, io_buffer, IO_BUFFER_SIZE);
  std::uint16_t preferred = settings.file_code;
  const bool known = std::find(FILE_CODES.begin(), FILE_CODES.end(), known_code) != FILE_CODES.end();
  if (known && (known_code != FILE_CODE_UTF8 || found.scan.valid_utf8))
    preferred = static_cast<std::uint16_t>(known_code);
  // The code the document had (read, picked by hand or saved in) stays while
  // every byte of the file is valid in it: the file is then most likely as
  // this editor left it, and a short text is often as plausible in another
  // code. A byte order mark still means UTF-8.
  const bool still_valid = known && found.scan.readings.valid(known_code) &&
                           (!found.scan.bom || known_code == FILE_CODE_UTF8) &&
                           (known_code != FILE_CODE_UTF8 || found.scan.valid_utf8);
  if (still_valid && found.scan.readings.any_high_byte()) {
    DocumentCode kept;
    kept.code = static_cast<std::uint16_t>(known_code);
    kept.bom = found.scan.bom ? 1 : 0;
    found.code = with_file_form(kept, found.scan);
  } else {
    found.code = with_file_form(decide_document_code(found.scan, preferred), found.scan);
  }
  skip_byte_order_mark(pc.files(), handle, found);
  return found;
}

FileCode file_code_as(Pc& pc, std::uint8_t* io_buffer, DosHandle handle, std::uint16_t code) {
  FileCode found;
  found.scan = scan_document_code(pc.files(), handle, io_buffer, IO_BUFFER_SIZE);
  DocumentCode picked;
  picked.code = code;
  picked.bom = code == FILE_CODE_UTF8 && found.scan.bom ? 1 : 0;
  found.code = with_file_form(picked, found.scan);
  skip_byte_order_mark(pc.files(), handle, found);
  return found;
}

namespace {

// The bytes from the file position to its end, less a closing 0x1A when the
// code says it has one and it is there; the position stays. No limit when
// the file cannot say (its reading then meets the error).
std::uint64_t text_bytes_left(DosFiles& files, DosHandle handle, bool end_marker) {
  const auto at = files.seek(handle, 0, SeekOrigin::kCurrent);
  if (!at.ok()) return UINT64_MAX;
  const auto end = files.seek(handle, 0, SeekOrigin::kEnd);
  std::uint64_t left = end.ok() && end.value >= at.value ? end.value - at.value : UINT64_MAX;
  if (end.ok() && end_marker && left > 0 && left != UINT64_MAX) {
    std::uint8_t last = 0;
    const auto moved = files.seek(handle, static_cast<std::int32_t>(end.value - 1), SeekOrigin::kStart);
    const auto got = moved.ok() ? files.read(handle, &last, 1) : DosResult<std::size_t>::failure(moved.error);
    if (got.ok() && got.value == 1 && last == END_OF_TEXT) --left;
  }
  if (!files.seek(handle, static_cast<std::int32_t>(at.value), SeekOrigin::kStart).ok()) return UINT64_MAX;
  return left;
}

}  // namespace

ForeignChars* foreign_chars_to_fill(const Settings& settings, Text& text) {
  const DocumentCode code = code_to_write(text.doc_files.file_code, settings.file_code);
  return code.code == FILE_CODE_UTF8 ? &text.doc_files.foreign_chars : nullptr;
}

LinesRead read_document_lines(Pc& pc, Text& text_part, std::uint8_t* io_buffer, DosHandle handle,
                              const DocumentCode& code, int step, const std::function<void(unsigned)>& progress,
                              ForeignChars* foreign) {
  const bool wansung = code.code == FILE_CODE_WANSUNG;
  const bool utf8 = code.code == FILE_CODE_UTF8;
  const bool cp949 = code.code == FILE_CODE_CP949;
  LineStore& store = text_part.store;
  FarHeap& heap = pc.far_heap();
  const std::size_t table_room = store.line_table.count() > 0 ? store.line_table.count() - 1 : 0;
  const std::uint16_t limit = static_cast<std::uint16_t>(std::min<std::size_t>(store.max_lines, table_room));
  const std::uint16_t before = store.line_count;
  DocumentReader reader(pc.files(), handle, io_buffer, IO_BUFFER_SIZE);
  // A UTF-8 file loses nothing: its 0x1A bytes are text, but a closing one.
  if (utf8) reader.read_end_marker_as_text(text_bytes_left(pc.files(), handle, code.end_marker != 0));
  // Read into a UTF-8 document, so is a CR that ends no line (every CR, when
  // not every line ends in CR LF); a Johab or Wansung file could not keep it.
  if (utf8 && foreign) reader.keep_carriage_returns(code.crlf != 0);
  // A Wansung line is converted as it is read: its make-up sequences shrink
  // to one syllable each, so it is read up to four times as long.
  // A UTF-8 line is read into raw and converted into text; the bytes of a
  // character that a cut line parts are carried to the next piece.
  std::uint8_t text[UTF8_LINE_READ_LIMIT * 2];
  std::uint8_t raw[UTF8_LINE_READ_LIMIT];
  std::size_t carried = 0;
  // The Johab of a Wansung line read in parts that did not fill a line:
  // it goes on with the next part instead of standing as a short line.
  std::size_t carried_johab = 0;
  const std::size_t read_limit = wansung ? WANSUNG_LINE_READ_LIMIT : utf8 ? UTF8_LINE_READ_LIMIT : LINE_READ_LIMIT;
  LinesRead outcome;
  bool reached_end = false;
  bool stopped = false;
  while (store.line_count < limit && !stopped) {
    const std::uint16_t i = ++store.line_count;
    ReadLine line = utf8 ? reader.read_line(raw + carried, read_limit - carried)
                         : reader.read_line(text + carried_johab, read_limit);
    if (carried_johab > 0) line.got_bytes = true;
    if (utf8) {
      if (carried > 0) line.got_bytes = true;
      const std::size_t n = carried + line.length;
      const Utf8Converted converted = utf8_to_johab(raw, n, text, line.cut, foreign);
      outcome.stand_ins += converted.stand_ins;
      carried = n - converted.consumed;
      std::memmove(raw, raw + converted.consumed, carried);
      line.length = converted.length;
    }
    if (line.nul_byte) {
      outcome.nul_byte = true;
      --store.line_count;
      break;
    }
    if (line.got_bytes) {
      outcome.cut_line |= line.cut;
      // A CP949 line keeps its length: read as a Johab line, converted in place.
      const std::size_t length =
          wansung ? carried_johab + line_to_johab(text + carried_johab, line.length, outcome.blanked)
          : cp949 ? cp949_line_to_johab(text, line.length, outcome.blanked)
                  : line.length;
      carried_johab = 0;
      // What is longer than a line holds is cut into lines of their own.
      std::size_t start = 0;
      do {
        if (wansung && line.cut && start > 0 && length - start < LINE_READ_LIMIT - 1) {
          carried_johab = length - start;
          std::memmove(text, text + start, carried_johab);
          break;
        }
        if (start > 0) {
          outcome.cut_line = true;
          if (store.line_count >= limit) {
            outcome.partial = true;
            stopped = true;
            break;
          }
          ++store.line_count;
        }
        const std::size_t piece = whole_prefix(text + start, length - start, LINE_READ_LIMIT);
        std::uint8_t* record = new_line_record(heap, text + start, piece);
        if (record == nullptr) {
          // The line is already taken from the stream: whatever follows, the
          // text is not the whole file any more.
          outcome.out_of_memory = true;
          --store.line_count;
          stopped = true;
          break;
        }
        store.line_table.set(store.line_count, record);
        store.keep_as_read(record);
        start += piece;
      } while (start < length);
      if (stopped) break;
      if (store.line_count == store.max_lines) break;
    } else {
      if (line.error != DosError::kNone) {
        outcome.read_error = line.error;
        --store.line_count;
        break;
      }
      // A document has its first line even when the file gives none.
      if (i == 1) store.line_table.set(1, new_line_record(heap, nullptr, 0));
      else --store.line_count;
      if (!line.at_end_marker) {
        reached_end = true;
        break;
      }
      reader.skip_end_marker();
    }
    if (step > 0 && (store.line_count - before) % step == 0 && store.line_count != before)
      progress(store.line_count);
    if (heap.free_bytes() <= LOAD_MEMORY_RESERVE) break;
  }
  if (outcome.out_of_memory) outcome.partial = true;
  else if (!outcome.partial && !reached_end && !outcome.nul_byte && outcome.read_error == DosError::kNone)
    outcome.partial = !reader.at_end_of_text();
  return outcome;
}

}  // namespace bom
