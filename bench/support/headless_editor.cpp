/*
 * Looks up the driver's control table, resets it and opens the driver before handing it over to
 * the editor.
 */
#include "headless_editor.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/crt_driver.h"

namespace bom::bench {

const BomMemControl* bind_mem_driver(Pc& pc, Editor& ed) {
  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
  if (!load.driver) {
    std::fprintf(stderr, "no mem driver: %s\n", load.detail.c_str());
    std::exit(1);
  }
  const auto* mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
  mem->reset();
  load.driver->open(*pc.host());
  // Ownership moves to the editor here, so load.driver must not be used after this line.
  ed.bind_driver(std::move(load.driver));
  ed.crt().drv_graphics_on();
  ed.geo.set_from_screen(ed.crt().last_col(), ed.crt().last_row());
  return mem;
}

}  // namespace bom::bench
