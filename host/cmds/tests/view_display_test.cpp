// ZOOM, VPOINT, SHADEMODE, PSPACE, MSPACE, MVIEW and VPLAYER on model space and a layout;
// POINT and 3DFACE.
#include <gtest/gtest.h>

#include "cmds/display_modes.h"
#include "cmds/view_state.h"
#include "ed/editor_vars.h"
#include "edapi.h"
#include "testing/cmds_draw_fixture.h"

namespace {

using trlvtest::withEntity;

constexpr double kTol = 1e-9;  // exact inputs, rounding only

// The helpers read the state left by the commands each test runs, so the order of the run() calls
// within a test matters.
class ViewDisplay : public trlvtest::CommandFixture {
 protected:
  // A failed read marks the test as failed but does not stop it; the checks that follow then see a
  // default ViewState.
  trlvhost::ViewState view() {
    trlvhost::ViewState v;
    EXPECT_TRUE(trlvhost::readCurrentView(db(), v));
    return v;
  }
  bool hasText(const char* text) { return trlvtest::transcriptText().find(text) != std::string::npos; }
  // A layout with one viewport made by MVIEW, model space current in it.
  AcDbObjectId layoutWithViewport() {
    // TILEMODE 0 has to come first because MVIEW refuses to run on the model tab. The two corners
    // make a viewport 100 wide and 50 high.
    run({"SETVAR", "TILEMODE", "0", "MVIEW", "0,0", "100,50"});
    const AcDbObjectIdArray vps = trlvhost::layoutViewports(db());
    EXPECT_EQ(vps.size(), 1u);
    run({"MSPACE"});
    // The null id keeps front() from being called on an empty array when MVIEW made nothing; the
    // size check above has already failed the test then.
    return vps.empty() ? AcDbObjectId() : vps.front();
  }
};

TEST_F(ViewDisplay, ZoomExtentsWindowAndFactor) {
  addLine({0, 0, 0}, {100, 20, 0});
  run({"ZOOM", "E"});
  // The line runs from (0,0) to (100,20), so the middle of its extents is (50,10).
  EXPECT_NEAR(view().center.x, 50, kTol);
  EXPECT_NEAR(view().center.y, 10, kTol);
  // The window from (0,0) to (10,10) has its centre at (5,5) and is 10 high. VIEWSIZE must follow
  // the stored view, which is why both are checked.
  run({"'ZOOM", "_W", "0,0", "10,10"});
  EXPECT_NEAR(view().center.x, 5, kTol);
  EXPECT_NEAR(view().height, 10, kTol);
  EXPECT_NEAR(trlvhost::editorReal("VIEWSIZE"), 10, kTol);
  // A factor with X is relative to the current view: 2X halves the height from 10 to 5.
  run({"ZOOM", "2X"});
  EXPECT_NEAR(view().height, 5, kTol);
  // The first answer is refused with a message and the empty one ends the command, so the height
  // must still be 5.
  run({"ZOOM", "nonsense", ""});
  EXPECT_TRUE(hasText("Requires a point, a scale factor (nX) or an option keyword."));
  EXPECT_NEAR(view().height, 5, kTol);
}

TEST_F(ViewDisplay, VpointByPointAndByAngles) {
  run({"VPOINT", "1,-1,1"});
  // The direction is kept as typed and not scaled to unit length: (1,-1,1) reads back with x = 1
  // and y = -1.
  EXPECT_NEAR(view().direction.x, 1, kTol);
  EXPECT_NEAR(trlvhost::editorPoint("VIEWDIR").y, -1, kTol);
  run({"_VPOINT", "R", "", ""});
  EXPECT_NEAR(view().direction.z, 1, kTol);  // 270 in plane, 90 from it: the plan view
  // A zero vector has no direction, so it is refused and the plan view from the step before must
  // survive.
  run({"VPOINT", "0,0,0"});
  EXPECT_TRUE(hasText("The view point cannot be the origin."));
  EXPECT_NEAR(view().direction.z, 1, kTol);
}

TEST_F(ViewDisplay, ShademodeKeepsTheMode) {
  run({"SHADEMODE", "G"});
  EXPECT_EQ(trlvhost::shadeMode(db()), "Gouraud");
  run({"_SHADEMODE", "_2"});
  EXPECT_EQ(trlvhost::shadeMode(db()), "2D wireframe");
  // After the refused X the same command asks again and takes 3D, so one run checks both the
  // message and the recovery.
  run({"SHADEMODE", "X", "3D"});
  EXPECT_TRUE(hasText("Invalid option keyword."));
  EXPECT_EQ(trlvhost::shadeMode(db()), "3D wireframe");
}

TEST_F(ViewDisplay, LayoutCommandsRefuseModelSpace) {
  for (const char* name : {"PSPACE", "MSPACE", "MVIEW"}) {
    SCOPED_TRACE(name);
    trlvtest::transcriptText();
    run({name});
  }
  EXPECT_TRUE(hasText("** Command not allowed in Model Tab **"));
  run({"VPLAYER"});
  EXPECT_TRUE(hasText("** Command not allowed unless TILEMODE is set to 0 **"));
}

TEST_F(ViewDisplay, MviewAndSpaces) {
  const AcDbObjectId vp = layoutWithViewport();
  withEntity<AcDbViewport>(vp, [](const AcDbViewport& v) {
    EXPECT_NEAR(v.width(), 100, kTol);
    EXPECT_TRUE(v.isOn());
  });
  // Number 1 is left to paper space itself, and makeViewport numbers from one above the highest in
  // use, so a viewport made by MVIEW has at least 2.
  EXPECT_GE(trlvhost::editorInt("CVPORT"), 2);
  run({"PSPACE"});
  EXPECT_EQ(trlvhost::editorInt("CVPORT"), 1);
  run({"PSPACE"});
  EXPECT_TRUE(hasText("** Already in paper space **"));
}

TEST_F(ViewDisplay, TheCurrentViewportAndItsPerspectiveMode) {
  EXPECT_TRUE(acedGetCurViewportObjectId().isNull()) << "the model tab has no layout viewport";
  const AcDbObjectId vp = layoutWithViewport();
  EXPECT_EQ(acedGetCurViewportObjectId(), vp);
  AcDbViewport* viewport = nullptr;
  ASSERT_EQ(acdbOpenObject(viewport, vp, AcDb::kForWrite), Acad::eOk);
  EXPECT_FALSE(viewport->isPerspectiveOn());
  EXPECT_EQ(viewport->setPerspectiveOn(), Acad::eOk);
  EXPECT_TRUE(viewport->isPerspectiveOn());
  // The viewport is closed before the next command runs, because an object open for write cannot
  // be opened by anyone else.
  viewport->close();
  run({"PSPACE"});
  EXPECT_TRUE(acedGetCurViewportObjectId().isNull()) << "paper space itself is no layout viewport of the user's";
  // The viewport is no longer current here, yet its perspective mode can still be changed: the
  // mode belongs to the viewport object and not to the current space.
  ASSERT_EQ(acdbOpenObject(viewport, vp, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(viewport->setPerspectiveOff(), Acad::eOk);
  EXPECT_FALSE(viewport->isPerspectiveOn());
  viewport->close();
}

TEST_F(ViewDisplay, VplayerFreezesInTheViewportOnly) {
  run({"-LAYER", "N", "WALLS,ROOF", ""});
  const AcDbObjectId vp = layoutWithViewport();
  // The first command freezes both layers in the current viewport and the second thaws ROOF again,
  // so one of the two is left in the viewport's frozen list.
  run({"_VPLAYER", "_F", "WALLS,ROOF", "_C", "", "VPLAYER", "T", "ROOF", "", ""});
  withEntity<AcDbViewport>(vp, [](const AcDbViewport& v) {
    AcDbObjectIdArray frozen;
    v.getFrozenLayerList(frozen);
    EXPECT_EQ(frozen.size(), 1u);
  });
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* walls = nullptr;
  ASSERT_EQ(table->getAt("WALLS", walls, AcDb::kForRead), Acad::eOk);
  // VPLAYER writes to the viewport's own list; the layer record's frozen flag, which would hide
  // the layer everywhere, must stay off.
  EXPECT_FALSE(walls->isFrozen());
  walls->close();
  table->close();
}

TEST_F(ViewDisplay, PointAndFacesWithInvisibleEdges) {
  run({"POINT", "1,2", "3DFACE", "0,0", "10,0", "I", "10,10", "0,10", "0,20", "", ""});
  EXPECT_EQ(kinds(), "POINT 3DFACE 3DFACE");
  withEntity<AcDbFace>(entities()[1], [](const AcDbFace& f) { EXPECT_EQ(f.invisibleEdgeFlags(), 4); });
  withEntity<AcDbFace>(entities()[2], [](const AcDbFace& f) {
    AcGePoint3d third, fourth;
    f.getVertexAt(2, third);
    f.getVertexAt(3, fourth);
    EXPECT_NEAR(third.y, 20, kTol);
    EXPECT_TRUE(third == fourth);  // a three-sided face repeats its third corner
  });
}

}  // namespace

namespace {

class NamedViewsAndText : public trlvtest::CommandFixture {};

TEST_F(NamedViewsAndText, ViewSaveRestoreDelete) {
  // PLAN is saved from a window 20 wide and 10 high, with its centre at x = 10. The zoom to
  // another place in between makes sure that the values read afterwards come from the restore.
  run({"-VIEW", "W", "PLAN", "0,0", "20,10", "ZOOM", "W", "100,100", "110,110", "-VIEW", "R", "PLAN"});
  trlvhost::ViewState v;
  ASSERT_TRUE(trlvhost::readCurrentView(db(), v));
  EXPECT_NEAR(v.center.x, 10, kTol);
  EXPECT_NEAR(v.height, 10, kTol);
  run({"-VIEW", "_D", "PLAN", "-VIEW", "R", "PLAN"});
  EXPECT_NE(trlvtest::transcriptText().find("Cannot find view \"PLAN\"."), std::string::npos);
}

TEST_F(NamedViewsAndText, TextLinesAndJustification) {
  // The first command writes two lines of height 2, so the second line lies 1.5 * 2 = 3 below the
  // first, at y = -3. The second command answers the height prompt with nothing and so takes over
  // the 2.
  run({"TEXT", "0,0", "2", "0", "Room 1", "Kitchen", "", "TEXT", "J", "MC", "10,10", "", "90", "Hall", ""});
  ASSERT_EQ(kinds(), "TEXT TEXT TEXT");
  withEntity<AcDbText>(entities()[1], [](const AcDbText& t) {
    EXPECT_STREQ(t.textString(), "Kitchen");
    EXPECT_NEAR(t.position().y, -3, kTol);  // one and a half heights below
  });
  withEntity<AcDbText>(entities()[2], [](const AcDbText& t) {
    EXPECT_EQ(t.horizontalMode(), AcDb::kTextCenter);
    EXPECT_EQ(t.verticalMode(), AcDb::kTextVertMid);
    EXPECT_NEAR(t.alignmentPoint().x, 10, kTol);
    EXPECT_NEAR(t.height(), 2, kTol);  // the last height is the default
  });
}

}  // namespace
