// The host's entity classes. Included by dbapi.h.
//
// Coordinates: accessors answer world coordinates (WCS) unless they say otherwise; entities
// with a normal file their planar points in the object coordinate system (OCS) of that normal,
// as DXF does, and convert on the way in and out. Angles are radians.
//
// Complex entities. A 2D, 3D or polyface polyline owns its VERTEX entities, a block reference
// owns its ATTRIB entities, and both end them with a SEQEND. The sub-entities are database
// objects of their own whose owner is the parent: appended before the parent is in a database
// they are held by it and join the database with it; appended afterwards they join at once.
// Erasing the parent erases them. They are reached in order through the parent's iterator
// (vertexIterator, attributeIterator) or, generically, trlvhost::ComplexEntity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trlvhost {
class CurvePath;
class SubEntityList;
}  // namespace trlvhost

class AcDbSequenceEnd;
class AcDbVertex;
class AcDbAttribute;

// Three scale factors, as a block reference keeps them.
class AcGeScale3d {
 public:
  AcGeScale3d() = default;
  explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};

namespace AcDb {
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAligned = 3,
                    kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2,
                  k2dCubicSplinePoly = 3 };
enum Vertex2dType { k2dVertex = 0, k2dSplineCtlVertex = 1, k2dSplineFitVertex = 2,
                    k2dCurveFitVertex = 3 };
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
enum DimType { kDimRotated = 0, kDimAligned = 1, kDimAngular = 2 };
}  // namespace AcDb

