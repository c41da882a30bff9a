// The room model file <model>.ua: the four blocks (object definition files) of a room label
// model. Each line is a key and a block name: "eti=" the label (required), "tab=" the header
// of a room table, "rec=" a table row, "tot=" the total row; "end" ends the file and is
// required. Keys are compared on their four characters without regard to case; the name is
// the first blank-delimited word after the key; a later line for a key replaces the earlier.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trlv {

// The file has always been read with a buffer of 80 characters: a longer line comes in
// pieces, each taken as a line.
inline constexpr std::size_t kRoomModelLineLength = 80;
inline constexpr const char* kRoomModelExtension = ".UA";

struct RoomModelBlocks {
  std::string label;
  std::string header;
  std::string row;
  std::string total;
};

// The first blank-delimited word of the text (the name after a model file's key).
std::string firstWord(std::string_view text);

// The blocks the lines name; the label block is emptied when no "end" line comes.
RoomModelBlocks parseRoomModelFile(const std::vector<std::string>& lines);

// The current name of a room model given by an older name (letter case ignored), or the
// name unchanged.
std::string mapOldRoomModelName(const std::string& name);

}  // namespace trlv
