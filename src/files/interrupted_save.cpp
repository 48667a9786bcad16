/*
 * Looks for what unfinished saves left beside a document, by trying each fixed leftover name and
 * searching for scratch names. Every hit is listed with its kind and whether it may be read;
 * nothing is opened or removed here.
 */
#include "files/interrupted_save.h"

#include <unistd.h>

#include "files/safe_save.h"
#include "pc/dos_safe_write.h"
#include "pc/pc.h"

namespace bom {

namespace {

constexpr int NUMBERED_NAMES = 9;

const char* suffix_of(SaveLeftover kind) { return kind == SaveLeftover::kNewText ? ".bom-new" : ".bom-old"; }

void add_if_there(Pc& pc, const std::string& name, SaveLeftover kind, std::vector<LeftoverFile>& found) {
  // Links (also those leading nowhere) are found as names, not followed.
  auto facts = host_file_facts(pc, name);
  // A name whose facts cannot be had is passed over like one that is not there.
  if (!facts.ok() || !facts.value.exists) return;
  const HostFileFacts& file = facts.value;
  // A hard link to the user's file is the user's too: only a file of one
  // name is what a save left.
  const bool ours = !file.symbolic_link && file.regular && file.name_owned_by_us && file.owned_by_us &&
                    file.link_count == 1;
  found.push_back({name, kind, ours});
}

std::string directory_of(const std::string& path) {
  // The separator is kept, so a name can be appended directly: C:\DOC\A.TXT gives C:\DOC\.
  const std::size_t cut = path.find_last_of("\\:");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

void add_found(Pc& pc, const std::string& document, std::vector<LeftoverFile>& found) {
  for (SaveLeftover kind : {SaveLeftover::kOldText, SaveLeftover::kNewText}) {
    for (const std::string& name : leftover_names(document, kind)) add_if_there(pc, name, kind, found);
  }
  // The scratch files of saves that did not finish.
  SearchRecord record;
  const std::string pattern = document + SCRATCH_SUFFIX + std::string(SCRATCH_LETTERS, '?');
  // The search yields bare names, so the document's directory is put back in front.
  for (DosStatus status = pc.find().find_first(pattern, 0, record); status.ok(); status = pc.find().find_next(record))
    add_if_there(pc, directory_of(document) + record.found.name, SaveLeftover::kPartial, found);
}

}  // namespace

std::vector<std::string> leftover_names(const std::string& document, SaveLeftover kind) {
  const std::string base = document + suffix_of(kind);
  // For A.TXT and new text this gives A.TXT.bom-new, then .bom-new2 to .bom-new9, then
  // .bom-new-1234 in process 1234.
  std::vector<std::string> names{base};
  for (int k = 2; k <= NUMBERED_NAMES; ++k) names.push_back(base + std::to_string(k));
  names.push_back(base + "-" + std::to_string(::getpid()));
  return names;
}

std::vector<LeftoverFile> find_save_leftovers(Pc& pc, const std::string& document) {
  std::vector<LeftoverFile> found;
  const std::string spelled = host_spelled(pc, document);
  add_found(pc, spelled, found);
  auto facts = host_file_facts(pc, spelled);
  // Both places are searched for a link, the link's own directory first.
  if (facts.ok() && facts.value.symbolic_link) {
    auto target = link_target_path(pc, spelled);
    if (target.ok()) add_found(pc, target.value, found);
  }
  return found;
}

}  // namespace bom
