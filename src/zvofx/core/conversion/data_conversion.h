#pragma once

#include <zvofx/core/conversion/enumerations.h>
#include <zvofx/core/types.h>
#include <zvofx/core/values/fixed_string.h>
#include <zvofx/core/values/string.h>

#include <cstdint>

class ZVDateTime;
class ZVPercent;
class ZVPrecisionInteger;
class ZVTime;

/// Converts values to and from OFX text. An operation answers 1 for success and 0 for failure. Text that is refused
/// leaves the target as it was and one warning in the calling thread's parse log.
class ZVDataConversion {
 public:
  virtual ~ZVDataConversion() = default;

  // Words are read whole and without regard to case. A value without a word leaves the text as it was, except that
  // ExtdPmtForToString answers as EnumToString does.
  ZV_WORD_CONVERSIONS(CharacterType, ZVCharacterType)
  ZV_WORD_CONVERSIONS(ServiceStatus, ZVServiceStatus)
  ZV_WORD_CONVERSIONS(ServiceStatus2, ZVServiceStatus2)
  ZV_WORD_CONVERSIONS(Service, ZVService)
  ZV_WORD_CONVERSIONS(Service2, ZVService2)
  ZV_WORD_CONVERSIONS(DayOfWeek, ZVDayOfWeek)
  ZV_WORD_CONVERSIONS(ClientRouting, ZVClientRouting)
  ZV_WORD_CONVERSIONS(SyncMode, ZVSyncMode)
  ZV_WORD_CONVERSIONS(BankAccount, ZVBankAccountType)
  ZV_WORD_CONVERSIONS(BankAccount2, ZVBankAccountType2)
  ZV_WORD_CONVERSIONS(BankTx, ZVBankTxType)
  ZV_WORD_CONVERSIONS(BankAction, ZVBankAction)
  ZV_WORD_CONVERSIONS(Frequency, ZVFrequency)
  ZV_WORD_CONVERSIONS(ProcCode, ZVProcCode)
  ZV_WORD_CONVERSIONS(PayeeIDScope, ZVPayeeIDScope)
  ZV_WORD_CONVERSIONS(ExtdPmtFor, ZVExtdPmtFor)
  ZV_WORD_CONVERSIONS(StatusSeverity, ZVStatusSeverity)
  ZV_WORD_CONVERSIONS(USProductType, ZVUSProductType)
  ZV_WORD_CONVERSIONS(InvAcctType, ZVInvAcctType)
  ZV_WORD_CONVERSIONS(SubAcct, ZVSubAcct)
  ZV_WORD_CONVERSIONS(TferAction, ZVTferAction)
  ZV_WORD_CONVERSIONS(PosType, ZVPosType)
  ZV_WORD_CONVERSIONS(BuyType, ZVBuyType)
  ZV_WORD_CONVERSIONS(SellType, ZVSellType)
  ZV_WORD_CONVERSIONS(SellReason, ZVSellReason)
  ZV_WORD_CONVERSIONS(IncomeType, ZVIncomeType)
  ZV_WORD_CONVERSIONS(OptAction, ZVOptAction)
  ZV_WORD_CONVERSIONS(OptBuyType, ZVOptBuyType)
  ZV_WORD_CONVERSIONS(OptSellType, ZVOptSellType)
  ZV_WORD_CONVERSIONS(FidelityOptBuyType, ZVFidelityOptBuyType)
  ZV_WORD_CONVERSIONS(FidelityOptSellType, ZVFidelityOptSellType)
  ZV_WORD_CONVERSIONS(RelType, ZVRelType)
  ZV_WORD_CONVERSIONS(Secured, ZVSecured)
  ZV_WORD_CONVERSIONS(Duration, ZVDuration)
  ZV_WORD_CONVERSIONS(Restriction, ZVRestriction)
  ZV_WORD_CONVERSIONS(UnitType, ZVUnitType)
  ZV_WORD_CONVERSIONS(BalType, ZVBalType)
  ZV_WORD_CONVERSIONS(AssetClass, ZVAssetClass)
  ZV_WORD_CONVERSIONS(DebtType, ZVDebtType)
  ZV_WORD_CONVERSIONS(DebtClass, ZVDebtClass)
  ZV_WORD_CONVERSIONS(DebtAction, ZVDebtAction)
  ZV_WORD_CONVERSIONS(CouponFreq, ZVCouponFreq)
  ZV_WORD_CONVERSIONS(CallType, ZVCallType)
  ZV_WORD_CONVERSIONS(MFType, ZVMFType)
  ZV_WORD_CONVERSIONS(OptType, ZVOptType)
  ZV_WORD_CONVERSIONS(StockType, ZVStockType)
  ZV_WORD_CONVERSIONS(HeaderTag, ZVHeaderTag)
  ZV_WORD_CONVERSIONS(OFXSecurity, ZVOFXSecurity)
  ZV_WORD_CONVERSIONS(OFXData, ZVOFXData)
  ZV_WORD_CONVERSIONS(OFXEncoding, ZVOFXEncoding)
  ZV_WORD_CONVERSIONS(OFXCharSet, ZVOFXCharSet)
  ZV_WORD_CONVERSIONS(OFXCompression, ZVOFXCompression)
  ZV_WORD_CONVERSIONS(OFXFileUID, ZVOFXFileUID)
  ZV_WORD_CONVERSIONS(OFXStandalone, ZVOFXStandalone)

