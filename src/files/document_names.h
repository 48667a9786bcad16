#pragma once
// Small rules about document names shared by loading, saving and rescue.
#include <string>
#include <string_view>

namespace bom {

// The name the DOS file calls get for a document name: "LETTER." (a name
// with its extension left empty on purpose) is the file LETTER, as on DOS.
std::string file_path_of(std::string_view doc_name);

// True when the name holds a wildcard.
bool has_wildcards(std::string_view name);

// True when an extension (dot included) is ".BAK" in any case.
bool is_backup_extension(std::string_view extension);

}  // namespace bom
