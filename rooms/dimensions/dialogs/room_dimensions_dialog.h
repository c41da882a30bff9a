// "Room dimensions": the layer, style, angle and openings options of the room dimensions.
#pragma once

#include "rooms/dimensions/dialogs/dimension_line_dialog.h"

namespace trlv {

class CDlgQPunto : public CDimensionLineDialog {
 public:
  static constexpr UINT kTemplateId = 155;
  static constexpr int kFirstPicture = 1019;
  static constexpr int kLastPicture = 1024;

  explicit CDlgQPunto(CWnd* parent = nullptr);

 protected:
  DECLARE_MESSAGE_MAP()
};

}  // namespace trlv
