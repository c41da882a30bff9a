// The rebuilding of what depends on the plot scale, one routine per kind of entity; each
// reads its values for the current plot scale (SFATSCALA) from the scale table.
#pragma once

namespace trlv {

// [in a command] The inner dimension symbols made again from their data; a symbol that
// cannot be made again stays as it was.
void regenerateInnerDimensions();

// [in a command] The room labels and room tables of every floor and the openings tables of
// the current floor, remade at the current text height.
void regenerateRoomAndOpeningTables();

// [in a command] The openings tables of the current floor remade, with their opening labels;
// a table whose header cannot be made keeps its old one.
void regenerateOpeningsTables();

// [in a command] Every library symbol's X and Y scale set to value 5.
void rescaleSymbols();

// [in a command] The hatches of the engine of one kind (1 roofs, 2 slabs, 3 wall blocks)
// remade at values 8, 7 and 6; any other kind does nothing. A hatch that cannot be remade at
// the new scale stays as it was.
void regenerateHatches(int kind);

// [in a command] The overall scale of every dimension whose style begins "TRLV" (any case)
// set to value 9.
void rescaleProgramDimensions();

// [in a command] The wall build-ups of every floor drawn again; from plot scale 199 the 3D
// faces of the wall layers are erased. The current floor is restored.
void regenerateWallBuildUps();

}  // namespace trlv
