// The module loader: the four modules load, unload and load again; faulty modules are refused
// or cleaned up after; application messages reach the modules they are meant for.
#include "rx/module_loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "docapi.h"
#include "testing/host_fixture.h"
#include "transcript.h"

namespace {

using trlvhost::ModuleError;

// Runs the loader on real shared libraries: the four modules by name, and small recording or
// faulty ones by path from the test folder. The fixture's load and unload expect success, so tests
// of a refusal call the loader directly and compare the ModuleError. Messages a test module
// received are read from the transcript, and isMapped asks the system whether a library is really
// gone.
std::string testModule(const char* name) {
  return std::string(TRLV_TEST_MODULE_DIR) + "/" + name + ".so";
}

bool isMapped(const std::string& path) {
  // RTLD_NOLOAD loads nothing and gives a handle only for a library already in the process. That
  // handle counts as a reference, so it is closed again; otherwise the question itself would keep
  // the library mapped.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class ModuleLoaderTest : public trlvhost::test::HostFixture {
 protected:
  // Locked modules and those that decline to unload go too, so the next test starts with none
  // loaded.
  void TearDown() override { trlvhost::unloadAllModules(); }

  trlvhost::AppId load(const std::string& nameOrPath) {
    trlvhost::ModuleStatus status = trlvhost::loadModule(nameOrPath);
    EXPECT_TRUE(status.ok()) << status.reason;
    std::optional<trlvhost::ModuleInfo> info = trlvhost::findModule(nameOrPath);
    // Null after a failed load, which the expectation above has already reported.
    return info ? info->appId : nullptr;
  }
  void unload(const std::string& nameOrPath) {
    trlvhost::ModuleStatus status = trlvhost::unloadModule(nameOrPath);
    EXPECT_TRUE(status.ok()) << status.reason;
  }
};

TEST_F(ModuleLoaderTest, EachModuleLoadsUnloadsAndLoadsAgain) {
  struct Case {
    const char* name;
    int apiVersion;
  };
  const Case cases[] = {
      {"trlv2013", trlvhost::kApiVersionRelease19},
      {"trlv2010", trlvhost::kApiVersionRelease18},
      {"trlvlt2013", trlvhost::kApiVersionRelease19},
      {"trlvlt2010", trlvhost::kApiVersionRelease18},
  };
  // The modules show their start-up notice only where VERSION can be read: a quiet load
  // leaves the transcript empty.
  trlvhost::setSysVarAvailable("VERSION", false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = trlvhost::modulePath(c.name);
    // The second round shows that nothing of the first remains to disturb a new load.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "first load" : "second load");
      ASSERT_TRUE(acrxDynamicLinker->loadModule(c.name)) << transcriptText();
      std::optional<trlvhost::ModuleInfo> info = trlvhost::findModule(c.name);
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->apiVersion, c.apiVersion);
      EXPECT_EQ(info->path, path);
      // Modules start locked, so this holds only if the module unlocked itself; the unload below
      // would be refused otherwise.
      EXPECT_FALSE(info->locked) << "the module unlocks itself on kInitAppMsg";
      EXPECT_TRUE(info->mdiAware);
      EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(c.name));
      EXPECT_TRUE(isMapped(path));
      ASSERT_TRUE(acrxDynamicLinker->unloadModule(c.name)) << transcriptText();
      EXPECT_FALSE(trlvhost::findModule(c.name).has_value());
      // A library that stayed mapped would keep its static data, and the next load would not start
      // afresh.
      EXPECT_FALSE(isMapped(path)) << "the library stays mapped after unload";
    }
  }
  trlvhost::setSysVarAvailable("VERSION", true);
  EXPECT_EQ(transcriptText(), "");
}

TEST_F(ModuleLoaderTest, TheFourModulesLoadSideBySide) {
  const char* names[] = {"trlv2013", "trlv2010", "trlvlt2013", "trlvlt2010"};
  for (const char* name : names) load(name);
  std::vector<trlvhost::ModuleInfo> loaded = trlvhost::loadedModules();
  ASSERT_EQ(loaded.size(), 4u);
  // The list keeps load order, which is also the order in which a message to all is delivered.
  for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i].name, names[i]);
  // One module answering anything but kRetOK would change this result.
  EXPECT_EQ(trlvhost::deliverAppMessage(AcRx::kLoadDwgMsg), AcRx::kRetOK);
  for (const char* name : names) unload(name);
  EXPECT_TRUE(trlvhost::loadedModules().empty());
}

