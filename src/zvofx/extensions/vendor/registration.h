#pragma once

#include <zvofx/core/conversion/vendor_enumerations.h>
#include <zvofx/extensions/vendor/platform.h>
#include <zvofx/extensions/vendor/survey.h>
#include <zvofx/framework/trans_base.h>

/// VELK.CUSTINFO: the person who registers the software, or who is the contact of a business that does.
class ZVVelkCustInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkCustInfo, ZVDataObj, VELK_CUSTINFO);

  ZV_ELEMENT(VELK_CUSTTYPE, VelkCustTypeEnum, ZVVelkCustType, Required);
  ZV_TEXT(FIRSTNAME, FirstName, 32, Required);
  ZV_TEXT(LASTNAME, LastName, 32, Required);
  ZV_TEXT(MIDDLENAME, MiddleName, 32);
  ZV_TEXT(DAYPHONE, DayPhone, 32);
  ZV_TEXT(EVEPHONE, EveningPhone, 32);
  ZV_TEXT(ADDR1, Address1, 32, Required);
  ZV_TEXT(ADDR2, Address2, 32);
  ZV_TEXT(ADDR3, Address3, 32);
  ZV_TEXT(CITY, City, 32, Required);
  ZV_TEXT(STATE, State, 5, Required);
  ZV_TEXT(POSTALCODE, PostalCode, 11, Required);
  ZV_TEXT(COUNTRY, Country, 3, Required);
  ZV_ELEMENT(VELK_BIRTHYEAR, VelkBirthYear, std::uint16_t);
  ZV_TEXT(VELK_SEX, VelkSex, 32);
  ZV_TEXT(VELK_EMAIL, VelkEmail, 255);
  ZV_CUSTOM_ELEMENT(LANGUAGE, Language, ZVLanguage);
  ZV_FLAG(VELK_CANSELL, VelkCanSell);
  ZV_ELEMENT(VELK_DTREGISTER, VelkDTRegister, ZVDateTime);

  ZVFlag SetVelkCustType(ZVVelkCustType type) { return SetVelkCustTypeEnum(type); }
  ZVFlag SetVelkCustType(const ZVString& word) { return SetVelkCustTypeEnum(word); }
  ZVFlag SetVelkCustType(const zvofx::ForeignValueFor<ZVVelkCustType> auto&) = delete;
  /// The word for the customer type. A value without one is logged, and gives an empty text.
  ZVString GetVelkCustType() const;

  /// Unlike that of a sign-on, marks any language, also an empty one.
  virtual ZVFlag SetLanguage(const ZVLanguage& language);
  /// Refuses a text of more than three characters.
  virtual ZVFlag SetLanguage(const ZVString& text);
  virtual const ZVLanguage& GetLanguage() const { return m_Language; }
};

/// VELK.SBUSINESSINFO: the small business that registers the software.
class ZVVelkSBusinessInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkSBusinessInfo, ZVDataObj, VELK_SBUSINESSINFO);

  ZV_CHILD(VELK_CUSTINFO, VelkCustInfo, ZVVelkCustInfo, Required);
  ZV_TEXT(VELK_COMPANYNAME, VelkCompanyName, 32);
  ZV_TEXT(VELK_BUSINESSPHONE, VelkBusinessPhone, 32);
  ZV_TEXT(VELK_BUSINESSTYPE, VelkBusinessType, 32);
  ZV_TEXT(VELK_BUSINESSCAT, VelkBusinessCat, 32);
  ZV_FLAG(VELK_TAXEXEMPT, VelkTaxExempt);
  ZV_TEXT(VELK_BUSINESSFAX, VelkBusinessFax, 32);
};

/// VELK.SWREGRQ: registers a copy of the software with the vendor. The answer is a status alone.
class ZVVelkSWRegRq : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkSWRegRq, ZVTransBase, VELK_SWREGRQ);

  ZV_CHILD(VELK_CUSTINFO, VelkCustInfo, ZVVelkCustInfo);
  ZV_CHILD(VELK_SBUSINESSINFO, VelkSBusinessInfo, ZVVelkSBusinessInfo);
  ZV_CHILD(VELK_PLATFORMINFO, VelkPlatformInfo, ZVVelkPlatformInfo);
  ZV_CHILD(VELK_SURVEYINFO, VelkSurveyInfo, ZVVelkSurveyInfo);
  ZV_TEXT(VELK_REGID, VelkRegid, 36);
  ZV_WRITE_ORDER(VELK_REGID, VELK_CUSTINFO, VELK_SBUSINESSINFO, VELK_PLATFORMINFO, VELK_SURVEYINFO);

  /// Asks for the platform, the registration's identifier, and either a person or a business.
  ZVFlag AllRequiredPresent() override { return !ZVVelkSWRegRq::GetFirstMissingRequiredTag(); }
  /// Names VELK.CUSTINFO last, when there is no customer or there are two.
  ZVTagID GetFirstMissingRequiredTag(ZVTagID after = ZVTAG_NONE) override;
};

/// VELK.CLIENTLOGRQ: tells the vendor what a registered client runs on. The answer is a status alone.
class ZVVelkClientLogRq : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkClientLogRq, ZVTransBase, VELK_CLIENTLOGRQ, Required, LastSlotBeyond);

  ZV_CHILD(VELK_PLATFORMINFO, PlatformInfo, ZVVelkPlatformInfo);
  ZV_TEXT(VELK_REGID, VelkRegid, 36);
  ZV_WRITE_ORDER(VELK_REGID, VELK_PLATFORMINFO);
};
