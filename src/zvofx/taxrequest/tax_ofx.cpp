/*
 * Builds complete OFX request files for forms 1099, W-2 and 1098 and for a usage log, and writes
 * them to a buffer. The Create functions assemble a tree from the inside out, passing ownership
 * upwards, and a null from any of them makes the whole request fail. WriteRequest joins the
 * sign-on set, which must come first, with the set that the caller's lambda creates, then runs the
 * builder over the file. The Get functions hand the finished file to the caller, while the Make
 * functions go through Make, which keeps it, and if need be the buffer, in the TaxOFX object.
 */
#include <zvofx/taxrequest/tax_ofx.h>

#include <zvofx/core/builder/builder.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/utility.h>
#include <zvofx/extensions/vendor/usage_log.h>
#include <zvofx/framework/file.h>
#include <zvofx/msgsets/signon/sign_on.h>
#include <zvofx/msgsets/tax/download.h>

#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

using std::unique_ptr;
using zvofx::ViewOf;

// WriteRequest passes this for the headers twice, once through CreateTaxFileRq and once when the
// file is filled; both calls must agree.
constexpr std::uint16_t kHeaderVersion202 = 5;
/// Only a host's own kind of message set heeds this: the library's takes its version from its tag.
constexpr std::uint16_t kSetVersion = 2;
constexpr std::uint32_t kBufferStep = 1024;

// Each Create function answers a filled object, or null with everything that it made or was given released.

template <class T>
unique_ptr<T> Create(T* (ZVDataObjFactory::*creator)(std::uint16_t)) {
  // The factory may answer null, so callers test the result before they fill it.
  return unique_ptr<T>((ZVDataObj::GetFactory()->*creator)(0));
}

// The object is taken by reference, so that a call can fill it in the first argument and name it
// in the second. If `filled` is false, it stays with the caller's local variable, which destroys
// it on return.
template <class T>
unique_ptr<T> KeptIf(bool filled, unique_ptr<T>& object) {
  return filled ? std::move(object) : nullptr;
}

/// Hands a child, if there is one, to its parent. A setter that answers 0 may or may not have taken the child over.
template <class Parent, class Setter, class Child>
bool Adopt(const unique_ptr<Parent>& parent, Setter setter, unique_ptr<Child> child) {
  // A missing child counts as a failure, which is how a null from an inner Create function travels
  // up to the outermost one.
  if (!parent || !child) return false;
  const bool accepted = (*parent.*setter)(child.get());
  // Ownership follows IsHeld and not the setter's answer. A child that the parent holds must be
  // released even after a refusal, or it would be deleted twice; one that was not taken is deleted
  // on return.
  if (child->IsHeld()) static_cast<void>(child.release());
  return accepted;
}

/// A new parent that holds `child`. Without a child, nothing is created.
template <class Parent, class Setter, class Child>
unique_ptr<Parent> CreateAround(Parent* (ZVDataObjFactory::*creator)(std::uint16_t), Setter setter,
                                unique_ptr<Child> child) {
  // If the factory yields no parent, Adopt answers false and the child is destroyed with its
  // parameter.
  auto parent = child ? Create(creator) : nullptr;
  return KeptIf(Adopt(parent, setter, std::move(child)), parent);
}

// Reads the clock anew at each call, so two calls for one object can give different times.
ZVDateTime GetClientDateTime() { return ZVPrecisionInteger(std::time(nullptr)); }

// The pointers are borrowed and must stay valid until WriteRequest returns. Callers fill this by
// position, and since most members have the same type, a swapped pair would still compile.
struct SignOn {
  const char* userId;
  const char* password;
  const char* appId;
  std::uint16_t appVersion;
  const char* org = nullptr;
  const char* fid = nullptr;
};

