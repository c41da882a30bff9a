// One answer to a prompt: a line of the input script, or a typed argument of acedCommand.
#pragma once

#include <cstdint>
#include <string>

#include "geapi.h"

namespace trlvhost {

struct Answer {
  enum class Kind {
    Text,        // a typed line (or a string argument), not yet read by the prompt
    Enter,       // an empty line, or "" from code
    Cancel,      // "*cancel*"
    Break,       // "*break*": the break key, which cancels a prompt
    Point,       // typed values from code (acedCommand), taken without parsing
    Real,
    Angle,       // radians, absolute
    Integer,
    EntityName,  // an entity (RTENAME) or a selection set (RTPICKS)
    EndOfInput,  // the input ran out (or the arguments of acedCommand did)
  };
  Kind kind = Kind::EndOfInput;
  std::string text;  // the text (for typed values: the text the transcript shows)
  AcGePoint3d point;
  double real = 0.0;
  int integer = 0;
  int nameType = 0;  // RTENAME or RTPICKS
  std::int64_t name[2] = {0, 0};
  bool picked = false;  // an entity of a pick pair: point is where it was picked

  static Answer ofText(std::string text);
  static Answer of(Kind kind);
  bool ends() const { return kind == Kind::Cancel || kind == Kind::Break || kind == Kind::EndOfInput; }
};

}  // namespace trlvhost
