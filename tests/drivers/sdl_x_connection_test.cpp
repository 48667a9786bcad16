// The SDL driver on a real X server (Xvfb): a connection that breaks is a
// hang-up, so that the editor rescues its work, and the process goes on
// instead of Xlib ending it; keys that wait together come one per pump.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <memory>
#include <string>

#include "screen/crt_driver.h"
#include "test_fonts.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace bom {
namespace {

// An Xvfb of its own on a display number it picks itself.
class Xvfb {
 public:
  Xvfb() {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // Xvfb writes its display number once it takes connections.
    char c;
    while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') display_ += c;
    close(ready[0]);
  }
  ~Xvfb() { stop(); }
  bool running() const { return pid_ > 0 && !display_.empty(); }
  std::string display() const { return ":" + display_; }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Runs in a child process: without the watch Xlib ends the process, and
// after the loss SDL's video is left as it is, never to be used again.
TEST(SdlXConnection, ABrokenConnectionIsAHangUpAndTheProcessGoesOn) {
  Xvfb server;
  if (!server.running()) GTEST_SKIP() << "no Xvfb here";
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(report[0]);
    const auto say = [&](const std::string& line) { (void)!write(report[1], line.data(), line.size()); };
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "sdl.drv");
    if (!load.driver) _exit(2);
    std::unique_ptr<CrtDriver> driver = std::move(load.driver);
    test::TestHost host;
    const BomHost services = host.host();
    if (!driver->open(services)) _exit(3);
    driver->drv_graphics_on();
    driver->drv_put_char(0, 0, 'A');
    driver->present();
    driver->pump_events();
    say("open " + std::to_string(host.hang_ups) + "\n");
    // The parent stops the server once it has read that line.
    while (host.hang_ups == 0) driver->wait_events(100);
    // The editor winds down as at a hang-up: drawing, waiting and closing
    // after it neither end the process nor report the loss again.
    driver->drv_cursor_latin(3, 3);
    driver->drv_put_char(1, 0, 'B');
    driver->present();
    driver->pump_events();
    driver->wait_events(1);
    driver->drv_graphics_off();
    driver->close();
    say("hang-ups " + std::to_string(host.hang_ups) + "\n");
    _exit(0);
  }
  close(report[1]);
  std::string said;
  char c;
  while (said.find('\n') == std::string::npos && read(report[0], &c, 1) == 1) said += c;
  EXPECT_EQ(said, "open 0\n");
  server.stop();
  while (read(report[0], &c, 1) == 1) said += c;
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(said, "open 0\nhang-ups 1\n");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Key presses that wait together in Xlib's queue are handled one per pump,
// so that an input method's answer to each (ibus dispatches it only at the
// end of a pump) comes before the next key.
// SDL's X11 video and its input-method bridge keep pieces of libdbus and
// Xlib that nothing frees, theirs and not the driver's (whose own memory the
// tests on SDL's dummy video check): not counted while a real display is used.
struct UncountedLeaks {
  UncountedLeaks() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
  }
  ~UncountedLeaks() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
};

TEST(SdlXConnection, KeysWaitingTogetherComeOnePerPump) {
  const UncountedLeaks uncounted;
  Xvfb server;
  if (!server.running()) GTEST_SKIP() << "no Xvfb here";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "sdl.drv");
  ASSERT_TRUE(load.driver) << load.detail;
  std::unique_ptr<CrtDriver> driver = std::move(load.driver);
  test::TestHost host;
  const BomHost services = host.host();
  ASSERT_TRUE(driver->open(services));
  driver->drv_graphics_on();
  driver->pump_events();

  // The keys a b c d e sent to the window from a connection of the test's own.
  Display* typist = XOpenDisplay(server.display().c_str());
  ASSERT_NE(typist, nullptr);
  Window window = 0;
  {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(typist, DefaultRootWindow(typist), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !window; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(typist, children[i], &a) && a.map_state == IsViewable) window = children[i];
    }
    if (children) XFree(children);
  }
  ASSERT_NE(window, 0u);
  for (KeySym sym : {XK_a, XK_b, XK_c, XK_d, XK_e}) {
    for (int type : {KeyPress, KeyRelease}) {
      XEvent e{};
      e.xkey.type = type;
      e.xkey.display = typist;
      e.xkey.window = window;
      e.xkey.root = DefaultRootWindow(typist);
      e.xkey.keycode = XKeysymToKeycode(typist, sym);
      e.xkey.same_screen = True;
      XSendEvent(typist, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
    }
  }
  XSync(typist, False);

  std::vector<std::size_t> keys_after_each_pump;
  while (host.keys.size() < 5) {
    driver->wait_events(100);
    keys_after_each_pump.push_back(host.keys.size());
  }
  EXPECT_EQ(host.keys, (std::vector<std::uint16_t>{0x1E61, 0x3062, 0x2E63, 0x2064, 0x1265}));
  for (std::size_t i = 1; i < keys_after_each_pump.size(); ++i)
    EXPECT_LE(keys_after_each_pump[i], keys_after_each_pump[i - 1] + 1) << "pump " << i;
  EXPECT_LE(keys_after_each_pump.front(), 1u);
  XCloseDisplay(typist);
  driver->close();
}

}  // namespace
}  // namespace bom
