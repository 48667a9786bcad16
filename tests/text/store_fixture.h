#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pc/far_heap.h"
#include "text/block_state.h"
#include "text/line_store.h"

namespace bom {

// Records what the store asked of the rest of the editor.
class FakeServices : public LineStoreServices {
 public:
  int memory_exhausted() override {
    ++exhausted_calls;
    return exhausted_answer;
  }
  void show_message(std::string_view text) override { messages.emplace_back(text); }

  int exhausted_calls = 0;
  // By default the user goes on in spite of low memory; a test sets 0 to refuse.
  int exhausted_answer = 1;
  std::vector<std::string> messages;
};

// A fresh heap and store holding the given lines, the cursor on line 1.
struct StoreFixture {
  explicit StoreFixture(std::vector<std::string> lines, std::uint16_t max_lines = 100,
                        std::size_t heap_bytes = 1 << 20)
      : heap(heap_bytes), store(heap, block, redraw_all, services) {
    store.max_lines = max_lines;
    // Lines are numbered from 1, so the table has one entry more than max_lines.
    store.line_table = LineTable::allocate(heap, max_lines + 1u);
    EXPECT_EQ(store.undelete_ring.allocate(), 1);
    if (lines.empty()) lines.emplace_back();
    for (const std::string& line : lines) {
      ++store.line_count;
      EXPECT_EQ(store.set_line_text(store.line_count, line), 1);
    }
    store.cur_line = 1;
    store.load_edit_line();
    // Cleared last, so that a test sees only the redraw its own calls ask for.
    redraw_all = false;
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (std::uint16_t i = 1; i <= store.line_count; ++i) out.emplace_back(store.line_text(i));
    return out;
  }

  // The edit line's text without its filler spaces.
  std::string edit_text() const {
    std::string s(reinterpret_cast<const char*>(store.edit_line.text.data() + 1), LINE_COLUMNS);
    // For a line of spaces the search gives npos, and adding 1 wraps it to 0, which yields an
    // empty string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  // Only the text bytes change, from column 1 on. The kinds and the columns after the new text
  // stay, so use single-byte text over single-byte columns, at least as long as what it replaces.
  void type_into_edit_line(const std::string& text) {
    for (std::size_t k = 0; k < text.size(); ++k) store.edit_line.text[k + 1] = static_cast<std::uint8_t>(text[k]);
  }

  FarHeap heap;
  BlockState block;
  bool redraw_all = false;
  FakeServices services;
  // Declared last because it is built from references to the members above, which must also
  // outlive it.
  LineStore store;
};

}  // namespace bom
