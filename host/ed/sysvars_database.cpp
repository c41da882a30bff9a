// The working database as the system variables' drawing: drawing variables are kept per
// database, and those the database keeps as header variables live in its header.
#include "dbapi.h"
#include "ed/sysvars.h"

namespace trlvhost {
namespace {

AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }

class WorkingDatabase : public WorkingDrawing {
 public:
  const void* key() const override { return workingDb(); }
  bool getHeader(const char* name, resbuf& value) const override {
    AcDbDatabase* db = workingDb();
    return db != nullptr && db->getHeaderVar(name, value);
  }
  bool setHeader(const char* name, const resbuf& value) override {
    AcDbDatabase* db = workingDb();
    return db != nullptr && db->setHeaderVar(name, value);
  }
};

[[maybe_unused]] const bool kInstalled = [] {
  static WorkingDatabase drawing;
  setWorkingDrawing(&drawing);
  return true;
}();

}  // namespace
}  // namespace trlvhost
