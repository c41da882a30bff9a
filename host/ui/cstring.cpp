// CString: formatting, resource loading, comparison and editing helpers.
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/host_text.h"
#include "uiwnd.h"

// Implements the string operations on top of the inherited standard string, adapting its
// conventions to int positions and tolerated null arguments. Negative counts and starts are
// adjusted before they become unsigned, and npos is turned into -1 on the way out. Formatting
// measures the result first and then writes it, which takes two copies of the argument list
// because the first pass uses one up. Case handling covers ASCII letters only in MakeUpper.
void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (size < 0) {
    va_end(again);
    clear();
    return;
  }
  std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, again);
  va_end(again);
  assign(buffer.data(), static_cast<std::size_t>(size));
}

BOOL CString::LoadString(UINT id) {
  // Strings are short; the largest entry of a string table is far below this.
  constexpr int bufferSize = 4096;
  std::vector<char> buffer(bufferSize);
  int count = ::LoadString(nullptr, id, buffer.data(), bufferSize);
  // The count sets the length, so a result of 0 leaves the string empty.
  assign(buffer.data(), static_cast<std::size_t>(count));
  return count > 0 ? TRUE : FALSE;
}

int CString::Compare(const char* other) const { return compare(other != nullptr ? other : ""); }

int CString::CompareNoCase(const char* other) const {
  return trlvhost::lowerAscii(*this).compare(trlvhost::lowerAscii(other != nullptr ? other : ""));
}

CString CString::Left(int count) const {
  // A count beyond the end gives the whole string, as substr stops there.
  return substr(0, static_cast<std::size_t>(count < 0 ? 0 : count));
}

CString CString::Right(int count) const {
  std::size_t n = static_cast<std::size_t>(count < 0 ? 0 : count);
  // The test comes first because size() - n would wrap around for a larger n.
  return n >= size() ? CString(*this) : CString(substr(size() - n));
}

CString CString::Mid(int first, int count) const {
  std::size_t start = static_cast<std::size_t>(first < 0 ? 0 : first);
  // Without this test substr would throw for a start past the end.
  if (start >= size()) return CString();
  // A negative count means everything up to the end.
  return substr(start, count < 0 ? npos : static_cast<std::size_t>(count));
}

int CString::Find(const char* sub, int start) const {
  std::size_t at = find(sub != nullptr ? sub : "", static_cast<std::size_t>(start < 0 ? 0 : start));
  return at == npos ? -1 : static_cast<int>(at);
}

int CString::Find(char c, int start) const {
  std::size_t at = find(c, static_cast<std::size_t>(start < 0 ? 0 : start));
  return at == npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const {
  std::size_t at = rfind(c);
  return at == npos ? -1 : static_cast<int>(at);
}

int CString::Replace(const char* from, const char* to) {
  // Both arguments are copied, so they stay valid even if they point into this string while it is
  // being changed.
  std::string f = from != nullptr ? from : "";
  std::string t = to != nullptr ? to : "";
  // An empty pattern would match at every position, so it replaces nothing.
  if (f.empty()) return 0;
  int count = 0;
  // The search resumes after the inserted text, so replacing "a" with "aa" ends: "aba" becomes
  // "aabaa" with a count of 2.
  for (std::size_t at = find(f); at != npos; at = find(f, at + t.size())) {
    replace(at, f.size(), t);
    ++count;
  }
  return count;
}

CString& CString::MakeUpper() {
  for (char& c : *this) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return *this;
}

CString& CString::MakeLower() {
  assign(trlvhost::lowerAscii(*this));
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
  std::size_t first = find_first_not_of(" \t\r\n");
  // A string of blanks only has no first character to keep and is erased completely.
  erase(0, first == npos ? size() : first);
  return *this;
}

CString& CString::TrimRight() {
  std::size_t last = find_last_not_of(" \t\r\n");
  // When only blanks are present the erase starts at 0 and empties the string.
  erase(last == npos ? 0 : last + 1);
  return *this;
}
