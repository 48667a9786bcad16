/*
 * Translates host errno values into DOS terms and DOS error numbers into text. An errno is first
 * offered to the critical-error mapping, whose code goes to the INT 24h hook and, if the call is
 * failed, becomes an error number by adding 19. What that mapping declines goes through the plain
 * table instead. The functions keep no state.
 */
#include "pc/dos_errors.h"

#include <cerrno>

namespace bom {

std::string_view dos_error_text(DosError error) {
  switch (error) {
    case DosError::kNone: return "No error";
    case DosError::kInvalidFunction: return "Invalid function";
    case DosError::kFileNotFound: return "File not found";
    case DosError::kPathNotFound: return "Path not found";
    case DosError::kTooManyOpenFiles: return "Too many open files";
    case DosError::kAccessDenied: return "Access denied";
    case DosError::kInvalidHandle: return "Invalid handle";
    case DosError::kInsufficientMemory: return "Insufficient memory";
    case DosError::kInvalidAccessCode: return "Invalid access code";
    case DosError::kInvalidData: return "Invalid data";
    case DosError::kInvalidDrive: return "Invalid drive specification";
    case DosError::kRemoveCurrentDirectory: return "Attempt to remove current directory";
    case DosError::kNotSameDevice: return "Not same device";
    case DosError::kNoMoreFiles: return "No more files";
    case DosError::kWriteProtect: return "Write protect error";
    case DosError::kUnknownUnit: return "Invalid unit";
    case DosError::kDriveNotReady: return "Not ready";
    case DosError::kDataError: return "Data error";
    case DosError::kSeekError: return "Seek error";
    case DosError::kSectorNotFound: return "Sector not found";
    case DosError::kPrinterOutOfPaper: return "Printer out of paper error";
    case DosError::kWriteFault: return "Write fault error";
    case DosError::kReadFault: return "Read fault error";
    case DosError::kGeneralFailure: return "General failure";
    case DosError::kSharingViolation: return "Sharing violation";
    case DosError::kDiskFull: return "Insufficient disk space";
    case DosError::kFileExists: return "File exists";
    case DosError::kCannotMake: return "Cannot make directory entry";
  }
  // Reached by numbers without an enumerator. A failed critical error can produce one:
  // kUnknownMedia is 7, and 19 + 7 = 26 has no case above.
  return "Unknown error";
}

DosError error_of_failed_critical(CriticalCode code) {
  // The sum holds because the enumerators from 19 to 31 are laid out in the order of the critical
  // codes: kReadFault is 11 there and 30 here.
  return static_cast<DosError>(19 + static_cast<int>(code));
}

// Sets code only when it returns true, so a caller must not read it after false.
bool critical_code_of_errno(int host_errno, HostOperation operation, CriticalCode& code) {
  switch (host_errno) {
    case EROFS:
      code = CriticalCode::kWriteProtect;
      return true;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ETIMEDOUT:
      code = CriticalCode::kDriveNotReady;
      return true;
    case EIO:
      // EIO alone does not tell the direction, so the caller's operation decides: a read gives 11,
      // a write 10, anything else 12.
      code = operation == HostOperation::kWrite  ? CriticalCode::kWriteFault
             : operation == HostOperation::kRead ? CriticalCode::kReadFault
                                                 : CriticalCode::kGeneralFailure;
      return true;
    case EMEDIUMTYPE:
      code = CriticalCode::kUnknownMedia;
      return true;
    default:
      return false;
  }
}

// Callers that can raise critical errors ask critical_code_of_errno first. An errno of that group
// passed straight in here, such as EIO, has no case and ends as kGeneralFailure.
DosError dos_error_of_errno(int host_errno) {
  switch (host_errno) {
    case 0: return DosError::kNone;
    case ENOENT: return DosError::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return DosError::kPathNotFound;
    case EMFILE:
    case ENFILE: return DosError::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENOTEMPTY:
    case ETXTBSY: return DosError::kAccessDenied;
    case EBADF: return DosError::kInvalidHandle;
    case ENOMEM: return DosError::kInsufficientMemory;
    case EINVAL: return DosError::kInvalidData;
    case EXDEV: return DosError::kNotSameDevice;
    case EBUSY: return DosError::kSharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DosError::kDiskFull;
    case EEXIST: return DosError::kFileExists;
    case ESPIPE: return DosError::kSeekError;
    default: return DosError::kGeneralFailure;
  }
}

}  // namespace bom
