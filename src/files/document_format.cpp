#include "files/document_format.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "chars/cp949_conversion.h"
#include "chars/ks_makeup.h"
#include "chars/utf8_johab.h"
#include "config/file_codes.h"

namespace bom {

namespace {

constexpr std::uint8_t CR = 0x0D;
constexpr std::uint8_t LF = 0x0A;

// True when the last of n bytes is a lead byte without its second byte.
bool ends_in_lone_lead(const std::uint8_t* text, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    if (text[i] < 0x80) {
      ++i;
    } else {
      if (i + 1 == n) return true;
      i += 2;
    }
  }
  return false;
}

}  // namespace

DocumentReader::DocumentReader(DosFiles& files, DosHandle handle, std::uint8_t* buffer, std::size_t capacity)
    : files_(files), handle_(handle), buffer_(buffer), capacity_(capacity) {}

int DocumentReader::peek_raw() {
  if (held_byte_ >= 0) return held_byte_;
  if (pos_ == end_) {
    if (eof_ || error_ != DosError::kNone) return -1;
    auto got = files_.read(handle_, buffer_, static_cast<std::size_t>(std::min<std::uint64_t>(capacity_, bytes_left_)));
    pos_ = 0;
    end_ = got.value;
    bytes_left_ -= got.value;
    if (!got.ok()) error_ = got.error;
    if (got.value == 0) {
      eof_ = true;
      return -1;
    }
  }
  return buffer_[pos_];
}

int DocumentReader::peek_text() {
  int byte = peek_raw();
  while (byte == CR) {
    take();
    byte = peek_raw();
  }
  return byte;
}

std::size_t whole_prefix(const std::uint8_t* text, std::size_t n, std::size_t limit) {
  if (n <= limit) return n;
  return ends_in_lone_lead(text, limit) ? limit - 1 : limit;
}

namespace {

// True when one of the eight bytes is a CR, an LF, a 0x1A or a NUL (a byte
// is zero exactly where it equals the value it is XORed with).
bool has_stop_byte(std::uint64_t eight) {
  constexpr std::uint64_t ONES = 0x0101010101010101ULL;
  constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;
  auto has_zero = [](std::uint64_t v) { return ((v - ONES) & ~v & HIGHS) != 0; };
  return has_zero(eight) || has_zero(eight ^ (ONES * CR)) || has_zero(eight ^ (ONES * LF)) ||
         has_zero(eight ^ (ONES * END_OF_TEXT));
}

}  // namespace

std::size_t DocumentReader::take_plain_bytes(std::uint8_t* out, std::size_t length, std::size_t limit) {
  const std::uint8_t* buffer = buffer_;
  std::size_t pos = pos_;
  const std::size_t end = end_;
  // Eight bytes at a time while none of them stops the copy.
  while (pos + 8 <= end && length + 8 <= limit) {
    std::uint64_t eight;
    std::memcpy(&eight, buffer + pos, 8);
    if (has_stop_byte(eight)) break;
    std::memcpy(out + length, &eight, 8);
    pos += 8;
    length += 8;
  }
  while (pos < end && length < limit) {
    const std::uint8_t byte = buffer[pos];
    if (byte == CR) {
      if (keep_cr_) break;  // a line end or text: read_line decides
      ++pos;
      continue;
    }
    if (byte == LF || (byte == END_OF_TEXT && !marker_is_text_) || byte == 0) break;
    out[length++] = byte;
    ++pos;
  }
  pos_ = pos;
  return length;
}

ReadLine DocumentReader::read_line(std::uint8_t* out, std::size_t limit) {
  ReadLine line;
  for (;;) {
    // The plain bytes held in the buffer in one go; the byte that stops
    // them (an LF, a 0x1A, a NUL, the limit, the buffer's end) below.
    if (held_byte_ < 0) {
      const std::size_t length = take_plain_bytes(out, line.length, limit);
      if (length != line.length) line.got_bytes = true;
      line.length = length;
    }
    int byte = held_byte_ >= 0 ? held_byte_ : keep_cr_ ? peek_raw() : peek_text();
    if (byte == CR && held_byte_ < 0) {
      // Kept: looked past first, then given back to be stored as text,
      // unless it and the LF after it end the line.
      take();
      if (crlf_ends_ && peek_raw() == LF) continue;
      held_byte_ = CR;
    }
    if (byte < 0) {
      line.at_end = true;
      break;
    }
    if (byte == END_OF_TEXT && !marker_is_text_) {
      line.at_end_marker = true;
      break;
    }
    if (byte == 0) {
      line.nul_byte = true;
      break;
    }
    if (byte == LF) {
      take();
      line.got_bytes = true;
      return line;
    }
    if (line.length == limit) {
      // The limit reached and more to come: the rest is the next line's.
      line.cut = true;
      if (held_byte_ < 0 && ends_in_lone_lead(out, line.length)) {
        --line.length;
        held_byte_ = out[line.length];
      }
      return line;
    }
    if (held_byte_ >= 0) held_byte_ = -1;
    else take();
    out[line.length++] = static_cast<std::uint8_t>(byte);
    line.got_bytes = true;
  }
  line.error = error_;
  return line;
}

void DocumentReader::read_end_marker_as_text(std::uint64_t text_bytes) {
  marker_is_text_ = true;
  bytes_left_ = text_bytes;
}

void DocumentReader::keep_carriage_returns(bool crlf_ends) {
  keep_cr_ = true;
  crlf_ends_ = crlf_ends;
}

void DocumentReader::skip_end_marker() {
  if (peek_raw() == END_OF_TEXT) take();
}