// Called only when there is an organization. A null `fid` is left out, but one that the setter
// refuses fails the whole sign-on.
unique_ptr<ZVFI> CreateFI(const SignOn& given) {
  auto fi = Create(&ZVDataObjFactory::NewFI);
  return KeptIf(fi && fi->SetOrg(given.org) && (!given.fid || fi->SetFId(given.fid)), fi);
}

// The chain stops at the first setter that refuses. A null `appId`, an `appVersion` of 0 and a
// null `org` are skipped without failing. Without `org` no ZVFI is made, so a `fid` given alone
// has no effect. Only null skips: an empty but non-null `org` still goes to its setter.
unique_ptr<ZVSignOnRq> CreateSignOnRq(const SignOn& given) {
  auto signOn = Create(&ZVDataObjFactory::NewSignOnRq);
  const bool filled = signOn && signOn->SetUserId(given.userId) && signOn->SetUserPass(given.password) &&
                      (!given.appId || signOn->SetAppId(given.appId)) &&
                      (!given.appVersion || signOn->SetAppVer(given.appVersion)) && signOn->SetLanguage("ENG") &&
                      (!given.org || Adopt(signOn, &ZVSignOnRq::SetFI, CreateFI(given))) &&
                      signOn->SetDtClient(GetClientDateTime());
  return KeptIf(filled, signOn);
}

// The sign-on is created first, so that no message set is made when it fails.
unique_ptr<ZVMessageSetRq> CreateSignOnMsgSetRq(const SignOn& given) {
  auto signOn = CreateSignOnRq(given);
  auto set = signOn ? Create(&ZVDataObjFactory::NewMessageSetRq) : nullptr;
  if (!set) return nullptr;
  set->SetType(ZVTAG_SIGNONMSGSRQV1);
  return KeptIf(set->SetMsgSetVersion(kSetVersion) && Adopt(set, &ZVMessageSetRq::SetSignOnRq, std::move(signOn)), set);
}

// Wraps a request body in its transaction. Only a null `transactionId` asks for a generated one;
// an empty string is passed on as it is. Without a body nothing is created and no identifier is
// generated.
unique_ptr<ZVTransRq> CreateTransRq(ZVTagID tag, const char* transactionId, unique_ptr<ZVTransBase> body) {
  // Room for 36 characters and the terminator.
  char generated[37] = "";
  auto wrapper = body ? Create(&ZVDataObjFactory::NewTransRq) : nullptr;
  if (!wrapper || !(transactionId || ZVUtility::GenerateTransactionID(generated))) return nullptr;
  wrapper->SetType(tag);
  const bool filled = wrapper->SetTransUserID(transactionId ? transactionId : generated) &&
                      Adopt(wrapper, &ZVTransRq::SetActualTrans, std::move(body));
  return KeptIf(filled, wrapper);
}

// The two tags must belong together, as ZVTAG_TAXW2MSGSRQV1 and ZVTAG_TAXW2TRNRQ do, because
// nothing here compares them. A null body is allowed and gives a null set, so callers can pass on
// the result of a Create function untested.
unique_ptr<ZVMessageSetRq> CreateMsgSetRq(ZVTagID tag, ZVTagID wrapperTag, const char* transactionId,
                                          unique_ptr<ZVTransBase> body) {
  auto wrapper = CreateTransRq(wrapperTag, transactionId, std::move(body));
  auto set = wrapper ? Create(&ZVDataObjFactory::NewMessageSetRq) : nullptr;
  if (!set) return nullptr;
  set->SetType(tag);
  set->SetMsgSetVersion(kSetVersion);
  return KeptIf(Adopt(set, &ZVMessageSetRq::AppendTrans, std::move(wrapper)), set);
}

// Asks for a single year, although the request could list several. An empty account number is left
// out and does not fail the request.
unique_ptr<ZVMessageSetRq> CreateTax1099MsgSetRq(const char* taxYear, const char* recipientId,
                                                 const char* accountNumber, const char* transactionId) {
  auto body = Create(&ZVDataObjFactory::NewTax1099Rq);
  const bool filled = body && body->SetRecId(recipientId) && body->AppendTaxYear(taxYear) &&
                      (ViewOf(accountNumber).empty() || body->SetAcctNum(accountNumber));
  return CreateMsgSetRq(ZVTAG_TAX1099MSGSRQV1, ZVTAG_TAX1099TRNRQ, transactionId, KeptIf(filled, body));
}

