/*
 * Grows pseudo-random trees of library objects and finds, fills and empties the places where one
 * object holds another. A catalogue, built once, gathers the root classes, tags and sample words.
 * From a root, Fill and Grow call each other along the rows of the schema tables, or through the
 * envelope's own setters where a field has no rows, until the depth or the shared budget of
 * objects runs out. Values come from probing a scratch object, and the result is cached for later.
 * Setting a value clears the calling thread's parse log, so records a test needs must be taken
 * before growing.
 */
#include <support/random_trees.h>

#include <support/classes.h>
#include <support/log.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/envelope.h>
#include <zvofx/zvofx.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

namespace zvofx::test {
namespace {

using Kind = Field::Kind;

/// The length limits of the library's texts.
constexpr std::uint16_t kLimits[] = {1,   2,   3,   4,   5,   6,   7,    8,    9,    10,   11,   12,
                                     16,  20,  22,  32,  36,  40,  50,   60,   64,   80,   96,   100,
                                     120, 171, 255, 360, 390, 512, 1000, 1024, 1280, 2000, 2048, 10000};

// The loop body runs at least once, so 0 gives "0". For 37 the remainder 1 is written first, then
// the quotient 1 goes in front, giving "11".
std::string Base36(std::uint32_t number) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[number % 36]);
    number /= 36;
  } while (number);
  return digits;
}

// No answer means that the object is outside the envelope, and callers use it as that test too.
std::optional<Side> SideOf(const ZVDataObj& object) {
  if (dynamic_cast<const ZVRequest*>(&object) || dynamic_cast<const ZVMessageSetRq*>(&object) ||
      dynamic_cast<const ZVTransRq*>(&object) || dynamic_cast<const ZVSyncRq*>(&object)) {
    return Side::kRequest;
  }
  if (dynamic_cast<const ZVResponse*>(&object) || dynamic_cast<const ZVMessageSetRs*>(&object) ||
      dynamic_cast<const ZVTransRs*>(&object) || dynamic_cast<const ZVSyncRs*>(&object)) {
    return Side::kResponse;
  }
  return std::nullopt;
}

/// What makes the child with this tag in a class of the envelope, whose tables have no rows for its children.
Creator EnvelopeCreator(const ZVDataObj& owner, ZVTagID tag) {
  const std::optional<Side> side = SideOf(owner);
  if (!side) return nullptr;
  if (dynamic_cast<const ZVOFXBase*>(&owner)) {
    return *side == Side::kRequest ? &Link<ZVMessageSetRq>::Create : &Link<ZVMessageSetRs>::Create;
  }
  if (dynamic_cast<const ZVTransWrapperBase*>(&owner)) return CreatorOfBody(*side, tag);
  // What is left holds synchronizations or transaction wrappers, and the tag alone tells which of
  // them to make.
  if (ShapeOf(Layer::kSynchronization, *side, tag)) {
    return *side == Side::kRequest ? &Link<ZVSyncRq>::Create : &Link<ZVSyncRs>::Create;
  }
  return CreatorOfWrapper(*side, tag);
}

/// The row of the tag that applies to the object's version, or else its first row.
const Row* RowOf(const ZVDataObj& object, ZVTagID tag) {
  const Row* first = nullptr;
  for (const Row& row : object.GetSchema().table.rows) {
    if (row.tag != tag) continue;
    // The version number itself serves as the bit: version 1 tests bit 0 and version 2 tests bit
    // 1, so a mask of 3 fits both.
    if (row.mask & object.GetMsgSetVersion()) return &row;
    if (!first) first = &row;
  }
  return first;
}

// A child field without rows belongs to the envelope and has to be filled through the class's own
// setters.
bool HasRows(const ZVDataObj& owner, std::uint8_t field) {
  return std::ranges::any_of(owner.GetSchema().table.rows, [&](const Row& row) { return row.field == field; });
}

/// What the tests know of every class, gathered once.
struct Catalogue {
  Catalogue();

  std::vector<const FactoryClass*> roots;
  /// The tags that objects of a class have somewhere.
  std::map<const Schema*, std::vector<ZVTagID>> tagsOf;
  /// The texts of each element in the fixtures, and every word among them.
  std::map<ZVTagID, std::vector<std::string>> fixtureValues;
  std::vector<std::string> words;
  /// The tags of the bodies of transaction wrappers, of requests and of responses.
  std::vector<ZVTagID> bodies[2];

