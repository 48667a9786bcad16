#pragma once
// Helpers the editor's test fixtures share: the mem driver's screen as text,
// one row of it, and a document put straight into the line store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"

namespace bom::test {

// The mem driver's screen as UTF-8 text, one line per row.
inline std::string mem_screen_text(const BomMemControl& mem) {
  std::string out(mem.dump_text(nullptr, 0), '\0');
  mem.dump_text(out.data(), out.size() + 1);
  return out;
}

// Row y of a screen text (empty past its end).
inline std::string text_row(const std::string& screen, int y) {
  std::size_t start = 0;
  for (int i = 0; i < y && start != std::string::npos; ++i) {
    start = screen.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return {};
  return screen.substr(start, screen.find('\n', start) - start);
}

// Replaces the active document with the lines; the cursor line is 1.
inline void set_document_lines(Editor& ed, const std::vector<std::string>& lines) {
  LineStore& store = ed.text.store;
  for (std::uint16_t i = 1; i <= store.line_count; ++i) {
    ed.pc.far_heap().free(store.line_table.get(i));
    store.line_table.set(i, nullptr);
  }
  store.line_count = 0;
  for (const std::string& line : lines) {
    ++store.line_count;
    ASSERT_EQ(store.set_line_text(store.line_count, line), 1);
  }
  store.cur_line = 1;
  store.load_edit_line();
}

}  // namespace bom::test
