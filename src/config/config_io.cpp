#include "config/config_io.h"

#include <cstdio>

namespace bom {

std::optional<std::vector<std::uint8_t>> read_file_of_size(const std::string& path, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes(size);
  bool ok = std::fread(bytes.data(), 1, size, file) == size;
  // One byte more means the file is too long.
  ok = ok && std::fgetc(file) == EOF && !std::ferror(file);
  ok = std::fclose(file) == 0 && ok;
  if (!ok) return std::nullopt;
  return bytes;
}

bool write_whole_file(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace bom
