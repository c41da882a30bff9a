// The registry file: reading, writing and the key table.
#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/atomic_file.h"
#include "platform/config_folder.h"
#include "platform/host_text.h"
#include "transcript.h"

namespace trlvhost {

namespace fs = std::filesystem;

namespace {

// Waits for the exclusive lock of fd; false (errno set) when it cannot be had.
bool lockExclusive(int fd) {
  // A signal can interrupt the wait before the lock is granted; EINTR only means asking again,
  // while other errors end the wait with errno left for the caller.
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// An exclusive lock on a file (made when missing) for a scope; other processes wait for it.
class FileLock {
 public:
  // O_CLOEXEC keeps a program started during the scope from inheriting the descriptor, which would
  // hold the lock beyond the destructor's close.
  explicit FileLock(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (m_fd < 0 || lockExclusive(m_fd)) return;
    // close may overwrite errno, and change() builds its message from it, so the value is saved
    // here and put back below.
    int error = errno;
    ::close(m_fd);  // the lock failure is what the caller reports
    m_fd = -1;
    errno = error;
  }
  ~FileLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool held() const { return m_fd >= 0; }

 private:
  int m_fd;
};

// The inverse of unquote. A raw newline would split the item, because readFile takes the file line
// by line; an unescaped quote would end the text early. For example, a"b is written as "a\"b".
std::string quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// Reads a quoted text at the start of line; the rest of the line is left in line.
std::optional<std::string> unquote(std::string_view& line) {
  if (line.empty() || line.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      line.remove_prefix(i + 1);
      return out;
    }
    if (c == '\\' && i + 1 < line.size()) {
      char e = line[++i];
      out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

std::optional<RegistryValue> parseValueLine(std::string_view line) {
  RegistryValue value;
  auto name = unquote(line);
  if (!name) return std::nullopt;
  value.name = *name;
  if (line.starts_with("=sz:")) {
    line.remove_prefix(4);
    auto text = unquote(line);
    if (!text) return std::nullopt;
    value.type = REG_SZ;
    value.text = *text;
    return value;
  }
  if (line.starts_with("=dword:")) {
    line.remove_prefix(7);
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value.number);
    // The digits must reach the end of the line and fit the number: "12x" stops before the x and
    // is refused, and 4294967296 is out of range.
    if (ec != std::errc() || end != line.data() + line.size()) return std::nullopt;
    value.type = REG_DWORD;
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::string RegistryStore::filePath() { return configFolder() + "/registry.txt"; }

std::string RegistryStore::normalize(std::string_view path) {
  std::string out;
  for (char c : path) {
    char sep = c == '/' ? '\\' : c;
    // Skips a separator at the start or after another one. "/Software//Key/" gives "Software\Key\"
    // here, and the loop below takes off the last separator.
    if (sep == '\\' && (out.empty() || out.back() == '\\')) continue;
    out += sep;
  }
  while (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

void RegistryStore::ensureLoaded() {
  if (m_loaded) return;
  // Set before reading, because readFile calls create, which calls ensureLoaded again; otherwise
  // the two would recurse without end.
  m_loaded = true;
  readFile();
}

void RegistryStore::readFile() {
  std::ifstream in(filePath());
  RegistryKey* current = nullptr;
  int lineNumber = 0;
  for (std::string text; std::getline(in, text);) {
    ++lineNumber;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::string_view line = text;
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      bool created = false;
      // The pointer stays good while later lines add keys, since a std::map does not move its
      // elements. A header that appears twice continues the same key.
      current = &create(line.substr(1, line.size() - 2), &created);
      continue;
    }
    auto value = parseValueLine(line);
    // A value line before the first key header has no key to belong to, so it is reported and
    // skipped like a malformed one.
    if (!value || current == nullptr) {
      transcript().write("\nregistry: line " + std::to_string(lineNumber) + " of " + filePath() +
                         " is not a key or value; skipped\n");
      continue;
    }
    current->values[lowerAscii(value->name)] = *value;
  }
}

RegistryKey* RegistryStore::find(std::string_view path) {
  ensureLoaded();
  // The pointer returned leads into m_keys: adding keys leaves it valid, but change() and reload()
  // discard the elements, so look the key up again after them.
  auto it = m_keys.find(lowerAscii(normalize(path)));
  return it == m_keys.end() ? nullptr : &it->second;
}

RegistryKey& RegistryStore::create(std::string_view path, bool* created) {
  ensureLoaded();
  std::string stored = normalize(path);
  *created = false;
  RegistryKey* key = nullptr;
  // Walks the path one prefix longer each turn: A\B\C makes or finds A, then A\B, then A\B\C.
  // After the last turn, created and key describe the full path. An empty path takes one turn and
  // gives the root key.
  for (std::size_t end = 0; end != std::string::npos;) {
    end = stored.find('\\', end + 1);
    std::string prefix = stored.substr(0, end);
    auto [it, isNew] = m_keys.try_emplace(lowerAscii(prefix));
    // Only a new key takes the spelling asked for; an existing one keeps its own.
    if (isNew) it->second.path = prefix;
    *created = isNew;
    key = &it->second;
  }
  return *key;
}

RegistryStore::Change RegistryStore::change(const std::function<bool()>& edit, std::string* why) {
  ensureLoaded();
  std::error_code ec;
  fs::create_directories(configFolder(), ec);
  // The lock is on a file of its own because the write replaces registry.txt by renaming, and a
  // lock on the replaced file would not hold off a run that opens the new one. A configuration
  // folder that could not be made shows up here as a failed open.
  FileLock lock(filePath() + ".lock");
  if (!lock.held()) {
    *why = "cannot lock " + filePath() + ".lock: " + std::strerror(errno);
    return Change::Failed;
  }
  // The keys are set aside and read afresh under the lock, so edit sees what other runs have
  // written since. edit must look up its keys itself; pointers taken before this call are stale.
  std::map<std::string, RegistryKey> held = std::move(m_keys);
  m_keys.clear();
  readFile();
  // Only the paths are carried over, never the values: a value that another run deleted would
  // otherwise come back. Keys found in the file are left as read.
  for (const auto& [lower, key] : held) m_keys.try_emplace(lower, RegistryKey{key.path, {}});
  if (!edit()) return Change::Unchanged;
  if (write(why)) return Change::Written;
  m_loaded = false;  // what the edit did is not in the file: read it again when next needed
  m_keys.clear();
  return Change::Failed;
}

bool RegistryStore::write(std::string* why) {
  std::ostringstream out;
  out << "; Per-user registry of the tralvo host. Written by the host; keep the format.\n";
  for (const auto& [lower, key] : m_keys) {
    // A key without values gets no header, so deleting a key's last value also takes the key out
    // of the file, though it stays in memory for this run.
    if (key.values.empty()) continue;
    out << '[' << key.path << "]\n";
    for (const auto& [lowerName, value] : key.values) {
      out << quote(value.name)
          << (value.type == REG_DWORD ? "=dword:" + std::to_string(value.number)
                                      : "=sz:" + quote(value.text))
          << '\n';
    }
  }
  IoResult written = writeFileAtomically(filePath(), out.str());
  if (!written.ok()) *why = written.message;
  return written.ok();
}

RegistryStore& registryStore() {
  static RegistryStore instance;
  return instance;
}

}  // namespace trlvhost
