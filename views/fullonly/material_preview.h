// The preview picture of a user material: a small scene of three faces of a box dressed
// with the material, rendered by POV-Ray into the preview folder of the include folder.
#pragma once

#include <string>

#include "views/pov/user_materials.h"

namespace trlv {

inline constexpr const char* kPreviewFolderName = "trlvAnteprime";

// The preview scene of the material: its declaration with the values given, under the name
// given, and the three faces that wear it.
std::string previewSceneText(const PX_MATERIALIPOV& material);

// [main thread] Writes the scene as folder/trlvAnteprime/$$TEMP$$__$$.POV (the preview folder
// made when missing) and renders it with the engine into _NAME.bmp there, 160 x 120, waiting
// for the engine to end. False, after saying why, when the scene cannot be written, the
// engine is missing or does not start, or it ends with an error.
bool renderMaterialPreview(const std::string& folder, const PX_MATERIALIPOV& material);

}  // namespace trlv
