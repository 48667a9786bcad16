#pragma once
// The editor: every layer's context (see files/files_context.h and the
// contexts below it) and what only the commands and start-up use, gathered
// in one object that sits on one virtual PC. A test builds a fresh Pc and a
// fresh Editor in a few lines; start-up (run_editor) builds the real ones.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "edit/drawing_state.h"
#include "edit/hanja_glyph.h"
#include "edit/hanja_glyph_file.h"
#include "edit/search_state.h"
#include "edit/menu_state.h"
#include "files/files_context.h"
#include "screen/foreign_glyphs.h"

namespace bom {

// Far heap that must stay free once the long-lived buffers are allocated.
inline constexpr std::size_t STARTUP_RESERVE_BYTES = 5120;

class Editor : public FilesContext {
 public:
  // prog_dir: the program directory as a host path ending in '/'.
  Editor(Pc& pc, std::string prog_dir);
  // places: where the program's and the user's files are (either layout).
  Editor(Pc& pc, ProgramPlaces places);
  ~Editor() override;
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Binds a loaded and opened driver: fonts, Hanja hook, keyboard cursor, the PC.
  void bind_driver(std::unique_ptr<CrtDriver> driver);
  // The Hanja glyph cache's 12800 bytes of far heap; false when they cannot be had.
  bool allocate_hanja_cache();
  // BOM.HAN is open: Hanja glyphs come from it through the cache.
  void enable_hanja_glyphs();

  std::unique_ptr<HanjaGlyphCache> hanja_glyphs;  // null when BOM.HAN is missing
  // How the active document's foreign characters are drawn (BOM.UNI).
  ForeignGlyphFile foreign_glyph_file;
  ForeignCharSource foreign_char_source;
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
  // The keyboard's and the undelete ring's way to the active document's
  // foreign characters (they hold this editor: it is never copied).
  void hold_foreign_text();
  int memory_exhausted() override;
  void show_message(std::string_view text) override;
};

}  // namespace bom
