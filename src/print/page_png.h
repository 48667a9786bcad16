#pragma once
// Preview pages as 1-bit PNG pictures: black ink on white paper.
#include <optional>
#include <string>

#include "print/print_preview.h"

namespace bom {

// Creates path as a new file (a name that exists, also as a link, is
// refused with EEXIST) and writes the page to it. False when the file
// cannot be made or written, with errno set.
bool write_page_png(const PreviewPage& page, const std::string& path);
// The same into a file opened for writing; fd is closed.
bool write_page_png(const PreviewPage& page, int fd);
// The page a PNG file holds (any grey or colour depth; dark pixels are ink);
// nothing when it cannot be read.
std::optional<PreviewPage> read_page_png(const std::string& path);

}  // namespace bom
