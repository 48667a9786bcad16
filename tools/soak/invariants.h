#pragma once
// The editor's invariants, checked after every key of a soak run: cheap
// enough to run on each one, and true whenever the main loop waits for a key
// (no dialog is open then).
#include <string>

namespace bom {
class Editor;
}

namespace bom::soak {

// What is broken, or empty when every invariant holds. With `columns` the
// cursor and a character block's start must also stand off second bytes,
// which the editor does not yet keep after every command (^Y, an area
// switch, a search), so the check is asked for on its own.
std::string broken_invariant(const Editor& ed, bool columns);

}  // namespace bom::soak
