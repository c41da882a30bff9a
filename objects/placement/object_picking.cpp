// Picking a parametric object and resolving a typed definition name.
#include "objects/placement/object_picking.h"

#include <strings.h>

#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/xdata_names.h"
#include "docapi.h"
#include "edapi.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

// Turns a pick or a typed name into a definition file name. Picking repeats until an entity with
// parameter xdata turns up or the user cancels, then reads file name, set name and type in their
// stored order. A typed name is reduced to folder and stem, or to the stem alone when the support
// path has it. The result is the object type after a pick and 1 after a typed name.
constexpr int kMissedPick = 7;

// Gives 0 when the variable cannot be read, which the pick loop takes as a failure and not as a
// missed pick.
int hostErrno() {
  resbuf value;
  return acedGetVar("ERRNO", &value) == RTNORM ? value.resval.rint : 0;
}

std::string limited(std::string text) {
  if (text.size() >= kFileNameChars) text.resize(kFileNameChars - 1);
  return text;
}

}  // namespace

int pickParametricObject(const char* prompt, std::string& name, ads_name entity) {
  bool preset = hasEntity(entity);
  for (;;) {
    if (!preset) {
      ads_point picked;
      const int status = acedEntSel(prompt, entity, picked);
      if (status == RTCAN) return 0;
      if (status != RTNORM) {
        if (hostErrno() == kMissedPick) continue;
        return 0;
      }
    }
    XdataReader reader(entity, xdata::kParameters);
    if (!reader.found()) {
      if (!preset) acutPrintf("\nThe selected entity is not a parametric object");
      // Clearing preset makes the next round ask the user; otherwise the same unusable entity
      // would be tried forever.
      preset = false;
      continue;
    }
    std::string file, setName;
    if (!reader.text(file)) return 0;
    name = limited(file);
    int type = 0;
    if (!reader.text(setName) || !reader.integer(type)) return 0;
    return type;
  }
}

int resolveObjectFileName(const char* prompt, std::string& name, ads_name entity) {
  if (name == ".") return pickParametricObject(prompt, name, entity);
  // A folder may hold a dot (the file dialog gives whole paths): only the file name's own
  // extension is cut.
  const std::size_t fileStart =
      name.find_last_of("\\/:") == std::string::npos ? 0 : name.find_last_of("\\/:") + 1;
  std::string file = name.substr(fileStart);
  // The search starts at 1, so a leading dot stays: "door.v2.txt" becomes "door" and ".door.txt"
  // becomes ".door".
  const std::size_t dot = file.size() > 1 ? file.find('.', 1) : std::string::npos;
  if (dot != std::string::npos) file.resize(dot);
  char found[kFileNameChars];
  if (!file.empty() && acedFindFile((file + ".txt").c_str(), found, sizeof found) == RTNORM) {
    name = file;
  } else {
    name = name.substr(0, fileStart) + file;
  }
  return 1;
}

}  // namespace trlv
