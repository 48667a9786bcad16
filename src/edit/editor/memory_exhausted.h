#pragma once
// What happens when the far heap runs low: a warning that lets the
// operation go on while some memory is left, and at the end the emergency
// exit, which offers to save every modified work area and ends the program.
#include <cstddef>
#include <cstdint>

namespace bom {

class Editor;

// memory_guard lets an operation through with more free than this.
inline constexpr std::size_t OOM_EXIT_BYTES = 512;
// Warnings that may be shown before the emergency exit follows.
inline constexpr std::uint16_t OOM_WARNINGS = 5;

// Called by memory_guard (through the editor). Warns and returns 1 while at
// least 512 bytes are free and at most five warnings were shown; otherwise
// runs the emergency exit, which does not return. Without a screen nothing
// can be asked: the operation is refused (0).
int memory_exhausted(Editor& ed);

// The emergency exit alone: saves what the user asks to keep, then ends the
// program with status 0.
[[noreturn]] void emergency_exit(Editor& ed);

}  // namespace bom
