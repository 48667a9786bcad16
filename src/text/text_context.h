#pragma once
// What the text layer works on: the virtual PC, the configuration, and the
// work areas (the active one in store, cursor, block and doc, the others in
// their records). The layers above extend it, one context each, up to the
// Editor; a function takes the context of its own layer and so sees nothing
// above it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "config/config_file.h"
#include "config/program_places.h"
#include "pc/pc.h"
#include "text/block_state.h"
#include "text/change_log.h"
#include "text/cursor_state.h"
#include "text/document_state.h"
#include "text/line_store.h"
#include "text/work_areas.h"

namespace bom {

// Three menus deep: the Options menu, its print dialog and the print modes.
inline constexpr std::size_t MENU_BUFFER_SIZE = 630;
inline constexpr std::size_t IO_BUFFER_SIZE = 16318;
inline constexpr std::size_t RECENT_LIST_BYTES = 1530;

class TextContext : private LineStoreServices {
 public:
  // prog_dir: the program directory as a host path ending in '/', holding
  // everything (the portable layout).
  TextContext(Pc& pc_in, const std::string& prog_dir_in) : TextContext(pc_in, portable_places(prog_dir_in)) {}
  TextContext(Pc& pc_in, ProgramPlaces places_in)
      : pc(pc_in), places(std::move(places_in)), store(pc_in.far_heap(), block, redraw_all, *this) {}
  TextContext(const TextContext&) = delete;
  TextContext& operator=(const TextContext&) = delete;
  ~TextContext() override = default;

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

  ScreenGeometry geo;
  CursorState cursor;
  DocState doc;
  BlockState block;
  bool redraw_all = true;
  bool menu_redraw = false;
  std::uint16_t cur_area = 0;  // the active work area, 0..2
  // The inactive areas' state; the active one's lives in store, cursor,
  // block, doc and doc_files.partial.
  std::array<WorkArea, WORK_AREAS> work_areas;
  DocumentFiles doc_files;
  LineStore store;
  // Every area's change log, for undo and redo and the journal.
  ChangeLogs changes;

  // Long-lived far buffers allocated at start-up.
  std::uint8_t* menu_buffer = nullptr;  // MENU_BUFFER_SIZE
  std::uint8_t* io_buffer = nullptr;    // IO_BUFFER_SIZE, shared by files and printer
  std::uint8_t* recent_buffer = nullptr;
  std::array<LineTable, 3> area_tables;  // the line tables of work areas 1..3
};

}  // namespace bom
