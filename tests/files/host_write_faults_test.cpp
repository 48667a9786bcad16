// The files written through the host's own calls rather than the virtual
// PC's (bom.cnf from the Options menu, bom.pik, a rescue in the program
// directory) meet a fault at each call in turn: the old file stays as it
// was, no cut file is left, a failure is reported, and the next try works.
#include <cerrno>
#include <filesystem>

#include "config/config_file.h"
#include "edit/editor/editor.h"
#include "edit/menus/option_commands.h"
#include "files/recent_list.h"
#include "files/rescue.h"
#include "files_fixture.h"
#include "host_faults.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

// name -> bytes of every file in a directory.
std::map<std::string, std::string> files_in(const TempDir& where) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(where.path()))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = where.read(entry.path().filename().string());
  return files;
}

// Removes the contents but keeps the directory itself, because the PC and the editor were built
// with its path.
void empty_directory(const TempDir& where) {
  for (const auto& entry : fs::directory_iterator(where.path())) fs::remove_all(entry.path());
}

class HostWriteFaults : public FilesFixture {
 protected:
  // Run at the top of each pass, so that files_in() finds only what that pass wrote. The emptying
  // follows start(), which clears away anything left by the previous pass or by start-up.
  void restart() {
    start(FilesOptions());
    empty_directory(dir);
    empty_directory(prog_dir);
  }
};

// The pass without a fault records the expected image in saved, and faulted passes compare against
// it, so the sweep has to run the clean plan first. The ASSERTs return from the lambda only, not
// from the whole sweep.
TEST_F(HostWriteFaults, OptionsSave) {
  std::string old_image(CONFIG_FILE_SIZE, '\0');
  // Byte i is i * 7 modulo 256: 0, 7, 14 and so on, with byte 37 wrapping to 3. Neighbouring bytes
  // differ, so a shifted or partly overwritten image does not pass for the old one.
  for (std::size_t i = 0; i < old_image.size(); ++i) old_image[i] = static_cast<char>(i * 7);
  std::string saved;
  const int tried = sweep_host_faults([&](const HostFaultPlan& plan) {
    restart();
    prog_dir.write(CONFIG_FILE_NAME, old_image);
    ASSERT_EQ(ed->config.load_configuration(prog_dir.path()), 1);
    // The pattern decides which layout was loaded, so the new value is chosen against it: 3
    // becomes 2, anything else becomes 3. The save then has a real change to write.
    ed->settings().keyboard_layout = ed->settings().keyboard_layout == 3 ? 2 : 3;
    ed->menu_bar.menu_done = 0;
    // Three answers for one expected message, success or failure: two must be left over. No
    // message leaves three, a second one leaves one.
    for (int i = 0; i < 3; ++i) keys({K_ENTER});
    {
      HostFaults faults;
      plan.apply(faults);
      save_options(ed->places, ed->config, ed->text, ed->screen, ed->input, ed->ui, ed->menu_bar);
      plan.record(faults);
    }
    const bool done = ed->menu_bar.menu_done == 1;
    EXPECT_EQ(keys_left(), 2u) << plan.at << ": no message, or more than one";
    if (plan.clean()) {
      ASSERT_TRUE(done);
      saved = prog_dir.read(CONFIG_FILE_NAME);
      ASSERT_NE(saved, old_image);
    }
    // The whole directory is compared, so a leftover temporary file fails as surely as wrong
    // bytes. A fault need not make the save fail, which is why the reported result picks the image
    // to expect.
    const auto expected = std::map<std::string, std::string>{{CONFIG_FILE_NAME, done ? saved : old_image}};
    EXPECT_EQ(files_in(prog_dir), expected) << plan.at << (done ? " (reported saved)" : " (reported failed)");
    if (done) return;
    // The next try works.
    mem->reset();
    keys({K_ENTER});
    save_options(ed->places, ed->config, ed->text, ed->screen, ed->input, ed->ui, ed->menu_bar);
    EXPECT_EQ(ed->menu_bar.menu_done, 1) << plan.at;
    EXPECT_EQ(prog_dir.read(CONFIG_FILE_NAME), saved) << plan.at;
  });
  std::printf("options save: %d fault points\n", tried);
}

