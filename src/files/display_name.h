#pragma once
// How a file name shows in the editor's Johab screen text. Names come in
// their DOS spelling (the virtual PC has turned UTF-8 host names into Johab)
// and may be longer than DOS 8.3; they are shown as they stand, as far as
// the room allows.
#include <cstddef>
#include <string>
#include <string_view>

namespace bom {

// Marks a name cut to fit its column.
inline constexpr char CUT_NAME_MARK = '~';

// Printable ASCII stays as it is, Hangul syllables and jamo as their Johab
// codes (two columns each); every other code or stray byte shows as '?'.
std::string display_text(std::string_view name);

// The same cut to at most `columns` columns: a longer text keeps what fits
// in columns - 1, never half a two-byte character, and ends in '~'.
std::string display_name(std::string_view name, std::size_t columns);

}  // namespace bom