namespace trlvhost {

// An entity that owns sub-entities ended by a SEQEND (POLYLINE, INSERT with attributes).
// File readers and the entity API build and walk complex entities through it.
class ComplexEntity {
 public:
  virtual ~ComplexEntity() = default;
  // [parent open for write] Appends a sub-entity of the kind the parent takes (eInvalidInput
  // otherwise). A new sub-entity is taken: held until the parent joins a database, added at
  // once when it is in one (open for write after; the caller closes it). A sub-entity already
  // in the parent's database with no owner (a file reader adds it under its own handle) is
  // linked. id gets the sub-entity's id when it is in a database.
  virtual Acad::ErrorStatus appendSubEntity(AcDbEntity* sub, AcDbObjectId* id = nullptr) = 0;
  // [parent open for write] Links the SEQEND that a reader made (it must not be in another
  // object's ownership); without one the parent makes its own.
  virtual Acad::ErrorStatus setSequenceEnd(AcDbSequenceEnd* seqend) = 0;
  // The sub-entities in order, the SEQEND last; null ids for those not yet in a database.
  virtual AcDbObjectIdArray subEntityIds() const = 0;
  virtual AcDbObjectId sequenceEndId() const = 0;
  // True when the parent takes this kind of sub-entity.
  virtual bool takesSubEntity(const AcDbEntity* sub) const = 0;
};

// The class to construct for an entity of a DXF name: POLYLINE, VERTEX and DIMENSION name
// several classes, told apart by their group 70 flags. Null when no host class has the name.
AcRxClass* entityClassForDxf(const char* dxfName, int flags70);

// Entity data kept by value, filed through the DXF field tables of host/db/entities.
struct CircleData {
  AcGePoint3d center;
  double radius = 0.0;
  double thickness = 0.0;
  AcGeVector3d normal{0, 0, 1};
};
struct ArcData : CircleData {
  double startAngle = 0.0;
  double endAngle = 0.0;
};
// An ellipse (or elliptical arc): the point at parameter t is center + majorAxis cos t +
// minorAxis sin t, the minor axis being normal x majorAxis scaled by radiusRatio.
struct EllipseData {
  AcGePoint3d center;
  AcGeVector3d majorAxis{1, 0, 0};  // from the centre to the end of the major axis (WCS)
  AcGeVector3d normal{0, 0, 1};
  double radiusRatio = 1.0;         // minor over major, in (0, 1]
  double startParam = 0.0;
  double endParam = 6.283185307179586476925286766559;
};
struct LineData {
  AcGePoint3d start;
  AcGePoint3d end;
  double thickness = 0.0;
  AcGeVector3d normal{0, 0, 1};
};
struct PointData {
  AcGePoint3d position;
  double thickness = 0.0;
  AcGeVector3d normal{0, 0, 1};
  double ecsRotation = 0.0;
};
struct LwVertex {
  AcGePoint2d point;
  double bulge = 0.0;
  double startWidth = 0.0;
  double endWidth = 0.0;
};
struct LwPolylineData {
  std::vector<LwVertex> vertices;
  std::int16_t flags = 0;  // 1 closed, 128 linetype generated through the vertices
  double constantWidth = 0.0;
  double elevation = 0.0;
  double thickness = 0.0;
  AcGeVector3d normal{0, 0, 1};
};
struct CornerData {
  AcGePoint3d corners[4];
  std::int16_t edgeFlags = 0;  // 3DFACE: bits 1, 2, 4, 8 make edges 1 to 4 invisible
  double thickness = 0.0;      // SOLID only
  AcGeVector3d normal{0, 0, 1};  // SOLID only
};
struct PolylineData {
  std::int16_t flags = 0;  // group 70
  double elevation = 0.0;
  double thickness = 0.0;
  double defaultStartWidth = 0.0;
  double defaultEndWidth = 0.0;
  std::int16_t meshM = 0;  // polyface: vertex count
  std::int16_t meshN = 0;  // polyface: face count
  std::int16_t curveType = 0;
  AcGeVector3d normal{0, 0, 1};
};
struct VertexData {
  AcGePoint3d position;  // 2D vertex: in the polyline's OCS; 3D and mesh vertices: WCS
  double startWidth = 0.0;
  double endWidth = 0.0;
  double bulge = 0.0;
  std::int16_t flags = 0;
  double tangent = 0.0;
  // Face records: the 1-based vertex numbers of the corners, negative for an invisible edge.
  std::int16_t face0 = 0;
  std::int16_t face1 = 0;
  std::int16_t face2 = 0;
  std::int16_t face3 = 0;
};
struct TextData {
  AcGePoint3d position;
  AcGePoint3d alignment;
  double height = 2.5;
  std::string text;
  double rotation = 0.0;
  double widthFactor = 1.0;
  double oblique = 0.0;
  std::string style = "STANDARD";
  std::int16_t generation = 0;  // 2 backward, 4 upside down
  std::int16_t horzMode = 0;
  std::int16_t vertMode = 0;
  double thickness = 0.0;
  AcGeVector3d normal{0, 0, 1};
};
struct AttributeData {
  std::string tag;
  std::string prompt;  // definitions only
  std::int16_t flags = 0;  // 1 invisible, 2 constant, 4 verify, 8 preset
  std::int16_t fieldLength = 0;
};
struct InsertData {
  std::string blockName;
  AcGePoint3d position;
  AcGeScale3d scale;
  double rotation = 0.0;
  AcGeVector3d normal{0, 0, 1};
};
struct DimensionData {
  std::string blockName;     // the "*D" block
  std::string styleName = "STANDARD";
  std::string textOverride;  // "" measured, "<>" measured in text, else the text
  AcGePoint3d defPoint;      // 10
  AcGePoint3d textPosition;  // 11
  std::int16_t type = 0;     // 70: 0 rotated, 1 aligned, 2 angular; 32 block is the dimension's own
  double measurement = 0.0;  // 42
  double textRotation = 0.0;  // 53
  AcGeVector3d normal{0, 0, 1};
  AcGePoint3d xLine1;     // 13
  AcGePoint3d xLine2;     // 14
  AcGePoint3d point15;    // 15 angular: second line's start
  AcGePoint3d arcPoint;   // 16 angular: the dimension arc's location
  double rotation = 0.0;  // 50 rotated: the dimension line's angle
  double oblique = 0.0;   // 52
  // What other programs give, kept for them (0 where a file gave none: left out again).
  double horizontalRotation = 0.0;    // 51: the direction the text is horizontal to
  std::int16_t attachment = 0;        // 71: the text's attachment point, 1-9
  std::int16_t lineSpacingStyle = 0;  // 72
  double lineSpacingFactor = 0.0;     // 41
};
// One group of an ellipse or spline edge as read: a point, or a number in value.x.
struct HatchEdgeGroup {
  std::int16_t code = 0;
  AcGePoint2d value;
};
struct HatchEdge {
  enum Kind : std::int16_t { kLine = 1, kCircArc = 2, kEllipse = 3, kSpline = 4 };
  Kind kind = kLine;
  AcGePoint2d start;  // line start, or arc centre; the first point of an ellipse or spline
  AcGePoint2d end;    // line end; the last point of an ellipse or spline
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
  bool ccw = true;
  // Ellipse and spline edges are kept as the groups after their 72, and drawn as their chord.
  std::vector<HatchEdgeGroup> groups{};
  bool isKeptAsRead() const { return kind == kEllipse || kind == kSpline; }
};
struct HatchLoop {
  std::int32_t type = 0;  // AcDbHatch::HatchLoopType bits
  // Polyline loops (type bit 2): vertices and bulges; others: edges.
  std::vector<AcGePoint2d> vertices;
  std::vector<double> bulges;
  bool closed = true;
  std::vector<HatchEdge> edges;
};
struct HatchPatternLine {
  double angle = 0.0;
  AcGePoint2d base;
  AcGeVector2d offset;
  std::vector<double> dashes;
};
struct HatchGradientColor {
  AcCmColor color;
  float value = 0.0f;  // 463: its position along the gradient
};
struct HatchData {
  double elevation = 0.0;
  AcGeVector3d normal{0, 0, 1};
  std::string patternName = "SOLID";
  std::int16_t solidFill = 1;
  std::int16_t associative = 0;
  std::int16_t style = 0;        // 75: 0 normal, 1 outer, 2 ignore
  std::int16_t patternType = 1;  // 76: 0 user defined, 1 predefined, 2 custom
  double patternAngle = 0.0;
  double patternScale = 1.0;
  std::int16_t patternDouble = 0;
  std::vector<HatchLoop> loops;
  std::vector<HatchPatternLine> patternLines;
  // A gradient fill (450 1): type (0 predefined), name (470), angle (460, radians), colours.
  std::int16_t objectType = 0;
  std::int16_t gradientType = 0;
  std::string gradientName = "LINEAR";
  double gradientAngle = 0.0;
  std::vector<HatchGradientColor> gradientColors;
};
struct ViewportData {
  AcGePoint3d center;
  double width = 0.0;
  double height = 0.0;
  std::int16_t status = 0;  // 68: 0 off, -1 on but out of screen, n stacking order
  std::int16_t number = 0;  // 69
  AcGePoint2d viewCenter;
  double viewHeight = 0.0;
  AcGeVector3d viewDirection{0, 0, 1};
  AcGePoint3d viewTarget;
  double lensLength = 50.0;
  double twistAngle = 0.0;
  std::int32_t statusFlags = 0;  // 90
  std::vector<AcDbObjectId> frozenLayers;  // 341
};
struct BlockBeginData {
  std::string name;
  std::int16_t flags = 0;
  AcGePoint3d origin;
  std::string pathName;
};

}  // namespace trlvhost

// ---------------------------------------------------------------------------------------------
// Curves.

// A curve with a start and an end: lines, arcs, circles and polylines. Parameters: a line runs
// from 0 to its length, an arc from its start to its end angle, a circle from 0 to 2 pi and a
// polyline from 0 to its segment count (vertex i at parameter i).
class AcDbCurve : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbCurve);

  virtual bool isClosed() const;
  virtual Acad::ErrorStatus getStartParam(double& param) const;
  virtual Acad::ErrorStatus getEndParam(double& param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  // eInvalidInput for a parameter off the curve or a point not on it (within the host's
  // global equal-point tolerance).
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
  // The area the curve encloses in its own plane, an open curve taken as closed by a line
  // from its end to its start; eNotApplicable for the curves this host does not measure.
  virtual Acad::ErrorStatus getArea(double& area) const;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;

  // Host side: the curve as line and arc segments in WCS.
  virtual Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const = 0;
};

class AcDbLine : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbLine);

  AcDbLine() = default;
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
  AcGePoint3d startPoint() const { return m_data.start; }
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
  AcGePoint3d endPoint() const { return m_data.end; }
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
  double thickness() const { return m_data.thickness; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend struct trlvhost::DirectFields;
  trlvhost::LineData m_data;
};

