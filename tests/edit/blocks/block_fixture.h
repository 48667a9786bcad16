#pragma once
// Block tests: the block set directly, and a snapshot of everything a
// refused block command must leave as it was.
#include <tuple>

#include "edit_fixture.h"

namespace bom::test {

inline const std::string GA = johab("가"_j);
inline const std::string NA = johab("나"_j);
inline const std::string BAR = "\xD4\xB3";  // a line-drawing character

// kind, start line, start column, end line, end column
using Marks = std::tuple<int, int, int, int, int>;

class BlockTest : public EditTest {
 protected:
  void mark(int kind, int start_line, int start_col, int end_line, int end_col) {
    BlockState& b = ed.text.block;
    b.block_kind = static_cast<std::uint16_t>(kind);
    b.block_start_line = static_cast<std::uint16_t>(start_line);
    b.block_start_col = static_cast<std::uint16_t>(start_col);
    b.block_end_line = static_cast<std::uint16_t>(end_line);
    b.block_end_col = static_cast<std::uint16_t>(end_col);
    b.block_shown = 1;
    b.block_marking = 0;
  }
  Marks marks() const {
    const BlockState& b = ed.text.block;
    return {b.block_kind, b.block_start_line, b.block_start_col, b.block_end_line, b.block_end_col};
  }

  struct Snapshot {
    std::vector<std::string> lines;
    Marks marks;
    int shown;
    int modified;
    std::size_t free_bytes;
    int line;
    int col;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() {
    return {text(), marks(), ed.text.block.block_shown, ed.text.doc.modified, pc.far_heap().free_bytes(),
            line(), col()};
  }
  // Runs the command expecting a refusal; returns what the screen showed
  // while a message waited for its key (empty when none did).
  template <typename Command>
  std::string refused(Command command) {
    const Snapshot before = snapshot();
    std::string shown;
    when_keys_run_out([&] { shown = screen_text(); });
    EXPECT_EQ(command(ed), 0);
    EXPECT_TRUE(snapshot() == before) << "a refused command changed something";
    return shown;
  }
};

inline std::ostream& operator<<(std::ostream& os, const Marks& m) {
  return os << "{" << std::get<0>(m) << ", " << std::get<1>(m) << ":" << std::get<2>(m) << " .. "
            << std::get<3>(m) << ":" << std::get<4>(m) << "}";
}

}  // namespace bom::test
