#pragma once
// A look at a shared object before it is loaded: the dynamic loader maps its
// segments straight from the file, and a file cut short (an interrupted copy
// of a driver) would then crash the program with SIGBUS on the first touch of
// the missing part instead of failing to load.
#include <string>

namespace bom {

// False, with the reason, when the file is an ELF object whose header or
// loadable segments reach past its end. Files that are not ELF objects pass;
// the loader refuses them itself.
bool segments_within_file(const std::string& path, std::string& why);

}  // namespace bom
