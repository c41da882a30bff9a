// Drawings for the file tests: one with an example of every kind of object the host files,
// and a snapshot of a drawing as the entity API sees it (every object's DXF groups).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvtest {

// A default drawing plus: layers, a dashed linetype, a text style, a dimension style, an
// application with extended data, a view, a UCS, a block with an attribute definition, one
// entity of every kind in model space, one in paper space, and a dictionary with an xrecord.
void fillWithEveryKind(AcDbDatabase& db);

// A line from start to end appended to model space.
void appendLine(AcDbDatabase& db, const AcGePoint3d& start, const AcGePoint3d& end = AcGePoint3d(1, 1, 0));

// The DXF type names of the entities fillWithEveryKind puts in model space.
const std::vector<std::string>& everyModelSpaceType();

// Every object (by handle) with its groups, and the header variables, as text. Handle seeds
// are left out: a file may reserve handles, so the seed may grow.
std::map<std::string, std::string> snapshot(AcDbDatabase& db);

// The ways a drawing of another program is saved back in the exchange tests: straight to a
// DXF file, and through the binary drawing into a DXF file.
struct SaveChain {
  const char* name;
  std::vector<std::string> through;  // the files saved in turn, the last one a DXF
};
const std::vector<SaveChain>& dxfAndBinaryChains();

// Opens source and saves it in folder under each name in turn, each file opened from the one
// saved before; the path of the last file saved (the test fails at a step that fails).
std::string saveThrough(const std::string& source, const std::string& folder,
                        const std::vector<std::string>& names);

}  // namespace trlvtest
