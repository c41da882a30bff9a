// The host's own invariant and protocol checks: a failed check prints its message and ends
// the process, so that a misuse of the database surfaces in tests (EXPECT_DEATH) at once.
#pragma once

class AcDbObject;

namespace trlvhost {

// Prints "text" to the transcript and standard error, then aborts.
[[noreturn]] void hostFail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A protocol error of a caller on one object: "close(): object 2A1 not open".
[[noreturn]] void protocolError(const char* call, const AcDbObject* object, const char* what);

// Fails with the message when the condition does not hold.
inline void hostCheck(bool condition, const char* message) {
  if (!condition) hostFail("%s", message);
}

}  // namespace trlvhost
