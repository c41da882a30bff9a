// The per-user registry: values kept in the configuration folder from run to run, the
// platform's results, and the values the host answers itself.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/config_folder.h"
#include "platform/registry_store.h"
#include "platform_test_env.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

using RegistryTest = UiTest;

constexpr const char* variablesKey = "Software\\QuendaSoftware\\Variabili";

// Creates the key when it is missing and otherwise opens it, so repeated calls add to the same
// key. Returns the status of the first step that fails.
LONG writeText(const char* key, const char* name, const std::string& text) {
  HKEY handle = nullptr;
  DWORD disposition = 0;
  LONG status = RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                               &handle, &disposition);
  if (status != ERROR_SUCCESS) return status;
  // The size counts the terminating null, which is part of the data of a REG_SZ value.
  status = RegSetValueEx(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1));
  // Closed whether or not the value was written, so a failure leaks no handle.
  RegCloseKey(handle);
  return status;
}

// Opens the key without creating it, so deleting from a missing key fails and leaves no empty key
// behind.
LONG RegDeleteValueInKey(const char* key, const char* name) {
  HKEY handle = nullptr;
  LONG status = RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_ALL_ACCESS, &handle);
  if (status != ERROR_SUCCESS) return status;
  status = RegDeleteValue(handle, name);
  RegCloseKey(handle);
  return status;
}

// The text of a value read with a buffer of the size given; the status in *status.
std::string readText(const char* key, const char* name, DWORD bufferSize, LONG* status, DWORD* size = nullptr) {
  HKEY handle = nullptr;
  *status = RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle);
  if (*status != ERROR_SUCCESS) return {};
  // The filler makes a missing terminator visible: the text returned would run on into the x
  // characters.
  std::vector<BYTE> buffer(bufferSize, 'x');
  // Goes in as the room in the buffer and comes back as the size of the value.
  DWORD got = bufferSize;
  DWORD type = REG_NONE;
  *status = RegQueryValueEx(handle, name, nullptr, &type, buffer.data(), &got);
  RegCloseKey(handle);
  // Passed on even when the read fails, because ERROR_MORE_DATA reports the size needed this way.
  // It stays untouched when the key cannot be opened.
  if (size != nullptr) *size = got;
  if (*status != ERROR_SUCCESS) return {};
  return std::string(reinterpret_cast<const char*>(buffer.data()));
}

