#include "files/document_format.h"

#include <cstring>

#include "chars/ks_conversion.h"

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
    auto got = files_.read(handle_, buffer_, capacity_);
    pos_ = 0;
    end_ = got.value;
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

ReadLine DocumentReader::read_line(std::uint8_t* out) {
  ReadLine line;
  for (;;) {
    int byte = held_byte_ >= 0 ? held_byte_ : peek_text();
    if (byte < 0) {
      line.at_end = true;
      break;
    }
    if (byte == END_OF_TEXT) {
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
    if (line.length == LINE_READ_LIMIT) {
      // 254 bytes and more to come: the rest is the next line's.
      line.cut = true;
      if (ends_in_lone_lead(out, line.length)) {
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

void DocumentReader::skip_end_marker() {
  if (peek_raw() == END_OF_TEXT) take();
}

bool DocumentReader::at_end_of_text() {
  for (;;) {
    const int byte = held_byte_ >= 0 ? held_byte_ : peek_text();
    if (byte != END_OF_TEXT) return byte < 0;
    take();
  }
}

DosError write_document(std::uint16_t count, const LineTextOf& line_text, bool wansung, std::uint8_t* buffer,
                        std::size_t capacity, const ChunkSink& sink) {
  if (capacity < WRITE_FLUSH_MARK + LINE_READ_LIMIT + 3) return DosError::kInsufficientMemory;
  std::size_t fill = 0;
  for (std::uint32_t i = 1; i <= count; ++i) {
    std::string_view text = line_text(static_cast<std::uint16_t>(i));
    if (text.size() > LINE_READ_LIMIT) text = text.substr(0, LINE_READ_LIMIT);
    if (!text.empty()) std::memcpy(buffer + fill, text.data(), text.size());
    // Line by line, so that a lead byte left alone at a line's end can
    // never take the CR as its partner.
    if (wansung) text_to_wansung(buffer + fill, text.size());
    fill += text.size();
    buffer[fill++] = CR;
    buffer[fill++] = LF;
    const bool last = i == count;
    if (fill > WRITE_FLUSH_MARK || last) {
      if (last) buffer[fill++] = END_OF_TEXT;
      DosError error = sink(buffer, fill);
      if (error != DosError::kNone) return error;
      fill = 0;
    }
  }
  return DosError::kNone;
}

ChunkSink dos_file_sink(DosFiles& files, DosHandle handle) {
  return [&files, handle](const std::uint8_t* bytes, std::size_t count) {
    auto put = files.write(handle, bytes, count);
    if (!put.ok()) return put.error;
    return put.value == count ? DosError::kNone : DosError::kDiskFull;
  };
}

}  // namespace bom
