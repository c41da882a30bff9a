// The room a room calculation finds on each side of an opening, written into the opening's
// schedule data, where the schedules of openings read it back.
#pragma once

#include <string>

#include "walls/model/floor_walls_model.h"

namespace trlv {

// What the room gives its openings: its code and text for the side the face lies on, and,
// when asked (copyText, copyNumber positive), a text and a number for every opening.
struct RoomFieldValues {
  int roomCode = 0;
  std::string roomText;
  int copyText = 0;
  int copyNumber = 0;
  std::string text;
  double number = 0.0;
};

// Which face of its wall an opening's tag has on the face: the first points of its jambs on
// the face (side A), on the other face (side B), or undecided for a tag of another kind.
enum class OpeningSide { A, B, None };
OpeningSide openingSide(const OpeningTag& tag, const WallFace& face);

// [working drawing] The room's values into the opening of the tag; nothing for a tag without
// an entity or an entity without the schedule data.
void setOpeningRoomFields(const OpeningTag& tag, const WallFace& face,
                          const RoomFieldValues& values);

}  // namespace trlv
