// A drawing in which DRAW texts are generated into blocks, and the block's entities listed
// as text: the entity type, then "code=value" for its groups in filing order (handles and
// owners left out), reals with up to six significant digits.
#pragma once

#include <string>
#include <vector>

#include "core/layers/layer_catalogue.h"
#include "objects/tests/objects_fixture.h"

namespace trlv::test {

inline constexpr int kMarkerVariable = 261;  // SET_PFISSOATTIVO: off unless a test sets it

// The drawing tolerance of a drawing in units of 1, as when its document becomes current.
inline constexpr double kUnitTolerance = 0.001;

class DrawTest : public ObjectsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A context whose lines are "DRAW", "PLACEHOLDER" and the text, cursor after DRAW.
  ObjectContextPtr drawContext(const std::string& body);
  // The context of the body into last; generateDrawBlock on last; both.
  void prepare(const std::string& body);
  int run();
  int generate(const std::string& body);
  // The entities of the block of the name (last's block when empty).
  std::vector<std::string> blockEntities(const std::string& name = "");
  // The entities of model space.
  std::vector<std::string> modelEntities();
  // One DRAW text, what generateDrawBlock gives, and the block's entities when it succeeds.
  struct DrawCase {
    const char* what;
    std::string body;
    int result;
    std::vector<std::string> entities;
  };
  // Each case prepared with the case parameters ($3 "CD", $7 2.5, $12 "2DDOORS", $13 "",
  // $15 pi) and mirroredCases, generated and compared.
  void checkDrawCases(std::initializer_list<DrawCase> cases);
  bool mirroredCases = false;

  // The parameter as a constant of type R, or S with a text.
  void setReal(int number, double value);
  void setText(int number, const std::string& text);

  PXR_LAYERC catalogue;
  ObjectContextPtr last;
  double savedTolerance = 0.0;
};

// One entity's description.
std::string describeEntity(const AcDbObjectId& id);
std::string describeEntity(const ads_name name);

}  // namespace trlv::test