// Serves the W-2 and the 1098 request alike, since both offer SetSSN and AppendTaxYear. The type
// of `creator` decides which body is made.
template <class Body>
unique_ptr<Body> CreateRqBySSN(Body* (ZVDataObjFactory::*creator)(std::uint16_t), const char* taxYear,
                               const char* ssn) {
  auto body = Create(creator);
  return KeptIf(body && body->SetSSN(ssn) && body->AppendTaxYear(taxYear), body);
}

unique_ptr<ZVMessageSetRq> CreateTaxW2MsgSetRq(const char* taxYear, const char* ssn, const char* transactionId) {
  return CreateMsgSetRq(ZVTAG_TAXW2MSGSRQV1, ZVTAG_TAXW2TRNRQ, transactionId,
                        CreateRqBySSN(&ZVDataObjFactory::NewTaxW2Rq, taxYear, ssn));
}

// Differs from the W-2 request only in its tags and its body. The account number that a 1098
// request can carry is not set.
unique_ptr<ZVMessageSetRq> CreateTax1098MsgSetRq(const char* taxYear, const char* ssn, const char* transactionId) {
  return CreateMsgSetRq(ZVTAG_TAX1098MSGSRQV1, ZVTAG_TAX1098TRNRQ, transactionId,
                        CreateRqBySSN(&ZVDataObjFactory::NewTax1098Rq, taxYear, ssn));
}

// Borrowed pointers, filled by position as in SignOn, so the order of the members must match the
// braces in GetUsageLogRQBuffer.
struct Usage {
  const char* id;
  const char* serverUrl;
  const char* messageSet;
  std::int32_t softwareVersion;
  const char* softwarePlatform;
};

unique_ptr<ZVVelkPlatformInfo> CreatePlatformInfo(const Usage& given) {
  // Sized for the longest 32-bit number, 11 characters, plus a terminator. std::to_chars writes no
  // terminator, so it is given only the first 11 places and the zeros set here end the text: 42
  // becomes "42" followed by zeros.
  char version[sizeof "-2147483648"] = "";
  std::to_chars(version, version + sizeof version - 1, given.softwareVersion);
  auto software = Create(&ZVDataObjFactory::NewVelkSwInfo);
  const bool filled = software && software->SetVelkPdtCode("Brimwell") && software->SetVelkSwVersion(version) &&
                      software->SetVelkSwPlatform(given.softwarePlatform);
  return CreateAround(&ZVDataObjFactory::NewVelkPlatformInfo, &ZVVelkPlatformInfo::SetVelkSwInfo,
                      KeptIf(filled, software));
}

unique_ptr<ZVVelkOfxMessage> CreateOfxMessage(const char* messageSet) {
  // Only an exact match gives TAXW2RS; any other message set is logged as TAX1099RS.
  const char* name = ViewOf(messageSet) == "TAXW2MSGSRSV1" ? "TAXW2RS" : "TAX1099RS";
  auto message = Create(&ZVDataObjFactory::NewVelkOfxMessage);
  return KeptIf(message && message->SetVelkMessage(name) && message->SetVelkStatus("0"), message);
}

// The message set name is used twice: it selects the message inside and is recorded beside it.
unique_ptr<ZVVelkOfxMsgSetInfo> CreateOfxMsgSetInfo(const char* messageSet) {
  auto message = CreateOfxMessage(messageSet);
  auto info = message ? Create(&ZVDataObjFactory::NewVelkOfxMsgSetInfo) : nullptr;
  const bool filled = info && info->SetVelkVersion("100") && info->SetVelkOfxMsgSet(messageSet) &&
                      Adopt(info, &ZVVelkOfxMsgSetInfo::AppendVelkOfxMessage, std::move(message));
  return KeptIf(filled, info);
}

