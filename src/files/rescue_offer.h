#pragma once
// Offering back what the editor's rescue (rescue.h) wrote when it was told
// to end with work unsaved.
//
// When a document is loaded, its rescue files (NAME.EXT.rescue, .rescue2
// ... .rescue9, .rescue-<process>-<time>) are offered one by one, newest
// first, with each one's size and time beside the document file's: load it
// in place of the document (its name stays the document's; the text is
// marked modified and the rescue file is removed once the document is
// saved), open it in an empty work area of its own, remove it, or leave it
// for later (Esc). At start-up with no document named, the unnamed rescues
// (BOM-RESCUE-<area>...TXT in the rescue directory) are offered likewise:
// load one into an empty work area (removed once that area is saved),
// remove it, or leave it.
//
// Only the user's own plain file of one name is ever read: a link or another
// user's file under such a name is named, never read nor removed.
#include <cstdint>
#include <string>
#include <vector>

namespace bom {

struct ProgramPlaces;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;
class Pc;

struct RescueFile {
  std::string path;  // DOS path
  bool ours = true;  // a plain file of the user's, not a link: one that may be read
};

// The rescue files of the document at the DOS path, newest first.
std::vector<RescueFile> find_rescue_files(Pc& pc, const std::string& document);

// The unnamed rescue files in the host directory (the rescue directory),
// newest first; none when no drive of the virtual PC reaches it.
std::vector<RescueFile> find_unnamed_rescue_files(Pc& pc, const std::string& host_directory);

// True when work area i holds an empty unnamed unmodified document.
bool area_is_empty(const Text& text, int i);
// The first empty area, the active one first when it may be taken; -1.
int empty_area(const Text& text, bool active_too);

// Asks about each rescue file of the active document.
void offer_rescue_files(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                        Files& files, std::uint8_t* io_buffer);

// Asks about each unnamed rescue file in the rescue directory.
void offer_unnamed_rescue_files(Pc& pc, const ProgramPlaces& places, const Settings& settings, Text& text,
                                Screen& screen, Input& input, Ui& ui, Files& files, std::uint8_t* io_buffer);

// After a successful save of the active area's document (the DOS path): the
// rescue files whose text was loaded into it are removed.
void remove_recovered_rescues(Pc& pc, Text& text, const std::string& document);

}  // namespace bom
