#pragma once
// A fresh editor on a fresh virtual PC, drawing through the headless mem
// driver with synthetic fonts, keys from the driver's script.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"

namespace bom::test {

// BIOS key words (scan code high, character low).
inline constexpr std::uint16_t KW_ENTER = 0x1C0D;
inline constexpr std::uint16_t KW_ESC = 0x011B;
inline constexpr std::uint16_t KW_BACKSPACE = 0x0E08;
inline constexpr std::uint16_t KW_SPACE = 0x3920;
inline constexpr std::uint16_t KW_HOME = 0x4700;
inline constexpr std::uint16_t KW_END = 0x4F00;
inline constexpr std::uint16_t KW_LEFT = 0x4B00;
inline constexpr std::uint16_t KW_RIGHT = 0x4D00;
inline constexpr std::uint16_t KW_DEL = 0x5300;
inline constexpr std::uint16_t KW_CTRL_D = 0x2004;
inline constexpr std::uint16_t KW_CTRL_N = 0x310E;
inline constexpr std::uint16_t KW_CTRL_Y = 0x1519;
inline constexpr std::uint16_t KW_ALT_X = 0x2D00;
inline constexpr std::uint16_t KW_F2 = 0x3C00;
inline constexpr std::uint16_t KW_F4 = 0x3E00;
inline constexpr std::uint16_t KW_F9 = 0x4300;
inline constexpr std::uint16_t LEFT_SHIFT_FLAG = 0x02;

// Everything the screen shows: each cell's code, kind and attributes, and
// every pixel.
struct ScreenSnapshot {
  std::vector<std::uint32_t> cells;
  std::vector<std::uint8_t> pixels;
  bool operator==(const ScreenSnapshot&) const = default;
};

class UiTest : public testing::Test {
 protected:
  UiTest();
  void SetUp() override;

  // One key word per entry; an ASCII text typed on a US keyboard.
  void keys(std::initializer_list<std::uint16_t> words, std::uint16_t shift_flags = 0);
  void type(const char* text);

  ScreenSnapshot snapshot() const;
  std::string screen_text() const;
  std::string row_text(int y) const;
  BomMemCell cell(int x, int y) const;
  std::size_t tones() const { return mem->tone_count(); }
  // Runs when the key script has run dry: the dialog then waiting is on the
  // screen. Afterwards only Esc keys come.
  void when_keys_run_out(std::function<void()> look);
  // Some text and a reverse-video cell, so that restoring shows.
  void draw_background();

  Pc pc;
  Editor ed;
  const BomMemControl* mem = nullptr;
};

}  // namespace bom::test