class AcDbCircle : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbCircle);

  AcDbCircle() = default;
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGePoint3d center() const { return m_data.center; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return m_data.radius; }
  Acad::ErrorStatus setRadius(double radius);  // eInvalidInput unless positive
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return m_data.thickness; }
  Acad::ErrorStatus setThickness(double thickness);
  bool isClosed() const override { return true; }

  // eNotApplicable for a non-uniform scale.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend struct trlvhost::DirectFields;
  trlvhost::CircleData m_data;
};

// Counter-clockwise about the normal from the start angle to the end angle, both measured in
// the OCS of the normal.
class AcDbArc : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbArc);

  AcDbArc() = default;
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
          double startAngle, double endAngle);
  AcGePoint3d center() const { return m_data.center; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return m_data.radius; }
  Acad::ErrorStatus setRadius(double radius);  // eInvalidInput unless positive
  double startAngle() const { return m_data.startAngle; }
  Acad::ErrorStatus setStartAngle(double angle);
  double endAngle() const { return m_data.endAngle; }
  Acad::ErrorStatus setEndAngle(double angle);
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return m_data.thickness; }
  Acad::ErrorStatus setThickness(double thickness);

  // A mirror swaps the start and end; eNotApplicable for a non-uniform scale.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend struct trlvhost::DirectFields;
  trlvhost::ArcData m_data;
};

// ELLIPSE: a full ellipse or an arc of one, counter-clockwise about the normal from the start
// to the end parameter. Angles are measured from the major axis; the parameter of an angle is
// that of the point of the ellipse in that direction.
class AcDbEllipse : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbEllipse);

  AcDbEllipse() = default;
  // The angles are those of the start and end points; equal ones make a full ellipse.
  AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
              const AcGeVector3d& majorAxis, double radiusRatio, double startAngle = 0.0,
              double endAngle = 6.283185307179586476925286766559);
  // eInvalidInput for a zero major axis, one not perpendicular to the normal, or a ratio
  // outside (0, 1]; the ellipse stays as it was.
  Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                        const AcGeVector3d& majorAxis, double radiusRatio,
                        double startAngle = 0.0,
                        double endAngle = 6.283185307179586476925286766559);
  AcGePoint3d center() const { return m_data.center; }
  AcGeVector3d normal() const { return m_data.normal; }
  AcGeVector3d majorAxis() const { return m_data.majorAxis; }
  AcGeVector3d minorAxis() const;
  double radiusRatio() const { return m_data.radiusRatio; }
  double startAngle() const { return angleAtParam(m_data.startParam); }
  double endAngle() const { return angleAtParam(m_data.endParam); }
  Acad::ErrorStatus setStartParam(double param);
  Acad::ErrorStatus setEndParam(double param);
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;

  bool isClosed() const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;

  // Moves, turns, mirrors and scales uniformly; eNotApplicable for any other transform.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  // Chords close enough to the ellipse for drawing, picks and extents.
  Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::EllipseData m_data;
};

// LWPOLYLINE: 2D vertices in the OCS of the normal at the elevation, with bulges (tangent of a
// quarter of the segment's included angle, positive counter-clockwise) and widths.
class AcDbPolyline : public AcDbCurve {
  ACRX_DECLARE_MEMBERS(AcDbPolyline);

  AcDbPolyline() = default;
  explicit AcDbPolyline(unsigned int reservedVertices);
  unsigned int numVerts() const { return static_cast<unsigned int>(m_data.vertices.size()); }
  // Inserts before index (numVerts() appends); eInvalidIndex beyond the end.
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;  // OCS
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;  // WCS
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  bool isClosed() const override { return (m_data.flags & 1) != 0; }
  Acad::ErrorStatus setClosed(bool closed);
  bool hasPlinegen() const { return (m_data.flags & 128) != 0; }
  Acad::ErrorStatus setPlinegen(bool plinegen);
  // eInvalidInput when the vertices' widths differ.
  Acad::ErrorStatus getConstantWidth(double& width) const;
  Acad::ErrorStatus setConstantWidth(double width);
  double elevation() const { return m_data.elevation; }
  Acad::ErrorStatus setElevation(double elevation);
  double thickness() const { return m_data.thickness; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  bool isOnlyLines() const;
  // Arc segments counted exactly (chord area plus circular segment); never negative.
  Acad::ErrorStatus getArea(double& area) const override;

  // Segment index runs from vertex index to the next; at the last index of a closed polyline
  // it is the closing segment. kPoint at the last vertex of an open polyline (and at a
  // single vertex), kEmpty beyond the vertices, kCoincident when both ends are equal points.
  enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };
  SegType segType(unsigned int index) const;
  // [open] The segment in WCS; eInvalidIndex when it is not of type kLine (or kArc).
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& line) const;
  // [open] The arc runs counter-clockwise about its normal from its start to its end point,
  // angles from its reference vector: a clockwise segment (negative bulge) gets the reversed
  // normal of the polyline.
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;

  // eNotApplicable for a non-uniform scale of a polyline with arc segments.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::LwPolylineData m_data;
};

// ---------------------------------------------------------------------------------------------
// POLYLINE with its VERTEX and SEQEND sub-entities.

// SEQEND files only the common entity fields.
class AcDbSequenceEnd : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbSequenceEnd);
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
};

class AcDbVertex : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbVertex);

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Host side: the vertex's fields, its kind's flags included; the parent polyline moves its
  // vertices through them.
  trlvhost::VertexData vertexData() const;
  Acad::ErrorStatus setVertexData(const trlvhost::VertexData& data);

 protected:
  // The second subclass marker and the flags this kind always carries.
  virtual const char* vertexSubclass() const = 0;
  virtual std::int16_t kindFlags() const = 0;
  trlvhost::VertexData m_data;
};

// A vertex of a 2D polyline: its position is in the polyline's OCS.
class AcDb2dVertex : public AcDbVertex {
  ACRX_DECLARE_MEMBERS(AcDb2dVertex);

  AcDb2dVertex() = default;
  explicit AcDb2dVertex(const AcGePoint3d& position, double bulge = 0.0, double startWidth = 0.0,
                        double endWidth = 0.0);
  AcDb::Vertex2dType vertexType() const;
  AcGePoint3d position() const { return m_data.position; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  double startWidth() const { return m_data.startWidth; }
  Acad::ErrorStatus setStartWidth(double width);
  double endWidth() const { return m_data.endWidth; }
  Acad::ErrorStatus setEndWidth(double width);
  double bulge() const { return m_data.bulge; }
  Acad::ErrorStatus setBulge(double bulge);
  double tangent() const { return m_data.tangent; }
  Acad::ErrorStatus setTangent(double tangent);

 protected:
  const char* vertexSubclass() const override { return "AcDb2dVertex"; }
  std::int16_t kindFlags() const override { return 0; }
};

class AcDb3dPolylineVertex : public AcDbVertex {
  ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);

