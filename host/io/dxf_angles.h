// The groups that a DXF file gives in degrees. Angles are radians in memory, in result
// buffers and in the binary drawing; only the DXF file layer converts, group by group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/dxf_group_reader.h"

namespace trlvhost {

// True when group code of a record of this DXF type (the record's 0 group) is an angle in
// degrees in the file. MTEXT rotation and ELLIPSE parameters are radians there too: they
// are not listed.
bool isDegreeGroup(std::string_view recordType, int code);
// True when a header variable filed under this group code is an angle in degrees.
bool isDegreeHeaderGroup(int code);

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);

// The degrees of a finite angle in radians as the shortest text that reads back to exactly
// radians, so that an angle typed in whole degrees is written as those degrees; the shortest
// text of the degrees when no text reads back exactly.
std::string formatDegrees(double radians);

// The record's degree groups as radians, in place.
void anglesToRadians(std::string_view recordType, std::vector<DxfGroup>& groups);

}  // namespace trlvhost
