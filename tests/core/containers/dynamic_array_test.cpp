/*
 * Checks how the pointer array grows, who owns its elements and what a refusal leaves behind. The
 * array deletes the elements it holds, while UnSet and Clear hand them back to the caller. A
 * refused element stays with the caller, so the tests can offer the address of a local variable:
 * an array that kept it would later delete it.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <zvofx/core/containers/typed_arrays.h>

#include <memory>
#include <vector>

namespace {

using namespace zvofx::test;
using Array = ZVDynamicArrayUShort;
using Values = std::vector<int>;
constexpr int kEmpty = -1;

static_assert(sizeof(ZVDynamicArrayDataObj) <= 32 && sizeof(ZVDynamicArrayString32) <= 32);

std::uint16_t* Cell(std::uint16_t value) { return new std::uint16_t(value); }

Values ValuesOf(const Array& array) {
  Values values;
  for (std::uint16_t i = 0; i < array.Entries(); ++i) values.push_back(array.Get(i) ? *array.Get(i) : kEmpty);
  return values;
}

TEST(DynamicArray, GrowsByWholeStepsUntilTheIndexFits) {
  const struct {
    std::uint16_t initialSize, step, index, capacity;
  } cases[] = {{0, 0, 0, 1},  {0, 0, 2, 3}, {5, 5, 4, 5},         {5, 5, 5, 10},    {5, 5, 7, 10},
               {1, 6, 7, 13}, {9, 2, 0, 9}, {1, 1, 65534, 65535}, {1, 1, 65535, 0}, {1, 40000, 40001, 0}};
  for (const auto& [initialSize, step, index, capacity] : cases) {
    SCOPED_TRACE(testing::Message() << initialSize << ' ' << step << ' ' << index);
    Array array(initialSize, step);
    EXPECT_EQ(array.AllocatedTo(index), capacity > 0);
    EXPECT_EQ(array.GetCapacity(), capacity);
    EXPECT_EQ(ValuesOf(array), Values(capacity > 0 ? index + 1U : 0U, kEmpty));
  }
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
}

TEST(DynamicArray, OwnsWhatItIsGivenUntilItGivesItUp) {
  const auto live = LiveAllocations();
  {
    auto array = std::make_unique<Array>();
    EXPECT_TRUE(array->Set(2, Cell(1)));
    EXPECT_TRUE(array->Append(Cell(3)));
    EXPECT_TRUE(array->Set(2, Cell(2)));
    // Setting an element to the slot it already occupies must not delete it.
    EXPECT_TRUE(array->Set(2, array->Get(2)));
    EXPECT_FALSE(array->Set(9, nullptr));
    EXPECT_EQ(ValuesOf(*array), (Values{kEmpty, kEmpty, 2, 3}));
    EXPECT_EQ(array->Get(4), nullptr);

    const std::unique_ptr<std::uint16_t> removed(array->Get(2));
    // UnSet closes the gap, so 3 moves from slot 3 to slot 2 and three entries remain. The pointer
    // was fetched before, since the array no longer knows it afterwards.
    EXPECT_TRUE(array->UnSet(2));
    EXPECT_FALSE(array->UnSet(3));
    array->AllocatedTo(3);
    EXPECT_EQ(ValuesOf(*array), (Values{kEmpty, kEmpty, 3, kEmpty}));

    const std::unique_ptr<std::uint16_t> cleared(array->Get(2));
    array->Clear();
    EXPECT_EQ(array->GetCapacity(), 4);
    array->Set(3, Cell(4));
    // Slots reused after Clear must be empty and not show the old pointers.
    EXPECT_EQ(ValuesOf(*array), (Values{kEmpty, kEmpty, kEmpty, 4}));
    array->DeleteAll();
    EXPECT_EQ(array->Entries() + array->GetCapacity(), 0);

    array->Append(Cell(5));
    const std::unique_ptr<ZVDynamicArray> deletedThroughItsBase = std::move(array);
  }
  EXPECT_EQ(LiveAllocations(), live);
}

TEST(DynamicArray, FillsUpInFewAllocationsAndThenRefusesEverySet) {
  Array array;
  const auto allocations = AllocationCount();
  for (std::uint16_t i = 0; i < 65535; ++i) ASSERT_TRUE(array.Append(Cell(i)));
  EXPECT_LT(AllocationCount() - allocations, 20U);
  EXPECT_EQ(*array.Get(65534), 65534);

  std::uint16_t refused = 7;
  EXPECT_FALSE(array.Append(&refused));
  // A full array refuses even an occupied index, whereas SetVal below still copies a value into an
  // existing element.
  EXPECT_FALSE(array.Set(0, &refused));
  EXPECT_FALSE(array.SetVal(65535, refused));
  EXPECT_TRUE(array.SetVal(0, refused));
  EXPECT_EQ(array.Entries(), 65535);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
}

TEST(DynamicArray, FailedGrowthChangesNothing) {
  Array array(1, 2);
  array.Append(Cell(1));
  std::uint16_t refused = 2;
  // The array must obtain the larger storage before it touches its entries, or this failure would
  // lose the 1.
  const FailingAllocator failing;
  EXPECT_FALSE(array.Set(8, &refused));
  EXPECT_EQ(ValuesOf(array), Values{1});
  EXPECT_EQ(array.GetCapacity(), 1);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
}

TEST(DynamicArray, IndexingMakesTheMissingElementOrGivesABlankStandIn) {
  Array array;
  array[1] = 4;
  ++array[1];
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);

  array[65535] = 9;
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
  const FailingAllocator failing;
  EXPECT_EQ(array[0], 0);
  EXPECT_EQ(ValuesOf(array), (Values{kEmpty, 5}));
}

}  // namespace
