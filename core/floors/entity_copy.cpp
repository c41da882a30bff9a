// Duplicating entities from their data.
#include "core/floors/entity_copy.h"

#include <strings.h>

#include <array>
#include <string>
#include <vector>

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
constexpr std::size_t kBlockNameSize = 256;
// Of the stair's block only its first entities make its copy.
constexpr std::size_t kStairBlockEntitiesCopied = 2;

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

bool isSubEntity(const ads_name entity) {
  ResbufPtr data(acdbEntGet(entity));
  std::string type = data ? typeOf(data.get()) : "";
  for (const char* sub : {"VERTEX", "ATTRIB", "SEQEND"}) {
    if (strcasecmp(type.c_str(), sub) == 0) return true;
  }
  return false;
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

bool rebuildModeScaleBlock(const ads_name entity) {
  ResbufPtr stair = getAppXData(entity, xdata::kStair);
  if (!stair) return false;
  resbuf* name = findGroup(stair.get(), 2);
  if (name == nullptr || name->resval.rstring == nullptr) return false;
  ResbufPtr block(acdbTblSearch("BLOCK", name->resval.rstring, 0));
  resbuf* first = block ? findGroup(block.get(), -2) : nullptr;
  std::vector<std::array<std::int64_t, 2>> parts;
  if (first != nullptr) {
    ads_name part = {first->resval.rlname[0], first->resval.rlname[1]};
    do {
      if (!isSubEntity(part)) parts.push_back({part[0], part[1]});
    } while (parts.size() < kStairBlockEntitiesCopied && acdbEntNext(part, part) == RTNORM);
  }
  ads_point origin = {0.0, 0.0, 0.0};
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 8, "0", 70, 65, 2, "*U", 10, origin, 0));
  bool made = acdbEntMake(header.get()) == RTNORM;
  for (const auto& part : parts) {
    ads_name source = {part[0], part[1]};
    ads_name ignored;
    made = duplicateEntity(source, ignored) && made;
  }
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  made = acdbEntMake(end.get()) == RTNORM && made;
  char newName[kBlockNameSize] = {};
  if (!made || acedGetInput(newName, sizeof newName) != RTNORM) return false;
  ResbufPtr reference = copyableEntityData(entity);
  if (!reference) return false;
  reference.reset(replaceGroup(reference.release(), 2, newName));
  ads_name copy;
  return duplicateEntity(entity, copy, std::move(reference));
}

}  // namespace trlv
