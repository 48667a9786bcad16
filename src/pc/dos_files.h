#pragma once
// The DOS file calls of the virtual PC: handles on host files below the
// drives' host directories.
//
// Paths are DOS paths (see dos_paths.h); names are found without regard to
// case, an exact spelling winning. Host errors come back as DOS error numbers;
// those DOS raised as critical errors pass through the INT 24h hook first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_errors.h"
#include "pc/dos_paths.h"
#include "pc/fault_injection.h"
#include "pc/interrupt_hooks.h"

namespace bom {

using DosHandle = std::uint16_t;

enum class OpenMode : std::uint8_t { kRead = 0, kWrite = 1, kReadWrite = 2 };
enum class SeekOrigin : std::uint8_t { kStart = 0, kCurrent = 1, kEnd = 2 };

// What a file opened to be read as text (a document, a block file, what a
// save left) must be, beyond being a plain file.
enum class PlainFileRule : std::uint8_t {
  kAny,      // any plain file; a symbolic link is followed
  kOurOwn,   // the name itself is no link, and the file is the user's own and has no other name
};

// Why open_plain_file refused a file it could open.
enum class PlainFileRefusal : std::uint8_t { kNone, kNotPlain, kLink, kNotOurs };

// The most a file opened by open_plain_file gives: what the DOS length can say.
inline constexpr std::uint64_t PLAIN_FILE_READ_LIMIT = 0xFFFFFFFFu;

// File attribute bits.
inline constexpr std::uint8_t ATTR_READ_ONLY = 0x01;
inline constexpr std::uint8_t ATTR_HIDDEN = 0x02;
inline constexpr std::uint8_t ATTR_SYSTEM = 0x04;
inline constexpr std::uint8_t ATTR_VOLUME = 0x08;
inline constexpr std::uint8_t ATTR_DIRECTORY = 0x10;
inline constexpr std::uint8_t ATTR_ARCHIVE = 0x20;

// Handles 0..4 are the standard devices of DOS and are not files here; files
// get 5..19, so a program may hold 15 files open at once, as with FILES=20.
inline constexpr int DOS_HANDLE_LIMIT = 20;
inline constexpr DosHandle FIRST_FILE_HANDLE = 5;

class DosFiles {
 public:
  DosFiles(DosPaths& paths, InterruptHooks& hooks, FaultInjector& faults);
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  DosResult<DosHandle> open(std::string_view path, OpenMode mode);
  // Opens a file for reading as text without ever blocking: a FIFO, a
  // device, a socket or a directory is refused (kAccessDenied, with the
  // reason in `refused`), as is what the rule forbids; the checks are made
  // on the file opened, so a name swapped meanwhile changes nothing. Reads
  // end at the length the file had when opened (at most
  // PLAIN_FILE_READ_LIMIT), and fail with kReadFault once the editor is
  // told to end (SIGTERM, SIGHUP), so that no file holds it up.
  DosResult<DosHandle> open_plain_file(std::string_view path, PlainFileRule rule, PlainFileRefusal& refused);
  // Creates or truncates a file, opened for reading and writing. The
  // read-only bit of the attribute is kept on the host (no write permission);
  // the others have no host form.
  DosResult<DosHandle> create(std::string_view path, std::uint8_t attribute = ATTR_ARCHIVE);
  // As create, but error 80 when the file exists (a symbolic link there,
  // even one leading nowhere, counts as one). host_permissions: the mode it
  // is made with (before the umask), so that a private file is never
  // readable by others, not even while it is written.
  DosResult<DosHandle> create_new(std::string_view path, std::uint8_t attribute = ATTR_ARCHIVE,
                                  std::uint32_t host_permissions = 0666);

  // Reads up to count bytes; 0 at the end of the file.
  DosResult<std::size_t> read(DosHandle handle, void* buffer, std::size_t count);
  // Writes count bytes. A full disk writes what fits: value holds the bytes
  // written and error is kDiskFull. A count of 0 cuts (or extends) the file
  // at the current position, as DOS did.
  DosResult<std::size_t> write(DosHandle handle, const void* buffer, std::size_t count);
  DosResult<std::uint32_t> seek(DosHandle handle, std::int32_t offset, SeekOrigin origin);
  DosResult<std::uint32_t> length(DosHandle handle);
  DosStatus close(DosHandle handle);

  DosStatus delete_file(std::string_view path);
  // Renames or moves a file within one drive (error 17 across drives, 5 when
  // the new name exists).
  DosStatus rename(std::string_view from, std::string_view to);
  // The access test: the attributes of a file or directory, error 2 or 3 when
  // it is not there.
  DosResult<std::uint8_t> attributes(std::string_view path);
  bool exists(std::string_view path) { return attributes(path).ok(); }

  int open_count() const;
  // The host path behind a handle, empty for one that is not open.
  std::string host_path_of(DosHandle handle) const;

 private:
  struct OpenFile {
    int fd = -1;
    OpenMode mode = OpenMode::kRead;
    char drive = 'C';
    std::string host_path;
    // A file read as text: where its reads end, and that they end when
    // the editor is told to end.
    bool plain_text = false;
    std::uint64_t read_end = 0;
  };

  DosResult<DosHandle> open_host(std::string_view path, int flags, OpenMode mode, std::uint32_t permissions,
                                 FaultOperation fault);
  OpenFile* file_of(DosHandle handle);
  const OpenFile* file_of(DosHandle handle) const;
  int free_slot() const;

  DosPaths& paths_;
  InterruptHooks& hooks_;
  FaultInjector& faults_;
  std::vector<OpenFile> files_;  // indexed by handle; fd -1 marks a free slot
};

// The DOS attribute byte of a host file (directory, read-only, hidden for
// names starting with a dot, system for what is neither file nor directory).
std::uint8_t dos_attributes_of(const std::string& host_name, unsigned host_mode);

}  // namespace bom
