// The editor notifications the editor itself causes: a command starts, ends or is cancelled,
// the pick-first set changes. They reach the editor reactors through these functions.
#pragma once

namespace trlvhost {

void notifyCommandWillStart(const char* globalName);
void notifyCommandEnded(const char* globalName);
void notifyCommandCancelled(const char* globalName);
void notifyPickfirstModified();

}  // namespace trlvhost
