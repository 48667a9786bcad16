#pragma once
// The text context and what drawing needs: the bound screen driver, the
// fonts it draws with, the help text and the reverse-video stack.
#include <memory>

#include "screen/crt_driver.h"
#include "screen/fonts.h"
#include "screen/help_text.h"
#include "screen/reverse_stack.h"
#include "text/text_context.h"

namespace bom {

class ScreenContext : public TextContext {
 public:
  using TextContext::TextContext;

  CrtDriver& crt() { return *crt_driver; }

  std::unique_ptr<CrtDriver> crt_driver;
  FontBuffers fonts;
  HelpText help;
  ReverseStack reverse_stack;
};

}  // namespace bom
