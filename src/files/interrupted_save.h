#pragma once
// The files a save leaves beside a document while it works, named after the
// document so that an interrupted save (the editor killed, the machine
// down) is recognised the next time the document is loaded:
//
//   NAME.EXT.bom-new   the new text, written before it replaces the
//                      document (the document itself is still the old one);
//   NAME.EXT.bom-old   the complete old text, kept while a document that
//                      must be written in place (a hard link, another
//                      user's file) is overwritten;
//   NAME.EXT.bom-part-XXXXXX
//                      (six random letters) a file being written, which
//                      takes one of the names above once complete; left
//                      behind, it is incomplete and is only offered for
//                      removal.
//
// When a name is taken (an earlier interrupted save kept), .bom-new2 ...
// .bom-new9 follow, then a name with the process number.
//
// A save writes such a file under a scratch name and gives it one of these
// names only once it is complete and flushed, so a file found under them
// holds a whole text. Only a plain file of the user's own, not a link and
// with no other name (a hard link), is ever read: anyone who may write the
// directory may have put the others there.
#include <string>
#include <vector>

namespace bom {

class Pc;

enum class SaveLeftover { kNewText, kOldText, kPartial };

// The scratch name a save writes under: the document's name, this and
// SCRATCH_LETTERS random letters.
inline constexpr char SCRATCH_SUFFIX[] = ".bom-part-";
inline constexpr int SCRATCH_LETTERS = 6;

// The names, in the order they are tried, for the document at the DOS path
// (spelled as its host file is); for kNewText and kOldText.
std::vector<std::string> leftover_names(const std::string& document, SaveLeftover kind);

struct LeftoverFile {
  std::string path;  // DOS path
  SaveLeftover kind;
  bool ours = true;  // a plain file of the user's, not a link: one that may be read
};

// The leftovers of interrupted saves of the document: beside it and, for a
// symbolic link, beside the file it names.
std::vector<LeftoverFile> find_save_leftovers(Pc& pc, const std::string& document);

}  // namespace bom
