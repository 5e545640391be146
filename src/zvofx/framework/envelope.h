#pragma once

#include <zvofx/framework/storage.h>

#include <cstdint>
#include <span>

// What the classes of the envelope share. One class serves every message set, one every transaction wrapper and one
// every synchronization wrapper of a side; the object's own tag chooses its row in the tables of envelope.cpp.

namespace zvofx {

enum class Side : std::uint8_t { kRequest, kResponse };
enum class Layer : std::uint8_t { kMessageSet, kTransaction, kSynchronization };

/// Where a row departs from the rules of its layer.
enum Trait : std::uint16_t {
  // A message set needs a wrapper that is valid in it.
  kSignsOn = 1 << 0,          ///< It needs its sign-on instead.
  kAnyWrapper = 1 << 1,       ///< Any wrapper will do, and a response without one only logs that.
  kListsSecurities = 1 << 2,  ///< In a response, any wrapper will do, and so will SECLIST.

  // A transaction wrapper needs exactly one of its bodies, unless its status is an error.
  kAnyRequestBody = 1 << 3,  ///< Any body will do in a request.
  kOptionalAnswer = 1 << 4,  ///< A response needs no body.
  kSeveralAnswers = 1 << 5,  ///< A response may have met more than one.
  kMayBeUpToDate = 1 << 6,   ///< The status "up to date" excuses the body too.
  kNoExcuse = 1 << 7,        ///< No status excuses it.

  // A synchronization wrapper that can hold an account needs exactly one.
  kOptionalAccount = 1 << 8,

  kUnmapped = 1 << 9,  ///< MsgIDToTranWrapper and MsgIDToSyncWrapper never answer with this wrapper.
};

/// What an object with a certain tag may hold. False for a tag without a row.
struct Shape {
  ZVArrayOfTags valid;
  /// The valid tags but for those that the whole layer has, in the order of writing.
  std::span<const ZVTagID> members;
  unsigned traits = 0;

  explicit operator bool() const { return valid.count != 0; }
  /// The work of GetArrayOfValidTags.
  ZVFlag GetValidTags(ZVArrayOfTags& tags) const {
    if (*this) tags = valid;
    return valid.count != 0;
  }
};

Shape ShapeOf(Layer layer, Side side, ZVTagID tag);

/// The message sets that are valid in OFX, and the order in which they are written.
ZVArrayOfTags ValidMessageSets(Side side);
std::span<const ZVTagID> WrittenMessageSets(Side side);

/// The first request wrapper of the layer that has this member and is not kUnmapped, or 0.
ZVTagID RequestWrapperFor(Layer layer, ZVTagID member);

/// What makes the object for a tag. The second answers null unless the tag is that of a body of this side.
Creator CreatorOfWrapper(Side side, ZVTagID tag);
Creator CreatorOfBody(Side side, ZVTagID tag);
/// The class of the body with this tag on this side, or null.
const Schema* ClassOfBody(Side side, ZVTagID tag);

/// Whether the shape lists the tag for this version.
inline bool Lists(const Shape& shape, ZVTagID tag, std::uint16_t version) {
  return shape.valid.Find(tag, version) != ZVArrayOfTags::kNotListed;
}

/// Writes the items of `list` with this tag, if the tag is marked in `owner`.
inline ZVBuildStatus BuildGroup(const ZVDataObj& owner, const ChildList& list, ZVTagID tag, ZVBuilder* builder) {
  return owner.ValidateTag(tag) ? list.Build(builder, tag) : ZVBS_OK;
}

/// OpenItem through the list's setter, which a host may have overridden.
template <class Owner, class Item>
ZVParseStatus PushItem(Owner& owner, ZVTagID tag, const ChildList& list, ZVFlag (Owner::*set)(std::uint16_t, Item*),
                       Creator create = &Link<Item>::Create) {
  Item* item = Link<Item>::Down(create());
  if (!item) return ZVPS_NOOBJECT;
  item->SetType(tag);
  item->SetMsgSetVersion(owner.GetMsgSetVersion());
  const std::uint16_t index = list.Entries();
  if ((owner.*set)(index, item)) return owner.PushAndSetObject(item, ZVTAG_NONE);
  if (list.Get(index) != item) delete item;
  return ZVPS_NOTHANDLED;
}

}  // namespace zvofx
