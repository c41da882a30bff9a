// Parts of a lightweight polyline between two of its parameters (vertex i at parameter i):
// the vertices, bulges and widths of the part as a polyline of its own.
#pragma once

#include <vector>

#include "dbapi.h"

namespace trlvhost {

// [polyline open for read] The vertices from parameter from to parameter to (from < to; on a
// closed polyline to may pass the end and go on from the first vertex). Arc segments keep
// their curve, widths are interpolated.
std::vector<trlvhost::LwVertex> polylinePiece(const AcDbPolyline& polyline, double from, double to);

// [polyline open for write] Replaces the vertices and opens the polyline.
Acad::ErrorStatus setPolylineVertices(AcDbPolyline& polyline, const std::vector<trlvhost::LwVertex>& vertices);

}  // namespace trlvhost
