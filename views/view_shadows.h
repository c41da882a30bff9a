// The cast shadows of a view, computed on its collected faces before they are registered.
#pragma once

namespace trlv {

class CSezione;

// [working drawing] Groups the view's faces (the list left without the faces hidden behind
// a group), casts the shadows into the view's shadow list and sets its light angle. A user
// break sets the cancel flag.
void computeViewShadows(CSezione& view);

}  // namespace trlv
