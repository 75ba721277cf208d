/*
 * Holds one value whose std::variant alternative is its kind; accessors answer a mismatch with
 * zero, null or a null text. An array sits there as a raw pointer, so copying, moving and clearing
 * are written out to keep a single owner. A by-reference integer's place is borrowed.
 */
#include "platform/com/variant.h"

#include "platform/com/safe_array.h"

namespace platform {
namespace {

// Str returns a reference, so its fallback must outlive the call.
const BStr kNullText;

}  // namespace

Variant Variant::ByRef(std::int32_t* place) {
  Variant v;
  v.value = IntRefBox{place};
  return v;
}

Variant Variant::FromArray(SafeArray* array) {
  Variant v;
  if (array) v.value = ArrayBox{array};
  return v;
}

Variant::Variant(const Variant& other) : value(other.value) {
  // Copying value duplicated the raw pointer, so the box needs an array of its own or both
  // variants would destroy the same one. A failed copy leaves this variant empty, since Type
  // dereferences the pointer.
  if (auto* box = std::get_if<ArrayBox>(&value)) {
    SafeArray* copy = nullptr;
    SafeArrayCopy(box->array, &copy);
    box->array = copy;
    if (!copy) value = std::monostate{};
  }
}

Variant::Variant(Variant&& other) noexcept : value(std::exchange(other.value, std::monostate{})) {}

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) {
    Variant copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    // Overwriting the box alone would not destroy its array.
    Clear();
    value = std::exchange(other.value, std::monostate{});
  }
  return *this;
}

Variant::~Variant() { Clear(); }

VARTYPE Variant::Type() const {
  // The cases follow the order of value's alternatives in the header. An array of texts gives
  // 0x2000 | 8 = 0x2008.
  switch (value.index()) {
    case 1:
      return VT_I4;
    case 2:
      return VT_BSTR;
    case 3:
      return VT_UNKNOWN;
    case 4:
      return static_cast<VARTYPE>(VT_ARRAY | std::get<ArrayBox>(value).array->ElementType());
    case 5:
      return static_cast<VARTYPE>(VT_BYREF | VT_I4);
    default:
      return VT_EMPTY;
  }
}

std::int32_t Variant::Int() const {
  if (const auto* v = std::get_if<std::int32_t>(&value)) return *v;
  return 0;
}

std::int32_t* Variant::IntRef() const {
  if (const auto* v = std::get_if<IntRefBox>(&value)) return v->place;
  return nullptr;
}

const BStr& Variant::Str() const {
  if (const auto* v = std::get_if<BStr>(&value)) return *v;
  return kNullText;
}

IUnknown* Variant::Unknown() const {
  if (const auto* v = std::get_if<ComPtr<IUnknown>>(&value)) return v->Get();
  return nullptr;
}

SafeArray* Variant::Array() const {
  if (const auto* v = std::get_if<ArrayBox>(&value)) return v->array;
  return nullptr;
}

SafeArray* Variant::DetachArray() {
  SafeArray* array = Array();
  if (array) value = std::monostate{};
  return array;
}

void Variant::Clear() {
  if (auto* box = std::get_if<ArrayBox>(&value)) SafeArrayDestroy(box->array);
  value = std::monostate{};
}

}  // namespace platform
