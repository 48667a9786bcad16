#pragma once
// Preview pages as one PDF document: the ink of each sheet as a lossless
// image at the sheet's resolution, and the text printed with a printer's
// own font as real text (searchable, selectable) in a Korean font found
// through fontconfig.
#include <memory>
#include <string>

#include "print/print_preview.h"

namespace bom {

class PdfDocument {
 public:
  // Writes to fd (which stays the caller's); title in UTF-8.
  PdfDocument(int fd, const std::string& title);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // False once something could not be drawn or written; error() says what.
  bool add_page(const PreviewPage& page);
  // Ends the document; false when it could not be written whole.
  bool finish();
  const std::string& error() const { return error_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::string error_;
};

}  // namespace bom