TEST_F(RegistryTest, TextAndNumbersReadBackIgnoringCase) {
  ASSERT_EQ(writeText(variablesKey, "povIntAmbiente", "0.500000"), ERROR_SUCCESS);
  LONG status = 0;
  // The key is written with a slash and in other case, and must still lead to the same value.
  EXPECT_EQ(readText("software/quendasoftware\\VARIABILI", "POVINTAMBIENTE", 260, &status), "0.500000");
  EXPECT_EQ(status, ERROR_SUCCESS);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, variablesKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  DWORD number = 9633776;
  // A number is passed as its raw bytes, so the size is that of the DWORD with no terminator.
  ASSERT_EQ(RegSetValueEx(key, "povColAmbiente", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number),
            ERROR_SUCCESS);
  DWORD read = 0;
  DWORD size = sizeof read;
  DWORD type = REG_NONE;
  ASSERT_EQ(RegQueryValueEx(key, "povcolambiente", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(read, number);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE) << "a closed key is not closed twice";
}

TEST_F(RegistryTest, ValueTooLongForTheBufferFailsWithTheSizeNeeded) {
  // 200 characters and the null need 201 bytes, so 130 is too small and 201 is the smallest buffer
  // that works.
  std::string longText(200, 'p');
  ASSERT_EQ(writeText(variablesKey, "povDirSupporto", longText), ERROR_SUCCESS);
  LONG status = 0;
  DWORD size = 0;
  EXPECT_EQ(readText(variablesKey, "povDirSupporto", 130, &status, &size), "");
  EXPECT_EQ(status, ERROR_MORE_DATA);
  EXPECT_EQ(size, 201u) << "the text and its terminator";
  EXPECT_EQ(readText(variablesKey, "povDirSupporto", 201, &status), longText);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, variablesKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD needed = 0;
  EXPECT_EQ(RegQueryValueEx(key, "povDirSupporto", nullptr, nullptr, nullptr, &needed), ERROR_SUCCESS);
  EXPECT_EQ(needed, 201u) << "no buffer: only the size";
  RegCloseKey(key);
}

TEST_F(RegistryTest, MissingKeysAndValuesAreNotFound) {
  LONG status = 0;
  // Here the key itself is missing. Further down the key exists and only the value is missing, and
  // both must give the same error.
  readText("Software\\Nobody", "x", 16, &status);
  EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(writeText(variablesKey, "qualitaRadiosity", "2"), ERROR_SUCCESS);
  readText(variablesKey, "povGrayHold", 16, &status);
  EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ValuesSurviveIntoAnotherRunOfTheHost) {
  // The writer is a separate process of its own, as a first shell run would be.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child reports through its exit status, since a failed check in its copy of the test
    // would not reach the parent.
    LONG status = writeText(variablesKey, "povColSfondo", "255");
    ::_exit(status == ERROR_SUCCESS ? 0 : 1);
  }
  int result = 0;
  // Waiting first guarantees that the child has finished writing before the file is read.
  ASSERT_EQ(::waitpid(child, &result, 0), child);
  ASSERT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == 0);
  setConfigFolder(configFolder());  // reads the file again, as a new run does
  LONG status = 0;
  EXPECT_EQ(readText(variablesKey, "povColSfondo", 260, &status), "255");
  std::string file = readFile(RegistryStore::filePath());
  // On disk a key is a line in brackets, followed by one line for each value with its name, type
  // and text.
  EXPECT_NE(file.find("[Software\\QuendaSoftware\\Variabili]\n\"povColSfondo\"=sz:\"255\""), std::string::npos) << file;
  EXPECT_FALSE(std::filesystem::exists(RegistryStore::filePath() + ".tmp")) << "written through a renamed file";
}

TEST_F(RegistryTest, RunsWritingAtOnceKeepEveryValue) {
  // Writer processes start together on a pipe and each sets its own values (and one value
  // they all share, so that their changes of the same key interleave); then one deletes.
  constexpr int kWriters = 4;
  // Each writer makes two writes a round, its own value and the shared one, so four writers make 4
  // x 150 x 2 = 1200 writes.
  constexpr int kValuesEach = 150;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(start[1]);
      char go = 0;
      // read returns 0 only when every writing end of the pipe is closed. So each child closes its
      // own copy first, and the parent closes its end after the last fork.
      bool ok = ::read(start[0], &go, 1) == 0;  // the parent closing the pipe is the start
      // The first failed call ends the loop and turns into exit status 1.
      for (int i = 0; i < kValuesEach && ok; ++i) {
        std::string name = "w" + std::to_string(w) + "v" + std::to_string(i);
        ok = writeText(variablesKey, name.c_str(), std::to_string(i)) == ERROR_SUCCESS &&
             writeText(variablesKey, "shared", name) == ERROR_SUCCESS;
      }
      // Only the first writer deletes, and its own loop has set the value before, so the deletion
      // must find it. Others may still set it afterwards, so whether "shared" remains is not
      // checked.
      ok = ok && (w != 0 || RegDeleteValueInKey(variablesKey, "shared") == ERROR_SUCCESS);
      ::_exit(ok ? 0 : 1);
    }
    writers.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  // All writers must have ended before the values are counted, or late ones would look lost.
  for (pid_t writer : writers) {
    int result = 0;
    ASSERT_EQ(::waitpid(writer, &result, 0), writer);
    EXPECT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == 0) << "every call of every writer succeeded";
  }
  setConfigFolder(configFolder());
  int missing = 0;
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < kValuesEach; ++i) {
      LONG status = 0;
      std::string name = "w" + std::to_string(w) + "v" + std::to_string(i);
      // The value "w2v7" must hold "7". Misses are counted, so many lost values show as one number
      // instead of hundreds of failures.
      missing += readText(variablesKey, name.c_str(), 16, &status) == std::to_string(i) ? 0 : 1;
    }
  }
  EXPECT_EQ(missing, 0);
  // The registry and its lock file may remain; a temporary file from an interrupted or colliding
  // write would fail here.
  for (const auto& entry : std::filesystem::directory_iterator(configFolder())) {
    std::string file = entry.path().filename().string();
    EXPECT_TRUE(file == "registry.txt" || file == "registry.txt.lock") << file << " left behind";
  }
}

