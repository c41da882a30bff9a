// Rules on entity property values shared by entities, layers and the database.
#pragma once

namespace trlvhost {

// One of the platform's lineweights (in hundredths of a millimetre) or ByLayer, ByBlock,
// Default.
bool isValidLineWeight(int weight);

}  // namespace trlvhost
