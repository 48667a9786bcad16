#pragma once
// The ground a fuzz target stands on: a program directory of its own for the
// process, and a fresh virtual PC and editor for each input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"
#include "pc/pc.h"

namespace bom::fuzz {

// The process's program directory (a host path ending in '/'), made on first
// use and removed at exit. Targets write the files they feed to readers here.
const std::string& program_directory();

// Writes the bytes as the file `name` of the program directory (replacing
// it); returns the file's host path.
std::string write_program_file(const std::string& name, const std::uint8_t* data, std::size_t size);
void remove_program_file(const std::string& name);

struct MachineOptions {
  std::size_t heap_bytes = 256 * 1024;
  // Draw through the headless mem driver, with patterned fonts, the window
  // save buffer and io_buffer allocated, as start-up leaves them.
  bool screen = false;
  // With a screen: also the three work areas of max_lines lines each, the
  // undelete ring and the recent list, area 1 active with one empty line.
  bool work_areas = false;
  std::uint16_t max_lines = 500;
};

// A fresh virtual PC whose drive C: and current directory are the program
// directory, and a fresh editor on it whose program directory is the same.
class FuzzMachine {
 public:
  explicit FuzzMachine(const MachineOptions& options = MachineOptions());
  FuzzMachine(const FuzzMachine&) = delete;
  FuzzMachine& operator=(const FuzzMachine&) = delete;

  // Keys for the editor to read (BIOS key words); once they run out the
  // driver reports a hang-up and every dialog then reads Esc.
  void queue_key(std::uint16_t key_word);

  // Every cell of the mem driver's screen (with a screen only).
  std::vector<BomMemCell> cells() const;
  // Cells and pixels, to tell whether a window left the screen as it was.
  std::vector<std::uint8_t> screen_bytes() const;
  // FUZZ_CHECKs that the screen shows no half of a two-byte character alone
  // (within the cells x1..x2, y1..y2 when given: the edges of a window may
  // cut characters under them, as they did on a PC).
  void check_screen_pairs() const;
  void check_screen_pairs(int x1, int y1, int x2, int y2) const;

  // The active document's lines as stored.
  std::vector<std::string> lines() const;
  // The active document := these lines (each at most 254 bytes, no NUL),
  // the cursor on line 1.
  void set_lines(const std::vector<std::string>& lines);

  Pc pc;
  Editor ed;
  const BomMemControl* mem = nullptr;

 private:
  static constexpr std::uint64_t IDLE_LIMIT_MS = 500;
  void set_up_work_areas(std::uint16_t max_lines);
};

// Key words of the keys the targets press.
inline constexpr std::uint16_t KEY_WORD_ESC = 0x011B;
inline constexpr std::uint16_t KEY_WORD_ENTER = 0x1C0D;
inline constexpr std::uint16_t KEY_WORD_UP = 0x4800;
inline constexpr std::uint16_t KEY_WORD_DOWN = 0x5000;
inline constexpr std::uint16_t KEY_WORD_PGUP = 0x4900;
inline constexpr std::uint16_t KEY_WORD_PGDN = 0x5100;
inline constexpr std::uint16_t KEY_WORD_SPACE = 0x3920;

}  // namespace bom::fuzz
