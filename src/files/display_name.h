#pragma once
// How a host file name shows in the editor's Johab screen text. Host names
// are UTF-8 and may be longer than DOS 8.3; they are shown as they stand,
// as far as the room allows.
#include <cstddef>
#include <string>
#include <string_view>

namespace bom {

// Marks a name cut to fit its column.
inline constexpr char CUT_NAME_MARK = '~';

// ASCII stays as it is, Hangul syllables and jamo become their Johab codes
// (two columns each), every other character or stray byte shows as '?'.
std::string display_text(std::string_view host_name);

// The same cut to at most `columns` columns: a longer text keeps what fits
// in columns - 1, never half a two-byte character, and ends in '~'.
std::string display_name(std::string_view host_name, std::size_t columns);

}  // namespace bom