 private:
  void Note(const Schema& schema, ZVTagID tag) {
    // The entry is made even when there is no tag to note, so a class can be known with an empty
    // list, and readers must allow for that.
    std::vector<ZVTagID>& tags = tagsOf[&schema];
    if (tag && std::ranges::find(tags, tag) == tags.end()) tags.push_back(tag);
  }
  void ReadFixtures();
};

Catalogue::Catalogue() {
  for (const FactoryClass& of : FactoryClasses()) {
    bool writable = false;
    for (const std::uint16_t version : {std::uint16_t{1}, std::uint16_t{2}}) {
      const std::unique_ptr<ZVDataObj> probe(of.create(version));
      // Stops at the first version that makes nothing, so a class missing in version 1 is no root,
      // while one missing only in version 2 keeps the verdict of version 1.
      if (!probe || dynamic_cast<ZVFile*>(probe.get())) break;
      const Table& table = probe->GetSchema().table;
      Note(probe->GetSchema(), probe->GetType());
      for (const Row& row : table.rows) {
        if (row.schema) Note(row.schema(), row.tag);
      }
      // A root must not be a mere holder, needs a tag or a side of its own, and needs valid tags
      // unless it is of the envelope.
      writable = !(table.options & option::Holder) && (probe->GetType() || SideOf(*probe)) &&
                 (table.valid.count || SideOf(*probe));
    }
    // Keeps a pointer into the factory's array, which therefore has to outlive the catalogue.
    if (writable) roots.push_back(&of);
  }
  for (const Side side : {Side::kRequest, Side::kResponse}) {
    for (std::size_t tag = 1; tag < kTagLimit; ++tag) {
      for (const Creator create :
           {CreatorOfWrapper(side, static_cast<ZVTagID>(tag)), CreatorOfBody(side, static_cast<ZVTagID>(tag))}) {
        if (!create) continue;
        // The loop mixes wrapper and body creators, so the comparison tells which one this is.
        // Only bodies go into the list that NewMisfit draws from.
        if (create == CreatorOfBody(side, static_cast<ZVTagID>(tag))) {
          bodies[side == Side::kRequest ? 0 : 1].push_back(static_cast<ZVTagID>(tag));
        }
        // A class of the envelope takes a tag only if it has a table for it.
        const std::unique_ptr<ZVDataObj> object(create());
        ZVArrayOfTags valid;
        if (!object) continue;
        object->SetType(static_cast<ZVTagID>(tag));
        if (object->GetArrayOfValidTags(valid)) Note(object->GetSchema(), static_cast<ZVTagID>(tag));
      }
    }
    const Schema& set = side == Side::kRequest ? ZVMessageSetRq::kSchema : ZVMessageSetRs::kSchema;
    for (const ZVTagEntry& entry : ValidMessageSets(side)) Note(set, entry.tag);
  }
  ReadFixtures();
}

void Catalogue::ReadFixtures() {
  // Matches a line that holds one element with its end tag, such as "<NAME>Ann</NAME>". An SGML
  // line without an end tag, or one with nested elements, does not match.
  const std::regex element(R"(^\s*<([A-Z0-9.]+)>([^<]+)</\1>\s*$)");
  const std::regex word(R"([A-Z][A-Z0-9]*)");
  std::set<std::string> seenWords;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZVOFX_TEST_DATA)) {
    if (entry.path().extension() == ".ofx") paths.push_back(entry.path());
  }
  std::ranges::sort(paths);  // A folder lists its files in any order.
  for (const std::filesystem::path& path : paths) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
      std::smatch match;
      if (!std::regex_match(line, match, element)) continue;
      const ZVTagDictionaryEntry* tag = FindTag(match[1].str());
      if (!tag) continue;
      std::vector<std::string>& values = fixtureValues[tag->id];
      const std::string value = match[2].str();
      if (std::ranges::find(values, value) == values.end()) values.push_back(value);
      // Only values in capitals and digits count as words: "CHECKING" does, "Ann" does not. The
      // match is tested first, so that the set holds nothing but words.
      if (std::regex_match(value, word) && seenWords.insert(value).second) words.push_back(value);
    }
  }
}

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
}

/// Whether the setter of the row takes the text as it is, without a word in the log.
bool Takes(ZVDataObj& object, const Row& row, const std::string& text, Warnings* warnings = nullptr) {
  // Emptying the log first makes sure that what is read below comes from this one call. The text
  // stays in the object when it is accepted, which is how SetValue fills a tree.
  ClearLog();
  const ZVFlag answer = row.setText(object, ZVString(text.c_str()));
  const Warnings logged = TakeWarnings();
  if (warnings) *warnings = logged;
  return answer == 1 && logged.empty();
}

}  // namespace

