#pragma once
// The editor's invariants, checked after every key of a soak run: cheap
// enough to run on each one, and true whenever the main loop waits for a key
// (no dialog is open then).
#include <string>

namespace bom {
class Editor;
}

namespace bom::soak {

// What is broken, or empty when every invariant holds.
std::string broken_invariant(const Editor& ed);

}  // namespace bom::soak
