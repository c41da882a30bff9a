// The sections of a definition file that say how an object is placed and what it does to its
// surroundings: fixed points, drag outline, wall cuts, slab hole, deduction polygon, islands,
// structure planes, components, schedule parameters and handrail data.
//
// Each parser finds its section from the start of the file, frees what an earlier call left
// in its field first, and returns 1 on success or when the section is absent, -1 on a syntax
// error. Points are scaled by the context's scale unless said otherwise. In the point lists
// the first integer is a node's edgeCode, the second its vertexIndex.
#pragma once

#include <string>

#include "objects/object_context.h"

namespace trlv {

inline constexpr int kMostDragPoints = 70;

// Without FIXP one point at the origin, kind 0, and index 1; -1 when the list ends empty.
// With resetIndex the index becomes 1.
int parseFixpSection(ObjectContext& context, bool resetIndex);
// Prints "Too many points in DRAG section(max allowed 70)" for more than 70 points.
int parseDragSection(ObjectContext& context);
// CUT2D (only its first block for a pillar), then CUT3DE with CUT3DI.
int parseCutSections(ObjectContext& context);
// POLIG, or when absent POLIGARC (whose points are not scaled).
int parsePoligSection(ObjectContext& context);
int parsePoligdedSection(ObjectContext& context);
int parseIslandhSection(ObjectContext& context);
int parseSt3dplaneSection(ObjectContext& context);
// With the cursor on a SERIES line: its copies' outlines put in front of the planes. 0; -1.
int parseSeriesBlock(ObjectContext& context);
int parseComSection(ObjectContext& context);
// [working drawing] A copy of text with each $n replaced: 1; 0 for an undefined parameter.
int substituteComValues(const std::string& text, std::string& result,
                        const ObjectContext& context);
// A number the VAR section does not declare is warned about and kept.
int parseTabelleSection(ObjectContext& context);
int parseDchandstairSection(ObjectContext& context);
// 0 without a handrail record or for a bad line; 1 otherwise (also without the section).
int applyDchandrailSection(ObjectContext& context);

}  // namespace trlv