  AcDb3dPolylineVertex() = default;
  explicit AcDb3dPolylineVertex(const AcGePoint3d& position);
  AcDb::Vertex3dType vertexType() const;
  AcGePoint3d position() const { return m_data.position; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);

 protected:
  const char* vertexSubclass() const override { return "AcDb3dPolylineVertex"; }
  std::int16_t kindFlags() const override { return 32; }
};

class AcDbPolyFaceMeshVertex : public AcDbVertex {
  ACRX_DECLARE_MEMBERS(AcDbPolyFaceMeshVertex);

  AcDbPolyFaceMeshVertex() = default;
  explicit AcDbPolyFaceMeshVertex(const AcGePoint3d& position);
  AcGePoint3d position() const { return m_data.position; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);

 protected:
  const char* vertexSubclass() const override { return "AcDbPolyFaceMeshVertex"; }
  std::int16_t kindFlags() const override { return 128 | 64; }
};

// A face of a polyface mesh: up to four 1-based vertex numbers; a negative number makes the
// edge that starts at that corner invisible; 0 ends a triangle.
class AcDbFaceRecord : public AcDbVertex {
  ACRX_DECLARE_MEMBERS(AcDbFaceRecord);

  AcDbFaceRecord() = default;
  AcDbFaceRecord(std::int16_t vtx0, std::int16_t vtx1, std::int16_t vtx2, std::int16_t vtx3);
  // Indices 0 to 3: eInvalidIndex otherwise. The vertex number is positive here.
  Acad::ErrorStatus getVertexAt(std::uint16_t faceIndex, std::int16_t& vtxIndex) const;
  Acad::ErrorStatus setVertexAt(std::uint16_t faceIndex, std::int16_t vtxIndex);
  Acad::ErrorStatus isEdgeVisibleAt(std::uint16_t faceIndex, bool& visible) const;
  Acad::ErrorStatus makeEdgeVisibleAt(std::uint16_t faceIndex);
  Acad::ErrorStatus makeEdgeInvisibleAt(std::uint16_t faceIndex);
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;

 protected:
  const char* vertexSubclass() const override { return "AcDbFaceRecord"; }
  std::int16_t kindFlags() const override { return 128; }
};

// Walks the vertices of a polyline in order. [polyline open] The caller deletes it.
class AcDbObjectIterator {
 public:
  explicit AcDbObjectIterator(AcDbObjectIdArray ids) : m_ids(std::move(ids)) {}
  void start() { m_pos = 0; }
  bool done() const { return m_pos >= m_ids.size(); }
  void step() { ++m_pos; }
  AcDbObjectId objectId() const { return done() ? AcDbObjectId::kNull : m_ids[m_pos]; }
  // Host side: the entity when it is not in a database yet (held by its parent), else null.
  AcDbEntity* entity() const { return done() || m_pos >= m_pending.size() ? nullptr : m_pending[m_pos]; }
  void setPending(std::vector<AcDbEntity*> pending) { m_pending = std::move(pending); }

 private:
  AcDbObjectIdArray m_ids;
  std::vector<AcDbEntity*> m_pending;
  std::size_t m_pos = 0;
};

// The base of the three POLYLINE kinds: flags, the vertex list and the SEQEND.
class AcDbPolylineBase : public AcDbCurve, public trlvhost::ComplexEntity {
  ACRX_DECLARE_MEMBERS(AcDbPolylineBase);

  AcDbPolylineBase();
  ~AcDbPolylineBase() override;

  // [open for write] Appends a vertex of the polyline's kind; see ComplexEntity.
  Acad::ErrorStatus appendVertex(AcDbVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDbVertex* vertex);
  // [open] The caller deletes the iterator; vertices are opened through their ids.
  AcDbObjectIterator* vertexIterator() const;
  int numVertices() const;

  bool isClosed() const override { return (m_data.flags & 1) != 0; }
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();
  const trlvhost::PolylineData& polylineData() const { return m_data; }

  Acad::ErrorStatus appendSubEntity(AcDbEntity* sub, AcDbObjectId* id = nullptr) override;
  Acad::ErrorStatus setSequenceEnd(AcDbSequenceEnd* seqend) override;
  AcDbObjectIdArray subEntityIds() const override;
  AcDbObjectId sequenceEndId() const override;

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus hostAddedToDatabase() override;
  Acad::ErrorStatus subErase(bool erasing) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Host side: the vertex data in order (positions as the vertices keep them).
  Acad::ErrorStatus vertexData(std::vector<trlvhost::VertexData>& vertices) const;

 protected:
  virtual const char* polylineSubclass() const = 0;
  virtual std::int16_t kindFlags() const = 0;
  // Moves a vertex position under xform (2D vertices live in the OCS).
  virtual AcGePoint3d transformVertex(const AcGePoint3d& position, const AcGeMatrix3d& xform,
                                      const AcGeVector3d& newNormal) const;
  // The header as filed (the polyface mesh counts its vertices and faces into it).
  virtual trlvhost::PolylineData filedHeader() const { return m_data; }
  trlvhost::PolylineData m_data;
  std::unique_ptr<trlvhost::SubEntityList> m_vertices;
};

class AcDb2dPolyline : public AcDbPolylineBase {
  ACRX_DECLARE_MEMBERS(AcDb2dPolyline);

