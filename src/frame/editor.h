#pragma once
// The editor: every subsystem's state, gathered in one object that sits on
// one virtual PC. A test builds a fresh Pc and a fresh Editor in a few lines;
// start-up (run_editor) builds the real ones.
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "config/config_file.h"
#include "edit/block_state.h"
#include "edit/drawing_state.h"
#include "edit/hanja_glyph.h"
#include "edit/hanja_glyph_file.h"
#include "files/document_state.h"
#include "files/paths.h"
#include "frame/editor_state.h"
#include "frame/machine_ports.h"
#include "input/hangul_automaton.h"
#include "input/keyboard.h"
#include "input/pc_input_port.h"
#include "pc/pc.h"
#include "screen/crt_driver.h"
#include "screen/fonts.h"
#include "screen/help_text.h"
#include "text/line_store.h"
#include "text/work_areas.h"
#include "ui/prompt_field.h"
#include "ui/reverse_stack.h"
#include "ui/window_stack.h"

namespace bom {

inline constexpr std::size_t MENU_BUFFER_SIZE = 500;
inline constexpr std::size_t IO_BUFFER_SIZE = 16318;
inline constexpr std::size_t RECENT_LIST_BYTES = 1530;
// Far heap that must stay free once the long-lived buffers are allocated.
inline constexpr std::size_t STARTUP_RESERVE_BYTES = 5120;

class Editor : private LineStoreServices {
 public:
  // prog_dir: the program directory as a host path ending in '/'.
  Editor(Pc& pc, std::string prog_dir);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;
  ~Editor() override;

  Settings& settings() { return config.settings; }
  CrtDriver& crt() { return *crt_driver; }
  // Binds a loaded and opened driver: fonts, Hanja hook, keyboard cursor, the PC.
  void bind_driver(std::unique_ptr<CrtDriver> driver);
  // The Hanja glyph cache's 12800 bytes of far heap; false when they cannot be had.
  bool allocate_hanja_cache();
  // BOM.HAN is open: Hanja glyphs come from it through the cache.
  void enable_hanja_glyphs();

  Pc& pc;
  std::string prog_dir;

  ConfigFile config;
  std::unique_ptr<CrtDriver> crt_driver;
  FontBuffers fonts;
  std::unique_ptr<HanjaGlyphCache> hanja_glyphs;  // null when BOM.HAN is missing
  std::uint8_t* hanja_cache_storage = nullptr;    // HANJA_CACHE_BYTES of far heap

  ScreenGeometry geo;
  CursorState cursor;
  DocState doc;
  BlockState block;
  DrawingState drawing;  // line drawing and the symbol picker
  bool redraw_all = true;
  bool menu_redraw = false;
  std::uint16_t cur_area = 0;  // the active work area, 0..2
  // The inactive areas' state; the active one's lives in store, cursor,
  // block and doc.
  std::array<WorkArea, WORK_AREAS> work_areas;
  std::uint16_t oom_strikes = 0;  // memory warnings shown so far
  bool oom_exit_running = false;  // the emergency exit is saving the areas
  DocumentFiles doc_files;
  HelpText help;
  LineStore store;

  // Long-lived far buffers allocated at start-up.
  std::uint8_t* menu_buffer = nullptr;  // MENU_BUFFER_SIZE
  std::uint8_t* io_buffer = nullptr;    // IO_BUFFER_SIZE, shared by files and printer
  std::uint8_t* recent_buffer = nullptr;
  std::array<LineTable, 3> area_tables;  // the line tables of work areas 1..3

  // Resources open for the whole run.
  HanjaGlyphFile hanja_font_file;         // BOM.HAN
  std::FILE* hanja_dic_file = nullptr;    // HANJA.DIC, "rb"
  bool font_changed = false;
  std::uint32_t core_at_start = 0;        // free far heap before the main loop

  PcInputPort input_port;
  DriverCursor cursor_display;
  Keyboard keyboard;
  HangulInput hangul;

  // Dialogs: the window save buffer, the reverse-video stack, the prompt
  // field, and the error show_error reports.
  WindowStack windows;
  ReverseStack reverse_stack;
  PromptField prompt;
  DosError last_dos_error = DosError::kNone;

  // The extensions of the last directory browser call.
  ExtensionList extension_list;

 private:
  int memory_exhausted() override;
  void show_message(std::string_view text) override;
};

}  // namespace bom
