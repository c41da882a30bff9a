// The dialog driver: the queue of actions that open dialogs and message boxes play instead of
// a user, fed from C++ (tests) or from the '>' lines of an input script (the editor).
//
// A modal dialog takes actions from the front of the queue until it ends; when the queue is
// empty it asks the line source (the editor's script) for its next line if that line is a
// '>' line; with nothing left the dialog is accepted with its values. A line that names
// another dialog than the one open, a bad control or a failing action is a failure: the
// transcript says what went wrong ("*** dialog script: ..."), the queue is emptied, the open
// dialog is cancelled, and failures() keeps the message so that the shell or the test stops.
// Between commands, a '>' line given to queueLine is played at once on the open modeless
// dialog (the last one opened, or the one the line names).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog_action.h"

namespace trlvhost {

// A window the driver plays actions on: a dialog, a property sheet, a message box, a common
// dialog.
class DrivenWindow {
 public:
  virtual ~DrivenWindow() = default;
  // "dialog 348", "message box", "property sheet" (for the transcript and failures).
  virtual std::string label() const = 0;
  // True when the action may be played here: no dialog named, or this one's id or name.
  virtual bool matches(const DialogAction& action) const = 0;
  // Plays the action; false with the reason when it cannot be played here.
  virtual bool play(const DialogAction& action, std::string* why) = 0;
  // No more actions: accept with the current values (OK, or the default button).
  virtual void accept() = 0;
  virtual bool ended() const = 0;
  // Ends without handlers (after a failure) with IDCANCEL.
  virtual void abandon() = 0;
  // A modeless window's action between commands is over: who keeps the focus.
  virtual void modelessActionEnded() {}
};

class DialogDriver {
 public:
  // [main thread] Appends an action (tests).
  void queue(DialogAction action);
  // [main thread] Parses a '>' line and queues it; between commands, plays it at once on the
  // open modeless dialog. false with the reason when the line is not valid (nothing queued).
  bool queueLine(std::string_view line, std::string* why);
  // [main thread] A '>' line the script gives at a prompt: taken by the dialog open when it is
  // read (queued for the modal one running, else played on the open modeless one it matches).
  // false with the reason when the line is not valid or no dialog is open to take it: a line
  // is never kept for a dialog that opens later.
  bool takeScriptLine(std::string_view line, std::string* why);
  // [main thread] Where a modal dialog with an empty queue gets its next line: the source
  // returns true with the line when the script's next line starts with '>' (and consumes
  // it), false otherwise (leaving it). Null: no source.
  void setLineSource(std::function<bool(std::string& line)> source) { m_source = std::move(source); }
  const std::function<bool(std::string& line)>& lineSource() const { return m_source; }

  std::size_t pending() const { return m_queue.size(); }
  // The first action no dialog has played yet; null when none is left.
  const DialogAction* firstPending() const { return m_queue.empty() ? nullptr : &m_queue.front(); }
  void clearQueue() { m_queue.clear(); }
  const std::vector<std::string>& failures() const { return m_failures; }
  void clearFailures() { m_failures.clear(); }

  // [main thread] Records a failure: "*** dialog script: MESSAGE" in the transcript, the
  // queue emptied.
  void fail(const std::string& message);

  // Runs a modal window: plays actions until it ends (see above).
  void runModal(DrivenWindow& window);
  // Modeless windows, most recent last. The driver owns them; a closed one is freed when no
  // action is being played.
  void openModeless(std::unique_ptr<DrivenWindow> window);
  void closeModeless(DrivenWindow* window);
  bool modalRunning() const { return m_modalDepth > 0; }

 private:
  std::optional<DialogAction> next();
  // Plays one action on the window; false after a failure.
  bool playOn(DrivenWindow& window, const DialogAction& action);
  bool playChecked(DrivenWindow& window, const DialogAction& action);
  DrivenWindow* modelessFor(const DialogAction& action);
  std::deque<DialogAction> m_queue;
  std::function<bool(std::string&)> m_source;
  std::vector<std::string> m_failures;
  std::vector<std::unique_ptr<DrivenWindow>> m_modeless;
  std::vector<std::unique_ptr<DrivenWindow>> m_closed;
  int m_playing = 0;
  int m_modalDepth = 0;
};

// The host's one driver.
DialogDriver& dialogDriver();

}  // namespace trlvhost
