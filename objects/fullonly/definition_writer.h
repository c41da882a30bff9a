// The writer of a user-defined opening's definition file: a straight-wall object whose DRAW
// section holds the reveal of the hole and the faces of the frame components, and whose VAR
// section gives every coordinate as a scaled parameter. The text goes into the definition's
// file member; every real is written with "%f".
#pragma once

#include <string>

#include "objects/fullonly/opening_definition.h"

namespace trlv {

// Appends the formatted text (printf rules, C locale) to the file text.
void appendFormat(std::string& file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes the whole file: "DRAW", the kind of opening as the DRAW section's layer-code line,
// and the body (writeDefinition).
void writeDefinitionFile(CINFISSI& definition);

// Writes the body of the file after its first two lines. The inside outline must be there,
// counter-clockwise, of three points at least; so must the outside one when given.
void writeDefinition(CINFISSI& definition);

// The number of the scaled constant of the value: the first scaled parameter within
// drawingTolerance of it, else a new one numbered 2 above the last number given out.
int coordinateParameter(CINFISSI& definition, double value);

// A 3DFACE of the four corners at the depth parameter, with the flags of its invisible edges;
// the corners' numbers are asked y4, x4, ... y1, x1.
void writeFace3D(CINFISSI& definition, const std::string& layer, const Point3* corners[4],
                 int depthNumber, int flags);

// The faces of every component that is not EMPTY: its side faces and, at the front and (for
// a positive thickness) at the back, the triangles of its region less its holes.
void writeComponents(CINFISSI& definition);

}  // namespace trlv
