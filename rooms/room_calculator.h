// The room calculator: built per room command for the current floor. It holds the room
// model, the four blocks its model file names and the model's label definition, with the
// values entered for the current room in each field's value.
#pragma once

#include <string>

#include "rooms/label_definitions.h"
#include "rooms/room_model_file.h"

namespace trlv {

class CCALCVANI {
 public:
  // [in a command] The definition named like the model, read whole from UA_DEF.DLC; false,
  // with the message, when the file is missing, does not define the model or is malformed
  // (the fields read before the fault stay).
  bool loadLabelDefinition();
  // [in a command] The model's <model>.ua read into the four block names (each empty when
  // not given); false, with the message, when the file is missing or names no label block.
  bool readModelFile();

  std::string modelName;
  RoomModelBlocks blocks;
  CArrayDefEti definition;
};

}  // namespace trlv