// This is SplitMix64: the state moves on by a fixed odd step, and two rounds of shift and multiply
// scatter its bits. The same seed gives the same sequence on every platform, which keeps trees
// reproducible.
std::uint64_t Random::Next() {
  std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The count must not be zero. The answer lies between 0 and count - 1, with a bias too small to
// matter for counts this low.
std::size_t Random::Below(std::size_t count) { return static_cast<std::size_t>(Next() % count); }

// Any tree can be grown again from the run's seed and its number, without growing the ones before
// it.
std::uint64_t TreeSeed(std::uint64_t seed, std::uint64_t tree) {
  Random mixer(seed ^ (tree * 0xD1B54A32D192ED03ULL));
  return mixer.Next();
}

// Places.

bool Place::IsList() const { return owner->GetSchema().table.fields[step.field].kind == Kind::kChildList; }

// The object is only lent and stays with its owner. TakeBack is the way to get it out.
ZVDataObj* Place::Held() const {
  const Field& field = owner->GetSchema().table.fields[step.field];
  return IsList() ? ListOf(*owner, field).Get(step.index) : SlotOf(*owner, field).get();
}

std::vector<ZVTagID> Place::Tags() const {
  std::vector<ZVTagID> tags;
  // A field with rows accepts the tags of its own rows. One without rows accepts the valid tags of
  // the class that no row claims.
  if (HasRows(*owner, step.field)) {
    for (const Row& row : owner->GetSchema().table.rows) {
      if (row.field == step.field && owner->IsValidTag(row.tag)) tags.push_back(row.tag);
    }
    return tags;
  }
  ZVArrayOfTags valid;
  if (!owner->GetArrayOfValidTags(valid)) return tags;
  for (const ZVTagEntry& entry : valid) {
    if (!RowOf(*owner, entry.tag) && owner->IsValidTag(entry.tag)) tags.push_back(entry.tag);
  }
  return tags;
}

// Finds the same place in another tree of the same shape, such as a copy, by walking the path from
// its root. If a step leads to nothing, the owner of the answer is null, which the caller must
// check before using the place.
Place Place::In(ZVDataObj& root) const {
  ZVDataObj* object = &root;
  for (const Step& down : path) {
    if (object) object = Place{object, {}, down}.Held();
  }
  return {object, path, step};
}

namespace {

/// The public setter of a list of the envelope, for an item of its class: at the index, or else at the end.
template <class Owner, class Item>
std::optional<ZVFlag> SetThrough(ZVDataObj& owner, ZVFlag (Owner::*set)(std::uint16_t, Item*),
                                 std::uint16_t (Owner::*count)() const, std::optional<std::uint16_t> index,
                                 ZVDataObj* child) {
  auto* typed = dynamic_cast<Owner*>(&owner);
  Item* item = Link<Item>::Down(child);
  // No answer says that the setter does not suit these classes, which differs from a setter that
  // was called and refused.
  if (!typed || !item) return std::nullopt;
  // Without an index the count is used, so a list of three items gets the new one at index 3.
  return (typed->*set)(index ? *index : (typed->*count)(), item);
}

/// The envelope's slots and lists have no rows. Its own setters take a child, as a host calls them.
std::optional<ZVFlag> GiveToEnvelope(ZVDataObj& owner, bool isList, std::optional<std::uint16_t> index,
                                     ZVDataObj* child) {
  if (!isList) {
    auto* wrapper = dynamic_cast<ZVTransWrapperBase*>(&owner);
    ZVTransBase* body = Link<ZVTransBase>::Down(child);
    if (wrapper && body) return wrapper->SetActualTrans(body);
    return std::nullopt;
  }
  // The list is complete before the loop reads it, so all of these calls are made. The casts
  // inside SetThrough keep a setter from running for an owner or a child of another class.
  for (const std::optional<ZVFlag>& answer : {
           SetThrough(owner, &ZVRequest::SetMessageSet, &ZVRequest::GetNumMessageSet, index, child),
           SetThrough(owner, &ZVResponse::SetMessageSet, &ZVResponse::GetNumMessageSet, index, child),
           SetThrough(owner, &ZVMessageSetRq::SetSync, &ZVMessageSetRq::GetNumSync, index, child),
           SetThrough(owner, &ZVMessageSetRq::SetTrans, &ZVMessageSetRq::GetNumTrans, index, child),
           SetThrough(owner, &ZVMessageSetRs::SetSync, &ZVMessageSetRs::GetNumSync, index, child),
           SetThrough(owner, &ZVMessageSetRs::SetTrans, &ZVMessageSetRs::GetNumTrans, index, child),
           SetThrough(owner, &ZVSyncRq::SetTrans, &ZVSyncRq::GetNumTrans, index, child),
           SetThrough(owner, &ZVSyncRs::SetTrans, &ZVSyncRs::GetNumTrans, index, child),
       }) {
    if (answer) return answer;
  }
  return std::nullopt;
}

}  // namespace

ZVFlag Place::GiveAt(std::optional<std::uint16_t> index, ZVDataObj* child) const {
  const Table& table = owner->GetSchema().table;
  const Field& field = table.fields[step.field];
  if (!HasRows(*owner, step.field)) {
    // Any answer is final here, a refusal included. Only when no envelope setter suits does the
    // child go on to the general path below.
    if (const std::optional<ZVFlag> answer = GiveToEnvelope(*owner, IsList(), index, child)) return *answer;
  }
  // The row of the child's tag, or the first one whose setter names its tag.
  const Row* row = nullptr;
  for (const Row& candidate : table.rows) {
    if (candidate.field != step.field) continue;
    // A matching row is replaced by a later one as long as it does not cover the owner's version.
    // If none covers it, the last match stays.
    if (child && candidate.tag == child->GetType() && (!row || !(row->mask & owner->GetMsgSetVersion()))) {
      row = &candidate;
    }
  }
  for (const Row& candidate : table.rows) {
    // Reached without a row when the child is null or its tag has none in this field.
    if (!row && candidate.field == step.field && !candidate.byKind) row = &candidate;
  }
  // What the setter of the row does: a setter of one tag names it, that of a slot or list of several names none.
  const ZVTagID named = row && !row->byKind ? row->tag : ZVTAG_NONE;
  const Options options = row ? row->options : 0;
  if (!IsList()) return SetChild(*owner, named, SlotOf(*owner, field), child, options);
  ChildList& list = ListOf(*owner, field);
  return SetItem(*owner, named, list, index ? *index : list.Entries(), child, options);
}

ZVFlag Place::Give(ZVDataObj* child) const { return GiveAt(step.index, child); }

ZVFlag Place::Append(ZVDataObj* child) const { return GiveAt(std::nullopt, child); }

// The caller owns what comes back. Null means that nothing was there or that the list did not let
// go of it.
ZVDataObj* Place::TakeBack() const {
  const Field& field = owner->GetSchema().table.fields[step.field];
  if (!IsList()) return ReleaseChild(*owner, SlotOf(*owner, field));
  ChildList& list = ListOf(*owner, field);
  // Fetched before it is unset, because afterwards the index may name another item.
  ZVDataObj* item = list.Get(step.index);
  return item && list.UnSet(step.index) ? item : nullptr;
}

namespace {

// Walks depth first and lists a parent before what it holds. The tree must not change meanwhile,
// as each list's count is read once.
void Collect(ZVDataObj& object, Path& path, std::vector<Place>* places, std::vector<ZVDataObj*>* objects) {
  if (objects) objects->push_back(&object);
  const Table& table = object.GetSchema().table;
  for (std::uint8_t field = 0; field < table.fields.size(); ++field) {
    const Kind kind = table.fields[field].kind;
    if (kind != Kind::kChild && kind != Kind::kChildList) continue;
    // A slot is treated as a list of one, with index 0.
    const std::uint16_t count = kind == Kind::kChild ? 1 : ListOf(object, table.fields[field]).Entries();
    for (std::uint16_t index = 0; index < count; ++index) {
      const Place place{&object, path, {field, index}};
      ZVDataObj* held = place.Held();
      if (!held) continue;
      if (places) places->push_back(place);
      // Pushed after the place is recorded, so a place's path leads to its owner and leaves out
      // its own step. The pop restores it for the next sibling.
      path.push_back(place.step);
      Collect(*held, path, places, objects);
      path.pop_back();
    }
  }
}

}  // namespace

// The root is not among them, since nothing holds it, whereas ObjectsOf puts it first.
std::vector<Place> PlacesOf(ZVDataObj& root) {
  std::vector<Place> places;
  Path path;
  Collect(root, path, &places, nullptr);
  return places;
}

std::vector<ZVDataObj*> ObjectsOf(ZVDataObj& root) {
  std::vector<ZVDataObj*> objects;
  Path path;
  Collect(root, path, nullptr, &objects);
  return objects;
}

// The new object has the same class, version and tag but none of the values or children. It is
// null when the schema has no creator or the creator makes nothing.
std::unique_ptr<ZVDataObj> NewLike(const ZVDataObj& object) {
  const Creator create = object.GetSchema().create;
  std::unique_ptr<ZVDataObj> like(create ? create() : nullptr);
  if (!like) return like;
  like->SetMsgSetVersion(object.GetMsgSetVersion());
  like->SetType(object.GetType());
  return like;
}

// Values.

struct TreeGrower::ValueKind {
  enum class Is { kNone, kText, kFlag, kDateTime, kTime, kSignedAmount, kAmount, kSignedNumber, kNumber, kWord };

  // The limit matters only for kText and the words only for kWord. kNone means that no probe was
  // accepted, and such a value is left unset.
  Is is = Is::kNone;
  std::uint16_t limit = 0;
  std::vector<std::string> words;
};

// Builds the catalogue before any tree is grown. It then stays in memory until the program ends.
TreeGrower::TreeGrower(Random& random) : m_random(random) { TheCatalogue(); }

const TreeGrower::ValueKind& TreeGrower::KindOf(const ZVDataObj& object, const Row& row) {
  // What each element takes is learnt once, for every grower.
  static std::map<KindKey, std::unique_ptr<ValueKind>> kinds;
  // The map owns each kind through a pointer, so the references handed out stay valid as others
  // are added. The map has no lock, so growers must not run on two threads at once.
  std::unique_ptr<ValueKind>& known =
      kinds[{&object.GetSchema(), object.GetType(), object.GetMsgSetVersion(), row.tag}];
  if (known) return *known;
  known = std::make_unique<ValueKind>();
  ValueKind& kind = *known;
  // Learnt from a new object of the class, so that the tree's own setters are called only with what they take.
  const std::unique_ptr<ZVDataObj> scratch = NewLike(object);
  if (!scratch || !row.setText) return kind;
  using Is = ValueKind::Is;
  Warnings warnings;
  // No number, date or flag contains "#", so a setter that takes it takes free text. So does one
  // whose only complaint about "#1" is its length.
  if (Takes(*scratch, row, "#") || (!Takes(*scratch, row, "#1", &warnings) && warnings == Warnings{ZVPW_TOOLONG})) {
    kind.is = Is::kText;
    kind.limit = 64;
    // Tries one character more than each limit, in rising order, and the first complaint names the
    // limit: 23 characters pass and 33 do not, so it is 32. The table must stay sorted, and a
    // limit missing from it would be taken for the next larger one. Without any complaint 64
    // stays.
    for (const std::uint16_t limit : kLimits) {
      Takes(*scratch, row, std::string(limit + 1U, 'a'), &warnings);
      if (!warnings.empty()) {
        kind.limit = limit;
        break;
      }
    }
    return kind;
  }
  // The order matters, because the first accepted probe decides. A setter for signed amounts would
  // also take "12", so the more demanding texts come before the plainer ones.
  const std::pair<Is, const char*> probes[] = {
      {Is::kDateTime, "20240115103000.123[-5:EST]"},
      {Is::kTime, "103000.123[-5:EST]"},
      {Is::kSignedAmount, "-1234.56"},
      {Is::kAmount, "12.5"},
      {Is::kSignedNumber, "-12"},
      {Is::kNumber, "12"},
  };
  // Both letters must pass, so a list of words that happens to contain just one of them is not
  // taken for a flag.
  if (Takes(*scratch, row, "Y") && Takes(*scratch, row, "N")) {
    kind.is = Is::kFlag;
    return kind;
  }
  for (const auto& [is, text] : probes) {
    if (Takes(*scratch, row, text)) {
      kind.is = is;
      // A rate is drawn as a plain amount, without a sign and with a whole part below 100, even if
      // its setter takes a minus.
      if ((row.options & option::AsRate) && is == Is::kSignedAmount) kind.is = Is::kAmount;
      return kind;
    }
  }
  const Catalogue& catalogue = TheCatalogue();
  const auto values = catalogue.fixtureValues.find(row.tag);
  // The words that fixtures use for this very tag come first. The list of all words is tried only
  // when none of those is accepted.
  for (const std::vector<std::string>* candidates :
       {values == catalogue.fixtureValues.end() ? nullptr : &values->second, &catalogue.words}) {
    if (!candidates) continue;
    for (const std::string& word : *candidates) {
      if (Takes(*scratch, row, word)) kind.words.push_back(word);
    }
    if (!kind.words.empty()) {
      kind.is = Is::kWord;
      break;
    }
  }
  return kind;
}

std::string TreeGrower::ValueFor(const ZVDataObj& object, const Row& row) {
  using Is = ValueKind::Is;
  const ValueKind& kind = KindOf(object, row);
  // Goes up with every call, so that texts from one grower differ as far as their limits allow.
  const std::uint32_t serial = ++m_serial;
  char text[64];
  const auto format = [&](const char* layout, auto... values) {
    std::snprintf(text, sizeof text, layout, values...);
    return std::string(text);
  };
  const auto below = [&](std::size_t count) { return static_cast<int>(m_random.Below(count)); };
  const char* const zones[] = {"", "[-5:EST]", "[0:GMT]", "[+1:CET]", "[-3.50:NST]"};
  const auto time = [&] {
    // Hours, minutes and seconds of 9, 30 and 5 give "093005", to which milliseconds and a zone
    // may be added.
    std::string clock = format("%02d%02d%02d", below(24), below(60), below(60));
    if (m_random.OneIn(2)) clock += format(".%03d", below(1000));
    return clock + zones[below(5)];
  };
  switch (kind.is) {
    case Is::kNone: return {};
    case Is::kText: {
      // Distinct, and now and then with what the writer has to escape.
      std::string value = Base36(serial);
      const char* const dressings[] = {"V", "Value ", "R&D ", "a<b>", "Q"};
      const std::string dressing = dressings[below(5)];
      // The dressing is added only if it fits. With limit 5 and serial 37, "Value " and "11" would
      // make eight characters, so "11" stands alone.
      if (dressing.size() + value.size() <= kind.limit) value = dressing + value;
      // Keeps the last digits, which change fastest. With limit 1, "11" becomes "1", and values
      // repeat after 36 serials.
      if (value.size() > kind.limit) value = value.substr(value.size() - kind.limit);
      return value;
    }
    case Is::kFlag: return m_random.OneIn(2) ? "Y" : "N";
    case Is::kDateTime: {
      // The day ends at 28, so every month has it. The years run from 1990 to 2029.
      std::string date = format("%04d%02d%02d", 1990 + below(40), 1 + below(12), 1 + below(28));
      return m_random.OneIn(3) ? date : date + time();
    }
    case Is::kTime: return time();
    case Is::kSignedAmount:
    case Is::kAmount: {
      const bool negative = kind.is == Is::kSignedAmount && m_random.OneIn(2);
      const int whole = kind.is == Is::kAmount ? below(100) : below(1000000);
      const int decimals = below(3);
      // Starts at 1, so a written fraction is never zero. A 5 becomes ".5" with one decimal and
      // ".05" with two.
      const int fraction = decimals == 0 ? 0 : 1 + below(decimals == 1 ? 9 : 99);
      std::string amount = (negative ? "-" : "") + std::to_string(whole);
      if (decimals) amount += format(decimals == 1 ? ".%01d" : ".%02d", fraction);
      return amount;
    }
    // Gives -9999 to 10000.
    case Is::kSignedNumber: return std::to_string(below(20000) - 9999);
    case Is::kNumber: return std::to_string(below(10000));
    case Is::kWord: return m_random.Pick(kind.words);
  }
  return {};
}

void TreeGrower::SetValue(ZVDataObj& object, const Row& row) {
  const std::string text = ValueFor(object, row);
  if (text.empty()) return;
  // A refusal is only counted, so growing goes on and the test can check the count afterwards.
  if (!Takes(object, row, text)) ++m_refusals;
}

// Children.

ZVDataObj* TreeGrower::NewChild(const ZVDataObj& owner, ZVTagID tag, int depth) {
  // Each public call starts a new budget, which all objects grown below it share. The caller owns
  // the result.
  m_budget = kSmallTree;
  return Grow(owner, tag, depth);
}

ZVDataObj* TreeGrower::Grow(const ZVDataObj& owner, ZVTagID tag, int depth) {
  const Row* row = RowOf(owner, tag);
  const Creator create = row ? row->create : EnvelopeCreator(owner, tag);
  ZVDataObj* child = create ? create() : nullptr;
  if (!child) return nullptr;
  // Only objects that were really made are paid for. The budget may fall below zero, which Fill
  // treats as spent.
  --m_budget;
  // As a parse gives it.
  child->SetMsgSetVersion(owner.GetMsgSetVersion());
  // Must come before Fill, which asks the child for its valid tags and picks rows by its version.
  child->SetType(tag);
  Fill(*child, depth);
  return child;
}

// Makes a child whose tag the owner does not count as valid, for a field that could hold its
// class. The field is written only on success. Null means that there is no such tag or that
// creation failed, and otherwise the caller owns the child.
ZVDataObj* TreeGrower::NewMisfit(const ZVDataObj& owner, std::uint8_t& field, int depth) {
  m_budget = kSmallTree;
  struct Candidate {
    std::uint8_t field;
    ZVTagID tag;
    Creator create;
  };
  std::vector<Candidate> candidates;
  const Table& table = owner.GetSchema().table;
  for (const Row& row : table.rows) {
    if (row.create && row.field != Row::kNoField && !owner.IsValidTag(row.tag)) {
      candidates.push_back({row.field, row.tag, row.create});
    }
  }
  const std::optional<Side> side = SideOf(owner);
  // The slot of a wrapper has no rows, so its candidates are the bodies of the same side that are
  // not valid in this wrapper.
  if (side && dynamic_cast<const ZVTransWrapperBase*>(&owner)) {
    for (std::uint8_t slot = 0; slot < table.fields.size(); ++slot) {
      if (table.fields[slot].kind != Kind::kChild || HasRows(owner, slot)) continue;
      for (const ZVTagID tag : TheCatalogue().bodies[*side == Side::kRequest ? 0 : 1]) {
        if (!owner.IsValidTag(tag)) candidates.push_back({slot, tag, CreatorOfBody(*side, tag)});
      }
      break;
    }
  }
  if (candidates.empty()) return nullptr;
  const Candidate& chosen = m_random.Pick(candidates);
  ZVDataObj* child = chosen.create();
  if (!child) return nullptr;
  child->SetMsgSetVersion(owner.GetMsgSetVersion());
  child->SetType(chosen.tag);
  Fill(*child, depth);
  field = chosen.field;
  return child;
}

// Makes another object of the class under a different tag where the catalogue knows one. Otherwise
// the tag stays the same, and only the contents differ.
std::unique_ptr<ZVDataObj> TreeGrower::NewRelative(const ZVDataObj& like, int depth) {
  m_budget = kSmallTree;
  std::unique_ptr<ZVDataObj> relative = NewLike(like);
  if (!relative) return relative;
  std::vector<ZVTagID> tags;
  if (const auto known = TheCatalogue().tagsOf.find(&like.GetSchema()); known != TheCatalogue().tagsOf.end()) {
    for (const ZVTagID tag : known->second) {
      if (tag != like.GetType()) tags.push_back(tag);
    }
  }
  if (!tags.empty()) relative->SetType(m_random.Pick(tags));
  Fill(*relative, depth);
  return relative;
}

void TreeGrower::AddChild(ZVDataObj& object, std::uint8_t field, ZVTagID tag, int depth) {
  ZVDataObj* child = Grow(object, tag, depth);
  if (!child) return;
  const Place place{&object, {}, {field, 0}};
  // The index 0 in the place is meant for a slot. A list gets the child at its end, so earlier
  // items are kept.
  const ZVFlag answer = place.IsList() ? place.Append(child) : place.Give(child);
  if (answer != 1) ++m_refusals;
  // An accepted child belongs to the object from now on. One that was refused still belongs to
  // this method.
  if (!child->IsHeld()) delete child;
}

// Leaves out the tags that have a row, since the loop over rows in Fill has dealt with those
// already.
std::vector<ZVTagID> TreeGrower::EnvelopeTags(const ZVDataObj& object) const {
  std::vector<ZVTagID> tags;
  ZVArrayOfTags valid;
  if (!object.GetArrayOfValidTags(valid)) return tags;
  for (const ZVTagEntry& entry : valid) {
    // A table may list a tag twice, for two versions.
    if (!RowOf(object, entry.tag) && object.IsValidTag(entry.tag) && EnvelopeCreator(object, entry.tag) &&
        std::ranges::find(tags, entry.tag) == tags.end()) {
      tags.push_back(entry.tag);
    }
  }
  return tags;
}

void TreeGrower::Fill(ZVDataObj& object, int depth) {
  // With depth 0 values are still set but no children are added, so a spent budget ends the
  // recursion without leaving the object blank.
  if (m_budget <= 0) depth = 0;
  ZVArrayOfTags valid;
  if (!object.GetArrayOfValidTags(valid)) return;
  std::set<std::uint8_t> filled;
  for (const ZVTagEntry& entry : valid) {
    const Row* row = RowOf(object, entry.tag);
    if (!row || !object.IsValidTag(entry.tag)) continue;
    switch (row->kind) {
      case Kind::kValue:
        if (row->setText && !m_random.OneIn(3)) SetValue(object, *row);
        break;
      case Kind::kValueList:
        // Sets up to two values, or none at all.
        for (std::size_t count = m_random.Below(3); row->setText && count > 0; --count) SetValue(object, *row);
        break;
      case Kind::kChild:
        // One child for a slot, whichever of its tags.
        if (depth > 0 && m_budget > 0 && row->create && !filled.contains(row->field) && m_random.OneIn(2)) {
          // Remembers the field and not the tag, because several tags can share one slot and a
          // second child would contend with the first.
          filled.insert(row->field);
          AddChild(object, row->field, entry.tag, depth - 1);
        }
        break;
      case Kind::kChildList:
        if (depth > 0 && m_budget > 0 && row->create && !m_random.OneIn(3)) {
          for (std::size_t count = 1 + m_random.Below(2); count > 0; --count) {
            AddChild(object, row->field, entry.tag, depth - 1);
          }
        }
        break;
    }
  }
  if (depth <= 0) return;
  std::vector<ZVTagID> tags = EnvelopeTags(object);
  if (tags.empty()) return;
  // The envelope's slots and lists have no rows: its field is the one that takes a new child of the class.
  const bool isWrapper = dynamic_cast<ZVTransWrapperBase*>(&object) != nullptr;
  // A wrapper has room for one body, while the other envelope classes get one or two children.
  std::size_t count = isWrapper ? 1 : 1 + m_random.Below(2);
  while (count-- > 0 && !tags.empty()) {
    const std::size_t chosen = m_random.Below(tags.size());
    const ZVTagID tag = tags[chosen];
    tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(chosen));  // A tag once, since OFX takes one set of each.
    ZVDataObj* child = Grow(object, tag, depth - 1);
    // The failed attempt still counts, so the object may end up with fewer children than drawn.
    if (!child) continue;
    // The first slot or list without rows takes it: its setter is chosen by the child's class.
    const Table& table = object.GetSchema().table;
    ZVFlag answer = 0;
    for (std::uint8_t field = 0; field < table.fields.size(); ++field) {
      const Kind kind = table.fields[field].kind;
      if ((kind != Kind::kChild && kind != Kind::kChildList) || HasRows(object, field)) continue;
      const Place place{&object, {}, {field, 0}};
      answer = kind == Kind::kChildList ? place.Append(child) : place.Give(child);
      break;
    }
    // The answer is still 0 if no field was found, so that counts as a refusal too.
    if (answer != 1) ++m_refusals;
    if (!child->IsHeld()) delete child;
  }
}

