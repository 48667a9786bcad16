#include "pc/cups_queue.h"

#include <cups/cups.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>

namespace bom {

namespace {

std::string last_error() {
  const char* text = cupsLastErrorString();
  return text && *text ? text : "the print scheduler did not answer";
}

}  // namespace

bool find_cups_queue(const std::string& queue, CupsQueue& found, std::string& why) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr);
  if (!dest) {
    // libcups says the same for a queue that is not there and a scheduler
    // that is not: ask the scheduler itself.
    const std::string server = cupsServer();
    http_t* http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http) {
      why = "no print scheduler answers at " + server + (server.rfind('/', 0) == 0 ? "" : ":" + std::to_string(ippPort()));
    } else {
      httpClose(http);
      why = queue.empty() ? std::string("no default print queue") : "no print queue " + queue;
    }
    return false;
  }
  found.name = dest->name;
  // A queue without a driver passes the bytes to the printer untouched.
  const char* model = cupsGetOption("printer-make-and-model", dest->num_options, dest->options);
  found.raw = model && std::strcmp(model, "Local Raw Printer") == 0;
  cupsFreeDests(1, dest);
  return true;
}

int send_cups_job(const CupsQueue& queue, const std::string& title, const char* format, int fd, std::string& why) {
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.name.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) {
    why = last_error();
    return 0;
  }
  bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.name.c_str(), job, title.c_str(), format, 1) ==
              HTTP_STATUS_CONTINUE;
  char chunk[65536];
  for (off_t at = 0; sent;) {
    const ssize_t n = pread(fd, chunk, sizeof chunk, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      sent = n == 0;
      break;
    }
    sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk, static_cast<std::size_t>(n)) == HTTP_STATUS_CONTINUE;
    at += n;
  }
  const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.name.c_str());
  if (!sent || status > IPP_STATUS_OK_CONFLICTING) {
    why = last_error();
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.name.c_str(), job, 0);
    return 0;
  }
  return job;
}

}  // namespace bom
