// A modeless dialog's button between commands: it gives the focus to the main window,
// prompts from the script, queues a command string on the document, and the host asks it
// whether it keeps the focus afterwards. The resource-handle stack it is created under.
#include <gtest/gtest.h>

#include "docapi.h"
#include "edapi.h"
#include "templates_fixture.h"
#include "testing/editor_input.h"

namespace trlvhost {
namespace {

// Logs the name of each command as it starts. The object is registered with the editor for exactly
// its own lifetime; without the removal in the destructor the editor would go on calling a
// destroyed reactor.
class Recorder : public AcEditorReactor {
 public:
  Recorder() { acedEditor->addReactor(this); }
  ~Recorder() override { acedEditor->removeReactor(this); }
  void commandWillStart(const char* command) override { commands.push_back(command); }
  std::vector<std::string> commands;
};

// The settings box of template 300 with a button that picks a point in the drawing.
class PickingDialog : public CDialog {
 public:
  CButton pick;
  // The tests set keepFocus and echo before the dialog is created or clicked; picked stays empty
  // until a point has been given.
  bool keepFocus = true;
  bool echo = false;
  std::vector<double> picked;

 protected:
  BOOL OnInitDialog() override {
    // The id 2001 ties three places together: this button, the message map entry that leads to
    // OnPick, and the script's click line.
    pick.Create("Pick", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, CRect(70, 40, 110, 55),
                this, 2001);
    return CDialog::OnInitDialog();
  }
  void OnPick() {
    // The focus is handed over before the prompt. Whether it stays with the main window is decided
    // later, by the answer to WM_ACAD_KEEPFOCUS.
    acedGetAcadFrame()->SetFocus();
    ads_point at;
    // picked changes only on RTNORM, so a cancelled prompt leaves the previous value.
    if (acedGetPoint(nullptr, "\nPick a point: ", at) == RTNORM) picked = {at[0], at[1]};
    // This only queues the string on the current document; the command starts once the handler has
    // returned and commands are being run. The newline ends the command name as Enter would.
    acDocManager->sendStringToExecute(acDocManager->curDocument(), "_REDRAW\n", false, true, echo);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Answered here rather than in the message map; other messages must go on to the base class,
    // or the button's click would never reach OnPick.
    if (message == WM_ACAD_KEEPFOCUS) return keepFocus ? TRUE : FALSE;
    return CDialog::WindowProc(message, wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PickingDialog, CDialog)
  ON_BN_CLICKED(2001, &PickingDialog::OnPick)
END_MESSAGE_MAP()

class ModelessActionsTest : public TemplatesTest {
 protected:
  void SetUp() override {
    TemplatesTest::SetUp();
    // The document is opened after the base fixture is ready and closed before it is torn down.
    m_doc = openDocument();
  }
  void TearDown() override {
    closeDocument(m_doc);
    TemplatesTest::TearDown();
  }
  AcApDocument* m_doc = nullptr;
};

TEST_F(ModelessActionsTest, AButtonPromptsThenItsQueuedStringRunsAndTheFocusIsAsked) {
  struct Case {
    const char* name;
    bool keepFocus;
    bool echo;
  };
  for (const Case& c : {Case{"keeps the focus, no echo", true, false},
                        Case{"gives it up, echoed", false, true}}) {
    SCOPED_TRACE(c.name);
    trlvtest::EditorInput input;
    Recorder recorder;
    PickingDialog dialog;
    dialog.keepFocus = c.keepFocus;
    dialog.echo = c.echo;
    ASSERT_TRUE(dialog.Create(300));
    // The first line clicks the button at the command prompt, the second answers the point prompt
    // that OnPick opens: "5,7" becomes {5.0, 7.0}.
    input << "> click 2001" << "5,7";
    input.expectToRunDry();  // the "Command:" that took the click finds nothing after it
    trlvtest::runCommands();
    EXPECT_EQ(dialog.picked, (std::vector<double>{5.0, 7.0}));
    // The reactor receives the name without the leading underscore and the newline of the queued
    // string.
    EXPECT_EQ(recorder.commands, std::vector<std::string>{"REDRAW"});
    const std::string& text = trlvtest::transcriptText();
    EXPECT_NE(text.find("Pick a point: 5,7"), std::string::npos) << text;
    // Checked in both directions: the string must appear when echo is set and must be absent when
    // it is not.
    EXPECT_EQ(text.find("_REDRAW") != std::string::npos, c.echo) << text;
    EXPECT_TRUE(m_doc->queuedStrings().empty());
    CWnd* focus = CWnd::GetFocus();
    EXPECT_EQ(focus == acedGetAcadFrame(), !c.keepFocus);
    dialog.DestroyWindow();
  }
}

TEST_F(ModelessActionsTest, QueuedStringsWaitForTheirDocument) {
  trlvtest::EditorInput input;
  Recorder recorder;
  // Opening a second document makes m_doc a background document, so the string sent to it below
  // has to wait.
  AcApDocument* other = openDocument();  // now current
  EXPECT_EQ(acDocManager->sendStringToExecute(m_doc, "_REDRAW\n", false, true, false), Acad::eOk);
  // A null document is refused outright and nothing is queued for it.
  EXPECT_EQ(acDocManager->sendStringToExecute(nullptr, "_REDRAW\n"), Acad::eInvalidInput);
  trlvtest::runCommands();
  EXPECT_TRUE(recorder.commands.empty());
  closeDocument(other);  // m_doc is current again
  trlvtest::runCommands();
  // One entry shows that the waiting string ran once, when its document became current, and that
  // the refused one never ran.
  EXPECT_EQ(recorder.commands, std::vector<std::string>{"REDRAW"});
}

TEST_F(ModelessActionsTest, ResourceHandlesNestAndAPopTooManyIsReported) {
  const HINSTANCE before = AfxGetResourceHandle();
  const HINSTANCE host = AfxGetInstanceHandle();
  const HINSTANCE module = acrxGetModuleInstance();
  // Pushes and pops mirror each other: module, then host on top; the first pop brings back module,
  // the second the handle that was set before the test.
  acDocManager->pushResourceHandle(module);
  EXPECT_EQ(AfxGetResourceHandle(), module);
  acDocManager->pushResourceHandle(host);
  EXPECT_EQ(AfxGetResourceHandle(), host);
  acDocManager->popResourceHandle();
  EXPECT_EQ(AfxGetResourceHandle(), module);
  acDocManager->popResourceHandle();
  EXPECT_EQ(AfxGetResourceHandle(), before);
  // A third pop against two pushes changes nothing and is reported in the transcript.
  acDocManager->popResourceHandle();
  EXPECT_EQ(AfxGetResourceHandle(), before);
  EXPECT_NE(transcriptText().find("popResourceHandle: no resource handle was pushed"),
            std::string::npos);
}

}  // namespace
}  // namespace trlvhost
