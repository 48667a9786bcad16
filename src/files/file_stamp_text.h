#pragma once
// How the offers of files left beside a document (an interrupted save's,
// a rescue) show that file against the document: size and time of each, so
// that the user can tell which text is the newer and the longer.
#include <string>
#include <string_view>

#include "pc/dos_file_stamp.h"

namespace bom {

class DosPaths;

// The name and extension of a DOS path.
std::string last_component(const std::string& path);

// "N바이트 MM-DD HH:MM:SS" for a file's stamp.
std::string size_and_time(const FileStamp& stamp);

// label, the file's size and time, then the document's (or that there is no
// document file); both DOS paths, Johab text.
std::string compared_with_document(const DosPaths& paths, std::string_view label, const std::string& file,
                                   const std::string& document);

}  // namespace bom
