// The undo history of one drawing: the steps of the commands and UNDO groups run on it, and
// the marks between them. Each outermost command is one step; everything done while an UNDO
// group is open (UNDO BEgin ... End) is one step. U and UNDO take steps back, the latest
// first, restoring the objects, tables, dictionaries, records and header variables.
//
// The history belongs to the database's content: reading a drawing into the database starts
// a new, empty history.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cmds/undo_step.h"
#include "db/open_protocol.h"

namespace trlvhost {

class UndoHistory : public WriteObserver {
 public:
  // [db alive] The history of db's content, made on first use; it records from then on.
  static UndoHistory& of(AcDbDatabase& db);
  explicit UndoHistory(AcDbDatabase& db) : m_db(&db) {}

  // A command starts or ends; the outermost one opens and closes a step unless a group holds it.
  void commandWillStart(const std::string& name);
  void commandEnded();
  // UNDO BEgin / End. endGroup is false when no group is open (nothing happens then).
  void beginGroup(const std::string& name);
  bool endGroup();
  bool groupOpen() const { return m_groupDepth > 0; }
  void mark();

  struct Result {
    int undone = 0;             // steps taken back
    std::vector<std::string> names;  // their names, latest first
    UndoFailure failure;        // the first object that could not be restored
    bool reachedMark = false;   // back(): a mark ended it
  };
  // Takes back up to count closed steps (marks passed are dropped). An open group is closed
  // first, so that its changes so far are one step.
  Result undo(int count);
  // Takes back every step after the last mark and drops that mark; without a mark, all.
  Result back();
  bool hasMark() const;
  // Closed steps that can be taken back.
  int stepCount() const;
  void clear();

  void willWrite(ObjectSlot& slot) override;
  void appended(ObjectSlot& slot) override;

 private:
  struct Entry {
    std::unique_ptr<UndoStep> step;  // null for a mark
  };
  void openStepIfNeeded(const std::string& name);
  void closeStepIfDone();
  Result takeBack(int count, bool toMark);

  AcDbDatabase* m_db;
  std::vector<Entry> m_entries;
  std::unique_ptr<UndoStep> m_open;
  int m_commandDepth = 0;
  int m_groupDepth = 0;
  bool m_restoring = false;
};

// [main thread] The editor's side: a command starts or ends on the working drawing (nothing
// without one). The end goes to the history the drawing has then, so a command that read a
// new drawing into it ends on that drawing's new history.
void undoCommandWillStart(const std::string& name);
void undoCommandEnded();

}  // namespace trlvhost
