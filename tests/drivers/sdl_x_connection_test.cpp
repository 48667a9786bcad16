// The SDL driver on a real X server (Xvfb) whose connection breaks: the
// driver reports a hang-up, so that the editor rescues its work, and the
// process goes on instead of Xlib ending it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "screen/crt_driver.h"
#include "test_fonts.h"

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

TEST(SdlXConnection, ABrokenConnectionIsAHangUpAndTheProcessGoesOn) {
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
  driver->drv_put_char(0, 0, 'A');
  driver->present();
  driver->pump_events();
  EXPECT_EQ(host.hang_ups, 0);

  server.stop();
  while (host.hang_ups == 0) driver->wait_events(100);
  EXPECT_EQ(host.hang_ups, 1);
  // The editor winds down as at a hang-up: drawing, waiting and closing
  // after it neither end the process nor report the loss again.
  driver->drv_cursor_latin(3, 3);
  driver->drv_put_char(1, 0, 'B');
  driver->present();
  driver->pump_events();
  driver->wait_events(1);
  driver->drv_graphics_off();
  driver->close();
  EXPECT_EQ(host.hang_ups, 1);
}

}  // namespace
}  // namespace bom
