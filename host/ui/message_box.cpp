// Message boxes: shown in the transcript, answered by the dialog driver.
#include <vector>

#include "platform/host_text.h"
#include "platform/resource_library.h"
#include "ui/dialog_driver.h"
#include "ui/dialog_runner.h"
#include "transcript.h"
#include "uiapi.h"

namespace trlvhost {

namespace {

// Shows message boxes as transcript text and lets the dialog driver answer them. The entry points
// reduce their arguments to a text, a caption and a type; showMessageBox then writes the box, runs
// a MessageBoxRunner modally and writes the answer. The runner takes its ButtonSet from the type
// once, and play, accept and abandon are the three ways it gets an answer.
struct ButtonSet {
  UINT type;
  std::vector<int> buttons;
  int escape;  // the answer of Escape or of an abandoned box
};

const ButtonSet buttonSets[] = {
    {MB_OK, {IDOK}, IDOK},
    {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
    {MB_YESNO, {IDYES, IDNO}, IDNO},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL},
};

const ButtonSet& buttonsOf(UINT type) {
  for (const ButtonSet& set : buttonSets) {
    // The masked bits hold one number rather than flags, so they are compared whole: MB_YESNO |
    // MB_ICONQUESTION still finds the MB_YESNO row.
    if (set.type == (type & MB_TYPEMASK)) return set;
  }
  // An unlisted type gets the lone OK button, so the runner can rely on a set with at least one
  // button.
  return buttonSets[0];
}

class MessageBoxRunner : public DrivenWindow {
 public:
  MessageBoxRunner(UINT type) : m_set(buttonsOf(type)), m_type(type) {}

  std::string label() const override { return "message box"; }
  bool matches(const DialogAction& action) const override {
    return !action.dialogId && (action.dialogName.empty() || action.dialogName == "msgbox");
  }
  bool play(const DialogAction& action, std::string* why) override {
    int answer = 0;
    switch (action.verb) {
      case DialogVerb::Ok: answer = IDOK; break;
      case DialogVerb::Cancel: answer = IDCANCEL; break;
      case DialogVerb::Yes: answer = IDYES; break;
      case DialogVerb::No: answer = IDNO; break;
      default: *why = "a message box takes ok, cancel, yes or no"; return false;
    }
    // Only a button the box has can answer it. Cancel on an MB_YESNO box finds no IDCANCEL, so
    // m_answer stays 0 and the box stays open.
    for (int button : m_set.buttons) {
      if (button == answer) {
        m_answer = answer;
        return true;
      }
    }
    *why = "the message box has no " + resultName(answer) + " button";
    return false;
  }
  void accept() override {
    // Dividing by the first step of the default field gives a zero-based index: MB_DEFBUTTON3 is
    // 0x200, and 0x200 / 0x100 = 2. On a two-button box that index is out of range and the first
    // button is taken.
    std::size_t index = (m_type & MB_DEFMASK) / MB_DEFBUTTON2;
    m_answer = m_set.buttons[index < m_set.buttons.size() ? index : 0];
  }
  bool ended() const override { return m_answer != 0; }
  void abandon() override { m_answer = m_set.escape; }
  int answer() const { return m_answer; }
  std::string buttonNames() const {
    std::string names;
    for (int button : m_set.buttons) names += (names.empty() ? "" : "/") + resultName(button);
    return names;
  }

 private:
  const ButtonSet& m_set;
  UINT m_type;
  // Zero means unanswered, which works because no button id in the table is zero.
  int m_answer = 0;
};

int showMessageBox(const std::string& text, const char* caption, UINT type) {
  MessageBoxRunner box(type);
  std::string title = caption != nullptr && *caption != '\0' ? std::string(" \"") + caption + "\"" : "";
  const std::string body(trimmedOf(text, "\r\n"));
  transcript().write("[message box" + title + " (" + box.buttonNames() + "): " + body + "]\n");
  dialogDriver().runModal(box);
  transcript().write("[message box: " + resultName(box.answer()) + "]\n");
  return box.answer();
}

}  // namespace

}  // namespace trlvhost

int AfxMessageBox(LPCTSTR text, UINT type, UINT /*helpId*/) {
  return trlvhost::showMessageBox(text != nullptr ? text : "", nullptr, type);
}

int AfxMessageBox(UINT stringId, UINT type, UINT /*helpId*/) {
  // A string missing from the table shows an empty box on the platform; the transcript names it.
  const std::string* text = trlvhost::selectedResources().findString(stringId);
  return trlvhost::showMessageBox(text != nullptr ? *text : "(no string " + std::to_string(stringId) + ")", nullptr, type);
}

int MessageBox(HWND /*owner*/, LPCTSTR text, LPCTSTR caption, UINT type) {
  return trlvhost::showMessageBox(text != nullptr ? text : "", caption, type);
}
