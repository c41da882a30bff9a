// Helpers of the entity tests.
#include "entity_test_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "db/resbuf_dxf_filer.h"
#include "testing/test_tolerances.h"

namespace enttest {

// Gives the entity tests a working database and the round trip they compare with. groupsOf()
// writes an object's fields to a group list, readGroups() feeds such a list to another object, and
// describeFields() turns an object into text so that two of them can be compared as strings.
// findGroup() reaches into a list so that a test can check, alter or unlink one group.
EntityTest::EntityTest() { acdbHostApplicationServices()->setWorkingDatabase(&db); }

// The destructor body runs before the member db is destroyed, so the global pointer is cleared
// while the drawing still exists.
EntityTest::~EntityTest() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

AcDbObjectId EntityTest::addToModelSpace(AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
  // function that returns one.
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  space->close();
  return id;
}

ResbufPtr groupsOf(const AcDbObject& object, AcDbDatabase* db) {
  trlvhost::ResbufDxfWriter writer(db, AcDb::kFileFiler);
  EXPECT_EQ(object.dxfOutFields(&writer), Acad::eOk);
  return writer.release();
}

Acad::ErrorStatus readGroups(AcDbObject& object, const resbuf* groups, AcDbDatabase* db,
                             AcDb::FilerType type) {
  // The reader works on the caller's list, which the caller's ResbufPtr goes on owning.
  trlvhost::ResbufDxfReader reader(groups, db, type);
  return object.dxfInFields(&reader);
}

std::string describe(const resbuf* groups) {
  std::ostringstream out;
  char number[64];
  for (const resbuf* rb = groups; rb != nullptr; rb = rb->rbnext) {
    out << rb->restype << '=';
    // A resbuf value is a union, so the group code has to decide which member may be read.
    switch (acdbGroupCodeToType(rb->restype)) {
      case RTSTR: out << (rb->resval.rstring ? rb->resval.rstring : "(null)"); break;
      case RTREAL:
        std::snprintf(number, sizeof number, "%.9g", rb->resval.rreal);
        out << number;
        break;
      case RT3DPOINT:
        for (double c : rb->resval.rpoint) {
          // Exact zero avoids "-0" against "0" after a round trip through another frame.
          std::snprintf(number, sizeof number, "%.9g ", std::fabs(c) < trlvhost::test::kRoundOff ? 0.0 : c);
          out << number;
        }
        break;
      case RTSHORT: out << rb->resval.rint; break;
      case RTLONG: out << rb->resval.rlong; break;
      case RTENAME: out << rb->resval.rlname[0] << ':' << rb->resval.rlname[1]; break;
      default: out << '?';
    }
    out << '\n';
  }
  return out.str();
}

std::string describeFields(const AcDbObject& object, AcDbDatabase* db) {
  ResbufPtr groups = groupsOf(object, db);
  std::string text = describe(groups.get());
  // The handle and owner lead the list; the fields follow the first subclass marker.
  return text.substr(text.find("100="));
}

resbuf* findGroup(resbuf* groups, int code, const char* text, resbuf** previous) {
  resbuf* before = nullptr;
  // before trails rb by one node and is null while rb is the head.
  for (resbuf* rb = groups; rb != nullptr; before = rb, rb = rb->rbnext) {
    if (rb->restype != code) continue;
    // A node with a null string matches no text. Since this reads the string member of the union,
    // text may be given only with codes that hold strings.
    if (text != nullptr && (rb->resval.rstring == nullptr || std::strcmp(rb->resval.rstring, text) != 0))
      continue;
    // previous becomes null when the match is the head of the list, and is left as it was when
    // nothing matches.
    if (previous != nullptr) *previous = before;
    return rb;
  }
  return nullptr;
}

std::unique_ptr<AcDbEntity> make(const EntityFactory& factory) {
  return std::unique_ptr<AcDbEntity>(factory());
}

}  // namespace enttest
