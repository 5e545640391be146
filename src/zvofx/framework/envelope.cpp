/*
 * Holds the tables that say which tags may stand in which part of a message, and answers lookups
 * into them. A row describes a message set, a transaction wrapper or a synchronization wrapper for
 * request and response at once. At compile time SideTables splits the rows by side into shapes and
 * records, by tag, the position of its shape, so that ShapeOf needs one index instead of a search.
 * RequestWrapperFor goes the other way, from a member to its wrapper, and searches the rows
 * themselves. Bodies have a table of their own, which leads from a tag to a creator and a schema.
 * All tables are constant.
 */
#include <zvofx/framework/envelope.h>

#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/draft.h>
#include <zvofx/framework/factory.h>

#include <algorithm>
#include <array>

namespace zvofx {
namespace {

/// A tag of a request and its counterpart in a response. Either may be missing.
struct Twins {
  ZVTagID request = ZVTAG_NONE;
  ZVTagID response = ZVTAG_NONE;
  // The versions in which the tag is valid: bit 0 stands for version 1, bit 1 for version 2. The
  // default marks all of them.
  std::uint16_t mask = 0xFFFF;

  constexpr ZVTagID On(Side side) const { return side == Side::kRequest ? request : response; }
};

constexpr Twins Both(ZVTagID tag) { return {tag, tag}; }
constexpr Twins Rq(ZVTagID tag) { return {tag, ZVTAG_NONE}; }
constexpr Twins Rs(ZVTagID tag) { return {ZVTAG_NONE, tag}; }
// Replaces the mask instead of narrowing it, so the outermost call wins when these helpers are
// nested.
constexpr Twins Only(std::uint16_t mask, Twins twins) { return {twins.request, twins.response, mask}; }
constexpr Twins V1(Twins twins) { return Only(0x0001, twins); }
// Marks all bits but the lowest, so versions above 2 count as well, unlike the mask 2 that
// ZV_IN_ITS_VERSION gives to version 2.
constexpr Twins V2(Twins twins) { return Only(0xFFFE, twins); }

// Bounds the members of a row and also the valid tags of a shape, which include the head of its
// layer. SIGNUP uses all 12 with its members; a BANKMAILSYNC request reaches 11, with 6 tags from
// the head and 5 of its own. A longer head or row may need a higher limit.
constexpr std::size_t kMaxTags = 12;

struct EnvelopeRow {
  /// A message set has a tag for each version.
  struct Tags {
    // Not explicit, so that a row can begin with a plain Twins. The second version then has no
    // tags, and AddLayer skips it.
    constexpr Tags(Twins first, Twins second = {}) : versions{first, second} {}
    Twins versions[2];
  } tags;
  /// In the order of writing.
  Twins members[kMaxTags];
  unsigned traits = 0;
  /// The members, of either side, that the table of valid tags lists before the others.
  ZVTagID listedFirst[kMaxTags]{};
};

// clang-format off
#define ZV_RQRS(name) Twins{ZVTAG_##name##RQ, ZVTAG_##name##RS}
// Pastes the version into the name: ZV_SET(BANK, 1) gives BANKMSGSRQV1 and BANKMSGSRSV1.
#define ZV_SET(name, version) Twins{ZVTAG_##name##MSGSRQV##version, ZVTAG_##name##MSGSRSV##version}
#define ZV_SETS(name) {ZV_SET(name, 1), ZV_SET(name, 2)}

/// In the order of writing.
constexpr EnvelopeRow kMessageSets[] = {
    {ZV_SETS(SIGNON),
     {ZV_RQRS(SON), ZV_RQRS(PINCHTRN), ZV_RQRS(CHALLENGETRN), Rs(ZVTAG_CKFR_CERTTRNRS), Rs(ZVTAG_CKFR_CERTINQTRNRS),
      Rs(ZVTAG_CKFR_AUTHNOTIFYTRNRS)},
     kSignsOn},
    {ZV_SETS(SIGNUP),
     {ZV_RQRS(ENROLLTRN), ZV_RQRS(ACCTINFOTRN), ZV_RQRS(CHGUSERINFOTRN), ZV_RQRS(CHGUSERINFOSYNC), ZV_RQRS(ACCTTRN),
      ZV_RQRS(ACCTSYNC), V2(ZV_RQRS(CKFR_SUBSCRIBERTRN)), V2(ZV_RQRS(CKFR_COSUBSCRIBERTRN)),
      V2(ZV_RQRS(CKFR_FINDSPONSORTRN)), V2(ZV_RQRS(CKFR_GETPRESSVCORDERSTRN)), V2(ZV_RQRS(CKFR_PRESBILLERSVCTRN)),
      V2(ZV_RQRS(CKFR_PACTRN))},
     0, {ZVTAG_ACCTSYNCRS, ZVTAG_ENROLLTRNRS, ZVTAG_ACCTINFOTRNRS, ZVTAG_ACCTTRNRS}},
    {ZV_SETS(BANK),
     {ZV_RQRS(STMTTRN), ZV_RQRS(STMTENDTRN), ZV_RQRS(INTRATRN), ZV_RQRS(RECINTRATRN), ZV_RQRS(STPCHKTRN),
      ZV_RQRS(BANKMAILTRN), ZV_RQRS(BANKMAILSYNC), ZV_RQRS(STPCHKSYNC), ZV_RQRS(INTRASYNC), ZV_RQRS(RECINTRASYNC)},
     0, {ZVTAG_BANKMAILSYNCRS, ZVTAG_BANKMAILTRNRS, ZVTAG_STMTTRNRS, ZVTAG_STMTENDTRNRS, ZVTAG_INTRATRNRS,
         ZVTAG_RECINTRATRNRS, ZVTAG_INTRASYNCRS, ZVTAG_RECINTRASYNCRS}},
    {ZV_SETS(CREDITCARD), {ZV_RQRS(CCSTMTTRN), ZV_RQRS(CCSTMTENDTRN)}},
    {ZV_SETS(INVSTMT),
     {ZV_RQRS(INVSTMTTRN), ZV_RQRS(INVMAILTRN), ZV_RQRS(INVMAILSYNC)},
     0, {ZVTAG_INVSTMTTRNRQ, ZVTAG_INVMAILSYNCRQ, ZVTAG_INVSTMTTRNRS, ZVTAG_INVMAILSYNCRS}},
    {ZV_SETS(INTERXFER),
     {ZV_RQRS(INTERTRN), V2(ZV_RQRS(MULTIINTERTRN)), ZV_RQRS(RECINTERTRN), ZV_RQRS(INTERSYNC), ZV_RQRS(RECINTERSYNC)},
     0, {ZVTAG_INTERTRNRQ, ZVTAG_RECINTERTRNRQ, ZVTAG_INTERSYNCRQ, ZVTAG_RECINTERSYNCRQ,
         ZVTAG_INTERTRNRS, ZVTAG_RECINTERTRNRS, ZVTAG_INTERSYNCRS}},
    {ZV_SETS(WIREXFER), {ZV_RQRS(WIRETRN), ZV_RQRS(WIRESYNC)}},
    {ZV_SETS(BILLPAY),
     {ZV_RQRS(PAYEETRN), ZV_RQRS(PAYEESYNC), ZV_RQRS(PMTTRN), ZV_RQRS(RECPMTTRN), ZV_RQRS(PMTINQTRN),
      ZV_RQRS(PMTMAILTRN), ZV_RQRS(PMTSYNC), ZV_RQRS(RECPMTSYNC), ZV_RQRS(PMTMAILSYNC)},
     kAnyWrapper},
    {ZV_SETS(EMAIL),
     {ZV_RQRS(MAILTRN), ZV_RQRS(MAILSYNC), ZV_RQRS(GETMIMETRN), ZV_RQRS(CKFR_MAILTRN), ZV_RQRS(CKFR_MAILLSTTRN)}},
    {ZV_SET(PRESDIR, 1), {ZV_RQRS(FINDBILLERTRN)}, kAnyWrapper},
    {ZV_SET(PRESDLV, 1),
     {ZV_RQRS(PRESLISTTRN), ZV_RQRS(PRESGRPACCTINFOTRN), ZV_RQRS(PRESDETAILTRN), ZV_RQRS(BILLTBLSTRUCTTRN),
      ZV_RQRS(PRESNOTIFYTRN), ZV_RQRS(PRESMAILSYNC), ZV_RQRS(PRESMAILTRN)},
     kAnyWrapper},
    {ZV_SET(TAX1099, 1), {ZV_RQRS(TAX1099TRN)}, kAnyWrapper},
    {ZV_SET(TAXW2, 1), {ZV_RQRS(TAXW2TRN)}, kAnyWrapper},
    {ZV_SET(TAX1098, 1), {ZV_RQRS(TAX1098TRN)}, kAnyWrapper},
    {ZV_SETS(SECLIST), {ZV_RQRS(SECLISTTRN), Rs(ZVTAG_SECLIST)}, kListsSecurities},
    {ZV_SETS(PROF), {ZV_RQRS(PROFTRN)}},
    {ZV_SETS(VELK_BRAND), {ZV_RQRS(VELK_BRANDTRN), ZV_RQRS(VELK_MKTTIERTRN)}},
    {ZV_SETS(VELK_SWREG), {ZV_RQRS(VELK_SWREGTRN)}},
    {ZV_SETS(VELK_CLOG), {ZV_RQRS(VELK_CLIENTLOGTRN)}},
    {ZV_SETS(VELK_SURVEY), {ZV_RQRS(VELK_SURVEYTRN)}},
    {ZV_SETS(VELK_USLFI), {ZV_RQRS(VELK_FIUSAGELOGTRN)}},
    {ZV_SETS(VELK_USLCU), {ZV_RQRS(VELK_CUUSAGELOGTRN)}},
};

// The version number doubles as its mask, which works for 1 and 2 because they are single bits. A
// 3 would mark versions 1 and 2 instead.
#define ZV_IN_ITS_VERSION(name, version) Only(version, ZV_SET(name, version))
#define ZV_IN_THEIR_VERSIONS(name) ZV_IN_ITS_VERSION(name, 1), ZV_IN_ITS_VERSION(name, 2)

/// The table of valid tags of OFX.
constexpr Twins kValidMessageSets[] = {
    ZV_IN_THEIR_VERSIONS(SIGNUP), ZV_IN_THEIR_VERSIONS(BANK), ZV_IN_THEIR_VERSIONS(CREDITCARD),
    ZV_IN_ITS_VERSION(INVSTMT, 1), ZV_IN_ITS_VERSION(SECLIST, 1),
    ZV_IN_ITS_VERSION(INVSTMT, 2), ZV_IN_ITS_VERSION(SECLIST, 2),
    ZV_IN_THEIR_VERSIONS(INTERXFER), ZV_IN_THEIR_VERSIONS(WIREXFER), ZV_IN_THEIR_VERSIONS(BILLPAY),
    ZV_IN_THEIR_VERSIONS(EMAIL),
    ZV_SET(PRESDIR, 1), ZV_SET(PRESDLV, 1), Rs(ZVTAG_EMAILMSGSRSV2),
    ZV_SET(TAX1099, 1), ZV_SET(TAXW2, 1), ZV_SET(TAX1098, 1),
    ZV_IN_THEIR_VERSIONS(VELK_BRAND), ZV_IN_THEIR_VERSIONS(VELK_SWREG), ZV_IN_THEIR_VERSIONS(VELK_CLOG),
    ZV_IN_THEIR_VERSIONS(VELK_SURVEY), ZV_IN_THEIR_VERSIONS(VELK_USLFI), ZV_IN_THEIR_VERSIONS(VELK_USLCU),
    ZV_IN_THEIR_VERSIONS(SIGNON), ZV_IN_THEIR_VERSIONS(PROF),
};

// These come first among the valid tags of a transaction wrapper but stay out of its members, so
// code that walks the members doesn't meet them.
constexpr Twins kTransactionHead[] = {Both(ZVTAG_TRNUID), Both(ZVTAG_CLTCOOKIE), Rq(ZVTAG_TAN), Rs(ZVTAG_STATUS)};

constexpr unsigned kLenient = kAnyRequestBody | kOptionalAnswer;

/// A wrapper with one body, and one whose bodies add, change and cancel an order.
#define ZV_TRANSACTION(name, traits) {ZV_RQRS(name##TRN), {ZV_RQRS(name)}, traits}
// The cancel suffix is a parameter because the tags differ: CAN for INTRA, CANC for PMT. The last
// list affects responses alone: a PMTTRNRS lists PMTCANCRS, PMTMODRS, PMTRS after the head, while
// a PMTTRNRQ keeps the order PMTRQ, PMTMODRQ, PMTCANCRQ.
#define ZV_ORDER(name, cancel)                                                         \
  {ZV_RQRS(name##TRN), {ZV_RQRS(name), ZV_RQRS(name##MOD), ZV_RQRS(name##cancel)}, 0, \
   {ZVTAG_##name##cancel##RS, ZVTAG_##name##MODRS}}
/// A wrapper whose response has no body.
#define ZV_REPORT(name) {ZV_RQRS(name##TRN), {Rq(ZVTAG_##name##RQ)}, kOptionalAnswer}

// The order of the rows matters to RequestWrapperFor, which takes the first match. INTERRQ is a
// member of INTERTRN and MULTIINTERTRN, and ACCTINFORQ of ACCTINFOTRN and PRESGRPACCTINFOTRN; the
// plain wrapper has to stay ahead of the special one.
constexpr EnvelopeRow kTransactions[] = {
    // Sign-on, profile and sign-up.
    ZV_TRANSACTION(PINCH, kAnyRequestBody),
    ZV_TRANSACTION(CHALLENGE, kAnyRequestBody),
    ZV_TRANSACTION(PROF, kAnyRequestBody | kMayBeUpToDate),
    ZV_TRANSACTION(ENROLL, kAnyRequestBody | kUnmapped),
    ZV_TRANSACTION(ACCTINFO, kAnyRequestBody | kMayBeUpToDate),
    ZV_TRANSACTION(ACCT, kAnyRequestBody | kUnmapped),
    ZV_TRANSACTION(CHGUSERINFO, kAnyRequestBody | kUnmapped),

    // Banking, credit card and e-mail.
    ZV_TRANSACTION(STMT, 0),
    ZV_TRANSACTION(STMTEND, 0),
    ZV_TRANSACTION(CCSTMT, 0),
    ZV_TRANSACTION(CCSTMTEND, 0),
    ZV_TRANSACTION(STPCHK, 0),
    ZV_ORDER(INTRA, CAN),
    ZV_ORDER(RECINTRA, CAN),
    ZV_ORDER(INTER, CAN),
    ZV_ORDER(RECINTER, CAN),
    {ZV_RQRS(MULTIINTERTRN), {V2(ZV_RQRS(INTER))}, kNoExcuse},
    {ZV_RQRS(WIRETRN), {ZV_RQRS(WIRE), ZV_RQRS(WIRECAN)}},
    {ZV_RQRS(BANKMAILTRN), {ZV_RQRS(BANKMAIL), Rs(ZVTAG_CHKMAILRS), Rs(ZVTAG_DEPMAILRS)}, kSeveralAnswers},
    ZV_TRANSACTION(MAIL, kUnmapped),
    ZV_TRANSACTION(GETMIME, kUnmapped),

    // Investments.
    ZV_TRANSACTION(INVSTMT, 0),
    ZV_TRANSACTION(INVMAIL, 0),
    ZV_TRANSACTION(SECLIST, 0),

    // Bill payment and presentment.
    {ZV_RQRS(PAYEETRN), {ZV_RQRS(PAYEE), ZV_RQRS(PAYEEMOD), ZV_RQRS(PAYEEDEL)}, 0, {ZVTAG_PAYEEMODRS}},
    ZV_ORDER(PMT, CANC),
    ZV_ORDER(RECPMT, CANC),
    ZV_TRANSACTION(PMTINQ, 0),
    ZV_TRANSACTION(PMTMAIL, 0),
    ZV_TRANSACTION(FINDBILLER, kLenient),
    {ZV_RQRS(PRESLISTTRN), {ZV_RQRS(PRESLIST), Rq(ZVTAG_USERID), Rq(ZVTAG_GROUPID)}, kLenient},
    {ZV_RQRS(PRESGRPACCTINFOTRN), {ZV_RQRS(ACCTINFO), Rq(ZVTAG_USERID), Rq(ZVTAG_GROUPID)}, kLenient},
    ZV_TRANSACTION(PRESDETAIL, kLenient),
    ZV_TRANSACTION(BILLTBLSTRUCT, kLenient),
    ZV_TRANSACTION(PRESNOTIFY, kLenient),
    ZV_TRANSACTION(PRESMAIL, kLenient),

    // Tax forms.
    ZV_TRANSACTION(TAX1099, kLenient),
    ZV_TRANSACTION(TAXW2, kLenient),
    ZV_TRANSACTION(TAX1098, kLenient),

    // CheckFree extensions.
    ZV_TRANSACTION(CKFR_CERT, kLenient),
    ZV_TRANSACTION(CKFR_CERTINQ, kLenient),
    ZV_TRANSACTION(CKFR_AUTHNOTIFY, kLenient),
    {ZV_RQRS(CKFR_SUBSCRIBERTRN),
     {ZV_RQRS(CKFR_SUBSCRIBERADD), Rs(ZVTAG_CKFR_SUBSCRIBERMODRS), Rs(ZVTAG_CKFR_SUBSCRIBERDELRS),
      Rs(ZVTAG_CKFR_SUBSCRIBERINQRS)},
     kLenient},
    {ZV_RQRS(CKFR_COSUBSCRIBERTRN),
     {ZV_RQRS(CKFR_COSUBSCRIBERADD), ZV_RQRS(CKFR_COSUBSCRIBERMOD), ZV_RQRS(CKFR_COSUBSCRIBERDEL),
      ZV_RQRS(CKFR_COSUBSCRIBERINQ)},
     kLenient},
    ZV_TRANSACTION(CKFR_FINDSPONSOR, kLenient),
    ZV_TRANSACTION(CKFR_GETPRESSVCORDERS, kLenient),
    ZV_TRANSACTION(CKFR_PRESBILLERSVC, kLenient),
    {ZV_RQRS(CKFR_PACTRN), {ZV_RQRS(CKFR_PACSET), ZV_RQRS(CKFR_PACINQ)}, kLenient},
    {ZV_RQRS(CKFR_MAILTRN), {ZV_RQRS(CKFR_MAIL), ZV_RQRS(CKFR_MAILMOD), ZV_RQRS(CKFR_MAILDEL)}, kLenient},
    ZV_TRANSACTION(CKFR_MAILLST, kLenient),

    // Vendor extensions.
    ZV_TRANSACTION(VELK_BRAND, kMayBeUpToDate),
    ZV_TRANSACTION(VELK_MKTTIER, kMayBeUpToDate),
    ZV_REPORT(VELK_SWREG),
    ZV_REPORT(VELK_CLIENTLOG),
    ZV_REPORT(VELK_SURVEY),
    ZV_REPORT(VELK_FIUSAGELOG),
    ZV_REPORT(VELK_CUUSAGELOG),
};

// The token has a different tag in version 1 than in later ones. Both are listed, and the masks
// keep them apart.
constexpr Twins kSynchronizationHead[] = {
    V1(Both(ZVTAG_TOKEN)), V2(Both(ZVTAG_TOKEN2)), Rq(ZVTAG_TOKENONLY), Rq(ZVTAG_REFRESH), Rq(ZVTAG_REJECTIFMISSING),
    Rs(ZVTAG_LOSTSYNC), Both(ZVTAG_VELK_REFRESH), V2(Rs(ZVTAG_SYNCERROR)), Rs(ZVTAG_VELK_SYNCERROR),
};

// Has no response tag, so a row that names it gets nothing from it on the response side.
constexpr Twins kImages = Rq(ZVTAG_INCIMAGES);
constexpr Twins kHtml = Rq(ZVTAG_USEHTML);
// The same tag serves both sides. It counts as a member of the rows that name it, not as part of
// the head.
constexpr Twins kBank = Both(ZVTAG_BANKACCTFROM);
constexpr Twins kCard = Both(ZVTAG_CCACCTFROM);

// For INTERSYNC the valid tags of a request run BANKACCTFROM, CCACCTFROM, MULTIINTERTRNRQ,
// INTERTRNRQ after the head, whereas the members keep INTERTRNRQ before MULTIINTERTRNRQ.
constexpr EnvelopeRow kSynchronizations[] = {
    {ZV_RQRS(ACCTSYNC), {ZV_RQRS(ACCTTRN)}},
    {ZV_RQRS(CHGUSERINFOSYNC), {ZV_RQRS(CHGUSERINFOTRN)}},
    {ZV_RQRS(STPCHKSYNC), {kBank, ZV_RQRS(STPCHKTRN)}},
    {ZV_RQRS(INTRASYNC), {kBank, V2(kCard), ZV_RQRS(INTRATRN)}},
    {ZV_RQRS(RECINTRASYNC), {kBank, V2(kCard), ZV_RQRS(RECINTRATRN)}},
    {ZV_RQRS(INTERSYNC), {kBank, V2(kCard), ZV_RQRS(INTERTRN), V2(ZV_RQRS(MULTIINTERTRN))},
     0, {ZVTAG_BANKACCTFROM, ZVTAG_CCACCTFROM, ZVTAG_MULTIINTERTRNRQ}},
    {ZV_RQRS(RECINTERSYNC), {kBank, V2(kCard), ZV_RQRS(RECINTERTRN)}},
    {ZV_RQRS(WIRESYNC), {kBank, ZV_RQRS(WIRETRN)}},
    {ZV_RQRS(BANKMAILSYNC), {kImages, kHtml, kBank, kCard, ZV_RQRS(BANKMAILTRN)}},
    {ZV_RQRS(MAILSYNC), {kImages, kHtml, ZV_RQRS(MAILTRN)}},
    {ZV_RQRS(INVMAILSYNC), {kImages, kHtml, Both(ZVTAG_INVACCTFROM), ZV_RQRS(INVMAILTRN)}},
    {ZV_RQRS(PAYEESYNC), {kBank, ZV_RQRS(PAYEETRN)}, kOptionalAccount},
    {ZV_RQRS(PMTSYNC), {kBank, ZV_RQRS(PMTTRN)}},
    {ZV_RQRS(RECPMTSYNC), {kBank, ZV_RQRS(RECPMTTRN)}},
    {ZV_RQRS(PMTMAILSYNC), {kImages, kHtml, kBank, ZV_RQRS(PMTMAILTRN)}, kOptionalAccount, {ZVTAG_BANKACCTFROM}},
    {ZV_RQRS(PRESMAILSYNC), {kImages, kHtml, Both(ZVTAG_PRESACCTFROM), ZV_RQRS(PRESMAILTRN)}, kUnmapped},
};
// clang-format on

// The rest turns the rows, at compile time, into what the parse can look up in one step.

template <std::size_t Capacity>
struct ValidTags : FixedList<ZVTagEntry, Capacity> {
  // A tag that is missing on this side is left out, so one row can serve both sides.
  constexpr void List(const Twins& twins, Side side) {
    if (twins.On(side)) this->Add({twins.On(side), twins.mask});
  }
  // The view points into this object and is valid as long as the object lives. The tables that
  // hand it out are static.
  constexpr ZVArrayOfTags View() const { return {this->items, static_cast<std::uint16_t>(this->count)}; }
};

/// One side of a row.
struct StoredShape {
  constexpr StoredShape() = default;
  // Builds the valid tags in three steps: the head, then the members named in listedFirst, in that
  // order, then the remaining members as they stand in the row.
  constexpr StoredShape(Layer rowLayer, std::span<const Twins> head, const EnvelopeRow& row, Side side)
      : layer(rowLayer), traits(row.traits) {
    for (const Twins& twins : head) valid.List(twins, side);
    FixedList<ZVTagID, kMaxTags> listed;
    for (const ZVTagID tag : row.listedFirst) {
      // Unused places are zero, so the first zero ends the list.
      if (!tag) break;
      listed.Add(tag);
      // Looks the tag up among the members to get its mask too. A tag of the other side finds no
      // match here and adds nothing.
      for (const Twins& twins : row.members) {
        if (twins.On(side) == tag) valid.List(twins, side);
      }
    }
    for (const Twins& twins : row.members) {
      // The mask is dropped here. Whoever needs to know if a member suits a version has to ask the
      // valid tags.
      if (twins.On(side)) members.Add(twins.On(side));
      if (!listed.Contains(twins.On(side))) valid.List(twins, side);
    }
  }

  Layer layer{};
  unsigned traits = 0;
  ValidTags<kMaxTags> valid;
  FixedList<ZVTagID, kMaxTags> members;
};

struct SideTables {
  constexpr explicit SideTables(Side side) {
    // Must come first: position 0 then means "no row", which is what the zeroed positions say for
    // a tag that AddLayer doesn't meet.
    shapes.Add({});
    AddLayer(Layer::kMessageSet, {}, kMessageSets, side);
    AddLayer(Layer::kTransaction, kTransactionHead, kTransactions, side);
    AddLayer(Layer::kSynchronization, kSynchronizationHead, kSynchronizations, side);
    for (const Twins& twins : kValidMessageSets) validSets.List(twins, side);
  }

  constexpr void AddLayer(Layer layer, std::span<const Twins> head, std::span<const EnvelopeRow> rows, Side side) {
    for (const EnvelopeRow& row : rows) {
      for (const Twins& version : row.tags.versions) {
        // Without this, a row with a single version would give ZVTAG_NONE a position.
        if (!version.On(side)) continue;
        // The shape is added after this loop, so the current count is the index it will get. Both
        // versions share it: SIGNON is the first row, and its V1 and V2 tags both get 1.
        positions[static_cast<std::size_t>(version.On(side))] = static_cast<std::uint8_t>(shapes.count);
        if (layer == Layer::kMessageSet) writtenSets.Add(version.On(side));
      }
      shapes.Add({layer, head, row, side});
    }
  }

  static constexpr std::size_t kShapes =
      1 + std::size(kMessageSets) + std::size(kTransactions) + std::size(kSynchronizations);
  // Positions are stored in a byte, so the highest index may be 255.
  static_assert(kShapes <= 256);

  FixedList<StoredShape, kShapes> shapes;  // The first is empty, for the tags without a row.
  std::uint8_t positions[kTagLimit]{};     // In `shapes`, by tag.
  ValidTags<std::size(kValidMessageSets)> validSets;
  // Filled from kMessageSets, yet sized by the table of valid sets. That is enough: the rows yield
  // 39 tags a side, and the other table has 40 entries, as it names EMAILMSGSRSV2 twice. A new
  // message set belongs in both tables.
  FixedList<ZVTagID, std::size(kValidMessageSets)> writtenSets;
};

constexpr SideTables kRequestTables(Side::kRequest);
constexpr SideTables kResponseTables(Side::kResponse);

const SideTables& TablesOf(Side side) { return side == Side::kRequest ? kRequestTables : kResponseTables; }

struct Body {
  ZVTagID tag;
  Creator create;
  const Schema& (*schema)();
};

// Only ZV_BODY expands to an entry; the two other macros are empty, so classes without a tag of
// their own leave no trace. The null entry has to stay first, because position 0 stands for a tag
// without a body.
constexpr Body kBodies[] = {
    {ZVTAG_NONE, nullptr, nullptr},
#define ZV_BASE_CLASS(Name)
#define ZV_CLASS(Name)
#define ZV_BODY(Name, TAG) {ZVTAG_##TAG, &Link<ZV##Name>::Create, &Link<ZV##Name>::SchemaOfClass},
#include <zvofx/framework/classes.inc>
};
static_assert(std::size(kBodies) <= 256);

/// In kBodies, by tag.
constexpr auto kBodyPositions = [] {
  std::array<std::uint8_t, kTagLimit> positions{};
  // Counts along with the entries, starting with the null one at 0. If two entries had the same
  // tag, the later would win.
  for (std::uint8_t position = 0; const Body& body : kBodies)
    positions[static_cast<std::size_t>(body.tag)] = position++;
  return positions;
}();

// The side is read from the end of the tag's name. A tag such as BANKACCTFROM, which serves both
// sides, therefore belongs to neither.
bool IsOn(Side side, ZVTagID tag) { return TagName(tag).ends_with(side == Side::kRequest ? "RQ" : "RS"); }

const Body& BodyOf(Side side, ZVTagID tag) {
  const auto id = static_cast<std::size_t>(tag);
  const std::uint8_t position = id < kTagLimit ? kBodyPositions[id] : 0;
  // A body of the other side leads to the null entry as well: PMTRQ asked for as a response has no
  // creator and no schema.
  return kBodies[IsOn(side, tag) ? position : 0];
}

}  // namespace

Shape ShapeOf(Layer layer, Side side, ZVTagID tag) {
  const SideTables& tables = TablesOf(side);
  const auto id = static_cast<std::size_t>(tag);
  // The limit guards the array against tags beyond it. They get the empty shape, as does a tag of
  // the other side.
  const StoredShape& shape = tables.shapes.items[id < kTagLimit ? tables.positions[id] : 0];
  // The layers share one array of positions, so the layer has to be compared: BANKMSGSRQV1 asked
  // for as a transaction gives an empty Shape. The empty stored shape has the layer kMessageSet by
  // default and passes the test there, but it has no valid tags and so still counts as false.
  return shape.layer == layer ? Shape{shape.valid.View(), shape.members, shape.traits} : Shape{};
}

// This order differs from that of writing: the sign-on sets stand near the end here but come first
// in WrittenMessageSets.
ZVArrayOfTags ValidMessageSets(Side side) { return TablesOf(side).validSets.View(); }

std::span<const ZVTagID> WrittenMessageSets(Side side) { return TablesOf(side).writtenSets; }

ZVTagID RequestWrapperFor(Layer layer, ZVTagID member) {
  // Rows also hold request members that are no requests by name, such as USERID or BANKACCTFROM.
  // They occur in several wrappers and get no answer.
  if (!IsOn(Side::kRequest, member)) return ZVTAG_NONE;
  using Rows = std::span<const EnvelopeRow>;
  // The two tables are arrays of different sizes, so both are turned into spans to give the
  // conditional one type. Any layer but kTransaction searches the synchronization rows.
  for (const EnvelopeRow& row : layer == Layer::kTransaction ? Rows(kTransactions) : Rows(kSynchronizations)) {
    // An unmapped row is passed over and the search goes on. PMTMODRQ gives PMTTRNRQ, but ENROLLRQ
    // gives ZVTAG_NONE, since its one row is unmapped.
    if (std::ranges::count(row.members, member, &Twins::request) && !(row.traits & kUnmapped)) {
      return row.tags.versions[0].request;
    }
  }
  return ZVTAG_NONE;
}

Creator CreatorOfWrapper(Side side, ZVTagID tag) {
  // These two wrappers have classes of their own and are recognised by tag, whatever the side. For
  // the rest the side alone decides, so the answer isn't null even for a tag that is no
  // transaction wrapper; the caller has to know what it asks for.
  if (tag == ZVTAG_MULTIINTERTRNRQ) return &Link<ZVMultiTransRq>::Create;
  if (tag == ZVTAG_MULTIINTERTRNRS) return &Link<ZVMultiTransRs>::Create;
  return side == Side::kRequest ? &Link<ZVTransRq>::Create : &Link<ZVTransRs>::Create;
}

Creator CreatorOfBody(Side side, ZVTagID tag) { return BodyOf(side, tag).create; }

const Schema* ClassOfBody(Side side, ZVTagID tag) {
  const Body& body = BodyOf(side, tag);
  // The schema comes from a function, which the null entry lacks, so the pointer is tested before
  // the call.
  return body.schema ? &body.schema() : nullptr;
}

}  // namespace zvofx
