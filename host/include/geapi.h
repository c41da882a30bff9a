// Points, vectors, matrices, planes, lines and arcs of the host's geometry library.
//
// Tolerance rule: comparisons take an AcGeTol; two points are equal when their distance is
// at most equalPoint(), two vectors when their difference is at most equalVector().
// AcGeContext::gTol is the host's global tolerance (1e-10 both, as the platform starts).
#pragma once

#include <array>
#include <cmath>
#include <vector>

class AcGeVector2d;
class AcGeVector3d;
class AcGeMatrix3d;
class AcGeLine3d;
class AcGeLineSeg3d;

class AcGeTol {
 public:
  AcGeTol() = default;
  double equalPoint() const { return m_equalPoint; }
  double equalVector() const { return m_equalVector; }
  void setEqualPoint(double tol) { m_equalPoint = tol; }
  void setEqualVector(double tol) { m_equalVector = tol; }

 private:
  double m_equalPoint = 1e-10;
  double m_equalVector = 1e-10;
};

struct AcGeContext {
  static AcGeTol gTol;  // the host's global tolerance; [main thread]
};

class AcGePoint2d {
 public:
  AcGePoint2d() = default;
  AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}
  static const AcGePoint2d kOrigin;
  AcGePoint2d operator+(const AcGeVector2d& v) const;
  AcGePoint2d operator-(const AcGeVector2d& v) const;
  AcGeVector2d operator-(const AcGePoint2d& p) const;
  AcGePoint2d& operator+=(const AcGeVector2d& v);
  double distanceTo(const AcGePoint2d& p) const;
  bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Exact comparison, for keys and for values copied unchanged.
  bool operator==(const AcGePoint2d& p) const { return x == p.x && y == p.y; }
  double operator[](int i) const { return i == 0 ? x : y; }
  double& operator[](int i) { return i == 0 ? x : y; }
  double x = 0.0;
  double y = 0.0;
};

class AcGeVector2d {
 public:
  AcGeVector2d() = default;
  AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;
  AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-() const { return {-x, -y}; }
  AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
  double length() const { return std::hypot(x, y); }
  double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
  // Angle from the X axis in [0, 2pi).
  double angle() const;
  AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeVector2d& v) const { return x == v.x && y == v.y; }
  double operator[](int i) const { return i == 0 ? x : y; }
  double& operator[](int i) { return i == 0 ? x : y; }
  double x = 0.0;
  double y = 0.0;
};

class AcGePoint3d {
 public:
  AcGePoint3d() = default;
  AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  static const AcGePoint3d kOrigin;
  AcGePoint3d operator+(const AcGeVector3d& v) const;
  AcGePoint3d operator-(const AcGeVector3d& v) const;
  AcGeVector3d operator-(const AcGePoint3d& p) const;
  AcGePoint3d& operator+=(const AcGeVector3d& v);
  AcGePoint3d& operator-=(const AcGeVector3d& v);
  AcGePoint3d& transformBy(const AcGeMatrix3d& m);
  double distanceTo(const AcGePoint3d& p) const;
  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGePoint2d convert2d() const { return {x, y}; }
  // Exact comparison, for keys and for values copied unchanged.
  bool operator==(const AcGePoint3d& p) const { return x == p.x && y == p.y && z == p.z; }
  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

class AcGeVector3d {
 public:
  AcGeVector3d() = default;
  AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;
  static const AcGeVector3d kIdentity;
  AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGeVector3d& operator+=(const AcGeVector3d& v);
  double length() const { return std::sqrt(x * x + y * y + z * z); }
  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const;
  // The unit vector; the vector itself when it is zero length within tol.
  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector3d perpVector() const;
  double angleTo(const AcGeVector3d& v) const;
  // Angle from this to v about refVector's right hand, in [0, 2pi).
  double angleTo(const AcGeVector3d& v, const AcGeVector3d& refVector) const;
  AcGeVector3d& transformBy(const AcGeMatrix3d& m);
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector2d convert2d() const { return {x, y}; }
  bool operator==(const AcGeVector3d& v) const { return x == v.x && y == v.y && z == v.z; }
  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

AcGeVector3d operator*(double s, const AcGeVector3d& v);

// A 4x4 affine matrix, row-major; translation in the fourth column.
class AcGeMatrix3d {
 public:
  AcGeMatrix3d();  // identity
  static const AcGeMatrix3d kIdentity;
  static AcGeMatrix3d translation(const AcGeVector3d& v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                               const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePoint3d& p1, const AcGePoint3d& p2);  // about a line in XY
  // The matrix that maps WCS to the coordinate system (origin, x, y, z): its columns are the
  // axes and the origin, so the point (1, 0, 0) goes to origin + x.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                               const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
  // The rotations between the plane coordinates of a normal (axes by the arbitrary-axis
  // rule) and the world; identity for a zero normal.
  static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
  static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);
  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);
  // The inverse; identity when the matrix is singular (isSingular tells).
  AcGeMatrix3d inverse() const;
  AcGeMatrix3d& invert();
  // |det| at most tol.equalVector().
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  double det() const;
  // The uniform scale of the upper 3x3 (length of the transformed X axis).
  double scale() const;
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  double operator()(int row, int col) const { return entry[row][col]; }
  double& operator()(int row, int col) { return entry[row][col]; }
  std::array<std::array<double, 4>, 4> entry;
};

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p);

