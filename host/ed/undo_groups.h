// The bookkeeping of UNDO groups ("_UNDO" "_BEGIN" ... "_UNDO" "_END") and marks: how deep
// the groups stand and how many were closed. Undoing itself belongs to the undo layer.
#pragma once

namespace trlvhost {

class UndoGroups {
 public:
  void begin() { ++m_depth; }
  // Closes the innermost group; nothing when none is open.
  void end();
  void mark() { ++m_marks; }
  int depth() const { return m_depth; }
  int closedGroups() const { return m_closed; }
  int marks() const { return m_marks; }
  void reset() { *this = UndoGroups(); }

 private:
  int m_depth = 0;
  int m_closed = 0;
  int m_marks = 0;
};

UndoGroups& undoGroups();

}  // namespace trlvhost
