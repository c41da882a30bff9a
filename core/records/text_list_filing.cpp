// Filing of lists of texts.
#include "core/records/text_list_filing.h"

#include <strings.h>

namespace trlv {
namespace {

// Writes and reads a list of texts as a count followed by the texts, for DWG streams and for DXF
// groups. The readers hand each text to a callback, so the caller decides how to store it. In DXF
// a group that does not belong to the list is pushed back for the next reader.
constexpr int kCountGroup = 170;
constexpr int kTextGroup = 300;

}  // namespace

Acad::ErrorStatus writeTextList(AcDbDwgFiler* filer, const TextList& texts) {
  filer->writeInt16(static_cast<std::int16_t>(texts.size()));
  for (const std::string& text : texts) filer->writeString(text);
  return filer->filerStatus();
}

Acad::ErrorStatus readTextList(AcDbDwgFiler* filer, const AppendText& append) {
  std::int16_t count = 0;
  if (filer->readInt16(&count) != Acad::eOk) return filer->filerStatus();
  for (int i = 0; i < count; ++i) {
    std::string text;
    // Texts already handed over stay with the caller; the returned status tells that the list
    // broke off.
    if (filer->readString(&text) != Acad::eOk) break;
    append(text);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus writeTextList(AcDbDxfFiler* filer, const TextList& texts) {
  filer->writeInt16(kCountGroup, static_cast<std::int16_t>(texts.size()));
  for (const std::string& text : texts) filer->writeString(kTextGroup, text);
  return filer->filerStatus();
}

bool readTextList(AcDbDxfFiler* filer, const std::function<void()>& reset,
                  const AppendText& append) {
  resbuf item{};
  if (filer->readItem(&item) != Acad::eOk) return false;
  if (item.restype != kCountGroup) {
    filer->pushBackItem();
    return false;
  }
  // Runs even for a count of zero, so an empty list replaces the old texts.
  reset();
  for (int count = item.resval.rint; count > 0; --count) {
    if (filer->readItem(&item) != Acad::eOk) break;
    if (item.restype != kTextGroup) {
      filer->pushBackItem();
      break;
    }
    append(item.resval.rstring);
  }
  return true;
}

bool containsText(const TextList& texts, const std::string& text) {
  for (const std::string& existing : texts) {
    if (strcasecmp(existing.c_str(), text.c_str()) == 0) return true;
  }
  return false;
}

}  // namespace trlv
