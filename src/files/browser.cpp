#include "files/browser.h"

#include <vector>

#include "config/settings.h"
#include "files/browser_list.h"
#include "files/directory_table.h"
#include "files/display_name.h"
#include "files/files.h"
#include "files/paths.h"
#include "files/saved_row.h"
#include "input/input.h"
#include "pc/host_names.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/ui.h"

namespace bom {

namespace {

// Cuts a screen text to the row's width without splitting a two-byte character.
std::string fit_row(const std::string& text, std::size_t columns) {
  std::size_t n = 0;
  while (n < text.size()) {
    const std::size_t width = static_cast<std::uint8_t>(text[n]) >= 0x80 ? 2 : 1;
    if (n + width > columns) break;
    n += width;
  }
  return text.substr(0, n);
}

void draw_title(Screen& screen, const std::string& title) {
  CrtDriver& crt = screen.crt();
  crt.drv_clear_area(0, 0, crt.last_col(), 0);
  draw_text(screen, 0, 0, fit_row(display_text(title), static_cast<std::size_t>(crt.last_col()) + 1));
}

bool has_wildcard(const std::string& text) { return text.find_first_of("?*") != std::string::npos; }

// The entry the typed name stands for, taken without showing the list: a
// directory of that name, or the table's only file when its name and
// extension fit.
const DirEntry* exact_entry(const DirectoryTable& table, const std::string& name_pattern,
                            const ExtensionList& extensions, const std::string& typed_name) {
  // A file spelled exactly as typed is the one meant, even beside others
  // that differ from it only in case.
  for (const DirEntry& e : table.entries)
    if (!e.directory && (e.name == typed_name || e.name == typed_name + ".")) return &e;
  for (const DirEntry& e : table.entries)
    if (e.directory && equal_ignoring_case(e.name, name_pattern)) return &e;
  if (table.file_count() != 1) return nullptr;
  const DirEntry& file = table.entries.front();
  if (equal_ignoring_case(DirectoryTable::base_name(file), name_pattern) &&
      extensions.contains(DirectoryTable::extension(file)))
    return &file;
  return nullptr;
}

// The name and extension of the current document, for the first highlight;
// its blanks kept, since a document name holds them only when the host file
// is spelt with them.
std::string current_file_name(const Text& text) {
  SplitPath parts = split_path_as_is(name_text(text.doc.doc_name));
  return parts.name + parts.extension;
}

}  // namespace

std::string browser_title(const std::string& base, const std::string& name_pattern,
                          const std::vector<std::string>& extensions) {
  std::string title = base + name_pattern + ".";
  bool cut = false;
  for (std::size_t i = 0; i < extensions.size(); ++i) {
    if (title.size() >= BROWSER_TITLE_LIMIT) {
      title += cut ? ";..." : "...";
      cut = true;
    } else {
      if (i > 0) title += ';';
      title += extensions[i];
    }
  }
  return title;
}

int browse_directory(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                     std::string& path) {
  const SavedRow saved_top(screen.crt(), 0);
  const SavedRow saved_bottom(screen.crt(), screen.crt().last_row());
  const bool exact = !has_wildcard(path);
  // Matching is blind to case; the directories keep the spelling given, so
  // that of two spelled alike but for case the one named is walked into.
  const std::string upper = upper_ascii(path);
  const std::size_t semicolon = upper.find(';');
  std::string pattern = path.substr(0, semicolon);

  ExtensionList& extensions = files.extension_list;
  extensions.clear();
  const SplitPath as_typed = split_path(pattern);
  const SplitPath typed = split_path(upper_ascii(pattern));
  if (!typed.extension.empty()) add_extensions(extensions, typed.extension.substr(1));
  else add_extensions(extensions, text_of(settings.default_extensions));
  if (semicolon != std::string::npos) add_extensions(extensions, std::string_view(upper).substr(semicolon + 1));
  const std::string name_pattern = typed.name.empty() ? "*" : typed.name;
  const std::string typed_name = as_typed.name + as_typed.extension;

  DirectoryTable table;
  BrowserList list(pc, text, screen, input, ui, table);
  for (;;) {
    std::string normalized = pattern;
    if (!normalize_document_name(pc, ui, normalized)) {
      show_error(text, screen, input, ui);
      list.close();
      return 0;
    }
    // Drive and directory as they stand: host directory names may hold blanks.
    const std::string base = normalized.substr(0, normalized.rfind('\\') + 1);
    draw_title(screen, browser_title(base, name_pattern, extensions.items));

    const DosError error = scan_directory(pc.find(), base, name_pattern, extensions, table);
    if (table.overflowed) {
      show_message(text, screen, input, ui, TOO_BIG_DIRECTORY);
      // A menu hot key at the message ends the browser too, so the menu gets it.
      if (input.keyboard.hot_key_pending()) {
        list.close();
        return 0;
      }
    }
    if (error != DosError::kNoMoreFiles || table.entries.empty()) {
      show_error(text, screen, input, ui, error);
      list.close();
      return 0;
    }

    const DirEntry* chosen = exact ? exact_entry(table, name_pattern, extensions, typed_name) : nullptr;
    if (!chosen) {
      list.show(base, text.doc.doc_named != 0, current_file_name(text));
      if (list.run() != ListResult::kChosen) {
        list.close();
        return 0;
      }
      chosen = &table.entries[list.chosen()];
    }

    if (chosen->directory) {
      pattern = base + chosen->name + "\\";
      continue;
    }
    list.close();
    std::string result = base + chosen->name;
    if (!normalize_document_name(pc, ui, result)) {
      show_error(text, screen, input, ui);
      return 0;
    }
    path = std::move(result);
    return 1;
  }
}

int browse_directory(Pc& pc, const Settings& settings, Text& text_part, Screen& screen, Input& input, Ui& ui,
                     Files& files, std::array<char, DOC_NAME_BYTES>& path) {
  std::string text(name_text(path));
  if (!browse_directory(pc, settings, text_part, screen, input, ui, files, text)) return 0;
  set_name_text(path, text);
  return 1;
}

}  // namespace bom
