// Reading and writing the wall-slab link groups of wall lines.
#include "coverings/slabs/wall_link_data.h"

#include "core/geometry/resbuf_chain.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "dbapi.h"

namespace trlv {
namespace {

bool isRunCode(int code) { return code == 1000 || code == 1040 || code == 1070; }

// The entity's list with the data of every application; null for a name that names nothing.
ResbufPtr entityWithAllData(const ads_name entity) {
  ResbufPtr apps(acutBuildList(RTSTR, xdata::kAllApplications, 0));
  return ResbufPtr(acdbEntGetX(entity, apps.get()));
}

// Cuts out the run of 1000, 1040 and 1070 groups after the 1001 and links run (may be null)
// in its place.
void replaceRun(resbuf* app, ResbufPtr run) {
  resbuf* after = app->rbnext;
  while (after != nullptr && isRunCode(after->restype)) {
    resbuf* next = after->rbnext;
    after->rbnext = nullptr;
    acutRelRb(after);
    after = next;
  }
  resbuf* last = app;
  if (run) {
    last->rbnext = run.release();
    while (last->rbnext != nullptr) last = last->rbnext;
  }
  last->rbnext = after;
}

ResbufPtr linkRun(double elevation, int rule, const StringNode* handles) {
  ResbufChain chain;
  chain.real(1040, elevation).integer(1070, rule);
  ResbufPtr run = chain.release();
  // Each handle goes in front of the ones before it: the last selected stands first.
  resbuf* texts = nullptr;
  for (const StringNode* h = handles; h != nullptr; h = h->next) {
    resbuf* node = acutNewRb(1000);
    node->resval.rstring = acutNewString(h->text.get());
    node->rbnext = texts;
    texts = node;
  }
  run->rbnext->rbnext = texts;
  return run;
}

}  // namespace

const char* wallLinkApplication(bool upper) {
  return upper ? xdata::kCoveringsAbove : xdata::kCoveringsBelow;
}

WallLinkGroup readWallLinkGroup(const resbuf* app) {
  WallLinkGroup group;
  const resbuf* node = app != nullptr ? app->rbnext : nullptr;
  if (node != nullptr && node->restype == 1040) {
    group.elevation = node->resval.rreal;
    node = node->rbnext;
  }
  if (node != nullptr && node->restype == 1070) {
    group.rule = node->resval.rint;
    node = node->rbnext;
  }
  for (; node != nullptr && node->restype == 1000; node = node->rbnext) {
    group.handles.emplace_back(node->resval.rstring);
  }
  return group;
}

std::optional<WallLinkGroup> readWallLink(const ads_name line, bool upper) {
  ResbufPtr list = entityWithAllData(line);
  const resbuf* app = list ? findXDataApp(list.get(), wallLinkApplication(upper)) : nullptr;
  if (app == nullptr) return std::nullopt;
  return readWallLinkGroup(app);
}

bool writeWallLink(const ads_name line, bool upper, double elevation, int rule,
                   const StringNode* handles) {
  const char* application = wallLinkApplication(upper);
  xdata::registerApplication(application);
  ResbufPtr list = entityWithAllData(line);
  if (!list) return false;
  ResbufPtr run = linkRun(elevation, rule, handles);
  if (resbuf* app = findXDataApp(list.get(), application)) {
    replaceRun(app, std::move(run));
  } else {
    appendXDataApp(list.get(), application, run.release());
  }
  return acdbEntMod(list.get()) == RTNORM;
}

bool detachWallLink(const ads_name line, bool upper) {
  ResbufPtr list = entityWithAllData(line);
  resbuf* app = list ? findXDataApp(list.get(), wallLinkApplication(upper)) : nullptr;
  if (app == nullptr) return false;
  replaceRun(app, nullptr);  // the bare 1001 takes the group away, the others stay
  return acdbEntMod(list.get()) == RTNORM;
}

bool resolveHandle(const char* handle, ads_name entity) {
  if (acdbHandEnt(handle, entity) != RTNORM) return false;
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return false;
  AcDbEntity* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return false;  // erased
  object->close();
  return true;
}

}  // namespace trlv
