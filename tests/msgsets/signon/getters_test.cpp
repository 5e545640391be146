/*
 * Parses one element at a time into a fresh object and checks that the getter paired with its tag
 * returns the parsed value. The tests only supply tables of tags and member functions.
 * ExpectFlags, ExpectNumbers, ExpectTexts and ExpectFees fix the sample text and the expected
 * value for one type and hand the table to ExpectEach, which does the parsing and comparing.
 * ExpectAddress and ExpectPerson bundle tables that several classes share.
 */
#include <gtest/gtest.h>
#include <support/wire.h>
#include <zvofx/msgsets/signon/account_info.h>
#include <zvofx/msgsets/signon/enrollment.h>
#include <zvofx/msgsets/signon/profile.h>

// A round trip cannot tell when neighbours of one type have each other's accessors. So each element is read alone.

namespace zvofx::test {
namespace {

// The member pointer has a fixed type, so it also picks the const getter when a name is
// overloaded. A braced table gives the compiler nothing to deduce from, which is why callers spell
// out the class.
template <class T, class Value>
using Getters = std::initializer_list<std::pair<std::string, Value (T::*)() const>>;

// Value may be a reference, as with ZVString. Decaying it makes the expected value an object of
// its own, built once from the caller's literal and valid for the whole loop.
template <class T, class Value>
void ExpectEach(Getters<T, Value> getters, const char* text, std::decay_t<Value> expected) {
  for (const auto& [tag, get] : getters) {
    // A new object for each row keeps a value parsed for an earlier tag from satisfying a later
    // getter.
    T object(2);
    // A failed parse leaves the helper at once, so the remaining rows of that table are not tried.
    // The streamed tag tells which row it was.
    ASSERT_EQ(ParseInto(object, "<" + tag + ">" + text + "\n"), ZVPS_OK) << tag;
    EXPECT_TRUE((object.*get)() == expected) << tag;
  }
}

// Y must read as 1. Only one element has been parsed, so a getter tied to a neighbour's field
// finds nothing there.
template <class T>
void ExpectFlags(Getters<T, ZVFlag> getters) {
  ExpectEach<T, ZVFlag>(getters, "Y", 1);
}
// The text 7 must come back as the number 7, which shows that the element is converted and not
// just kept.
template <class T>
void ExpectNumbers(Getters<T, std::uint16_t> getters) {
  ExpectEach<T, std::uint16_t>(getters, "7", 7);
}
template <class T>
void ExpectTexts(Getters<T, const ZVString&> getters) {
  ExpectEach<T, const ZVString&>(getters, "abc", "abc");
}

// The getters may come from a base class of T, since a pointer to a base member converts to one of
// the derived class. T needs all eight getters under these names, or the call does not compile.
template <class T>
void ExpectAddress() {
  ExpectTexts<T>({{"ADDR1", &T::GetAddress1},
                  {"ADDR2", &T::GetAddress2},
                  {"ADDR3", &T::GetAddress3},
                  {"CITY", &T::GetCity},
                  {"STATE", &T::GetState},
                  {"POSTALCODE", &T::GetPostalCode},
                  {"COUNTRY", &T::GetCountry},
                  {"EMAIL", &T::GetEMail}});
}

// Covers the address as well, so a class checked here needs no call of its own to ExpectAddress.
template <class T>
void ExpectPerson() {
  ExpectAddress<T>();
  ExpectTexts<T>({{"FIRSTNAME", &T::GetFirstName},
                  {"MIDDLENAME", &T::GetMiddleName},
                  {"LASTNAME", &T::GetLastName},
                  {"DAYPHONE", &T::GetDayPhone},
                  {"EVEPHONE", &T::GetEveningPhone}});
}

// The getters return a reference to ZVPrecisionInteger, so the expected 7 is turned into one
// before the comparison.
template <class T>
void ExpectFees() {
  ExpectEach<T, const ZVPrecisionInteger&>(
      {{"DOMXFERFEE", &T::GetDomesticXferFee}, {"INTLXFERFEE", &T::GetInternationalXferFee}}, "7", 7);
}

TEST(SignUpGetters, GiveTheirOwnElements) {
  ExpectPerson<ZVEnrollRq>();
  ExpectPerson<ZVChangeUserInfoRq>();
  ExpectTexts<ZVEnrollRq>({{"USERID", &ZVEnrollRq::GetUserID},
                           {"TAXID", &ZVEnrollRq::GetTaxID},
                           {"SECURITYNAME", &ZVEnrollRq::GetSecurityName}});
  ExpectTexts<ZVEnrollRs>({{"TEMPPASS", &ZVEnrollRs::GetTempPassword}, {"USERID", &ZVEnrollRs::GetUserID}});
  using Info = ZVBankAccountInfo;
  ExpectFlags<Info>({{"SUPTXDL", &Info::GetSupportTransDownload},
                     {"XFERSRC", &Info::GetXferSource},
                     {"XFERDEST", &Info::GetXferDestination}});
}

TEST(ProfileGetters, GiveTheirOwnElements) {
  using Rs = ZVProfileRs;
  // The institution has an address but is not checked for a person's names, so ExpectPerson would
  // not fit.
  ExpectAddress<Rs>();
  ExpectTexts<Rs>({{"FINAME", &Rs::GetFIName},
                   {"CSPHONE", &Rs::GetCSPhone},
                   {"TSPHONE", &Rs::GetTSPhone},
                   {"FAXPHONE", &Rs::GetFAXPhone},
                   {"URL2", &Rs::GetURL2}});
  ExpectFlags<Rs>({{"VELK.ALT", &Rs::GetVelkALT}, {"VELK.XVD", &Rs::GetVelkXVD}});
  using Info = ZVSignOnInfo;
  ExpectNumbers<Info>({{"MIN", &Info::GetMinPassword}, {"MAX", &Info::GetMaxPassword}});
  ExpectFlags<Info>({{"CASESEN", &Info::GetCaseSensitive},
                     {"SPECIAL", &Info::GetSpecialChar},
                     {"SPACES", &Info::GetSpaceChar},
                     {"PINCH", &Info::GetPinChange},
                     {"CHGPINFIRST", &Info::GetChangePinFirst}});
  using Core = ZVMessageSetCore;
  ExpectFlags<Core>({{"TRANSPSEC", &Core::GetTransportSecurity},
                     {"REFRESHSUPT", &Core::GetRefreshSupt},
                     {"RESPFILEER", &Core::GetRespFileer}});
}

TEST(DescriptionGetters, GiveTheirOwnElements) {
  using SignUp = ZVSignUpMessageSetV2;
  ExpectFlags<SignUp>({{"CHGUSERINFO", &SignUp::GetChangeUserInfo},
                       {"AVAILACCTS", &SignUp::GetAvailableAccounts},
                       {"CLIENTACTREQ", &SignUp::GetActivationRequest},
                       {"PREAUTH", &SignUp::GetPreAuth}});
  using Xfer = ZVXferProfile;
  // CANMODMDLS is also a tag of the bill pay description below, where its getter has a slightly
  // different name. Each class needs its own row.
  ExpectFlags<Xfer>({{"CANSCHED", &Xfer::GetCanSchedule},
                     {"CANRECUR", &Xfer::GetCanRecure},
                     {"CANMODXFERS", &Xfer::GetCanModifyXfer},
                     {"CANMODMDLS", &Xfer::GetCanModifyModel},
                     {"NEEDTANTRANSFER", &Xfer::GetNeedTANTransfer},
                     {"SUPPORTDTAVAIL", &Xfer::GetSupportDtAvail}});
  using Inv = ZVInvStmtMsgSetV1;
  ExpectFlags<Inv>({{"TRANDNLD", &Inv::GetTranDnld},
                    {"OODNLD", &Inv::GetOODnld},
                    {"POSDNLD", &Inv::GetPosDnld},
                    {"BALDNLD", &Inv::GetBalDnld}});
  ExpectFees<ZVInterXferMessageSetV1>();
  ExpectFees<ZVWireXferMessageSetV1>();
  using Pay = ZVBillPayMessageSetV2;
  // DFLTDAYSTOPAY and XFERDFLTDAYSTOPAY are the sort of pair that is easily crossed: same type,
  // nearly the same name.
  ExpectNumbers<Pay>({{"DFLTDAYSTOPAY", &Pay::GetDefaultDaysToPay},
                      {"XFERDAYSWITH", &Pay::GetXferDaysWithdrawn},
                      {"XFERDFLTDAYSTOPAY", &Pay::GetXferDefaultDaysToPay},
                      {"MODELWND", &Pay::GetModelWindow},
                      {"POSTPROCWND", &Pay::GetPostProcessingWindow}});
  ExpectFlags<Pay>({{"STSVIAMODS", &Pay::GetStatusViaMods},
                    {"PMTBYADDR", &Pay::GetPaymentByAddress},
                    {"PMTBYXFER", &Pay::GetPaymentByTransfer},
                    {"PMTBYPAYEEID", &Pay::GetPaymentByPayeeID},
                    {"HASEXTDPMT", &Pay::GetHasExtendedPayments},
                    {"HASRECEXTDPMT", &Pay::GetHasRecExtendedPayments},
                    {"CANMODPMTS", &Pay::GetCanModifyPayments},
                    {"CANMODMDLS", &Pay::GetCanModifyModels},
                    {"DIFFFIRSTPMT", &Pay::GetDifferentFirstPayment},
                    {"DIFFLASTPMT", &Pay::GetDifferentLastPayment},
                    {"NEEDTANPMT", &Pay::GetNeedTANPmt},
                    {"NEEDTANPAYEE", &Pay::GetNeedTANPayee}});
}

}  // namespace
}  // namespace zvofx::test
