// Filing of lists of texts, as the list records write them: in DWG a 16-bit count and the
// texts, in DXF a group 170 with the count and one group 300 per text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dbapi.h"

namespace trlv {

using TextList = std::vector<std::string>;
using AppendText = std::function<void(const std::string&)>;

Acad::ErrorStatus writeTextList(AcDbDwgFiler* filer, const TextList& texts);
// Reads the count and that many texts, handing each to append. A negative count reads none.
Acad::ErrorStatus readTextList(AcDbDwgFiler* filer, const AppendText& append);

Acad::ErrorStatus writeTextList(AcDbDxfFiler* filer, const TextList& texts);
// Reads a group 170 and then up to its count of groups 300. False, and nothing consumed, when
// the next group is not 170; otherwise reset() runs before the first append. The first group
// that is not 300 ends the list and is left for the next reader.
bool readTextList(AcDbDxfFiler* filer, const std::function<void()>& reset,
                  const AppendText& append);

// Case-insensitive membership, as the records compare names.
bool containsText(const TextList& texts, const std::string& text);

}  // namespace trlv
