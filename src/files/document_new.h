#pragma once
// Emptying the active work area and starting a new document in it.

#include <cstdint>

namespace bom {

class Pc;
struct Settings;
class Text;
struct ScreenGeometry;
class Screen;
class Input;
class Ui;
class Files;

// Frees every line record of the active area and leaves it with no lines:
// cursor and view at the top left (their remembered previous positions
// too), modified cleared, the block cleared. The caller adds line 1.
void clear_document(Pc& pc, const Settings& settings, Text& text, const ScreenGeometry& geo, Files& files);

// Starts an empty unnamed document, after asking to save a modified one
// (Esc, or a failed save, keeps the old document: 0).
int new_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                 std::uint8_t* io_buffer);

}  // namespace bom
