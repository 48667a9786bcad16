#pragma once
// A fresh virtual PC and editor on the mem driver, a document of given
// lines, and readers of the cell shadow.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"
#include "pc/pc.h"

namespace bom::test {

struct ScreenOptions {
  std::size_t heap_bytes = 2u << 20;
  bool real_fonts = false;  // the fonts built into the program directory
};

class ScreenFixture : public testing::Test {
 protected:
  void SetUp() override { start(ScreenOptions()); }
  void TearDown() override;

  // Builds the PC and editor; SetUp calls it with the defaults, a test may
  // call it again with other options.
  void start(const ScreenOptions& options);

  // The document: line i+1 is lines[i]; the cursor on line 1 with the edit
  // line loaded.
  void set_lines(const std::vector<std::string>& lines);

  BomMemCell cell(int x, int y) const;
  bool reversed(int x, int y) const { return (cell(x, y).attributes & BOM_MEM_ATTR_REVERSE) != 0; }
  // One character per cell of screen row y: the byte of a single cell, ' '
  // for a blank, 'W' and 'w' for the halves of a two-byte character, '#' for
  // a picture cell.
  std::string cells(int y) const;
  // 'R' for each reversed cell of row y, '.' for the others.
  std::string reverse_map(int y) const;
  std::string dump_text() const;
  // Row y of the text dump (UTF-8, trailing blanks dropped).
  std::string text_row(int y) const;
  // Fills every cell with a marker that no drawing leaves behind.
  void fill_screen(std::uint8_t code);

  std::unique_ptr<Pc> pc;
  std::unique_ptr<Editor> ed;
  const BomMemControl* mem = nullptr;
  std::filesystem::path prog_dir;  // an empty temporary directory per test
};

}  // namespace bom::test
