// The editor's notifications. The editor reactors are served by the host's document layer;
// until it is connected the notifications reach no reactor.
#include "ed/editor_events.h"

namespace trlvhost {

void notifyCommandWillStart(const char* /*globalName*/) {}
void notifyCommandEnded(const char* /*globalName*/) {}
void notifyCommandCancelled(const char* /*globalName*/) {}
void notifyPickfirstModified() {}

}  // namespace trlvhost
