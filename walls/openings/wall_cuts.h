// Cutting wall side LINEs and ARCs back to the jambs of an opening or the outline of a
// pillar, so that the plan shows the gap, and healing them when the opening or pillar goes.
//
// Every cut or re-made entity keeps all its data and the extended data of every application;
// a re-made entity gets a new name, which is why the rejoin operations hand the names back.
// The operations print nothing unless stated; the tags given to the heal operations belong
// to the caller. Selections are the wall LINEs (ARCs) of the tag's floor.
#pragma once

#include "adsapi.h"
#include "core/geometry/point_list.h"
#include "walls/openings/opening_tags.h"

namespace trlv {

// In a selection of wall LINEs: the LINE holding both P3 and P4 (side B) and the one holding
// both P1 and P2 (side A), the first of each in selection order; null names when none.
void findOpeningWallLines(const ads_name selection, const OpeningTag& tag, ads_name sideB, ads_name sideA);
// In a selection of wall ARCs of the tag's centre: the inner ARC (the side radius) and the
// outer ARC (side radius + wall thickness), each holding both jambs' first points.
void findOpeningWallArcs(const ads_name selection, const OpeningTag& tag, ads_name inner, ads_name outer);
// In a selection of wall LINEs: the LINEs through P4, P1, P6 and P3.
void findCornerWallLinesInSelection(const ads_name selection, const OpeningTag& tag, ads_name throughP4,
                                    ads_name throughP1, ads_name throughP6, ads_name throughP3);
// [working drawing] The four leg LINEs of a corner object from the wall LINEs of its floor;
// 0 when the object has no tag or the floor no wall LINE (the names cleared), else 1.
int findCornerWallLines(const ads_name object, ads_name throughP4, ads_name throughP1, ads_name throughP6,
                        ads_name throughP3);

// [working drawing] Each side that holds both of its jamb points loses the part between them;
// sideA becomes the name of its second piece when one is made. Nothing without a tag.
void cutStraightWallAtOpening(const ads_name opening, const ads_name sideB, ads_name sideA);
// [working drawing] Each ARC holding both jambs' first points ends at the first jamb angle and
// goes on from the second.
void cutCurvedWallAtOpening(const ads_name opening, const ads_name inner, const ads_name outer);
// [working drawing] Each leg holding its jamb point is re-made from it to its end away from
// its corner.
void cutCornerWallAtOpening(const ads_name object, const ads_name throughP4, const ads_name throughP1,
                            const ads_name throughP6, const ads_name throughP3);
// [working drawing] Cuts the wall LINEs of the pillar's floor along its outline: pieces inside
// go, pieces outside stay.
void cutWallsAtPillar(const ads_name pillar);

// [working drawing] Erases the opening (when it has a tag) and rejoins each side across its
// jambs; the rejoined LINEs' names come back (null when none was found). When only one side
// has lines no line is changed and both names are null.
void rejoinStraightWallAtOpening(const ads_name opening, ads_name sideB, ads_name sideA);
void healStraightWallAfterErase(const OpeningTag& tag);
void rejoinCurvedWallAtOpening(const ads_name opening, ads_name inner, ads_name outer);
void healCurvedWallAfterErase(const OpeningTag& tag);
void rejoinCornerWallAtOpening(const ads_name object, ads_name throughP4, ads_name throughP1, ads_name throughP3,
                               ads_name throughP6);
void healCornerWallAfterErase(const OpeningTag& tag);
// [working drawing] Rejoins the wall LINEs of the floor that end on the outline: collinear
// pieces into one, two walls meeting at it into a corner.
void healWallsAroundPillar(const PointNode* outline, double elevation);
// [working drawing] Erases the pillar and heals around its outline (its floor must be known).
void rejoinWallsAtPillar(const ads_name pillar);

// [in a command] Cuts the walls at one object by its type (11, 12, 17, 18). With wholeFloor an
// object off the elevation is skipped silently; singly, an object that is neither an opening
// nor a pillar is reported.
void breakWallsAtObject(const ads_name object, double elevation, bool wholeFloor);

}  // namespace trlv
