#include <zvofx/core/values/variant.h>

#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/framework/data_object.h>

#include <memory>
#include <string_view>

namespace {

template <class T>
constexpr ZVVariantKind kKindOf = ZVVARIANT_DATAOBJ;
template <>
constexpr ZVVariantKind kKindOf<ZVPrecisionInteger> = ZVVARIANT_AMOUNT;
template <>
constexpr ZVVariantKind kKindOf<ZVDateTime> = ZVVARIANT_DATETIME;
template <>
constexpr ZVVariantKind kKindOf<ZVString> = ZVVARIANT_STRING;

std::int64_t Narrow(std::int64_t number, ZVVariantKind kind) {
  switch (kind) {
    case ZVVARIANT_CHAR: return static_cast<std::int8_t>(number);
    case ZVVARIANT_SSHORT: return static_cast<std::int16_t>(number);
    case ZVVARIANT_SLONG: return static_cast<std::int32_t>(number);
    case ZVVARIANT_ULONG: return static_cast<std::uint32_t>(number);
    default: return static_cast<std::uint16_t>(number);
  }
}

std::int64_t AmountAs(const ZVPrecisionInteger& amount, ZVVariantKind kind) {
  if (kind == ZVVARIANT_BOOL) return !amount.IsZero();
  if (kind == ZVVARIANT_SSHORT || kind == ZVVARIANT_SLONG) return amount.GetZVSLong();
  return amount.GetZVULong();
}

bool IsLong(ZVVariantKind kind) { return kind == ZVVARIANT_SLONG || kind == ZVVARIANT_ULONG; }

/// Null when there is no memory for the string or for its text.
template <class Source>
ZVString* CopyText(const Source& source, std::string_view text) {
  std::unique_ptr<ZVString> string(zvofx::New<ZVString>());
  return string && (*string = source).View() == text ? string.release() : nullptr;
}

bool AssignText(ZVString& string, const ZVPrecisionInteger& amount) {
  char text[ZVPrecisionInteger::kMaxTextLength];
  return string.Assign({text, amount.Format(text)});
}

}  // namespace

template <class T>
T* ZVVariant::Held() const {
  return m_kind == kKindOf<T> ? static_cast<T*>(m_object) : nullptr;
}

template <class T>
T ZVVariant::Number(ZVVariantKind kind) const {
  return static_cast<T>(m_kind == kind ? m_number : 0);
}

// Assignment. The new object is made before the old one goes, since the source may be part of the old one.

ZVVariant& ZVVariant::operator=(const ZVPrecisionInteger& amount) {
  auto* copy = zvofx::New<ZVPrecisionInteger>(amount);
  return HoldObject(copy ? ZVVARIANT_AMOUNT : ZVVARIANT_EMPTY, copy, copy && copy->IsValid());
}

ZVVariant& ZVVariant::operator=(const ZVDateTime& dateTime) {
  auto* copy = zvofx::New<ZVDateTime>(dateTime);
  return HoldObject(copy ? ZVVARIANT_DATETIME : ZVVARIANT_EMPTY, copy, copy && copy->IsValidDate());
}

ZVVariant& ZVVariant::operator=(const ZVString& string) {
  ZVString* copy = CopyText(string, string.View());
  return HoldObject(copy ? ZVVARIANT_STRING : ZVVARIANT_EMPTY, copy, copy && copy->IsValid());
}

ZVVariant& ZVVariant::operator=(const char* text) {
  ZVString* copy = CopyText(text, zvofx::ViewOf(text));
  return HoldObject(copy ? ZVVARIANT_STRING : ZVVARIANT_EMPTY, copy, copy != nullptr);
}

ZVVariant& ZVVariant::operator=(ZVDataObj* object) {
  // An object that a parent holds is refused, and the variant keeps what it had.
  if (object && object->IsHeld() && object != m_object) return *this;
  return HoldObject(ZVVARIANT_DATAOBJ, object, object != nullptr);
}

ZVVariant& ZVVariant::HoldNumber(ZVVariantKind kind, std::int64_t number) {
  m_number = Narrow(number, kind);
  return HoldObject(kind, nullptr, true);
}

ZVVariant& ZVVariant::HoldObject(ZVVariantKind kind, void* object, bool valid) {
  if (object != m_object) Clear();
  m_kind = kind;
  m_object = object;
  m_valid = valid;
  MarkHeld(true);
  return *this;
}

void ZVVariant::MarkHeld(bool held) {
  if (auto* object = Held<ZVDataObj>()) object->m_holder = held ? &ZVDataObj::HeldByAValue() : nullptr;
  if (auto* text = Held<ZVString>()) zvofx::HeldMark::Of(*text)->held = held;
}

void ZVVariant::Clear() {
  delete Held<ZVPrecisionInteger>();
  delete Held<ZVDateTime>();
  delete Held<ZVString>();
  delete Held<ZVDataObj>();
  Forget();
}

void ZVVariant::Init() {
  MarkHeld(false);
  Forget();
}

void ZVVariant::Forget() {
  m_kind = ZVVARIANT_EMPTY;
  m_valid = 0;
  m_object = nullptr;
}

// Access

ZVVariant::operator ZVPrecisionInteger*() {
  ToAmount();
  return Held<ZVPrecisionInteger>();
}

