// ARRAY: the header groups, the optional variables, and the body drawn once per step.
#include "objects/draw/draw_array.h"

#include <strings.h>

#include "adsapi.h"
#include "core/number_text.h"
#include "edapi.h"
#include "objects/draw/draw_primitives.h"
#include "objects/expressions/expressions.h"

namespace trlv {
namespace {

// Reads an ARRAY block from the definition lines and draws its body once for each step the header
// asks for. drawArrayBlock takes the header, the generation flag and the optional variables;
// drawSteps then evaluates the variables for each step and sets the cursor back, so that drawStep
// reads the same body lines again. They all share the one cursor in context.lines, which must
// stand after the matching END_ARRAY when the block succeeds. A nested ARRAY goes through
// drawArrayBlock again, and failures travel up as negative codes.
constexpr int kPfaceTable = 80;  // the vertices and faces an ARRAY's PFACE can hold
// An expression of 257 characters is still accepted; one of 258 makes readArrayVariables fail.
constexpr std::size_t kVariableExpressionChars = 257;

// The line at the cursor, newline included, or null past the end.
const std::string* lineAtCursor(const DefinitionLines& lines) {
  // The pointer leads into the lines themselves, so it is not to be freed and holds only while
  // they stay unchanged.
  return atEndOfLines(lines) ? nullptr : &lines.lines[lines.cursorLine];
}

bool equalsWord(const std::string& line, const char* word) {
  return strcasecmp(line.c_str(), word) == 0;
}

// From the cursor, the line after the END_ARRAY that closes the open array (the words
// standing alone on their lines, newline included). False when the lines end first.
bool skipToArrayEnd(DefinitionLines& lines, bool withNewline) {
  // The caller has already read the opening ARRAY, so one END_ARRAY is due; each nested ARRAY adds
  // another.
  int depth = 1;
  std::string line;
  while (readDefinitionLine(line, withNewline ? kWholeLineChars + 1 : kKeywordChars, lines,
                            true) != nullptr) {
    // The reader has moved the cursor past the line it returned, so the raw text is one line back.
    const std::string& raw = lines.lines[lines.cursorLine - 1];
    const std::string& compared = withNewline ? raw : line;
    // With the newline, the raw line must match exactly, capitals included; without it, the
    // keyword the reader extracted is compared, ignoring case.
    if (withNewline ? compared == "ARRAY\n" : equalsWord(compared, "ARRAY")) ++depth;
    if (withNewline ? compared == "END_ARRAY\n" : equalsWord(compared, "END_ARRAY")) --depth;
    if (depth == 0) return true;
  }
  return false;
}

void reportArrayEnded() { acutPrintf("\n%s: ARRAY", kInvalidCodeMessage); }

struct Header {
  int count = 0;
  ArrayStep step;
};

// The four header groups; 0 or the code of the group that failed.
int readHeader(Header& header, ObjectContext& context) {
  double unused = 0.0;
  int read = readValueGroup(true, header.count, unused, context);
  // Each group has two codes, one for a read result of 0 and one for any other failure: the count
  // gives -20 or -21, the displacement -22 or -23.
  if (read != 1) return read == 0 ? -20 : -21;
  read = readPointGroup(header.step.displacement, context);
  if (read != 1) return read == 0 ? -22 : -23;
  read = readPointGroup(header.step.centre, context);
  if (read != 1) return read == 0 ? -24 : -25;
  int none = 0;
  read = readValueGroup(false, none, header.step.angle, context);
  if (read != 1) return read == 0 ? -26 : -27;
  // The generation flag is looked for next, so the cursor must leave the last header line.
  skipToNextLine(*context.lines);
  return 0;
}

struct BodyKeyword {
  const char* name;
  BodyPrimitive draw;
};

// The names are in capitals because drawStep compares them with an upper-cased word, and
// bodyFailureCode relies on the same spelling.
const BodyKeyword kBodyKeywords[] = {{"3DFACE", draw3dFaceBody}, {"PFACE", drawPfaceBody},
                                     {"LINE", drawLineBody},     {"CIRCLE", drawCircleBody},
                                     {"ARC", drawArcBody}};

// The ARRAY code of a body primitive's failure.
int bodyFailureCode(const std::string& keyword, PrimitiveFailure why) {
  using F = PrimitiveFailure;
  if (keyword == "3DFACE") {
    if (why == F::PointMissing) return -3;
    if (why == F::PointInvalid) return -4;
    return why == F::CodeMissing ? -1 : -5;
  }
  if (keyword == "PFACE") {
    if (why == F::PointMissing) return -7;
    if (why == F::PointInvalid) return -8;
    if (why == F::FaceMissing) return -9;
    return why == F::FaceInvalid ? -10 : -6;
  }
  if (keyword == "LINE") return why == F::PointMissing ? -11 : -12;
  if (keyword == "CIRCLE") return why == F::PointMissing ? -13 : -14;
  // ARC has a single code for whatever went wrong.
  return -15;
}

DrawFrame stepFrame(const ArrayStep& step) {
  DrawFrame frame;
  arrayMatrix(step, frame.transform);
  frame.angle = step.step * step.angle;
  frame.dropEqualLine = false;
  frame.pfaceLimit = kPfaceTable;
  return frame;
}

std::string upperWord(const std::string& line) {
  std::string word = line;
  // The cast to unsigned char keeps std::toupper defined for characters above 127, which are
  // negative where char is signed.
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

// One body primitive in the step's frame: kPrimitiveDone or its ARRAY code.
int drawBodyPrimitive(const BodyKeyword& keyword, const ArrayStep& step, bool groupFilter,
                      ObjectContext& context, const PXR_LAYERC& catalogue) {
  PrimitiveHead head;
  if (readPrimitiveHead(context, catalogue, groupFilter, false, head) < 0) return -1;
  // A primitive that is not to be drawn counts as done, so the step goes on.
  if (!head.draw) return kPrimitiveDone;
  PrimitiveFailure why = keyword.draw(head.layer, stepFrame(step), context);
  if (why != PrimitiveFailure::None) return bodyFailureCode(keyword.name, why);
  skipToNextLine(*context.lines);
  return kPrimitiveDone;
}

// One step of the body, from the first body line to its END_ARRAY.
int drawStep(ArrayVariables& variables, const ArrayStep& step, bool groupFilter,
             ObjectContext& context, const PXR_LAYERC& catalogue) {
  std::string line;
  for (;;) {
    if (readDefinitionLine(line, kKeywordChars, *context.lines, true) == nullptr) {
      reportArrayEnded();
      return -1;
    }
    std::string word = upperWord(line);
    if (word == "END_ARRAY") return kPrimitiveDone;
    if (word == "ARRAY") {
      Point3 origin, displacement;
      // The nested block gets the place to which this step moves the origin as its outer
      // displacement, along with the step's centre and accumulated angle.
      arrayTransform(step, origin, displacement);
      if (drawArrayBlock(displacement, step.centre, step.step * step.angle, groupFilter, context,
                         catalogue) < 0) {
        return -2;
      }
      // The nested block evaluates variables of its own, so this step's values are set again
      // before the rest of the body is read.
      if (evaluateArrayVariables(variables, step.step, context) != 1) return -2;
      continue;
    }
    // A word that is in neither this table nor the tests above is passed over, and the next line
    // is read.
    for (const BodyKeyword& keyword : kBodyKeywords) {
      if (word != keyword.name) continue;
      int r = drawBodyPrimitive(keyword, step, groupFilter, context, catalogue);
      if (r < 0) return r;
    }
  }
}

int drawSteps(const Header& header, ArrayVariables& variables, bool groupFilter,
              ObjectContext& context, const PXR_LAYERC& catalogue) {
  DefinitionLines& lines = *context.lines;
  // Taken after the header and ARRAY_VARN, this is the line each step starts from.
  std::size_t firstBodyLine = lines.cursorLine;
  for (int i = 0; i < header.count; ++i) {
    if (evaluateArrayVariables(variables, i, context) != 1) return -2;
    // The previous step left the cursor behind END_ARRAY, or the variables did if this is the
    // first; the body is read from its start again.
    lines.cursorLine = firstBodyLine;
    lines.cursorPos = 0;
    ArrayStep step = header.step;
    step.step = i;
    int r = drawStep(variables, step, groupFilter, context, catalogue);
    if (r < 0) return r;
  }
  // Going back and skipping, instead of trusting the last step, also brings the cursor past the
  // body when the count is 0 and no step has read it.
  lines.cursorLine = firstBodyLine;
  lines.cursorPos = 0;
  if (!skipToArrayEnd(lines, false)) {
    reportArrayEnded();
    return -1;
  }
  return kPrimitiveDone;
}

}  // namespace

void arrayMatrix(const ArrayStep& step, Matrix4& out) {
  // Moves by the displacement less the centre, turns about the origin, then moves back by the
  // centre. With no displacement, centre (5,0,0) and a quarter turn, the point (7,0,0) goes to
  // (2,0,0), (0,2,0) and finally (5,2,0).
  auto around = [](const Point3& move, const Point3& centre, double angle, Matrix4& m) {
    Matrix4 shift, rotate, back;
    translationMatrix(shift, {move.x - centre.x, move.y - centre.y, move.z - centre.z});
    rotationMatrixZ(rotate, angle);
    translationMatrix(back, centre);
    multiplyMatrix(rotate, shift, m);
    // m is operand and result at once, so multiplyMatrix has to allow that.
    multiplyMatrix(back, m, m);
  };
  Matrix4 outer, inner;
  around(step.outerDisplacement, step.outerCentre, step.outerAngle, outer);
  double i = step.step;
  // With a displacement of (10,0,0), step 3 moves by (30,0,0).
  Point3 move{i * step.displacement.x, i * step.displacement.y, i * step.displacement.z};
  around(move, step.centre, i * step.angle, inner);
  // The outer transform acts on the point first and the step's own transform on its result;
  // swapping the operands would change the drawing as soon as a rotation is involved.
  multiplyMatrix(inner, outer, out);
}

void arrayTransform(const ArrayStep& step, const Point3& point, Point3& result) {
  Matrix4 m;
  arrayMatrix(step, m);
  transformPoint(m, point, result);
}

int readArrayVariables(ArrayVariables& variables, ObjectContext& context) {
  std::string line;
  for (;;) {
    if (readDefinitionLine(line, kWholeLineChars, *context.lines, true) == nullptr) break;
    // Only the first eight characters count, in either case, so a trailing newline or remark does
    // no harm.
    if (strncasecmp(line.c_str(), "END_VARN", 8) == 0) return 1;
    std::size_t equals = line.find('=');
    std::size_t start = equals == std::string::npos ? equals : line.find_first_not_of(" \t", equals + 1);
    // The second character must be a digit, and something other than a remark must follow the
    // equals sign; the length is tested first so that line[1] exists.
    if (line.size() < 2 || !std::isdigit(static_cast<unsigned char>(line[1])) ||
        start == std::string::npos || line[start] == ';') {
      break;
    }
    // R3=R1*2;note gives number 3 and the expression R1*2. Without a semicolon the length is huge
    // and substr stops at the line's end.
    std::string expression = line.substr(start, line.find(';', start) - start);
    if (expression.size() > kVariableExpressionChars) break;
    ParameterRecord record;
    record.number = textToInt(line.c_str() + 1);
    record.kind = kComputed;
    record.typeLetter = 'R';
    record.description = expression;
    setParameter(record, variables.variables);
  }
  // Every malformed line arrives here, so a failure leaves no half-read list behind.
  freeParameterList(variables.variables);
  return -1;
}

int drawArrayBlock(const Point3& outerDisplacement, const Point3& outerCentre,
                   double outerAngle, bool groupFilter, ObjectContext& context,
                   const PXR_LAYERC& catalogue) {
  Header header;
  header.step.outerDisplacement = outerDisplacement;
  header.step.outerCentre = outerCentre;
  header.step.outerAngle = outerAngle;
  if (int failed = readHeader(header, context)) return failed;
  if (readGenerationFlag(context) == 0) {
    // The body is not drawn, but the caller goes on reading from the cursor, so it must still be
    // moved past the block.
    skipToArrayEnd(*context.lines, true);
    return kPrimitiveDone;
  }
  ArrayVariables variables;
  const std::string* line = lineAtCursor(*context.lines);
  if (line != nullptr && strncasecmp(line->c_str(), "ARRAY_VARN", 10) == 0) {
    skipToNextLine(*context.lines);
    if (readArrayVariables(variables, context) < 0) return -1;
  }
  // Noted before drawing, because an empty list afterwards could mean either that there were no
  // variables or that a failed evaluation freed them.
  bool hadVariables = !variables.variables.empty();
  int result = drawSteps(header, variables, groupFilter, context, catalogue);
  // A failed step evaluation has already given the values back and freed the list.
  if (!hadVariables || !variables.variables.empty()) restoreArrayVariables(variables, context);
  return result;
}

}  // namespace trlv
