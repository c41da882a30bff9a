// The two small dialogs of the floors page: the elevation of a new, copied or moved floor,
// and the layers whose visibility follows a floor's.
#pragma once

#include "core/geometry/string_arrays.h"
#include "uiapi.h"

namespace trlv {

class CDlgNuovaQpav : public CDialog {
 public:
  static constexpr UINT kTemplateId = 132;
  static constexpr int kElevationEdit = 1003;

  // The elevation shown at the start and, after OK, the one given.
  CDlgNuovaQpav(double* elevation, CWnd* parent = nullptr)
      : CDialog(kTemplateId, parent), m_elevation(elevation) {}

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 private:
  double* m_elevation;
};

class CDlgLayerPiano : public CDialog {
 public:
  static constexpr UINT kTemplateId = 201;
  static constexpr int kAssociatedList = 1076;
  static constexpr int kAllLayersList = 1047;
  static constexpr int kAssociateButton = 5;
  static constexpr int kRemoveButton = 1052;

  explicit CDlgLayerPiano(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  void setLayers(const StringArray& associated, const StringArray& all) {
    m_associated = associated;
    m_all = all;
  }
  // After OK: the associated layers in list order.
  const StringArray& associatedLayers() const { return m_associated; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnAssociate();
  void OnRemove();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox m_associatedList;
  CListBox m_allList;
  StringArray m_associated;
  StringArray m_all;
};

}  // namespace trlv