// The plane a*x + b*y + c*z + d = 0 through a point with a normal.
class AcGePlane {
 public:
  AcGePlane() = default;
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
  static const AcGePlane kXYPlane;
  // Makes it the plane through the origin spanned by the two vectors: the normal is
  // unit(uAxis x vAxis), zero (the plane not valid) when they are parallel or one is zero.
  // (A set rather than a constructor: braced points would not tell it from three points.)
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  AcGePoint3d pointOnPlane() const { return m_origin; }
  AcGeVector3d normal() const { return m_normal; }
  double signedDistanceTo(const AcGePoint3d& p) const;
  AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
  // False when the plane's normal is zero (three collinear points).
  bool isValid() const;
  // Normals parallel (either sense), perpendicular, or parallel with the other's point on
  // this plane, each within tol.
  bool isParallelTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCoplanarTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // The crossing of an unbounded line; false when the line runs parallel to the plane.
  bool intersectWith(const AcGeLine3d& line, AcGePoint3d& result,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // The line where two planes meet; false when they are parallel.
  bool intersectWith(const AcGePlane& other, AcGeLine3d& line,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // World to the plane's coordinates: its origin to (0, 0, 0), its normal to the z axis
  // (the axes by the arbitrary-axis rule).
  AcGeMatrix3d worldToPlane() const;
  // The plane's own orthonormal axes in it: axis1 the unit u axis of a plane spanned by two
  // vectors (else the X axis of the arbitrary-axis rule), axis2 = normal x axis1, so that a
  // vector v of the plane is (v . axis1, v . axis2) there and a turn from axis1 towards
  // axis2 is counter-clockwise about the normal. A plane that is not valid gives the world X
  // and Y axes.
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const;

 private:
  AcGePoint3d m_origin;
  AcGeVector3d m_normal{0, 0, 1};
  AcGeVector3d m_uAxis;  // zero unless the plane was spanned by two vectors
};

// An unbounded 2D line through a point along a direction.
class AcGeLine2d {
 public:
  AcGeLine2d() = default;
  AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2);
  AcGePoint2d pointOnLine() const { return m_point; }
  AcGeVector2d direction() const { return m_direction; }
  bool intersectWith(const AcGeLine2d& other, AcGePoint2d& result,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLine2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  AcGePoint2d m_point;
  AcGeVector2d m_direction{1, 0};
};

class AcGeLineSeg2d {
 public:
  AcGeLineSeg2d() = default;
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : m_start(start), m_end(end) {}
  AcGePoint2d startPoint() const { return m_start; }
  AcGePoint2d endPoint() const { return m_end; }
  double length() const { return m_start.distanceTo(m_end); }
  // True with the crossing point when the two segments meet, ends included within tol.
  bool intersectWith(const AcGeLineSeg2d& other, AcGePoint2d& result,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint2d m_start;
  AcGePoint2d m_end;
};

class AcGeLineSeg3d {
 public:
  AcGeLineSeg3d() = default;
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}
  AcGePoint3d startPoint() const { return m_start; }
  AcGePoint3d endPoint() const { return m_end; }
  double length() const { return m_start.distanceTo(m_end); }
  bool intersectWith(const AcGeLineSeg3d& other, AcGePoint3d& result,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGePoint3d closestPointTo(const AcGePoint3d& p) const;

 private:
  AcGePoint3d m_start;
  AcGePoint3d m_end;
};

// An unbounded line in space through a point along a direction.
class AcGeLine3d {
 public:
  AcGeLine3d() = default;
  AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : m_point(p1), m_direction(p2 - p1) {}
  static AcGeLine3d through(const AcGePoint3d& point, const AcGeVector3d& direction);
  AcGePoint3d pointOnLine() const { return m_point; }
  AcGeVector3d direction() const { return m_direction; }
  // The point where two lines meet within tol; false when they are parallel or miss.
  bool intersectWith(const AcGeLine3d& other, AcGePoint3d& result,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // The same with a bounded segment: the point must also lie on the segment within tol.
  bool intersectWith(const AcGeLineSeg3d& segment, AcGePoint3d& result,
                     const AcGeTol& tol = AcGeContext::gTol) const;
 private:
  AcGePoint3d m_point;
  AcGeVector3d m_direction{1, 0, 0};
};

// A circular arc in 3D: centre, normal, radius, reference vector, angles counter-clockwise
// about the normal from the reference vector.
class AcGeCircArc3d {
 public:
  AcGeCircArc3d() = default;
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                const AcGeVector3d& refVec, double radius, double startAngle, double endAngle);
  // Through three points; isValid() false when they are collinear.
  AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& mid, const AcGePoint3d& end);
  AcGePoint3d center() const { return m_center; }
  AcGeVector3d normal() const { return m_normal; }
  AcGeVector3d refVec() const { return m_refVec; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAngle; }
  double endAng() const { return m_endAngle; }
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  AcGePoint3d evalPoint(double angle) const;
  // numSample points at equal angles from the start angle to the end angle, both ends
  // included; fewer than two samples give none.
  void getSamplePoints(int numSample, std::vector<AcGePoint3d>& points) const;
  bool isValid() const { return m_radius > 0.0; }

 private:
  AcGePoint3d m_center;
  AcGeVector3d m_normal{0, 0, 1};
  AcGeVector3d m_refVec{1, 0, 0};
  double m_radius = 0.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
};
