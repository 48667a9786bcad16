#pragma once
// Finding a DOS name among host directory entries: without regard to the case
// of ASCII letters, as DOS compared names, except that an entry spelled
// exactly as asked wins over the others. DOS names are Johab: a byte above
// 0x7F leads a two-byte code and takes the byte after it along, whatever
// that byte looks like.
#include <optional>
#include <string>
#include <string_view>

#include "pc/host_name_coding.h"

namespace bom {

// True when the names are equal but for the case of single-byte letters.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Single-byte letters made upper case; two-byte codes stay as they are (also
// a second byte that looks like a lower-case letter).
std::string upper_ascii(std::string_view text);

// The host name of an entry of directory host_dir that DOS name dos_name
// reaches: the entry spelled as its UTF-8 form, else one spelled with its very
// bytes, else the first entry in byte order whose DOS spelling matches it
// case-blind.
std::optional<std::string> find_host_name(const std::string& host_dir, const std::string& dos_name,
                                          const HostNameCoding& coding);

// host_dir joined with a name below it.
std::string join_host_path(const std::string& host_dir, const std::string& name);

}  // namespace bom
