// The host command TEXT: single-line texts, one under the other until an empty line, with
// their justification and style.
#include <strings.h>

#include <cmath>
#include <string>

#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// Runs TEXT as a chain of prompts: start point or options, then height, rotation and the lines
// themselves. A row of the table ties a justification keyword to the text modes it sets and to the
// prompt for its point. The point, style, height and rotation settled first are shared by all
// lines, and only the point moves between them. Leaving at a later prompt keeps the texts already
// appended.
struct Justification {
  const char* keyword;
  AcDb::TextHorzMode horz;
  AcDb::TextVertMode vert;
  const char* prompt;
};
constexpr Justification kJustifications[] = {
    {"Center", AcDb::kTextCenter, AcDb::kTextBase, "\nSpecify center point of text: "},
    {"Middle", AcDb::kTextMid, AcDb::kTextBase, "\nSpecify middle point of text: "},
    {"Right", AcDb::kTextRight, AcDb::kTextBase, "\nSpecify right endpoint of text baseline: "},
    {"TL", AcDb::kTextLeft, AcDb::kTextTop, "\nSpecify top-left point of text: "},
    {"TC", AcDb::kTextCenter, AcDb::kTextTop, "\nSpecify top-center point of text: "},
    {"TR", AcDb::kTextRight, AcDb::kTextTop, "\nSpecify top-right point of text: "},
    {"ML", AcDb::kTextLeft, AcDb::kTextVertMid, "\nSpecify middle-left point of text: "},
    {"MC", AcDb::kTextCenter, AcDb::kTextVertMid, "\nSpecify middle point of text: "},
    {"MR", AcDb::kTextRight, AcDb::kTextVertMid, "\nSpecify middle-right point of text: "},
    {"BL", AcDb::kTextLeft, AcDb::kTextBottom, "\nSpecify bottom-left point of text: "},
    {"BC", AcDb::kTextCenter, AcDb::kTextBottom, "\nSpecify bottom-center point of text: "},
    {"BR", AcDb::kTextRight, AcDb::kTextBottom, "\nSpecify bottom-right point of text: "},
};
constexpr double kLineSpacing = 1.5;  // the next line starts 1.5 heights below, as on the platform

// The value is taken as a real without a look at restype, so name must be a variable that holds a
// real.
double headerReal(AcDbDatabase* db, const char* name, double fallback) {
  resbuf rb{};
  return db->getHeaderVar(name, rb) ? rb.resval.rreal : fallback;
}

void cmdText() {
  AcDbDatabase* db = commandDatabase();
  std::string style = "Standard";
  const Justification* just = nullptr;
  double height = headerReal(db, "TEXTSIZE", 2.5);
  acutPrintf("\nCurrent text style:  \"%s\"  Text height:  %s", style.c_str(), shownReal(height).c_str());
  AcGePoint3d at;
  // A point ends this loop, Style comes back to the same prompt, and Justify asks for a point of
  // its own and then leaves the loop.
  for (;;) {
    const int status = askPoint("\nSpecify start point of text or [Justify/Style]: ", at,
                                {RSG_NONULL, "Justify Style"});
    if (status == RTNORM) break;
    if (status != RTKWORD) return;
    if (lastKeyword() == "Style") {
      std::string name;
      if (askText(("\nEnter style name <" + style + ">: ").c_str(), name) != RTNORM) return;
      if (!name.empty()) style = name;
      continue;
    }
    std::string option;
    if (askKeyword("\nEnter an option [Center/Middle/Right/TL/TC/TR/ML/MC/MR/BL/BC/BR]: ", option,
                   {RSG_NONULL, "Center Middle Right TL TC TR ML MC MR BL BC BR"}) != RTNORM) {
      return;
    }
    // The keyword list of the prompt above and the table must agree: just is still null here, and
    // an option without a row would leave it null for the dereference below.
    for (const Justification& j : kJustifications) {
      if (option == j.keyword) just = &j;
    }
    if (askPoint(just->prompt, at, {RSG_NONULL}) != RTNORM) return;
    break;
  }
  const std::string hPrompt = "\nSpecify height <" + shownReal(height) + ">: ";
  int status = askDistance(hPrompt.c_str(), height, {RSG_NOZERO | RSG_NONEG, nullptr, &at});
  if (!givenOrDefault(status)) return;
  resbuf size{};
  size.restype = RTREAL;
  size.resval.rreal = height;
  // A refused size only leaves the old default for the next text.
  (void)db->setHeaderVar("TEXTSIZE", size);
  double rotation = 0.0;
  status = askAngle("\nSpecify rotation angle of text <0>: ", rotation, {0, nullptr, &at});
  // Enter means an angle of 0, whatever askAngle left in the variable.
  if (status == RTNONE) rotation = 0.0;
  if (!givenOrDefault(status)) return;
  for (;;) {
    std::string line;
    if (askText("\nEnter text: ", line, true) != RTNORM || line.empty()) return;
    auto* text = new AcDbText(at, line.c_str(), AcDbObjectId::kNull, height, rotation);
    text->setTextStyleName(style.c_str());
    // Without a chosen justification the text keeps its default modes and at is its insertion
    // point. With one, the text is placed by its alignment point, so at has to be set there too.
    if (just != nullptr) {
      text->setHorizontalMode(just->horz);
      text->setVerticalMode(just->vert);
      text->setAlignmentPoint(at);
    }
    AcDbObjectId id;
    if (appendToCurrentSpace(db, text, id) != Acad::eOk) return;
    // The baseline runs along (cos, sin), so (sin, -cos) points straight below it. With rotation 0
    // and height 2.5 the next line starts 3.75 lower in y; at 90 degrees it moves along +x
    // instead.
    at += AcGeVector3d(std::sin(rotation), -std::cos(rotation), 0.0) * (height * kLineSpacing);
  }
}

const HostCommand kText("TEXT", "TEXT", ACRX_CMD_MODAL, &cmdText);

}  // namespace
}  // namespace trlvhost
