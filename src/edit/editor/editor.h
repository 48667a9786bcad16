#pragma once
// The editor: a handle over the parts each layer owns (text, screen, input,
// ui, files), the PC, places and configuration they share, and what only the
// commands and start-up use, in one object that sits on one virtual PC. A
// function below the commands is handed only the parts it uses. A test
// builds a fresh Pc and a fresh Editor in a few lines; start-up (run_editor)
// builds the real ones.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/config_file.h"
#include "config/program_places.h"
#include "edit/editor/drawing_state.h"
#include "edit/editor/menu_state.h"
#include "edit/editor/search_state.h"
#include "files/files.h"
#include "input/input.h"
#include "pc/pc.h"
#include "screen/hanja_glyph.h"
#include "screen/hanja_glyph_file.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/ui.h"

namespace bom {

// Far heap that must stay free once the long-lived buffers are allocated.
inline constexpr std::size_t STARTUP_RESERVE_BYTES = 5120;

class Editor : private LineStoreServices {
 public:
  // prog_dir: the program directory as a host path ending in '/', holding
  // everything (the portable layout).
  Editor(Pc& pc, std::string prog_dir);
  // places: where the program's and the user's files are (either layout).
  Editor(Pc& pc, ProgramPlaces places);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;
  ~Editor() override;

  Settings& settings() { return config.settings; }
  const Settings& settings() const { return config.settings; }
  // Where bom.cnf, bom.pik and every other file of the user's settings live
  // (the program directory when portable, ~/.config/bom/ when installed).
  const std::string& config_dir() const { return places.config_dir; }

  Pc& pc;
  ProgramPlaces places;
  // The directory the program's own files are read from: fonts, the font
  // library, help, title, Hanja files (places.data_dir).
  const std::string& prog_dir = places.data_dir;
  ConfigFile config;

  Text text;
  Screen screen;
  Input input;
  Ui ui;
  Files files;
  // IO_BUFFER_SIZE of far heap, allocated at start-up: loading, saving,
  // printing, help and the title each borrow it.
  std::uint8_t* io_buffer = nullptr;

  // Binds a loaded and opened driver: fonts, Hanja hook, keyboard cursor, the PC.
  void bind_driver(std::unique_ptr<CrtDriver> driver);
  // The Hanja glyph cache's 12800 bytes of far heap; false when they cannot be had.
  bool allocate_hanja_cache();
  // BOM.HAN is open: Hanja glyphs come from it through the cache.
  void enable_hanja_glyphs();

  std::unique_ptr<HanjaGlyphCache> hanja_glyphs;  // null when BOM.HAN is missing
  std::uint8_t* hanja_cache_storage = nullptr;    // HANJA_CACHE_BYTES of far heap

  std::uint16_t oom_strikes = 0;  // memory warnings shown so far
  bool oom_exit_running = false;  // the emergency exit is saving the areas

  // Resources open for the whole run.
  HanjaGlyphFile hanja_font_file;         // BOM.HAN
  std::FILE* hanja_dic_file = nullptr;    // HANJA.DIC, "rb"
  bool font_changed = false;
  // A drag of the left button is marking a block (until it is released).
  bool mouse_marking = false;

  DrawingState drawing;  // line drawing and the symbol picker
  // The last search and replacement, shared by the three work areas.
  SearchState search;
  // The remembered item of each pull-down.
  MenuBarState menu_bar;
  // Called by the main loop after each key it acted on; for checks of the
  // editor's invariants while it is driven by a soak or a test.
  std::function<void(Editor&)> after_each_key;

 private:
  int memory_exhausted() override;
  void show_message(std::string_view text) override;
};

}  // namespace bom
