// bom.prt of any contents: it reads as some target without failing, and
// that target written and read again is the same.
#include <string>

#include "config/print_target.h"
#include "fuzz_target.h"

BOM_FUZZ_TARGET(print_target) {
  using namespace bom;
  const PrintTarget target = print_target_from_text(std::string(reinterpret_cast<const char*>(data), size));
  FUZZ_CHECK(target.name.find('\n') == std::string::npos, "a name is one line");
  FUZZ_CHECK(print_target_from_text(print_target_text(target)) == target, "written and read again");
  return 0;
}
