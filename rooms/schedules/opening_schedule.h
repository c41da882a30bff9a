// A schedule of openings: a header generated from the model's table definition, one record
// per opening of the header's category on its floor, and an optional total. CABACHI holds one
// schedule for the length of one command; the drawing holds everything that persists.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "objects/object_context.h"
#include "objects/object_selection.h"

namespace trlv {

inline constexpr const char* kScheduleLayerBase = "2DABCDATA";
inline constexpr int kOpeningModelIndex = 118;  // NOMEFILEOA

// The three definitions a model file <name>.OA names.
struct OpeningModelNames {
  std::string table;
  std::string record;
  std::string total;
};

// The file's lines have always been read with a buffer of 80 characters.
inline constexpr std::size_t kOpeningModelLineLength = 79;

// The names the lines give (a later line of a key replaces the earlier); false when no "end"
// line comes.
bool parseOpeningModelFile(const std::vector<std::string>& lines, OpeningModelNames& names);

// What a context receives from a schedule: the table's values only (kind 1), with its point
// (kind 2), or with the opening's values too (kind 0).
enum class ScheduleValues { Opening = 0, Table = 1, TablePoint = 2 };

class CABACHI {
 public:
  CABACHI() = default;
  virtual ~CABACHI();
  CABACHI(const CABACHI&) = delete;
  CABACHI& operator=(const CABACHI&) = delete;

  // [working drawing] The model file of modelName into the definition names; false, with the
  // message, when it is missing or lacks a table or record definition.
  bool readModelFile();
  // [in a command] 1 with a table loaded, 0 when there is none or Enter, -1 on cancel.
  int selectTable(const char* prompt);
  // [in a command] A new header placed by the user; false when none was made.
  bool insertTable();
  // [working drawing] The model name, category, point, layer and stored values of a header;
  // false when its data lacks them.
  bool readTableData(const ads_name table);
  // [in a command] The header made again at its point with the values held, without asking;
  // false when none was made.
  bool remakeTable();
  // [working drawing] The schedule's values into the context.
  void setVariables(ObjectContext& context, ScheduleValues kind) const;
  // [working drawing] Erases the records of the category on the schedule's floor.
  void eraseLabels() const;
  // [in a command] The record of the opening whose data is held: 1 made, 0 failed.
  int insertOpeningLabel();
  // [in a command] The records of the category on the floor erased and one made for each of
  // its openings.
  void insertOpeningLabels();
  // [in a command] The total made again (only when one was there, with onlyIfPresent).
  void insertTotal(bool onlyIfPresent);

  double floorElevation = 0.0;
  ObjectContextPtr context;
  std::array<double, 3> totals{};
  int openingCount = 0;
  int tableValue40 = 0;
  const resbuf* openingData = nullptr;  // the opening's "TRLV6$_$ABINFISSI_OBJ-" group, borrowed
  Point3 tablePoint;
  std::array<std::string, 6> texts;  // the table's 79 to 84; 79 is the category
  std::array<double, 3> reals{};     // the table's 85 to 87
  std::string layerName;
  std::string modelName;
  OpeningModelNames definitions;

 private:
  void takeTableValues(const ParameterList& parameters);
  void writeInsert(const ObjectContext& generated, resbuf* xdata) const;
  bool eraseTotal() const;
  // The row definition generated on the schedule's floor with the schedule's values and
  // those values sets; null, with the message, when the definition cannot be read.
  ObjectContextPtr generateRow(const std::string& name, ScheduleValues kind,
                               const std::function<void(ObjectContext&)>& values) const;
};

// Item n (from 1) after the application's name in its group; null past the group.
resbuf* scheduleItem(resbuf* app, int n);

// [working drawing] Every INSERT carrying the application's data.
EntityList entitiesWithXdata(const char* application);

// [working drawing] Whether the entity lies on the floor exactly.
bool onFloor(const ads_name entity, double elevation);

// [working drawing] The openings of the schedule's category on its floor, each visited with
// its "TRLV6$_$ABINFISSI_OBJ-" group.
void forEachOpening(const CABACHI& schedule, const std::function<void(resbuf*)>& visit);


}  // namespace trlv
