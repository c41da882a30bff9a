// The stair's 3D model and its blocks: tread tops, nosings, the structure of each kind with
// its side faces, the plan blocks, the container block and the stair INSERT with its data.
#pragma once

#include "stairs/stair_model.h"

namespace trlv {

// [in a command] Builds every block of the stair and its INSERT, whose rotation is 0: the
// model's lists are in world orientation, the rotation is accepted for the callers only.
// True when the INSERT was made (it is then the last entity); false after saying so.
bool GenerateStairBlocks(CSCALA& model, double rotation);

// [block open] The parts written into the main block.
void buildNosings(CSCALA& model);
void buildFilledStructure(CSCALA& model);
void buildStepStructure(CSCALA& model, bool onlyTreads);
void buildFlightStructure(CSCALA& model);
void buildSideFaces(CSCALA& model, bool onlyTreads);
void buildTreadSideFaces(CSCALA& model);
// The tread top corners of the arrival end face, from the last step outline.
void findArrivalEdge(const CSCALA& model, const StairOutlines& outlines, Point3 out[2]);

}  // namespace trlv