  AcDb2dPolyline() = default;
  // Vertices in the OCS of the normal (z ignored; the elevation is the polyline's).
  AcDb2dPolyline(AcDb::Poly2dType type, const std::vector<AcGePoint3d>& vertices,
                 double elevation = 0.0, bool closed = false, double defaultStartWidth = 0.0,
                 double defaultEndWidth = 0.0, const AcGeVector3d& normal = AcGeVector3d::kZAxis);
  AcDb::Poly2dType polyType() const;
  double elevation() const { return m_data.elevation; }
  Acad::ErrorStatus setElevation(double elevation);
  double thickness() const { return m_data.thickness; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double defaultStartWidth() const { return m_data.defaultStartWidth; }
  double defaultEndWidth() const { return m_data.defaultEndWidth; }
  // The WCS position of a vertex of this polyline.
  AcGePoint3d vertexPosition(const AcDb2dVertex& vertex) const;
  bool takesSubEntity(const AcDbEntity* sub) const override;
  Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const override;

 protected:
  const char* polylineSubclass() const override { return "AcDb2dPolyline"; }
  std::int16_t kindFlags() const override { return 0; }
  AcGePoint3d transformVertex(const AcGePoint3d& position, const AcGeMatrix3d& xform,
                              const AcGeVector3d& newNormal) const override;
};

class AcDb3dPolyline : public AcDbPolylineBase {
  ACRX_DECLARE_MEMBERS(AcDb3dPolyline);

  AcDb3dPolyline();
  AcDb3dPolyline(AcDb::Poly3dType type, const std::vector<AcGePoint3d>& vertices,
                 bool closed = false);
  bool takesSubEntity(const AcDbEntity* sub) const override;
  Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const override;

 protected:
  const char* polylineSubclass() const override { return "AcDb3dPolyline"; }
  std::int16_t kindFlags() const override { return 8; }
};

// A polyface mesh: its vertices, then its face records. numVertices and numFaces count the
// sub-entities of each kind.
class AcDbPolyFaceMesh : public AcDbPolylineBase {
  ACRX_DECLARE_MEMBERS(AcDbPolyFaceMesh);

  AcDbPolyFaceMesh();
  std::int16_t numVertices() const;
  std::int16_t numFaces() const;
  // [open for write] Appends a face record.
  Acad::ErrorStatus appendFaceRecord(AcDbFaceRecord* face);
  bool takesSubEntity(const AcDbEntity* sub) const override;
  Acad::ErrorStatus getCurvePath(trlvhost::CurvePath& path) const override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;

 protected:
  trlvhost::PolylineData filedHeader() const override;
  const char* polylineSubclass() const override { return "AcDbPolyFaceMesh"; }
  std::int16_t kindFlags() const override { return 64; }
};

// ---------------------------------------------------------------------------------------------
// Points, faces, text.

class AcDbPoint : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbPoint);

  AcDbPoint() = default;
  explicit AcDbPoint(const AcGePoint3d& position);
  AcGePoint3d position() const { return m_data.position; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  double thickness() const { return m_data.thickness; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double ecsRotation() const { return m_data.ecsRotation; }
  Acad::ErrorStatus setEcsRotation(double rotation);

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend struct trlvhost::DirectFields;
  trlvhost::PointData m_data;
};

// 3DFACE: four corners in WCS (the fourth equal to the third for a triangle); edges 0 to 3
// run from corner i to corner i+1.
class AcDbFace : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbFace);

  AcDbFace() = default;
  AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
           const AcGePoint3d& pt3, bool e0vis = true, bool e1vis = true, bool e2vis = true,
           bool e3vis = true);
  // Indices 0 to 3: eInvalidIndex otherwise.
  Acad::ErrorStatus getVertexAt(std::uint16_t index, AcGePoint3d& point) const;
  Acad::ErrorStatus setVertexAt(std::uint16_t index, const AcGePoint3d& point);
  Acad::ErrorStatus isEdgeVisibleAt(std::uint16_t index, bool& visible) const;
  Acad::ErrorStatus makeEdgeVisibleAt(std::uint16_t index);
  Acad::ErrorStatus makeEdgeInvisibleAt(std::uint16_t index);
  Acad::ErrorStatus setEdgeVisibilityAt(std::uint16_t index, bool visible);
  std::int16_t invisibleEdgeFlags() const { return m_data.edgeFlags; }

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::CornerData m_data;
};

// SOLID: four corners in WCS, filed in the OCS of the normal; drawn 0-1-3-2 as the platform
// draws it.
class AcDbSolid : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbSolid);

  AcDbSolid() = default;
  AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
            const AcGePoint3d& pt3);
  Acad::ErrorStatus getPointAt(std::uint16_t index, AcGePoint3d& point) const;
  Acad::ErrorStatus setPointAt(std::uint16_t index, const AcGePoint3d& point);
  double thickness() const { return m_data.thickness; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::CornerData m_data;
};

