#include "files/journal_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>


namespace bom {

namespace {

// The most of a journal file that is read.
constexpr std::uint64_t JOURNAL_READ_LIMIT = 256u << 20;

// Room for the process number and the suffix in a 255-byte name.
constexpr std::size_t KEY_LIMIT = 200;

bool plain_byte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
}

std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

bool write_all(int fd, const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::write(fd, bytes + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// The directory's entries reach the disk too: after a power cut the journal
// is found under its name, not only its blocks.
void sync_directory_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int create_exclusive(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace

std::string journal_key(const std::string& host_path) {
  std::string key;
  static const char HEX[] = "0123456789ABCDEF";
  for (unsigned char c : host_path) {
    if (plain_byte(c)) {
      key += static_cast<char>(c);
    } else {
      key += '%';
      key += HEX[c >> 4];
      key += HEX[c & 15];
    }
  }
  if (key.size() <= KEY_LIMIT) return key;
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(host_path)));
  // The end of a path says the most about the file; a cut %XX is harmless,
  // the name is never read back as a path.
  return std::string("%h") + hash + key.substr(key.size() - (KEY_LIMIT - 18));
}

std::string unnamed_journal_key(int area) { return "unnamed-" + std::to_string(area + 1); }

JournalFile read_journal_file(const std::string& path) {
  JournalFile file;
  file.path = path;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    file.refused = errno == ELOOP ? JournalRefusal::kNotPlain : JournalRefusal::kUnreadable;
    return file;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    file.refused = JournalRefusal::kUnreadable;
    return file;
  }
  if (!S_ISREG(st.st_mode)) file.refused = JournalRefusal::kNotPlain;
  else if (st.st_uid != ::geteuid() || st.st_nlink != 1) file.refused = JournalRefusal::kNotOurs;
  else if ((st.st_mode & 077) != 0) file.refused = JournalRefusal::kOpenToOthers;
  file.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  file.size = static_cast<std::uint64_t>(st.st_size);
  if (file.refused != JournalRefusal::kNone) {
    ::close(fd);
    return file;
  }
  std::string bytes;
  // At most what its length said when opened: a file growing meanwhile
  // (another editor writing) is read as it was. No journal the editor
  // writes comes near the limit; what lies beyond it is not read.
  bytes.resize(std::min<std::uint64_t>(file.size, JOURNAL_READ_LIMIT));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  file.contents = read_journal(bytes);
  return file;
}

std::vector<JournalFile> find_journals(const std::string& dir, const std::string& key) {
  std::vector<JournalFile> found;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return found;
  const std::string prefix = key + ".";
  const std::string suffix = JOURNAL_SUFFIX;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    if (name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      // KEY.PID or KEY.PID-N: a longer key of another path has no digits here.
      const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
      if (!middle.empty() && std::all_of(middle.begin(), middle.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; }))
        names.push_back(name);
    }
  }
  ::closedir(d);
  for (const std::string& name : names) found.push_back(read_journal_file(dir + name));
  // Newest first.
  std::stable_sort(found.begin(), found.end(),
                   [](const JournalFile& a, const JournalFile& b) { return a.modified_ns > b.modified_ns; });
  return found;
}

void remove_left_scratch_files(const std::string& dir, const std::string& key) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  const std::string prefix = key + ".";
  const std::string suffix = ".new";
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string pid = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (pid.empty() || pid.size() > 9 || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // (A live process of that number may be writing it now.)
    if (process_running(static_cast<std::uint32_t>(std::stoi(pid)))) continue;
    names.push_back(name);
  }
  ::closedir(d);
  for (const std::string& name : names) {
    const std::string path = dir + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1)
      ::unlink(path.c_str());
  }
}

std::string this_host_name() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

