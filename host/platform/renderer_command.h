// The renderer's Windows command line made one that Debian's `povray` takes: the module
// writes the options of the Windows engine, which povray refuses or reads otherwise.
#pragma once

#include "platform/process.h"

namespace trlvhost {

// [main thread] The request with its arguments translated: "/EXIT" dropped (povray refuses
// it, and ends by itself), "+D" made "-D" (there is no display), the +I scene and +O image
// as absolute host paths, "+FB" when the image ends in .bmp (else povray writes a PNG named
// "….bmp.png"), "+L" the user's include folder (the documents folder + POV-Ray/v3.6/include,
// which povray does not search). Without a working folder the renderer works in the image's
// folder when it exists: povray writes only in its working folder and /tmp.
ProcessRequest rendererRequest(const ProcessRequest& request);

}  // namespace trlvhost
