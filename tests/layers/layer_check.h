#pragma once
// Reads the layer order (src/LAYERS) and holds the includes of src/ and
// drivers/, and the CMake libraries of src/, to it.
#include <filesystem>
#include <string>
#include <vector>

namespace bom::test {

struct Layer {
  std::string folder;  // relative to the source tree, e.g. "src/text"
  int level = 0;       // higher levels may include lower ones
};

// The layers of a LAYERS file, top first. A malformed line is a problem.
std::vector<Layer> read_layers(const std::filesystem::path& layers_file, std::vector<std::string>& problems);

// Every include of the .h and .cpp files under src/ and drivers/ of root
// that goes up or sideways against the layers, as "file:line: ...", and
// every src/ folder whose CMake library does not name exactly the libraries
// of the lower folders it includes.
std::vector<std::string> check_layers(const std::filesystem::path& root);

}  // namespace bom::test
