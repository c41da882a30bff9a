// The insertion fixture: objects written into the drawing and their extended data as text.
#include "objects/tests/insert_fixture.h"

#include <cmath>
#include <cstdio>

#include "adsapi.h"
#include "core/geometry/entity_access.h"
#include "objects/object_insert.h"

namespace trlv::test {
namespace {

// Below this a coordinate is shown as 0: the rounding left by a turn of the placement.
constexpr double kShownZero = 1e-9;

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", std::fabs(value) < kShownZero ? 0.0 : value);
  return text;
}

// The group code decides which member of the resval union holds the value, so it is tested before
// anything is read. A real of 90 under 1040 gives "1040:90"; codes not named here are read as
// strings.
std::string item(const resbuf& rb) {
  const int code = rb.restype;
  std::string text = std::to_string(code) + ":";
  if (code >= 1010 && code <= 1013) {
    return text + "(" + number(rb.resval.rpoint[0]) + "," + number(rb.resval.rpoint[1]) + "," +
           number(rb.resval.rpoint[2]) + ")";
  }
  if (code == 1040) return text + number(rb.resval.rreal);
  if (code == 1070) return text + std::to_string(rb.resval.rint);
  return text + rb.resval.rstring;
}

}  // namespace

// extraDraw goes in just before END, so each of its lines needs its own line break. A failed
// assertion leaves only this helper, with the fields below unset, and the calling test runs on.
void InsertTest::makeObject(int type, const std::string& extraDraw) {
  ASSERT_EQ(generate("LINE\nL\n(0 0 0) (1 0 0)\n" + extraDraw + "END\n"), 1);
  last->definitionFile = "door";
  last->objectType = type;
  last->drawLayerLine = "0";
}

void InsertTest::setUser(int number, char typeLetter, double value, const std::string& text) {
  setUserParameter(last->parameters, number, typeLetter, value, text);
}

void InsertTest::addPoint(PointList& list, const Point3& point, int code) {
  // appendPoint gets the address of the head and may change it, so the list gives up ownership for
  // the call and takes back whatever head results. Without the release, a changed head would make
  // reset free the old one.
  PointNode* head = list.release();
  appendPoint(&head, point, code, 0, 0);
  list.reset(head);
}

int InsertTest::write() { return writeObjectInsert(*last); }

// Walks the whole drawing and lets each later INSERT overwrite the one before. The argument is
// left untouched when the result is false, as it is for an empty drawing.
bool InsertTest::lastInsert(ads_name insert) {
  bool found = false;
  ads_name walk;
  if (acdbEntNext(nullptr, walk) != RTNORM) return false;
  do {
    std::string type;
    getEntityTypeColor(walk, type);
    if (type == "INSERT") {
      // An ads_name is an array of two values and cannot be assigned as a whole.
      insert[0] = walk[0];
      insert[1] = walk[1];
      found = true;
    }
  } while (acdbEntNext(walk, walk) == RTNORM);
  return found;
}

std::vector<std::string> InsertTest::groups() {
  ads_name insert;
  if (!lastInsert(insert)) return {};
  // The "*" asks for the extended data of all applications; without such a list acdbEntGetX
  // returns none.
  ResbufPtr apps(acutBuildList(RTSTR, "*", 0));
  std::vector<std::string> out;
  ResbufPtr data(acdbEntGetX(insert, apps.get()));
  for (const resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1001) {
      // An application name opens a new group and the items after it are added to that text. The
      // entity's ordinary data comes first with codes below 1000 and is passed over.
      out.emplace_back(rb->resval.rstring);
    } else if (rb->restype >= 1000 && !out.empty()) {
      out.back() += " " + item(*rb);
    }
  }
  return out;
}

std::string InsertTest::group(const std::string& application) {
  for (const std::string& g : groups()) {
    // The space after the name keeps an application from matching a longer one that begins alike;
    // the plain comparison is for a group without items.
    if (g.rfind(application + " ", 0) == 0 || g == application) return g;
  }
  return "";
}

std::vector<std::string> InsertTest::applications() {
  std::vector<std::string> names;
  for (const std::string& g : groups()) names.push_back(g.substr(0, g.find(' ')));
  return names;
}

}  // namespace trlv::test
