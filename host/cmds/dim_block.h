// Dimensions as the dimension commands make them: a DIMENSION entity in the current space, on
// the current layer, in the current style, and the anonymous "*D" block that draws it
// (extension lines, dimension line or arc, two solid arrows, the text) from the drawing's
// dimension variables.
#pragma once

#include <string>

#include "cmds/dim_vars.h"

namespace trlvhost {

// A linear dimension between two origins; its line passes through linePoint. Rotated: the
// line runs at rotation; aligned: parallel to the origins.
struct LinearDimension {
  AcGePoint3d origin1, origin2, linePoint;
  double rotation = 0.0;
  bool aligned = false;
  std::string text;  // "" measured; "<>" inside a text stands for the measured value
};

// The angle at vertex between the rays to end1 and end2, its arc through arcPoint.
struct AngularDimension {
  AcGePoint3d vertex, end1, end2, arcPoint;
  std::string text;
};

enum class DimensionError { None, CoincidentOrigins, NoAngle, DatabaseRefused };

struct DimensionResult {
  AcDbObjectId dimension;
  std::string blockName;
  double measurement = 0.0;   // in drawing units (radians for an angle), before DIMLFAC
  std::string shownText;
  DimensionError why = DimensionError::None;
  bool ok() const { return why == DimensionError::None; }
};

// The measured text the dimension would show (its text override left out); empty when it
// measures nothing. Nothing is made.
std::string measuredLinearText(const AcDbDatabase& db, const LinearDimension& dim);
std::string measuredAngularText(const AcDbDatabase& db, const AngularDimension& dim);

// [db working, no object open for write] Makes the dimension and its block.
DimensionResult makeLinearDimension(AcDbDatabase& db, const LinearDimension& dim);
DimensionResult makeAngularDimension(AcDbDatabase& db, const AngularDimension& dim);
// [db working] Replaces the dimension's text and draws its block again. eInvalidInput
// when the entity is no dimension the host draws.
Acad::ErrorStatus setDimensionTextAndRedraw(AcDbDatabase& db, AcDbObjectId dimension,
                                            const std::string& text);
// [db working] Moves the dimension's text to position and draws its block again.
Acad::ErrorStatus moveDimensionText(AcDbDatabase& db, AcDbObjectId dimension,
                                    const AcGePoint3d& position);

// [db working, copy not in a database] Transforms a copy of a dimension of db. When it is
// drawn by a "*D" block (its source's own), the copy gets a new "*D" block holding copies of
// that block's entities, transformed alike, and the source's block is left as it was. Nothing
// is added to db when a block entity cannot take the transform (eNotApplicable then).
Acad::ErrorStatus transformDimensionCopy(AcDbDatabase& db, AcDbDimension& copy,
                                         const AcGeMatrix3d& xform);

}  // namespace trlvhost
