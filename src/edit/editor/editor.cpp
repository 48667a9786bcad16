/*
 * Builds the editor from its parts and connects them to one virtual PC. The text part gets this
 * object as its line store services, so a memory shortage or a message raised there comes back
 * through the two private overrides at the end. A display driver is attached later by bind_driver,
 * and until then messages are dropped.
 */
#include "edit/editor/editor.h"

#include <utility>

#include "config/program_places.h"
#include "edit/editor/memory_exhausted.h"
#include "files/document_lines.h"
#include "ui/messages.h"

namespace bom {

Editor::Editor(Pc& pc_in, std::string prog_dir_in) : Editor(pc_in, portable_places(prog_dir_in)) {}
// Members are built in the order the class declares them, so config exists before input is given
// its settings. The argument has been moved from by then, which is why the body reads places.
Editor::Editor(Pc& pc_in, ProgramPlaces places_in)
    : pc(pc_in), places(std::move(places_in)), text(pc_in.far_heap(), *this), input(pc_in, config.settings) {
  files.journals.directory = journal_directory(places);
  hold_foreign_text();
}

void Editor::hold_foreign_text() {
  // Pasted or committed text that Johab cannot hold goes into a UTF-8
  // document as itself.
  input.keyboard.hold_unheld = [this](char32_t c) -> std::uint16_t {
    ForeignChars* table = foreign_chars_to_fill(settings(), text);
    return table ? table->code_of(c) : 0;
  };
  // And deleted lines take theirs to the document they are brought back in.
  text.store.undelete_ring.carry_foreign_chars(&text.doc_files.foreign_chars,
                                               [this] { return foreign_chars_to_fill(settings(), text); });
}

Editor::~Editor() {
  // The PC outlives this object, so it must drop the driver's table before the screen part
  // destroys the driver.
  pc.bind_driver(nullptr);
  if (screen.crt_driver && screen.crt_driver->is_open()) screen.crt_driver->close();
}

void Editor::bind_driver(std::unique_ptr<CrtDriver> driver) {
  screen.crt_driver = std::move(driver);
  screen.crt_driver->set_fonts(screen.fonts.hangul_font(), screen.fonts.single_font(), screen.fonts.symbol_font());
  if (hanja_glyphs) screen.crt_driver->set_hanja_glyph_hook(&hanja_glyph, hanja_glyphs.get());
  else screen.crt_driver->set_hanja_glyph_hook(nullptr, nullptr);
  // The hook is given this member's address; a local source would be gone when a character is
  // drawn.
  foreign_char_source = {&text.doc_files.foreign_chars, &foreign_glyph_file, &screen.fonts};
  screen.crt_driver->set_foreign_char_hook(&foreign_char_hook, &foreign_char_source);
  input.cursor_display.bind(screen.crt_driver.get());
  pc.bind_driver(&screen.crt_driver->table());
}

bool Editor::allocate_hanja_cache() {
  hanja_cache_storage = pc.far_heap().allocate(HANJA_CACHE_BYTES);
  return hanja_cache_storage != nullptr;
}

void Editor::enable_hanja_glyphs() {
  // Glyphs are read through hanja_font_file on demand, so that file has to stay open while the
  // cache is in use.
  auto reader = [this](std::uint32_t offset, std::uint8_t* out, std::size_t size) {
    return hanja_font_file.read_at(offset, out, size);
  };
  hanja_glyphs = hanja_cache_storage ? std::make_unique<HanjaGlyphCache>(reader, hanja_cache_storage)
                                     : std::make_unique<HanjaGlyphCache>(reader);
  if (screen.crt_driver) screen.crt_driver->set_hanja_glyph_hook(&hanja_glyph, hanja_glyphs.get());
}

int Editor::memory_exhausted() { return ::bom::memory_exhausted(*this); }

// The parameter hides the member of the same name, hence this->text.
void Editor::show_message(std::string_view text) {
  // Nothing can be shown before a driver is bound.
  if (screen.crt_driver) ::bom::show_message(this->text, screen, input, ui, text);
}

}  // namespace bom
