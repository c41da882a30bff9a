// The undo history: steps opened and closed around commands and groups, marks, and taking
// steps back.
#include "cmds/undo_history.h"

#include "db/database_store.h"

namespace trlvhost {

UndoHistory& UndoHistory::of(AcDbDatabase& db) {
  std::unique_ptr<WriteObserver>& observer = db.store().writeObserver;
  auto* history = dynamic_cast<UndoHistory*>(observer.get());
  if (history == nullptr) {
    observer = std::make_unique<UndoHistory>(db);
    history = static_cast<UndoHistory*>(observer.get());
  }
  return *history;
}

void UndoHistory::openStepIfNeeded(const std::string& name) {
  if (!m_open) m_open = std::make_unique<UndoStep>(*m_db, name);
}

void UndoHistory::closeStepIfDone() {
  if (!m_open || m_commandDepth > 0 || m_groupDepth > 0) return;
  if (m_open->close()) m_entries.push_back({std::move(m_open)});
  m_open.reset();
}

void UndoHistory::commandWillStart(const std::string& name) {
  ++m_commandDepth;
  openStepIfNeeded(name);
}

void UndoHistory::commandEnded() {
  if (m_commandDepth > 0) --m_commandDepth;
  closeStepIfDone();
}

void UndoHistory::beginGroup(const std::string& name) {
  // The outermost group names its step, also when a command (UNDO itself) opened it.
  if (m_groupDepth++ == 0 && m_open) m_open->rename(name);
  openStepIfNeeded(name);
}

bool UndoHistory::endGroup() {
  if (m_groupDepth == 0) return false;
  --m_groupDepth;
  closeStepIfDone();
  return true;
}

void UndoHistory::mark() {
  if (m_groupDepth > 0) return;  // a mark inside a group would split it
  m_entries.push_back({nullptr});
}

bool UndoHistory::hasMark() const {
  for (const Entry& entry : m_entries) {
    if (!entry.step) return true;
  }
  return false;
}

int UndoHistory::stepCount() const {
  int count = 0;
  for (const Entry& entry : m_entries) count += entry.step ? 1 : 0;
  return count;
}

void UndoHistory::clear() {
  m_entries.clear();
  m_open.reset();
  m_commandDepth = 0;
  m_groupDepth = 0;
}

UndoHistory::Result UndoHistory::takeBack(int count, bool toMark) {
  // The changes of an open group so far become a step of their own; an open command's step
  // (the UNDO command itself) stays open and records nothing while steps are taken back.
  if (m_groupDepth > 0) {
    m_groupDepth = 0;
    int commands = m_commandDepth;
    m_commandDepth = 0;
    closeStepIfDone();
    m_commandDepth = commands;
  }
  Result result;
  m_restoring = true;
  while (!m_entries.empty() && (toMark || result.undone < count)) {
    Entry entry = std::move(m_entries.back());
    m_entries.pop_back();
    if (!entry.step) {
      if (toMark) {
        result.reachedMark = true;
        break;
      }
      continue;
    }
    UndoFailure failure = entry.step->undo();
    if (!failure.ok() && result.failure.ok()) result.failure = failure;
    result.names.push_back(entry.step->name());
    ++result.undone;
  }
  m_restoring = false;
  if (m_open) m_open = std::make_unique<UndoStep>(*m_db, m_open->name());
  return result;
}

UndoHistory::Result UndoHistory::undo(int count) { return takeBack(count, false); }

UndoHistory::Result UndoHistory::back() { return takeBack(0, true); }

void UndoHistory::willWrite(ObjectSlot& slot) {
  if (m_open && !m_restoring) m_open->noteWillWrite(slot);
}

void UndoHistory::appended(ObjectSlot& slot) {
  if (m_open && !m_restoring) m_open->noteAppended(slot);
}

void undoCommandWillStart(const std::string& name) {
  if (AcDbDatabase* db = acdbCurDwg()) UndoHistory::of(*db).commandWillStart(name);
}

void undoCommandEnded() {
  if (AcDbDatabase* db = acdbCurDwg()) UndoHistory::of(*db).commandEnded();
}

}  // namespace trlvhost
