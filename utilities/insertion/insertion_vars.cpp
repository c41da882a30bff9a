// The host variables of an insertion.
#include "utilities/insertion/insertion_vars.h"

#include "core/geometry/sysvar_helpers.h"

namespace trlv {

namespace {
// Keeps the host's insertion variables for the life of an object and writes them back in its
// destructor, so that each way out of the scope restores them. The constructor only reads; this
// value asks for that with the integer variables.
constexpr int kReadOnly = -1;
}

InsertionVars::InsertionVars()
    : m_elevation(swapRealSysVar("ELEVATION", 0.0, false)),
      m_echo(swapIntSysVar("CMDECHO", kReadOnly)),
      m_attributeDialog(swapIntSysVar("ATTDIA", kReadOnly)),
      m_attributeRequest(swapIntSysVar("ATTREQ", kReadOnly)),
      m_ortho(swapIntSysVar("ORTHOMODE", kReadOnly)) {
  (void)swapStringSysVar("CLAYER", "", m_layer);  // an empty text only reads
}

InsertionVars::~InsertionVars() {
  std::string current;
  // An empty name means no layer was read, so there is nothing to restore.
  if (!m_layer.empty()) (void)swapStringSysVar("CLAYER", m_layer, current);
  (void)swapRealSysVar("ELEVATION", m_elevation, true);
  (void)swapIntSysVar("CMDECHO", m_echo);
  (void)swapIntSysVar("ATTDIA", m_attributeDialog);
  (void)swapIntSysVar("ATTREQ", m_attributeRequest);
  (void)swapIntSysVar("ORTHOMODE", m_ortho);
}

}  // namespace trlv
