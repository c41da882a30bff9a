// The drawing primitives of the DRAW section: each reads its keyword's lines and groups and
// makes its entities inside the open block definition (colour 256 on every entity).
//
// A primitive returns kPrimitiveDone when it drew or was skipped, a negative value when it
// failed; the entities it made before failing stay in the block, which the caller discards.
#pragma once

#include <cstdint>
#include <string>

#include "core/geometry/matrix4.h"
#include "core/layers/layer_catalogue.h"
#include "objects/draw/draw_readers.h"
#include "objects/object_context.h"

namespace trlv {

// Where a primitive draws: the top level of the DRAW section, an ARRAY step or a ROTATE body.
struct DrawFrame {
  Matrix4 transform;             // every point of the definition passes through it
  double angle = 0.0;            // added to arc angles and (in ROTATE) text rotations
  bool dropEqualLine = true;     // a LINE of two equal points draws nothing
  bool dropCollinearFace = true; // a face of collinear corners draws nothing
  int pfaceLimit = 0;            // most vertices and faces of a PFACE; 0 for no limit
  int mirroredTextFlag = 2;      // group 71 of a mirrored object's texts
  bool rotatedAttdef = false;    // ATTDEF carries groups 50 and 71
};

// The frame of the top level: no transform.
DrawFrame topLevelFrame();

// How a body primitive failed, for the codes of ARRAY.
enum class PrimitiveFailure {
  None,
  CountsInvalid,
  PointMissing,
  PointInvalid,
  FaceMissing,
  FaceInvalid,
  CodeMissing,
  CodeInvalid,
  Other,
};

// The common head: generation flag, layer-code line (renamed, resolved with the filter).
// Skip: kPrimitiveDone with draw false. The name check applies when checkName is set.
struct PrimitiveHead {
  bool draw = false;
  std::string layer;
};
int readPrimitiveHead(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter,
                      bool checkName, PrimitiveHead& head);

// Turns the four face vertex numbers positive; bit k set when number k was negative.
int faceIndexEdgeMask(int numbers[4]);

using BodyPrimitive = PrimitiveFailure (*)(const std::string& layer, const DrawFrame& frame,
                                           ObjectContext& context);
// The head, then the body in the top-level frame: kPrimitiveDone, or -1 on any failure.
int drawAtTopLevel(BodyPrimitive body, ObjectContext& context, const PXR_LAYERC& catalogue,
                   bool groupFilter);

PrimitiveFailure drawLineBody(const std::string& layer, const DrawFrame& frame,
                              ObjectContext& context);
PrimitiveFailure draw3dFaceBody(const std::string& layer, const DrawFrame& frame,
                                ObjectContext& context);
PrimitiveFailure drawPfaceBody(const std::string& layer, const DrawFrame& frame,
                               ObjectContext& context);
PrimitiveFailure drawCircleBody(const std::string& layer, const DrawFrame& frame,
                                ObjectContext& context);
PrimitiveFailure drawArcBody(const std::string& layer, const DrawFrame& frame,
                             ObjectContext& context);
PrimitiveFailure drawTextBody(const std::string& layer, const DrawFrame& frame,
                              ObjectContext& context);
PrimitiveFailure drawAttdefBody(const std::string& layer, const DrawFrame& frame,
                                ObjectContext& context);

// The top-level primitives.
int drawLinePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter);
int drawPlinePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue);
int drawLwplinePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter);
int drawCirclePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter);
int drawArcPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter);
int draw3dFacePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter);
int drawPfacePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue);
int drawSpoligPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue);
int readHatchPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter);
int drawTextPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter);
int drawTextNsPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue);
int drawAttdefPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter);

// Readers shared with ROTATE and DIM.
// Leading blanks skipped; a quoted text, $n (an S parameter's text, else its value with the
// precision's decimals) or the empty text. 1; -1 for an undefined parameter.
int formatTextToken(const std::string& text, int precision, std::string& result,
                    const ObjectContext& context);
struct TextHeader {
  Point3 point;
  int justification = 0;
  std::string style;
  double height = 0.0;
  double rotation = 0.0;
};
int readTextHeader(TextHeader& header, ObjectContext& context);
// Centre, normal and (radius thickness start end). 1 or -1.
int readArcGeometry(Point3& centre, Point3& normal, double numbers[4], ObjectContext& context);
// The integers of the line at the cursor ("%d %d"), the line consumed. False when fewer read.
bool readCountLine(ObjectContext& context, int* counts, int wanted);

// [working drawing] Makes the entity of the list; true when the host took it.
bool makeEntity(resbuf* list);

}  // namespace trlv
