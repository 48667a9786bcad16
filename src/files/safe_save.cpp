#include "files/safe_save.h"

#include <cstdio>

#include "files/interrupted_save.h"
#include "pc/dos_safe_write.h"
#include "pc/pc.h"

namespace bom {

namespace {

std::string directory_of(std::string_view path) {
  std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

// A new file under the first free name of the list, opened for writing.
DosResult<DosHandle> create_first_free(Pc& pc, const std::vector<std::string>& names, std::string& name) {
  for (const std::string& candidate : names) {
    name = candidate;
    auto created = pc.files().create_new(name);
    if (created.error != DosError::kFileExists) return created;
  }
  return DosResult<DosHandle>::failure(DosError::kCannotMake);
}

// Flushes and closes; the first error wins.
DosError finish(Pc& pc, DosHandle handle, DosError error) {
  if (error == DosError::kNone) error = sync_file(pc, handle).error;
  DosStatus closed = pc.files().close(handle);
  return error != DosError::kNone ? error : closed.error;
}

// Copies one open file into another from where they stand.
DosError copy_contents(Pc& pc, DosHandle from, DosHandle to, std::uint8_t* buffer, std::size_t capacity) {
  for (;;) {
    auto got = pc.files().read(from, buffer, capacity);
    if (!got.ok()) return got.error;
    if (got.value == 0) return DosError::kNone;
    auto put = pc.files().write(to, buffer, got.value);
    if (!put.ok()) return put.error;
    if (put.value != got.value) return DosError::kDiskFull;
  }
}

// Copies the open file `from` into a new file under the first free name of
// the list, flushed; the name taken goes to `to`.
DosError copy_to_new_file(Pc& pc, std::string_view from, const std::vector<std::string>& names, std::string& to,
                          std::uint8_t* buffer, std::size_t capacity) {
  auto source = pc.files().open(from, OpenMode::kRead);
  if (!source.ok()) return source.error;
  auto target = create_first_free(pc, names, to);
  if (!target.ok()) {
    pc.files().close(source.value);
    return target.error;
  }
  DosError error = copy_contents(pc, source.value, target.value, buffer, capacity);
  pc.files().close(source.value);
  error = finish(pc, target.value, error);
  if (error != DosError::kNone) pc.files().delete_file(to);
  return error;
}

// The backup of the file at `from` under the backup name, made before the
// file is replaced: a second name for it where the file system has them
// (nothing is copied, and the document never stops existing), else a copy.
// An older backup is moved aside first (its name in `aside`), not deleted,
// so that a save failing later can put it back.
DosError make_backup(Pc& pc, std::string_view from, const std::string& backup, std::string& aside,
                     std::uint8_t* buffer, std::size_t capacity) {
  aside.clear();
  if (pc.files().exists(backup)) {
    for (const std::string& name : leftover_names(host_spelled(pc, backup), SaveLeftover::kOldText)) {
      if (pc.files().exists(name)) continue;
      DosError moved = pc.files().rename(backup, name).error;
      if (moved != DosError::kNone) return moved;
      aside = name;
      break;
    }
    if (aside.empty()) return DosError::kCannotMake;
  }
  DosError error = make_hard_link(pc, from, backup).error;
  if (error == DosError::kNone) return error;
  // A device fault is a fault; only a file system without links (or another
  // drive) falls back to a copy.
  if (error == DosError::kAccessDenied || error == DosError::kNotSameDevice || error == DosError::kInvalidFunction) {
    std::string made;
    error = copy_to_new_file(pc, from, {backup}, made, buffer, capacity);
  }
  return error;
}

// The older backup back under its name, after a save that did not happen.
// had_backup: there was one before the save (which stays where it is unless
// it was moved aside).
void restore_backup(Pc& pc, const std::string& backup, const std::string& aside, bool had_backup) {
  if (had_backup && aside.empty()) return;
  if (pc.files().exists(backup)) pc.files().delete_file(backup);
  if (!aside.empty()) pc.files().rename(aside, backup);
}

// Writes over the file where it is (its name, links and owner stay).
DosError overwrite(Pc& pc, std::string_view path, const ContentsWriter& write_contents) {
  auto file = pc.files().open(path, OpenMode::kWrite);
  if (!file.ok()) return file.error;
  DosError error = write_contents(file.value);
  // A write of 0 bytes cuts the file where the new contents end.
  if (error == DosError::kNone) error = pc.files().write(file.value, nullptr, 0).error;
  return finish(pc, file.value, error);
}

// Copies the kept contents back over the file.
DosError copy_back(Pc& pc, std::string_view kept, std::string_view path, std::uint8_t* buffer,
                   std::size_t capacity) {
  auto source = pc.files().open(kept, OpenMode::kRead);
  if (!source.ok()) return source.error;
  DosError error = overwrite(pc, path, [&](DosHandle target) {
    return copy_contents(pc, source.value, target, buffer, capacity);
  });
  pc.files().close(source.value);
  return error;
}

// The file must keep its identity (its other names, its owner): it is
// written where it is, with the complete old text kept beside it, flushed,
// until the new text is written and flushed; a save killed meanwhile leaves
// that copy for the next load to offer.
DosError save_in_place(Pc& pc, const std::string& target, const SafeSave& save, const ContentsWriter& write_contents,
                       std::uint8_t* buffer, std::size_t capacity) {
  std::string kept;
  DosError error = copy_to_new_file(pc, target, leftover_names(host_spelled(pc, target), SaveLeftover::kOldText),
                                    kept, buffer, capacity);
  if (error == DosError::kNone) error = sync_directory_of(pc, kept).error;
  if (error != DosError::kNone) {
    pc.files().delete_file(kept);
    return error;
  }
  pc.faults().checkpoint("old text kept");

  error = overwrite(pc, target, write_contents);
  if (error != DosError::kNone) {
    // Put the old contents back; if even that fails, the copy keeps them.
    if (copy_back(pc, kept, target, buffer, capacity) == DosError::kNone) pc.files().delete_file(kept);
    return error;
  }
  pc.faults().checkpoint("written in place");
  if (!save.backup_path.empty()) {
    // The kept copy is the backup; on another drive it is copied there.
    pc.files().delete_file(save.backup_path);
    if (replace_file(pc, kept, save.backup_path).error != DosError::kNone) {
      std::string made;
      copy_to_new_file(pc, kept, {save.backup_path}, made, buffer, capacity);
    }
  }
  pc.files().delete_file(kept);
  return sync_directory_of(pc, target).error;
}

// The new text goes to a file of its own beside the old one and replaces it
// by one rename; the backup is made before that, so that the document's
// name never stands empty.
DosError save_by_rename(Pc& pc, const std::string& target_path, const SafeSave& save, const HostFileFacts& old_file,
                        const ContentsWriter& write_contents, std::uint8_t* buffer, std::size_t capacity) {
  // The file keeps its host spelling once replaced.
  const std::string target = host_spelled(pc, target_path);
  std::string temporary;
  auto created = create_first_free(pc, leftover_names(target, SaveLeftover::kNewText), temporary);
  if (!created.ok()) return created.error;
  DosError error = finish(pc, created.value, write_contents(created.value));
  if (error == DosError::kNone && old_file.exists) error = copy_ownership(pc, temporary, old_file).error;
  if (error != DosError::kNone) {
    pc.files().delete_file(temporary);
    return error;
  }
  pc.faults().checkpoint("new text written");
  std::string aside;
  const bool had_backup = !save.backup_path.empty() && pc.files().exists(save.backup_path);
  if (old_file.exists && !save.backup_path.empty()) {
    error = make_backup(pc, target, save.backup_path, aside, buffer, capacity);
    if (error != DosError::kNone) {
      restore_backup(pc, save.backup_path, aside, had_backup);
      pc.files().delete_file(temporary);
      return error;
    }
    pc.faults().checkpoint("backup made");
  }
  error = replace_file(pc, temporary, target).error;
  if (error != DosError::kNone) {
    // No backup from a save that did not happen: the older one is back.
    if (old_file.exists && !save.backup_path.empty()) restore_backup(pc, save.backup_path, aside, had_backup);
    pc.files().delete_file(temporary);
    return error;
  }
  if (!aside.empty()) pc.files().delete_file(aside);
  pc.faults().checkpoint("replaced");
  return sync_directory_of(pc, target).error;
}

}  // namespace

std::string host_spelled(Pc& pc, const std::string& path) {
  auto where = pc.paths().resolve(path);
  if (!where.ok() || !where.value.exists || where.value.host_components.empty()) return path;
  return directory_of(path) + pc.paths().names().dos_name(where.value.host_components.back());
}

DosError save_file_safely(Pc& pc, const SafeSave& save, const ContentsWriter& write_contents, std::uint8_t* buffer,
                          std::size_t capacity) {
  auto facts = host_file_facts(pc, save.path);
  if (!facts.ok()) return facts.error;
  HostFileFacts old_file = facts.value;
  std::string target = save.path;
  bool in_place = false;
  if (old_file.exists) {
    // A directory, a device or a link to nothing is not written over.
    if (!old_file.regular) return DosError::kAccessDenied;
    auto attributes = pc.files().attributes(save.path);
    if (!attributes.ok()) return attributes.error;
    if (attributes.value & ATTR_READ_ONLY) return DosError::kAccessDenied;
    if (old_file.symbolic_link) {
      // The file the link names is replaced in its own directory; the link
      // stays as it is. A file on no drive is written through the link.
      auto resolved = link_target_path(pc, save.path);
      if (resolved.ok()) target = resolved.value;
      else in_place = true;
    }
    // The backup may still be a second name of the file (a save killed
    // after making it): that name is not one to keep.
    std::uint64_t links = old_file.link_count;
    if (links > 1 && !save.backup_path.empty() && same_host_file(pc, target, save.backup_path)) --links;
    if (links > 1 || !old_file.owned_by_us) in_place = true;
  }
  if (in_place) return save_in_place(pc, target, save, write_contents, buffer, capacity);
  return save_by_rename(pc, target, save, old_file, write_contents, buffer, capacity);
}

}  // namespace bom
