#pragma once
// The screen part of the editor: the bound screen driver, the fonts it draws
// with, the help text, the reverse-video stack and the document window's
// geometry.
#include <memory>

#include "screen/crt_driver.h"
#include "screen/fonts.h"
#include "screen/help_text.h"
#include "screen/reverse_stack.h"
#include "text/cursor_state.h"

namespace bom {

class Screen {
 public:
  CrtDriver& crt() { return *crt_driver; }

  std::unique_ptr<CrtDriver> crt_driver;
  FontBuffers fonts;
  HelpText help;
  ReverseStack reverse_stack;
  ScreenGeometry geo;
};

}  // namespace bom
