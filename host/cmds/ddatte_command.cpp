// The host command DDATTE: the attribute values of a block reference edited one by one on
// the command line (Enter keeps a value), as the attribute dialog would take them.
#include <memory>
#include <string>
#include <vector>

#include "cmds/cmd_common.h"
#include "ed/host_commands.h"
#include "edapi.h"

namespace trlvhost {
namespace {

constexpr std::size_t kAnswer = 512;

struct Editable {
  AcDbObjectId id;
  std::string tag, value;
};

// The attributes of the reference that may be edited (not constant), in order.
std::vector<Editable> editableAttributes(AcDbObjectId reference, bool& isReference) {
  std::vector<Editable> found;
  AcDbBlockReference* insert = nullptr;
  isReference = acdbOpenObject(insert, reference, AcDb::kForRead) == Acad::eOk;
  if (!isReference) return found;
  std::unique_ptr<AcDbObjectIterator> it(insert->attributeIterator());
  for (it->start(); !it->done(); it->step()) {
    AcDbAttribute* attribute = nullptr;
    if (acdbOpenObject(attribute, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    if (!attribute->isConstant()) found.push_back({it->objectId(), attribute->tag(), attribute->textString()});
    attribute->close();
  }
  insert->close();
  return found;
}

void cmdDdatte() {
  ads_name ent;
  ads_point picked;
  if (acedEntSel("\nSelect block reference: ", ent, picked) != RTNORM) return;
  AcDbObjectId id;
  acdbGetObjectId(id, ent);  // a name the pick gave: it names an entity
  bool isReference = false;
  std::vector<Editable> attributes = editableAttributes(id, isReference);
  if (!isReference || attributes.empty()) {
    commandError("\nThe object has no attributes to edit.\n");
    return;
  }
  // Every answer first, so that a cancel leaves every value as it was.
  for (Editable& a : attributes) {
    char answer[kAnswer];
    std::string prompt = "\n" + a.tag + " <" + a.value + ">: ";
    if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM) return;
    if (*answer != '\0') a.value = answer;
  }
  for (const Editable& a : attributes) {
    AcDbAttribute* attribute = nullptr;
    if (acdbOpenObject(attribute, a.id, AcDb::kForWrite) != Acad::eOk) continue;
    if (a.value != attribute->textString()) attribute->setTextString(a.value.c_str());
    attribute->close();
  }
}

const HostCommand kDdatte("DDATTE", "DDATTE", ACRX_CMD_MODAL, &cmdDdatte);

}  // namespace
}  // namespace trlvhost
