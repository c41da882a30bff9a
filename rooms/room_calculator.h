// The room calculator: built per room command for the current floor. It holds the room
// model, the four blocks its model file names and the model's label definition, with the
// values entered for the current room in each field's value; it measures one room (from a
// point inside its walls or from a closed polyline) and hands the measures to the object
// engine as the parameters of the label, row, header or total being generated.
//
// Ownership: the calculator owns its engine context, the definition and the list of rows
// it made; it is destroyed at the end of the command that built it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "objects/object_context.h"
#include "objects/object_selection.h"
#include "rooms/label_definitions.h"
#include "rooms/room_model_file.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

class CCALCVANI {
 public:
  // [working drawing] An empty calculator with the settings of the drawing and of
  // trlvDconfig.cfg (the fields copied into the openings, -1 when not configured).
  CCALCVANI();
  virtual ~CCALCVANI();
  CCALCVANI(const CCALCVANI&) = delete;
  CCALCVANI& operator=(const CCALCVANI&) = delete;
  CCALCVANI(CCALCVANI&&) = default;
  CCALCVANI& operator=(CCALCVANI&&) = default;

  // [in a command] The definition named like the model, read whole from UA_DEF.DLC; false,
  // with the message, when the file is missing, does not define the model or is malformed
  // (the fields read before the fault stay).
  bool loadLabelDefinition();
  // [in a command] The model's <model>.ua read into the four block names (each empty when
  // not given); false, with the message, when the file is missing or names no label block.
  bool readModelFile();

  // [working drawing] The floor of the room, with the room data layer of that floor.
  void setFloorElevation(double elevation);
  // The values entered for the room taken out of the definition's fields: the room number
  // (78), use (75), table name (79), livingFlag (71 is 0) and the copied text and number.
  void takeEnteredValues();

  // [in a command] Measures the room around the point on the model the caller built for the
  // floor (walls, pillars, junction splits, functional lines) and writes the room into the
  // openings of its walls. False, with the message, when no closed room is found there; the
  // traced faces stay in the model's contour trail.
  bool computeRoom(const Point3& point, CFACCIATE& model);
  // [in a command] Measures the polyline the calculator links to, or one the user picks when
  // it links to none. False, with the message, when the link is lost, the pick cancelled or
  // the pick no lightweight polyline.
  bool measurePolyline();
  // The polyline's measures as the room's; the openings are not visited.
  void takePolylineMeasures();
  // [in a command] Outlines the wall room of the trail (the model's contour trail after
  // computeRoom) with a closed polyline on the floor layer of LAYERPOLI: the linked polyline
  // emptied and reused, else a new one, which the calculator then links to. Nothing for a
  // trail of fewer than two faces. The caller checks GENPOLICONT.
  void makeContourPolyline(const FaceRef* trail);
  // [in a command] The "Room definition" dialog on copies of the definition, the fixed
  // values and flags; true on OK, which brings them back. The leader flag comes back as 0 or
  // 1 whatever the button.
  bool editRoomDefinition();
  // The label parameters of the room into the held engine context (nothing without one).
  void setLabelParameters();

  // The label model and its definition.
  std::string modelName;
  RoomModelBlocks blocks;
  CArrayDefEti definition;

  // Values entered for the room.
  int roomNumber = 0;
  std::string roomUse;
  std::string tableName;
  bool livingFlag = true;
  int copyTextField = -1;
  int copyNumberField = -1;
  std::string copiedText;
  double copiedNumber = 0.0;

  // Fixed values, kept by a label in its variables 66 (flags), 60, 61 and 65.
  bool fixedArea = false;
  bool fixedWindowArea = false;
  bool fixedVentArea = false;
  double fixedAreaValue = 0.0;
  double fixedWindowValue = 0.0;
  double fixedVentValue = 0.0;

  // Switches and settings.
  bool heightFromDefinition = true;
  int leaderFlag = 0;
  int triangleFlag = 0;
  int decimals = 0;
  double triangleTextHeight = 0.0;
  std::array<double, 3> labelScale{1.0, 1.0, 1.0};
  double floorElevation = 0.0;

  // Layers (catalogue keys the commands make into layers).
  std::string roomDataLayer;
  std::string triangleLineLayer;
  std::string triangleCodeLayer;
  std::string triangleTextLayer;
  std::string triangleBlockLayer;

  // Table state.
  Point3 tablePoint;
  double tableRotation = 0.0;
  std::string tablePrompt;
  int headerParameter40 = 0;
  std::vector<EntityRef> rowsMade;

  // Measures.
  double netAreaLiving = 0.0;
  double netAreaNonLiving = 0.0;
  double windowsArea = 0.0;
  double openingsArea = 0.0;
  double ventilationArea = 0.0;
  double perimeter = 0.0;
  double wallPerimeter = 0.0;
  double plasterDeduction = 0.0;
  double meanHeight = 0.0;
  double surface = 0.0;

  // Polyline rooms: the linked polyline's handle (also of a contour polyline) and the
  // contour polyline this calculator made (null when none).
  bool polylineMode = false;
  std::string polylineHandle;
  double polylineArea = 0.0;
  double polylinePerimeter = 0.0;
  ads_name contourPolyline{0, 0};

  // The engine context of the generation under way.
  ObjectContextPtr context;

 private:
  void setNetArea(double area);
  void sumOpenings(const FaceRef* trail, double minimumArea, double notDeducted);
};

// [working drawing] The area to deduct from the room polygon on the floor: the polylines
// marked deductible that lie wholly inside it, and the pillars and stairs of the floor
// inside it (those inside a deducted polyline once only). Each deduction is outlined.
double computeRoomDeductions(PointNode* polygon, double floorElevation);

// [working drawing] The window and ventilation areas of the objects standing on slabs (type
// 48) of the floor whose hole lies inside the room polygon, its boundary included.
void sumSlabOpeningAreas(PointNode* polygon, double floorElevation, double& windows,
                         double& ventilation);

}  // namespace trlv
