// The documents and their manager: opening, switching and closing drawings, document locks
// and the document manager's reactors.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "docapi.h"
#include "ed/reactor_list.h"
#include "rx/host_class.h"

// Keeps the open drawings in one Documents instance, which owns them in opening order and records
// the current one; the manager's methods and the free functions work on that shared state.
// Opening, switching and closing move the host's working database along with the document and tell
// the reactors, while the message hook hears of loads and unloads. Callers get plain pointers that
// stay valid until closeDocument destroys the document. The manager methods that take a document
// check it with holds() first.
TRLV_HOST_CLASS(AcApDocument, AcRxObject, "", nullptr)
TRLV_HOST_CLASS(AcApDocManagerReactor, AcRxObject, "", nullptr)
TRLV_HOST_CLASS(AcApDocManager, AcRxObject, "", nullptr)

namespace trlvhost {
namespace {

struct Documents {
  std::vector<std::unique_ptr<AcApDocument>> open;
  AcApDocument* current = nullptr;
  ReactorList<AcApDocManagerReactor> reactors;
  DrawingMessageHook messageHook = nullptr;
  // Numbers the drawings opened without a name. Closing one does not give its number back;
  // closeAllDocuments restarts the count.
  int newDrawings = 0;
};

Documents& documents() {
  static Documents instance;
  return instance;
}

bool holds(const AcApDocument* doc) {
  const auto& open = documents().open;
  // Compares addresses and does not read through doc, so a pointer the manager does not know is
  // simply answered with false.
  return doc != nullptr && std::any_of(open.begin(), open.end(), [&](const auto& d) { return d.get() == doc; });
}

void setWorking(AcApDocument* doc) {
  acdbHostApplicationServices()->setWorkingDatabase(doc != nullptr ? doc->database() : nullptr);
}

// DWGNAME and DWGPREFIX of the working drawing, from its document's file name.
void publishDrawingName(const AcApDocument& doc) {
  // "/jobs/plan.dwg" gives DWGNAME "plan.dwg" and DWGPREFIX "/jobs/"; a bare "Drawing1.dwg" gives
  // an empty DWGPREFIX.
  std::filesystem::path path(doc.fileName());
  std::string folder = path.has_parent_path() ? path.parent_path().string() + "/" : "";
  // Both are texts the table always knows: the internal sets cannot fail.
  setSysVarInternal("DWGNAME", path.filename().string().c_str());
  setSysVarInternal("DWGPREFIX", folder.c_str());
}

void becomeCurrent(AcApDocument* doc) {
  Documents& d = documents();
  // Choosing the document that is already current has no effect: the reactors are not called
  // again.
  if (d.current == doc) return;
  // The current document, the working database and the drawing name are switched before the
  // reactors run, so documentBecameCurrent sees the new drawing in all three.
  d.current = doc;
  setWorking(doc);
  if (doc == nullptr) return;
  publishDrawingName(*doc);
  d.reactors.notify([&](AcApDocManagerReactor* r) { r->documentBecameCurrent(doc); });
}

void sendDrawingMessage(AcRx::AppMsgCode message, AcApDocument* doc) {
  if (documents().messageHook != nullptr) documents().messageHook(message, doc);
}

// The viewport shown follows the drawing's saved TILEMODE.
void startViewport() {
  resbuf tile{};
  // A TILEMODE that cannot be read counts as 1, which selects viewport 2.
  int tiled = acedGetVar("TILEMODE", &tile) == RTNORM ? tile.resval.rint : 1;
  // CVPORT takes 1 and 2 in a layout and 2 in model space: the set cannot fail.
  setSysVarInternal("CVPORT", tiled != 0 ? 2 : 1);
}

}  // namespace

AcApDocument* openDocument(std::unique_ptr<AcDbDatabase> db, std::string fileName) {
  Documents& d = documents();
  if (db == nullptr) db = std::make_unique<AcDbDatabase>();
  if (fileName.empty()) fileName = "Drawing" + std::to_string(++d.newDrawings) + ".dwg";
  d.open.push_back(std::make_unique<AcApDocument>(std::move(db), std::move(fileName)));
  // Points at the document itself and not at the vector's slot, so it stays good if a reactor
  // opens another drawing and the vector grows.
  AcApDocument* doc = d.open.back().get();
  // documentCreated is sent while the previous document is still current; the load message comes
  // last, once the new one is current and its viewport is set.
  d.reactors.notify([&](AcApDocManagerReactor* r) { r->documentCreated(doc); });
  becomeCurrent(doc);
  startViewport();
  sendDrawingMessage(AcRx::kLoadDwgMsg, doc);
  return doc;
}

Acad::ErrorStatus closeDocument(AcApDocument* doc) {
  Documents& d = documents();
  if (!holds(doc)) return Acad::eInvalidInput;
  // The unload message and the reactors see the closing drawing as the working one.
  setWorking(doc);
  sendDrawingMessage(AcRx::kUnloadDwgMsg, doc);
  d.reactors.notify([&](AcApDocManagerReactor* r) { r->documentToBeDestroyed(doc); });
  bool wasCurrent = d.current == doc;
  // Only the address is kept, as the key for forgetDrawingSysVars. It has to be read now, because
  // the database is gone by the time it is used, and it must not be dereferenced then.
  const void* key = doc->database();
  auto it = std::find_if(d.open.begin(), d.open.end(), [&](const auto& p) { return p.get() == doc; });
  // Taken out of the list before it is destroyed, so that holds() and documentCount() no longer
  // include a document whose destructor is running.
  std::unique_ptr<AcApDocument> closing = std::move(*it);
  d.open.erase(it);
  // The working database must let go of the closing drawing before that is freed. It returns to
  // the current document if another one is closing, and becomes null if the current one is.
  setWorking(d.current != doc ? d.current : nullptr);
  if (wasCurrent) d.current = nullptr;
  closing.reset();
  forgetDrawingSysVars(key);
  // The drawing open longest takes over. With none left, current stays null and no reactor is
  // called.
  if (wasCurrent && !d.open.empty()) becomeCurrent(d.open.front().get());
  return Acad::eOk;
}

void closeAllDocuments() {
  Documents& d = documents();
  while (!d.open.empty()) {
    AcApDocument* doc = d.open.front().get();
    // Leaving the current document for last avoids needless switches: with A, B, C open and A
    // current, the order is B, C, A, and neither B nor C becomes current on the way.
    if (doc == d.current && d.open.size() > 1) doc = d.open[1].get();
    closeDocument(doc);  // held by the manager, so it closes
  }
  d.newDrawings = 0;
}

void setDrawingMessageHook(DrawingMessageHook hook) { documents().messageHook = hook; }

}  // namespace trlvhost

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database, std::string fileName)
    : m_database(std::move(database)), m_fileName(std::move(fileName)) {}

