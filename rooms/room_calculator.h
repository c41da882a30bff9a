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
#include "rooms/attic/roof_planes.h"
#include "rooms/label_definitions.h"
#include "rooms/room_model_file.h"
#include "walls/model/floor_walls_model.h"

// The room labels and room tables the calculator makes.
#include "rooms/labels/label_values.h"
#include "rooms/labels/room_label_data.h"
#include "rooms/labels/room_object_generation.h"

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
  // [in a command] The mean height (volume under the roof pitches over the room's area, 0
  // when the area is not positive) and the surface of the walls under them, over the room
  // outline; each triangle drawn when the triangle flag is on. A pitch whose part of the room
  // lies wholly over a lower covering (the roof over a floor slab) counts nothing there.
  void computeAtticHeights(const PointNode* outline);
  // [working drawing] The roof pitches of the floor taken for the attic heights and, when the
  // triangle flag is on, the four triangle layers made from the layer catalogue: the block
  // layer on the floor, the line, code and text layers without floor suffix. The caller has
  // set the floor elevation.
  void takeRoofPitches(RoofPitchList pitches);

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

  // The roof pitches over the floor, the last covering selected first.
  RoofPitchList roofPlanes;

  // The engine context of the generation under way.
  ObjectContextPtr context;

  // ---- Room labels and room tables (rooms/labels/, rooms/tables/) ----
  // [in a command] The label of the block generated in the held context (mode 4), its
  // insertion point and the room point (the context's base point) at the context's elevation:
  // true when it was inserted; false, with nothing inserted, when a value 60 to 84 is missing
  // or the leader could not be added.
  bool writeLabel();
  // [in a command] The label made again from its stored values, without measuring, and its
  // row when the model has table blocks. newTableName (null keeps the table) renames only a
  // label of oldTableName; newRoomNumber < 0 keeps the number; rowNumber < 0 takes the row of
  // the label's own number. The caller sets the floor elevation. False, with the label and
  // its row as they were, when the label is of another table, its model cannot be read, its
  // header is gone or its block cannot be generated.
  bool rebuildLabel(const ads_name label, const std::string* newTableName,
                    const std::string* oldTableName, int newRoomNumber, int rowNumber,
                    bool highlightFixed);
  // [in a command] The label's room measured again on the model of its floor (built by the
  // caller) and the label and its row replaced; interactive asks the room dialog and the new
  // room point. Any failure leaves the label and its row as they were.
  void recalculateLabel(const ads_name label, bool interactive, CFACCIATE& model);
  // [working drawing] Whether a header of the model and table name exists; its point,
  // rotation and parameter 40 become the calculator's.
  bool findTableHeader();
  // [in a command] A header of the model generated (placed by the user at the table prompt,
  // else at the table point) and inserted; false when no block was generated or its parameter
  // 40 is 0.
  bool insertTableHeader(bool noParameterInput, bool useDefaults);
  // [working drawing] Erases the row of the table name (the calculator's when null) and number
  // (the room's when rowNumber < 0; otherwise never one this calculator made) and names it.
  bool takeTableRow(ads_name row, const std::string* table, int rowNumber);
  // [in a command] The room's row at the table point; false, with the message, when no block
  // was generated.
  bool makeTableRow();
  // [in a command] The table's total made again over its labels (only when there was one,
  // with onlyWhenPresent); the old one stays when no new one can be made.
  void makeTableTotal(bool onlyWhenPresent);
  // [in a command] The label's fields edited in the room dialog and the label made again in
  // place, with its stored measures and polyline link; its row is not touched. The caller
  // sets the floor elevation. False when the command ends (the dialog cancelled, the model
  // unreadable, the label not made again: then it stays as it was).
  bool editLabel(const ads_name label);
  // [in a command] A label generated for the request (the room point given) and written,
  // parameter 46 set to 1 when highlightFixed and a value is fixed; false when no block was
  // generated or the label could not be written.
  bool generateLabel(const RoomObjectRequest& request, bool highlightFixed = false);

 private:
  void setNetArea(double area);
  void sumOpenings(const FaceRef* trail, double minimumArea, double notDeducted);
  // The attic heights over the outline, the mean height written into field 70 when there is
  // one.
  void takeAtticHeights(const PointNode* outline);

  // ---- Room labels and room tables: their helpers ----
  // The held context made for the request and generated with the calculator's parameters and
  // then after's: true when a block was generated.
  bool generate(const RoomObjectRequest& request, const ExtraParameters& after = {});
  // The stored label's values into the calculator and its definition (see label_values.cpp).
  bool takeStoredValues(const RoomLabelData& label, const StoredLabelWalk& walk);
  void takeStoredMeasure(const LabelValue& value, const StoredLabelWalk& walk);
  void takeStoredField(const LabelValue& value, const StoredLabelWalk& walk);
  // The model of the stored label read: its model file and definition.
  bool readLabelModel(const RoomLabelData& label);
  // Where the stored label stands (its insertion point, rotation and room point, on the
  // calculator's floor), its layer and scales taken into the calculator.
  RoomObjectRequest oldLabelPlace(const ads_name label, const RoomLabelData& stored);
  RoomObjectRequest atTable(const std::string& definitionName) const;
  // The label's polyline link into the calculator; false when it has none.
  bool readPolylineLink(const ads_name label);
  // The room measured again from the polyline or the room point.
  bool measureAgain(const Point3& roomPoint, CFACCIATE& model, const ads_name label);
  bool hasTableBlocks() const { return !blocks.header.empty() && !blocks.row.empty(); }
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