TEST_F(ModuleLoaderTest, RefusesWhatIsNoModuleItCanServe) {
  struct Case {
    const char* name;
    std::string nameOrPath;
    ModuleError error;
    const char* reason;
  };
  const Case cases[] = {
      {"no such file", "trlvnosuch", ModuleError::CannotOpen, "Cannot load module trlvnosuch"},
      {"an unserved interface version", testModule("trlvtest_badversion"),
       ModuleError::UnsupportedVersion,
       "built for host interface 0x110000; this host serves 0x120000 and 0x130000"},
      {"no entry point", testModule("trlvtest_noentry"), ModuleError::NotAModule,
       "acrxEntryPoint is missing"},
      {"an initialisation that fails", testModule("trlvtest_failinit"), ModuleError::InitFailed,
       "trlvtest_failinit failed to initialise"},
      {"no name", "", ModuleError::CannotOpen, "No module name given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::ModuleStatus status = trlvhost::loadModule(c.nameOrPath);
    EXPECT_EQ(status.error, c.error);
    EXPECT_TRUE(contains(status.reason, c.reason)) << status.reason;
    // A refused module leaves no entry in the list, however far its load had come.
    EXPECT_TRUE(trlvhost::loadedModules().empty());
    // Only a path is the file name the system loader knows; the bare and empty names are skipped.
    // For the rows with a path, the library was opened before it was refused, so it has to be
    // closed again.
    if (c.nameOrPath.find('/') != std::string::npos) {
      EXPECT_FALSE(isMapped(c.nameOrPath));
    }
  }
  // A descriptor left here would hold a pseudo-constructor whose code is no longer mapped.
  EXPECT_FALSE(acrxClassDictionary->has("TRLVTEST_CLASS"))
      << "the class of the module that failed to initialise is left behind";
}

TEST_F(ModuleLoaderTest, TheDynamicLinkerPrintsWhyItRefuses) {
  // The linker answers only true or false, so the transcript is where the reason can be read;
  // trlvhost::loadModule prints nothing and returns it in the status.
  EXPECT_FALSE(acrxDynamicLinker->loadModule(testModule("trlvtest_badversion").c_str()));
  EXPECT_TRUE(contains(transcriptText(), "built for host interface 0x110000"));
  EXPECT_FALSE(acrxDynamicLinker->unloadModule("trlv2013"));
  EXPECT_TRUE(contains(transcriptText(), "Module trlv2013 is not loaded"));
}

TEST_F(ModuleLoaderTest, AModuleLoadsOnceUnderItsName) {
  load("trlv2013");
  const std::string byPath = trlvhost::modulePath("trlv2013");
  const std::string bySuffix = "trlv2013.so";
  // The bare name, the full path and the name with its suffix all come down to trlv2013, the name
  // under which a module is known.
  for (const std::string& other : {std::string("trlv2013"), byPath, bySuffix}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(trlvhost::loadModule(other).error, ModuleError::AlreadyLoaded);
  }
  EXPECT_EQ(trlvhost::loadedModules().size(), 1u);
  // Loaded by name and unloaded by path: both find the same module.
  unload(byPath);
  // The system counts how often a library is opened. A reference kept by one of the three refused
  // loads would leave it mapped after this single unload.
  EXPECT_FALSE(isMapped(byPath)) << "a refused second load kept a reference";
}

TEST_F(ModuleLoaderTest, ALockedModuleStaysLoaded) {
  const std::string path = testModule("trlvtest_recorder");
  trlvhost::AppId app = load(path);
  // The recorder has unlocked itself during load, so the test locks it again.
  ASSERT_TRUE(acrxDynamicLinker->lockApplication(app));
  EXPECT_TRUE(acrxDynamicLinker->isApplicationLocked("trlvtest_recorder"));
  trlvhost::ModuleStatus refused = trlvhost::unloadModule(path);
  EXPECT_EQ(refused.error, ModuleError::Locked);
  // Message 2 is kUnloadAppMsg. The lock must be checked before it is sent, or a module that stays
  // loaded would already have been told to clean up.
  EXPECT_FALSE(contains(transcriptText(), "message 2")) << "a locked module got kUnloadAppMsg";
  EXPECT_TRUE(trlvhost::findModule(path).has_value());
  ASSERT_TRUE(acrxDynamicLinker->unlockApplication(app));
  unload(path);
  // The variable still holds the old handle, but no loaded module has it, so the answer is false.
  EXPECT_FALSE(acrxDynamicLinker->unlockApplication(app)) << "an unloaded app id is not known";
}

TEST_F(ModuleLoaderTest, AModuleIsNotUnloadedWhileTheHostRunsItsCode) {
  const std::string path = testModule("trlvtest_recorder");
  trlvhost::AppId app = load(path);
  {
    // Stands for a command handler in progress. Unloading now would unmap the code the host has
    // yet to return from, so the module is refused although it is not locked. The inner block ends
    // the call.
    trlvhost::ModuleCallScope command(app);
    EXPECT_EQ(trlvhost::activeModule(), app);
    EXPECT_EQ(trlvhost::unloadModule(path).error, ModuleError::Running);
  }
  EXPECT_EQ(trlvhost::activeModule(), nullptr);
  unload(path);
}

TEST_F(ModuleLoaderTest, MessagesReachTheModulesTheyAreFor) {
  trlvhost::AppId recorder = load(testModule("trlvtest_recorder"));
  trlvhost::AppId forgetful = load(testModule("trlvtest_forgetful"));
  // Drops what the two modules wrote while they were being loaded.
  trlvhost::transcript().clear();
  struct Case {
    const char* name;
    AcRx::AppMsgCode msg;
    trlvhost::AppId target;
    AcRx::AppRetCode result;
    const char* transcript;
  };
  // Its address serves as an app id that is not null, and so does not mean all modules, yet
  // belongs to none.
  int unknownModule = 0;
  // The first row fixes the order too: the recorder was loaded first and answers first. In the
  // last three rows only the loader's note may appear, because no module is called.
  const Case cases[] = {
      {"drawing loaded, to all", AcRx::kLoadDwgMsg, nullptr, AcRx::kRetOK,
       "\ntrlvtest_recorder: message 3\ntrlvtest_forgetful: message 3"},
      {"drawing unloaded, to one", AcRx::kUnloadDwgMsg, recorder, AcRx::kRetOK,
       "\ntrlvtest_recorder: message 4"},
      {"function call to its module", AcRx::kInvkSubrMsg, forgetful, AcRx::kRetOK,
       "\ntrlvtest_forgetful: message 5"},
      {"function call without its module", AcRx::kInvkSubrMsg, nullptr, AcRx::kRetError,
       "\ndeliverAppMessage(): a function call goes to the module that defined the function"},
      {"a message only the loader sends", AcRx::kInitAppMsg, recorder, AcRx::kRetError,
       "\ndeliverAppMessage(): message 1 is sent by the loader only"},
      {"a target that is no module", AcRx::kLoadDwgMsg, &unknownModule, AcRx::kRetError,
       "\ndeliverAppMessage(): the target is not a loaded module"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::transcript().clear();
    EXPECT_EQ(trlvhost::deliverAppMessage(c.msg, c.target), c.result);
    // The whole text is compared, so a message that also reached a module it was not meant for
    // fails the test.
    EXPECT_EQ(transcriptText(), c.transcript);
  }
  // Each delivery must restore the active module when it ends, refused ones included.
  EXPECT_EQ(trlvhost::activeModule(), nullptr);
}

TEST_F(ModuleLoaderTest, LifecycleMessagesCarryTheAppId) {
  const std::string path = testModule("trlvtest_recorder");
  load(path);
  unload(path);
  // One kInitAppMsg (1) and one kUnloadAppMsg (2), in that order and with nothing between them.
  EXPECT_EQ(transcriptText(), "\ntrlvtest_recorder: message 1\ntrlvtest_recorder: message 2");
}

TEST_F(ModuleLoaderTest, ClassesAModuleLeftAreRemovedAtUnload) {
  const std::string path = testModule("trlvtest_forgetful");
  // The second load has to register the class anew. Had the old descriptor stayed, its name would
  // be taken and its pseudo-constructor would point into a library already unmapped.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first load" : "second load");
    trlvhost::transcript().clear();
    load(path);
    auto* registered = static_cast<AcRxClass*>(acrxClassDictionary->at("TRLVTEST_CLASS"));
    // Stops the test here, since the next step calls through the descriptor.
    ASSERT_NE(registered, nullptr);
    // The pseudo-constructor lies in the module now loaded; calling it proves it is live.
    EXPECT_EQ(registered->create(), nullptr);
    unload(path);
    EXPECT_FALSE(acrxClassDictionary->has("TRLVTEST_CLASS"));
    EXPECT_TRUE(contains(transcriptText(),
                         "Module trlvtest_forgetful left class TRLVTEST_CLASS registered"));
  }
}

TEST_F(ModuleLoaderTest, AModuleThatDeclinesToUnloadGoesAtQuit) {
  const std::string path = testModule("trlvtest_stubborn");
  load(path);
  // The refusal leaves the module loaded and listed; the library may be closed only after the
  // module agrees.
  EXPECT_EQ(trlvhost::unloadModule(path).error, ModuleError::UnloadDeclined);
  EXPECT_TRUE(trlvhost::findModule(path).has_value());
  // At quit the module's answer no longer counts: it is removed from the list and unmapped like
  // the others.
  trlvhost::unloadAllModules();
  EXPECT_TRUE(trlvhost::loadedModules().empty());
  EXPECT_FALSE(isMapped(path));
}

TEST(ModulePath, NamesAndPaths) {
  struct Case {
    const char* given;
    std::string path;
    const char* name;
  };
  const std::string folder = TRLV_MODULE_DIR;
  // A bare name gets the module folder and the suffix, and a suffix already there is not doubled.
  // A name with a slash is left as given, relative or absolute. The module's name loses folder and
  // suffix in all four rows.
  const Case cases[] = {
      {"trlv2013", folder + "/trlv2013.so", "trlv2013"},
      {"trlv2013.so", folder + "/trlv2013.so", "trlv2013"},
      {"./lib/x.so", "./lib/x.so", "x"},
      {"/opt/mods/trlvlt2010.so", "/opt/mods/trlvlt2010.so", "trlvlt2010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(trlvhost::modulePath(c.given), c.path);
    EXPECT_EQ(trlvhost::moduleName(c.given), c.name);
  }
}

}  // namespace
