/*
 * Walks a path one component at a time with lstat and refuses a link that sits in a sticky,
 * world-writable directory unless the effective user or that directory's owner owns it. The opener
 * runs this walk first and turns a refusal into errno and -1; otherwise it opens for append, with
 * O_NOFOLLOW unless the last component examined was an accepted link.
 */
#include "pc/planted_links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace bom {

namespace {

bool shared_sticky(const struct stat& dir) { return (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH); }

}  // namespace

LinkCheck check_planted_links(const std::string& path) {
  LinkCheck check;
  std::string parent = path.rfind('/', 0) == 0 ? "/" : ".";
  std::string prefix = path.rfind('/', 0) == 0 ? "" : ".";
  std::size_t at = 0;
  while (at < path.size()) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    const std::string component = path.substr(at, end - at);
    at = end + 1;
    if (component.empty() || component == ".") continue;
    const std::string here = prefix + "/" + component;
    struct stat entry;
    if (lstat(here.c_str(), &entry) != 0) return check;  // the rest is not there yet
    check.final_is_link = S_ISLNK(entry.st_mode);
    if (check.final_is_link) {
      struct stat dir;
      // stat follows links where lstat does not, so a parent reached through a link is judged by
      // the directory it leads to.
      if (stat(parent.c_str(), &dir) == 0 && shared_sticky(dir) && entry.st_uid != geteuid() &&
          entry.st_uid != dir.st_uid) {
        check.error = EACCES;
        check.final_is_link = false;
        return check;
      }
    }
    parent = here;
    prefix = here;
  }
  return check;
}

int open_for_append(const std::string& path) {
  const LinkCheck check = check_planted_links(path);
  if (check.error != 0) {
    errno = check.error;
    return -1;
  }
  // A name that was no link when it was looked at must not become one
  // before it is opened.
  const int follow = check.final_is_link ? 0 : O_NOFOLLOW;
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | follow, 0666);
}

}  // namespace bom
