// Recording and taking back one undo step through the DWG undo filer.
#include "cmds/undo_step.h"

#include "db/database_store.h"
#include "db/dwg_stream_filer.h"

namespace trlvhost {
namespace {

bool sameValue(const HeaderValue& a, const HeaderValue& b) {
  // Exact comparison on purpose: any change of a stored value is a change to undo.
  return a.text == b.text && a.real == b.real && a.integer == b.integer && a.point == b.point &&
         a.record == b.record;
}

}  // namespace

// Header variables give no notice before they change, as objects do, so the whole set is copied
// here and close() compares it with the later values.
UndoStep::UndoStep(AcDbDatabase& db, std::string name)
    : m_db(&db),
      m_name(std::move(name)),
      m_headerBefore(std::make_unique<HeaderVars>(db.store().header)) {}

void UndoStep::noteWillWrite(ObjectSlot& slot) {
  // Only the first notice for an object counts, since undo needs the state from before the step.
  // An object the step itself appended is in the set already and gets no state.
  if (!m_seen.insert(slot.handle.value()).second) return;
  Record record;
  record.id = AcDbObjectId(&slot);
  // The erased flag is kept beside the data because restore() sets it in a separate call, before
  // it reads the data back.
  record.erasedBefore = slot.erased;
  MemoryDwgFiler filer(m_db, AcDb::kUndoFiler);
  // The object is open for write here, so it can always be read; a filer failure leaves an
  // empty state, which restore() reports.
  if (slot.object->dwgOut(&filer) == Acad::eOk) record.state = filer.bytes();
  m_records.push_back(std::move(record));
}

void UndoStep::noteAppended(ObjectSlot& slot) {
  if (!m_seen.insert(slot.handle.value()).second) return;
  Record record;
  record.id = AcDbObjectId(&slot);
  record.appended = true;
  m_records.push_back(std::move(record));
}

bool UndoStep::close() {
  const auto& now = m_db->store().header.values;
  // This pass finds variables that changed or disappeared and keeps their old value. The pass
  // below finds those the step added and keeps no value, which tells undo() to remove them.
  for (const auto& [name, value] : m_headerBefore->values) {
    auto current = now.find(name);
    if (current == now.end() || !sameValue(value, current->second)) m_headerChanges.push_back({name, value});
  }
  for (const auto& [name, value] : now) {
    if (m_headerBefore->values.count(name) == 0) m_headerChanges.push_back({name, std::nullopt});
  }
  m_headerBefore.reset();
  return !m_records.empty() || !m_headerChanges.empty();
}

Acad::ErrorStatus UndoStep::restore(const Record& record) {
  AcDbObject* object = nullptr;
  // The last argument also opens erased objects; without it an object the step erased could not be
  // brought back.
  Acad::ErrorStatus es = acdbOpenObject(object, record.id, AcDb::kForWrite, true);
  if (es != Acad::eOk) return es;
  if (record.appended) {
    if (!object->isErased()) es = object->erase(true);
  } else if (record.state.empty()) {
    es = Acad::eFilerError;
  } else {
    // The erased state is put right first, and the data is read in only if that worked. An object
    // that was live before the step and erased by it is unerased here and then refilled.
    if (object->isErased() != record.erasedBefore) es = object->erase(record.erasedBefore);
    MemoryDwgFiler filer(object->database(), AcDb::kUndoFiler);
    filer.setBytes(record.state);
    if (es == Acad::eOk) es = object->dwgIn(&filer);
  }
  object->close();
  return es;
}

UndoFailure UndoStep::undo() const {
  UndoFailure failure;
  // Going backwards undoes the latest recorded object first. A failure does not end the loop: the
  // first one is kept for the report, and the header variables below are restored as well.
  for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
    Acad::ErrorStatus es = restore(*it);
    if (es != Acad::eOk && failure.ok()) failure = {es, it->id.handle()};
  }
  auto& values = m_db->store().header.values;
  for (const HeaderChange& change : m_headerChanges) {
    if (change.before) {
      values[change.name] = *change.before;
    } else {
      values.erase(change.name);
    }
  }
  return failure;
}

}  // namespace trlvhost
