/*
 * Ties the parts of one editor together through callbacks and raw pointers. Construction gives the
 * keyboard and the undelete ring their way to the foreign characters, bind_driver connects a
 * display driver to fonts, glyph hooks, cursor and PC, and the destructor undoes that link. A
 * driver and the Hanja cache may arrive in either order, because bind_driver and
 * enable_hanja_glyphs both install the glyph hook.
 */
#include "edit/editor.h"

#include <utility>

#include "edit/memory_exhausted.h"
#include "files/document_lines.h"
#include "ui/messages.h"

namespace bom {

Editor::Editor(Pc& pc_in, std::string prog_dir_in) : FilesContext(pc_in, std::move(prog_dir_in)) {
  hold_foreign_text();
}
Editor::Editor(Pc& pc_in, ProgramPlaces places_in) : FilesContext(pc_in, std::move(places_in)) {
  hold_foreign_text();
}

void Editor::hold_foreign_text() {
  // Pasted or committed text that Johab cannot hold goes into a UTF-8
  // document as itself.
  keyboard.hold_unheld = [this](char32_t c) -> std::uint16_t {
    // With no table to fill, the character gets no code and the result is 0.
    ForeignChars* table = foreign_chars_to_fill(*this);
    return table ? table->code_of(c) : 0;
  };
  // And deleted lines take theirs to the document they are brought back in.
  store.undelete_ring.carry_foreign_chars(&doc_files.foreign_chars, [this] { return foreign_chars_to_fill(*this); });
}

Editor::~Editor() {
  // The PC lets go of the driver's table first, since the table goes away with crt_driver.
  pc.bind_driver(nullptr);
  if (crt_driver && crt_driver->is_open()) crt_driver->close();
}

void Editor::bind_driver(std::unique_ptr<CrtDriver> driver) {
  crt_driver = std::move(driver);
  crt_driver->set_fonts(fonts.hangul_font(), fonts.single_font(), fonts.symbol_font());
  if (hanja_glyphs) crt_driver->set_hanja_glyph_hook(&hanja_glyph, hanja_glyphs.get());
  else crt_driver->set_hanja_glyph_hook(nullptr, nullptr);
  foreign_char_source = {&doc_files.foreign_chars, &foreign_glyph_file, &fonts};
  crt_driver->set_foreign_char_hook(&foreign_char_hook, &foreign_char_source);
  cursor_display.bind(crt_driver.get());
  pc.bind_driver(&crt_driver->table());
}

bool Editor::allocate_hanja_cache() {
  hanja_cache_storage = pc.far_heap().allocate(HANJA_CACHE_BYTES);
  return hanja_cache_storage != nullptr;
}

void Editor::enable_hanja_glyphs() {
  auto reader = [this](std::uint32_t offset, std::uint8_t* out, std::size_t size) {
    return hanja_font_file.read_at(offset, out, size);
  };
  // The far heap block is used only if allocate_hanja_cache succeeded before this call.
  hanja_glyphs = hanja_cache_storage ? std::make_unique<HanjaGlyphCache>(reader, hanja_cache_storage)
                                     : std::make_unique<HanjaGlyphCache>(reader);
  // The driver's hook holds a raw pointer, so a new cache must be hooked in again.
  if (crt_driver) crt_driver->set_hanja_glyph_hook(&hanja_glyph, hanja_glyphs.get());
}

int Editor::memory_exhausted() { return ::bom::memory_exhausted(*this); }

void Editor::show_message(std::string_view text) {
  // Nothing can be shown before a driver is bound.
  if (crt_driver) ::bom::show_message(*this, text);
}

}  // namespace bom
