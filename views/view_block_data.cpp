// The two extended data formats of a view's block reference.
#include "views/view_block_data.h"

#include <strings.h>

#include <vector>

#include "core/geometry/matrix4.h"
#include "core/geometry/point_list.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/xdata_names.h"
#include "views/view_state.h"

namespace trlv {
namespace {

// Turns a view's definition and its dimension points into one chain of extended data, and reads
// the definition back. Each format starts with its own application name, so the next name also
// marks the end of the one before. Groups carry no labels: the reader takes them strictly in the
// order they were written, and a change to addDefinition needs the same change in
// readViewDefinition.
constexpr int kAxonometric = 1;
constexpr int kBroken = 2;
constexpr int kPointGroup = 1010;
constexpr int kShortGroup = 1070;
constexpr int kRealGroup = 1040;
// In DXF a 1011 position moves with the entity that carries it, while a 1010 point stays as
// written, as the matrix rows must.
constexpr int kDimensionPointGroup = 1011;

Point3 row(const Matrix4& m, int i) { return {m[4 * i], m[4 * i + 1], m[4 * i + 2]}; }

// Stores three direction rows and then the translation from elements 3, 7 and 11 as a fourth
// point. The bottom row is left out; the reader fills it from the identity.
void addMatrix(ResbufChain& chain, const Matrix4& m) {
  for (int i = 0; i < 3; ++i) chain.point(kPointGroup, row(m, i));
  chain.point(kPointGroup, {m[3], m[7], m[11]});
}

int viewFlags(const CSezione& view) {
  return (view.axonometricSection ? kAxonometric : 0) + (view.brokenSection ? kBroken : 0);
}

// The shadows flag comes before the optional parts, so it has the same place whatever the modes
// are.
void addDefinition(ResbufChain& chain, const CSezione& view, bool shadowsFlag) {
  xdata::registerApplication(xdata::kGeneratedView);
  chain.text(1001, xdata::kGeneratedView).integer(kShortGroup, viewFlags(view));
  addMatrix(chain, view.viewMatrix);
  chain.integer(kShortGroup, shadowsFlag ? 1 : 0);
  if (view.axonometricSection) addMatrix(chain, view.axonometricMatrix);
  if (view.brokenSection) chain.real(kRealGroup, view.brokenDepth).point(kPointGroup, view.brokenPoint);
}

// Takes points from the head of the list up to the limit, then writes them back to front with
// their depth set to 0.
void addDimensionPoints(ResbufChain& chain, const PointNode* points) {
  std::vector<Point3> first;
  for (const PointNode* n = points; n != nullptr && first.size() < kStoredDimensionPoints; n = n->next)
    first.push_back(n->point);
  xdata::registerApplication(xdata::kViewDimensionPoints);
  chain.text(1001, xdata::kViewDimensionPoints);
  for (auto p = first.rbegin(); p != first.rend(); ++p) chain.point(kDimensionPointGroup, {p->x, p->y, 0.0});
}

// The groups of the definition, one after another; null past the end.
class DefinitionReader {
 public:
  explicit DefinitionReader(const resbuf* from) : m_at(from) {}
  bool integer(int& value) {
    if (!take(kShortGroup)) return false;
    value = m_taken->resval.rint;
    return true;
  }
  bool real(double& value) {
    if (!take(kRealGroup)) return false;
    value = m_taken->resval.rreal;
    return true;
  }
  bool point(Point3& p) {
    if (!take(kPointGroup)) return false;
    p = {m_taken->resval.rpoint[0], m_taken->resval.rpoint[1], m_taken->resval.rpoint[2]};
    return true;
  }
  // Reads all four points before touching the matrix, so a short definition leaves it as it was.
  bool matrix(Matrix4& m) {
    Point3 rows[4];
    for (Point3& r : rows)
      if (!point(r)) return false;
    identityMatrix(m);
    for (int i = 0; i < 3; ++i) {
      m[4 * i] = rows[i].x;
      m[4 * i + 1] = rows[i].y;
      m[4 * i + 2] = rows[i].z;
    }
    m[3] = rows[3].x;
    m[7] = rows[3].y;
    m[11] = rows[3].z;
    return true;
  }
  bool atEnd() const { return m_at == nullptr || m_at->restype == 1001; }

 private:
  // Moves on only when the group code matches; otherwise the position and the caller's value stay
  // unchanged.
  bool take(int code) {
    if (m_at == nullptr || m_at->restype != code) return false;
    m_taken = m_at;
    m_at = m_at->rbnext;
    return true;
  }
  const resbuf* m_at;
  const resbuf* m_taken = nullptr;
};

// Returns the group after the name, compared without regard to case; a name with nothing after it
// counts as no definition.
const resbuf* definitionStart(const resbuf* data) {
  for (const resbuf* rb = data; rb != nullptr; rb = rb->rbnext)
    if (rb->restype == 1001 && rb->resval.rstring != nullptr && strcasecmp(rb->resval.rstring, xdata::kGeneratedView) == 0)
      return rb->rbnext;
  return nullptr;
}

}  // namespace

ResbufPtr viewBlockData(const CSezione& view, bool withDefinition, bool shadowsFlag) {
  if (!withDefinition && view.dimensionPoints == nullptr) return nullptr;
  ResbufChain chain;
  chain.add(-3);
  if (withDefinition) addDefinition(chain, view, shadowsFlag);
  if (view.dimensionPoints != nullptr) addDimensionPoints(chain, view.dimensionPoints.get());
  return chain.release();
}

// When this returns false the view may already hold the matrix and the modes, so its contents
// count only on true.
bool readViewDefinition(const resbuf* data, CSezione& view, bool& shadowsFlag) {
  const resbuf* start = definitionStart(data);
  if (start == nullptr) return false;
  DefinitionReader reader(start);
  int flags = 0;
  if (!reader.integer(flags) || !reader.matrix(view.viewMatrix)) return false;
  int shadows = 0;
  // A definition that ends after the matrix is accepted with shadows off, but only for flags 0,
  // since either mode needs further groups.
  if (reader.atEnd()) {
    if (flags != 0) return false;
  } else if (!reader.integer(shadows)) {
    return false;
  }
  shadowsFlag = shadows != 0;
  // Flags outside 0 to 3 turn both modes off: 5 has the axonometric bit set, yet the view is read
  // as plain.
  const bool knownFlags = flags >= 0 && flags <= kAxonometric + kBroken;
  view.axonometricSection = knownFlags && (flags & kAxonometric) != 0;
  view.brokenSection = knownFlags && (flags & kBroken) != 0;
  if (view.axonometricSection) {
    if (!reader.matrix(view.axonometricMatrix)) return false;
    // The inverse is not stored but worked out again from the view matrix just read.
    invertMatrix(view.viewMatrix, view.sectionInverse);
  }
  if (view.brokenSection && (!reader.real(view.brokenDepth) || !reader.point(view.brokenPoint))) return false;
  return true;
}

}  // namespace trlv
