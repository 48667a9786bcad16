#pragma once
// The notice after text that arrived as characters (a paste, an input
// method): how many characters had no Johab form and went in as the
// stand-in, how many found no room, and how many came where only a command
// key was taken (a question, a menu) and were left out. Shown on the bottom row, without
// waiting for a key, once the text has stopped arriving; the row comes back
// after the next key.
#include <cstdint>
#include <string>
#include <vector>

namespace bom {

class Screen;
class Input;

// The notice's text (Johab) for the counts; empty when all are 0.
std::string text_notice(int unheld, int unplaced, int refused = 0);

// One loop's notice (the main loop's, a prompt's).
class TextNotice {
 public:
  // When the keyboard counted such characters and no more text is waiting:
  // saves the bottom row, shows the notice there, clears the counts.
  void show_if_due(Screen& screen, Input& input);
  // Puts the bottom row back when the notice is showing.
  void end(Screen& screen);

 private:
  std::vector<std::uint8_t> saved_row_;
  bool shown_ = false;
};

}  // namespace bom
