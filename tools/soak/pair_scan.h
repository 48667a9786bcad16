#pragma once
// Broken two-byte pairs in a document file written by the editor from typed
// text: a lead byte followed by a byte no character of its row has as its
// second byte (an ASCII byte it would swallow), or by the line end.
#include <cstddef>
#include <string>
#include <string_view>

namespace bom::soak {

// The number of broken pairs in a file's bytes, Johab or Wansung.
std::size_t broken_pairs(std::string_view bytes, bool wansung);

// The same for the file at a host path (0 when it cannot be read).
std::size_t broken_pairs_in_file(const std::string& host_path, bool wansung);

}  // namespace bom::soak
