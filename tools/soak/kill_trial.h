#pragma once
// One kill trial: the editor (in a child process, on the mem driver) loads a
// document, then types one letter at its start and saves it, again and
// again; the parent kills it with SIGKILL at a random moment after the
// first save began. Then the document is checked: it must be whole (the
// text of some save, or the old one), its links as they were, and where it
// was written in place and is torn, its complete old text must lie beside it.
#include <cstdint>
#include <string>

namespace bom::soak {

enum class DocumentKind { kPlain, kSymbolicLink, kHardLink };

struct KillSetup {
  std::string prog_dir;   // made by make_program_dir
  std::string work_dir;   // an empty directory: drive C:
  DocumentKind kind = DocumentKind::kPlain;
  std::uint32_t seed = 0;
  int lines = 3000;       // of the document
  int saves = 30;
  double saving_s = 0.2;  // how long the saves take: kills land within this
};

struct KillResult {
  bool killed = false;      // the kill came before the child ended
  bool in_save = false;     // ... while a save was writing, between its first write and its end
  bool whole = false;       // the document holds the text of a save or the old text
  bool links_intact = false;
  bool old_text_beside = false;  // a torn document's complete old text is beside it
  int leftovers = 0;        // files an interrupted save left
  int partial_leftovers = 0;  // of those, ones a load would offer that hold no whole text
  std::string detail;
};

// Runs the child without killing it; the seconds from its first write to
// its end (for saving_s).
double time_saves(const KillSetup& setup);

KillResult kill_trial(const KillSetup& setup);

}  // namespace bom::soak
