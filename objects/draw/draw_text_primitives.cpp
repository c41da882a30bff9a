// The text primitives TEXT, TEXTNS and ATTDEF, and their readers: the text token and the
// text header. Width factor and oblique angle come from the style, so that an exploded block
// keeps its texts' look.

#include "adsapi.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/number_text.h"
#include "objects/draw/draw_primitives.h"
#include "objects/draw/text_styles.h"

namespace trlv {
namespace {

// Reads the groups of TEXT, TEXTNS and ATTDEF and makes their entities. readTextHeader takes the
// point, justification, style, height and rotation; the precision and text groups follow, and
// lookOf joins header, style and frame into the values of the entity list. The body functions get
// their layer and frame from the caller, so the same code serves the top level and a ROTATE body.
// An ATTDEF that was made is also recorded in context.attributes.
constexpr std::size_t kTextChars = 259;  // a longer text is cut

void appendCut(std::string& to, const std::string& text) {
  // The limit holds for the whole string, not for the added piece: 250 characters plus 20 leave
  // 259.
  to += text;
  if (to.size() > kTextChars) to.resize(kTextChars);
}

// Reads a group as a text token.
bool readTextGroup(int precision, std::string& result, ObjectContext& context) {
  std::string group;
  return readGroup(group, *context.lines) >= 0 &&
         formatTextToken(group, precision, result, context) == 1;
}

bool readIntegerToken(int& value, ObjectContext& context) {
  double unused = 0.0;
  return readValueGroup(true, value, unused, context) == 1;
}

// The style's width factor and oblique angle, the justification split and the mirror flag.
struct TextLook {
  double width = 1.0;
  double oblique = 0.0;
  int horizontal = 0;
  int vertical = 0;
  int mirrorFlag = 0;
  double rotation = 0.0;
  Point3 point;
};

TextLook lookOf(const TextHeader& header, const DrawFrame& frame, const ObjectContext& context) {
  TextLook look;
  look.width = getTextStyleWidth(header.style.c_str());
  look.oblique = getTextStyleOblique(header.style.c_str());
  // The last two digits are the horizontal part and the hundreds the vertical one: 203 gives 3 and
  // 2.
  look.horizontal = header.justification % 100;
  look.vertical = header.justification / 100;
  look.mirrorFlag = context.mirrored ? frame.mirroredTextFlag : 0;
  look.rotation = header.rotation + frame.angle;
  transformPoint(frame.transform, header.point, look.point);
  return look;
}

bool makeText(const std::string& layer, const TextHeader& header, const TextLook& look,
              const std::string& text) {
  // The point goes into both 10 and 11, since the host places a justified text by 11 and a plain
  // left one by 10. Passing the address of x relies on x, y and z lying one after another in
  // Point3. Colour 256 is BYLAYER.
  return makeEntity(acutBuildList(RTDXF0, "TEXT", 8, layer.c_str(), 41, look.width, 51,
                                  look.oblique, 62, 256, 10, &look.point.x, 11, &look.point.x, 1,
                                  text.c_str(), 7, header.style.c_str(), 40, header.height, 50,
                                  look.rotation, 71, look.mirrorFlag, 72, look.horizontal, 73,
                                  look.vertical, 0));
}

PrimitiveFailure asFailure(bool ok) { return ok ? PrimitiveFailure::None : PrimitiveFailure::Other; }

}  // namespace

int formatTextToken(const std::string& text, int precision, std::string& result,
                    const ObjectContext& context) {
  result.clear();
  std::size_t at = text.find_first_not_of(" \t");
  // An empty or blank group is a valid empty text, not an error.
  if (at == std::string::npos) return 1;
  if (text[at] == '"') {
    std::size_t close = text.find('"', at + 1);
    // With no closing quote the length is npos, so substr takes the rest of the group. Anything
    // behind a closing quote is dropped.
    appendCut(result, text.substr(at + 1, close == std::string::npos ? close : close - at - 1));
    return 1;
  }
  // Text with neither a quote nor "$" in front counts as valid but gives an empty result.
  if (text[at] != '$') return 1;
  double value = 0.0;
  std::string parameterText;
  const ParameterRecord* record =
      getParameterValue(textToInt(text.c_str() + at + 1), value, parameterText, context.parameters);
  if (record == nullptr) return -1;
  // The record's type letter decides the form: S gives the parameter's text and ignores precision,
  // any other letter formats the value.
  if (record->typeLetter == 'S' || record->typeLetter == 's') {
    appendCut(result, parameterText);
    return 1;
  }
  char number[64];
  // DIMZIN governs how acdbRToS writes zeros, so this object must live across the call. In decimal
  // units (2) with precision 2, 1.5 becomes "1.50".
  ScopedIntSysVar zeros("DIMZIN", 1);
  acdbRToS(value, 2, precision, number);
  result = number;
  return 1;
}

int readTextHeader(TextHeader& header, ObjectContext& context) {
  std::string group;
  if (readGroup(group, *context.lines) < 0) return -1;
  // A result of 0 is accepted: the group has no code and justification stays 0.
  if (parsePointWithCode(group, header.point, header.justification, context) < 0) return -1;
  // Precision 0 matters when the style is given by a numeric parameter: 3.0 names the style "3".
  if (!readTextGroup(0, header.style, context)) return -1;
  ResbufPtr style(acdbTblSearch("STYLE", header.style.c_str(), 0));
  // The entity must not name a style that the drawing lacks.
  if (style == nullptr) header.style = "STANDARD";
  int unused = 0;
  return readValueGroup(false, unused, header.height, context) == 1 &&
                 readValueGroup(false, unused, header.rotation, context) == 1
             ? 1
             : -1;
}

PrimitiveFailure drawTextBody(const std::string& layer, const DrawFrame& frame,
                              ObjectContext& context) {
  TextHeader header;
  int precision = 0;
  std::string text;
  // The chain fixes the order of reading and stops at the first bad group; the precision has to be
  // known before the text it formats.
  if (readTextHeader(header, context) < 0 || !readIntegerToken(precision, context) ||
      !readTextGroup(precision, text, context)) {
    return PrimitiveFailure::Other;
  }
  return asFailure(makeText(layer, header, lookOf(header, frame, context), text));
}

PrimitiveFailure drawAttdefBody(const std::string& layer, const DrawFrame& frame,
                                ObjectContext& context) {
  TextHeader header;
  AttributeDefinition definition;
  int precision = 0;
  if (readTextHeader(header, context) < 0 || !readIntegerToken(precision, context) ||
      !readTextGroup(precision, definition.defaultValue, context) ||
      !readIntegerToken(definition.flags, context) || !readTextGroup(0, definition.tag, context) ||
      !readTextGroup(0, definition.prompt, context)) {
    return PrimitiveFailure::Other;
  }
  TextLook look = lookOf(header, frame, context);
  const char* value = definition.defaultValue.c_str();
  ResbufPtr list(acutBuildList(
      RTDXF0, "ATTDEF", 8, layer.c_str(), 62, 256, 1, value, 2, definition.tag.c_str(), 3,
      definition.prompt.c_str(), 7, header.style.c_str(), 10, &look.point.x, 11, &look.point.x,
      40, header.height, 41, look.width, 51, look.oblique, 70, definition.flags, 72,
      look.horizontal, 74, look.vertical, 0));
  if (frame.rotatedAttdef) {
    // The extra groups go behind the last node, so the list stays one chain with one owner.
    resbuf* last = list.get();
    while (last->rbnext != nullptr) last = last->rbnext;
    last->rbnext = acutBuildList(50, look.rotation, 71, look.mirrorFlag, 0);
  }
  // release() hands the list over, so the ResbufPtr does not free it as well. A failure returns
  // before the record is added, so attributes holds no entry for an entity that was not made.
  if (!makeEntity(list.release())) return PrimitiveFailure::Other;
  definition.layer = layer;
  definition.style = header.style;
  definition.height = header.height;
  // The point and rotation stored are those after the frame's transform, matching the entity and
  // not the header.
  definition.point = look.point;
  definition.rotation = look.rotation;
  definition.justification = static_cast<std::int16_t>(header.justification);
  context.attributes.push_back(std::move(definition));
  return PrimitiveFailure::None;
}

int drawTextPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter) {
  return drawAtTopLevel(drawTextBody, context, catalogue, groupFilter);
}

int drawAttdefPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter) {
  return drawAtTopLevel(drawAttdefBody, context, catalogue, groupFilter);
}

int drawTextNsPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue) {
  PrimitiveHead head;
  if (readPrimitiveHead(context, catalogue, true, true, head) < 0) return -1;
  if (!head.draw) return kPrimitiveDone;
  TextHeader header;
  int count = 0;
  if (readTextHeader(header, context) < 0 || !readIntegerToken(count, context)) return -1;
  std::string joined;
  // Each piece has its own precision group, so a count of 2 reads four groups. A count of 0 or
  // less reads none and the text stays empty.
  for (int k = 0; k < count; ++k) {
    int precision = 0;
    std::string text;
    if (!readIntegerToken(precision, context) || !readTextGroup(precision, text, context)) {
      return -1;
    }
    // The cut applies to the joined text; pieces beyond the limit are still read and checked.
    appendCut(joined, text);
  }
  DrawFrame frame = topLevelFrame();
  return makeText(head.layer, header, lookOf(header, frame, context), joined) ? kPrimitiveDone
                                                                             : -1;
}

}  // namespace trlv
