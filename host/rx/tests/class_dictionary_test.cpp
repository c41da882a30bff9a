// Host classes are registered at load and found by name and by DXF name.
#include <gtest/gtest.h>

#include "rx/host_class.h"

TEST(ClassDictionary, HoldsTheHostRootClasses) {
  AcRxDictionary* classes = acrxClassDictionary;
  ASSERT_NE(classes, nullptr);
  EXPECT_EQ(classes->at("AcRxObject"), AcRxObject::desc());
  EXPECT_TRUE(AcRxDictionary::desc()->isDerivedFrom(AcRxObject::desc()));
  EXPECT_TRUE(classes->isKindOf(AcRxDictionary::desc()));
  EXPECT_EQ(AcRxDictionary::cast(classes), classes);
  EXPECT_EQ(AcRxDynamicLinker::cast(classes), nullptr);
}
