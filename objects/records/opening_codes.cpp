// Opening categories and codes.
#include "objects/records/opening_codes.h"

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/text_helpers.h"

namespace trlv {
namespace {

// Translates opening category names between the wording stored on the openings and the English one
// of the schedules, and reads an opening's category and code back from its data. One table serves
// both directions. readOpeningCode fetches a single application's group, picks two items by
// position and has mapOpeningTypeName turn the stored name into English.
struct CategoryName {
  const char* stored;
  const char* english;
};
constexpr CategoryName kCategories[] = {
    {"APERTURE", "OPENINGS"}, {"PORTE", "DOORS"}, {"FINESTRE", "WINDOWS"}};

// Positions follow the order in which buildOpeningScheduleXdata adds its items: file, category,
// set, two texts, a real, a text, then the code as item 8.
constexpr int kCategoryItem = 2;
constexpr int kCodeItem = 8;

// Item n (from 1) of the application's data after its 1001 name; null when the data is shorter.
const resbuf* item(const resbuf* app, int n) {
  const resbuf* node = app;
  for (int i = 0; i < n && node != nullptr; ++i) {
    node = node->rbnext;
    if (node != nullptr && node->restype == 1001) return nullptr;  // the next application's
  }
  return node;
}

}  // namespace

int mapOpeningTypeName(const char* name, std::string& out, bool toEnglish) {
  if (name == nullptr) return 0;
  for (const CategoryName& c : kCategories) {
    if (!equalsNoCase(name, toEnglish ? c.stored : c.english)) continue;
    out = toEnglish ? c.english : c.stored;
    return 1;
  }
  return 0;
}

void readOpeningCode(const ads_name entity, int& code, std::string& category) {
  code = 0;
  category.clear();
  resbuf apps{};
  apps.restype = RTSTR;
  apps.resval.rstring = const_cast<char*>(xdata::kOpeningInSchedule);
  ResbufPtr list(acdbEntGetX(entity, &apps));
  const resbuf* app = findXDataApp(list.get(), xdata::kOpeningInSchedule);
  if (app == nullptr) return;
  const resbuf* stored = item(app, kCategoryItem);
  const resbuf* number = item(app, kCodeItem);
  // An unknown name leaves category as cleared above, so it comes back empty.
  if (stored != nullptr && stored->restype == 1000) mapOpeningTypeName(stored->resval.rstring, category, true);
  if (number != nullptr && number->restype == 1070) code = number->resval.rint;
}

}  // namespace trlv
