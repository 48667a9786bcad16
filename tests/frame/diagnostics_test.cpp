// Start-up as a user meets it: each resource the editor cannot do without,
// missing or damaged in turn, stops it with its diagnostic under the banner
// and exit status 1; the optional Hanja files do not.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <gnu/libc-version.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "frame/program_dir.h"

namespace bom::test {
namespace {

// A real shared object that loads but exports no driver table: the C library.
std::string shared_object_bytes() {
  Dl_info info{};
  // dladdr maps the address of a libc function back to the library loaded from disk, so the test
  // needs no fixed path. If the lookup fails the result is an empty string, and the row that uses
  // it then installs an empty driver file.
  if (!dladdr(reinterpret_cast<void*>(&gnu_get_libc_version), &info) || !info.dli_fname) return "";
  std::ifstream in(info.dli_fname, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr const char* CONFIG_ERROR = "\nOccurred error in CONFIGURATION.\nPlease, run 'RIREDORU' for this version first.\n";
constexpr const char* DRIVER_ERROR = "\nError in reading CRT Driver.\nPlease, run 'RIREDORU' for this version first.\n";

// One row is one start-up failure. The damage function gets a complete, working program directory
// and spoils a single thing in it, so the diagnostic can come from that resource alone.
struct Broken {
  const char* what;
  std::function<void(const ProgramDir&)> damage;
  const char* diagnostic;  // what follows the banner line
  // Only the heap row fills this in; the default initializer lets the other rows leave it out.
  std::map<std::string, std::string> env = {};
};

// The two configuration lengths stand on either side of 10682, the one length the rows treat as
// right. The font rows take their wrong length from the built file instead, one byte off, so they
// follow a font whose size changes; size_of has to find the file, because its 0 for a missing one
// would wrap around when 1 is subtracted.
const Broken kBroken[] = {
    {"configuration missing", [](const ProgramDir& d) { d.remove("bom.cnf"); }, CONFIG_ERROR},
    {"configuration one byte short", [](const ProgramDir& d) { d.resize("bom.cnf", 10681); }, CONFIG_ERROR},
    {"configuration one byte long", [](const ProgramDir& d) { d.resize("bom.cnf", 10683); }, CONFIG_ERROR},
    {"help file missing", [](const ProgramDir& d) { d.remove("bom.hlp"); }, "\nOccurred error in reading HELP FILE.\n"},
    {"driver missing", [](const ProgramDir& d) { d.remove("ruzodera.drv"); }, DRIVER_ERROR},
    {"driver a text file", [](const ProgramDir& d) { d.write("ruzodera.drv", "not a driver\n"); }, DRIVER_ERROR},
    {"driver cut short",
     [](const ProgramDir& d) { d.resize("ruzodera.drv", 4096); }, DRIVER_ERROR},
    {"driver a shared object without a driver table",
     [](const ProgramDir& d) { d.write("ruzodera.drv", shared_object_bytes()); }, DRIVER_ERROR},
    {"driver an empty file", [](const ProgramDir& d) { d.write("ruzodera.drv", ""); }, DRIVER_ERROR},
    {"line font missing", [](const ProgramDir& d) { d.remove("bom.lin"); },
     "\nOccurred error in reading \nLINE FONT.\n"},
    {"line font of a wrong length", [](const ProgramDir& d) { d.resize("bom.lin", d.size_of("bom.lin") - 1); },
     "\nOccurred error in reading \nLINE FONT.\n"},
    {"Hangul font missing", [](const ProgramDir& d) { d.remove("HANGUL.FNT"); },
     "\nOccurred error in reading \nHAN-GUL FONT.\n"},
    {"Hangul font of a wrong length",
     [](const ProgramDir& d) { d.resize("HANGUL.FNT", d.size_of("HANGUL.FNT") + 1); },
     "\nOccurred error in reading \nHAN-GUL FONT.\n"},
    {"English font missing", [](const ProgramDir& d) { d.remove("ENGLISH.FNT"); },
     "\nOccurred error in reading \nENGLISH FONT.\n"},
    {"English font of a wrong length",
     [](const ProgramDir& d) { d.resize("ENGLISH.FNT", d.size_of("ENGLISH.FNT") - 1); },
     "\nOccurred error in reading \nENGLISH FONT.\n"},
    {"graphic-character font missing", [](const ProgramDir& d) { d.remove("SYMBOL.FNT"); },
     "\nOccurred error in reading \nGRAPHIC CHARACTER.\n"},
    {"graphic-character font of a wrong length",
     [](const ProgramDir& d) { d.resize("SYMBOL.FNT", d.size_of("SYMBOL.FNT") - 1); },
     "\nOccurred error in reading \nGRAPHIC CHARACTER.\n"},
    {"far heap too small for the work space", [](const ProgramDir&) {}, "\nNot enough work space.\n",
     {{"BOM_PC_HEAP_KB", "128"}}},
};

// The fixture keeps no state: each case builds its own ProgramDir in the test body, so damage done
// by one row can't reach another.
class StartupDiagnosticTest : public ::testing::TestWithParam<Broken> {};

TEST_P(StartupDiagnosticTest, StopsWithItsDiagnosticUnderTheBanner) {
  const Broken& broken = GetParam();
  ProgramDir dir;
  ASSERT_TRUE(dir.ok()) << dir.error();
  // This has to come after the constructor, since the setup program it runs writes bom.cnf and the
  // driver, and before the editor is started.
  broken.damage(dir);
  // Plain launch() is used because launch_with_script() would put keys.script into the documents
  // directory, which is expected to be empty below.
  Launch launch = dir.launch();
  // Replacing the whole map loses nothing here, as launch() sets no variables of its own.
  launch.env = broken.env;
  const Finished done = run_to_end(launch);
  EXPECT_TRUE(done.ending.exited) << broken.what << ": ended by signal " << done.ending.status;
  EXPECT_EQ(done.ending.status, 1) << broken.what;
  // The comparison is exact, so extra output fails too. The banner ends in a newline and each
  // diagnostic begins with one, which leaves a blank line between them.
  EXPECT_EQ(done.out, std::string(BANNER_LINE) + broken.diagnostic) << broken.what;
  // Nothing is written to disk on the way out.
  EXPECT_TRUE(std::filesystem::is_empty(dir.docs().path())) << broken.what;
  // This file would lie in the program directory, which the check of the documents directory
  // doesn't cover.
  EXPECT_FALSE(std::filesystem::exists(dir.path("bom.pik"))) << broken.what;
}

INSTANTIATE_TEST_SUITE_P(EachResource, StartupDiagnosticTest, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<Broken>& info) {
                           std::string name;
                           // googletest wants unique names without blanks or punctuation, so only
                           // letters and digits are kept: "configuration one byte short" becomes
                           // "configurationonebyteshort". Two descriptions that differ only in the
                           // dropped characters would collide.
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// Alt+X on an untouched document ends at once.
constexpr const char* QUIT_SCRIPT = "key 0x011B\nkey 0x2D00\n";

// Unlike in Broken, the description becomes the test name unchanged, so it must already be letters
// and digits only.
struct Optional {
  const char* what;
  std::vector<const char*> removed;
};

class OptionalFileTest : public ::testing::TestWithParam<Optional> {};

TEST_P(OptionalFileTest, EditorStartsAndEndsNormally) {
  ProgramDir dir;
  ASSERT_TRUE(dir.ok()) << dir.error();
  for (const char* name : GetParam().removed) dir.remove(name);
  // The script ends the editor through its own quit key, so status 0 shows that it came up far
  // enough to read keys.
  const Finished done = run_to_end(dir.launch_with_script(QUIT_SCRIPT));
  EXPECT_TRUE(done.ending.exited);
  EXPECT_EQ(done.ending.status, 0) << done.err;
  // Shutdown leaves the banner line and nothing else.
  EXPECT_EQ(done.out, BANNER_LINE);
}

// The four cases are the combinations of two files, each present or absent; AllPresent is the
// control that shows the script itself works.
INSTANTIATE_TEST_SUITE_P(HanjaFiles, OptionalFileTest,
                         ::testing::Values(Optional{"AllPresent", {}}, Optional{"NoGlyphFile", {"BOM.HAN"}},
                                           Optional{"NoDictionary", {"HANJA.DIC"}},
                                           Optional{"Neither", {"BOM.HAN", "HANJA.DIC"}}),
                         [](const ::testing::TestParamInfo<Optional>& info) { return info.param.what; });

TEST(StartupWorkSpaceTest, AHeapThatHoldsTheBuffersIsEnough) {
  // The heap that is too small for the default line tables above holds
  // everything once the tables are small.
  ProgramDir dir("mem", {"--lines", "10,10,10"});
  ASSERT_TRUE(dir.ok()) << dir.error();
  Launch launch = dir.launch_with_script(QUIT_SCRIPT);
  // Added by key, because assigning a whole map would drop the script variables that
  // launch_with_script() has set. The value matches the heap row of kBroken, and the two tests
  // only make their point together while both use the same size.
  launch.env["BOM_PC_HEAP_KB"] = "128";
  const Finished small = run_to_end(launch);
  EXPECT_EQ(small.ending.status, 0) << small.out;
  EXPECT_EQ(small.out, BANNER_LINE);
}

}  // namespace
}  // namespace bom::test
