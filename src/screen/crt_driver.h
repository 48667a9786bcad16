#pragma once
// The screen driver, loaded from the program directory as "ruzodera.drv" and
// bound once: every screen output of the editor goes through a CrtDriver.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "bom_driver.h"

namespace bom {

inline constexpr const char* CRT_DRIVER_FILE = "ruzodera.drv";
// What start-up prints when the driver cannot be loaded (after the banner).
inline constexpr const char* CRT_DRIVER_ERROR_TEXT = "\nError in reading CRT Driver.";

enum class CrtLoadError {
  kNone,
  kFileMissing,   // no such file, or it cannot be read
  kNotADriver,    // not a shared object, no driver table, or entries missing
  kWrongVersion,  // a driver table of another ABI version or an older size
};

class CrtDriver {
 public:
  // Takes over an open dlopen handle and its checked table.
  CrtDriver(void* handle, BomDriver* table);
  ~CrtDriver();
  CrtDriver(const CrtDriver&) = delete;
  CrtDriver& operator=(const CrtDriver&) = delete;

  // Header words and the fields the editor writes.
  std::uint16_t last_col() const { return table_->last_col; }
  std::uint16_t last_row() const { return table_->last_row; }
  std::uint16_t reverse_video() const { return table_->reverse_video; }
  void set_reverse_video(std::uint16_t value) { table_->reverse_video = value; }
  // The driver blinks a cursor shown with drv_cursor_latin/hangul itself.
  bool blinks_cursor() const { return table_->blinks_cursor != 0; }
  void set_fonts(const std::uint8_t* hangul_font, const std::uint8_t* single_font,
                 const std::uint8_t* symbol_font);
  // A null hook means BOM.HAN is not open.
  void set_hanja_glyph_hook(BomHanjaGlyphHook hook, void* context);
  void set_foreign_char_hook(BomForeignCharHook hook, void* context);
  const char* name() const { return table_->name; }
  BomDriver& table() { return *table_; }
  // Another symbol of the driver file (the mem driver's test controls).
  void* symbol(const char* name) const;

  // The entry slots.
  void drv_graphics_on() { table_->graphics_on(); }
  void drv_graphics_off() { table_->graphics_off(); }
  void drv_clear_screen() { table_->clear_screen(); }
  void drv_put_char(int x, int y, std::uint8_t code) { table_->put_char(x, y, code); }
  // code: the two stored bytes, the first in the low 8 bits.
  void drv_put_wide_char(int x, int y, std::uint16_t code) { table_->put_wide_char(x, y, code); }
  void drv_cursor_latin(int x, int y) { table_->cursor_latin(x, y); }
  void drv_cursor_hangul(int x, int y) { table_->cursor_hangul(x, y); }
  void drv_scroll_up(int x1, int y1, int x2, int y2) { table_->scroll_up(x1, y1, x2, y2); }
  // 16 bytes per cell of the inclusive rectangle, row-major.
  void drv_save_area(int x1, int y1, int x2, int y2, std::uint8_t* buffer) {
    table_->save_area(x1, y1, x2, y2, buffer);
  }
  void drv_restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
    table_->restore_area(x1, y1, x2, y2, buffer);
  }
  void drv_invert_area(int x1, int y1, int x2, int y2) { table_->invert_area(x1, y1, x2, y2); }
  void drv_clear_area(int x1, int y1, int x2, int y2) { table_->clear_area(x1, y1, x2, y2); }
  void drv_shadow_right(int x1, int y1, int x2, int y2) { table_->shadow_right(x1, y1, x2, y2); }
  void drv_shadow_bottom(int x1, int y1, int x2, int y2) { table_->shadow_bottom(x1, y1, x2, y2); }
  void drv_shadow_corner(int x1, int y1, int x2, int y2) { table_->shadow_corner(x1, y1, x2, y2); }

  // Console services for the virtual PC. open() returns false when the
  // display cannot be had; the host must outlive the open driver.
  bool open(const BomHost& host);
  void close();
  bool is_open() const { return open_; }
  void pump_events() { table_->pump_events(); }
  void wait_events(std::uint32_t timeout_ms) { table_->wait_events(timeout_ms); }
  void present() { table_->present(); }
  void tone(std::uint16_t frequency_hz, std::uint16_t duration_ms) {
    table_->tone(frequency_hz, duration_ms);
  }
  std::uint64_t now_ms() { return table_->now_ms(); }
  // The system clipboard, when the driver has one.
  bool has_clipboard() const { return table_->copy_to_clipboard != nullptr; }
  bool copy_to_clipboard(std::string_view utf8) {
    return has_clipboard() &&
           table_->copy_to_clipboard(utf8.data(), static_cast<std::uint32_t>(utf8.size())) != 0;
  }

 private:
  void* handle_;
  BomDriver* table_;
  bool open_ = false;
};

struct CrtLoad {
  std::unique_ptr<CrtDriver> driver;  // null on failure
  CrtLoadError error = CrtLoadError::kNone;
  std::string detail;  // for a log: the file and what was wrong with it
};

// Loads prog_dir + "ruzodera.drv"; prog_dir ends with a separator.
CrtLoad load_crt_driver(const std::string& prog_dir);
// Loads a driver file by its path (tests load mem.drv, sdl.drv, term.drv).
CrtLoad load_crt_driver_file(const std::string& path);

}  // namespace bom
