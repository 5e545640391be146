#pragma once

#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/framework/draft.h>
#include <zvofx/framework/fields.h>

#include <array>
#include <type_traits>
#include <utility>

// For the source file of an aggregate. Both macros take the name of the class without its "ZV".

/// Completes a class of classes.inc, and defines its creator.
#define ZV_DEFINE(Name)                                          \
  ZV##Name* ZVDataObjFactory::New##Name(std::uint16_t version) { \
    return WithVersion(zvofx::New<ZV##Name>(), version);         \
  }                                                              \
  ZV_DETAIL_DEFINE(ZV##Name, &zvofx::CreateWith<&ZVDataObjFactory::New##Name>)

/// Completes a class for which the factory has no creator.
#define ZV_DEFINE_BASE(Name) ZV_DETAIL_DEFINE(ZV##Name, nullptr)

#define ZV_DETAIL_DEFINE(Class, creator)                                                  \
  Class::Class() { zvofx::Access::Construct(*this); }                                     \
  Class::~Class() = default;                                                              \
  constinit const zvofx::Schema Class::kSchema = zvofx::Access::SchemaOf<Class>(creator); \
  template struct zvofx::Link<Class>

namespace zvofx {

template <auto Create>
ZVDataObj* CreateWith() {
  ZVDataObj* object = (ZVDataObj::GetFactory()->*Create)(0);
  if (!object) ZVSetFireAlarm(ZVFA_NOMEMORY);
  return object;
}

/// The friend of every aggregate.
struct Access {
  /// A class whose objects do not start empty declares `void Initialize()`.
  template <class T>
  static void Construct(T& object) {
    if constexpr (T::kZVTag != ZVTAG_NONE) object.ZVDataObj::SetType(T::kZVTag);
    if constexpr (requires { requires std::is_same_v<decltype(&T::Initialize), void (T::*)()>; }) object.Initialize();
  }

  template <class T>
  static constexpr Schema SchemaOf(Creator create) {
    return {&T::ZVBase::kSchema, Tables<TableOwner<T>>::kTable, create,
            [](ZVDataObj& target, ZVDataObj& source) {
              return static_cast<T&>(target).DeepCopyFrom(static_cast<T*>(&source));
            },
            TagOfClass<T>()};
  }

 private:
  using Distances = std::make_integer_sequence<int, kMaxClassLines>;

  template <class T, int... Distance>
  static constexpr void DescribeOwnLines(Draft& draft, std::integer_sequence<int, Distance...>) {
    (T::ZVDescribe(draft, Line<Distance>()), ...);
  }

  template <class T>
  static constexpr void Describe(Draft& draft) {
    if constexpr (!std::is_same_v<T, ZVDataObj>) {
      Describe<typename T::ZVBase>(draft);
      draft.BeginClass(T::ZVClassOptions());
      DescribeOwnLines<T>(draft, Distances());
    }
  }

  template <class T, int... Distance>
  static constexpr bool AddsToItsBase(std::integer_sequence<int, Distance...>) {
    return T::ZVClassOptions() ||
           (std::is_void_v<decltype(T::ZVDescribe(std::declval<Draft&>(), Line<Distance>()))> || ...);
  }

  template <class T>
  static auto FindTableOwner() {
    if constexpr (std::is_same_v<T, ZVDataObj>) {
      return std::type_identity<T>();
    } else if constexpr (AddsToItsBase<T>(Distances())) {
      return std::type_identity<T>();
    } else {
      return FindTableOwner<typename T::ZVBase>();
    }
  }

  /// The nearest class, T or a base, that has lines or options.
  template <class T>
  using TableOwner = typename decltype(FindTableOwner<T>())::type;

  /// The one tag that objects of T stand for: T's own, or that of its base if it names none.
  template <class T>
  static constexpr ZVTagID TagOfClass() {
    if constexpr (std::is_same_v<T, ZVDataObj>) {
      return ZVTAG_NONE;
    } else if constexpr (T::kZVTag == ZVTAG_NONE) {
      return TagOfClass<typename T::ZVBase>();
    } else {
      return T::ZVClassOptions() & option::SeveralTags ? ZVTAG_NONE : T::kZVTag;
    }
  }

  template <std::size_t Count, class Item, std::size_t Capacity>
  static constexpr std::array<Item, Count> Trim(const FixedList<Item, Capacity>& list) {
    std::array<Item, Count> items{};
    for (std::size_t position = 0; position < Count; ++position) items[position] = list.items[position];
    return items;
  }

  template <std::size_t Count>
  static constexpr ZVArrayOfTags ViewOfTags(const std::array<ZVTagEntry, Count>& entries) {
    return {Count ? entries.data() : nullptr, Count};
  }

  template <class T>
  static constexpr Layout LayoutOf() {
    Draft draft;
    Describe<T>(draft);
    return draft.Finish();
  }

  template <class T>
  struct Tables {
    static constexpr Layout kLayout = LayoutOf<T>();  // never used at run time, so never emitted
    static constexpr auto kValid = Trim<kLayout.valid.count>(kLayout.valid);
    static constexpr auto kRequired = Trim<kLayout.required.count>(kLayout.required);
    static constexpr auto kFields = Trim<kLayout.fields.count>(kLayout.fields);
    static constexpr auto kRows = Trim<kLayout.rows.count>(kLayout.rows);
    static constexpr auto kWriteOrder = Trim<kLayout.writeOrder.count>(kLayout.writeOrder);
    static constexpr auto kChildOrder = Trim<kLayout.childOrder.count>(kLayout.childOrder);
    static constexpr auto kRules = Trim<kLayout.rules.count>(kLayout.rules);
    static constexpr Table kTable{
        kLayout.options, ViewOfTags(kValid), ViewOfTags(kRequired), kFields, kRows, kWriteOrder, kChildOrder,
        kRules,          kLayout.childRows};
  };
};

}  // namespace zvofx
