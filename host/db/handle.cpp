// Handles, object ids and entity names.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "db/database_store.h"
#include "db/object_slot.h"
#include "db/slot_arena.h"

// Turns handles into text and back, and object ids into entity names and back. Ids and names both
// rest on the address of an object's slot, from which the handle, the database and the erased mark
// are read.
const AcDbObjectId AcDbObjectId::kNull;

AcDbHandle::AcDbHandle(const char* hexText) {
  // Null, empty or partly hexadecimal text leaves the handle at its default: "2A1" gives 673,
  // while "12G" stops at the G and is not taken.
  if (hexText == nullptr || *hexText == '\0') return;
  char* end = nullptr;
  std::uint64_t value = std::strtoull(hexText, &end, 16);
  if (end != nullptr && *end == '\0') m_value = value;
}

std::string AcDbHandle::toString() const {
  char text[24];
  std::snprintf(text, sizeof text, "%" PRIX64, m_value);
  return text;
}

bool AcDbObjectId::isErased() const { return m_slot != nullptr && m_slot->erased; }

AcDbHandle AcDbObjectId::handle() const { return m_slot ? m_slot->handle : AcDbHandle(); }

AcDbDatabase* AcDbObjectId::database() const {
  return m_slot ? m_slot->store->database : nullptr;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id) {
  // The name is filled for a null id too, as a pair of zeros, which acdbGetObjectId answers with
  // eNullObjectId.
  name[0] = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(id.slot()));
  name[1] = 0;
  return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  id = AcDbObjectId();
  if (name[0] == 0) return Acad::eNullObjectId;
  auto* slot = reinterpret_cast<trlvhost::ObjectSlot*>(static_cast<std::intptr_t>(name[0]));
  // The number may come from anywhere, so the arena is asked whether it is a live slot before an
  // id is made of it.
  if (name[1] != 0 || !trlvhost::SlotArena::isLive(slot)) return Acad::eInvalidInput;
  id = AcDbObjectId(slot);
  return Acad::eOk;
}
