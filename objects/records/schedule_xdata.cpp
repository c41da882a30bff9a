// The groups that the schedules and tables read from an object: the separator line, the
// openings-table header, an opening's schedule entry and an object's generic schedule entry.
#include "adsgeom.h"

#include "core/geometry/xdata_names.h"
#include "objects/object_insert.h"
#include "objects/records/opening_codes.h"
#include "objects/records/xdata_items.h"

namespace trlv {
namespace {

// Turns an object's parameters into the groups of extended data that schedules and tables read.
// Each build function checks whether the object calls for its group, by type or by schedule class,
// and returns rest untouched when it does not. Otherwise it fills an XdataItems and returns the
// new group linked in front of rest, so the calls can be chained into one list. Readers find items
// by position, so the order of the additions is part of the stored format.
void addParameterText(XdataItems& group, const ObjectContext& context, int number) {
  group.text(parameterText(context, number));
}

// The opening's code: the window number for a window, the door number otherwise.
int openingCode(const ObjectContext& context, const std::string& kind) {
  return truncatedInteger(parameterValue(context, openingNumberParameter(kind)));
}

// The head both schedule entries share: the definition, what is scheduled, the set.
void addScheduleHead(XdataItems& group, const ObjectContext& context, const std::string& what) {
  group.text(context.definitionFile);
  group.text(what);
  group.text(context.parameterSetName);
}

}  // namespace

resbuf* buildSeparatorXdata(const ObjectContext& context, resbuf* rest) {
  if (context.objectType != kSeparator) return rest;
  XdataItems group(xdata::kSeparator);
  Point3 end;
  // The end point lies at angle parameter 30, in radians, and distance parameter 40 from the
  // insertion point.
  acutPolar(&context.insertionPoint.x, parameterValue(context, 30), parameterValue(context, 40),
            &end.x);
  group.worldPoint(context.insertionPoint);
  group.worldPoint(end);
  return group.before(rest);
}

resbuf* buildOpeningsTableXdata(const ObjectContext& context, resbuf* rest) {
  if (context.objectType != kOpeningsTableHeader) return rest;
  XdataItems group(xdata::kOpeningsTable);
  addParameterText(group, context, 41);
  addParameterText(group, context, 79);
  group.truncated(parameterValue(context, 40));
  return group.before(rest);
}

resbuf* buildOpeningScheduleXdata(const ObjectContext& context, resbuf* rest) {
  const int type = context.objectType;
  if (type != kStraightWallOpening && type != kCurvedWall && type != kWallCorner) return rest;
  auto p = [&context](int number) { return parameterValue(context, number); };
  const std::string kind = parameterText(context, 11102);
  // The code is looked up with the kind as the parameter gives it, before the translation to the
  // stored name.
  const int code = openingCode(context, kind);
  std::string stored = kind;  // a kind of its own is stored as it is
  // DOORS becomes PORTE; a kind outside the table leaves stored with the copy made above.
  mapOpeningTypeName(kind.c_str(), stored, false);
  XdataItems group(xdata::kOpeningInSchedule);
  addScheduleHead(group, context, stored);
  addParameterText(group, context, 11105);
  addParameterText(group, context, 11099);
  group.real(p(11106));
  addParameterText(group, context, 11098);
  // This must stay the eighth item after the application name, where readOpeningCode looks for it.
  group.integer(code);
  // A corner opening has two legs to add: 60 and 90 in parameters 40 and 41 store 150.
  group.real(type == kWallCorner ? p(40) + p(41) : p(8));
  group.real(p(11103));
  group.real(p(190));
  // The flag lets a reader tell a missing parameter 11015 from one whose value is 0.
  group.integer(hasParameter(context, 11015) ? 1 : 0);
  for (int number : {11015, 11010, 11011}) group.real(p(number));
  // Two fixed pairs of 0 and an empty text hold their places, so the items after them keep their
  // positions.
  for (int i = 0; i < 2; ++i) {
    group.integer(0);
    group.text("");
  }
  addParameterText(group, context, 11104);
  group.real(p(1));
  // Parameter 11107 takes precedence when the object has it; otherwise the code is repeated here.
  group.integer(hasParameter(context, 11107) ? truncatedInteger(p(11107)) : code);
  group.real(p(11016));
  return group.before(rest);
}

resbuf* buildGenericScheduleXdata(const ObjectContext& context, resbuf* rest) {
  const std::string scheduleClass = parameterText(context, 11097);
  if (scheduleClass.empty()) return rest;
  XdataItems group(xdata::kScheduleClass);
  addScheduleHead(group, context, scheduleClass);
  addParameterText(group, context, 11104);
  // The fifth text of the group, after file, class, set and parameter 11104: checkUniqueCode skips
  // exactly four texts to reach it.
  addParameterText(group, context, 14);
  group.real(parameterValue(context, 11103));
  // Walked from the last entry to the first; a listed number without a record adds nothing, so the
  // count of pairs varies.
  for (auto it = context.scheduleParameters.rbegin(); it != context.scheduleParameters.rend();
       ++it) {
    if (const ParameterRecord* record = findParameter(*it, context.parameters)) {
      group.parameterPair(record->number, record->typeLetter, record->value, record->text);
    }
  }
  return group.before(rest);
}

}  // namespace trlv
