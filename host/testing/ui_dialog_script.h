// Tests that drive dialogs: a fixture with a clean dialog driver, transcript and
// configuration folder, and a builder that queues dialog actions from C++.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/resource_library.h"
#include "testing/temp_folder.h"
#include "transcript.h"
#include "ui/dialog_driver.h"
#include "uiapi.h"

namespace trlvhost {

// Queues actions for the next dialogs, in order: script.in(150).set(1078, "300").ok().
class DialogScript {
 public:
  // The next action names the dialog it expects (template id).
  DialogScript& in(int dialogId);
  // The next action answers a box of the host ("msgbox", "file", "color", "aci").
  DialogScript& inBox(const char* name);
  DialogScript& set(int control, std::string text);
  DialogScript& select(int control, int index);
  DialogScript& select(int control, std::string text);
  DialogScript& selectRows(int control, std::vector<int> indexes);
  DialogScript& check(int control, int item = -1);
  DialogScript& uncheck(int control, int item = -1);
  DialogScript& click(int control);
  DialogScript& key(int control, std::string name);
  DialogScript& scroll(int control, std::string code);
  DialogScript& page(int index);
  DialogScript& ok();
  DialogScript& cancel();
  DialogScript& yes();
  DialogScript& no();
  // A '>' line as a script writes it; a line the driver refuses fails the test.
  DialogScript& line(const std::string& text);

 private:
  // A new action for the dialog or box named last (the naming applies to one action).
  DialogAction start(DialogVerb verb, std::optional<int> control);
  DialogScript& push(DialogAction action);
  std::optional<int> m_dialog;
  std::string m_box;
};

// A test with a fresh dialog driver and transcript, the host's resources selected, and a
// configuration folder of its own. At the end it checks that the dialog script ran clean
// (no failure, no action left) and that every resource handle swap was undone.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Failures the test expects: taken out so that TearDown does not report them.
  std::vector<std::string> takeFailures();
  // The transcript since SetUp.
  std::string transcriptText() const;
  // A folder of the test's own, removed afterwards.
  std::filesystem::path tempFolder() const { return m_temp->path(); }

  DialogScript script;

 private:
  std::optional<test::TempFolder> m_temp;
  std::function<bool(std::string& line)> m_lineSource;  // the editor's, put back after the test
};

// Selects resources for a scope and puts the previous ones back, as the module does.
class ResourceScope {
 public:
  explicit ResourceScope(HINSTANCE resources);
  ~ResourceScope();
  ResourceScope(const ResourceScope&) = delete;
  ResourceScope& operator=(const ResourceScope&) = delete;

 private:
  HINSTANCE m_previous;
};

// A UiTest with resources selected for the whole test: those of the module the test program
// is linked with, unless testResources names others.
class ResourcesUiTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    m_resources.emplace(testResources());
  }
  void TearDown() override {
    m_resources.reset();
    UiTest::TearDown();
  }
  virtual HINSTANCE testResources() const { return acrxGetModuleInstance(); }

 private:
  std::optional<ResourceScope> m_resources;
};

}  // namespace trlvhost