std::unique_ptr<ZVDataObj> TreeGrower::NewTree(int depth) {
  const Catalogue& catalogue = TheCatalogue();
  // Set once for all attempts, because a root that is passed over costs nothing: only Grow spends
  // the budget.
  m_budget = kTree;
  // Draws again until a root fits, so the catalogue must hold at least one usable root.
  for (;;) {
    const FactoryClass& of = *m_random.Pick(catalogue.roots);
    std::unique_ptr<ZVDataObj> root(of.create(static_cast<std::uint16_t>(1 + m_random.Below(2))));
    if (!root) continue;
    // Most trees have children to move about.
    const Table& table = root->GetSchema().table;
    const bool holds = SideOf(*root) || std::ranges::any_of(table.rows, [](const Row& row) { return row.create; });
    if (!holds && !m_random.OneIn(4)) continue;
    // A class that serves several tags starts without one, and gets one that the catalogue has
    // seen for it. This has to happen before Fill, which depends on the tag.
    if (!root->GetType()) {
      const auto known = catalogue.tagsOf.find(&root->GetSchema());
      if (known == catalogue.tagsOf.end() || known->second.empty()) continue;
      root->SetType(m_random.Pick(known->second));
    }
    Fill(*root, depth);
    return root;
  }
}

}  // namespace zvofx::test