// Both parts are made before the usage that will hold them. Until Adopt moves them they belong to
// the local variables, so a setter that refuses early in the chain leaks neither. The start is
// read before the end, and both are the moment of building, not the times of an earlier session.
unique_ptr<ZVVelkFiUsage> CreateFiUsage(const Usage& given) {
  auto platform = CreatePlatformInfo(given);
  auto info = platform ? CreateOfxMsgSetInfo(given.messageSet) : nullptr;
  auto usage = info ? Create(&ZVDataObjFactory::NewVelkFiUsage) : nullptr;
  const bool filled = usage && usage->SetVelkUid2(given.id) && usage->SetVelkBid("0") &&
                      usage->SetURL(given.serverUrl) && usage->SetVelkStatus(0) && usage->SetVelkSessionId("0") &&
                      usage->SetVelkDtStart(GetClientDateTime()) && usage->SetVelkDtEnd(GetClientDateTime()) &&
                      Adopt(usage, &ZVVelkFiUsage::AppendOfxMsgSetInfo, std::move(info)) &&
                      Adopt(usage, &ZVVelkFiUsage::SetVelkPlatformInfo, std::move(platform));
  return KeptIf(filled, usage);
}

// Passes no transaction identifier, so each usage log gets a generated one.
unique_ptr<ZVMessageSetRq> CreateUsageLogMsgSetRq(const Usage& given) {
  auto log = CreateAround(&ZVDataObjFactory::NewVelkFiUsageLogRQ, &ZVVelkFiUsageLogRQ::AppendVelkFiUsage,
                          CreateFiUsage(given));
  return CreateMsgSetRq(ZVTAG_VELK_USLFIMSGSRQV1, ZVTAG_VELK_FIUSAGELOGTRNRQ, nullptr, std::move(log));
}

// Appends the sign-on set before the other one, so the request holds them in that order. The sets
// are owned by the parameters, so they are released if the headers already fail.
unique_ptr<ZVFileRq> CreateTaxFileRq(unique_ptr<ZVMessageSetRq> signOnSet, unique_ptr<ZVMessageSetRq> set, ZVFlag xml) {
  auto file = Create(&ZVDataObjFactory::NewFileRq);
  if (!file || !file->AddDefaultOFXHeaders(kHeaderVersion202, xml)) return nullptr;
  auto request = CreateAround(&ZVDataObjFactory::NewRequest, &ZVRequest::AppendMessageSet, std::move(signOnSet));
  const bool filled = Adopt(request, &ZVRequest::AppendMessageSet, std::move(set)) &&
                      Adopt(file, &ZVFileRq::AppendRequest, std::move(request));
  return KeptIf(filled, file);
}

void PrintLine(std::string_view words, const ZVString& name) {
  // Written by length, because a string_view need not end in a terminator.
  for (const std::string_view piece : {words, name.View(), ViewOf("\n")})
    std::fwrite(piece.data(), 1, piece.size(), stderr);
}

// The second line appears only if the object itself lacks a required tag. A null `failing` skips
// that test.
void ReportFailure(ZVDataObj* failing) {
  PrintLine(" Build error occurred in ", ZVUtility::ObjectToString(failing));
  if (failing && !failing->AllRequiredPresent()) {
    PrintLine(" Missing required tag ", ZVUtility::TagToString(failing->GetFirstMissingRequiredTag()));
  }
}

