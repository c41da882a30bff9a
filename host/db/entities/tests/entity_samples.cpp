// Samples of every entity kind.
#include "entity_samples.h"

namespace enttest {

namespace {

// Builds the entities that the filing tests run over. entitySamples() keeps a table of names and
// factories; the table is made once, but each call of a factory allocates a new entity that the
// caller must own. Simple kinds are built within the table, and those that need several setters
// come from the helper functions or longer lambdas. The line also goes through withProperties, so
// that colour and linetype scale, which belong to entities in general, are filed at least once.
AcDbEntity* withProperties(AcDbEntity* entity) {
  entity->setColorIndex(3);
  entity->setLinetypeScale(2.0);
  return entity;
}

AcDbEntity* sampleHatch() {
  auto* hatch = new AcDbHatch();
  hatch->setPattern(AcDbHatch::kPreDefined, "ANSI31");
  hatch->setPatternAngle(0.5);
  hatch->setPatternScale(2.0);
  hatch->setElevation(3.0);
  // The bulges run parallel to the vertices, each for the edge that starts there: only the edge
  // from (10,0) to (10,5) is curved.
  hatch->appendLoop(AcDbHatch::kExternal, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {0, 0.5, 0, 0});
  trlvhost::HatchEdge line{trlvhost::HatchEdge::kLine, {2, 2}, {4, 2}};
  // The arc about (3,2) with radius 1 has its ends at (4,2) and, nearly, (2,2), the ends of the
  // line above, so the two edges close the loop.
  trlvhost::HatchEdge arc{trlvhost::HatchEdge::kCircArc, {3, 2}, {}, 1.0, 0.0, 3.14159, false};
  hatch->appendLoop(AcDbHatch::kDefault, {line, arc});
  // The line's angle differs from the pattern angle of 0.5, so a test can tell which of them was
  // filed. A negative dash is a gap.
  trlvhost::HatchPatternLine family{0.785, {0, 0}, {-0.5, 0.5}, {1.0, -0.25}};
  hatch->setPatternDefinitions({family});
  return hatch;
}

AcDbEntity* sampleViewport() {
  auto* vp = new AcDbViewport();
  vp->setCenterPoint({100, 80, 0});
  vp->setWidth(120);
  vp->setHeight(90);
  vp->setViewCenter({5, 6});
  vp->setViewHeight(40);
  vp->setViewDirection({1, 1, 1});
  vp->setViewTarget({1, 2, 3});
  vp->setTwistAngle(0.25);
  // By AutoCAD convention number 1 is the paper space view itself, so a viewport placed on the
  // sheet starts at 2.
  vp->setNumber(2);
  vp->setOn();
  return vp;
}

AcDbEntity* sampleText() {
  auto* text = new AcDbText({1, 2, 0}, "Room 12", AcDbObjectId::kNull, 2.5, 0.3);
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setVerticalMode(AcDb::kTextVertMid);
  // The alignment point counts only for text that is not left and baseline justified, so both
  // modes are set before it.
  text->setAlignmentPoint({3, 4, 0});
  text->setWidthFactor(0.8);
  text->setOblique(0.1);
  return text;
}

AcDbEntity* sampleAttribute() {
  auto* attr = new AcDbAttribute({1, 1, 0}, "W12", "CODE");
  attr->setInvisible(true);
  attr->setHeight(1.5);
  return attr;
}

AcDbEntity* samplePolyline() {
  auto* pline = new AcDbPolyline();
  // The three vertices differ in what they carry: this one tapers from width 0.1 to 0.2, the next
  // has a half-circle bulge, and the last leaves everything at its default.
  pline->addVertexAt(0, {0, 0}, 0.0, 0.1, 0.2);
  pline->addVertexAt(1, {10, 0}, 1.0);
  pline->addVertexAt(2, {10, 10});
  pline->setClosed(true);
  pline->setElevation(2.0);
  pline->setThickness(0.5);
  return pline;
}

}  // namespace

const std::vector<Sample>& entitySamples() {
  // A function-local static is built on the first call and lives until the program ends, so
  // references and iterators into it stay valid. In the tilted elliptical arc the major axis
  // (0,3,-3) is perpendicular to the normal (0,1,1), as an ellipse requires; its length is about
  // 4.243, and the ratio 0.25 makes the minor one about 1.061. The face record's -3 is a vertex
  // index whose sign marks the edge as invisible.
  static const std::vector<Sample> samples = {
      {"line", [] { return withProperties(new AcDbLine({1, 2, 3}, {4, 5, 6})); }},
      {"circle", [] { return new AcDbCircle({1, 2, 0}, AcGeVector3d::kZAxis, 3.0); }},
      {"tilted circle", [] { return new AcDbCircle({1, 2, 3}, {0, 1, 1}, 3.0); }},
      {"arc", [] { return new AcDbArc({1, 2, 0}, 3.0, 0.25, 2.0); }},
      {"ellipse", [] { return new AcDbEllipse({1, 2, 0}, AcGeVector3d::kZAxis, {4, 0, 0}, 0.5); }},
      {"tilted elliptical arc",
       [] { return new AcDbEllipse({1, 2, 3}, AcGeVector3d(0, 1, 1).normal(), {0, 3, -3}, 0.25, 0.5, 4.0); }},
      {"point", [] { return new AcDbPoint({7, 8, 9}); }},
      {"lwpolyline", samplePolyline},
      {"3dface", [] { return new AcDbFace({0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}, true, false, true, false); }},
      {"solid", [] { return new AcDbSolid({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}); }},
      {"text", sampleText},
      {"attribute", sampleAttribute},
      {"attribute definition",
       [] { return new AcDbAttributeDefinition({0, 0, 0}, "1.20", "HEIGHT", "Height of the sill"); }},
      {"block reference",
       [] {
         auto* ref = new AcDbBlockReference();
         // The block is given by name, so the sample needs no such block in the drawing. The z
         // scale differs from x and y so that a mix-up of axes would show.
         ref->setBlockName("DOOR");
         ref->setPosition({5, 5, 0});
         ref->setScaleFactors(AcGeScale3d(2, 2, 1));
         ref->setRotation(kHalfPi);
         return ref;
       }},
      {"block begin",
       [] {
         auto* begin = new AcDbBlockBegin();
         // A name starting with *U belongs to an anonymous block, and flag 1 says the same.
         begin->setName("*U12");
         begin->setFlags(1);
         begin->setOrigin({1, 0, 0});
         return begin;
       }},
      {"block end", [] { return new AcDbBlockEnd(); }},
      {"sequence end", [] { return new AcDbSequenceEnd(); }},
      {"2d vertex", [] { return new AcDb2dVertex({1, 2, 0}, 0.5, 0.1, 0.2); }},
      {"3d vertex", [] { return new AcDb3dPolylineVertex({1, 2, 3}); }},
      {"mesh vertex", [] { return new AcDbPolyFaceMeshVertex({1, 2, 3}); }},
      {"face record", [] { return new AcDbFaceRecord(1, 2, -3, 4); }},
      {"2d polyline", [] { return new AcDb2dPolyline(); }},
      {"3d polyline", [] { return new AcDb3dPolyline(); }},
      {"polyface mesh", [] { return new AcDbPolyFaceMesh(); }},
      {"hatch", sampleHatch},
      {"rotated dimension",
       [] {
         // Turned a quarter, the dimension measures along y, from (0,0) to (0,5), which agrees
         // with the measurement of 5.0 set below. In the text "<>" stands for the measured value.
         auto* dim = new AcDbRotatedDimension(kHalfPi, {0, 0, 0}, {0, 5, 0}, {2, 0, 0}, "<> mm");
         dim->setDimBlockName("*D3");
         dim->setMeasurement(5.0);
         return dim;
       }},
      {"aligned dimension",
       [] {
         auto* dim = new AcDbAlignedDimension({0, 0, 0}, {3, 4, 0}, {1, 5, 0});
         dim->setDimBlockName("*D4");
         return dim;
       }},
      {"angular dimension",
       [] {
         // The two lines leave the origin along x and y, and (2,2) lies in the right angle between
         // them.
         auto* dim = new AcDb2LineAngularDimension({0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 5, 0}, {2, 2, 0});
         dim->setDimBlockName("*D5");
         return dim;
       }},
      {"viewport", sampleViewport},
  };
  return samples;
}

}  // namespace enttest
