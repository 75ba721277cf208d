#pragma once
#include <cstdint>
#include <utility>
#include <variant>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"

using VARTYPE = std::uint16_t;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;

namespace platform {

class SafeArray;

// The platform's variant, with the kinds this system passes: empty, 32-bit integer (also by
// reference, for out-arguments of late-bound calls), text, interface, and a one-dimensional
// safe array of texts or of variants. A variant owns the array it holds.
class Variant {
 public:
  Variant() = default;
  Variant(std::int32_t value) : value(value) {}
  Variant(BStr text) : value(std::move(text)) {}
  Variant(const char16_t* text) : value(BStr(text)) {}
  Variant(ComPtr<IUnknown> object) : value(std::move(object)) {}
  static Variant ByRef(std::int32_t* place);
  // Takes ownership of the array.
  static Variant FromArray(SafeArray* array);

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant();

  VARTYPE Type() const;
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value); }

  std::int32_t Int() const;        // the integer, or 0 for another kind
  std::int32_t* IntRef() const;    // the by-reference place, or null
  const BStr& Str() const;         // the text, or a null text for another kind
  IUnknown* Unknown() const;       // the interface, or null
  SafeArray* Array() const;        // the array, still owned by the variant, or null
  SafeArray* DetachArray();        // hands the array over; the variant becomes empty
  void Clear();

 private:
  struct ArrayBox {
    SafeArray* array = nullptr;
  };
  struct IntRefBox {
    std::int32_t* place = nullptr;
  };
  std::variant<std::monostate, std::int32_t, BStr, ComPtr<IUnknown>, ArrayBox, IntRefBox> value;
};

}  // namespace platform
