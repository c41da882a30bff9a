// Bad DXF input is refused with the platform's status and leaves the entity as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "entity_samples.h"
#include "entity_test_support.h"

namespace enttest {
namespace {

// Spoils one thing in the groups an entity has just written, reads them back into that same
// entity, and checks both the status and that its fields did not change. Each row of kCases
// supplies the entity, the edit to its group list, the kind of filer and the status expected. The
// small list helpers edit the linked resbufs in place, and the edits look for groups by code
// without a null check, so a row must spoil a group that its entity really writes.
resbuf* newGroup(int code) { return acutNewRb(code); }

void insertAfter(resbuf* node, resbuf* added) {
  added->rbnext = node->rbnext;
  node->rbnext = added;
}

// The node is cut loose before the release, since acutRelRb frees a whole chain and would take the
// rest of the list with it. There must be a node after previous.
void removeAfter(resbuf* previous) {
  resbuf* gone = previous->rbnext;
  previous->rbnext = gone->rbnext;
  gone->rbnext = nullptr;
  acutRelRb(gone);
}

// spoil edits the list in place and must leave it well linked, because the test goes on to read it
// and then frees it.
struct Case {
  const char* name;
  EntityFactory make;
  std::function<void(resbuf*)> spoil;
  AcDb::FilerType filer;
  Acad::ErrorStatus status;
};

const Case kCases[] = {
    {"missing subclass marker in a file", [] { return new AcDbLine({0, 0, 0}, {1, 1, 0}); },
     [](resbuf* g) {
       resbuf* previous = nullptr;
       // The list is singly linked, so removing the marker needs the node before it, which
       // findGroup hands back through its last argument.
       findGroup(g, 100, "AcDbLine", &previous);
       removeAfter(previous);
     },
     AcDb::kFileFiler, Acad::eBadDxfSequence},
    {"marker of another class", [] { return new AcDbLine({0, 0, 0}, {1, 1, 0}); },
     [](resbuf* g) {
       resbuf* marker = findGroup(g, 100, "AcDbLine");
       // The list owns its strings, so the old one is freed before its pointer is overwritten.
       std::free(marker->resval.rstring);
       marker->resval.rstring = acutNewString("AcDbCircle");
     },
     AcDb::kBagFiler, Acad::eBadDxfSequence},
    {"group the section has no place for", [] { return new AcDbLine({0, 0, 0}, {1, 1, 0}); },
     [](resbuf* g) {
       resbuf* real = newGroup(40);
       real->resval.rreal = 2.0;
       // Placed behind the start point, the 40 falls inside the line's own section.
       insertAfter(findGroup(g, 10), real);
     },
     AcDb::kFileFiler, Acad::eInvalidDxfCode},
    {"vertex width before any vertex",
     [] {
       auto* p = new AcDbPolyline();
       p->addVertexAt(0, {1, 1});
       return p;
     },
     [](resbuf* g) {
       resbuf* width = newGroup(40);
       width->resval.rreal = 1.0;
       // The 40 lands right behind the vertex count, ahead of the first vertex it could belong to.
       insertAfter(findGroup(g, 90), width);
     },
     AcDb::kFileFiler, Acad::eBadDxfSequence},
    {"circle of no radius", [] { return new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 2.0); },
     [](resbuf* g) { findGroup(g, 40)->resval.rreal = 0.0; }, AcDb::kFileFiler, Acad::eInvalidInput},
    {"hatch with fewer loops than declared",
     [] {
       auto* h = new AcDbHatch();
       // One loop is appended, so the count of 2 set below promises a loop that the groups do not
       // contain.
       h->appendLoop(AcDbHatch::kExternal, {{0, 0}, {1, 0}, {1, 1}}, {});
       return h;
     },
     [](resbuf* g) { findGroup(g, 91)->resval.rlong = 2; }, AcDb::kFileFiler, Acad::eBadDxfSequence},
    {"attribute without a tag", [] { return new AcDbAttribute({0, 0, 0}, "v", "TAG"); },
     [](resbuf* g) {
       resbuf* tag = findGroup(g, 2);
       std::free(tag->resval.rstring);
       tag->resval.rstring = acutNewString("");
     },
     AcDb::kFileFiler, Acad::eInvalidInput},
    {"zero normal", [] { return new AcDbArc({0, 0, 0}, 1.0, 0.0, 1.0); },
     [](resbuf* g) {
       resbuf* normal = findGroup(g, 210);
       // The arc's normal is the Z axis, so clearing z leaves (0, 0, 0).
       normal->resval.rpoint[2] = 0.0;
     },
     AcDb::kFileFiler, Acad::eInvalidInput},
};

class BadDxfInputTest : public EntityTest {};

TEST_F(BadDxfInputTest, IsRefusedAndChangesNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> entity = make(c.make);
    AcCmColor trueColor;
    // A true colour makes the entity file group 420, which is changed further down.
    ASSERT_EQ(trueColor.setRGB(10, 20, 30), Acad::eOk);
    ASSERT_EQ(entity->setColor(trueColor), Acad::eOk);
    std::string before = describeFields(*entity, &db);
    ResbufPtr groups = groupsOf(*entity, &db);
    // The common properties in the input change too; they must be put back as well.
    resbuf* layer = findGroup(groups.get(), 8);
    std::free(layer->resval.rstring);
    layer->resval.rstring = acutNewString("ELSEWHERE");
    // The entity's own colour is 0x0A141E (10, 20, 30), so a colour left over from the refused
    // input would show in the comparison.
    findGroup(groups.get(), 420)->resval.rlong = 0x405060;
    c.spoil(groups.get());
    EXPECT_EQ(readGroups(*entity, groups.get(), &db, c.filer), c.status);
    EXPECT_EQ(describeFields(*entity, &db), before);
  }
}

}  // namespace
}  // namespace enttest
