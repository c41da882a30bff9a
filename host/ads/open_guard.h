// An object opened through acdbOpenObject, closed when the guard goes.
#pragma once

#include "dbapi.h"

namespace trlvhost {

template <class T>
class OpenGuard {
 public:
  OpenGuard() = default;
  OpenGuard(const OpenGuard&) = delete;
  OpenGuard& operator=(const OpenGuard&) = delete;
  ~OpenGuard() { close(); }

  Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    close();
    return acdbOpenObject(m_object, id, mode, openErased);
  }
  // Closes now; the close status of an object this host opened is always eOk, so it is not
  // passed on.
  void close() {
    if (m_object != nullptr) m_object->close();
    m_object = nullptr;
  }
  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  explicit operator bool() const { return m_object != nullptr; }

 private:
  T* m_object = nullptr;
};

}  // namespace trlvhost
