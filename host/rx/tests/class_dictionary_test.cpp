// The class dictionary: host classes, classes registered as a module registers them, names
// held by another descriptor, the hierarchy built from parent names, and class removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "rx/host_class.h"
#include "testing/host_fixture.h"
#include "transcript.h"

namespace {

// Registers, looks up, links and deletes class descriptors in the dictionary that the whole
// process shares. The fixture's make notes each name so that TearDown can delete what a test left;
// a class registered by calling newAcRxClass directly has to be deleted by its test. Refusals and
// failed links are checked by the note they leave in the transcript.
AcRxObject* makeNothing() { return nullptr; }

class ClassDictionaryTest : public trlvhost::test::HostFixture {
 protected:
  void TearDown() override {
    // Later classes go first. The lookup skips names already deleted: a test that makes a base, a
    // derived class and the base again leaves three names but two classes, and the third step
    // finds nothing.
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
      if (acrxClassDictionary->at(it->c_str()) != nullptr) {
        deleteAcRxClass(static_cast<AcRxClass*>(acrxClassDictionary->at(it->c_str())));
      }
    }
  }
  // Registers a class as the module does: drawing version 1, maintenance 0, no proxy flags.
  AcRxClass* make(const char* name, const char* parent) {
    m_made.emplace_back(name);
    return newAcRxClass(name, parent, 1, 0, 0, &makeNothing, name, "TRLVTEST");
  }

 private:
  std::vector<std::string> m_made;
};

TEST_F(ClassDictionaryTest, HoldsTheHostRootClasses) {
  AcRxDictionary* classes = acrxClassDictionary;
  ASSERT_NE(classes, nullptr);
  EXPECT_EQ(classes->at("AcRxObject"), AcRxObject::desc());
  EXPECT_TRUE(AcRxDictionary::desc()->isDerivedFrom(AcRxObject::desc()));
  EXPECT_TRUE(classes->isKindOf(AcRxDictionary::desc()));
  EXPECT_EQ(AcRxDictionary::cast(classes), classes);
  // A cast to a class the object does not derive from answers null, not the object.
  EXPECT_EQ(AcRxDynamicLinker::cast(classes), nullptr);
  EXPECT_NE(acrxDynamicLinker, nullptr);
}

TEST_F(ClassDictionaryTest, NewClassKeepsWhatItWasGiven) {
  AcRxClass* made = make("TRLVTEST_RECORD", "AcRxObject");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(acrxClassDictionary->at("TRLVTEST_RECORD"), made);
  EXPECT_STREQ(made->name(), "TRLVTEST_RECORD");
  EXPECT_STREQ(made->dxfName(), "TRLVTEST_RECORD");
  EXPECT_STREQ(made->appName(), "TRLVTEST");
  EXPECT_EQ(made->dwgVersion(), 1);
  EXPECT_EQ(made->maintenanceVersion(), 0);
  EXPECT_EQ(made->proxyFlags(), 0);
  EXPECT_EQ(made->myParent(), AcRxObject::desc());
  EXPECT_EQ(made->isA(), AcRxClass::desc());
  // The DXF name is found although its case differs; the dictionary's own keys are case-sensitive.
  EXPECT_EQ(trlvhost::findClassByDxfName("trlvtest_record"), made);
  EXPECT_EQ(transcriptText(), "");
}

TEST_F(ClassDictionaryTest, NameHeldByAnotherDescriptorAnswersTheHolder) {
  AcRxClass* first = make("TRLVTEST_TAKEN", "AcRxObject");
  struct Case {
    const char* name;
    const char* className;
    AcRxClass* holder;
  };
  const Case cases[] = {
      {"a module class registered before", "TRLVTEST_TAKEN", first},
      {"a host class", "AcRxDictionary", AcRxDictionary::desc()},
  };
  // The second registration gives another parent, version, flags and application on purpose. The
  // answer must be the descriptor already there, with none of these taken over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcRxClass* answer =
        newAcRxClass(c.className, "AcRxDictionary", 7, 3, 1, &makeNothing, "OTHER", "OTHERAPP");
    EXPECT_EQ(answer, c.holder);
    EXPECT_EQ(acrxClassDictionary->at(c.className), c.holder);
    EXPECT_STRNE(answer->appName(), "OTHERAPP");
  }
  // Still the parent of the first registration, not the AcRxDictionary passed in the loop.
  EXPECT_EQ(first->myParent(), AcRxObject::desc());
}