TEST_F(HostWriteFaults, RecentList) {
  const std::string old_list(RECENT_IMAGE_BYTES, '\0');
  std::string saved;
  const int tried = sweep_host_faults([&](const HostFaultPlan& plan) {
    restart();
    prog_dir.write(RECENT_LIST_FILE, old_list);
    ASSERT_EQ(load_recent_list(ed->places, ed->files), 1);
    set_lines({"a line"});
    // The loaded list is all zeros; a named document gives the save something to record, so that
    // its image differs from the old one.
    name_document("C:\\DOC.TXT");
    int error = 0;
    int result = 0;
    {
      HostFaults faults;
      plan.apply(faults);
      result = save_recent_list(ed->places, ed->settings(), ed->text, ed->screen, ed->input, ed->files, &error);
      plan.record(faults);
    }
    if (plan.clean()) {
      ASSERT_EQ(result, 1);
      // Through a temporary file put in the old one's place.
      EXPECT_EQ((*plan.counts)[static_cast<int>(HostCall::kRename)], 1);
      saved = prog_dir.read(RECENT_LIST_FILE);
      ASSERT_EQ(saved.size(), RECENT_IMAGE_BYTES);
      ASSERT_NE(saved, old_list);
    }
    const auto expected = std::map<std::string, std::string>{{RECENT_LIST_FILE, result ? saved : old_list}};
    EXPECT_EQ(files_in(prog_dir), expected) << plan.at;
    if (result) return;
    EXPECT_NE(error, 0) << plan.at << ": a failure without its reason";
    EXPECT_NE(recent_list_failure(ed->places, error).find("bom.pik"), std::string::npos);
    // The retry uses the same editor without a restart, so a failed save must leave the list in
    // memory fit to be written again, with the same bytes as the clean pass.
    EXPECT_EQ(save_recent_list(ed->places, ed->settings(), ed->text, ed->screen, ed->input, ed->files), 1) << plan.at;
    EXPECT_EQ(prog_dir.read(RECENT_LIST_FILE), saved) << plan.at;
  });
  std::printf("recent list: %d fault points\n", tried);
}

TEST_F(HostWriteFaults, RescueOfAnUnnamedDocument) {
  std::string kept;
  const int tried = sweep_host_faults([&](const HostFaultPlan& plan) {
    restart();
    std::vector<std::string> text;
    // Each line carries its number, so a cut or repeated stretch cannot match the whole text,
    // which is 22090 characters before line ends.
    for (int i = 0; i < 200; ++i) text.push_back("unnamed " + std::to_string(i) + std::string(100, '-'));
    set_lines(text);
    ed->text.doc.modified = 1;
    std::vector<RescueOutcome> rescued;
    {
      HostFaults faults;
      plan.apply(faults);
      rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
      plan.record(faults);
    }
    ASSERT_EQ(rescued.size(), 1u) << plan.at;
    // A rescue may land in either directory, so both go into one map. The "C:" prefix keeps equal
    // names apart; without it one file would hide the other and the count of one below would prove
    // nothing.
    auto all = files_in(prog_dir);
    for (const auto& [name, bytes] : files_in(dir)) all["C:" + name] = bytes;
    if (plan.clean()) {
      ASSERT_EQ(rescued[0].path, prog_dir / "BOM-RESCUE-1.TXT");
      kept = prog_dir.read("BOM-RESCUE-1.TXT");
    }
    // An empty path is the outcome for a text that could not be kept anywhere. Any other path is
    // accepted, since a fault may send the rescue to another name or directory; only the clean
    // pass fixes the name.
    if (rescued[0].path.empty()) {
      // Lost: said so, and nothing cut is left.
      EXPECT_TRUE(all.empty()) << plan.at;
      EXPECT_NE(rescue_report(rescued)[0].find("lost"), std::string::npos);
      return;
    }
    // Wherever it went, that one file holds the whole text.
    ASSERT_EQ(all.size(), 1u) << plan.at << ": a cut rescue file was left beside the whole one";
    EXPECT_EQ(all.begin()->second, kept) << plan.at << ": " << rescued[0].path;
    EXPECT_TRUE(fs::exists(rescued[0].path)) << plan.at;
  });
  std::printf("rescue in the program directory: %d fault points\n", tried);
}

}  // namespace
}  // namespace bom::test