// TEXT: position and alignment point in WCS; the alignment point counts for every mode but
// left-baseline.
class AcDbText : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbText);

  AcDbText() = default;
  AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style = AcDbObjectId::kNull,
           double height = 0.0, double rotation = 0.0);
  AcGePoint3d position() const { return m_text.position; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  AcGePoint3d alignmentPoint() const { return m_text.alignment; }
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
  bool isDefaultAlignment() const { return m_text.horzMode == 0 && m_text.vertMode == 0; }
  const char* textString() const { return m_text.text.c_str(); }
  Acad::ErrorStatus setTextString(const char* text);
  double height() const { return m_text.height; }
  Acad::ErrorStatus setHeight(double height);  // eInvalidInput unless positive
  double rotation() const { return m_text.rotation; }
  Acad::ErrorStatus setRotation(double rotation);
  double widthFactor() const { return m_text.widthFactor; }
  Acad::ErrorStatus setWidthFactor(double factor);  // eInvalidInput unless positive
  double oblique() const { return m_text.oblique; }
  Acad::ErrorStatus setOblique(double angle);
  // The style by id (looked up by name in the entity's database) or by name.
  AcDbObjectId textStyle() const;
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  const char* textStyleName() const { return m_text.style.c_str(); }
  Acad::ErrorStatus setTextStyleName(const char* style);
  AcDb::TextHorzMode horizontalMode() const;
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
  AcDb::TextVertMode verticalMode() const;
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
  bool isMirroredInX() const { return (m_text.generation & 2) != 0; }
  Acad::ErrorStatus mirrorInX(bool mirror);
  bool isMirroredInY() const { return (m_text.generation & 4) != 0; }
  Acad::ErrorStatus mirrorInY(bool mirror);
  double thickness() const { return m_text.thickness; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return m_text.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Host side: the text fields.
  const trlvhost::TextData& textData() const { return m_text; }

 protected:
  friend struct trlvhost::DirectFields;
  trlvhost::TextData m_text;
};

// ATTRIB: a text with a tag, owned by a block reference.
class AcDbAttribute : public AcDbText {
  ACRX_DECLARE_MEMBERS(AcDbAttribute);

  AcDbAttribute() = default;
  AcDbAttribute(const AcGePoint3d& position, const char* text, const char* tag,
                AcDbObjectId style = AcDbObjectId::kNull);
  const char* tag() const { return m_attr.tag.c_str(); }
  Acad::ErrorStatus setTag(const char* tag);  // eInvalidInput for an empty tag or one with blanks
  bool isInvisible() const { return (m_attr.flags & 1) != 0; }
  Acad::ErrorStatus setInvisible(bool invisible);
  bool isConstant() const { return (m_attr.flags & 2) != 0; }
  bool isVerifiable() const { return (m_attr.flags & 4) != 0; }
  bool isPreset() const { return (m_attr.flags & 8) != 0; }
  std::int16_t fieldLength() const { return m_attr.fieldLength; }
  // The text, position and flags of a definition placed by a block transform.
  Acad::ErrorStatus setAttributeFromBlock(const class AcDbAttributeDefinition* definition,
                                          const AcGeMatrix3d& blockTransform);
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::AttributeData m_attr;
};

// ATTDEF: the definition of an attribute in a block; its text string is the default value.
class AcDbAttributeDefinition : public AcDbText {
  ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);

  AcDbAttributeDefinition() = default;
  AcDbAttributeDefinition(const AcGePoint3d& position, const char* defaultText, const char* tag,
                          const char* prompt, AcDbObjectId style = AcDbObjectId::kNull);
  const char* tag() const { return m_attr.tag.c_str(); }
  Acad::ErrorStatus setTag(const char* tag);
  const char* prompt() const { return m_attr.prompt.c_str(); }
  Acad::ErrorStatus setPrompt(const char* prompt);
  bool isInvisible() const { return (m_attr.flags & 1) != 0; }
  Acad::ErrorStatus setInvisible(bool invisible);
  bool isConstant() const { return (m_attr.flags & 2) != 0; }
  Acad::ErrorStatus setConstant(bool constant);
  bool isVerifiable() const { return (m_attr.flags & 4) != 0; }
  Acad::ErrorStatus setVerifiable(bool verify);
  bool isPreset() const { return (m_attr.flags & 8) != 0; }
  Acad::ErrorStatus setPreset(bool preset);
  std::int16_t flags() const { return m_attr.flags; }
  std::int16_t fieldLength() const { return m_attr.fieldLength; }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::AttributeData m_attr;
};

// ---------------------------------------------------------------------------------------------
// Block references, blocks.

// INSERT: a block placed at a position (OCS of the normal when filed, WCS here), scaled and
// rotated, with its attributes as sub-entities (group 66 says they follow).
class AcDbBlockReference : public AcDbEntity, public trlvhost::ComplexEntity {
  ACRX_DECLARE_MEMBERS(AcDbBlockReference);

  AcDbBlockReference();
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
  ~AcDbBlockReference() override;

  // The block record by name in the reference's database (or the working one before it has
  // one); null when no such block exists.
  AcDbObjectId blockTableRecord() const;
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId block);
  const char* blockName() const { return m_data.blockName.c_str(); }
  // Host side: the block by name, for readers before the block is read.
  Acad::ErrorStatus setBlockName(const char* name);
  AcGePoint3d position() const { return m_data.position; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  AcGeScale3d scaleFactors() const { return m_data.scale; }
  // eInvalidInput for a zero factor.
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
  double rotation() const { return m_data.rotation; }
  Acad::ErrorStatus setRotation(double angle);
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  // Block coordinates to WCS: position, normal, rotation and scale, with the block's base
  // point moved to the position.
  AcGeMatrix3d blockTransform() const;

  // [open for write] Appends an attribute; see ComplexEntity.
  Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
  Acad::ErrorStatus appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute);
  // [open] The caller deletes the iterator.
  AcDbObjectIterator* attributeIterator() const;
  int numAttributes() const;

  Acad::ErrorStatus appendSubEntity(AcDbEntity* sub, AcDbObjectId* id = nullptr) override;
  Acad::ErrorStatus setSequenceEnd(AcDbSequenceEnd* seqend) override;
  AcDbObjectIdArray subEntityIds() const override;
  AcDbObjectId sequenceEndId() const override;
  bool takesSubEntity(const AcDbEntity* sub) const override;

  // eNotApplicable when the result cannot be kept as scale factors and a rotation (a shear).
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus hostAddedToDatabase() override;
  Acad::ErrorStatus subErase(bool erasing) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::InsertData m_data;
  std::unique_ptr<trlvhost::SubEntityList> m_attributes;
};

// BLOCK and ENDBLK: the markers that open and close a block's entities in the DXF file and in
// the entity API. The block table record holds the block itself.
class AcDbBlockBegin : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbBlockBegin);

  const char* name() const { return m_data.name.c_str(); }
  Acad::ErrorStatus setName(const char* name);
  std::int16_t flags() const { return m_data.flags; }  // 1 anonymous, 2 has attributes ...
  Acad::ErrorStatus setFlags(std::int16_t flags);
  AcGePoint3d origin() const { return m_data.origin; }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
  const char* pathName() const { return m_data.pathName.c_str(); }
  Acad::ErrorStatus setPathName(const char* path);
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::BlockBeginData m_data;
};

class AcDbBlockEnd : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbBlockEnd);
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// ---------------------------------------------------------------------------------------------
// Hatch.