bool DocumentReader::at_end_of_text() {
  for (;;) {
    const int byte = held_byte_ >= 0 ? held_byte_ : keep_cr_ ? peek_raw() : peek_text();
    if (byte != END_OF_TEXT || marker_is_text_) return byte < 0;
    take();
  }
}

namespace {

// Johab, Wansung or CP949 lines with the line ends and the closing 0x1A the
// code says.
DosError write_legacy_document(std::uint16_t count, const LineTextOf& line_text, const DocumentCode& code,
                               std::uint8_t* buffer, std::size_t capacity, const ChunkSink& sink,
                               const ForeignChars* foreign) {
  // Only a document with foreign characters has codes on their lead bytes
  // that are not the file's own bytes.
  const bool has_foreign = foreign != nullptr && !foreign->empty();
  if (capacity < WRITE_FLUSH_MARK + LINE_READ_LIMIT + 3) return DosError::kInsufficientMemory;
  const bool wansung = code.code == FILE_CODE_WANSUNG;
  std::size_t fill = 0;
  for (std::uint32_t i = 1; i <= count; ++i) {
    std::string_view text = line_text(static_cast<std::uint16_t>(i));
    if (text.size() > LINE_READ_LIMIT) text = text.substr(0, LINE_READ_LIMIT);
    if (wansung) {
      // Line by line, so that a lead byte left alone at a line's end can
      // never take the CR as its partner. Hangul beyond the KS syllables
      // grows (up to four times), so the buffer may have to be emptied first.
      std::uint8_t converted[LINE_READ_LIMIT * (WANSUNG_CHAR_LIMIT / 2)];
      unsigned blanks = 0;
      const std::size_t n = line_to_wansung(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                                            converted, blanks);
      if (fill + n + 3 > capacity) {
        DosError error = sink(buffer, fill);
        if (error != DosError::kNone) return error;
        fill = 0;
      }
      std::memcpy(buffer + fill, converted, n);
      fill += n;
    } else if (code.code == FILE_CODE_CP949) {
      // Every character stays two bytes: converted straight into the buffer.
      unsigned blanks = 0;
      fill += line_to_cp949(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), buffer + fill, blanks);
    } else {
      if (!text.empty()) std::memcpy(buffer + fill, text.data(), text.size());
      if (has_foreign) johab_stand_ins_for_foreign(buffer + fill, text.size());
      fill += text.size();
    }
    const bool last = i == count;
    if (!last || code.final_eol) {
      if (code.crlf) buffer[fill++] = CR;
      buffer[fill++] = LF;
    }
    if (fill > WRITE_FLUSH_MARK || last) {
      if (last && code.end_marker) buffer[fill++] = END_OF_TEXT;
      DosError error = sink(buffer, fill);
      if (error != DosError::kNone) return error;
      fill = 0;
    }
  }
  return DosError::kNone;
}

}  // namespace

DosError write_document(std::uint16_t count, const LineTextOf& line_text, std::uint16_t file_code,
                        std::uint8_t* buffer, std::size_t capacity, const ChunkSink& sink) {
  return write_legacy_document(count, line_text, new_document_code(file_code), buffer, capacity, sink, nullptr);
}

namespace {

DosError write_utf8_document(std::uint16_t count, const LineTextOf& line_text, const DocumentCode& code,
                             std::uint8_t* buffer, std::size_t capacity, const ChunkSink& sink,
                             const ForeignChars* foreign) {
  std::size_t fill = 0;
  std::string converted;
  converted.reserve(LINE_READ_LIMIT * 3 + 8);
  if (code.bom) {
    buffer[fill++] = 0xEF;
    buffer[fill++] = 0xBB;
    buffer[fill++] = 0xBF;
  }
  for (std::uint32_t i = 1; i <= count; ++i) {
    std::string_view text = line_text(static_cast<std::uint16_t>(i));
    if (text.size() > LINE_READ_LIMIT) text = text.substr(0, LINE_READ_LIMIT);
    converted.clear();
    johab_to_utf8(text, converted, foreign);
    const bool last = i == count;
    if (!last || code.final_eol) {
      if (code.crlf) converted += static_cast<char>(CR);
      converted += static_cast<char>(LF);
    }
    if (last && code.end_marker) converted += static_cast<char>(END_OF_TEXT);
    if (fill + converted.size() > capacity) {
      DosError error = sink(buffer, fill);
      if (error != DosError::kNone) return error;
      fill = 0;
    }
    std::memcpy(buffer + fill, converted.data(), converted.size());
    fill += converted.size();
    if (fill > WRITE_FLUSH_MARK || last) {
      DosError error = sink(buffer, fill);
      if (error != DosError::kNone) return error;
      fill = 0;
    }
  }
  return DosError::kNone;
}

}  // namespace

DosError write_document(std::uint16_t count, const LineTextOf& line_text, const DocumentCode& code,
                        std::uint8_t* buffer, std::size_t capacity, const ChunkSink& sink,
                        const ForeignChars* foreign) {
  if (code.code != FILE_CODE_UTF8)
    return write_legacy_document(count, line_text, code, buffer, capacity, sink, foreign);
  // A line grows to at most 1.5 times its bytes and is flushed before it.
  if (capacity < LINE_READ_LIMIT * 2 + 8) return DosError::kInsufficientMemory;
  return write_utf8_document(count, line_text, code, buffer, capacity, sink, foreign);
}

ChunkSink dos_file_sink(DosFiles& files, DosHandle handle) {
  return [&files, handle](const std::uint8_t* bytes, std::size_t count) {
    auto put = files.write(handle, bytes, count);
    if (!put.ok()) return put.error;
    return put.value == count ? DosError::kNone : DosError::kDiskFull;
  };
}

}  // namespace bom
