#include "edit/hanja/hanja_reading_index.h"

#include <iterator>

namespace bom {

namespace {
// Generated into the build directory: READING_OF_RUN, FIRST_HANJA_OF_RUN and
// HANJA_IN_RUN, parallel arrays of the same length.
#include "hanja_reading_index_table.inc"

static_assert(std::size(READING_OF_RUN) == std::size(FIRST_HANJA_OF_RUN));
static_assert(std::size(READING_OF_RUN) == std::size(HANJA_IN_RUN));

const HanjaReadingIndex INDEX{READING_OF_RUN, FIRST_HANJA_OF_RUN, HANJA_IN_RUN};
}  // namespace

const HanjaReadingIndex& hanja_reading_index() { return INDEX; }

}  // namespace bom
