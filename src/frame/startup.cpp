#include "frame/startup.h"

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "config/program_places.h"
#include "edit/editor/editor.h"
#include "edit/main/main_loop.h"
#include "files/recent_list.h"
#include "files/rescue.h"
#include "frame/command_line.h"
#include "frame/stderr_capture.h"
#include "frame/user_settings.h"
#include "pc/pc_settings.h"
#include "pc/termination_signal.h"
#include "screen/name_characters.h"
#include "ui/critical_error.h"
#include "ui/help.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

// Ends start-up with a diagnostic: text mode back (when graphics were on),
// a cleared screen, the banner and the lines, exit status 1.
int fail(Editor* editor, std::initializer_list<std::string_view> lines) {
  if (editor && editor->screen.crt_driver && editor->screen.crt_driver->is_open()) {
    editor->screen.crt().drv_graphics_off();
    editor->screen.crt().present();
  }
  if (isatty(STDOUT_FILENO)) std::fputs("\033[H\033[2J", stdout);
  std::printf("%s\n", BANNER);
  for (std::string_view line : lines) std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stdout);
  return 1;
}

constexpr std::string_view RUN_SETUP = "Please, run 'RIREDORU' for this version first.";

// The long-lived far allocations, in their order; false at the first failure.
bool allocate_work_space(Editor& ed) {
  FarHeap& heap = ed.pc.far_heap();
  if (!allocate_window_buffer(ed.pc, ed.ui)) return false;
  if (!(ed.ui.menu_buffer = heap.allocate(MENU_BUFFER_SIZE))) return false;
  if (!ed.allocate_hanja_cache()) return false;
  if (!ed.text.store.undelete_ring.allocate()) return false;
  for (int area = 0; area < 3; ++area) {
    ed.text.area_tables[area] = LineTable::allocate(heap, std::size_t{ed.settings().area_max_lines[area]} + 1);
    if (!ed.text.area_tables[area].valid()) return false;
  }
  if (!(ed.io_buffer = heap.allocate(IO_BUFFER_SIZE))) return false;
  if (!(ed.files.recent_buffer = heap.allocate(RECENT_LIST_BYTES))) return false;
  return heap.free_bytes() >= STARTUP_RESERVE_BYTES;
}

int load_fonts(Editor& ed) {
  const std::string& dir = ed.prog_dir;
  const Settings& s = ed.settings();
  if (!load_line_font(dir + "bom.lin", ed.screen.fonts.single_font()))
    return fail(&ed, {"\nOccurred error in reading ", "LINE FONT."});
  if (!load_hangul_font(dir + std::string(text_of(s.hangul_font_file)), ed.screen.fonts.hangul_font()))
    return fail(&ed, {"\nOccurred error in reading ", "HAN-GUL FONT."});
  if (!load_english_font(dir + std::string(text_of(s.english_font_file)), ed.screen.fonts.single_font()))
    return fail(&ed, {"\nOccurred error in reading ", "ENGLISH FONT."});
  if (!load_symbol_font(dir + std::string(text_of(s.symbol_font_file)), ed.screen.fonts.symbol_font()))
    return fail(&ed, {"\nOccurred error in reading ", "GRAPHIC CHARACTER."});
  return 0;
}

void take_command_line(Editor& ed, int argc, char** argv) {
  ed.text.doc.doc_name.fill(0);
  ed.text.doc.doc_named = 0;
  const char* document = parse_command_line(argc, argv).document;
  if (document == nullptr) return;
  // The name comes from the host (UTF-8): the editor holds it in Johab.
  const std::string name = ed.pc.paths().names().dos_name(document);
  const std::size_t n = name.size();
  if (n >= DOC_NAME_BYTES) return;
  std::memcpy(ed.text.doc.doc_name.data(), name.data(), n);
  ed.text.doc.doc_named = 1;
}

void shutdown(Editor& ed, const SavedVectors& vectors) {
  ed.hanja_font_file.close();
  if (ed.hanja_dic_file) {
    std::fclose(ed.hanja_dic_file);
    ed.hanja_dic_file = nullptr;
  }
  int recent_error = 0;
  const bool recent_saved =
      save_recent_list(ed.places, ed.settings(), ed.text, ed.screen, ed.input, ed.files, &recent_error) == 1;
  ed.screen.crt().drv_graphics_off();
  ed.screen.crt().present();
  if (isatty(STDOUT_FILENO)) std::fputs("\033[H\033[2J", stdout);
  std::printf("%s\n", BANNER);
  if (!recent_saved && recent_error != 0) std::printf("%s\n", recent_list_failure(ed.places, recent_error).c_str());
  std::fflush(stdout);
  restore_break_handler(ed.pc, vectors);
}

}  // namespace

int run_editor_on(Pc& pc, const std::string& prog_dir, int argc, char** argv,
                  const std::function<void(Editor&)>& main_loop) {
  return run_editor_on(pc, portable_places(prog_dir), argc, argv, main_loop);
}

