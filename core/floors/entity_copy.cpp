// Duplicating entities from their data.
#include "core/floors/entity_copy.h"

#include <strings.h>

#include <string>

#include "core/geometry/entity_access.h"
#include "core/geometry/quiet_command.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "dbapi.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr int kNameGroup = -1;
constexpr int kHandleGroup = 5;
constexpr int kReactorsGroup = 102;
constexpr int kSoftOwnerGroup = 330;
constexpr int kHardOwnerGroup = 360;
constexpr int kFollowFlagGroup = 66;

bool namesThisEntity(int code) {
  return code == kNameGroup || code == kHandleGroup || code == kReactorsGroup ||
         code == kSoftOwnerGroup || code == kHardOwnerGroup;
}

// The list without the groups that name its entity; it stays the caller's.
ResbufPtr withoutIdentity(ResbufPtr list) {
  resbuf head{};
  head.rbnext = list.release();
  bool inExtendedData = false;
  for (resbuf* before = &head; before->rbnext != nullptr;) {
    resbuf* node = before->rbnext;
    if (node->restype == -3) inExtendedData = true;
    if (!inExtendedData && namesThisEntity(node->restype)) {
      before->rbnext = node->rbnext;
      node->rbnext = nullptr;
      acutRelRb(node);
    } else {
      before = node;
    }
  }
  return ResbufPtr(head.rbnext);
}

std::string typeOf(const resbuf* data) {
  const resbuf* type = findGroup(const_cast<resbuf*>(data), 0);
  return type != nullptr && type->resval.rstring != nullptr ? type->resval.rstring : "";
}

// Sub-entities follow a heavy polyline always, a block reference when its group 66 says so.
bool isComplex(const resbuf* data) {
  std::string type = typeOf(data);
  if (strcasecmp(type.c_str(), "POLYLINE") == 0) return true;
  const resbuf* follows = findGroup(const_cast<resbuf*>(data), kFollowFlagGroup);
  return strcasecmp(type.c_str(), "INSERT") == 0 && follows != nullptr && follows->resval.rint != 0;
}

// Copies the sub-entities after the parent up to its SEQEND. A part that is refused still
// gets a SEQEND made, so that the sequence is closed.
bool copySubEntities(const ads_name parent) {
  ads_name current = {parent[0], parent[1]};
  for (;;) {
    ads_name next;
    if (acdbEntNext(current, next) != RTNORM) break;
    ResbufPtr part = copyableEntityData(next);
    if (!part) break;
    bool isEnd = strcasecmp(typeOf(part.get()).c_str(), "SEQEND") == 0;
    if (acdbEntMake(part.get()) != RTNORM) break;
    if (isEnd) return true;
    current[0] = next[0];
    current[1] = next[1];
  }
  ResbufPtr end(acutBuildList(RTDXF0, "SEQEND", 0));
  // Only closing the sequence matters now: the copy is reported as refused either way.
  (void)acdbEntMake(end.get());
  return false;
}

bool copyDimension(const ads_name entity, ads_name copy) {
  ads_point origin = {0.0, 0.0, 0.0};
  int status = runQuietCommand(RTSTR, "_COPY", RTENAME, entity, RTSTR, "", RTPOINT, origin,
                               RTPOINT, origin, RTSTR, "");
  return status == RTNORM && acdbEntLast(copy) == RTNORM;
}

}  // namespace

ResbufPtr copyableEntityData(const ads_name entity) {
  ResbufPtr apps(acutBuildList(RTSTR, xdata::kAllApplications, 0));
  ResbufPtr data(acdbEntGetX(entity, apps.get()));
  if (!data) return nullptr;
  return withoutIdentity(std::move(data));
}

bool duplicateEntity(const ads_name entity, ads_name copy, ResbufPtr data) {
  ResbufPtr own = data ? std::move(data) : copyableEntityData(entity);
  if (!own) return false;
  if (strcasecmp(typeOf(own.get()).c_str(), "DIMENSION") == 0) return copyDimension(entity, copy);
  if (acdbEntMake(own.get()) != RTNORM) return false;
  if (isComplex(own.get()) && !copySubEntities(entity)) return false;
  return acdbEntLast(copy) == RTNORM;
}

}  // namespace trlv
