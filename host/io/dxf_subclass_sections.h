// Groups of entities from files that predate subclass markers (R12 and older writers), laid
// out as the host's classes read them: each group in the subclass section where the class
// itself writes that code, each section opened by its 100 marker.
#pragma once

#include <span>
#include <vector>

#include "io/dxf_group_reader.h"

namespace trlvhost {

bool hasSubclassMarkers(std::span<const DxfGroup> groups);

// sample: a new object of the record's class, whose dxfOut shows its sections. Groups whose
// code the class does not write stay in the section of the group before them; extended data
// stays last.
std::vector<DxfGroup> withSubclassMarkers(std::span<const DxfGroup> groups, const AcDbObject& sample,
                                          AcDbDatabase* db);

}  // namespace trlvhost