int run_editor_on(Pc& pc, const ProgramPlaces& places, int argc, char** argv,
                  const std::function<void(Editor&)>& main_loop) {
  Editor ed(pc, places);
  const std::string& prog_dir = ed.prog_dir;
  // File names may hold the symbols and Hanja of the character tables too.
  pc.paths().set_name_characters(ks_name_characters());
  // The preview printer's renderer is one of the program's files.
  pc.printer(0).set_program_directory(places.lib_dir);
  pc.printer(1).set_program_directory(places.lib_dir);
  // The Hercules configuration switch (port 0x3BF := 2) has no adapter to
  // reach on this machine.

  if (!ed.config.load_configuration(ed.config_dir()))
    return fail(nullptr, {"\nOccurred error in CONFIGURATION.", RUN_SETUP});
  if (!load_help(ed.pc, ed.places, ed.screen, ed.io_buffer))
    return fail(nullptr, {"\nOccurred error in reading HELP FILE."});

  std::string no_driver;
  const std::string driver_path = driver_file(places, no_driver);
  CrtLoad load = driver_path.empty() ? CrtLoad{nullptr, CrtLoadError::kFileMissing, no_driver}
                                     : load_crt_driver_file(driver_path);
  if (!load.driver) {
    if (!load.detail.empty()) std::fprintf(stderr, "%s\n", load.detail.c_str());
    return fail(nullptr, {"\nError in reading CRT Driver.", RUN_SETUP});
  }
  StderrCapture driver_said;
  if (!load.driver->open(*pc.host())) {
    // The driver loaded but cannot show its screen (no display for a
    // window, a terminal too small): its own reason is the diagnostic, and
    // running the setup program again would not help.
    std::string reason = driver_said.finish();
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    const char* name = load.driver->name() ? load.driver->name() : "?";
    if (reason.empty())
      reason = std::string("The screen driver '") + name + "' could not open its screen (no display?).";
    // The terminal driver says itself what to do (a larger terminal); for a
    // window that cannot open, the terminal driver is the way out.
    if (std::string_view(name) == "term") return fail(nullptr, {"\nThe screen driver cannot start:", reason});
    return fail(nullptr, {"\nThe screen driver cannot start:", reason,
                          "For the terminal run 'riredoru --driver term'."});
  }
  // Whatever else the driver said goes where it was meant to.
  const std::string said = driver_said.finish();
  std::fputs(said.c_str(), stderr);
  ed.bind_driver(std::move(load.driver));
  ed.screen.crt().drv_graphics_on();
  ed.screen.geo.set_from_screen(ed.screen.crt().last_col(), ed.screen.crt().last_row());
  ed.screen.crt().drv_clear_screen();

  if (!allocate_work_space(ed)) return fail(&ed, {"\nNot enough work space."});
  load_recent_list(ed.places, ed.files);  // a missing or damaged list is not an error
  if (int status = load_fonts(ed)) return status;

  if (ed.hanja_font_file.open(prog_dir + "BOM.HAN")) ed.enable_hanja_glyphs();
  else ed.screen.crt().set_hanja_glyph_hook(nullptr, nullptr);
  ed.hanja_dic_file = std::fopen((prog_dir + "HANJA.DIC").c_str(), "rb");
  ed.font_changed = false;

  const SavedVectors vectors = install_critical_error_handler(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
  // The terminal hung up or the editor was told to end: every modified work
  // area is written to a rescue file before the main loop winds down.
  std::vector<RescueOutcome> rescued;
  pc.set_hang_up_handler(
      [&ed, &rescued] { rescued = rescue_modified_areas(ed.pc, ed.places, ed.settings(), ed.text); });
  take_command_line(ed, argc, argv);
  ed.screen.crt().set_reverse_video(0);
  ed.files.core_at_start = static_cast<std::uint32_t>(pc.far_heap().free_bytes());

  main_loop(ed);

  shutdown(ed, vectors);
  // What DOS did at the program's end: the INT 24h vector comes back too, so
  // no handler refers to this editor once it is gone.
  pc.hooks().install_critical_error(vectors.critical_error_vector);
  pc.set_hang_up_handler(nullptr);
  for (const std::string& line : rescue_report(rescued)) std::printf("%s\n", line.c_str());
  // Ended by a signal or a hang-up, the status says so, as it would had the
  // signal ended the program.
  return pc.hung_up() ? pc.hang_up_exit_status() : 0;
}

int run_editor(int argc, char** argv) {
  // Ctrl-Break and a terminal's interrupt keys do nothing while the editor runs.
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGQUIT, SIG_IGN);
  watch_termination_signals();
  const ProgramPlaces places = places_of_this_program(argc > 0 ? argv[0] : nullptr);
  const CommandLine line = parse_command_line(argc, argv);
  switch (line.action) {
    case CommandAction::kHelp:
      std::fputs(usage_text(places).c_str(), stdout);
      return 0;
    case CommandAction::kVersion:
      std::fputs(version_text(places).c_str(), stdout);
      return 0;
    case CommandAction::kBadOption:
      std::fprintf(stderr, "bom: unknown option '%s'\n\n%s", line.bad_option.c_str(), usage_text(places).c_str());
      return EXIT_BAD_OPTION;
    case CommandAction::kEdit:
      break;
  }
  // The installed editor makes the user's settings on its first start; the
  // note saying so comes under the banner at the end.
  std::string first_start_note;
  if (places.layout == Layout::kInstalled) {
    const UserSettingsOutcome prepared = prepare_user_settings(places);
    if (!prepared.ok) {
      const std::string why = "The settings cannot be made: " + prepared.why + ".";
      return fail(nullptr, {"\nOccurred error in CONFIGURATION.", why});
    }
    first_start_note = prepared.note;
  }
  PcSettings settings = pc_settings_from_environment();
  for (const std::string& warning : settings.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  Pc pc(settings);
  const int status = run_editor_on(pc, places, argc, argv, editor_main_loop);
  if (!first_start_note.empty()) std::printf("%s\n", first_start_note.c_str());
  return status;
}

}  // namespace bom
