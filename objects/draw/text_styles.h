// What the drawing's text styles give to the texts the engine makes: their width factor and
// oblique angle, so that a text keeps its style's look when the block holding it is exploded.
#pragma once

namespace trlv {

// [working drawing] Group 41 of the STYLE table entry of the name; 1 when there is none.
double getTextStyleWidth(const char* styleName);
// [working drawing] Group 50 of the STYLE table entry of the name, radians; 0 when none.
double getTextStyleOblique(const char* styleName);

}  // namespace trlv
