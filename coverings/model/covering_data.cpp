// Reading a covering's data into the model: prefix, edge key, thickness, flags, contours,
// the slope of its plane and the hatch lying on it.
#include <strings.h>

#include <cmath>
#include <numbers>

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/model/covering_model.h"
#include "utilities/hatch/hatch_xdata.h"

namespace trlv {
namespace {

// A hatch on the top surface lies the vertical thickness above the soffit vertices.
constexpr double kHatchSearchFactor = 1.1;

// Turns a covering's extended data back into the model, mirroring the chain that coveringDataChain
// writes. The leading groups are located by storedHead, which the flag and thickness queries and
// CFALDA::readXdata share, and the braces after them become a contour list owned by the caller.
// From the first contour come the plane's slope and then the hatch lying on the covering, in that
// order, since the hatch search needs the vertical thickness. The pointers into the data are valid
// just while the fetched list is held.
const resbuf* nextOfCode(const resbuf* node, int code) {
  while (node != nullptr && node->restype != code) node = node->rbnext;
  return node;
}

// The key of the text, compared without regard to case; -1 for none of the four.
int edgeKeyOf(const char* text) {
  for (int key = 0; key < static_cast<int>(kEdgeKeyTexts.size()); ++key) {
    if (strcasecmp(text, kEdgeKeyTexts[key]) == 0) return key;
  }
  return -1;
}

bool anyNegativeCode(const ContourNode* contours) {
  for (const ContourNode* c = contours; c != nullptr; c = c->next) {
    for (const PointNode* p = c->head; p != nullptr; p = p->next) {
      if (effectiveEdgeCode(p->edgeCode) < 0) return true;
    }
  }
  return false;
}

double slopeDegrees(PointNode* outer) {
  int kind = kSlopeNone;
  const double percent = planeSlopePercent(outer, kind);
  // The value returned with the other kinds is no slope: for a horizontal plane it is the height,
  // so a slab at 300 would otherwise count as 300 percent.
  if (kind != kSlopeSloped) return 0.0;
  // For example, 100 percent gives 45 degrees.
  return std::atan(percent / 100.0) * 180.0 / std::numbers::pi;
}

// The groups of covering data after its 1001, as the writers place them.
struct StoredHead {
  const resbuf* prefix = nullptr;
  const resbuf* key = nullptr;
  const resbuf* thickness = nullptr;
  const resbuf* flags = nullptr;
};

const resbuf* nextIfCode(const resbuf* node, int code) {
  return node != nullptr && node->rbnext != nullptr && node->rbnext->restype == code
             ? node->rbnext
             : nullptr;
}

// Only the prefix is searched for; each later group must directly follow the one before. A gap
// therefore leaves everything behind it null: without the key text, thickness and flags are not
// found either.
StoredHead storedHead(const resbuf* app) {
  StoredHead head;
  head.prefix = nextOfCode(app, 1000);
  head.key = nextIfCode(head.prefix, 1000);
  head.thickness = nextIfCode(head.key, 1040);
  head.flags = nextIfCode(head.thickness, 1070);
  return head;
}

}  // namespace

std::optional<int> storedCoveringFlags(const resbuf* app) {
  const StoredHead head = storedHead(app);
  if (head.flags == nullptr) return std::nullopt;
  return head.flags->resval.rint;
}

double storedCoveringThickness(const resbuf* app) {
  const StoredHead head = storedHead(app);
  return head.thickness != nullptr ? head.thickness->resval.rreal : 0.0;
}

ResbufPtr slabCoveringData(const ads_name entity, const resbuf*& app) {
  ResbufPtr data = applicationData(entity, xdata::kCovering, app);
  // A null app passes through as missing flags, so an entity without covering data ends in the
  // same refusal as one with flags above the slab range.
  const std::optional<int> flags = storedCoveringFlags(app);
  if (!flags || *flags > kLargestSlabFlags) {
    app = nullptr;
    return nullptr;
  }
  return data;
}

CFALDA::~CFALDA() { freeContours(contours); }

// Peels the word from its largest part down, so the order of the tests matters. 13 exceeds 7 and
// leaves 5, which exceeds 3 and leaves 1: variable walls ignored, one face layer, floor linked.
// Members other than floorLinked are set but not cleared, so they must start false.
void CFALDA::setFlags(int word) {
  if (word > 15) {
    zProfile = true;
    word -= kFlagZProfile;
  }
  if (word > 7) {
    ignoreVariableHeightWalls = true;
    word -= kFlagIgnoreVariableWalls;
  }
  if (word > 3) {
    oneFaceLayer = true;
    word -= kFlagOneFaceLayer;
  }
  if (word > 1) {
    representation2d = true;
    word -= kFlag2dRepresentation;
  }
  floorLinked = word > 0;
}

// The inverse of setFlags: floorLinked with oneFaceLayer gives 5.
int CFALDA::flagsWord() const {
  return (floorLinked ? kFlagFloorLinked : 0) + (representation2d ? kFlag2dRepresentation : 0) +
         (oneFaceLayer ? kFlagOneFaceLayer : 0) +
         (ignoreVariableHeightWalls ? kFlagIgnoreVariableWalls : 0) +
         (zProfile ? kFlagZProfile : 0);
}

double CFALDA::verticalThickness() const { return slopeLength(thickness, slope); }

bool CFALDA::readXdata(const ads_name entity, double& elevation) {
  ResbufPtr data = getAppXData(entity, xdata::kCovering);
  if (!data) return false;
  elevation = 0.0;
  const resbuf* app = findXDataApp(data.get(), xdata::kCovering);
  const StoredHead head = storedHead(app);
  // Up to here no member has changed, so a false result leaves the covering as it was.
  if (head.prefix == nullptr) return false;
  layerPrefix = head.prefix->resval.rstring;
  if (head.key != nullptr) {
    const int found = edgeKeyOf(head.key->resval.rstring);
    // A missing or unknown key text keeps the edge key the covering already had.
    if (found >= 0) edgeKey = found;
  }
  if (head.thickness != nullptr) thickness = head.thickness->resval.rreal;
  if (head.flags != nullptr) {
    setFlags(head.flags->resval.rint);
    if (floorLinked) {
      // Searched from the start of the entity's list, not from app: group 8 is the entity's own
      // layer, whose name yields the floor elevation. Without the link the elevation stays 0.
      const resbuf* layer = nextOfCode(data.get(), 8);
      if (layer != nullptr) layerFloorElevation(layer->resval.rstring, elevation);
    }
  }
  freeContours(contours);
  contours = readSlabContours(app);
  // From here on app and head point into freed memory; prefix, numbers and contours have been
  // copied out.
  data.reset();
  // The flags word has no bit for this choice, so it is recovered from the edge codes; one
  // negative code is enough.
  hideApproximationEdges = anyNegativeCode(contours);
  // Must be set before the hatch search below, where verticalThickness uses it.
  slope = contours != nullptr ? slopeDegrees(contours->head) : 0.0;
  hatchKind = 0;
  if (contours != nullptr) {
    // With a vertical thickness of 20 the search distance is 22, enough to include a hatch on the
    // top surface.
    hatchKind = findHatchByBoundary(contours->head, hatchScale, hatchAngle, hatchPattern,
                                    hatchPlane[0], hatchPlane[1], hatchPlane[2],
                                    kHatchSearchFactor * verticalThickness(), hatchEntity,
                                    hatchLayer);
  }
  return true;
}

ContourNode* readSlabContours(const resbuf* chain) {
  ContourNode* head = nullptr;
  ContourNode** tail = &head;
  int number = 0;
  for (const resbuf* open = nextOfCode(chain, 1002); open != nullptr;
       open = nextOfCode(open->rbnext, 1002)) {
    PointNode* points = nullptr;
    const resbuf* node = open->rbnext;
    for (; node != nullptr && node->restype != 1002; node = node->rbnext) {
      if (node->restype != 1011) continue;
      const resbuf* code = node->rbnext;
      // A vertex with no code directly behind it gets edge code 0.
      const int edge = code != nullptr && code->restype == 1070 ? code->resval.rint : 0;
      appendPoint(&points, {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]},
                  edge, 0, number);
    }
    // An empty pair of braces makes no contour and uses up no number, so the numbers run 0, 1, 2
    // without gaps.
    if (points != nullptr) {
      *tail = newContour(points);
      tail = &(*tail)->next;
      ++number;
    }
    // The data ended before a closing brace; the contour read so far is kept.
    if (node == nullptr) break;
    open = node;  // the closing brace: the search goes on after it
  }
  return head;
}

