#include "platform/com/variant.h"

#include "platform/com/safe_array.h"

namespace platform {
namespace {

const BStr kNullText;

}  // namespace

Variant Variant::ByRef(std::int32_t* place) {
  Variant v;
  v.value_ = IntRefBox{place};
  return v;
}

Variant Variant::FromArray(SafeArray* array) {
  Variant v;
  if (array) v.value_ = ArrayBox{array};
  return v;
}

Variant::Variant(const Variant& other) : value_(other.value_) {
  if (auto* box = std::get_if<ArrayBox>(&value_)) {
    SafeArray* copy = nullptr;
    SafeArrayCopy(box->array, &copy);
    box->array = copy;
    if (!copy) value_ = std::monostate{};
  }
}

Variant::Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, std::monostate{})) {}

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) {
    Variant copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    Clear();
    value_ = std::exchange(other.value_, std::monostate{});
  }
  return *this;
}

Variant::~Variant() { Clear(); }

VARTYPE Variant::Type() const {
  switch (value_.index()) {
    case 1:
      return VT_I4;
    case 2:
      return VT_BSTR;
    case 3:
      return VT_UNKNOWN;
    case 4:
      return static_cast<VARTYPE>(VT_ARRAY | std::get<ArrayBox>(value_).array->ElementType());
    case 5:
      return static_cast<VARTYPE>(VT_BYREF | VT_I4);
    default:
      return VT_EMPTY;
  }
}

std::int32_t Variant::Int() const {
  if (const auto* v = std::get_if<std::int32_t>(&value_)) return *v;
  return 0;
}

std::int32_t* Variant::IntRef() const {
  if (const auto* v = std::get_if<IntRefBox>(&value_)) return v->place;
  return nullptr;
}

const BStr& Variant::Str() const {
  if (const auto* v = std::get_if<BStr>(&value_)) return *v;
  return kNullText;
}

IUnknown* Variant::Unknown() const {
  if (const auto* v = std::get_if<ComPtr<IUnknown>>(&value_)) return v->Get();
  return nullptr;
}

SafeArray* Variant::Array() const {
  if (const auto* v = std::get_if<ArrayBox>(&value_)) return v->array;
  return nullptr;
}

SafeArray* Variant::DetachArray() {
  SafeArray* array = Array();
  if (array) value_ = std::monostate{};
  return array;
}

void Variant::Clear() {
  if (auto* box = std::get_if<ArrayBox>(&value_)) SafeArrayDestroy(box->array);
  value_ = std::monostate{};
}

}  // namespace platform
