#include "files/safe_save.h"

#include <cstdio>
#include <random>

#include "files/interrupted_save.h"
#include "pc/dos_safe_write.h"
#include "pc/pc.h"

namespace bom {

namespace {

std::string directory_of(std::string_view path) {
  std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

constexpr int SCRATCH_TRIES = 32;

// A new file beside `stem`, readable by the user alone, under a name no one
// can have put there in advance: stem + ".bom-part-" + random letters. A
// file is written there and takes a name the next load recognises only
// once it is complete.
DosResult<DosHandle> create_scratch(Pc& pc, const std::string& stem, std::string& name) {
  static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < SCRATCH_TRIES; ++attempt) {
    name = stem + SCRATCH_SUFFIX;
    for (int i = 0; i < SCRATCH_LETTERS; ++i) name += LETTERS[random() % (sizeof LETTERS - 1)];
    auto created = pc.files().create_new(name, ATTR_ARCHIVE, 0600);
    if (created.error != DosError::kFileExists) return created;
  }
  return DosResult<DosHandle>::failure(DosError::kCannotMake);
}

// Gives the complete file the first free name of the list; kCannotMake
// when every one is taken (the file keeps its name then).
DosError name_first_free(Pc& pc, const std::string& file, const std::vector<std::string>& names,
                         std::string& name) {
  for (const std::string& candidate : names) {
    const DosError error = rename_to_free_name(pc, file, candidate).error;
    if (error == DosError::kFileExists) continue;
    if (error == DosError::kNone) name = candidate;
    return error;
  }
  return DosError::kCannotMake;
}

// The permission bits and group a file written for `old_file` ends with:
// the old file's, or a new file's when there was none.
HostFileFacts final_ownership(const HostFileFacts& old_file) {
  if (old_file.exists) return old_file;
  HostFileFacts fresh;
  fresh.permissions = new_file_permissions();
  fresh.group = static_cast<std::uint32_t>(-1);  // the one the file was made with
  return fresh;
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

DosResult<DosHandle> open_to_copy(Pc& pc, std::string_view path) {
  PlainFileRefusal refused;
  return pc.files().open_plain_file(path, PlainFileRule::kAny, refused);
}

// Copies the file `from` into a scratch file beside `stem` (its name in
// `copy`), flushed and with the permission bits and group of `like`.
DosError copy_to_scratch(Pc& pc, std::string_view from, const std::string& stem, const HostFileFacts& like,
                         std::string& copy, std::uint8_t* buffer, std::size_t capacity) {
  auto source = open_to_copy(pc, from);
  if (!source.ok()) return source.error;
  auto target = create_scratch(pc, stem, copy);
  if (!target.ok()) {
    pc.files().close(source.value);
    return target.error;
  }
  DosError error = copy_contents(pc, source.value, target.value, buffer, capacity);
  pc.files().close(source.value);
  error = finish(pc, target.value, error);
  if (error == DosError::kNone) error = copy_ownership(pc, copy, like).error;
  if (error != DosError::kNone) pc.files().delete_file(copy);
  return error;
}

// A backup that cannot be made for reasons of its name (another user's
// file or a link holds it, the directory refuses it) is done without; a
// device fault is a fault.
bool backup_can_be_skipped(DosError error) {
  return error == DosError::kAccessDenied || error == DosError::kFileExists || error == DosError::kCannotMake ||
         error == DosError::kPathNotFound;
}

void note_missing_backup(BackupNote* note, BackupMissing missing, DosError error = DosError::kNone) {
  if (note) *note = {missing, error};
}

// The backup name holds something the user may not move: a link or a file
// of another user. It is left alone, and the save goes on without a backup.
bool backup_name_is_not_ours(Pc& pc, const std::string& backup) {
  auto facts = host_file_facts(pc, backup);
  return facts.ok() && facts.value.exists && (!facts.value.name_owned_by_us || facts.value.symbolic_link);
}

// The backup of the file at `from` under the backup name, made before the
// file is replaced: a second name for it where the file system has them
// (nothing is copied, and the document never stops existing), else a copy.
// An older backup is moved aside first (its name in `aside`), not deleted,
// so that a save failing later can put it back.
DosError make_backup(Pc& pc, std::string_view from, const std::string& backup, const HostFileFacts& old_file,
                     std::string& aside, std::uint8_t* buffer, std::size_t capacity) {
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
    std::string copy;
    error = copy_to_scratch(pc, from, backup, old_file, copy, buffer, capacity);
    if (error != DosError::kNone) return error;
    std::string named;
    error = name_first_free(pc, copy, {backup}, named);
    if (error != DosError::kNone) pc.files().delete_file(copy);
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
  auto source = open_to_copy(pc, kept);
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
DosError save_in_place(Pc& pc, const std::string& target, const SafeSave& save, const HostFileFacts& old_file,
                       const ContentsWriter& write_contents, std::uint8_t* buffer, std::size_t capacity,
                       BackupNote* note) {
  const std::string spelled = host_spelled(pc, target);
  // A file this user cannot write is refused before anything is made beside
  // it (in a shared directory the copy would be left there for others).
  if (auto probe = pc.files().open(target, OpenMode::kWrite); probe.ok()) pc.files().close(probe.value);
  else return probe.error;
  std::string kept;
  DosError error = copy_to_scratch(pc, target, spelled, old_file, kept, buffer, capacity);
  if (error != DosError::kNone) return error;
  // Only the complete copy takes the name a load offers. When every such
  // name is taken (by files someone put there), the copy still guards the
  // overwrite under its own name.
  std::string named;
  error = name_first_free(pc, kept, leftover_names(spelled, SaveLeftover::kOldText), named);
  if (error == DosError::kNone) kept = named;
  else if (error != DosError::kCannotMake) {
    pc.files().delete_file(kept);
    return error;
  }
  error = sync_directory_of(pc, kept).error;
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
    if (backup_name_is_not_ours(pc, save.backup_path)) {
      note_missing_backup(note, BackupMissing::kNameTaken);
    } else {
      pc.files().delete_file(save.backup_path);
      if (replace_file(pc, kept, save.backup_path).error != DosError::kNone) {
        std::string copy, made;
        DosError copied = copy_to_scratch(pc, kept, save.backup_path, old_file, copy, buffer, capacity);
        if (copied == DosError::kNone) {
          copied = name_first_free(pc, copy, {save.backup_path}, made);
          if (copied != DosError::kNone) pc.files().delete_file(copy);
        }
        if (copied != DosError::kNone) note_missing_backup(note, BackupMissing::kFailed, copied);
      }
    }
  }
  pc.files().delete_file(kept);
  return sync_directory_of(pc, target).error;
}

// The new text goes to a file of its own beside the old one and replaces it
// by one rename; the backup is made before that, so that the document's
// name never stands empty.
DosError save_by_rename(Pc& pc, const std::string& target_path, const SafeSave& save, const HostFileFacts& old_file,
                        const ContentsWriter& write_contents, std::uint8_t* buffer, std::size_t capacity,
                        BackupNote* note) {
  // The file keeps its host spelling once replaced.
  const std::string target = host_spelled(pc, target_path);
  std::string temporary;
  auto created = create_scratch(pc, target, temporary);
  if (!created.ok()) return created.error;
  DosError error = finish(pc, created.value, write_contents(created.value));
  if (error == DosError::kNone) error = copy_ownership(pc, temporary, final_ownership(old_file)).error;
  if (error != DosError::kNone) {
    pc.files().delete_file(temporary);
    return error;
  }
  // Complete, it takes the name a load recognises (unless every such name
  // is taken: then it is put in place under its own).
  std::string named;
  error = name_first_free(pc, temporary, leftover_names(target, SaveLeftover::kNewText), named);
  if (error == DosError::kNone) {
    temporary = named;
  } else if (error != DosError::kCannotMake) {
    pc.files().delete_file(temporary);
    return error;
  }
  pc.faults().checkpoint("new text written");
  std::string aside;
  bool backup_made = false;
  const bool had_backup = !save.backup_path.empty() && pc.files().exists(save.backup_path);
  if (old_file.exists && !save.backup_path.empty()) {
    if (backup_name_is_not_ours(pc, save.backup_path)) {
      note_missing_backup(note, BackupMissing::kNameTaken);
    } else {
      error = make_backup(pc, target, save.backup_path, old_file, aside, buffer, capacity);
      if (error != DosError::kNone) {
        restore_backup(pc, save.backup_path, aside, had_backup);
        aside.clear();
        if (!backup_can_be_skipped(error)) {
          pc.files().delete_file(temporary);
          return error;
        }
        note_missing_backup(note, BackupMissing::kFailed, error);
      } else {
        backup_made = true;
        pc.faults().checkpoint("backup made");
      }
    }
  }
  error = replace_file(pc, temporary, target).error;
  if (error != DosError::kNone) {
    // No backup from a save that did not happen: the older one is back.
    if (backup_made) restore_backup(pc, save.backup_path, aside, had_backup);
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
                          std::size_t capacity, BackupNote* backup_note) {
  note_missing_backup(backup_note, BackupMissing::kNone);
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
  if (in_place) return save_in_place(pc, target, save, old_file, write_contents, buffer, capacity, backup_note);
  return save_by_rename(pc, target, save, old_file, write_contents, buffer, capacity, backup_note);
}

}  // namespace bom
