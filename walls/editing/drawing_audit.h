// The drawing audit: wall lines and arcs and functional lines put at the elevation of the
// floor their layer names, their collinear overlapping pieces merged, and parametric objects
// put at their floor's elevation.
#pragma once

namespace trlv {

struct AuditCounts {
  int functionalElevation = 0;
  int functionalOverlap = 0;
  int wallElevation = 0;
  int wallOverlap = 0;
  int objectElevation = 0;
  bool broken = false;  // a break stopped a check of the lines: no report
};

// [in a command] Runs the checks of the check word (the bits of CDlgAudit) in order.
AuditCounts runAudit(int checks);

}  // namespace trlv
