// The per-user configuration folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/config_folder.h"

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : m_name(name) {
    // The value is copied because a later setenv may invalidate the pointer from getenv. An empty
    // m_old means the variable was not set, so the destructor removes it instead of setting it to
    // an empty text.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(ConfigFolder, DefaultFollowsTheUsersConfigurationFolder) {
  struct Case {
    const char* name;
    const char* xdgConfigHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME set", "/xdg", "/home/ann", "/xdg/tralvo"},
      {"XDG_CONFIG_HOME relative is ignored", "xdg", "/home/ann", "/home/ann/.config/tralvo"},
      {"XDG_CONFIG_HOME empty", "", "/home/ann", "/home/ann/.config/tralvo"},
      {"XDG_CONFIG_HOME unset", nullptr, "/home/ann", "/home/ann/.config/tralvo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both variables live for one pass of the loop, so each case starts from the original
    // environment.
    ScopedVariable xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
    ScopedVariable home("HOME", c.home);
    trlvhost::setConfigFolder("");
    EXPECT_EQ(trlvhost::configFolder(), c.expected);
  }
}

TEST(ConfigFolder, AChosenFolderWinsUntilCleared) {
  ScopedVariable xdg("XDG_CONFIG_HOME", "/xdg");
  // A chosen folder comes back as given, without the "tralvo" that the default appends to "/xdg".
  trlvhost::setConfigFolder("/work/conf");
  EXPECT_EQ(trlvhost::configFolder(), "/work/conf");
  trlvhost::setConfigFolder("");
  EXPECT_EQ(trlvhost::configFolder(), "/xdg/tralvo");
}

}  // namespace