// Runs `createSet` only once the sign-on set exists. The buffer is rewound, so text from an
// earlier request is overwritten. `request` may be null; it is written only on success, and the
// caller then owns the file. After a failure `*request` is unchanged and the partly built file is
// destroyed.
template <class CreateSet>
ZvTxErrCode WriteRequest(ZVBuffer* buffer, ZVFileRq** request, const SignOn& signOn, bool xml, CreateSet createSet) {
  if (!buffer) return ZVTX_NOBUFFER;
  buffer->SetBufferOffset(0);

  // To a setter, a text that could not be allocated is an empty one. Only the fire alarm tells that it was lost.
  ZVSetFireAlarm(ZVFA_NONE);
  auto signOnSet = CreateSignOnMsgSetRq(signOn);
  auto set = signOnSet ? createSet() : nullptr;
  auto file = set ? CreateTaxFileRq(std::move(signOnSet), std::move(set), xml) : nullptr;
  // A host's own kind of file has the last word on its headers, now that it can see what it holds.
  const bool complete = file && file->AddDefaultOFXHeaders(kHeaderVersion202, xml) == 1;
  // The alarm is read after the last object is filled, so a text lost anywhere since the reset
  // fails the request even if every setter accepted it.
  if (!complete || ZVGetFireAlarm() != ZVFA_NONE) return ZVTX_BUILDFAILED;

  ZVBuilder builder(ZVCRLF_CRLF, xml, xml);
  // The only failure that is reported on stderr; the returns above print nothing here.
  if (builder.Build(buffer, file.get(), ZVBSO_STRICT) != ZVBS_OK) {
    ReportFailure(builder.m_errorObject);
    return ZVTX_BUILDFAILED;
  }
  if (request) *request = file.release();
  return ZVTX_SUCCESS;
}

}  // namespace

TaxOFX::TaxOFX() = default;
TaxOFX::~TaxOFX() = default;

// Like the other Get functions, leaves the TaxOFX object unchanged: the file passes to the caller
// through `request`. The lambda may capture by reference because WriteRequest calls it before it
// returns.
ZvTxErrCode TaxOFX::Get1099OFXRQBuffer(ZVBuffer* buffer, ZVFileRq** request, const char* userId, const char* password,
                                       const char* taxYear, const char* appId, std::uint16_t appVersion,
                                       const char* recipientId, const char* accountNumber, const char* org,
                                       const char* fid, const char* transactionId, ZVFlag xml) const {
  return WriteRequest(buffer, request, {userId, password, appId, appVersion, org, fid}, xml,
                      [&] { return CreateTax1099MsgSetRq(taxYear, recipientId, accountNumber, transactionId); });
}

// The unnamed parameter after `ssn` has no effect but keeps its place in the list. Leaving out its
// argument would silently shift `org` and the texts after it.
ZvTxErrCode TaxOFX::GetW2OFXRQBuffer(ZVBuffer* buffer, ZVFileRq** request, const char* userId, const char* password,
                                     const char* taxYear, const char* appId, std::uint16_t appVersion, const char* ssn,
                                     const char*, const char* org, const char* fid, const char* transactionId,
                                     ZVFlag xml) const {
  return WriteRequest(buffer, request, {userId, password, appId, appVersion, org, fid}, xml,
                      [&] { return CreateTaxW2MsgSetRq(taxYear, ssn, transactionId); });
}

ZvTxErrCode TaxOFX::Get1098OFXRQBuffer(ZVBuffer* buffer, ZVFileRq** request, const char* userId, const char* password,
                                       const char* taxYear, const char* appId, std::uint16_t appVersion,
                                       const char* ssn, const char* org, const char* fid, const char* transactionId,
                                       ZVFlag xml) const {
  return WriteRequest(buffer, request, {userId, password, appId, appVersion, org, fid}, xml,
                      [&] { return CreateTax1098MsgSetRq(taxYear, ssn, transactionId); });
}

