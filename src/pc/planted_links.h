#pragma once
// Links another user may have planted. In a directory that everyone may
// write in and that has the sticky bit (/tmp), anyone can make a name point
// anywhere; Linux refuses to follow such a link only when
// fs.protected_symlinks is on. Output the editor writes applies the same
// rule itself, whatever the machine's setting: a link there is followed only
// when the user or the directory's owner made it.
#include <string>

namespace bom {

struct LinkCheck {
  int error = 0;               // 0, or EACCES for a link that is not followed
  bool final_is_link = false;  // the last component is a link that may be followed
};

// Looks at each component of path as it is written (a link's own target is
// not walked again) for a link in a sticky directory that others may write
// in, owned neither by this process's user nor by that directory's owner.
LinkCheck check_planted_links(const std::string& path);

// Opens path for adding bytes at its end (a file, creating it, or a
// device), without blocking, following a link only where the rule above
// allows. Returns the descriptor or -1 with errno set.
int open_for_append(const std::string& path);

}  // namespace bom
