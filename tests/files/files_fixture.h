#pragma once
// A fresh virtual PC whose C: is a temporary directory, and an editor on the
// mem driver with everything start-up allocates: the buffers, three work
// areas, the recent list. Keys are scripted before the command runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"
#include "pc/pc.h"
#include "temp_dir.h"

namespace bom::test {

struct FilesOptions {
  std::size_t heap_bytes = 4u << 20;
  std::uint16_t max_lines = 500;  // of each work area
};

class FilesFixture : public testing::Test {
 protected:
  void SetUp() override { start(FilesOptions()); }
  void TearDown() override;
  // Builds the PC and the editor anew.
  void start(const FilesOptions& options);

  // Key words the next dialogs read, in order.
  void keys(std::initializer_list<std::uint16_t> key_words);
  void type(const std::string& text);
  std::size_t keys_left() const { return mem->pending_keys(); }
  std::string screen_text() const;

  // The active document: line i+1 is lines[i], the cursor on line 1.
  void set_lines(const std::vector<std::string>& lines);
  std::vector<std::string> lines() const;
  // doc_name := a DOS path, named.
  void name_document(const std::string& dos_path);
  std::string doc_name() const;

  // The host path of a file on C:.
  std::string host(const std::string& name) const { return dir / name; }

  TempDir dir;       // drive C:
  TempDir prog_dir;  // the program directory
  std::unique_ptr<Pc> pc;
  std::unique_ptr<Editor> ed;
  const BomMemControl* mem = nullptr;
};

inline constexpr std::uint16_t K_ENTER = 0x1C0D;
inline constexpr std::uint16_t K_ESC = 0x011B;
inline constexpr std::uint16_t K_Y = 0x1579;
inline constexpr std::uint16_t K_N = 0x316E;

}  // namespace bom::test
