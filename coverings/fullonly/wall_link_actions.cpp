// The six action buttons of the link dialog. Each is one complete action on the drawing that
// is current when it is pressed: the highlight of "Show attached" goes, the main window takes
// the focus for the picks, the document is locked for writing; at the end a redraw is queued
// on the document and it is unlocked, also when a selection was cancelled.
#include <cstdint>

#include "core/geometry/entity_access.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/wall_entity.h"
#include "core/geometry/xdata_names.h"
#include "coverings/fullonly/wall_link_dialog.h"
#include "coverings/fullonly/wall_link_strings.h"
#include "coverings/model/covering_model.h"
#include "coverings/slabs/wall_link_data.h"
#include "edapi.h"

namespace trlv {

using namespace wall_links;

class LinkAction {
 public:
  explicit LinkAction(CDlgDDFMuro& dialog) : m_document(acDocManager->curDocument()) {
    dialog.unhighlightAll();
    acedGetAcadFrame()->SetFocus();
    if (m_document != nullptr) acDocManager->lockDocument(m_document);
  }
  ~LinkAction() {
    if (m_document == nullptr) return;
    acDocManager->sendStringToExecute(m_document, "_REDRAW\n", false, true, false);
    acDocManager->unlockDocument(m_document);
  }
  LinkAction(const LinkAction&) = delete;
  LinkAction& operator=(const LinkAction&) = delete;
  AcApDocument* document() const { return m_document; }

 private:
  AcApDocument* m_document;
};

namespace {

constexpr const char* kRemovePrompt = "Remove object from selection set:";

// A selection set freed when it goes.
class Selection {
 public:
  ~Selection() {
    if (m_held) acedSSFree(m_name);
  }
  // A host selection with the two prompts; false when cancelled or failed.
  bool ask(const char* prompt) {
    const char* prompts[2] = {prompt, kRemovePrompt};
    m_held = acedSSGet(":$", prompts, nullptr, nullptr, m_name) == RTNORM;
    return m_held;
  }
  std::int32_t length() const {
    std::int32_t n = 0;
    acedSSLength(m_name, &n);
    return n;
  }
  bool entity(std::int32_t i, ads_name out) const { return acedSSName(m_name, i, out) == RTNORM; }
  void remove(const ads_name entity) { acedSSDel(entity, m_name); }

 private:
  ads_name m_name = {0, 0};
  bool m_held = false;
};

bool isWallLine(const ads_name entity) {
  double elevation = 0.0;
  return checkWallEntity(entity, "LINE", false, elevation, false, false);
}

// The wall lines of a selection (every other entity taken out); false when it was cancelled.
bool selectWallLines(const char* prompt, Selection& lines) {
  if (!lines.ask(prompt)) return false;
  for (std::int32_t i = lines.length() - 1; i >= 0; --i) {
    ads_name entity;
    if (lines.entity(i, entity) && !isWallLine(entity)) lines.remove(entity);
  }
  return true;
}

// An entity a wall may be linked to: a slab, roof pitch or girder, or a stair's 3D.
bool isLinkable(const ads_name entity) {
  const resbuf* app = nullptr;
  if (getAppXData(entity, xdata::kCovering)) return slabCoveringData(entity, app) != nullptr;
  return getAppXData(entity, xdata::kStructurePlanes) != nullptr;
}

// The handles of the linkable entities selected, in selection order; false when cancelled.
bool selectLinkedEntities(StringList& handles) {
  Selection picked;
  if (!picked.ask("Select slabs and stairs you want attach to the selected lines:")) return false;
  StringNode* list = nullptr;
  for (std::int32_t i = 0; i < picked.length(); ++i) {
    ads_name entity;
    if (!picked.entity(i, entity) || !isLinkable(entity)) continue;
    ResbufPtr data(acdbEntGet(entity));
    for (const resbuf* n = data.get(); n != nullptr; n = n->rbnext) {
      if (n->restype == 5) list = appendStringNode(n->resval.rstring, list, 0);
    }
  }
  handles.reset(list);
  return true;
}

// Asks for a wall line until one is picked; false on cancel or error.
bool pickWallLine(ads_name line) {
  for (;;) {
    ads_point at;
    if (acedEntSel("\nSelect a line for which you want highlight the stairs and slabs attached to:",
                   line, at) != RTNORM) {
      return false;
    }
    if (isWallLine(line)) return true;
    std::string message;
    loadResString(message, kNotAWallLine);
    acutPrintf("%s", message.c_str());
  }
}

}  // namespace

void CDlgDDFMuro::attach(bool upper) {
  double elevation = 0.0;
  if (!readElevation(upper, elevation)) return;
  const int rule = (upper ? m_upperRule : m_lowerRule) != 0 ? 1 : 0;
  LinkAction action(*this);
  Selection lines;
  StringList handles;
  if (!selectWallLines("Select the wall lines you want attach to slabs and stairs:", lines) ||
      !selectLinkedEntities(handles)) {
    return;
  }
  for (std::int32_t i = 0; i < lines.length(); ++i) {
    ads_name line;
    if (lines.entity(i, line)) writeWallLink(line, upper, elevation, rule, handles.get());
  }
}

void CDlgDDFMuro::detach(bool upper) {
  {
    LinkAction action(*this);
    Selection lines;
    if (!selectWallLines("Select the wall lines you want detach from slabs and stairs:", lines)) {
      return;
    }
    for (std::int32_t i = 0; i < lines.length(); ++i) {
      ads_name line;
      // A line without the group has nothing to detach.
      if (lines.entity(i, line)) detachWallLink(line, upper);
    }
  }
  resetSide(upper);
  if (!upper) SetDlgItemText(kLowerText, "0.0");
}

void CDlgDDFMuro::show(bool upper) {
  std::optional<WallLinkGroup> group;
  {
    LinkAction action(*this);
    ads_name line;
    if (!pickWallLine(line)) return;
    resetSide(upper);
    group = readWallLink(line, upper);
    if (!group) {
      resMessageBox(kNoAttachments, MB_OK | MB_ICONINFORMATION, 0);
      return;
    }
    bool missing = false;
    StringNode* lit = nullptr;
    for (const std::string& handle : group->handles) {
      lit = appendStringNode(handle.c_str(), lit, 0);
      ads_name entity;
      if (resolveHandle(handle.c_str(), entity)) {
        highlightEntity(entity, false);
      } else {
        missing = true;
      }
    }
    m_highlighted.document = action.document();
    m_highlighted.handles.reset(lit);
    if (missing) resMessageBox(kAttachedDeleted, MB_OK | MB_ICONEXCLAMATION, 0);
  }
  showValues(upper, group->elevation, group->rule);
}

}  // namespace trlv