// An empty name and a null one are refused alike: the answer is null and a note says why.
TEST_F(ClassDictionaryTest, NoNameIsRefused) {
  EXPECT_EQ(newAcRxClass("", "AcRxObject", 1, 0, 0, nullptr, "", ""), nullptr);
  EXPECT_EQ(newAcRxClass(nullptr, "AcRxObject", 1, 0, 0, nullptr, "", ""), nullptr);
  EXPECT_NE(transcriptText().find("newAcRxClass(): no class name"), std::string::npos);
}

// The module's registration rule: a held descriptor that differs from the one the dictionary
// holds under the name stops the process.
void rxInitAsTheModuleDoes(AcRxClass*& held, const char* name) {
  // Only a held descriptor whose name is still in the dictionary is compared. With nothing held,
  // or after the class was removed, the function goes on to register.
  if (held != nullptr && acrxClassDictionary->has(name)) {
    if (acrxClassDictionary->at(name) != held) acrx_abort("Class mismatch");
    return;
  }
  held = newAcRxClass(name, "AcRxObject", 1, 0, 0, &makeNothing, name, "TRLVTEST");
}

TEST_F(ClassDictionaryTest, ModuleRuleDetectsAForeignClassOfItsName) {
  AcRxClass* foreign = make("TRLVTEST_FOREIGN", "AcRxObject");
  AcRxClass* held = nullptr;
  rxInitAsTheModuleDoes(held, "TRLVTEST_OWN");
  EXPECT_NE(held, nullptr);
  // The function takes the descriptor by reference and may replace it, so a copy is passed and
  // compared with the original afterwards.
  AcRxClass* again = held;
  rxInitAsTheModuleDoes(again, "TRLVTEST_OWN");
  EXPECT_EQ(again, held) << "a second registration of the same class is a no-op";
  // This holds the descriptor of TRLVTEST_FOREIGN while the dictionary has another one under
  // TRLVTEST_OWN, which is the mismatch that must stop the process. EXPECT_EXIT runs the call in a
  // child process, so the test itself goes on.
  AcRxClass* stale = foreign;
  EXPECT_EXIT(rxInitAsTheModuleDoes(stale, "TRLVTEST_OWN"),
              ::testing::ExitedWithCode(trlvhost::kExitAbort), "Class mismatch");
  // TRLVTEST_OWN was not registered through make, so TearDown does not know of it.
  deleteAcRxClass(held);
}

TEST(AcrxAbort, PrintsItsTextAndEndsTheProcess) {
  // The pattern is anchored at both ends: the error output must be the formatted text and one line
  // end, with nothing before or after.
  EXPECT_EXIT(acrx_abort("Class %s", "mismatch"), ::testing::ExitedWithCode(trlvhost::kExitAbort),
              "^Class mismatch\n$");
}

TEST_F(ClassDictionaryTest, HierarchyLinksParentsRegisteredLater) {
  // The parent does not exist yet, so the child keeps only its name. acrxBuildClassHierarchy turns
  // that name into a link once the parent is registered.
  AcRxClass* child = make("TRLVTEST_CHILD", "TRLVTEST_PARENT");
  EXPECT_EQ(child->myParent(), nullptr);
  EXPECT_EQ(child->parentName(), "TRLVTEST_PARENT");
  AcRxClass* parent = make("TRLVTEST_PARENT", "AcRxObject");
  acrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), parent);
  EXPECT_TRUE(child->isDerivedFrom(AcRxObject::desc()));
  EXPECT_FALSE(parent->isDerivedFrom(child));
  EXPECT_EQ(transcriptText(), "");
}

TEST_F(ClassDictionaryTest, HierarchyReportsParentsItCannotLink) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> classes;  // name, parent
    const char* note;
  };
  // A closed loop of parents would keep isDerivedFrom climbing without end when it looks for a
  // class outside the loop. The link that would close it must therefore be left out and reported.
  const Case cases[] = {
      {"parent never registered",
       {{"TRLVTEST_ORPHAN", "TRLVTEST_NOBODY"}},
       "TRLVTEST_ORPHAN: parent class TRLVTEST_NOBODY is not registered"},
      {"two classes naming each other",
       {{"TRLVTEST_LOOP_A", "TRLVTEST_LOOP_B"}, {"TRLVTEST_LOOP_B", "TRLVTEST_LOOP_A"}},
       "derives from it"},
      {"a class naming itself", {{"TRLVTEST_SELF", "TRLVTEST_SELF"}}, "derives from it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two cases expect the same text, so a note left from the case before would hide a missing
    // one.
    trlvhost::transcript().clear();
    std::vector<AcRxClass*> made;
    for (const auto& [name, parent] : c.classes) made.push_back(make(name, parent));
    acrxBuildClassHierarchy();
    EXPECT_NE(transcriptText().find(c.note), std::string::npos) << transcriptText();
    for (AcRxClass* m : made) {
      // If A and B were linked to each other, the climb from A's parent B would come back to A and
      // answer true, so this check catches a loop without hanging.
      EXPECT_FALSE(m->myParent() != nullptr && m->myParent()->isDerivedFrom(m)) << m->name();
      // Deleted here so that the next case's hierarchy run does not meet these classes again.
      deleteAcRxClass(m);
    }
  }
}

