// Queued answers for the editor in tests.
#include "testing/editor_input.h"

#include <gtest/gtest.h>

#include "ed/command_stack.h"
#include "ed/editor.h"
#include "docapi.h"
#include "ed/graphics_log.h"
#include "ed/lisp.h"
#include "ed/pickfirst.h"
#include "ed/undo_groups.h"
#include "transcript.h"

namespace trlvtest {

// Brings the editor's shared state back to a known start, then installs the queue that operator<<
// and script fill and runCommands plays. The dry handler is set before the feed is installed, so
// no prompt can meet an empty queue without being counted. It captures this, which holds because
// the class cannot be copied. An expected dry prompt still counts in m_dry.
EditorInput::EditorInput() {
  trlvhost::editor().reset();
  trlvhost::resetSysVars();
  trlvhost::resetEditorState();
  trlvhost::clearLispFunctions();
  trlvhost::setLispModuleLink(trlvhost::loaderLispModuleLink());
  trlvhost::commandStack().removeModuleGroups();
  trlvhost::graphicsLog().clear();
  trlvhost::clearStatusText();
  trlvhost::setPickfirst(std::nullopt);
  trlvhost::undoGroups().reset();
  trlvhost::transcript().clear();
  m_feed.setOnDry([this](std::string_view prompt) {
    ++m_dry;
    if (!m_expectDry) {
      ADD_FAILURE() << "the input queue ran dry at the prompt \"" << prompt << "\"";
    }
  });
  m_scope.emplace(m_feed);
}

EditorInput::~EditorInput() = default;

EditorInput& EditorInput::operator<<(std::string line) {
  m_feed.appendLine(std::move(line));
  return *this;
}

EditorInput& EditorInput::script(std::string_view text) {
  m_feed.appendText(text);
  return *this;
}

trlvhost::ScriptOutcome runCommands() {
  trlvhost::InputFeed* feed = trlvhost::editor().topFeed();
  // With no feed installed there is nothing to play, and the caller gets a default outcome.
  if (feed == nullptr) return {};
  return trlvhost::runInput(*feed);
}

const std::string& transcriptText() { return trlvhost::transcript().text(); }

}  // namespace trlvtest
