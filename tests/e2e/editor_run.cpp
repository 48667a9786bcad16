/*
 * Gives each test a private program directory, loads the screen driver from it into the test's
 * process and runs the editor there. The control block looked up in that driver links the test to
 * the editor: keys and calls are queued through it, and the screen is read back through it. run()
 * is run_instead_of_main_loop() with the real main loop inside, plus the bookkeeping behind
 * editor() and keys_acted(). A change to the configuration has to come before the run that is to
 * see it.
 */
#include "e2e/editor_run.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "config/config_image.h"

#include "../support/test_screen.h"
#include "edit/main/main_loop.h"
#include "frame/startup.h"
#include "pc/pc.h"

namespace bom::test {

namespace fs = std::filesystem;

EditorRun::EditorRun(const std::vector<std::string>& setup_args) : prog_dir_(program_.path() + "/") {
  // The data files of the build, shared; the configuration and driver our own.
  for (const auto& entry : fs::directory_iterator(BOM_PROG_DIR)) {
    const std::string name = entry.path().filename().string();
    // (journals/ is the editor's own too: a run of the build's program leaves one there.)
    if (name == "bom.cnf" || name == "ruzodera.drv" || name == "bom.pik" || name == "journals") continue;
    fs::create_symlink(entry.path(), prog_dir_ + name);
  }
  std::string setup = std::string(BOM_PROG_DIR) + "riredoru --dir '" + program_.path() + "' --driver mem";
  for (const std::string& arg : setup_args) setup += " '" + arg + "'";
  setup += " >/dev/null";
  if (std::system(setup.c_str()) != 0) throw std::runtime_error("riredoru failed");
  // Loaded here so that the control block can be reached before the editor starts; another dlopen
  // of the same file in this process yields the same copy with the same state.
  handle_ = dlopen((prog_dir_ + "ruzodera.drv").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw std::runtime_error(dlerror());
  control_ = static_cast<BomMemControl*>(dlsym(handle_, BOM_MEM_CONTROL_SYMBOL));
  if (!control_) throw std::runtime_error("no mem control");
  control_->reset();
  control_->set_idle_limit(2000);
}

EditorRun::~EditorRun() {
  if (handle_) dlclose(handle_);
}

int EditorRun::run(const std::vector<std::string>& args, const std::function<void(Editor&)>& before_exit) {
  keys_acted_ = 0;
  return run_instead_of_main_loop(args, [&](Editor& ed) {
    // Set while the main loop and before_exit run, so that at_wait calls can use editor(), and
    // cleared before shutdown.
    editor_ = &ed;
    ed.after_each_key = [this](Editor&) { ++keys_acted_; };
    editor_main_loop(ed);
    if (before_exit) before_exit(ed);
    editor_ = nullptr;
  });
}

void EditorRun::at_wait(std::function<bool()> ready) {
  // The driver is handed a bare pointer to the stored function, so it must stay put: list nodes
  // don't move when later calls are added, as vector elements could.
  calls_.push_back(std::move(ready));
  control_->queue_call([](void* call) { return (*static_cast<std::function<bool()>*>(call))() ? 1 : 0; },
                       &calls_.back());
}

void EditorRun::set_user_command(int item, const std::string& title, const std::string& line) {
  if (item < 0 || item >= USER_COMMANDS || title.size() > 18 || line.size() > 79)
    throw std::invalid_argument("no such user command");
  const std::string path = prog_dir_ + "bom.cnf";
  std::string image;
  {
    std::ifstream in(path, std::ios::binary);
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (image.size() != CONFIG_FILE_SIZE) throw std::runtime_error("bom.cnf has the wrong size");
  std::string padded = title;
  padded.resize(18, ' ');
  image.replace(config_offset::user_command_titles + 19 * item, 19, padded + '\0');
  std::string field = line;
  field.resize(80, '\0');
  image.replace(config_offset::user_commands + 80 * item, 80, field);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << image;
}

int EditorRun::run_instead_of_main_loop(const std::vector<std::string>& args,
                                        const std::function<void(Editor&)>& instead) {
  PcSettings settings;
  settings.start_directory = docs_.path();
  settings.lpt1 = lpt1_;
  if (heap_bytes_ != 0) settings.heap_bytes = heap_bytes_;
  Pc pc(settings);
  std::vector<std::string> words{prog_dir_ + "bom"};
  words.insert(words.end(), args.begin(), args.end());
  // Pointers are taken only once words is complete, since growing it could move the strings.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return run_editor_on(pc, prog_dir_, static_cast<int>(words.size()), argv.data(), instead);
}

std::string EditorRun::screen_text() { return mem_screen_text(*control_); }

std::string EditorRun::row_text(int row) { return text_row(screen_text(), row); }

}  // namespace bom::test
