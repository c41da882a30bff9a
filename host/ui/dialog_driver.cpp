// The dialog driver's queue, its modal loop and the modeless dialogs.
#include "ui/dialog_driver.h"

#include <algorithm>

#include "transcript.h"

namespace trlvhost {

// Plays scripted actions on dialog windows. Actions come from a queue first and then from a line
// source, and runModal takes them one by one until its window ends. Outside a modal loop, a line
// goes straight to an open modeless dialog that matches it. Both routes meet in playOn, which
// checks that the window is the expected one. A failure is noted in the transcript and in a list,
// and clears the queue.
void DialogDriver::queue(DialogAction action) { m_queue.push_back(std::move(action)); }

// With no modal loop running, a matching modeless dialog plays the line at once. Otherwise the
// line waits for a modal dialog that may open later. True means only that the line was accepted; a
// failure while playing it is reported through fail().
bool DialogDriver::queueLine(std::string_view line, std::string* why) {
  auto action = parseDialogLine(line, why);
  if (!action) return false;
  if (m_modalDepth == 0) {
    if (DrivenWindow* window = modelessFor(*action)) {
      playOn(*window, *action);
      return true;
    }
  }
  m_queue.push_back(std::move(*action));
  return true;
}

// Differs from queueLine when no dialog is open: the line is refused with a reason and not kept
// for later.
bool DialogDriver::takeScriptLine(std::string_view line, std::string* why) {
  auto action = parseDialogLine(line, why);
  if (!action) return false;
  if (m_modalDepth > 0) {
    m_queue.push_back(std::move(*action));
    return true;
  }
  DrivenWindow* window = modelessFor(*action);
  if (window == nullptr) {
    *why = "'" + std::string(line) + "' was read while no dialog was open to take it";
    return false;
  }
  playOn(*window, *action);
  return true;
}

void DialogDriver::fail(const std::string& message) {
  transcript().write("\n*** dialog script: " + message + "\n");
  m_failures.push_back(message);
  // The waiting actions were written for the state that has just gone wrong, so none of them may
  // reach another dialog.
  m_queue.clear();
}

std::optional<DialogAction> DialogDriver::next() {
  if (!m_queue.empty()) {
    DialogAction action = std::move(m_queue.front());
    m_queue.pop_front();
    return action;
  }
  std::string line;
  // The source is asked only when the queue is empty. An empty result means either that no line is
  // left or that a line could not be parsed; runModal tells the two apart by the failure count.
  if (!m_source || !m_source(line)) return std::nullopt;
  std::string why;
  auto action = parseDialogLine(line, &why);
  if (!action) {
    fail("'" + line + "': " + why);
    return std::nullopt;
  }
  return action;
}

bool DialogDriver::playOn(DrivenWindow& window, const DialogAction& action) {
  // Counts calls and is not a flag, because playing an action can lead to another playOn. Windows
  // closed meanwhile are kept in m_closed and destroyed only when the outermost call is done, as
  // `window` may be one of them.
  ++m_playing;
  bool played = playChecked(window, action);
  if (played && m_modalDepth == 0 && !window.ended()) window.modelessActionEnded();
  if (--m_playing == 0) m_closed.clear();
  return played;
}

bool DialogDriver::playChecked(DrivenWindow& window, const DialogAction& action) {
  // Written before the checks, so the transcript shows the action ahead of any failure it causes.
  transcript().write(describeAction(action) + "\n");
  if (!window.matches(action)) {
    fail("out of step: " + window.label() + " is open, '" + describeAction(action) +
         "' expects another");
    window.abandon();
    return false;
  }
  std::string why;
  if (!window.play(action, &why)) {
    fail(window.label() + ": '" + describeAction(action) + "': " + why);
    if (!window.ended()) window.abandon();
    return false;
  }
  return true;
}

void DialogDriver::runModal(DrivenWindow& window) {
  ++m_modalDepth;
  // Failures are compared with the count at the start, so old ones do not end this dialog. A
  // failure in a dialog nested inside this one raises the count and abandons this one too.
  std::size_t failuresBefore = m_failures.size();
  while (!window.ended()) {
    // After a failure the rest of the script does not belong to this dialog any more.
    if (m_failures.size() > failuresBefore) {
      window.abandon();
      break;
    }
    auto action = next();
    if (!action) {
      // next() failed on a bad line, so the loop goes round again and abandons the window. Without
      // this test the dialog would be accepted as if the script had simply ended.
      if (m_failures.size() > failuresBefore) continue;
      transcript().write("[" + window.label() + " accepted]\n");
      window.accept();
      // Accepting can leave the window open. With no actions left the loop could never end it, so
      // it is abandoned.
      if (!window.ended()) {
        fail(window.label() + " could not be accepted with its values");
        window.abandon();
      }
      break;
    }
    if (!playOn(window, *action)) break;
  }
  --m_modalDepth;
}

void DialogDriver::openModeless(std::unique_ptr<DrivenWindow> window) { m_modeless.push_back(std::move(window)); }

void DialogDriver::closeModeless(DrivenWindow* window) {
  auto it = std::find_if(m_modeless.begin(), m_modeless.end(), [window](const auto& w) { return w.get() == window; });
  if (it == m_modeless.end()) return;
  // Ownership is moved out before the erase, which would otherwise destroy the window at once. If
  // an action is being played, the window goes to m_closed; if not, it is destroyed on return.
  std::unique_ptr<DrivenWindow> closed = std::move(*it);
  m_modeless.erase(it);
  if (m_playing > 0) m_closed.push_back(std::move(closed));
}

DrivenWindow* DialogDriver::modelessFor(const DialogAction& action) {
  // Searches from the newest dialog back, so when several match, the one opened last gets the
  // action. Windows that have ended but are still listed are passed over.
  for (auto it = m_modeless.rbegin(); it != m_modeless.rend(); ++it) {
    if (!(*it)->ended() && (*it)->matches(action)) return it->get();
  }
  return nullptr;
}

DialogDriver& dialogDriver() {
  static DialogDriver instance;
  return instance;
}

}  // namespace trlvhost
