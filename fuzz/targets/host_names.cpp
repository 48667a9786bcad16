// Names of any bytes on either side of the virtual PC: a host directory
// entry (any bytes, UTF-8 or not) is found again by the DOS name the PC
// shows for it, and a file created under a DOS name is found again by that
// name, so that the browser can open every file it lists and every file
// saved can be loaded.
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "pc/host_name_coding.h"
#include "pc/host_names.h"
#include "screen/name_characters.h"

namespace {

std::string shown(std::string_view bytes) {
  static const char* const hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += hex[c >> 4];
    out += hex[c & 15];
    out += ' ';
  }
  return out;
}

// A name the host can hold as one directory entry.
bool is_entry_name(std::string_view name) {
  return !name.empty() && name.size() <= 200 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

// Input: one byte choosing the character tables (bit 0) and which side the
// name comes from (bit 1: a DOS name the editor creates; else a host entry),
// then the name.
BOM_FUZZ_TARGET(host_names) {
  using namespace bom;
  if (size == 0) return 0;
  HostNameCoding coding;
  if (data[0] & 1) coding.set_characters(ks_name_characters());
  const std::string name(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string dir = fuzz::program_directory() + "names";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);

  std::string entry = name;
  if (data[0] & 2) {
    // A DOS name has no backslash inside a component either.
    if (name.find('\\') != std::string::npos) return 0;
    entry = coding.host_name(name);
  }
  if (!is_entry_name(entry) || !is_entry_name(name)) return 0;
  fuzz::write_program_file("names/" + entry, data, 0);
  const std::string dos = (data[0] & 2) ? name : coding.dos_name(entry);
  const std::optional<std::string> found = find_host_name(dir, dos, coding);
  FUZZ_CHECK(found && *found == entry, "entry " + shown(entry) + "as DOS " + shown(dos) + "finds " +
                                           (found ? shown(*found) : std::string("nothing")));
  return 0;
}
