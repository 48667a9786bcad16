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
// cursor and a character block's marks must also stand off second bytes.
// With `left_edge` the window's left edge must not fall on a second byte of
// the cursor line, which a move up or down keeps the view column for (the
// row then starts with a cut pair): asked for on its own. With `lone_leads`
// a stored line may end in a lead byte (a one-byte character the document
// was read with).
std::string broken_invariant(const Editor& ed, bool columns, bool left_edge = false, bool lone_leads = false);

}  // namespace bom::soak