class AcDbHatch : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbHatch);

  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4,
                       kTextbox = 8, kOutermost = 16 };
  enum HatchEdgeType { kLine = 1, kCirArc = 2 };
  enum HatchObjectType { kHatchObject = 0, kGradientObject = 1 };
  enum GradientPatternType { kPreDefinedGradient = 0, kUserDefinedGradient = 1 };

  double elevation() const { return m_data.elevation; }
  Acad::ErrorStatus setElevation(double elevation);
  AcGeVector3d normal() const { return m_data.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  HatchPatternType patternType() const { return static_cast<HatchPatternType>(m_data.patternType); }
  const char* patternName() const { return m_data.patternName.c_str(); }
  // "SOLID" makes a solid fill. Pattern lines are the caller's (setPatternDefinitions).
  Acad::ErrorStatus setPattern(HatchPatternType type, const char* name);
  double patternAngle() const { return m_data.patternAngle; }
  Acad::ErrorStatus setPatternAngle(double angle);
  double patternScale() const { return m_data.patternScale; }
  Acad::ErrorStatus setPatternScale(double scale);  // eInvalidInput unless positive
  bool patternDouble() const { return m_data.patternDouble != 0; }
  Acad::ErrorStatus setPatternDouble(bool isDouble);
  bool isSolidFill() const { return m_data.solidFill != 0; }
  bool associative() const { return m_data.associative != 0; }
  Acad::ErrorStatus setAssociative(bool associative);
  HatchStyle hatchStyle() const { return static_cast<HatchStyle>(m_data.style); }
  Acad::ErrorStatus setHatchStyle(HatchStyle style);
  // A gradient fill is a solid fill whose colours blend; its pattern settings are not used.
  HatchObjectType hatchObjectType() const { return static_cast<HatchObjectType>(m_data.objectType); }
  Acad::ErrorStatus setHatchObjectType(HatchObjectType type);
  GradientPatternType gradientType() const { return static_cast<GradientPatternType>(m_data.gradientType); }
  const char* gradientName() const { return m_data.gradientName.c_str(); }
  // eInvalidInput for an empty name.
  Acad::ErrorStatus setGradient(GradientPatternType type, const char* name);
  double gradientAngle() const { return m_data.gradientAngle; }
  Acad::ErrorStatus setGradientAngle(double angle);
  // count colours at their positions; eInvalidInput for none or missing arrays.
  Acad::ErrorStatus setGradientColors(unsigned int count, const AcCmColor* colors, const float* values);
  Acad::ErrorStatus getGradientColors(unsigned int& count, std::vector<AcCmColor>& colors,
                                      std::vector<float>& values) const;

  // Loops in the hatch's OCS. A polyline loop: vertices and bulges (bulges may be empty).
  Acad::ErrorStatus appendLoop(std::int32_t loopType, const std::vector<AcGePoint2d>& vertices,
                               const std::vector<double>& bulges);
  // An edge loop of lines and arcs.
  Acad::ErrorStatus appendLoop(std::int32_t loopType, const std::vector<trlvhost::HatchEdge>& edges);
  int numLoops() const { return static_cast<int>(m_data.loops.size()); }
  std::int32_t loopTypeAt(int index) const;
  Acad::ErrorStatus getLoopAt(int index, std::int32_t& loopType, std::vector<AcGePoint2d>& vertices,
                              std::vector<double>& bulges) const;
  Acad::ErrorStatus getLoopAt(int index, std::int32_t& loopType,
                              std::vector<trlvhost::HatchEdge>& edges) const;
  Acad::ErrorStatus removeLoopAt(int index);
  // Checks the loops: eInvalidInput when there is none or a loop has fewer than 3 vertices or
  // no edge. Pattern lines are set by the host's pattern loader.
  Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);

  // [open for read] The pattern lines over the loops, in the hatch's plane: each family's
  // lines cut to the inside of the loops and broken into its dashes (a dot starts and ends at
  // one point). None for a solid fill, or when the hatch cannot be evaluated.
  int numHatchLines() const;
  Acad::ErrorStatus getHatchLineDataAt(int index, AcGePoint2d& start, AcGePoint2d& end) const;
  Acad::ErrorStatus getHatchLinesData(std::vector<AcGePoint2d>& starts,
                                      std::vector<AcGePoint2d>& ends) const;
  // Host side: the hatch's fields as they are filed.
  const trlvhost::HatchData& hatchData() const { return m_data; }

  // The pattern's line families (groups 53 43 44 45 46 79 49), filled by the host commands.
  // A user-defined pattern's families give its angle (52), spacing (41, as DXF files carry
  // it) and double flag (77): one family, or two at right angles for a double hatch.
  const std::vector<trlvhost::HatchPatternLine>& patternDefinitions() const { return m_data.patternLines; }
  Acad::ErrorStatus setPatternDefinitions(std::vector<trlvhost::HatchPatternLine> lines);

  // eNotApplicable for a non-uniform scale of a hatch with arcs.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  trlvhost::HatchData m_data;
};

// ---------------------------------------------------------------------------------------------
// Dimensions: the geometry lives in the "*D" block they reference by name.

class AcDbDimension : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbDimension);

  // The "*D" block by name in the dimension's database; null when missing.
  AcDbObjectId dimBlockId() const;
  Acad::ErrorStatus setDimBlockId(AcDbObjectId block);
  const char* dimBlockName() const { return m_dim.blockName.c_str(); }
  Acad::ErrorStatus setDimBlockName(const char* name);
  AcDbObjectId dimensionStyle() const;
  Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);
  const char* dimensionStyleName() const { return m_dim.styleName.c_str(); }
  Acad::ErrorStatus setDimensionStyleName(const char* name);
  const char* dimensionText() const { return m_dim.textOverride.c_str(); }
  Acad::ErrorStatus setDimensionText(const char* text);
  AcGePoint3d textPosition() const { return m_dim.textPosition; }
  Acad::ErrorStatus setTextPosition(const AcGePoint3d& position);
  double textRotation() const { return m_dim.textRotation; }
  Acad::ErrorStatus setTextRotation(double angle);
  AcGeVector3d normal() const { return m_dim.normal; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double measurement() const { return m_dim.measurement; }
  Acad::ErrorStatus setMeasurement(double value);
  // The direction, in radians, that the text is horizontal to (0: the OCS X axis).
  double horizontalRotation() const { return m_dim.horizontalRotation; }
  Acad::ErrorStatus setHorizontalRotation(double angle);
  std::int16_t dimensionType() const { return m_dim.type; }
  // [open for read] The overall scale: the dimension's own (its "ACAD" style overrides, as
  // the platform keeps them), else its style's DIMSCALE, else 1.
  double dimscale() const;
  // [open for write] The dimension's own overall scale, kept among its style overrides; the
  // other overrides stay. eInvalidInput without the "ACAD" application in its drawing.
  Acad::ErrorStatus setDimscale(double scale);

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  const trlvhost::DimensionData& dimensionData() const { return m_dim; }

 protected:
  AcDbDimension();
  // The subclass sections after AcDbDimension's.
  virtual Acad::ErrorStatus dxfInKind(AcDbDxfFiler* filer, trlvhost::DimensionData& data) = 0;
  virtual Acad::ErrorStatus dxfOutKind(AcDbDxfFiler* filer) const = 0;
  virtual std::int16_t kindType() const = 0;
  trlvhost::DimensionData m_dim;
};

