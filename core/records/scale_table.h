// The plot scale factor table: for each plot scale of the drawing, ten scale-dependent values
// (chord length, text heights, centre-line lengths, symbol, hatch and dimension scales).
#pragma once

#include <array>
#include <vector>

#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

// The values of one plot scale. The denominator identifies the record; it is filed as 16
// bits, so valid denominators lie between 1 and 32767.
class PX_FSCALA {
 public:
  static constexpr int kValueCount = 10;
  PX_FSCALA() = default;
  PX_FSCALA(int scale, const std::array<double, kValueCount>& values)
      : scale(scale), values(values) {}
  virtual ~PX_FSCALA() = default;
  PX_FSCALA(const PX_FSCALA&) = default;
  PX_FSCALA& operator=(const PX_FSCALA&) = default;

  int scale = 0;
  std::array<double, kValueCount> values{};
};

using PXR_FSCALA = std::vector<PX_FSCALA>;

class TRLV_FSCALA : public AcDbObject {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_FSCALA);
  static AcDbObject* makeDefault();
  // [open for write] The 1:50 and 1:100 records, in that order.
  void setDefaults();
  PXR_FSCALA& records() { return m_records; }
  const PXR_FSCALA& records() const { return m_records; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  PXR_FSCALA m_records;
};

// The default values of a new drawing's record for the denominator (50 or 100).
PX_FSCALA defaultScaleRecord(int scale);

// [working drawing] The table open for write, created with the defaults when missing; null
// when the drawing cannot be opened. Caller closes.
TRLV_FSCALA* openScaleTable();

// Value k (0-9) of the record of the current plot scale (drawing variable SFATSCALA); the
// text heights (k 1 and 4, in plotted millimetres) come converted to drawing units. 0 on any
// failure: k outside 0-9, no record for the current scale, a drawing that cannot be opened.
double getScaleValue(int k);

}  // namespace trlv
