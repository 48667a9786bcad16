#pragma once
// Print jobs handed to CUPS through libcups: the scheduler the CUPS_SERVER
// environment variable or the user's client.conf names, as lp would.
#include <cstdint>
#include <string>

namespace bom {

inline constexpr const char* CUPS_PDF_FORMAT = "application/pdf";
inline constexpr const char* CUPS_RAW_FORMAT = "application/vnd.cups-raw";

struct CupsQueue {
  std::string name;  // as the scheduler calls it
  bool raw = false;  // set up for a printer's own language: bytes go as they are
};

// Looks queue up (empty: the default queue). False, with the scheduler's
// reason in why, when there is no such queue or no scheduler.
bool find_cups_queue(const std::string& queue, CupsQueue& found, std::string& why);

// Sends the document the file fd holds (from its start) as a job called
// title; format is a MIME type ("application/pdf",
// "application/vnd.cups-raw"). Returns the job id, or 0 with the reason in
// why when the job was refused.
int send_cups_job(const CupsQueue& queue, const std::string& title, const char* format, int fd, std::string& why);

}  // namespace bom