AcApDocument::~AcApDocument() = default;

const char* AcApDocument::docTitle() const {
  // The result points into m_fileName and lives no longer than the document; a name without a
  // slash is returned whole.
  const char* slash = std::strrchr(m_fileName.c_str(), '/');
  return slash != nullptr ? slash + 1 : m_fileName.c_str();
}

AcAp::DocLockMode AcApDocument::myLockMode() const {
  return m_locks.empty() ? AcAp::kNotLocked : m_locks.back();
}

AcAp::DocLockMode AcApDocument::lockMode(bool /*includeMyLocks*/) const { return myLockMode(); }

namespace {

class DocumentIterator : public AcApDocumentIterator {
 public:
  explicit DocumentIterator(std::vector<AcApDocument*> docs) : m_docs(std::move(docs)) {}
  bool done() const override { return m_pos >= m_docs.size(); }
  void step() override { ++m_pos; }
  AcApDocument* document() override { return done() ? nullptr : m_docs[m_pos]; }

 private:
  std::vector<AcApDocument*> m_docs;
  std::size_t m_pos = 0;
};

}  // namespace

AcApDocument* AcApDocManager::curDocument() const { return trlvhost::documents().current; }

int AcApDocManager::documentCount() const {
  return static_cast<int>(trlvhost::documents().open.size());
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() {
  // The iterator walks a copy of the list, so drawings opened meanwhile do not appear, and a
  // document must not be closed while its entry may still be used. The caller owns the iterator
  // and deletes it.
  std::vector<AcApDocument*> docs;
  for (const auto& doc : trlvhost::documents().open) docs.push_back(doc.get());
  return new DocumentIterator(std::move(docs));
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* doc, AcAp::DocLockMode /*mode*/,
                                                 bool /*activate*/) {
  if (!trlvhost::holds(doc)) return Acad::eInvalidInput;
  trlvhost::becomeCurrent(doc);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode,
                                               const char* /*globalCmdName*/,
                                               const char* /*localCmdName*/, bool /*prompt*/) {
  if (!trlvhost::holds(doc)) return Acad::eInvalidInput;
  std::vector<AcAp::DocLockMode>& locks = doc->locks();
  bool exclusiveHeld = std::find(locks.begin(), locks.end(), AcAp::kXWrite) != locks.end();
  // kXWrite is granted only when nothing is held, and once held it refuses every further lock, a
  // second kXWrite included. Other modes stack up, and each needs its own unlockDocument.
  if (exclusiveHeld || (mode == AcAp::kXWrite && !locks.empty())) return Acad::eLockViolation;
  locks.push_back(mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
  if (!trlvhost::holds(doc)) return Acad::eInvalidInput;
  if (doc->locks().empty()) return Acad::eNotApplicable;
  // Releases the latest lock, whichever mode it has; myLockMode() then reports the one below it.
  doc->locks().pop_back();
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const char* str,
                                                      bool /*activate*/,
                                                      bool /*wrapUpInactiveDoc*/,
                                                      bool echoString) {
  if (!trlvhost::holds(doc) || str == nullptr) return Acad::eInvalidInput;
  // Nothing runs here. runQueuedStrings takes the strings oldest first from the document that is
  // current at that time, so one sent to another document waits until that document's turn.
  doc->queuedStrings().push_back({str, echoString});
  return Acad::eOk;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
  trlvhost::documents().reactors.add(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
  trlvhost::documents().reactors.remove(reactor);
}

AcApDocManager* acDocManagerPtr() {
  static AcApDocManager manager;
  return &manager;
}
