// The links of a wall LINE to the coverings and stairs that bound its 3D wall: the groups
// "TRLV11CAD$_$ASSOCFALDESUP-" (upper) and "TRLV11CAD$_$ASSOCFALDEINF-" (lower), each a 1040
// constant elevation (upper: 0 means "By floor"), a 1070 overlap rule (0 or 1) and a 1000
// handle per linked entity, the handles in the reverse of their selection.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/string_list.h"

namespace trlv {

struct WallLinkGroup {
  double elevation = 0.0;
  int rule = 0;
  std::vector<std::string> handles;  // as stored
};

const char* wallLinkApplication(bool upper);

// The group of data read from its 1001 (app): the 1040 after it, the 1070 after that, then
// the 1000s up to the first group of another code.
WallLinkGroup readWallLinkGroup(const resbuf* app);

// [working drawing] The line's group of the side; none when it carries none.
std::optional<WallLinkGroup> readWallLink(const ads_name line, bool upper);

// [working drawing] Writes the side's group on the line in place of the one it has (after
// its other applications' data otherwise); handles in selection order. False when the host
// refuses the line.
bool writeWallLink(const ads_name line, bool upper, double elevation, int rule,
                   const StringNode* handles);

// [working drawing] Removes the side's group from the line; false when it carries none.
bool detachWallLink(const ads_name line, bool upper);

// [working drawing] The entity of a handle text when it names a live entity of the drawing.
bool resolveHandle(const char* handle, ads_name entity);

}  // namespace trlv
