// The common entity groups of a binary record, read by their places, and the classes whose
// records are read so.
#include "db/entities/direct_fields.h"

#include <cstring>
#include <optional>

#include "db/dxf_groups_dwg.h"
#include "db/entity_rules.h"
#include "db/true_color.h"

namespace trlvhost {

// The groups every entity files first, as AcDbObject and AcDbEntity write them for a
// complete writer: 5 handle, 330 owner, the AcDbEntity marker, 67 in paper space, 8 layer,
// 6 linetype, 62 colour, 420 a true colour, 370 lineweight, 48 linetype scale, 60 visibility.
struct DirectFields::EntityHead {
  AcDbObjectId owner;
  const char* layer = nullptr;
  const char* linetype = nullptr;
  std::uint16_t color = 0;
  std::optional<std::uint32_t> trueColor;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
  double linetypeScale = 1.0;
  bool invisible = false;

  // False when the groups are otherwise or a value is one AcDbEntity refuses.
  bool take(GroupCursor& at);
};

namespace {

// A layer or linetype name: AcDbEntity takes no empty one.
const char* nameOf(const resbuf* item) {
  if (item == nullptr || item->resval.rstring == nullptr || *item->resval.rstring == '\0') return nullptr;
  return item->resval.rstring;
}

// The pooled name of text. Pooling looks a name up; the entities of a drawing share a few
// names, mostly in runs, so the last one (last) is kept.
const PooledName& pooled(const char* text, PooledName& last) {
  if (std::strcmp(last.c_str(), text) != 0) last = text;
  return last;
}

}  // namespace

bool DirectFields::EntityHead::take(GroupCursor& at) {
  if (at.take(5) == nullptr) return false;
  const resbuf* ownerGroup = at.take(330);
  if (ownerGroup == nullptr || !at.takeMarker("AcDbEntity")) return false;
  acdbGetObjectId(owner, ownerGroup->resval.rlname);  // an unknown name leaves no owner
  at.take(67);  // the space follows from the owner
  layer = nameOf(at.take(8));
  linetype = nameOf(at.take(6));
  const resbuf* colorGroup = at.take(62);
  if (layer == nullptr || linetype == nullptr || colorGroup == nullptr) return false;
  if (colorGroup->resval.rint < 0 || colorGroup->resval.rint > AcDb::kColorByLayer) return false;
  color = static_cast<std::uint16_t>(colorGroup->resval.rint);
  if (const resbuf* rgb = at.take(kTrueColorCode)) trueColor = trueColorOf(rgb->resval.rlong);
  const resbuf* weight = at.take(370);
  const resbuf* scale = at.take(48);
  const resbuf* visibility = at.take(60);
  if (weight == nullptr || scale == nullptr || visibility == nullptr) return false;
  if (!isValidLineWeight(weight->resval.rint) || !(scale->resval.rreal > 0.0)) return false;
  lineWeight = static_cast<AcDb::LineWeight>(weight->resval.rint);
  linetypeScale = scale->resval.rreal;
  invisible = visibility->resval.rint != 0;
  return true;
}

// As AcDbObject::dxfInFields and AcDbEntity::dxfInFields assign them.
void DirectFields::assign(AcDbEntity& entity, const EntityHead& head, AcDb::FilerType type) {
  if (restoresOwner(type)) entity.m_owner = head.owner;
  thread_local PooledName lastLayer("0");
  thread_local PooledName lastLinetype("BYLAYER");
  entity.m_layer = pooled(head.layer, lastLayer);
  entity.m_layerId = AcDbObjectId();
  entity.m_linetype = pooled(head.linetype, lastLinetype);
  entity.m_linetypeId = AcDbObjectId();
  entity.m_color = head.color;
  if (head.trueColor) entity.m_trueColor = head.trueColor;
  entity.m_lineWeight = head.lineWeight;
  entity.m_linetypeScale = head.linetypeScale;
  entity.m_invisible = head.invisible;
  entity.resolveSymbolReferences();
}

template <class E, auto member, auto own>
bool DirectFields::readEntity(AcDbObject& object, GroupCursor at, AcDb::FilerType type) {
  auto& entity = static_cast<E&>(object);
  EntityHead head;
  if (!head.take(at)) return false;
  auto data = entity.*member;
  if (own(at, data) != Acad::eOk || !at.atEnd()) return false;
  assign(entity, head, type);
  entity.*member = std::move(data);
  return true;
}

// The class itself, not a class derived from it (an attribute is a text with more groups).
bool DirectFields::read(AcDbObject& object, std::span<const resbuf> groups, AcDb::FilerType type) {
  struct Reader {
    AcRxClass* (*cls)();
    bool (*read)(AcDbObject&, GroupCursor, AcDb::FilerType);
  };
  static const Reader kReaders[] = {
      {AcDbLine::desc, readEntity<AcDbLine, &AcDbLine::m_data, takeLineSections>},
      {AcDbArc::desc, readEntity<AcDbArc, &AcDbArc::m_data, takeArcSections>},
      {AcDbText::desc, readEntity<AcDbText, &AcDbText::m_text, takeTextSections>},
      {AcDbCircle::desc, readEntity<AcDbCircle, &AcDbCircle::m_data, takeCircleSections>},
      {AcDbPoint::desc, readEntity<AcDbPoint, &AcDbPoint::m_data, takePointSections>},
  };
  const AcRxClass* cls = object.isA();
  for (const Reader& reader : kReaders) {
    if (reader.cls() == cls) return reader.read(object, GroupCursor(groups), type);
  }
  return false;
}

}  // namespace trlvhost
