// The host variables an insertion changes, kept when it starts and put back on every way
// out: Enter, cancel or a failed step.
#pragma once

#include <string>

namespace trlv {

class InsertionVars {
 public:
  // [in a command] Reads CLAYER, ELEVATION, CMDECHO, ATTDIA, ATTREQ and ORTHOMODE.
  InsertionVars();
  ~InsertionVars();
  InsertionVars(const InsertionVars&) = delete;
  InsertionVars& operator=(const InsertionVars&) = delete;

 private:
  std::string m_layer;
  double m_elevation = 0.0;
  int m_echo = 0;
  int m_attributeDialog = 0;
  int m_attributeRequest = 0;
  int m_ortho = 0;
};

}  // namespace trlv
