// The outcome of a drawing file step: a status and, on failure, the reason for the user.
#pragma once

#include <string>
#include <utility>

#include "dbapi.h"

namespace trlvhost {

struct IoResult {
  Acad::ErrorStatus status = Acad::eOk;
  std::string message;  // empty on success

  bool ok() const { return status == Acad::eOk; }
  static IoResult success() { return {}; }
  static IoResult failure(Acad::ErrorStatus status, std::string message) {
    return {status, std::move(message)};
  }
};

}  // namespace trlvhost