ZVVariant::operator ZVDateTime*() {
  ToDateTime();
  return Held<ZVDateTime>();
}

ZVVariant::operator ZVString*() {
  ToString();
  return Held<ZVString>();
}

ZVVariant::operator ZVString&() {
  ZVString* string = *this;
  return string ? *string : m_noString = "";
}

ZVVariant::operator ZVDataObj*() { return m_valid ? Held<ZVDataObj>() : nullptr; }

ZVFlag ZVVariant::Bool() {
  ToBool();
  return Number<ZVFlag>(ZVVARIANT_BOOL);
}

char ZVVariant::Char() {
  ToChar();
  return Number<char>(ZVVARIANT_CHAR);
}

std::int16_t ZVVariant::SShort() {
  ToSShort();
  return Number<std::int16_t>(ZVVARIANT_SSHORT);
}

std::uint16_t ZVVariant::UShort() {
  ToUShort();
  return Number<std::uint16_t>(ZVVARIANT_USHORT);
}

std::int32_t ZVVariant::SLong() {
  ToSLong();
  return Number<std::int32_t>(ZVVARIANT_SLONG);
}

std::uint32_t ZVVariant::ULong() {
  ToULong();
  return Number<std::uint32_t>(ZVVARIANT_ULONG);
}

ZVPrecisionInteger ZVVariant::Amount() {
  const ZVPrecisionInteger* amount = operator ZVPrecisionInteger*();
  return amount ? *amount : ZVPrecisionInteger();
}

ZVDateTime ZVVariant::DateTime() {
  const ZVDateTime* dateTime = operator ZVDateTime*();
  return dateTime ? *dateTime : ZVDateTime();
}

ZVString ZVVariant::String() { return operator ZVString&(); }

const char* ZVVariant::CharPtr() { return operator ZVString&(); }

// Conversion

void ZVVariant::ToNumber(ZVVariantKind kind) {
  if (m_kind == ZVVARIANT_STRING && kind != ZVVARIANT_BOOL && kind != ZVVARIANT_CHAR) ToAmount();
  if (!NeedsConversion(kind)) return;

  if (m_kind == ZVVARIANT_DATAOBJ || (m_kind == ZVVARIANT_DATETIME && !IsLong(kind))) {
    m_valid = 0;
  } else if (const auto* dateTime = Held<ZVDateTime>()) {
    HoldNumber(kind, dateTime->GetTimeT());
  } else if (const auto* amount = Held<ZVPrecisionInteger>()) {
    HoldNumber(kind, AmountAs(*amount, kind));
  } else if (const auto* string = Held<ZVString>()) {
    const char first = string->View().empty() ? '\0' : string->View().front();
    HoldNumber(kind, kind == ZVVARIANT_BOOL ? first == 'Y' : first);
  } else if (m_kind == ZVVARIANT_BOOL && kind == ZVVARIANT_CHAR) {
    HoldNumber(kind, m_number == 1 ? 'Y' : 'N');
  } else {
    HoldNumber(kind, m_number);
  }
}

template <class T>
void ZVVariant::ToObject(bool possible, bool (ZVVariant::*fill)(T&) const) {
  if (!NeedsConversion(kKindOf<T>)) return;
  std::unique_ptr<T> object(possible && m_kind != ZVVARIANT_DATAOBJ ? zvofx::New<T>() : nullptr);
  m_valid = object && (this->*fill)(*object);
  const bool noRoomForText = !m_valid && kKindOf<T> == ZVVARIANT_STRING && m_kind != ZVVARIANT_DATETIME;
  if (object && !noRoomForText) HoldObject(kKindOf<T>, object.release(), m_valid);
}

void ZVVariant::ToAmount() { ToObject(m_kind >= ZVVARIANT_SSHORT, &ZVVariant::FillAmount); }

void ZVVariant::ToDateTime() { ToObject(m_kind >= ZVVARIANT_SLONG, &ZVVariant::FillDateTime); }

void ZVVariant::ToString() { ToObject(true, &ZVVariant::FillString); }

bool ZVVariant::FillAmount(ZVPrecisionInteger& amount) const {
  if (const auto* string = Held<ZVString>()) return amount.ConvertStringToZVPrecisionInteger(*string);
  const auto* dateTime = Held<ZVDateTime>();
  amount = dateTime ? dateTime->GetGMT() : ZVPrecisionInteger(m_number);
  return true;
}

bool ZVVariant::FillDateTime(ZVDateTime& dateTime) const {
  if (const auto* string = Held<ZVString>()) return dateTime.ConvertStringToZVDateTime(*string);
  if (const auto* amount = Held<ZVPrecisionInteger>()) return dateTime.FromPrecInt(*amount);
  return dateTime = static_cast<std::int32_t>(m_number);
}

bool ZVVariant::FillString(ZVString& string) const {
  if (const auto* dateTime = Held<ZVDateTime>()) return dateTime->GetDateString(string);
  if (const auto* amount = Held<ZVPrecisionInteger>()) return AssignText(string, *amount);
  if (m_kind == ZVVARIANT_BOOL) return string.Assign(m_number ? "Y" : "N");
  if (m_kind != ZVVARIANT_CHAR) return AssignText(string, m_number);
  const char character = static_cast<char>(m_number);
  return string.Assign({&character, character ? 1u : 0u});
}
