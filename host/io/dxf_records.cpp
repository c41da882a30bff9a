// Splitting DXF groups into sections and records.
#include "io/dxf_records.h"

#include <strings.h>

#include <algorithm>

#include "io/c_locale_number.h"

namespace trlvhost {

const DxfGroup* DxfRecord::find(int code) const {
  for (const DxfGroup& group : groups) {
    if (group.code == code) return &group;
  }
  return nullptr;
}

IoResult failureAt(Acad::ErrorStatus status, const std::string& what, int line) {
  return IoResult::failure(status, what + " at line " + std::to_string(line));
}

namespace {

bool isHeader(const DxfSectionPlace& section) { return strcasecmp(section.name.c_str(), "HEADER") == 0; }

IoResult notRecordStart(const std::string& section, const DxfGroup& group) {
  return failureAt(Acad::eBadDxfSequence, "expected a 0 group in section " + section +
                                              ", found group " + std::to_string(group.code),
                   group.line);
}

// The order of sections in the groups of a file, followed a group at a time; the first fault
// is kept.
class SectionOrder {
 public:
  explicit SectionOrder(DxfSectionScan& scan) : m_scan(scan) {}

  // The cursor in after already stands past group, so the copy stored with a section's name starts
  // at its body. For 0/SECTION, 2/ENTITIES, 0/LINE, 0/ENDSEC the state goes from Between to Named
  // to Body, stays there for LINE, and returns to Between.
  void take(const DxfGroup& group, const DxfGroupCursor& after) {
    // Groups after a fault change nothing here, though scanSections keeps reading them so that
    // their values still get checked.
    if (!m_fault.ok()) return;
    switch (m_state) {
      case State::Between:
        if (!group.is(0, "SECTION")) {
          m_fault = failureAt(Acad::eBadDxfSequence,
                              "expected 0/SECTION, found " + std::to_string(group.code) + "/" +
                                  std::string(trimBlanks(group.text)),
                              group.line);
          return;
        }
        m_line = group.line;
        m_state = State::Named;
        return;
      case State::Named:
        if (group.code != 2) {
          m_fault = unnamed();
          return;
        }
        m_scan.sections.push_back(
            DxfSectionPlace{std::string(trimBlanks(group.text)), m_line, after});
        m_state = State::Body;
        return;
      case State::Body:
        if (group.is(0, "ENDSEC")) {
          m_state = State::Between;
        } else if ((group.code == 5 || group.code == 105) && !isHeader(m_scan.sections.back())) {
          // Handles are hexadecimal, so 2A counts as 42. HEADER is left out because its handle
          // groups hold variables such as $HANDSEED, not handles of objects.
          m_scan.highestHandle = std::max(m_scan.highestHandle,
                                          AcDbHandle(std::string(trimBlanks(group.text)).c_str()).value());
        }
        return;
    }
  }

  IoResult end(int endLine) const {
    if (!m_fault.ok()) return m_fault;
    if (m_state == State::Named) return unnamed();
    if (m_state == State::Body) {
      return failureAt(Acad::eEndOfFile,
                       "unexpected end of file: section " + m_scan.sections.back().name +
                           " is not ended (the file is truncated)",
                       endLine);
    }
    return IoResult::success();
  }

 private:
  enum class State { Between, Named, Body };
  IoResult unnamed() const { return failureAt(Acad::eBadDxfSequence, "section without a name", m_line); }

  DxfSectionScan& m_scan;
  State m_state = State::Between;
  int m_line = 0;
  IoResult m_fault = IoResult::success();
};

}  // namespace

IoResult scanSections(std::string_view text, DxfSectionScan& scan) {
  scan = DxfSectionScan{};
  DxfGroupCursor cursor(text);
  SectionOrder order(scan);
  DxfGroup group;
  bool atEnd = false;
  for (;;) {
    IoResult result = cursor.check(group, atEnd);
    if (!result.ok()) return result;
    if (atEnd) return order.end(cursor.endLine());
    order.take(group, cursor);
  }
}

// The cursor is a copy, so the section's stored place does not move and the body can be read
// again. A failed read also ends the list, without an error.
std::vector<DxfGroup> bodyGroups(DxfGroupCursor body) {
  std::vector<DxfGroup> groups;
  DxfGroup group;
  while (body.next(group) && !group.is(0, "ENDSEC")) groups.push_back(std::move(group));
  return groups;
}

DxfRecordStream::DxfRecordStream(const DxfSectionPlace& section)
    : m_section(section.name), m_cursor(section.body) {
  // One group is read ahead, since a record's end shows only in the 0 group after it. An empty
  // section leaves m_hasNext false.
  m_hasNext = m_cursor.next(m_next) && !m_next.is(0, "ENDSEC");
}

IoResult DxfRecordStream::start() const {
  if (m_hasNext && m_next.code != 0) return notRecordStart(m_section, m_next);
  return IoResult::success();
}

bool DxfRecordStream::next(DxfRecord& record) {
  if (!m_hasNext || m_next.code != 0) return false;
  record.type = std::string(trimBlanks(m_next.text));
  record.line = m_next.line;
  m_groups.clear();
  // Stays false if the text stops before another 0 group, which makes this record the last.
  // Otherwise that 0 group waits in m_next: for 0/LINE, 8/0, 0/CIRCLE the LINE record gets the 8
  // group and CIRCLE starts the next call.
  m_hasNext = false;
  DxfGroup group;
  while (m_cursor.next(group)) {
    if (group.code == 0) {
      m_hasNext = !group.is(0, "ENDSEC");
      m_next = std::move(group);
      break;
    }
    m_groups.push_back(std::move(group));
  }
  // Set only after the loop, since push_back can move the vector's storage and leave an earlier
  // span dangling.
  record.groups = m_groups;
  return true;
}

}  // namespace trlvhost
