#include "pc/cups_queue.h"

#include <cups/cups.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <type_traits>

namespace bom {

namespace {

// libcups is opened when a job first goes to a print queue, not linked: it
// brings some thirty libraries (Kerberos, GnuTLS, Avahi, D-Bus) whose
// loading would cost every start of the editor about three milliseconds.
struct Cups {
  decltype(&cupsLastErrorString) last_error_string = nullptr;
  decltype(&cupsGetNamedDest) get_named_dest = nullptr;
  decltype(&cupsServer) server = nullptr;
  decltype(&httpConnect2) http_connect2 = nullptr;
  decltype(&ippPort) ipp_port = nullptr;
  decltype(&cupsEncryption) encryption = nullptr;
  decltype(&httpClose) http_close = nullptr;
  decltype(&cupsGetOption) get_option = nullptr;
  decltype(&cupsFreeDests) free_dests = nullptr;
  decltype(&cupsCreateJob) create_job = nullptr;
  decltype(&cupsStartDocument) start_document = nullptr;
  decltype(&cupsWriteRequestData) write_request_data = nullptr;
  decltype(&cupsFinishDocument) finish_document = nullptr;
  decltype(&cupsCancelJob2) cancel_job2 = nullptr;
  bool loaded = false;
};

// The library once opened, with every function found; loaded is false when
// it is not installed (or lacks one of them).
const Cups& cups() {
  static const Cups library = [] {
    Cups c;
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return c;
    bool all = true;
    const auto find = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      all = all && function != nullptr;
    };
    find(c.last_error_string, "cupsLastErrorString");
    find(c.get_named_dest, "cupsGetNamedDest");
    find(c.server, "cupsServer");
    find(c.http_connect2, "httpConnect2");
    find(c.ipp_port, "ippPort");
    find(c.encryption, "cupsEncryption");
    find(c.http_close, "httpClose");
    find(c.get_option, "cupsGetOption");
    find(c.free_dests, "cupsFreeDests");
    find(c.create_job, "cupsCreateJob");
    find(c.start_document, "cupsStartDocument");
    find(c.write_request_data, "cupsWriteRequestData");
    find(c.finish_document, "cupsFinishDocument");
    find(c.cancel_job2, "cupsCancelJob2");
    c.loaded = all;
    return c;
  }();
  return library;
}

constexpr const char* NO_LIBRARY = "libcups (Debian package libcups2) could not be loaded";

std::string last_error() {
  const char* text = cups().last_error_string();
  return text && *text ? text : "the print scheduler did not answer";
}

}  // namespace

bool find_cups_queue(const std::string& queue, CupsQueue& found, std::string& why) {
  const Cups& c = cups();
  if (!c.loaded) {
    why = NO_LIBRARY;
    return false;
  }
  cups_dest_t* dest = c.get_named_dest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr);
  if (!dest) {
    // libcups says the same for a queue that is not there and a scheduler
    // that is not: ask the scheduler itself.
    const std::string server = c.server();
    http_t* http = c.http_connect2(server.c_str(), c.ipp_port(), nullptr, AF_UNSPEC, c.encryption(), 1, 5000, nullptr);
    if (!http) {
      why = "no print scheduler answers at " + server + (server.rfind('/', 0) == 0 ? "" : ":" + std::to_string(c.ipp_port()));
    } else {
      c.http_close(http);
      why = queue.empty() ? std::string("no default print queue") : "no print queue " + queue;
    }
    return false;
  }
  found.name = dest->name;
  // A queue without a driver passes the bytes to the printer untouched.
  const char* model = c.get_option("printer-make-and-model", dest->num_options, dest->options);
  found.raw = model && std::strcmp(model, "Local Raw Printer") == 0;
  c.free_dests(1, dest);
  return true;
}

int send_cups_job(const CupsQueue& queue, const std::string& title, const char* format, int fd, std::string& why) {
  const Cups& c = cups();
  if (!c.loaded) {
    why = NO_LIBRARY;
    return 0;
  }
  const int job = c.create_job(CUPS_HTTP_DEFAULT, queue.name.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) {
    why = last_error();
    return 0;
  }
  bool sent = c.start_document(CUPS_HTTP_DEFAULT, queue.name.c_str(), job, title.c_str(), format, 1) ==
              HTTP_STATUS_CONTINUE;
  char chunk[65536];
  for (off_t at = 0; sent;) {
    const ssize_t n = pread(fd, chunk, sizeof chunk, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      sent = n == 0;
      break;
    }
    sent = c.write_request_data(CUPS_HTTP_DEFAULT, chunk, static_cast<std::size_t>(n)) == HTTP_STATUS_CONTINUE;
    at += n;
  }
  const ipp_status_t status = c.finish_document(CUPS_HTTP_DEFAULT, queue.name.c_str());
  if (!sent || status > IPP_STATUS_OK_CONFLICTING) {
    why = last_error();
    c.cancel_job2(CUPS_HTTP_DEFAULT, queue.name.c_str(), job, 0);
    return 0;
  }
  return job;
}

}  // namespace bom
