// A fresh host into which tests load the built modules: queued input, no start-up notice
// (VERSION unavailable), and at the end the drawings closed before the modules go, since
// their records are objects of the modules' classes.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "docapi.h"
#include "rx/module_loader.h"
#include "testing/editor_input.h"
#include "testing/host_fixture.h"

namespace trlvtest {

class LoadedModuleFixture : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    m_input = std::make_unique<EditorInput>();
    trlvhost::setSysVarAvailable("VERSION", false);
  }
  void TearDown() override {
    trlvhost::closeAllDocuments();
    trlvhost::unloadAllModules();
    trlvhost::setSysVarAvailable("VERSION", true);
    m_input.reset();
  }
  EditorInput& input() { return *m_input; }
  static void load(const char* name = "trlv2013") {
    const trlvhost::ModuleStatus status = trlvhost::loadModule(name);
    ASSERT_TRUE(status.ok()) << status.reason;
  }
  static void unload(const char* name = "trlv2013") {
    const trlvhost::ModuleStatus status = trlvhost::unloadModule(name);
    ASSERT_TRUE(status.ok()) << status.reason;
  }

 private:
  std::unique_ptr<EditorInput> m_input;
};

}  // namespace trlvtest
