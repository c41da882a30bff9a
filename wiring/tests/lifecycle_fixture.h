// A host with one open drawing, the module's classes registered and its host binding made,
// as the module has them once it initialised; the module's reactors are removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include "core/lifecycle/host_binding.h"
#include "docapi.h"
#include "testing/host_fixture.h"
#include "wiring/module_reactors.h"
#include "wiring/runtime_classes.h"

namespace trlv::test {

class LifecycleTest : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    trlvhost::resetSysVars();
    registerRuntimeClasses();
    setHostBinding(bindHost(19));
    m_doc = trlvhost::openDocument();
  }
  void TearDown() override {
    deleteReactors();
    trlvhost::closeAllDocuments();
    removeRuntimeClasses();
    trlvhost::resetSysVars();
  }
  AcApDocument* doc() { return m_doc; }

 private:
  AcApDocument* m_doc = nullptr;
};

inline int intVar(const char* name) {
  resbuf value{};
  EXPECT_EQ(acedGetVar(name, &value), RTNORM) << name;
  return value.resval.rint;
}

}  // namespace trlv::test
