// The dialog test fixture and action builder.
#include "testing/ui_dialog_script.h"

#include "platform/config_folder.h"
#include "platform/help_viewer.h"
#include "platform/process.h"
#include "platform/resource_library.h"
#include "transcript.h"

namespace trlvhost {

// Builds dialog actions through chained calls and queues each on the shared dialogDriver() as soon
// as it is complete. in and inBox queue nothing: they note a target that start copies into the
// next action. UiTest empties the driver before a test and checks afterwards that no action or
// failure is left over. ResourceScope swaps the resource handle for the length of a scope, and
// TearDown checks that the host's own is back.
DialogScript& DialogScript::in(int dialogId) {
  m_dialog = dialogId;
  return *this;
}

DialogScript& DialogScript::inBox(const char* name) {
  m_box = name;
  return *this;
}

// Begins an action and uses up the pending target, so a target holds for one action only:
// in(5).set(1, "x").ok() ties the set to dialog 5 and leaves the ok without a dialog id.
DialogAction DialogScript::start(DialogVerb verb, std::optional<int> control) {
  DialogAction action;
  action.verb = verb;
  // Kept apart from the number because control becomes 0 when none is given, and 0 alone could not
  // tell the two cases apart.
  action.hasControl = control.has_value();
  action.control = control.value_or(0);
  action.dialogId = m_dialog;
  action.dialogName = m_box;
  m_dialog.reset();
  m_box.clear();
  return action;
}

DialogScript& DialogScript::push(DialogAction action) {
  dialogDriver().queue(std::move(action));
  return *this;
}

DialogScript& DialogScript::set(int control, std::string text) {
  DialogAction action = start(DialogVerb::Set, control);
  action.text = std::move(text);
  return push(std::move(action));
}

DialogScript& DialogScript::select(int control, int index) { return selectRows(control, {index}); }

DialogScript& DialogScript::select(int control, std::string text) {
  DialogAction action = start(DialogVerb::Select, control);
  action.text = std::move(text);
  // Marks the row as chosen by its text; the overload taking an index fills indexes through
  // selectRows instead.
  action.byText = true;
  return push(std::move(action));
}

DialogScript& DialogScript::selectRows(int control, std::vector<int> indexes) {
  DialogAction action = start(DialogVerb::Select, control);
  action.indexes = std::move(indexes);
  return push(std::move(action));
}

DialogScript& DialogScript::check(int control, int item) {
  DialogAction action = start(DialogVerb::Check, control);
  // A negative item leaves indexes empty, so the action names just the control. Item 0 is a real
  // index and is passed on.
  if (item >= 0) action.indexes.push_back(item);
  return push(std::move(action));
}

DialogScript& DialogScript::uncheck(int control, int item) {
  DialogAction action = start(DialogVerb::Uncheck, control);
  if (item >= 0) action.indexes.push_back(item);
  return push(std::move(action));
}

DialogScript& DialogScript::click(int control) { return push(start(DialogVerb::Click, control)); }

DialogScript& DialogScript::key(int control, std::string name) {
  DialogAction action = start(DialogVerb::Key, control);
  action.text = std::move(name);
  return push(std::move(action));
}

DialogScript& DialogScript::scroll(int control, std::string code) {
  DialogAction action = start(DialogVerb::Scroll, control);
  action.text = std::move(code);
  return push(std::move(action));
}

DialogScript& DialogScript::page(int index) {
  DialogAction action = start(DialogVerb::Page, std::nullopt);
  // A page action has no control; its page number travels as the single entry of indexes.
  action.indexes.push_back(index);
  return push(std::move(action));
}

DialogScript& DialogScript::ok() { return push(start(DialogVerb::Ok, std::nullopt)); }
DialogScript& DialogScript::cancel() { return push(start(DialogVerb::Cancel, std::nullopt)); }
DialogScript& DialogScript::yes() { return push(start(DialogVerb::Yes, std::nullopt)); }
DialogScript& DialogScript::no() { return push(start(DialogVerb::No, std::nullopt)); }

// Hands the text straight to the driver without going through start, so a target set by in or
// inBox stays pending for the next built action. A line the driver refuses fails the test with the
// driver's reason.
DialogScript& DialogScript::line(const std::string& text) {
  std::string why;
  EXPECT_TRUE(dialogDriver().queueLine(text, &why)) << text << ": " << why;
  return *this;
}

void UiTest::SetUp() {
  transcript().clear();
  dialogDriver().clearQueue();
  dialogDriver().clearFailures();
  // Saved so that TearDown can put it back; during the test the driver has no line source and
  // plays what the test queues.
  m_lineSource = dialogDriver().lineSource();
  dialogDriver().setLineSource(nullptr);
  setHelpOpener("");
  setProcessRecording(false);
  clearRecordedProcesses();
  m_temp.emplace();
  setConfigFolder(m_temp->file("config"));
}

// The checks read the driver's state before it is cleared, and the clearing keeps one test's
// leftovers out of the next. A ResourceScope must have ended by now, or the resource check fails.
void UiTest::TearDown() {
  dialogDriver().setLineSource(m_lineSource);
  EXPECT_TRUE(dialogDriver().failures().empty())
      << "dialog script failures:\n" << ::testing::PrintToString(dialogDriver().failures())
      << "\ntranscript:\n" << transcript().text();
  EXPECT_EQ(dialogDriver().pending(), 0u) << "dialog actions left unplayed";
  EXPECT_TRUE(hostResourcesSelected()) << "a resource handle swap was not undone";
  dialogDriver().clearQueue();
  dialogDriver().clearFailures();
  // The configuration folder lies inside m_temp, so the setting is dropped before the folder is
  // removed.
  setConfigFolder("");
  m_temp.reset();
}

// Taking the failures also clears them, so a test that provokes some on purpose can check them
// here and still pass TearDown.
std::vector<std::string> UiTest::takeFailures() {
  std::vector<std::string> failures = dialogDriver().failures();
  dialogDriver().clearFailures();
  return failures;
}

std::string UiTest::transcriptText() const { return transcript().text(); }

ResourceScope::ResourceScope(HINSTANCE resources) : m_previous(AfxGetResourceHandle()) {
  AfxSetResourceHandle(resources);
}

// Puts back the handle found at construction, so nested scopes must end in reverse order.
ResourceScope::~ResourceScope() { AfxSetResourceHandle(m_previous); }

}  // namespace trlvhost
