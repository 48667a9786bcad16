#pragma once
// Offering back what the journals of an editor that ended before its time
// hold (journal.h), and telling of another editor that has the document
// open.
//
// When a document is loaded, each journal of its full path is looked at:
//
// - one whose editor still runs (this host, this user, its process alive)
//   means that editor has the document open: the user is told its process
//   number and may open the document anyway or not (the area is left empty);
// - one whose editor is gone is offered: recover (the document as it stood
//   at the journal's last record, marked modified; the old journal is removed
//   once this run's own journal holds the text), open the file as it is and
//   keep the journal, or delete the journal (Esc keeps it). Recovering is
//   offered first when the journal is newer than the file.
//
// At start-up the journals of unnamed documents whose editors are gone are
// offered likewise: load into an empty work area, keep, or delete.
//
// A journal that is not the user's own plain 0600 file of one name is named
// and neither read nor removed.

namespace bom {

class Pc;
struct ProgramPlaces;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// After the active area's document was loaded (or named for a new file).
// False when the user chose not to open it: the area is empty again.
bool offer_journals(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                    Files& files);

// At start-up: the unnamed documents' journals.
void offer_unnamed_journals(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input,
                            Ui& ui, Files& files);

}  // namespace bom
