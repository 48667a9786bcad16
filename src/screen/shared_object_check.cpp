/*
 * Compares the extents recorded in a 64-bit ELF file's headers with the file's real length. It
 * reads the header, then the program header table, then tests the loadable segments, stopping at
 * the first failure with the reason in why. A file that cannot be opened, or is too short for the
 * header, passes.
 */
#include "screen/shared_object_check.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace bom {

bool segments_within_file(const std::string& path, std::string& why) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return true;
  const std::uint64_t length = static_cast<std::uint64_t>(in.tellg());
  Elf64_Ehdr header{};
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return true;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return true;
  // Three 56-byte entries at offset 64 need a file of at least 232 bytes.
  if (header.e_phentsize != sizeof(Elf64_Phdr) ||
      header.e_phoff + std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr) > length) {
    why = path + ": cut short (program headers past the end)";
    return false;
  }
  // The whole table in one read: a seek per entry would refill the stream's
  // buffer each time.
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  in.seekg(static_cast<std::streamoff>(header.e_phoff));
  if (!in.read(reinterpret_cast<char*>(segments.data()),
               static_cast<std::streamsize>(segments.size() * sizeof(Elf64_Phdr)))) {
    why = path + ": cannot be read";
    return false;
  }
  for (const Elf64_Phdr& segment : segments) {
    // p_filesz counts here, not p_memsz: the zero-filled rest of a segment takes no bytes in the
    // file.
    if (segment.p_type == PT_LOAD && segment.p_offset + segment.p_filesz > length) {
      why = path + ": cut short (a segment past the end)";
      return false;
    }
  }
  return true;
}

}  // namespace bom