// Gives no organization, so the sign-on of a usage log has no ZVFI.
ZvTxErrCode TaxOFX::GetUsageLogRQBuffer(ZVBuffer* buffer, ZVFileRq** request, const char* userId, const char* password,
                                        const char* appId, std::uint16_t appVersion, const char* usageId,
                                        const char* serverUrl, const char* messageSet, std::int32_t softwareVersion,
                                        const char* softwarePlatform, const char*, ZVFlag xml) const {
  return WriteRequest(buffer, request, {userId, password, appId, appVersion}, xml, [&] {
    return CreateUsageLogMsgSetRq({usageId, serverUrl, messageSet, softwareVersion, softwarePlatform});
  });
}

// Runs a Get function and keeps its file in m_request. With a caller's buffer, m_buffer is left
// alone; without one, a new buffer replaces it, which ends the life of the previous one and of
// pointers into it.
template <class Get, class... Arguments>
ZvTxErrCode TaxOFX::Make(Get get, ZVBuffer* buffer, Arguments... arguments) {
  if (buffer) {
    buffer->ClearBuffer('\0');
  } else {
    m_buffer.reset(zvofx::New<ZVBuffer>(kBufferStep, kBufferStep));
    // A buffer object can exist without its storage. It is dropped here, so that after
    // ZVTX_NOMEMORY m_buffer is null.
    if (m_buffer && !m_buffer->GetBufferPtr()) m_buffer.reset();
    if (!m_buffer) return ZVTX_NOMEMORY;
  }
  ZVFileRq* request = nullptr;
  const ZvTxErrCode result = (this->*get)(buffer ? buffer : m_buffer.get(), &request, arguments...);
  // Replaced only on success, so after a failed call m_request still holds the file of an earlier
  // one and need not match the buffer.
  if (request) m_request.reset(request);
  return result;
}

// Arguments must follow the order of Get1099OFXRQBuffer exactly: most are plain texts, so the
// compiler would not notice two that were swapped. The same holds for the other Make functions.
ZvTxErrCode TaxOFX::Make1099OFXRequestBuffer(ZVBuffer* buffer, const char* userId, const char* password,
                                             const char* taxYear, const char* appId, std::uint16_t appVersion,
                                             const char* recipientId, const char* accountNumber, const char* org,
                                             const char* fid, const char* transactionId, ZVFlag xml) {
  return Make(&TaxOFX::Get1099OFXRQBuffer, buffer, userId, password, taxYear, appId, appVersion, recipientId,
              accountNumber, org, fid, transactionId, xml);
}

ZvTxErrCode TaxOFX::MakeW2OFXRequestBuffer(ZVBuffer* buffer, const char* userId, const char* password,
                                           const char* taxYear, const char* appId, std::uint16_t appVersion,
                                           const char* ssn, const char* unused, const char* org, const char* fid,
                                           const char* transactionId, ZVFlag xml) {
  return Make(&TaxOFX::GetW2OFXRQBuffer, buffer, userId, password, taxYear, appId, appVersion, ssn, unused, org, fid,
              transactionId, xml);
}

ZvTxErrCode TaxOFX::Make1098OFXRequestBuffer(ZVBuffer* buffer, const char* userId, const char* password,
                                             const char* taxYear, const char* appId, std::uint16_t appVersion,
                                             const char* ssn, const char* org, const char* fid,
                                             const char* transactionId, ZVFlag xml) {
  return Make(&TaxOFX::Get1098OFXRQBuffer, buffer, userId, password, taxYear, appId, appVersion, ssn, org, fid,
              transactionId, xml);
}

// Takes neither a tax year nor a transaction identifier; the latter is generated on the way.
ZvTxErrCode TaxOFX::MakeUsageLogRequestBuffer(ZVBuffer* buffer, const char* userId, const char* password,
                                              const char* appId, std::uint16_t appVersion, const char* usageId,
                                              const char* serverUrl, const char* messageSet,
                                              std::int32_t softwareVersion, const char* softwarePlatform,
                                              const char* unused, ZVFlag xml) {
  return Make(&TaxOFX::GetUsageLogRQBuffer, buffer, userId, password, appId, appVersion, usageId, serverUrl, messageSet,
              softwareVersion, softwarePlatform, unused, xml);
}
