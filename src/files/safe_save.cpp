#include "files/safe_save.h"

#include <cstdio>

#include "pc/dos_safe_write.h"
#include "pc/pc.h"

namespace bom {

namespace {

std::string directory_of(std::string_view path) {
  std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

// A new temporary file beside path, opened for writing.
DosResult<DosHandle> create_temporary(Pc& pc, std::string_view path, std::string& name) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    name = temporary_name_beside(pc, path);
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

// A new file `to` holding the contents of `from`.
DosError copy_file(Pc& pc, std::string_view from, std::string_view to, bool create_new, std::uint8_t* buffer,
                   std::size_t capacity) {
  auto source = pc.files().open(from, OpenMode::kRead);
  if (!source.ok()) return source.error;
  auto target = create_new ? pc.files().create_new(to) : pc.files().create(to);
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

DosError save_in_place(Pc& pc, const SafeSave& save, const ContentsWriter& write_contents, std::uint8_t* buffer,
                       std::size_t capacity) {
  const bool temporary_copy = save.backup_path.empty();
  std::string copy_path = save.backup_path;
  DosError error = DosError::kNone;
  if (temporary_copy) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      copy_path = temporary_name_beside(pc, save.path);
      error = copy_file(pc, save.path, copy_path, true, buffer, capacity);
      if (error != DosError::kFileExists) break;
    }
  } else {
    pc.files().delete_file(copy_path);
    error = copy_file(pc, save.path, copy_path, false, buffer, capacity);
  }
  if (error != DosError::kNone) return error;

  error = overwrite(pc, save.path, write_contents);
  if (error != DosError::kNone) {
    // Put the old contents back; if even that fails, the copy keeps them.
    if (copy_back(pc, copy_path, save.path, buffer, capacity) == DosError::kNone && temporary_copy)
      pc.files().delete_file(copy_path);
    return error;
  }
  if (temporary_copy) pc.files().delete_file(copy_path);
  return DosError::kNone;
}

DosError save_by_rename(Pc& pc, const SafeSave& save, const HostFileFacts& old_file,
                        const ContentsWriter& write_contents, std::uint8_t* buffer, std::size_t capacity) {
  // The file keeps its host spelling once renamed away and back.
  const std::string target = host_spelled(pc, save.path);
  std::string temporary;
  auto created = create_temporary(pc, save.path, temporary);
  if (!created.ok()) return created.error;
  DosError error = finish(pc, created.value, write_contents(created.value));
  if (error == DosError::kNone && old_file.exists) error = copy_ownership(pc, temporary, old_file).error;
  if (error != DosError::kNone) {
    pc.files().delete_file(temporary);
    return error;
  }
  const bool backup = old_file.exists && !save.backup_path.empty();
  if (backup) {
    // A copy, not a rename: the document's name must never be free, or the
    // replacement below would find another file spelled alike but for case.
    pc.files().delete_file(save.backup_path);  // an old backup may be missing
    error = copy_file(pc, target, save.backup_path, false, buffer, capacity);
    if (error != DosError::kNone) {
      pc.files().delete_file(temporary);
      return error;
    }
  }
  error = replace_file(pc, temporary, target).error;
  if (error != DosError::kNone) {
    if (backup) pc.files().delete_file(save.backup_path);  // no backup from a save that did not happen
    pc.files().delete_file(temporary);
    return error;
  }
  return sync_directory_of(pc, target).error;
}

}  // namespace

std::string host_spelled(Pc& pc, const std::string& path) {
  auto where = pc.paths().resolve(path);
  if (!where.ok() || !where.value.exists || where.value.host_components.empty()) return path;
  return directory_of(path) + pc.paths().names().dos_name(where.value.host_components.back());
}

std::string temporary_name_beside(Pc& pc, std::string_view path) {
  const std::string directory = directory_of(path);
  static constexpr unsigned SPREAD = 100000;
  // Different runs start at different numbers, so they rarely meet.
  unsigned start = static_cast<unsigned>(pc.ticks() * 7919u) % SPREAD;
  for (unsigned k = 0; k < SPREAD; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "BOM%05u.$$$", (start + k) % SPREAD);
    std::string candidate = directory + name;
    if (!pc.files().exists(candidate)) return candidate;
  }
  return directory + "BOM00000.$$$";
}

DosError save_file_safely(Pc& pc, const SafeSave& save, const ContentsWriter& write_contents, std::uint8_t* buffer,
                          std::size_t capacity) {
  auto facts = host_file_facts(pc, save.path);
  if (!facts.ok()) return facts.error;
  const HostFileFacts& old_file = facts.value;
  if (old_file.exists) {
    // A directory, a device or a link to nothing is not written over.
    if (!old_file.regular) return DosError::kAccessDenied;
    auto attributes = pc.files().attributes(save.path);
    if (!attributes.ok()) return attributes.error;
    if (attributes.value & ATTR_READ_ONLY) return DosError::kAccessDenied;
    if (old_file.symbolic_link || old_file.link_count > 1 || !old_file.owned_by_us)
      return save_in_place(pc, save, write_contents, buffer, capacity);
  }
  return save_by_rename(pc, save, old_file, write_contents, buffer, capacity);
}

}  // namespace bom