namespace {

// Field `number` (3 or more: those after the name) of /proc/PID/stat, or empty.
std::string process_stat_field(std::uint32_t pid, int number) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold blanks: the fields are counted after it.
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return {};
  std::istringstream fields(stat.substr(name_end + 1));
  std::string field;
  for (int i = 3; i <= number; ++i)
    if (!(fields >> field)) return {};
  return field;
}

}  // namespace

std::uint64_t process_start_of(std::uint32_t pid) {
  // The start time is field 22.
  return std::strtoull(process_stat_field(pid, 22).c_str(), nullptr, 10);
}

bool process_running(std::uint32_t pid) {
  if (pid == 0 || pid > static_cast<std::uint32_t>(INT_MAX)) return false;
  // Another user's process of that number answers EPERM: it is there.
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  // A process that has ended but whose parent has not yet waited for it (a
  // zombie, as when its parent was killed with it) runs no more.
  const std::string state = process_stat_field(pid, 3);
  return state != "Z" && state != "X";
}

bool journal_owner_alive(const JournalHeader& header) {
  if (header.pid == 0 || header.pid > static_cast<std::uint32_t>(INT_MAX)) return false;
  if (header.uid != ::geteuid() || header.host != this_host_name()) return false;
  // Another user's process of that number answers EPERM: not this user's editor.
  if (::kill(static_cast<pid_t>(header.pid), 0) != 0 || !process_running(header.pid)) return false;
  return header.process_start == 0 || process_start_of(header.pid) == header.process_start;
}

JournalWriter::~JournalWriter() { close(); }

bool JournalWriter::create(const std::string& dir, const std::string& key, const std::string& records) {
  close();
  // Written whole under a name no reader looks at, then given its own: a
  // kill while it is written leaves no journal without its snapshot.
  const std::string stem = dir + key + "." + std::to_string(::getpid());
  const std::string fresh = stem + ".new";
  ::unlink(fresh.c_str());
  const int fd = create_exclusive(fresh);
  if (fd < 0) return false;
  const std::string bytes = std::string(JOURNAL_MAGIC) + records;
  if (!write_all(fd, bytes.data(), bytes.size()) || ::fdatasync(fd) != 0) {
    ::close(fd);
    ::unlink(fresh.c_str());
    return false;
  }
  for (int n = 1; n <= 9 && fd_ < 0; ++n) {
    const std::string path = stem + (n == 1 ? "" : "-" + std::to_string(n)) + JOURNAL_SUFFIX;
    // (link, unlike rename, never replaces a journal there already.)
    if (::link(fresh.c_str(), path.c_str()) == 0) {
      fd_ = fd;
      path_ = path;
    } else if (errno != EEXIST) {
      break;
    }
  }
  ::unlink(fresh.c_str());
  if (fd_ < 0) {
    ::close(fd);
    return false;
  }
  sync_directory_of(path_);
  size_ = bytes.size();
  return true;
}

bool JournalWriter::append(const std::string& records) {
  if (fd_ < 0) return false;
  if (!write_all(fd_, records.data(), records.size())) return false;
  size_ += records.size();
  return true;
}

bool JournalWriter::sync() { return fd_ >= 0 && ::fdatasync(fd_) == 0; }

bool JournalWriter::rewrite(const std::string& records) {
  if (fd_ < 0) return false;
  const std::string fresh = path_ + ".new";
  ::unlink(fresh.c_str());
  const int fd = create_exclusive(fresh);
  if (fd < 0) return false;
  const std::string bytes = std::string(JOURNAL_MAGIC) + records;
  if (!write_all(fd, bytes.data(), bytes.size()) || ::fdatasync(fd) != 0 || ::rename(fresh.c_str(), path_.c_str()) != 0) {
    ::close(fd);
    ::unlink(fresh.c_str());
    return false;
  }
  ::close(fd_);
  fd_ = fd;
  sync_directory_of(path_);
  size_ = bytes.size();
  return true;
}

void JournalWriter::remove() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  close();
}

void JournalWriter::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
  size_ = 0;
}

}  // namespace bom
