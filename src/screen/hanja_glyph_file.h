#pragma once
// The glyph bundle BOM.HAN read through plain POSIX calls: one seek and one
// read per record, as the cache needs on a miss.

#include <cstddef>
#include <cstdint>
#include <string>

namespace bom {

class HanjaGlyphFile {
 public:
  HanjaGlyphFile() = default;
  ~HanjaGlyphFile();
  HanjaGlyphFile(const HanjaGlyphFile&) = delete;
  HanjaGlyphFile& operator=(const HanjaGlyphFile&) = delete;

  // Opens the file read-only; false when it cannot be opened.
  bool open(const std::string& path);
  void close();
  bool is_open() const { return fd_ >= 0; }

  // Seeks to offset and reads exactly size bytes; false on any failure
  // (closed file, failed seek, short read).
  bool read_at(std::uint32_t offset, std::uint8_t* out, std::size_t size);

 private:
  int fd_ = -1;
};

}  // namespace bom
