// The room dimensions dialog.
#include "rooms/dimensions/dialogs/room_dimensions_dialog.h"

#include "rooms/dimensions/dimension_variables.h"

namespace trlv {
namespace {

// Binds the shared dimension line dialog to the room variables and sends clicks on controls 1019
// to 1024 to the inherited OnPicture; loading, storing and data exchange are the base class's.
constexpr DimensionLineVariables kVariables{dimvar::kRoomLayer, dimvar::kRoomStyle, dimvar::kRoomAngle,
                                            dimvar::kRoomOpenings};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgQPunto, CDimensionLineDialog)
  ON_CONTROL_RANGE(STN_CLICKED, CDlgQPunto::kFirstPicture, CDlgQPunto::kLastPicture, &CDlgQPunto::OnPicture)
END_MESSAGE_MAP()

CDlgQPunto::CDlgQPunto(CWnd* parent) : CDimensionLineDialog(kTemplateId, kVariables, kFirstPicture, parent) {}

}  // namespace trlv
