// A drawing in which a small object block is generated and the object's reference written
// with writeObjectInsert; the groups of its extended data listed as text.
#pragma once

#include <string>
#include <vector>

#include "objects/tests/draw_fixture.h"

namespace trlv::test {

class InsertTest : public DrawTest {
 protected:
  // A block of one line in last, for an object of the definition "door" of the type.
  void makeObject(int type, const std::string& extraDraw = "");
  void setUser(int number, char typeLetter, double value, const std::string& text = "");
  void addPoint(PointList& list, const Point3& point, int code = 0);
  int write();
  // The last INSERT of the drawing (its attributes and SEQEND may follow it).
  bool lastInsert(ads_name insert);
  // The extended data of the last entity made: one text per group, "NAME item item ...",
  // each item "code:value".
  std::vector<std::string> groups();
  // The group of the application; empty when the entity has none.
  std::string group(const std::string& application);
  std::vector<std::string> applications();
};

}  // namespace trlv::test
