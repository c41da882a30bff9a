// The string resources of the wall type files and dialogs.
#pragma once

#include "uiapi.h"

namespace trlv {

inline constexpr UINT kNoMxtFileString = 1034;       // "Didn't found any MXT file"
inline constexpr UINT kErrorInFileString = 1035;     // "Error in file:"
inline constexpr UINT kWallExistsString = 1036;      // "The wall %s already exists"
inline constexpr UINT kScaleExistsString = 1037;     // "The scale %d already exists"
inline constexpr UINT kCannotWriteString = 1038;     // the file of a type could not be written
inline constexpr UINT kBadFileNameString = 1039;     // a file name that is not a plain name
inline constexpr UINT kFileNameTakenString = 1049;   // a file name another type has

// [main thread] A message box of the string resource followed by a blank and the name.
void showNamedMessage(UINT id, const std::string& name);
// [main thread] A message box of the string resource formatted with the text.
void showFormattedMessage(UINT id, const std::string& text);
// [main thread] "The scale %d already exists" with the scale.
void showScaleExists(int scale);

}  // namespace trlv
