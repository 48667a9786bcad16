#pragma once
// Where printing goes when it is not the parallel port: a PDF file or a
// CUPS queue, with the paper size those are drawn on. bom.cnf has no room
// for these, so they live in a small file of their own beside it,
// "bom.prt", lines of key=value:
//
//   output=port|pdf|cups
//   name=<the PDF file or the queue, as typed (Johab)>
//   paper=letter|a4
//
// A missing or unreadable file gives the defaults: the port, Letter.
#include <string>

namespace bom {

inline constexpr const char* PRINT_TARGET_FILE_NAME = "bom.prt";

enum class PrintOutput { kPort, kPdf, kCups };

struct PrintTarget {
  PrintOutput output = PrintOutput::kPort;
  std::string name;  // PDF file or queue; an empty queue is the default one
  bool a4 = false;   // else Letter
  bool operator==(const PrintTarget&) const = default;
};

std::string print_target_text(const PrintTarget& target);
// Lines it does not know, and values it does not know, are passed over.
PrintTarget print_target_from_text(const std::string& text);

// prog_dir with or without a trailing separator.
PrintTarget load_print_target(const std::string& prog_dir);
// Written as bom.cnf is (a new file put in the old one's place), unless it
// is not there and the target is the default one; false with *error (when
// given) holding the errno.
bool save_print_target(const std::string& prog_dir, const PrintTarget& target, int* error = nullptr);

}  // namespace bom
