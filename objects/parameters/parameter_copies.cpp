// Values taken from a named parameter set or from an object picked in the drawing.
#include <strings.h>

#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/parameters/parameter_prompts.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

// The picked object's parameters, once it is an object of the context's definition; null
// when the pick was cancelled.
std::unique_ptr<XdataReader> pickSameObject(const ObjectContext& context,
                                            StoredObjectHead& head) {
  for (;;) {
    ads_name entity;
    ads_point point;
    const int status =
        acedEntSel("\nSelect the object from which obtain the parameter values:", entity, point);
    // Cancelling is the one way out without an object; a wrong entity prints its reason and asks
    // again.
    if (status == RTCAN) return nullptr;
    if (status != RTNORM) continue;  // a missed pick asks again
    auto reader = std::make_unique<XdataReader>(entity, xdata::kParameters);
    // Reading the head also moves the reader on, so the caller receives it standing at the first
    // parameter pair.
    if (!reader->found() || !readObjectHead(*reader, head)) {
      acutPrintf("\nThe selected entity is not a parametric object");
    } else if (strcasecmp(head.file.c_str(), context.definitionFile.c_str()) != 0) {
      acutPrintf("\nThe selected object is not the same one that you are inserting or modifying");
    } else {
      return reader;
    }
  }
}

}  // namespace

// Copies the values of the first set with this name, case ignored, by parameter number. The answer
// is 0 when no set matches or when the context lacks one of its numbers; in the latter case the
// values copied before it stay.
int applyParameterSet(ObjectContext& context, const char* name) {
  for (const ParameterSet& set : context.parameterSets) {
    if (strcasecmp(set.name.c_str(), name) != 0) continue;
    for (const ParameterRecord& value : set.parameters) {
      ParameterRecord* own = findParameter(value.number, context.parameters);
      if (own == nullptr) {
        acutPrintf("\nError in the object definition file");
        return 0;
      }
      own->value = value.value;
      own->text = value.text;
    }
    return 1;
  }
  return 0;
}

bool copyValuesFromPickedObject(ObjectContext& context) {
  StoredObjectHead head;
  std::unique_ptr<XdataReader> reader = pickSameObject(context, head);
  if (reader == nullptr) return false;
  context.parameterSetName = head.setName;
  // Looking ahead tells the end of the data from a pair that cannot be read, which answers false
  // with the earlier values already copied.
  while (reader->peek() != nullptr) {
    int number = 0;
    double value = 0.0;
    std::string text;
    bool isText = false;
    if (!reader->pair(number, value, text, isText)) return false;
    ParameterRecord* own = findParameter(number, context.parameters);
    if (own == nullptr) continue;
    // The context's own type decides which field is taken, and the other field keeps its old
    // content.
    if (own->typeLetter == 'S') {
      own->text = text;
    } else {
      own->value = value;
    }
  }
  return true;
}

}  // namespace trlv
