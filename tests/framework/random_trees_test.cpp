// Random trees, grown through the setters that a host calls, each written, read back, copied and moved about. Whatever
// a host does with the objects it holds, a tree stays whole: it reads back to the same text, nothing leaks and nothing
// is freed twice (the sanitizers judge that).
//
// The suite grows a fixed number of trees from a fixed seed. scripts/generate-trees grows more, from any seed, through
// ZVOFX_TREE_SEED, ZVOFX_TREES and ZVOFX_FIRST_TREE. Tree K of a seed is the same however many are grown, and on every
// machine.

#include <gtest/gtest.h>
#include <support/log.h>
#include <support/random_trees.h>
#include <support/wire.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/envelope.h>
#include <zvofx/framework/schema.h>
#include <zvofx/zvofx.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#endif
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace zvofx::test {
namespace {

constexpr std::uint64_t kSeed = 1;
constexpr std::uint64_t kTrees = 1000;
/// A long run stops after this many trees that failed.
constexpr int kMostFailures = 25;

std::uint64_t Setting(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 0) : otherwise;
}

std::string NameOf(const ZVDataObj* object) { return object ? std::string(TagName(object->GetType())) : "null"; }

std::string Describe(const Place& place) {
  return NameOf(place.owner) + " holding " + NameOf(place.Held()) + (place.IsList() ? " in a list" : "");
}

struct Texts {
  std::string sgml, xml;
  bool operator==(const Texts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Texts& texts) { return out << texts.sgml << "\n  " << texts.xml; }

Texts TextsOf(ZVDataObj& object) { return {Written(object, Form::kSgml), Written(object, Form::kXml)}; }

/// Whether a parse logs the record for what a host may build: a random tree may lack what its classes require, and a
/// version 1 invoice reports each adjustment after its first, which it keeps.
bool IsForeseen(const Record& record) {
  if (record.warning == ZVPW_MISSINGTAG) return true;
  const auto* invoice = dynamic_cast<const ZVInvoice*>(record.object);
  return record.warning == ZVPW_EXTRAAGG && record.tag == ZVTAG_ADJUSTMENT && invoice &&
         invoice->GetMsgSetVersion() == 1;
}

/// What a parse logged beyond what IsForeseen allows, and its status if that is neither ZVPS_OK nor ZVPS_WARNINGS.
Records ParseWithoutSurprise(ZVDataObj& object, std::string_view text) {
  ClearLog();
  const ZVParseStatus status = ParseInto(object, text);
  Records log = TakeLog();
  std::erase_if(log, IsForeseen);
  if (status != ZVPS_OK && status != ZVPS_WARNINGS) log.push_back({.text = "status " + std::to_string(status)});
  return log;
}

/// Built in both forms, and each read back into a new object of the class, without a warning, to the same text.
testing::AssertionResult ReadsBackWhole(ZVDataObj& object) {
  for (const Form form : {Form::kSgml, Form::kXml}) {
    const std::string text = Written(object, form);
    const char* name = form == Form::kSgml ? "SGML" : "XML";
    if (text.starts_with("failed")) return testing::AssertionFailure() << "the " << name << " build " << text;
    const std::unique_ptr<ZVDataObj> reread = NewLike(object);
    if (!reread) return testing::AssertionSuccess();
    if (const Records log = ParseWithoutSurprise(*reread, text); !log.empty()) {
      auto failure = testing::AssertionFailure() << "reading back " << name << " logged";
      for (const Record& record : log) failure << "\n  " << record << " " << TagName(record.tag);
      return failure << "\n  from " << text;
    }
    const std::string again = Written(*reread, form);
    if (again != text) {
      return testing::AssertionFailure() << "read back, the " << name << " differs\n  built: " << text
                                         << "\n  again: " << again;
    }
  }
  return testing::AssertionSuccess();
}

/// One tree and a copy of it, and what moves them about.
class Trial {
 public:
  Trial(std::uint64_t seed, std::uint64_t number)
      : m_random(TreeSeed(seed, number)), m_grower(m_random), m_root(m_grower.NewTree(Depth())) {}

  void Run() {
    SCOPED_TRACE("a tree of " + NameOf(m_root.get()) + ", version " + std::to_string(m_root->GetMsgSetVersion()));
    EXPECT_EQ(m_grower.Refusals(), 0) << "a setter refused a valid value or child";
    ASSERT_TRUE(ReadsBackWhole(*m_root)) << "as grown";
    m_copy = NewLike(*m_root);
    ASSERT_NE(m_copy, nullptr);
    ClearLog();
    ASSERT_EQ(m_copy->DeepCopyFrom(m_root.get()), 1);
    EXPECT_EQ(TakeLog(), Records{});
    ASSERT_EQ(TextsOf(*m_copy), TextsOf(*m_root)) << "the copy";

    RefuseAHeldObject();
    SetAnObjectWhereItIs();
    DisconnectAndGiveElsewhere();
    GiveWhatThePlaceCannotWrite();
    CopyIntoAHeldObject();
    CopyFromWithinTheTarget();
    ParseIntoAHeldObject();
    CallHandlersOutsideAParse();
    RefuseCycles();
    GiveALanguageTwice();

    EXPECT_EQ(m_grower.Refusals(), 0) << "a setter refused a valid value or child";
    EXPECT_TRUE(ReadsBackWhole(*m_root)) << "after every move";
    EXPECT_TRUE(ReadsBackWhole(*m_copy)) << "the copy, after every move";
  }

 private:
  int Depth() { return 2 + static_cast<int>(m_random.Below(3)); }

  /// A random place of the tree that holds a child, or null when there is none.
  const Place* SomePlace(std::vector<Place>& places) {
    places = PlacesOf(*m_root);
    return places.empty() ? nullptr : &places[m_random.Below(places.size())];
  }

  void ExpectWhole(const char* after) {
    EXPECT_TRUE(ReadsBackWhole(*m_root)) << "after " << after;
    EXPECT_TRUE(ReadsBackWhole(*m_copy)) << "the copy, after " << after;
  }

  /// An object that one place holds is refused by the same place in the copy, which changes nothing.
  void RefuseAHeldObject() {
    std::vector<Place> places;
    const Place* place = SomePlace(places);
    if (!place) return;
    SCOPED_TRACE("refusing " + Describe(*place));
    const Place there = place->In(*m_copy);
    if (!there.owner) return;
    ZVDataObj* held = place->Held();
    const Texts tree = TextsOf(*m_root), copy = TextsOf(*m_copy);
    ClearLog();
    EXPECT_EQ(there.Give(held), 0);
    if (there.IsList()) {
      EXPECT_EQ(there.Append(held), 0);
    }
    EXPECT_EQ(TakeLog(), Records{});
    // Were it taken, the two trees would both delete it.
    for (const Place& other : PlacesOf(*m_copy)) {
      if (other.Held() != held) continue;
      ADD_FAILURE() << "the copy took it";
      other.TakeBack();
    }
    EXPECT_EQ(place->Held(), held);
    EXPECT_EQ(TextsOf(*m_root), tree);
    EXPECT_EQ(TextsOf(*m_copy), copy);
  }

  /// The object that a place holds, given to it again, stays.
  void SetAnObjectWhereItIs() {
    std::vector<Place> places;
    const Place* place = SomePlace(places);
    if (!place) return;
    SCOPED_TRACE("setting again " + Describe(*place));
    ZVDataObj* held = place->Held();
    const Texts before = TextsOf(*m_root);
    ClearLog();
    EXPECT_EQ(place->Give(held), 1);
    EXPECT_EQ(TakeLog(), Records{});
    EXPECT_EQ(place->Held(), held);
    EXPECT_EQ(TextsOf(*m_root), before);
  }

  /// A child that is disconnected is the caller's, who may give it back or to the same place in the copy.
  void DisconnectAndGiveElsewhere() {
    std::vector<Place> places;
    const Place* place = SomePlace(places);
    if (!place) return;
    SCOPED_TRACE("disconnecting " + Describe(*place));
    ZVDataObj* held = place->Held();
    const Texts before = TextsOf(*m_root);
    ZVDataObj* taken = place->TakeBack();
    EXPECT_EQ(taken, held);
    if (taken != held) return;
    EXPECT_FALSE(held->IsHeld());
    // In the copy it replaces its twin. A list closes up behind an item that it gives up, which then goes to its end.
    const Place there = place->In(*m_copy);
    if (there.owner && m_random.OneIn(2)) {
      EXPECT_EQ(there.Give(held), 1) << "in the copy";
    } else if (place->IsList()) {
      EXPECT_EQ(place->Append(held), 1) << "given back";
    } else {
      EXPECT_EQ(place->Give(held), 1) << "given back";
      EXPECT_EQ(TextsOf(*m_root), before) << "given back";
    }
    if (!held->IsHeld()) delete held;
    TakeLog();
    ExpectWhole("a disconnection");
  }

  /// A child that its place cannot write is held there all the same, unwritten, and the answer is 0.
  void GiveWhatThePlaceCannotWrite() {
    const std::vector<ZVDataObj*> objects = ObjectsOf(*m_root);
    const std::size_t start = m_random.Below(objects.size());
    std::uint8_t field = 0;
    ZVDataObj* misfit = nullptr;
    ZVDataObj* owner = nullptr;
    for (std::size_t i = 0; i < objects.size() && !misfit; ++i) {
      owner = objects[(start + i) % objects.size()];
      misfit = m_grower.NewMisfit(*owner, field, 1);
    }
    if (!misfit) return;
    const Place place{owner, {}, {field, 0}};
    SCOPED_TRACE("giving " + NameOf(misfit) + " to " + NameOf(owner) + ", which does not write it");
    ClearLog();
    EXPECT_EQ(place.IsList() ? place.Append(misfit) : place.Give(misfit), 0);
    EXPECT_TRUE(misfit->IsHeld()) << "it stays with the host";
    if (!misfit->IsHeld()) delete misfit;
    TakeLog();
    ExpectWhole("a child that its place does not write");
  }

  /// A held object made a copy of another keeps a tag that its place writes: the source's if the place takes it.
  void CopyIntoAHeldObject() {
    std::vector<Place> places;
    const Place* place = SomePlace(places);
    if (!place) return;
    ZVDataObj* held = place->Held();
    // Another object of the class, with another tag where its class has one, or an object of the tree. A copy takes
    // its source's version, so the source has the version of the held object.
    std::unique_ptr<ZVDataObj> relative;
    ZVDataObj* source = nullptr;
    if (m_random.OneIn(3)) {
      for (ZVDataObj* object : ObjectsOf(m_random.OneIn(2) ? *m_root : *m_copy)) {
        if (object != held && &object->GetSchema() == &held->GetSchema() && !IsWithin(*held, *object) &&
            object->GetMsgSetVersion() == held->GetMsgSetVersion() && (!source || m_random.OneIn(2))) {
          source = object;
        }
      }
    }
    if (!source) source = (relative = m_grower.NewRelative(*held, 1 + static_cast<int>(m_random.Below(2)))).get();
    if (!source) return;
    const bool inside = IsWithin(*source, *held);
    SCOPED_TRACE("copying " + NameOf(source) + " into " + Describe(*place));
    const std::vector<ZVTagID> tags = place->Tags();
    const bool takesTag = std::ranges::find(tags, source->GetType()) != tags.end();
    if (takesTag && dynamic_cast<ZVOFXBase*>(place->owner)) {
      // OFX takes one message set of each tag, and refuses to write two.
      for (const Place& sibling : PlacesOf(*place->owner)) {
        if (sibling.owner == place->owner && sibling.Held()->GetType() == source->GetType()) return;
      }
    }
    const ZVTagID before = held->GetType();
    const Texts expected = TextsOf(*source);
    ClearLog();
    ZVDataObj* target = held;
    const ZVFlag answer = m_random.OneIn(2) ? held->DeepCopyFrom(source) : zvofx::DeepCopyTo(source, &target);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(TakeLog(), Records{});
    EXPECT_EQ(target, held);
    EXPECT_EQ(place->Held(), held);
    EXPECT_EQ(held->GetType(), takesTag ? source->GetType() : before)
        << "the place writes " << (takesTag ? "the source's tag" : "only other tags");
    if (takesTag && !inside) {
      EXPECT_EQ(TextsOf(*held), expected);
    }
    ExpectWhole("a copy into a held object");
  }

  static bool IsWithin(const ZVDataObj& object, ZVDataObj& tree) {
    for (const ZVDataObj* member : ObjectsOf(tree)) {
      if (member == &object) return true;
    }
    return false;
  }

  /// A copy whose source lies inside the target ends equal to the source as it was: in the tree where an object holds
  /// one of its own class, and in a transaction wrapper whose body is another wrapper.
  void CopyFromWithinTheTarget() {
    for (ZVDataObj* object : ObjectsOf(*m_root)) {
      for (ZVDataObj* inner : ObjectsOf(*object)) {
        if (inner == object || &inner->GetSchema() != &object->GetSchema()) continue;
        SCOPED_TRACE("copying " + NameOf(inner) + " into " + NameOf(object) + " that holds it");
        const Texts expected = TextsOf(*inner);
        EXPECT_EQ(object->DeepCopyFrom(inner), 1);
        if (!object->IsHeld()) {
          EXPECT_EQ(TextsOf(*object), expected);
        }
        TakeLog();
        return ExpectWhole("a copy from within");
      }
    }
    std::vector<ZVDataObj*> wrappers;
    for (ZVDataObj* object : ObjectsOf(*m_root)) {
      if (dynamic_cast<ZVTransWrapperBase*>(object)) wrappers.push_back(object);
    }
    std::unique_ptr<ZVDataObj> outer = wrappers.empty() ? NewWrapper() : m_grower.NewRelative(*wrappers[0], 1);
    std::unique_ptr<ZVDataObj> inner = outer ? m_grower.NewRelative(*outer, 2) : nullptr;
    if (!inner) return;
    SCOPED_TRACE("copying the body " + NameOf(inner.get()) + " into its wrapper " + NameOf(outer.get()));
    const Texts expected = TextsOf(*inner);
    const Place body = BodyOf(*outer);
    body.Give(inner.get());
    if (!inner->IsHeld()) return;
    ZVDataObj* held = inner.release();
    ClearLog();
    EXPECT_EQ(outer->DeepCopyFrom(held), 1);
    EXPECT_EQ(TakeLog(), Records{});
    EXPECT_EQ(TextsOf(*outer), expected);
  }

  /// A new transaction wrapper of the tree's side, of a random tag, with a body.
  std::unique_ptr<ZVDataObj> NewWrapper() {
    const bool response = dynamic_cast<ZVTransRs*>(m_root.get()) || m_random.OneIn(2);
    std::unique_ptr<ZVDataObj> wrapper(response ? static_cast<ZVDataObj*>(new ZVTransRs)
                                                : static_cast<ZVDataObj*>(new ZVTransRq));
    wrapper->SetMsgSetVersion(m_root->GetMsgSetVersion());
    wrapper->SetType(response ? ZVTAG_STMTTRNRS : ZVTAG_STMTTRNRQ);
    return m_grower.NewRelative(*wrapper, 2);
  }

  /// The body slot of a transaction wrapper.
  static Place BodyOf(ZVDataObj& wrapper) {
    const Table& table = wrapper.GetSchema().table;
    for (std::uint8_t field = 0; field < table.fields.size(); ++field) {
      const bool hasRows = std::ranges::any_of(table.rows, [&](const Row& row) { return row.field == field; });
      if (table.fields[field].kind == Field::Kind::kChild && !hasRows) return {&wrapper, {}, {field, 0}};
    }
    return {};
  }

  /// A parse whose root is a held object fills it, and the tree stays whole.
  void ParseIntoAHeldObject() {
    std::vector<Place> places;
    const Place* place = SomePlace(places);
    if (!place) return;
    SCOPED_TRACE("parsing into " + Describe(*place));
    ZVDataObj* held = place->Held();
    std::unique_ptr<ZVDataObj> other(m_grower.NewChild(*place->owner, held->GetType(), 2));
    if (!other) other = NewLike(*held);
    if (!other) return;
    const Texts expected = TextsOf(*other);
    std::unique_ptr<ZVDataObj> empty = NewLike(*held);
    ClearLog();
    const std::vector<ZVTagID> tags = place->Tags();
    if (m_random.OneIn(2) && empty && std::ranges::find(tags, held->GetType()) != tags.end()) {
      // Into an empty object that the place holds now.
      EXPECT_EQ(place->Give(empty.get()), 1);
      if (!empty->IsHeld()) return;
      held = empty.release();
      TakeLog();
      EXPECT_EQ(ParseWithoutSurprise(*held, expected.sgml), Records{});
      EXPECT_EQ(TextsOf(*held), expected);
    } else {
      // Into the object that the tree has filled, which keeps what the text does not replace, so that the text may
      // not fit it (a form's state tax withheld may be set, and forbid what follows).
      ParseInto(*held, expected.sgml);
      TakeLog();
    }
    EXPECT_EQ(place->Held(), held);
    ExpectWhole("a parse into a held object");
  }

  /// Outside a parse, the handlers of tags change nothing and answer ZVPS_NOOBJECT, while those of elements set them.
  void CallHandlersOutsideAParse() {
    std::vector<ZVDataObj*> objects = ObjectsOf(*m_root);
    ZVDataObj& object = *objects[m_random.Below(objects.size())];
    SCOPED_TRACE("handlers of " + NameOf(&object));
    const Texts before = TextsOf(*m_root);
    const Table& table = object.GetSchema().table;
    std::vector<ZVTagID> children;
    std::vector<const Row*> elements;
    ZVArrayOfTags valid;
    object.GetArrayOfValidTags(valid);
    for (const ZVTagEntry& entry : valid) {
      if (!object.IsValidTag(entry.tag)) continue;
      const Row* row = nullptr;
      for (const Row& candidate : table.rows) {
        if (!row && candidate.tag == entry.tag && (candidate.mask & object.GetMsgSetVersion())) row = &candidate;
      }
      if (!row || row->kind == Field::Kind::kChild || row->kind == Field::Kind::kChildList) {
        if (!row || row->create) children.push_back(entry.tag);
      } else if (row->setText && !m_grower.ValueFor(object, *row).empty()) {
        elements.push_back(row);
      }
    }
    ClearLog();
    // A holder reads no child, in a parse or out of one.
    if (!children.empty() && !(table.options & option::Holder)) {
      const ZVTagID tag = m_random.Pick(children);
      EXPECT_EQ(object.HandleTagStart(FindTag(TagName(tag))), ZVPS_NOOBJECT) << TagName(tag);
    }
    if (const ZVTagDictionaryEntry* own = FindTag(TagName(object.GetType()))) {
      EXPECT_EQ(object.HandleTagEnd(own), ZVPS_NOOBJECT);
    }
    EXPECT_EQ(TakeLog(), Records{});
    EXPECT_EQ(TextsOf(*m_root), before);
    if (elements.empty()) return;

    const Row& row = *m_random.Pick(elements);
    const std::string value = m_grower.ValueFor(object, row);
    SCOPED_TRACE(std::string(TagName(row.tag)) + " " + value);
    const std::unique_ptr<ZVDataObj> twin = NewLike(object);
    ASSERT_TRUE(twin && twin->DeepCopyFrom(&object));
    row.setText(*twin, ZVString(value.c_str()));
    const ZVTagDictionaryEntry* entry = FindTag(TagName(row.tag));
    const ZVParseStatus status = m_random.OneIn(2) ? object.HandleTagElement(entry, value.c_str())
                                                   : object.HandleTagElement(entry, ZVString(value.c_str()));
    EXPECT_EQ(status, ZVPS_OK);
    EXPECT_EQ(TextsOf(object), TextsOf(*twin)) << "as its setter sets it";
    TakeLog();
    ExpectWhole("an element handler");
  }

  /// No object takes a tree that holds it, two or three levels up: neither the root of the tree, nor a wrapper that
  /// holds a wrapper.
  void RefuseCycles() {
    for (const Place& place : PlacesOf(*m_root)) {
      if (place.path.empty() || place.path.size() > 2) continue;
      const Texts before = TextsOf(*m_root);
      const ZVFlag answer = place.Give(m_root.get());
      if (m_root->IsHeld()) {
        ADD_FAILURE() << Describe(place) << " took the root of its tree";
        place.TakeBack();
        break;
      }
      EXPECT_EQ(answer, 0) << Describe(place);
      EXPECT_EQ(TextsOf(*m_root), before) << Describe(place);
      TakeLog();
    }
    // A chain of wrappers, each the body of the one before, whose last is offered the first.
    const std::size_t levels = 2 + m_random.Below(2);
    const std::unique_ptr<ZVDataObj> top = NewWrapper();
    if (!top) return;
    ZVDataObj* bottom = top.get();
    for (std::size_t level = 1; level < levels; ++level) {
      std::unique_ptr<ZVDataObj> next = m_grower.NewRelative(*bottom, 1);
      BodyOf(*bottom).Give(next.get());
      if (!next->IsHeld()) return;
      bottom = next.release();
    }
    SCOPED_TRACE("a cycle of " + std::to_string(levels) + " wrappers");
    const Texts before = TextsOf(*bottom);
    const Place body = BodyOf(*bottom);
    ClearLog();
    EXPECT_EQ(body.Give(top.get()), 0);
    EXPECT_EQ(TakeLog(), Records{});
    if (top->IsHeld()) {
      body.TakeBack();
    } else {
      EXPECT_EQ(TextsOf(*bottom), before);
    }
  }

  /// A language that a core holds is refused by every other core, and kept by its own place.
  void GiveALanguageTwice() {
    std::vector<ZVMessageSetCore*> cores;
    for (ZVDataObj* object : ObjectsOf(*m_root)) {
      if (auto* core = dynamic_cast<ZVMessageSetCore*>(object); core && core->GetNumLanguage()) cores.push_back(core);
    }
    const std::uint16_t version = m_root->GetMsgSetVersion() == 2 ? 2 : 1;
    std::unique_ptr<ZVMessageSetCore> own(ZVDataObj::GetFactory()->NewMessageSetCore(version));
    std::unique_ptr<ZVMessageSetCore> other(ZVDataObj::GetFactory()->NewMessageSetCore(version));
    ZVMessageSetCore* holder = cores.empty() ? own.get() : m_random.Pick(cores);
    if (cores.empty()) own->AppendLanguage(ZVString("ENG"));
    const std::uint16_t index = static_cast<std::uint16_t>(m_random.Below(holder->GetNumLanguage()));
    ZVLanguage* language = holder->GetLanguage(index);
    SCOPED_TRACE("giving a language of " + NameOf(holder) + " to another core");
    const Texts before = TextsOf(*holder);
    other->AppendLanguage(ZVString("FRA"));
    ClearLog();
    EXPECT_EQ(other->SetLanguage(0, language), 0);
    EXPECT_EQ(other->AppendLanguage(language), 0);
    EXPECT_EQ(holder->SetLanguage(index, language), 1) << "at its own place";
    EXPECT_EQ(TakeLog(), Records{});
    EXPECT_EQ(holder->GetLanguage(index), language);
    EXPECT_EQ(TextsOf(*holder), before);
    bool taken = false;
    for (std::uint16_t i = 0; i < other->GetNumLanguage(); ++i) taken = taken || other->GetLanguage(i) == language;
    if (taken) static_cast<void>(other.release());  // Both cores would delete it.
  }

  Random m_random;
  TreeGrower m_grower;
  std::unique_ptr<ZVDataObj> m_root;
  std::unique_ptr<ZVDataObj> m_copy;
};

/// The tree being grown, which a sanitizer that stops the process names.
std::uint64_t gSeed = 0, gTree = 0;

std::string HowToRepeat(std::uint64_t seed, std::uint64_t tree) {
  return "tree " + std::to_string(tree) + " of seed " + std::to_string(seed) + " (scripts/generate-trees " +
         std::to_string(seed) + " 1 " + std::to_string(tree) + ")";
}

/// Has a sanitizer that stops the process name the tree being grown.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZVOFX_NAMES_THE_TREE
#endif
#endif
struct NamingTheTree {
#ifdef ZVOFX_NAMES_THE_TREE
  NamingTheTree() {
    __sanitizer_set_death_callback([] {
      std::fflush(stdout);  // What the test printed before.
      std::cerr << "The sanitizer stopped " << HowToRepeat(gSeed, gTree) << '\n';
    });
  }
  ~NamingTheTree() { __sanitizer_set_death_callback(nullptr); }
#endif
};

TEST(RandomTrees, StayWholeWhateverTheHostDoesWithThem) {
  [[maybe_unused]] const NamingTheTree naming;
  const std::uint64_t seed = gSeed = Setting("ZVOFX_TREE_SEED", kSeed);
  const std::uint64_t first = Setting("ZVOFX_FIRST_TREE", 0);
  const std::uint64_t count = Setting("ZVOFX_TREES", kTrees);
  std::uint64_t grown = 0;
  int failed = 0;
  for (std::uint64_t number = first; number < first + count && failed < kMostFailures; ++number, ++grown) {
    SCOPED_TRACE(HowToRepeat(seed, gTree = number));
    const int before = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    Trial(seed, number).Run();
    if (testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > before) {
      std::cout << "Failed: " << HowToRepeat(seed, number) << '\n';
      ++failed;
    }
  }
  std::cout << grown << " trees of seed " << seed << " from tree " << first << ": " << failed << " failed\n";
}

}  // namespace
}  // namespace zvofx::test