// A linear dimension between two extension line origins along its dimension line.
class AcDbAlignedDimension : public AcDbDimension {
  ACRX_DECLARE_MEMBERS(AcDbAlignedDimension);

  AcDbAlignedDimension();
  AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                       const AcGePoint3d& dimLinePoint, const char* dimText = nullptr,
                       AcDbObjectId dimStyle = AcDbObjectId::kNull);
  AcGePoint3d xLine1Point() const { return m_dim.xLine1; }
  Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
  AcGePoint3d xLine2Point() const { return m_dim.xLine2; }
  Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
  AcGePoint3d dimLinePoint() const { return m_dim.defPoint; }
  Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);
  double oblique() const { return m_dim.oblique; }
  Acad::ErrorStatus setOblique(double angle);

 protected:
  Acad::ErrorStatus dxfInKind(AcDbDxfFiler* filer, trlvhost::DimensionData& data) override;
  Acad::ErrorStatus dxfOutKind(AcDbDxfFiler* filer) const override;
  std::int16_t kindType() const override { return AcDb::kDimAligned; }
};

// A linear dimension whose dimension line runs at a fixed angle.
class AcDbRotatedDimension : public AcDbAlignedDimension {
  ACRX_DECLARE_MEMBERS(AcDbRotatedDimension);

  AcDbRotatedDimension();
  AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                       const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                       const char* dimText = nullptr, AcDbObjectId dimStyle = AcDbObjectId::kNull);
  double rotation() const { return m_dim.rotation; }
  Acad::ErrorStatus setRotation(double angle);

 protected:
  Acad::ErrorStatus dxfInKind(AcDbDxfFiler* filer, trlvhost::DimensionData& data) override;
  Acad::ErrorStatus dxfOutKind(AcDbDxfFiler* filer) const override;
  std::int16_t kindType() const override { return AcDb::kDimRotated; }
};

// The angle between two lines (13-14 and 15-10), its arc through the arc point (16).
class AcDb2LineAngularDimension : public AcDbDimension {
  ACRX_DECLARE_MEMBERS(AcDb2LineAngularDimension);

  AcDb2LineAngularDimension();
  AcDb2LineAngularDimension(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                            const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End,
                            const AcGePoint3d& arcPoint, const char* dimText = nullptr,
                            AcDbObjectId dimStyle = AcDbObjectId::kNull);
  AcGePoint3d xLine1Start() const { return m_dim.xLine1; }
  AcGePoint3d xLine1End() const { return m_dim.xLine2; }
  AcGePoint3d xLine2Start() const { return m_dim.point15; }
  AcGePoint3d xLine2End() const { return m_dim.defPoint; }
  AcGePoint3d arcPoint() const { return m_dim.arcPoint; }
  Acad::ErrorStatus setXLine1Start(const AcGePoint3d& point);
  Acad::ErrorStatus setXLine1End(const AcGePoint3d& point);
  Acad::ErrorStatus setXLine2Start(const AcGePoint3d& point);
  Acad::ErrorStatus setXLine2End(const AcGePoint3d& point);
  Acad::ErrorStatus setArcPoint(const AcGePoint3d& point);

 protected:
  Acad::ErrorStatus dxfInKind(AcDbDxfFiler* filer, trlvhost::DimensionData& data) override;
  Acad::ErrorStatus dxfOutKind(AcDbDxfFiler* filer) const override;
  std::int16_t kindType() const override { return AcDb::kDimAngular; }
};

// ---------------------------------------------------------------------------------------------
// Viewport.

// A paper-space viewport: its rectangle on the sheet and the model view it shows, with the
// layers frozen in it alone.
class AcDbViewport : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbViewport);

  AcGePoint3d centerPoint() const { return m_data.center; }
  Acad::ErrorStatus setCenterPoint(const AcGePoint3d& center);
  double width() const { return m_data.width; }
  Acad::ErrorStatus setWidth(double width);  // eInvalidInput unless positive
  double height() const { return m_data.height; }
  Acad::ErrorStatus setHeight(double height);
  AcGePoint2d viewCenter() const { return m_data.viewCenter; }
  Acad::ErrorStatus setViewCenter(const AcGePoint2d& center);
  double viewHeight() const { return m_data.viewHeight; }
  Acad::ErrorStatus setViewHeight(double height);
  AcGeVector3d viewDirection() const { return m_data.viewDirection; }
  Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);
  AcGePoint3d viewTarget() const { return m_data.viewTarget; }
  Acad::ErrorStatus setViewTarget(const AcGePoint3d& target);
  double lensLength() const { return m_data.lensLength; }
  Acad::ErrorStatus setLensLength(double length);
  double twistAngle() const { return m_data.twistAngle; }
  Acad::ErrorStatus setTwistAngle(double angle);
  // Group 69: 1 is the paper-space viewport itself.
  std::int16_t number() const { return m_data.number; }
  Acad::ErrorStatus setNumber(std::int16_t number);
  // Group 68: 0 off, else on (its stacking order).
  std::int16_t status() const { return m_data.status; }
  bool isOn() const { return m_data.status != 0; }
  Acad::ErrorStatus setOn();
  Acad::ErrorStatus setOff();
  // The perspective mode, bit 1 of the status flags (group 90) as the DXF files it.
  bool isPerspectiveOn() const { return (m_data.statusFlags & kPerspectiveFlag) != 0; }
  Acad::ErrorStatus setPerspectiveOn();
  Acad::ErrorStatus setPerspectiveOff();

  // [open for write] Freezes or thaws the layers in this viewport only; a layer listed twice
  // is kept once, an id that is null is refused (eNullObjectId).
  Acad::ErrorStatus freezeLayersInViewport(const AcDbObjectIdArray& layers);
  Acad::ErrorStatus thawLayersInViewport(const AcDbObjectIdArray& layers);
  Acad::ErrorStatus thawAllLayersInViewport();
  bool isLayerFrozenInViewport(const AcDbObjectId& layer) const;
  Acad::ErrorStatus getFrozenLayerList(AcDbObjectIdArray& layers) const;

  // Translation and uniform scale only (eNotApplicable otherwise).
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  bool worldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  static constexpr std::int32_t kPerspectiveFlag = 1;
  trlvhost::ViewportData m_data;
};
