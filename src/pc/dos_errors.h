#pragma once
// DOS error numbers, their standard texts, and how host errors map onto them.
#include <cstdint>
#include <string_view>

namespace bom {

// The error numbers a DOS call returns in AX with the carry flag set.
enum class DosError : std::uint16_t {
  kNone = 0,
  kInvalidFunction = 1,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInsufficientMemory = 8,
  kInvalidAccessCode = 12,
  kInvalidData = 13,
  kInvalidDrive = 15,
  kRemoveCurrentDirectory = 16,
  kNotSameDevice = 17,
  kNoMoreFiles = 18,
  // 19..31: a critical error answered Fail, 19 + the critical-error code.
  kWriteProtect = 19,
  kUnknownUnit = 20,
  kDriveNotReady = 21,
  kDataError = 23,
  kSeekError = 25,
  kSectorNotFound = 27,
  kPrinterOutOfPaper = 28,
  kWriteFault = 29,
  kReadFault = 30,
  kGeneralFailure = 31,
  kSharingViolation = 32,
  kDiskFull = 39,
  kFileExists = 80,
  kCannotMake = 82,
};

// The critical-error codes handed to the INT 24h handler.
enum class CriticalCode : std::uint8_t {
  kWriteProtect = 0,
  kUnknownUnit = 1,
  kDriveNotReady = 2,
  kUnknownCommand = 3,
  kDataError = 4,
  kBadRequest = 5,
  kSeekError = 6,
  kUnknownMedia = 7,
  kSectorNotFound = 8,
  kPrinterOutOfPaper = 9,
  kWriteFault = 10,
  kReadFault = 11,
  kGeneralFailure = 12,
};

// The standard English text of an error number ("File not found", ...).
std::string_view dos_error_text(DosError error);

// The error number a DOS call returns when its critical error was answered Fail.
DosError error_of_failed_critical(CriticalCode code);

// What kind of transfer met a host error; a device fault reads as a read or a
// write fault depending on it.
enum class HostOperation { kRead, kWrite, kOther };

// A host errno that DOS would have raised as a critical error (the disk is
// write-protected, not ready, or the device failed), or false.
bool critical_code_of_errno(int host_errno, HostOperation operation, CriticalCode& code);

// The DOS error number for a host errno that is not a critical error.
DosError dos_error_of_errno(int host_errno);

// A DOS call's result: a value, or an error number. A short write keeps the
// bytes written in value and reports kDiskFull.
template <class T>
struct DosResult {
  T value{};
  DosError error = DosError::kNone;

  bool ok() const { return error == DosError::kNone; }
  static DosResult success(T v) { return DosResult{v, DosError::kNone}; }
  static DosResult failure(DosError e, T v = T{}) { return DosResult{v, e}; }
};

// For calls that return nothing but success or an error number.
struct DosStatus {
  DosError error = DosError::kNone;
  bool ok() const { return error == DosError::kNone; }
};

}  // namespace bom