TEST_F(RegistryTest, DamagedLineIsSkippedAndTheRestKept) {
  // The bad text is the third line. The value after it must still belong to the key named in the
  // first line, so skipping may not end the section.
  writeFile(RegistryStore::filePath(),
            "[Software\\QuendaSoftware\\Variabili]\n\"povSenzaLuci\"=sz:\"1\"\ngarbage here\n\"povBrightness\"=sz:\"0.5\"\n");
  // The file has to be in place before this call, which loads it.
  setConfigFolder(configFolder());
  LONG status = 0;
  EXPECT_EQ(readText(variablesKey, "povSenzaLuci", 16, &status), "1");
  EXPECT_EQ(readText(variablesKey, "povBrightness", 16, &status), "0.5");
  EXPECT_NE(transcriptText().find("line 3 of"), std::string::npos);
}

TEST_F(RegistryTest, RendererHomeIsTheFolderOfTheInstalledPovray) {
  std::filesystem::path home = tempFolder() / "pov";
  writeFakeRenderer(home);
  {
    // Lives only in this block, so PATH is back to its old value before the part without a
    // renderer begins.
    ScopedEnv path("PATH", (home / "bin").string() + ":/usr/bin:/bin");
    LONG status = 0;
    std::string answer = readText("Software\\POV-Ray\\CurrentVersion\\Windows", "Home", 260, &status);
    ASSERT_EQ(status, ERROR_SUCCESS);
    // The answer is the parent of the bin folder where povray was found. It ends with a slash
    // because names such as "bin\pvengine64.exe" are appended to it directly.
    EXPECT_EQ(answer, home.string() + "/");
    // The folder holds only a file named povray, so the engine's name and its backslash must both
    // be translated.
    EXPECT_TRUE(PathFileExists((answer + "bin\\pvengine64.exe").c_str())) << "the engine names answer as povray";
    EXPECT_TRUE(PathFileExists((answer + "bin\\pvengine-sse2.exe").c_str()));
  }
  // The folder "empty" is not created, so no povray is found and opening the key fails, not just
  // reading its value.
  ScopedEnv noRenderer("PATH", (tempFolder() / "empty").string());
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\POV-Ray\\CurrentVersion\\Windows", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND)
      << "without povray the renderer is not installed";
}

TEST_F(RegistryTest, PersonalIsTheDocumentsFolder) {
  // Both variables point into the temporary folder, so the settings of the user running the tests
  // play no part.
  ScopedEnv home("HOME", tempFolder().string());
  ScopedEnv config("XDG_CONFIG_HOME", (tempFolder() / "xdg").string());
  const char* key = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  LONG status = 0;
  // With no user-dirs.dirs file yet, the answer falls back to Documents below HOME.
  EXPECT_EQ(readText(key, "Personal", 260, &status), tempFolder().string() + "/Documents");
  writeFile(tempFolder() / "xdg" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  // The file was written after the first read, so the answer is worked out at each read. $HOME is
  // expanded, and the desktop line is passed over.
  EXPECT_EQ(readText(key, "Personal", 260, &status), tempFolder().string() + "/Papers");
}

}  // namespace
}  // namespace trlvhost
