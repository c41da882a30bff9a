// Inserting blocks: the block named by an INSERT answer ("name", "name=file", "*name" for
// exploded), a block defined from a drawing file found on the support path, block
// references with their attributes, and exploded copies of a block's entities.
#pragma once

#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

enum class InsertError {
  None,
  InvalidName,
  FileNotFound,
  FileUnreadable,
  NoSuchBlock,
  DatabaseRefused,
  HoldsItself,  // the file's drawing references the block it would define
};

struct InsertSource {
  std::string blockName;  // the block in the drawing
  std::string file;       // the drawing file to define it from (empty: the drawing's block)
  bool exploded = false;  // "*": the entities themselves, not a reference
};

struct InsertResolution {
  InsertSource source;
  AcDbObjectId block;      // the block to insert
  bool redefined = false;  // "name=file" replaced an existing definition
  bool definedNow = false;  // the block was made from the file just now
  InsertError why = InsertError::None;
  std::string detail;      // the name or file the error is about
  bool ok() const { return why == InsertError::None; }
};

// [db working] Reads the answer and makes the block it names available in the drawing:
// "name" is the drawing's block, or else defined from the file "name" on the support path;
// "name=file" defines (or redefines) the block from the file; a leading "*" inserts
// exploded. A file name may carry a folder; the block is named after the file.
InsertResolution resolveInsert(AcDbDatabase& db, const std::string& answer);

// The drawing file a name means: as given, else with ".dwg" or ".dxf", on the support path.
// Empty when there is none.
std::string findDrawingFile(const std::string& name);

// The block's attribute definitions that ask a value (constant ones do not), in block order.
struct AttributePrompt {
  std::string tag, prompt, defaultValue;
};
std::vector<AttributePrompt> attributePrompts(AcDbObjectId block);

struct Placement {
  AcGePoint3d position;
  AcGeScale3d scale;
  double rotation = 0.0;
};

// The position at which a reference of the block, scaled and rotated as at says, puts the
// block's point base (block coordinates) on at.position.
AcGePoint3d positionForBasePoint(AcDbObjectId block, const Placement& at, const AcGePoint3d& base);

// [db working] A reference of the block in the current space with current properties and
// one attribute per attribute definition (constants too), valued by values in the order of
// attributePrompts (missing values take the defaults).
Acad::ErrorStatus insertReference(AcDbDatabase& db, AcDbObjectId block, const Placement& at,
                                  const std::vector<std::string>& values, AcDbObjectId& reference);
// [db working] Copies of the block's entities placed in the current space (attribute
// definitions stay definitions).
Acad::ErrorStatus insertExploded(AcDbDatabase& db, AcDbObjectId block, const Placement& at,
                                 AcDbObjectIdArray* made = nullptr);

// [db working] Defines (or redefines) the block from the model space of a drawing file; the
// file's INSBASE becomes the block's base point. A file whose drawing would make the block
// reference itself (directly or through other blocks) is refused with the drawing unchanged.
InsertError defineBlockFromFile(AcDbDatabase& db, const std::string& name, const std::string& path,
                                AcDbObjectId& block);

}  // namespace trlvhost
