/*
 * Maps a DOS error to an English text through a switch and passes codes without a case on to
 * dos_error_text. The literals have static storage, so their views stay valid for the whole run;
 * for the other codes the lifetime is that of whatever dos_error_text returns.
 */
#include "ui/error_text.h"

namespace bom {

std::string_view error_message_text(DosError error) {
  switch (error) {
    // No error still gives a printable text, so callers need no special case for it.
    case DosError::kNone: return "Error 0";
    case DosError::kInvalidFunction: return "Invalid function number";
    case DosError::kFileNotFound: return "No such file or directory";
    case DosError::kPathNotFound: return "Path not found";
    case DosError::kTooManyOpenFiles: return "Too many open files";
    case DosError::kAccessDenied: return "Permission denied";
    case DosError::kInvalidHandle: return "Bad file number";
    case DosError::kInsufficientMemory: return "Not enough memory";
    case DosError::kInvalidAccessCode: return "Invalid access code";
    case DosError::kInvalidData: return "Invalid data";
    case DosError::kInvalidDrive: return "No such device";
    case DosError::kRemoveCurrentDirectory: return "Attempted to remove current directory";
    case DosError::kNotSameDevice: return "Not same device";
    case DosError::kNoMoreFiles: return "No more files";
    case DosError::kDiskFull: return "No space left on device";
    case DosError::kFileExists: return "File already exists";
    default:
      // The critical errors answered Fail and the rarer ones: DOS's own words.
      return dos_error_text(error);
  }
}

}  // namespace bom
