#pragma once
// A fresh virtual PC whose C: is a temporary directory, and an editor on the
// mem driver with the buffers the file dialogs use; keys are scripted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"
#include "pc/pc.h"
#include "temp_dir.h"

namespace bom::test {

class BrowserFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Key words typed after each other.
  void keys(std::initializer_list<std::uint16_t> key_words);
  // One character per cell of row y ('W'/'w' for the halves of a two-byte
  // character, ' ' for a blank).
  std::string cells(int y) const;
  // The cells from column x on, n of them.
  std::string cells(int x, int y, int n) const { return cells(y).substr(x, n); }
  bool inverted(int x, int y) const;
  std::string screen_text() const;
  std::size_t tones() const { return mem->tone_count(); }
  // The document: line i+1 is lines[i], the cursor on line 1.
  void set_lines(const std::vector<std::string>& lines);
  // Three work areas of 200 lines each, area 1 active, as a load needs them.
  void use_work_areas();

  // A whole file read through the DOS calls ("" when it cannot be opened).
  std::string dos_read(const std::string& path);
  // Marks in rows 0, 10 and 29 that no dialog draws.
  void draw_marks();

  TempDir dir;   // drive C:
  TempDir prog;  // the program directory
  std::unique_ptr<Pc> pc;
  std::unique_ptr<Editor> ed;
  const BomMemControl* mem = nullptr;
};

// Key words of the keys the dialogs use.
inline constexpr std::uint16_t K_ENTER = 0x1C0D;
inline constexpr std::uint16_t K_ESC = 0x011B;
inline constexpr std::uint16_t K_SPACE = 0x3920;
inline constexpr std::uint16_t K_DOWN = 0x5000;
inline constexpr std::uint16_t K_UP = 0x4800;
inline constexpr std::uint16_t K_PGDN = 0x5100;
inline constexpr std::uint16_t K_PGUP = 0x4900;
inline constexpr std::uint16_t K_HOME = 0x4700;
inline constexpr std::uint16_t K_END = 0x4F00;
inline constexpr std::uint16_t K_DEL = 0x5300;
inline constexpr std::uint16_t K_CTRL_Y = 0x1519;
inline constexpr std::uint16_t K_F2 = 0x3C00;  // a menu hot key
constexpr std::uint16_t k_letter(char c) {
  constexpr std::uint8_t scan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                     0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  const int i = (c >= 'a' ? c - 'a' : c - 'A');
  return static_cast<std::uint16_t>(scan[i] << 8 | static_cast<std::uint8_t>(c));
}

}  // namespace bom::test
