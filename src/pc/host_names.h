#pragma once
// Finding a DOS name among host directory entries: without regard to the case
// of ASCII letters, as DOS compared names, except that an entry spelled
// exactly as asked wins over the others.
#include <optional>
#include <string>
#include <string_view>

namespace bom {

// True when the names are equal but for the case of ASCII letters.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// ASCII letters made upper case; other bytes (also those of two-byte codes)
// stay as they are.
std::string upper_ascii(std::string_view text);

// The host name of an entry of directory host_dir matching name: the exact
// spelling when it exists, else the first case-blind match in byte order.
std::optional<std::string> find_host_name(const std::string& host_dir, const std::string& name);

// host_dir joined with a name below it.
std::string join_host_path(const std::string& host_dir, const std::string& name);

}  // namespace bom
