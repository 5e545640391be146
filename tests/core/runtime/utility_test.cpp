/*
 * Checks the searches of ZVUtility for missing required tags in an object tree, its search by tag
 * in an array, and its names for objects and tags. The walk tests share a fixture whose nodes lack
 * nothing until a test fills in their missing tags.
 */
#include <zvofx/core/runtime/utility.h>

#include <gtest/gtest.h>
#include <support/tree_node.h>

namespace {

using zvofx::test::TreeNode;

class RequiredTagWalk : public testing::Test {
 protected:
  RequiredTagWalk() {
    // The empty places among the children must be passed over without ending the walk; leaf can
    // only be reached past one.
    root.children = {&first, nullptr, &second, &third};
    second.children = {&middle};
    middle.children = {nullptr, &leaf};
  }

  TreeNode root, first, second, third, middle, leaf;
  // Goes in as the root of the walk and comes out as the object that lacks a tag, so it must be
  // set again before another walk.
  ZVDataObj* object = &root;
  // Starts with a real tag, so ZVTAG_NONE afterwards proves that it was written.
  ZVTagID tag = ZVTAG_OFX;
};

TEST_F(RequiredTagWalk, CompleteTreeLacksNothing) {
  EXPECT_EQ(ZVUtility::AllRequiredPresent(&object, &tag), 1);
  // A complete tree leaves the object as it was, while GetNextMissingRequiredTag sets it to null.
  EXPECT_EQ(object, &root);
  EXPECT_EQ(tag, ZVTAG_NONE);
  EXPECT_EQ(ZVUtility::GetNextMissingRequiredTag(&root, &object), ZVTAG_NONE);
  EXPECT_EQ(object, nullptr);
}

TEST_F(RequiredTagWalk, GoesDepthFirstWithParentsBeforeChildren) {
  leaf.missing = {ZVTAG_CODE};
  third.missing = {ZVTAG_NAME};
  EXPECT_EQ(ZVUtility::AllRequiredPresent(&object, &tag), 0);
  // leaf lies two levels below second and still comes before third, the next child of the root.
  EXPECT_EQ(object, &leaf);
  EXPECT_EQ(tag, ZVTAG_CODE);

  root.missing = {ZVTAG_MEMO};
  object = &root;
  EXPECT_EQ(ZVUtility::AllRequiredPresent(&object, nullptr), 0);
  EXPECT_EQ(object, &root);
}

TEST_F(RequiredTagWalk, NextMissingTagPassesOverObjectsThatHaveNoneAfterTheGivenOne) {
  root.missing = {ZVTAG_MEMO};
  leaf.missing = {ZVTAG_CODE, ZVTAG_SEVERITY};
  third.missing = {ZVTAG_SEVERITY, ZVTAG_NAME};
  const struct {
    ZVTagID after, next;
    ZVDataObj* owner;
  } steps[] = {{ZVTAG_NONE, ZVTAG_MEMO, &root},
               {ZVTAG_CODE, ZVTAG_SEVERITY, &leaf},
               {ZVTAG_SEVERITY, ZVTAG_NAME, &third},
               {ZVTAG_NAME, ZVTAG_NONE, nullptr}};
  for (const auto& step : steps) {
    EXPECT_EQ(ZVUtility::GetNextMissingRequiredTag(&root, &object, step.after), step.next);
    EXPECT_EQ(object, step.owner);
  }
}

TEST(Utility, FindCountsFromOneAndPassesOverEmptySlots) {
  ZVDynamicArrayDataObj array;
  array.Append(new TreeNode(ZVTAG_FI));
  // Setting index 2 leaves index 1 empty, so the next append lands at index 3, which Find calls 4.
  array.Set(2, new TreeNode(ZVTAG_STATUS));
  array.Append(new TreeNode(ZVTAG_FI));
  ASSERT_EQ(array.Get(1), nullptr);
  // The start counts from one as well, and 0 acts like 1. A result of 0 means not found, also for
  // a start behind the end.
  EXPECT_EQ(ZVUtility::Find(&array, ZVTAG_FI, 0), 1);
  EXPECT_EQ(ZVUtility::Find(&array, ZVTAG_FI, 1), 1);
  EXPECT_EQ(ZVUtility::Find(&array, ZVTAG_FI, 2), 4);
  EXPECT_EQ(ZVUtility::Find(&array, ZVTAG_FI, 5), 0);
  EXPECT_EQ(ZVUtility::Find(&array, ZVTAG_STATUS), 3);
  EXPECT_EQ(ZVUtility::Find(&array, ZVTAG_OFX), 0);
  EXPECT_EQ(ZVUtility::Find(nullptr, ZVTAG_FI), 0);
}

TEST(Utility, NamesObjectsAndTags) {
  const TreeNode tagged(ZVTAG_VELK_BID), untagged(ZVTAG_NONE);
  EXPECT_STREQ(ZVUtility::ObjectToString(&tagged), "VELK.BID");
  // An object without a tag has an empty name, unlike ZVTAG_NONE itself. A number outside the
  // dictionary also gives an empty string, not the text for an unknown tag.
  EXPECT_STREQ(ZVUtility::ObjectToString(&untagged), "");
  EXPECT_STREQ(ZVUtility::ObjectToString(nullptr), "OBJECT NULL");
  EXPECT_STREQ(ZVUtility::TagToString(ZVTAG_OFX), "OFX");
  EXPECT_STREQ(ZVUtility::TagToString(ZVTAG_NONE), "TAG UNKNOWN");
  EXPECT_STREQ(ZVUtility::TagToString(ZVTagID{5000}), "");
}

}  // namespace
