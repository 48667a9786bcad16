#pragma once
// One screen row kept aside while a dialog borrows it, and put back when the
// dialog ends.
#include <cstdint>
#include <vector>

namespace bom {

class CrtDriver;

class SavedRow {
 public:
  SavedRow(CrtDriver& crt, int row);
  ~SavedRow();
  SavedRow(const SavedRow&) = delete;
  SavedRow& operator=(const SavedRow&) = delete;

 private:
  CrtDriver& crt_;
  int row_;
  std::vector<std::uint8_t> cells_;
};

}  // namespace bom
