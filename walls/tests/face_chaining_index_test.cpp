// The floor walls model chains its straight faces through a box tree of the read lines; on a
// table of floors that gives the faces the walk of the whole read list gives, face by face,
// line by line and opening by opening, for the whole floor and for one line's face.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "walls/model/floor_walls_model.h"
#include "walls/tests/floor_walls_fixture.h"

namespace trlv::test {
namespace {

std::string describe(const WallFace* faces) {
  std::ostringstream out;
  for (const WallFace* f = faces; f != nullptr; f = f->next) {
    out << "(" << f->start.x << "," << f->start.y << ")-(" << f->end.x << "," << f->end.y << ")";
    for (const FaceSegment* s = f->segments; s != nullptr; s = s->next) out << " " << s->entity[1];
    out << " openings " << countNodes(f->openings) << "\n";
  }
  return out.str();
}

// The faces as the model chained them before it had an index: the read list walked for each
// growth step.
std::string facesByListWalk() {
  CFACCIATE model;
  model.readLineWalls(nullptr, kReadAllLines);
  model.collectOpeningTags(false);
  while (model.readSegments != nullptr) {
    auto* face = new WallFace;
    face->next = model.faces;
    model.faces = face;
    model.chainStraightFace(model.readSegments, face, false);
  }
  return describe(model.faces);
}

std::string lineFaceByListWalk(const ads_name line) {
  CFACCIATE model;
  FaceSegment* segment = model.readLineWalls(line, kReadAllLines);
  if (segment == nullptr) return "none";
  model.collectOpeningTags(false);
  auto* face = new WallFace;
  model.chainStraightFace(segment, face, false);
  std::string text = describe(face);
  freeWallFaces(face);
  return text;
}

struct Floor {
  const char* name;
  int rows;            // lines y = 0, 30, 60 ...
  int piecesPerRow;    // pieces of 50 along each, some drawn backwards
  int gapEvery;        // every so many pieces a gap of 50, bridged by a window on even rows
  bool doubled;        // each piece drawn twice: two lines continue a face from one tip
};

class FaceChainingIndexTest : public FloorWallsTest {
 protected:
  std::mt19937 random{11};
  std::vector<std::array<std::int64_t, 2>> lines;

  void makeFloor(const Floor& f) {
    for (int row = 0; row < f.rows; ++row) {
      const double y = 30.0 * row;
      double x = 0.0;
      for (int i = 0; i < f.piecesPerRow; ++i) {
        if (f.gapEvery > 0 && i > 0 && i % f.gapEvery == 0) {
          if (row % 2 == 0) {
            TagSpec t = window(x, x + 50.0);
            for (Points* jamb : {&t.jambA, &t.jambB})
              for (Point3& p : *jamb) p.y += y;
            ads_name o;
            opening(t, o);
          }
          x += 50.0;
        }
        for (int copy = 0; copy < (f.doubled ? 2 : 1); ++copy) {
          const bool backwards = std::uniform_int_distribution<int>(0, 1)(random) == 1;
          Point3 a{x, y, 0}, b{x + 50.0, y, 0};
          ads_name made;
          wallLine(backwards ? b : a, backwards ? a : b, made);
          lines.push_back({made[0], made[1]});
        }
        x += 50.0;
      }
    }
    // A diagonal wall in pieces, which the tree's boxes hold whole.
    for (int i = 0; i < 6; ++i) {
      ads_name made;
      wallLine({-500.0 + 40.0 * i, -300.0 + 30.0 * i, 0}, {-460.0 + 40.0 * i, -270.0 + 30.0 * i, 0}, made);
      lines.push_back({made[0], made[1]});
    }
  }
};

TEST_F(FaceChainingIndexTest, GivesTheFacesOfTheListWalk) {
  const Floor floors[] = {
      {"one row, no gaps", 1, 8, 0, false},
      {"rows with windows and bare gaps", 6, 20, 4, false},
      {"lines drawn twice over", 3, 10, 3, true},
  };
  for (const Floor& f : floors) {
    SCOPED_TRACE(f.name);
    TearDown();
    SetUp();
    lines.clear();
    makeFloor(f);
    const std::string expected = facesByListWalk();
    CFACCIATE model;
    model.build(true, false, nullptr);
    EXPECT_EQ(describe(model.faces), expected);
    if (f.gapEvery > 0) {
      EXPECT_TRUE(std::regex_search(expected, std::regex("openings [1-9]"))) << "no window bridged a gap";
    }
    for (const auto& l : lines) {
      ads_name line = {l[0], l[1]};
      CFACCIATE single;
      WallFace* face = single.buildLineFace(line);
      EXPECT_EQ(face != nullptr ? describe(face) : "none", lineFaceByListWalk(line));
      freeWallFaces(face);
    }
  }
}

}  // namespace
}  // namespace trlv::test
