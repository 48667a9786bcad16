#pragma once
// A parallel printer port (LPT1, LPT2) as the BIOS printer service showed it,
// with its output sent to a sink on the host:
//   - a file or device path ("/tmp/print.prn", "/dev/usb/lp0"): bytes are
//     added at its end;
//   - "|command": a command run by /bin/sh that reads the bytes on its
//     standard input (for example "|lp -d rawqueue -o raw"). One command runs
//     per print job; end_job ends it, initialize drops it.
//   - "preview:DIR": the preview renderer beside the program draws the pages
//     into DIR as PNG files;
//   - "pdf:FILE": the same renderer writes the pages as one PDF document;
//   - "cups:QUEUE" ("cups:" for the default queue): at the end of the job
//     the pages go to the CUPS queue as a PDF document, or, to a raw queue
//     (one set up for a printer's own language), the bytes as they are.
// A port with no sink has no printer: every byte times out.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bom {

// INT 17h status bits.
inline constexpr std::uint8_t PRINTER_TIME_OUT = 0x01;
inline constexpr std::uint8_t PRINTER_IO_ERROR = 0x08;
inline constexpr std::uint8_t PRINTER_SELECTED = 0x10;
inline constexpr std::uint8_t PRINTER_OUT_OF_PAPER = 0x20;
inline constexpr std::uint8_t PRINTER_ACKNOWLEDGE = 0x40;
inline constexpr std::uint8_t PRINTER_NOT_BUSY = 0x80;
inline constexpr std::uint8_t PRINTER_READY = PRINTER_NOT_BUSY | PRINTER_SELECTED;

inline constexpr std::string_view PREVIEW_PREFIX = "preview:";
inline constexpr std::string_view PDF_PREFIX = "pdf:";
inline constexpr std::string_view CUPS_PREFIX = "cups:";

// What the renderer and a queue are told about the job in hand.
struct PrintJobInfo {
  std::string title;     // the document's name, UTF-8
  bool a4 = false;       // A4 paper, else Letter
  bool replace = false;  // a PDF file already there may be replaced
};

class PrinterPort {
 public:
  PrinterPort() = default;
  explicit PrinterPort(std::string sink) : sink_(std::move(sink)) {}
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  void set_sink(std::string sink);
  // Where the preview sink's renderer is (ending in '/'); by default the
  // directory of the running program.
  void set_program_directory(std::string dir) { program_dir_ = std::move(dir); }
  const std::string& sink() const { return sink_; }
  // For the jobs from now on.
  void set_job(PrintJobInfo job) { job_ = std::move(job); }
  // The file a pdf: sink writes, empty for other sinks.
  std::string pdf_file() const;
  bool has_printer() const { return !sink_.empty(); }

  // INT 17h function 0: prints one byte, returns the status. A byte whose
  // status shows time-out or I/O error was not taken; send it again.
  std::uint8_t print_char(std::uint8_t byte);
  // INT 17h function 2.
  std::uint8_t status();
  // INT 17h function 1: the printer is reset; a job in progress ends.
  std::uint8_t initialize();

  // Sends what is buffered and ends the job: a file is closed, a command gets
  // the end of its input and is waited for. Returns the status; after a
  // time-out or an error the bytes not sent are kept for the next try. A
  // command that fails (a status other than 0, or stopped after its time)
  // is an I/O error.
  std::uint8_t end_job();

  // What went wrong with the last byte or job, in words; empty when the
  // sink said nothing.
  const std::string& trouble() const { return trouble_; }
  // What the sink said when it took the last job (a queue's job id, as
  // "QUEUE-ID"; the file a pdf: sink wrote); empty for other sinks.
  const std::string& accepted() const { return accepted_; }

  // Tests: the port reports the paper out (or back in).
  void set_out_of_paper(bool out) { out_of_paper_ = out; }
  // How long a device may refuse bytes before the port reports a time-out.
  void set_time_out_ms(int ms) { time_out_ms_ = ms; }

 private:
  enum class Flush { kDone, kTimedOut, kFailed };
  bool open_sink();
  bool spawn_sink(std::vector<std::string> args, int grace_ms);
  std::vector<std::string> renderer_command(const std::string& output_option, const std::string& output) const;
  std::uint8_t end_cups_job();
  // A queue's job waits in a file of its own until its end, not in memory.
  bool spool_pending();
  void drop_spool();
  // The reason a command gave on its error output, its last line.
  std::string command_complaint() const;
  Flush flush();
  // abandon: a command still running is stopped at once. False when a
  // command did not end by itself with status 0.
  bool close_sink(bool abandon = false);
  static std::uint8_t status_of(Flush result);
  static bool end_command(int pid, int grace_ms);

  std::string sink_;
  std::string program_dir_;
  int fd_ = -1;
  bool is_command_ = false;
  int child_ = -1;
  bool out_of_paper_ = false;
  int time_out_ms_ = 3000;
  std::vector<std::uint8_t> pending_;
  std::string trouble_;
  std::string accepted_;
  PrintJobInfo job_;
  int grace_ms_ = 0;        // how long the running command may take to finish
  int complaint_fd_ = -1;   // the running command's error output
  int spool_fd_ = -1;       // a queue's job so far, less what is pending
  bool spooled_ = false;    // something is in the spool
  bool is_cups() const { return sink_.rfind(CUPS_PREFIX, 0) == 0; }
};

}  // namespace bom
