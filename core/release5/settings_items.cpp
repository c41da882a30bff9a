// The drawing variable of each fixed item of a release-5 settings list, and how it is stored.
#include "core/release5/settings_items.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/number_text.h"
#include "core/records/setup_entry_values.h"

namespace trlv::release5 {

namespace {

// The kinds of fixed items. A text holding an integer gives the integer its digits begin
// with (0 when none), kept in 16 bits as the variables keep it.
enum class ItemKind { Unused, Real, Short, Text, IntegerText, Point };

constexpr int kNone = -1;

struct ItemRule {
  ItemKind kind;
  int variable;      // kNone: the item is only kept for the conversion
  int alsoVariable;  // a second variable that takes the same value, or kNone
};

constexpr std::array<ItemRule, kFixedItemCount> kItemRules = {{
    {ItemKind::Real, 0, kNone},  // 0 SQPAV
    {ItemKind::Real, kNone, kNone},  // 1 floor height
    {ItemKind::Unused, kNone, kNone},  // 2
    {ItemKind::IntegerText, 6, kNone},  // 3 RAPSCALEPROSP
    {ItemKind::IntegerText, 7, kNone},  // 4 SAPRI_AUTO
    {ItemKind::Text, 10, kNone},  // 5 SFILEARTICOLI
    {ItemKind::IntegerText, 11, kNone},  // 6 DESCTOCOMP
    {ItemKind::IntegerText, 12, kNone},  // 7 SCOMPUTO01
    {ItemKind::Real, 13, kNone},  // 8 SRAPPORTO_UM
    {ItemKind::Real, 5, kNone},  // 9 SFTMTCM
    {ItemKind::Real, 14, kNone},  // 10 CINTOMIN
    {ItemKind::Real, 15, kNone},  // 11 CNONDETRAI
    {ItemKind::Short, 20, kNone},  // 12 SCIFRE_QUOTE
    {ItemKind::Real, 21, kNone},  // 13 SDIST_QUOTE
    {ItemKind::IntegerText, 95, kNone},  // 14 SFATSCALA
    {ItemKind::Text, 99, kNone},  // 15 CUBLOCCO
    {ItemKind::Unused, kNone, kNone},  // 16
    {ItemKind::Real, 32, kNone},  // 17 CSPESS_SOLAIO
    {ItemKind::Real, 41, kNone},  // 18 CSPESS_TETTI
    {ItemKind::Real, 33, kNone},  // 19 CINTRADO
    {ItemKind::IntegerText, 37, kNone},  // 20 CTRATTEGGIO01
    {ItemKind::IntegerText, 38, kNone},  // 21 COSNAP
    {ItemKind::Text, 34, kNone},  // 22 CSTILESOLAIO
    {ItemKind::Text, 39, kNone},  // 23 CSTILETETTI
    {ItemKind::Unused, kNone, kNone},  // 24
    {ItemKind::IntegerText, 8, kNone},  // 25 SCALADINTER
    {ItemKind::IntegerText, 42, kNone},  // 26 COP_PENDENZA
    {ItemKind::Real, 35, kNone},  // 27 CANGCAMPS
    {ItemKind::Real, 43, kNone},  // 28 CANGCAMPT
    {ItemKind::Real, 44, kNone},  // 29 CPENDENZAF
    {ItemKind::Real, 45, kNone},  // 30 CQGRONDA
    {ItemKind::Real, 46, kNone},  // 31 CCORNICIONE
    {ItemKind::Unused, kNone, kNone},  // 32
    {ItemKind::Text, 56, kNone},  // 33 CSTILETRATT3D
    {ItemKind::Unused, kNone, kNone},  // 34
    {ItemKind::Unused, kNone, kNone},  // 35
    {ItemKind::Text, 68, kNone},  // 36 ULTIMOTMURO
    {ItemKind::Unused, kNone, kNone},  // 37
    {ItemKind::Unused, kNone, kNone},  // 38
    {ItemKind::Unused, kNone, kNone},  // 39
    {ItemKind::Unused, kNone, kNone},  // 40
    {ItemKind::Real, 106, kNone},  // 41 CCOMPHALT
    {ItemKind::Real, 72, kNone},  // 42 CDISTQUOTE
    {ItemKind::Text, 73, kNone},  // 43 CQUOTETIPO
    {ItemKind::Short, 74, kNone},  // 44 CQUOTEPREC
    {ItemKind::Unused, kNone, kNone},  // 45
    {ItemKind::Real, 69, 70},  // 46 MDPLINESTART MDPLINEEND
    {ItemKind::IntegerText, 71, kNone},  // 47 MTRIMAUTO
    {ItemKind::Real, kNone, kNone},  // 48 door and window centre lines of the scale records
    {ItemKind::IntegerText, 78, kNone},  // 49 CHIUSURA_SUP
    {ItemKind::IntegerText, 79, kNone},  // 50 VIS_MUROCURVO
    {ItemKind::Short, 80, kNone},  // 51 M3D_CLOSECOL
    {ItemKind::Text, 19, kNone},  // 52 NOMEFILEUA
    {ItemKind::Text, 101, kNone},  // 53 ULTIMORIFTAB
    {ItemKind::Short, 102, kNone},  // 54 ULTIMORIFRIGA
    {ItemKind::Real, 104, kNone},  // 55 PRITAGLIOZMIN
    {ItemKind::Real, 105, kNone},  // 56 PRITAGLIOZMAX
    {ItemKind::Short, 16, kNone},  // 57 CIFRE_COMPUTO
    {ItemKind::Real, 107, kNone},  // 58 OFFSETCLVAL
    {ItemKind::Text, 100, kNone},  // 59 ULAYERBLOCK
    {ItemKind::Unused, kNone, kNone},  // 60
    {ItemKind::Real, 108, kNone},  // 61 IMPPLOTSCALA
    {ItemKind::Real, 58, kNone},  // 62 SCALATRATT3D
    {ItemKind::Real, 59, kNone},  // 63 CANGTRATT3D
    {ItemKind::Text, 57, kNone},  // 64 CLAYERTRATT3D
    {ItemKind::Text, 60, kNone},  // 65 CSTILETMURO
    {ItemKind::Real, 61, kNone},  // 66 CANGTMURO
    {ItemKind::Real, 62, kNone},  // 67 CLINFTMURO
    {ItemKind::Real, 63, kNone},  // 68 CLSUPTMURO
    {ItemKind::Unused, kNone, kNone},  // 69
    {ItemKind::Real, 29, kNone},  // 70 SQEEXTENS
    {ItemKind::Unused, kNone, kNone},  // 71
    {ItemKind::Real, 30, kNone},  // 72 SQEMINQUOT
    {ItemKind::Real, 84, kNone},  // 73 DLINEDISTE
    {ItemKind::Real, 4, kNone},  // 74 DISCMURO
    {ItemKind::Real, 85, kNone},  // 75 DLINEMSPES
    {ItemKind::Real, 86, kNone},  // 76 DLINEMASPE
    {ItemKind::Unused, kNone, kNone},  // 77
    {ItemKind::Real, 22, kNone},  // 78 SPOSYQUOTE
    {ItemKind::IntegerText, 9, kNone},  // 79 DLGOGGETTO
    {ItemKind::Real, 17, kNone},  // 80 AREAMENOINF
    {ItemKind::Real, 18, kNone},  // 81 AREAMENOSUP
    {ItemKind::Real, 50, kNone},  // 82 PENDFFRONT
    {ItemKind::IntegerText, 51, kNone},  // 83 CAPANSMUSSO
    {ItemKind::IntegerText, 52, kNone},  // 84 LARGHSMUSSO
    {ItemKind::Real, 53, kNone},  // 85 QGRONDASMUSSO
    {ItemKind::Real, 54, kNone},  // 86 LGRONDASMUSSO
    {ItemKind::Real, 55, kNone},  // 87 CORNIFRONTALI
    {ItemKind::IntegerText, 36, kNone},  // 88 S_INVISVERT
    {ItemKind::Point, 96, kNone},  // 89 QUOTE_PRIFZERO
    {ItemKind::Real, 97, kNone},  // 90 QUOTE_VRIFZERO
    {ItemKind::Unused, kNone, kNone},  // 91
    {ItemKind::Unused, kNone, kNone},  // 92
    {ItemKind::Real, 26, kNone},  // 93 SQSOGLIA_TEDIT
    {ItemKind::Real, 27, kNone},  // 94 SQ_SPOSTAMENTO
    {ItemKind::Real, 28, kNone},  // 95 SQSPOSTA_COMP
    {ItemKind::Point, 103, kNone},  // 96 PRT_ORIGINE
    {ItemKind::Text, 98, kNone},  // 97 ULTIMO_FMASTER
    {ItemKind::Text, 109, kNone},  // 98 CAT_NGRUPPO
    {ItemKind::Short, 110, kNone},  // 99 CAT_NBLOCCO
    {ItemKind::Text, 64, kNone},  // 100 CLAYERTRATTPAV
    {ItemKind::Text, 65, kNone},  // 101 CSTILETRATTPAV
    {ItemKind::Real, 66, kNone},  // 102 CANGTRATTPAV
    {ItemKind::Real, 67, kNone},  // 103 SCALATRATTPAV
    {ItemKind::Real, 87, kNone},  // 104 PARA_SPESS
    {ItemKind::Real, 88, kNone},  // 105 PARA_BASE_INI
    {ItemKind::Real, 89, kNone},  // 106 PARA_BASE_FIN
    {ItemKind::Real, 90, kNone},  // 107 PARA_H_INI
    {ItemKind::Real, 91, kNone},  // 108 PARA_H_FIN
    {ItemKind::Text, 92, kNone},  // 109 PARA_LAYERNAME
    {ItemKind::Short, 93, kNone},  // 110 PARA_SPIGOLIV
    {ItemKind::Short, 3, kNone},  // 111 CALC_INT_SEZ
}};

constexpr int kFloorElevationItem = 0;
constexpr int kFloorHeightItem = 1;
constexpr int kUnitFactorItem = 9;
constexpr int kCentrelineItem = 48;

bool hasKind(const SettingsItem& item, ItemKind kind) {
  switch (kind) {
    case ItemKind::Unused: return true;
    case ItemKind::Real: return item.isReal();
    case ItemKind::Short: return item.isShort();
    case ItemKind::Text:
    case ItemKind::IntegerText: return item.isText();
    case ItemKind::Point: return item.isPoint();
  }
  return false;
}

void storeInteger(SetupVariable& entry, int value) {
  if (holds(entry, SetupType::Short)) entry.shortValue = static_cast<std::int16_t>(value);
  if (holds(entry, SetupType::Text)) entry.text = std::to_string(value);
}

// A text for a variable that holds an integer gives the integer it begins with; a text
// without one leaves the variable as it is.
void storeText(SetupVariable& entry, const std::string& text) {
  if (holds(entry, SetupType::Text)) {
    entry.text = text;
    return;
  }
  std::string_view rest = text;
  if (std::optional<int> value = scanInt(rest)) storeInteger(entry, *value);
}

// Stores the item into the entry by the item's kind and the entry's type.
void storeItem(const SettingsItem& item, ItemKind kind, SetupVariable& entry) {
  switch (kind) {
    case ItemKind::Unused: return;
    case ItemKind::Real:
      if (holds(entry, SetupType::Real)) entry.realValue = item.real;
      return;
    case ItemKind::Short: storeInteger(entry, item.integer); return;
    case ItemKind::IntegerText: storeInteger(entry, textToInt(item.text)); return;
    case ItemKind::Text: storeText(entry, item.text); return;
    case ItemKind::Point:
      if (holds(entry, SetupType::Point)) entry.point = item.point;
      return;
  }
}

std::optional<double> realItem(const SettingsList& items, int index) {
  if (index >= static_cast<int>(items.size()) || !items[static_cast<std::size_t>(index)].isReal()) {
    return std::nullopt;
  }
  return items[static_cast<std::size_t>(index)].real;
}

}  // namespace

FixedSettings storeFixedSettings(const SettingsList& items, TRLV_SETUP& setup) {
  FixedSettings kept;
  kept.complete = items.size() >= static_cast<std::size_t>(kFixedItemCount);
  int present = std::min(static_cast<int>(items.size()), kFixedItemCount);
  for (int index = 0; index < present; ++index) {
    const ItemRule& rule = kItemRules[static_cast<std::size_t>(index)];
    const SettingsItem& item = items[static_cast<std::size_t>(index)];
    if (!hasKind(item, rule.kind)) {
      kept.complete = false;
      continue;
    }
    for (int variable : {rule.variable, rule.alsoVariable}) {
      if (variable != kNone) storeItem(item, rule.kind, setup.entry(variable));
    }
  }
  kept.floorElevation = realItem(items, kFloorElevationItem);
  kept.floorHeight = realItem(items, kFloorHeightItem);
  kept.unitFactor = realItem(items, kUnitFactorItem);
  kept.centrelineLength = realItem(items, kCentrelineItem);
  return kept;
}

}  // namespace trlv::release5