TEST_F(ClassDictionaryTest, DeletingAParentUnlinksItsChildren) {
  AcRxClass* parent = make("TRLVTEST_BASE", "AcRxObject");
  AcRxClass* child = make("TRLVTEST_DERIVED", "TRLVTEST_BASE");
  // A parent that is already registered is linked at once, with no hierarchy run.
  ASSERT_EQ(child->myParent(), parent);
  // The child's link must be cleared with the parent, or it would point at a deleted descriptor.
  deleteAcRxClass(parent);
  EXPECT_FALSE(acrxClassDictionary->has("TRLVTEST_BASE"));
  EXPECT_EQ(child->myParent(), nullptr);
  // The new descriptor is another object under the same name. The child finds it through the
  // parent name it has kept.
  AcRxClass* again = make("TRLVTEST_BASE", "AcRxObject");
  acrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), again);
}

TEST_F(ClassDictionaryTest, DeleteRefusesWhatItMustNotDelete) {
  // This descriptor lives on the stack and was never registered, so deleting it would be an error
  // of memory; the refusal has to come first.
  AcRxClass unregistered("TRLVTEST_LOOSE", nullptr, 1, 0, 0, nullptr, "", "");
  struct Case {
    const char* name;
    AcRxClass* descriptor;
    const char* note;
  };
  const Case cases[] = {
      {"a host class", AcRxObject::desc(), "AcRxObject is a host class"},
      {"a descriptor the dictionary does not hold", &unregistered, "not in the class dictionary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::transcript().clear();
    deleteAcRxClass(c.descriptor);
    EXPECT_NE(transcriptText().find(c.note), std::string::npos) << transcriptText();
  }
  // The refused host class is still registered under its name.
  EXPECT_EQ(acrxClassDictionary->at("AcRxObject"), AcRxObject::desc());
}

// Classes defined as a module defines them: the descriptor is found by name and held.
class TestWall : public AcRxObject {
  ACRX_DECLARE_MEMBERS(TestWall);
};
class TestThickWall : public TestWall {
  ACRX_DECLARE_MEMBERS(TestThickWall);
};
AcRxClass* TestWall::desc() {
  // Looked up at each call instead of being kept in a static, because the fixture deletes the
  // class after the test. The answer is null while the name is not registered.
  return static_cast<AcRxClass*>(acrxClassDictionary->at("TRLVTEST_WALL"));
}
AcRxClass* TestWall::isA() const { return desc(); }
AcRxClass* TestThickWall::desc() {
  return static_cast<AcRxClass*>(acrxClassDictionary->at("TRLVTEST_THICKWALL"));
}
AcRxClass* TestThickWall::isA() const { return desc(); }

TEST_F(ClassDictionaryTest, ModuleClassesCastAlongTheirHierarchy) {
  // The derived class is registered before its base, so the link between them depends on the
  // hierarchy run below.
  make("TRLVTEST_THICKWALL", "TRLVTEST_WALL");
  make("TRLVTEST_WALL", "AcRxObject");
  acrxBuildClassHierarchy();
  TestWall wall;
  TestThickWall thick;
  EXPECT_EQ(wall.isA(), TestWall::desc());
  EXPECT_EQ(thick.isA(), TestThickWall::desc());
  struct Case {
    const char* name;
    const AcRxObject* object;
    bool isWall;
    bool isThickWall;
  };
  // Casts succeed towards the base only: a thick wall is also a wall, a plain wall is no thick
  // wall, and a null object casts to null.
  const Case cases[] = {
      {"a wall", &wall, true, false},
      {"a thick wall", &thick, true, true},
      {"no object", nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TestWall::cast(c.object) != nullptr, c.isWall);
    EXPECT_EQ(TestThickWall::cast(c.object) != nullptr, c.isThickWall);
    EXPECT_EQ(AcRxDictionary::cast(c.object), nullptr);
    // isKindOf is a member function, so the row without an object stops at the casts.
    if (c.object != nullptr) {
      EXPECT_TRUE(c.object->isKindOf(AcRxObject::desc()));
      EXPECT_EQ(c.object->isKindOf(TestThickWall::desc()), c.isThickWall);
    }
  }
}

}  // namespace
