// The floors table: the floors of the building (elevation, height, visibility, how the
// floor's border shows in generated views, the further layers that belong to it), with the
// lookups, the visibility of floor layers in model space and per viewport, and the removal
// of a floor with its layers.
//
// A floor is identified by its elevation. The table's own operations compare elevations
// exactly; the lookups by height and option accept a difference below drawingTolerance, and
// the elevation of a floor layer's name matches a floor within EPS.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/string_arrays.h"
#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

class TRLV_PIANI;

// How a floor's border shows in generated views, in the order of the floors page's choices.
inline constexpr std::int16_t kBorderBoth = 0;
inline constexpr std::int16_t kBorderBottom = 1;
inline constexpr std::int16_t kBorderTop = 2;
inline constexpr std::int16_t kBorderNone = 3;

// One floor.
class PX_PIANO {
 public:
  PX_PIANO() = default;
  PX_PIANO(double elevation, double height) : elevation(elevation), height(height) {}
  virtual ~PX_PIANO() = default;
  PX_PIANO(const PX_PIANO&) = default;
  PX_PIANO& operator=(const PX_PIANO&) = default;

  // True when the name is among the associated layers (letter case ignored).
  bool hasLayer(std::string_view layer) const;
  // [working drawing, in a layout] Freezes this floor's layers in the current viewport when
  // the floor is hidden, thaws them when it is shown; a shown floor leaves frozen the layers
  // of a representation the viewport hides. Nothing happens while paper space itself is
  // current or without a current viewport.
  void applyViewportVisibility(const TRLV_PIANI& table) const;

  double elevation = 0.0;
  double height = 0.0;
  bool visible = true;
  std::int16_t option = kBorderBoth;
  StringArray layers;                 // associated layers, without a floor suffix
};

using PXR_PIANI = std::vector<PX_PIANO>;

// Where a layer belongs: the floor that lists it, or the floor of its name's suffix.
struct LayerFloor {
  double elevation = 0.0;
  // As findFloorOfLayer counts: positive when a visible floor lists the layer, negative when
  // only hidden ones do, 0 for a floor layer name that no floor lists.
  int count = 0;
  bool listed() const { return count != 0; }
  // False for a layer that two or more floors list: it belongs to none of them alone.
  bool single() const { return count >= -1 && count <= 1; }
};

class TRLV_PIANI : public AcDbObject {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_PIANI);
  TRLV_PIANI() = default;
  // One floor at elevation 0, height 1, shown, border both, no layers.
  static AcDbObject* makeDefault();
  // [open for write] The table becomes the default floor alone.
  void setDefaults();

  PXR_PIANI& floors() { return m_floors; }
  const PXR_PIANI& floors() const { return m_floors; }

  // The first floor of exactly that elevation; null when none.
  PX_PIANO* findFloor(double elevation);
  const PX_PIANO* findFloor(double elevation) const;
  // Visits every floor and its associated layers in order; for each entry equal to the name
  // (case ignored) elevation becomes that floor's and count grows. When a visible floor
  // listed it, elevation is the last visible one's; otherwise count turns negative and
  // elevation is the last listing floor's (untouched when none lists it). True when count
  // is not 0.
  bool findFloorOfLayer(std::string_view layer, double& elevation, int& count) const;
  // [working drawing] The floor a layer belongs to: findFloorOfLayer, else the elevation of
  // its floor layer name; nullopt for a layer of no floor.
  std::optional<LayerFloor> floorOfLayer(std::string_view layer) const;

  // layers becomes the associated layers of the floor of exactly that elevation; untouched
  // when there is none.
  void getFloorLayers(double elevation, StringArray& layers) const;
  // [open for write] The floor's associated layers become a copy of layers.
  void setFloorLayers(double elevation, const StringArray& layers);

  // [open for write, working drawing] Every floor is marked hidden, then each layer of a
  // floor (listed by at most one floor) marks a table floor of its elevation visible when
  // the layer is not frozen, or adds a floor there (height 275 x the unit factor, visible).
  void rebuildFromLayers();
  // [working drawing] True when a layer of the floor at that elevation (within EPS; layers
  // listed by two or more floors left out) is shown: not frozen (global), or not frozen in
  // the current viewport (no current viewport: not shown).
  bool isFloorVisible(bool global, double elevation) const;
  // [working drawing] Thaws the layers of the visible table floors and freezes those of the
  // hidden ones; layers of no table floor are left alone.
  void applyVisibility() const;
  // [working drawing] Thaws every layer that belongs to a floor.
  void thawFloorLayers() const;
  // [open for write] Highest elevation first; of several floors of one elevation the first
  // is kept.
  void sortFloors();
  // [open for write, in a command] Removes the floor of exactly that elevation: the
  // entities on its floor layers ("TRLV" names) and on the associated layers no other floor
  // lists are erased, unused anonymous blocks and its floor layers are purged, and a floor
  // layer still in use is reported in a message box. Nothing happens without such a floor.
  void deleteFloor(double elevation);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  PXR_PIANI m_floors;
};

// [working drawing] forRead: the table open for read, or null when the drawing has no
// table (nothing is created). Otherwise the table open for write, created with the default
// floor when missing; null when the drawing cannot be opened. The caller closes it.
TRLV_PIANI* openFloors(bool forRead);

// [working drawing] The height of a floor that no one has set: 275 x the unit factor.
double defaultFloorHeight();
// [working drawing] The height of the first floor within drawingTolerance of the elevation;
// 275 x the unit factor when there is none. Creates the table when missing.
double getFloorHeight(double elevation);
// [working drawing] The border option of the first floor within drawingTolerance; 0 without
// a table or such a floor.
int getFloorOption(double elevation);

// Rewrites an old layer name in place; true when it changed it.
using LayerNameConverter = bool (*)(std::string& name);
// [working drawing] Renames every layer whose name the converter changes (the floor layer
// names of old drawings). A layer whose new name is taken or refused keeps its name.
void renameOldFloorLayers(LayerNameConverter convert);

}  // namespace trlv
