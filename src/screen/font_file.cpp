/*
 * Measures the file by seeking to its end, then reads the smaller of that length and the limit.
 * The full length is kept, so a caller can reject a file that is too long.
 */
#include "screen/font_file.h"

#include <cerrno>
#include <algorithm>
#include <cstdio>

namespace bom {

FontFile read_font_file(const std::string& path, std::size_t limit) {
  FontFile file;
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (!stream) {
    file.error = dos_error_of_errno(errno);
    return file;
  }
  long length = -1;
  if (std::fseek(stream, 0, SEEK_END) == 0) length = std::ftell(stream);
  if (length < 0 || std::fseek(stream, 0, SEEK_SET) != 0) {
    // errno is taken before fclose, which may change it.
    file.error = dos_error_of_errno(errno);
    std::fclose(stream);
    return file;
  }
  file.length = static_cast<std::uint32_t>(length);
  const std::size_t wanted = std::min<std::size_t>(file.length, limit);
  file.bytes.resize(wanted);
  if (std::fread(file.bytes.data(), 1, wanted, stream) != wanted) {
    // A short read without a stream error means the file ended before its measured length.
    file.error = std::ferror(stream) ? DosError::kReadFault : DosError::kInvalidData;
    file.bytes.clear();
  }
  std::fclose(stream);
  return file;
}

}  // namespace bom
