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

// Bytes of a UTF-8 file that start no whole sequence.
std::size_t broken_utf8(std::string_view bytes);

// The file codes a run wrote in (the Options menu switches them).
inline constexpr unsigned CODE_JOHAB = 1, CODE_WANSUNG = 2, CODE_UTF8 = 4;

// The same for the file at a host path (0 when it cannot be read), in the
// code of those given that leaves the fewest broken.
std::size_t broken_pairs_in_file(const std::string& host_path, unsigned codes);

}  // namespace bom::soak
