#pragma once
// The editor on the built mem driver, in graphics mode with its screen
// geometry set, as the benchmarks drive it without a display.
#include "edit/editor.h"
#include "mem/bom_mem_control.h"

namespace bom::bench {

// Loads mem.drv from the program directory, opens it on the PC and binds it
// to the editor; the driver's control table. Exits when it cannot be loaded.
const BomMemControl* bind_mem_driver(Pc& pc, Editor& ed);

}  // namespace bom::bench
