// The exported driver table. The ABI passes no context to the entries, so
// the one driver object of the process lives here, created by open().

#include <memory>

#include "bom_driver.h"
#include "term_driver.h"

namespace bom::term_entries {
namespace {

using bom::term::TermDriver;

std::unique_ptr<TermDriver> g_term;  // the driver the entries below act on

extern "C" BomDriver bom_driver_table;

template <auto Method, typename... Args>
void call(Args... args) {
  if (g_term) ((*g_term).*Method)(args...);
}  // extern "C"

void graphics_on() { call<&TermDriver::graphics_on>(); }
void graphics_off() { call<&TermDriver::graphics_off>(); }
void clear_screen() { call<&TermDriver::clear_screen>(); }
void put_char(int x, int y, uint8_t code) { call<&TermDriver::put_char>(x, y, code); }
void put_wide_char(int x, int y, uint16_t code) { call<&TermDriver::put_wide_char>(x, y, code); }
void cursor_latin(int x, int y) { call<&TermDriver::cursor_latin>(x, y); }
void cursor_hangul(int x, int y) { call<&TermDriver::cursor_hangul>(x, y); }
void scroll_up(int x1, int y1, int x2, int y2) { call<&TermDriver::scroll_up>(x1, y1, x2, y2); }
void save_area(int x1, int y1, int x2, int y2, uint8_t* buffer) {
  call<&TermDriver::save_area>(x1, y1, x2, y2, buffer);
}  // extern "C"
void restore_area(int x1, int y1, int x2, int y2, const uint8_t* buffer) {
  call<&TermDriver::restore_area>(x1, y1, x2, y2, buffer);
}  // extern "C"
void invert_area(int x1, int y1, int x2, int y2) { call<&TermDriver::invert_area>(x1, y1, x2, y2); }
void clear_area(int x1, int y1, int x2, int y2) { call<&TermDriver::clear_area>(x1, y1, x2, y2); }
// A terminal draws one kind of shadow on every side.
void shadow_right(int x1, int y1, int x2, int y2) { call<&TermDriver::shadow>(x1, y1, x2, y2); }
void shadow_bottom(int x1, int y1, int x2, int y2) { call<&TermDriver::shadow>(x1, y1, x2, y2); }
void shadow_corner(int x1, int y1, int x2, int y2) { call<&TermDriver::shadow>(x1, y1, x2, y2); }

int open(const BomHost* host) {
  if (!host) return 0;
  if (g_term) return 1;
  auto driver = std::make_unique<TermDriver>(bom_driver_table, *host);
  if (!driver->open()) return 0;
  g_term = std::move(driver);
  return 1;
}  // extern "C"

void close() {
  if (!g_term) return;
  g_term->close();
  g_term.reset();
}  // extern "C"

void pump_events() { call<&TermDriver::pump_events>(); }
void wait_events(uint32_t timeout_ms) { call<&TermDriver::wait_events>(timeout_ms); }
void present() { call<&TermDriver::present>(); }
void tone(uint16_t, uint16_t) { call<&TermDriver::tone>(); }
uint64_t now_ms() { return TermDriver::now_ms(); }
int copy_to_clipboard(const char* utf8, uint32_t length) {
  return g_term ? g_term->copy_to_clipboard(utf8, length) : 0;
}

}  // namespace
}  // namespace bom::term_entries

extern "C" {

BOM_DRIVER_EXPORT BomDriver bom_driver_table =
    BOM_DRIVER_TABLE("term", bom::term::kMaxColumns - 1, bom::term::kMinRows - 1, bom::term_entries);

}  // extern "C"