PointNode* readSlabVertices(const ads_name entity) {
  ResbufPtr data = getAppXData(entity, xdata::kCovering);
  if (!data) return nullptr;
  // Just the first contour is used. The distinct points form a new list, which the caller must
  // free.
  ContourList contours(readSlabContours(findXDataApp(data.get(), xdata::kCovering)));
  if (!contours) return nullptr;
  PointNode* distinct = nullptr;
  for (const PointNode* p = contours->head; p != nullptr; p = p->next) {
    distinct = addUniquePoint(distinct, p->point, true);
  }
  for (PointNode* p = distinct; p != nullptr; p = p->next) p->edgeCode = 1;
  return distinct;
}

// The meaning of the result depends on kind: a percentage when sloped, the plane's height when
// horizontal, 0 when there is no plane or it stands vertical.
double planeSlopePercent(PointNode* polygon, int& kind) {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  if (!polygonPlane(polygon, a, b, c, d) || std::fabs(c) < EPS) {
    kind = kSlopeNone;
    return 0.0;
  }
  // The tangent of the tilt from the plane's normal: a 3, b 0, c 4 gives 0.75, returned as 75
  // percent.
  const double s = std::sqrt(a * a + b * b) / std::fabs(c);
  if (s > EPS) {
    kind = kSlopeSloped;
    return s * 100.0;
  }
  kind = kSlopeHorizontal;
  // With a and b near zero the plane equation leaves z = -d / c: c 1 and d -300 give 300.
  return -d / c;
}

}  // namespace trlv