  /// For a host's own words, `table[first]` to `table[last]`. The value of a word is its index.
  static ZVFlag StringToEnum(const ZVString& text, std::uint16_t& value, std::uint16_t first, std::uint16_t last,
                             const char* const table[]);
  /// A value outside the bounds logs ZVPW_BADFORMAT and empties the text.
  static ZVFlag EnumToString(std::uint16_t value, ZVString& text, std::uint16_t first, std::uint16_t last,
                             const char* const table[]);

  /// "Y" is 1 and "N" is 0, in upper case only; no other value has a text.
  static ZVFlag StringToBoolean(const ZVString& text, ZVFlag& value);
  static ZVFlag BooleanToString(ZVFlag value, ZVString& text);

  /// These take any amount text whose value is whole, such as "12.00". A value that the type cannot hold logs
  /// ZVPW_OUTOFRANGE.
  static ZVFlag StringToSShort(const ZVString& text, std::int16_t& value);
  static ZVFlag StringToUShort(const ZVString& text, std::uint16_t& value);
  static ZVFlag StringToSLong(const ZVString& text, std::int32_t& value);
  static ZVFlag StringToULong(const ZVString& text, std::uint32_t& value);

  /// These use the value's own conversion, which also decides the warnings and what a refused text leaves behind.
  static ZVFlag StringToAmount(const ZVString& text, ZVPrecisionInteger& amount);
  static ZVFlag StringToRate(const ZVString& text, ZVPercent& rate);
  static ZVFlag StringToDateTime(const ZVString& text, ZVDateTime& value);
  static ZVFlag DateTimeToString(const ZVDateTime& value, ZVString& text);
  static ZVFlag StringToTime(const ZVString& text, ZVTime& value);
  static ZVFlag TimeToString(const ZVTime& value, ZVString& text);

  /// Empty text empties the target and answers 3. Text over the limit is kept whole, logs ZVPW_TOOLONG and answers 1.
  static ZVFlag StringToPayeeID(const ZVString& text, ZVString12& target);
  static ZVFlag StringToServerID(const ZVString& text, ZVString36& target);
  static ZVFlag PayeeIDToString(const ZVString12& value, ZVString& text);
  static ZVFlag ServerIDToString(const ZVString36& value, ZVString& text);

  /// Stores any text, and answers whether it fits a language code.
  static ZVFlag StringToLanguage(const ZVString& text, ZVLanguage& language);
  static ZVFlag LanguageToString(const ZVLanguage& language, ZVString& text);
};
