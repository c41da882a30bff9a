// The rendering material table: which texture, scale and mapping mode each layer of the 3D
// model gets. The drawing keeps its own rows; every reading merges them over a fresh copy of
// LAYERPOV.DEF, so that the user's changes survive and rows new in the file still arrive.
#pragma once

#include <string>
#include <vector>

#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

// One row. Header rows (layer beginning with "**") have an empty group.
class PX_LAYERPOV {
 public:
  PX_LAYERPOV() = default;
  PX_LAYERPOV(std::string group, std::string layer, std::string texture, double scale, int mode)
      : group(std::move(group)),
        layer(std::move(layer)),
        texture(std::move(texture)),
        scale(scale),
        mode(mode) {}
  virtual ~PX_LAYERPOV() = default;
  PX_LAYERPOV(const PX_LAYERPOV&) = default;
  PX_LAYERPOV& operator=(const PX_LAYERPOV&) = default;

  std::string group;    // group name, or group + "%" + subgroup
  std::string layer;    // the row's key, compared without regard to case
  std::string texture;
  double scale = 0.0;
  int mode = 0;         // filed as 16 bits
};

// The rows in file order, header rows included.
class PXR_LAYERPOV {
 public:
  // Empties the rows and fills them from LAYERPOV.DEF on the support path; false (and no
  // rows) when the file is not found.
  bool load();
  // The first row whose layer equals the name without regard to case; null when none.
  PX_LAYERPOV* find(const std::string& layer);
  // A stored row replaces the fields of the row of its layer, or is appended.
  void merge(const PX_LAYERPOV& stored);

  std::vector<PX_LAYERPOV> rows;
};

class TRLV_MATPOV : public AcDbObject {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_MATPOV);
  // The rows of LAYERPOV.DEF (none when the file is missing).
  static AcDbObject* makeDefault();
  PXR_LAYERPOV& materials() { return m_materials; }
  const PXR_LAYERPOV& materials() const { return m_materials; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  PXR_LAYERPOV m_materials;
};

// [working drawing] The table open for write, created from LAYERPOV.DEF when missing; null
// when the drawing cannot be opened. Caller closes.
TRLV_MATPOV* openPovMaterials();

}  // namespace trlv
