// The small readers of the DRAW section and of the other sections that read groups: value
// tokens, parenthesised groups, point groups, the optional generation flag.
//
// Groups are read through the character stream of the definition lines, so a group may span
// lines; a line end inside a point group or a value token makes it invalid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "objects/object_context.h"

namespace trlv {

inline constexpr int kPrimitiveDone = 5100;  // the host's normal status: drawn or skipped
inline constexpr std::size_t kGroupChars = 259;  // a longer group is cut, its rest dropped

inline constexpr const char* kUndefinedParameterMessage =
    "The following parameter has not been defined";

// $ and digits (the parameter's value) or a literal of digits and points, no sign, blanks
// around it allowed; as an integer (truncated toward zero) when integer is set, else a real.
// 1; -1 for anything else, with a message for an undefined parameter.
int readValueToken(std::string_view text, bool integer, int& intOut, double& realOut,
                   const ParameterList& parameters);

// Skips to the next "(" and reads up to the next ")"; "%" makes the next character literal.
// 5100; -1 when the lines end first.
int readGroup(std::string& buffer, DefinitionLines& lines);
// Skips to the next "+" or "-" (1 or 0 in sign), then reads a group. 5100 or -1.
int readSignedGroup(int& sign, std::string& buffer, DefinitionLines& lines);

// Three values separated by blanks, each $ and digits or a literal of digits, points and
// minus signs. The position after the third value (blanks after it skipped), or -1; an
// undefined parameter is reported with the definition file's name.
int parsePointTokens(std::string_view text, Point3& point, const ObjectContext& context);
// A point group and an optional code ($n or an integer). 1 with a code, 0 without, -1.
int parsePointWithCode(std::string_view text, Point3& point, int& code,
                       const ObjectContext& context);

// Reads a group and its point: 1; 0 when the group is missing; -1 when it is no point.
int readPointGroup(Point3& point, ObjectContext& context);
// Reads a group and its value token: 1; 0 when the group is missing; -1 when it is invalid.
int readValueGroup(bool integer, int& intOut, double& realOut, ObjectContext& context);

// The line at the cursor holding "(" and after it ")" is a generation flag: consumed and
// read as an integer value token (an invalid one is reported and taken as 1). Otherwise the
// line stays and the flag is 1. 0 means the primitive is skipped.
int readGenerationFlag(ObjectContext& context);

// Moves the cursor to the start of the next line; false when there is none.
bool skipToNextLine(DefinitionLines& lines);

}  // namespace trlv
