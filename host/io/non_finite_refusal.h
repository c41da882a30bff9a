// The refusal of a number that is not finite by the binary drawing writer, worded as the DXF
// writer words it ("cannot write a number that is not finite in group 10 of object 2A
// (AcDbLine)"), so that the two writers refuse a drawing alike.
#pragma once

#include <string>

#include "io/io_result.h"

namespace trlvhost {

// [obj open for read, its DWG filing refused a number] The group is the first of obj's DXF
// groups that holds such a number; a number filed outside its DXF groups names no group.
IoResult nonFiniteInObject(const AcDbObject& obj);

// [the value of header variable name is not finite] component: 0, 1, 2 for x, y, z.
IoResult nonFiniteInHeaderVar(const std::string& name, int component);

}  // namespace trlvhost
