#include "frame/startup.h"

#include <cstdio>

namespace bom {

int run_editor(int, char**) {
  std::puts("DerIvi Zuderu BOM Version 1.2-vexo");
  return 1;
}

}  // namespace bom
