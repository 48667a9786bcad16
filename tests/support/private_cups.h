#pragma once
// A CUPS scheduler of a test's own: cupsd run as an ordinary child process
// with its configuration, spool and state in a private directory, listening
// on a free port of 127.0.0.1, and printers behind it that are sockets the
// test listens on (cupsd's socket backend connects and sends the job).
// libcups in this process is pointed at it.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace bom::test {

// A port nobody listens on now.
inline int free_port() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

inline bool accepts_connections(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return ok;
}

// A printer on a socket: takes one connection and keeps what arrives.
class SocketPrinter {
 public:
  SocketPrinter() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SocketPrinter() { close(listener_); }
  // Ends a job() that waits for a job that will not come (the test failed).
  void give_up() const { accepts_connections(port_); }
  std::string uri() const { return "socket://127.0.0.1:" + std::to_string(port_); }
  // Waits for the job and returns its bytes (the backend closes when done).
  std::string job() {
    const int c = accept(listener_, nullptr, nullptr);
    std::string bytes;
    char chunk[65536];
    for (ssize_t n; (n = read(c, chunk, sizeof chunk)) > 0;) bytes.append(chunk, static_cast<std::size_t>(n));
    close(c);
    return bytes;
  }

 private:
  int listener_ = -1;
  int port_ = 0;
};

class PrivateCups {
 public:
  explicit PrivateCups(std::string dir) : dir_(std::move(dir)), port_(free_port()) {
    for (const char* sub : {"/spool", "/cache", "/state", "/tmp", "/log"}) mkdir((dir_ + sub).c_str(), 0755);
    std::ofstream(dir_ + "/cupsd.conf") << "Listen 127.0.0.1:" << port_
                                        << "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                           "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                           "    Allow all\n  </Limit>\n</Policy>\n";
    std::ofstream(dir_ + "/cups-files.conf")
        << "ServerRoot " << dir_ << "\nRequestRoot " << dir_ << "/spool\nCacheDir " << dir_ << "/cache\nStateDir "
        << dir_ << "/state\nTempDir " << dir_ << "/tmp\nAccessLog " << dir_ << "/log/access_log\nErrorLog " << dir_
        << "/log/error_log\nPageLog " << dir_ << "/log/page_log\nPrintcap " << dir_ << "/printcap\n";
    start();
    setenv("CUPS_SERVER", server().c_str(), 1);
    cupsSetServer(server().c_str());
  }
  ~PrivateCups() { stop(); }
  std::string server() const { return "127.0.0.1:" + std::to_string(port_); }

  void start() {
    pid_ = fork();
    if (pid_ == 0) {
      execlp("cupsd", "cupsd", "-f", "-c", (dir_ + "/cupsd.conf").c_str(), "-s", (dir_ + "/cups-files.conf").c_str(),
             static_cast<char*>(nullptr));
      _exit(127);
    }
    // Until it answers (or has ended: then the test fails on its first job).
    while (!accepts_connections(port_) && waitpid(pid_, nullptr, WNOHANG) == 0) usleep(10 * 1000);
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // A queue on uri: raw (bytes to the printer as they are), or with a PPD
  // whose printer takes PDF documents as they are.
  bool add_queue(const std::string& name, const std::string& uri, bool raw) {
    std::string command = "lpadmin -h " + server() + " -p " + name + " -v '" + uri + "' -E";
    if (!raw) {
      std::ofstream(dir_ + "/pdf.ppd") << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                                          "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
                                          "*PCFileName: \"PDFTEST.PPD\"\n*Manufacturer: \"Test\"\n"
                                          "*Product: \"(PDF test)\"\n*ModelName: \"PDF test\"\n"
                                          "*ShortNickName: \"PDF test\"\n*NickName: \"PDF test\"\n"
                                          "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                                          "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
                                          "*Throughput: \"1\"\n*cupsSNMPSupplies: False\n*cupsFilter2: \"application/pdf application/pdf 0 -\"\n"
                                          "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n"
                                          "*PageSize A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                                          "*CloseUI: *PageSize\n*DefaultImageableArea: A4\n"
                                          "*ImageableArea A4: \"0 0 595 842\"\n*DefaultPaperDimension: A4\n"
                                          "*PaperDimension A4: \"595 842\"\n";
      command += " -P " + dir_ + "/pdf.ppd";
    }
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
  }
  // The queue refuses every job from now on (cupsreject).
  bool refuse_jobs(const std::string& queue) {
    return std::system(("cupsreject -h " + server() + " " + queue + " >/dev/null 2>&1").c_str()) == 0;
  }
  // The titles of the queue's jobs, oldest first.
  std::vector<std::string> job_titles(const std::string& queue) {
    // A connection of its own: the default one may have been closed under
    // libcups by the code under test.
    http_t* http = httpConnect2("127.0.0.1", port_, nullptr, AF_INET, HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr);
    cups_job_t* jobs = nullptr;
    const int n = http ? cupsGetJobs2(http, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL) : 0;
    if (http) httpClose(http);
    std::vector<std::pair<int, std::string>> found;
    for (int i = 0; i < n; ++i) found.emplace_back(jobs[i].id, jobs[i].title);
    std::sort(found.begin(), found.end());
    std::vector<std::string> titles;
    for (auto& [id, title] : found) titles.push_back(title);
    cupsFreeJobs(n, jobs);
    return titles;
  }

 private:
  std::string dir_;
  int port_;
  pid_t pid_ = -1;
};

}  // namespace bom::test
