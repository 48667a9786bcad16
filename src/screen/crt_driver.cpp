/*
 * Turns a driver file into a CrtDriver that owns the dlopen handle and works through the function
 * table inside the loaded object. Loading passes a read test, a segment check, dlopen, the symbol
 * lookup and the table check, and the first step to fail yields a CrtLoad with an error and no
 * driver. Fonts and hooks are stored in the driver's own table, so the caller keeps ownership of
 * what they point to.
 */
#include "screen/crt_driver.h"

#include <dlfcn.h>
#include <unistd.h>

#include "screen/shared_object_check.h"

namespace bom {

namespace {

CrtLoad failure(CrtLoadError error, std::string detail) {
  CrtLoad result;
  result.error = error;
  result.detail = std::move(detail);
  return result;
}

}  // namespace

CrtDriver::CrtDriver(void* handle, BomDriver* table) : handle_(handle), table_(table) {}

// The order matters: close() and the resets go through the table, which lies in the shared object,
// so dlclose comes last. dlclose drops just one reference, so an object still held elsewhere would
// otherwise keep stale font and hook pointers.
CrtDriver::~CrtDriver() {
  close();
  table_->hangul_font = table_->single_font = table_->symbol_font = nullptr;
  table_->hanja_glyph_hook = nullptr;
  table_->hanja_glyph_context = nullptr;
  table_->foreign_char_hook = nullptr;
  table_->foreign_char_context = nullptr;
  dlclose(handle_);
}

void CrtDriver::set_fonts(const std::uint8_t* hangul_font, const std::uint8_t* single_font,
                          const std::uint8_t* symbol_font) {
  table_->hangul_font = hangul_font;
  table_->single_font = single_font;
  table_->symbol_font = symbol_font;
}

void CrtDriver::set_hanja_glyph_hook(BomHanjaGlyphHook hook, void* context) {
  table_->hanja_glyph_hook = hook;
  table_->hanja_glyph_context = hook ? context : nullptr;
}

void CrtDriver::set_foreign_char_hook(BomForeignCharHook hook, void* context) {
  table_->foreign_char_hook = hook;
  table_->foreign_char_context = hook ? context : nullptr;
}

void* CrtDriver::symbol(const char* name) const { return dlsym(handle_, name); }

bool CrtDriver::open(const BomHost& host) {
  // While open, a further call ignores its host and returns true; after a failure open_ stays
  // false, so the next call tries again.
  if (!open_) open_ = table_->open(&host) != 0;
  return open_;
}

void CrtDriver::close() {
  if (open_) table_->close();
  open_ = false;
}

CrtLoad load_crt_driver(const std::string& prog_dir) {
  return load_crt_driver_file(prog_dir + CRT_DRIVER_FILE);
}

CrtLoad load_crt_driver_file(const std::string& path) {
  // dlopen would search the library path for a name without a slash.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  // Tested first so that an unreadable file gets its own error code, which dlopen's single null
  // result could not give.
  if (access(file.c_str(), R_OK) != 0)
    return failure(CrtLoadError::kFileMissing, file + ": cannot be read");
  if (std::string why; !segments_within_file(file, why)) return failure(CrtLoadError::kNotADriver, why);
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    return failure(CrtLoadError::kNotADriver, why ? why : file + ": not a shared object");
  }
  auto* table = static_cast<BomDriver*>(dlsym(handle, BOM_DRIVER_SYMBOL));
  CrtLoad result;
  switch (bom_driver_fault(table)) {
    case BOM_DRIVER_FIT:
      // The CrtDriver now owns the handle, so this path returns before the dlclose below.
      result.driver = std::make_unique<CrtDriver>(handle, table);
      return result;
    case BOM_DRIVER_NO_MAGIC:
      result = failure(CrtLoadError::kNotADriver,
                       file + (table ? ": not a BOM screen driver" : ": no " BOM_DRIVER_SYMBOL));
      break;
    case BOM_DRIVER_WRONG_VERSION:
      result = failure(CrtLoadError::kWrongVersion,
                       file + ": driver ABI version " + std::to_string(table->abi_version) + " size " +
                           std::to_string(table->size) + ", expected version " +
                           std::to_string(BOM_DRIVER_ABI_VERSION) + " size " + std::to_string(sizeof(BomDriver)));
      break;
    case BOM_DRIVER_ENTRY_MISSING:
      result = failure(CrtLoadError::kNotADriver, file + ": driver entries missing");
      break;
  }
  // The detail text was built from the table before this point, since the table may be unmapped
  // once the handle is closed.
  dlclose(handle);
  return result;
}

}  // namespace bom
