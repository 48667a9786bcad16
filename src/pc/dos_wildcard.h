#pragma once
// File name patterns with * and ?, matched as DOS matched them.
//
// A name and a pattern are split at their last dot into a name part and an
// extension. When the name is a DOS 8.3 name and the pattern fits that form,
// both are compared as DOS compared them, in fixed fields of 8 and 3
// characters: * fills the rest of its field with ?, ? matches any character
// or the blank padding, so "*" alone matches names without an extension and
// "LETTER?" matches LETTER too. Longer host names are matched part by part,
// * matching any run of characters and ? one character, or nothing at the end
// of a part. Single-byte letters are compared without regard to case; a
// two-byte code (lead byte above 0x7F) only matches itself.
#include <string_view>

namespace bom {

bool dos_name_matches(std::string_view pattern, std::string_view name);

// True for a name of 1..8 characters with an optional extension of 1..3,
// without blanks or wildcards.
bool is_short_dos_name(std::string_view name);

}  // namespace bom
