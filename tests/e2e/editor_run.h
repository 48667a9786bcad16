#pragma once
// The whole editor, from start-up to shutdown, on the mem driver in this
// process: a program directory of its own (the built data files, a fresh
// bom.cnf, mem.drv as the screen driver), keys from a script, and a look at
// the editor and the screen before shutdown.
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"
#include "pc/temp_dir.h"

namespace bom::test {

class EditorRun {
 public:
  EditorRun() : EditorRun(std::vector<std::string>{}) {}
  // setup_args go to the setup program besides --dir and --driver (for
  // example {"--keyboard", "3"}).
  explicit EditorRun(const std::vector<std::string>& setup_args);
  ~EditorRun();

  const std::string& prog_dir() const { return prog_dir_; }
  const TempDir& docs() const { return docs_; }
  BomMemControl& mem() { return *control_; }

  // Key words with the shift flags held while each is typed.
  void key(std::uint16_t key_word, std::uint16_t shift_flags = 0) { control_->queue_key(key_word, shift_flags); }
  void text(const char* ascii) { control_->queue_text(ascii); }
  // A point in the key script: once the keys queued before it are handed
  // over and the editor waits for more, `ready` is asked, and again at each
  // wait until it answers true; the keys queued after it wait meanwhile. It
  // may look at the screen (mem(), screen_text()) and at editor().
  void at_wait(std::function<bool()> ready);
  // At that point the screen's text is kept in `into` (which outlives the run).
  void screen_at_wait(std::string& into) {
    at_wait([this, &into] {
      into = screen_text();
      return true;
    });
  }
  // Where the virtual PC's LPT1 sends its bytes (none by default).
  void set_lpt1(std::string sink) { lpt1_ = std::move(sink); }
  // The virtual PC's far heap (the default when 0), as BOM_PC_HEAP_KB sets it.
  void set_heap_bytes(std::size_t bytes) { heap_bytes_ = bytes; }

  // Runs the editor with the arguments after the program name; `before_exit`
  // sees the editor when the main loop has ended, before shutdown. Returns
  // the exit status.
  int run(const std::vector<std::string>& args = {},
          const std::function<void(Editor&)>& before_exit = nullptr);

  // Start-up and shutdown with `instead` in place of the main loop: the
  // editor exactly as start-up leaves it.
  int run_instead_of_main_loop(const std::vector<std::string>& args, const std::function<void(Editor&)>& instead);

  std::string screen_text();
  std::string row_text(int row);

  // The editor while run() runs it, else null.
  Editor* editor() const { return editor_; }
  // The keys the main loop has acted on so far in run().
  int keys_acted() const { return keys_acted_; }
  // A command line and title of the Run menu, written into bom.cnf before
  // the run (item 0..4; title at most 18 bytes, line at most 79).
  void set_user_command(int item, const std::string& title, const std::string& line);

 private:
  TempDir program_;
  TempDir docs_;
  std::string prog_dir_;
  std::string lpt1_;
  std::size_t heap_bytes_ = 0;
  void* handle_ = nullptr;
  BomMemControl* control_ = nullptr;
  std::list<std::function<bool()>> calls_;  // at_wait's, at fixed addresses
  Editor* editor_ = nullptr;
  int keys_acted_ = 0;
};

// Key words of a US keyboard.
inline constexpr std::uint16_t KW_ALT_X = 0x2D00;
inline constexpr std::uint16_t KW_ENTER = 0x1C0D;
inline constexpr std::uint16_t KW_ESC = 0x011B;
inline constexpr std::uint16_t KW_SHIFT_SPACE = 0x3920;
inline constexpr std::uint16_t KW_LEFT = 0x4B00;
inline constexpr std::uint16_t KW_RIGHT = 0x4D00;
inline constexpr std::uint16_t KW_DEL = 0x5300;
inline constexpr std::uint16_t KW_BACKSPACE = 0x0E08;
inline constexpr std::uint16_t KW_F1 = 0x3B00;
inline constexpr std::uint16_t KW_F2 = 0x3C00;
inline constexpr std::uint16_t KW_N = 0x316E;
inline constexpr std::uint16_t KW_Y = 0x1579;
inline constexpr std::uint16_t SHIFT_FLAG_LEFT = 0x0002;

}  // namespace bom::test
