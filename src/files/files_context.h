#pragma once
// The dialogs' context and what the document and path operations keep
// between calls.
#include <cstdint>

#include "files/paths.h"
#include "ui/ui_context.h"

namespace bom {

class FilesContext : public UiContext {
 public:
  using UiContext::UiContext;

  // The extensions of the last directory browser call.
  ExtensionList extension_list;
  std::uint32_t core_at_start = 0;  // free far heap before the main loop
};

}  // namespace bom
