#pragma once
// Preview pages as 1-bit PNG pictures: black ink on white paper.
#include <optional>
#include <string>

#include "print/print_preview.h"

namespace bom {

// False when the file cannot be written.
bool write_page_png(const PreviewPage& page, const std::string& path);
// The page a PNG file holds (any grey or colour depth; dark pixels are ink);
// nothing when it cannot be read.
std::optional<PreviewPage> read_page_png(const std::string& path);

}  // namespace bom
