#pragma once
#include <cstdint>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/hresult.h"
#include "platform/com/variant.h"

namespace platform {

// A one-dimensional safe array of texts (element type code 8) or variants (code 12). It is
// created, resized, accessed and destroyed only through the functions below, which are the
// platform calls that can fail; tests make them fail on purpose (safe_array_faults.h).
class SafeArray {
 public:
  VARTYPE ElementType() const { return elementType; }
  std::int32_t LowerBound() const { return lowerBound; }
  std::uint32_t Count() const;

 private:
  friend HRESULT SafeArrayCreateVector(VARTYPE, std::int32_t, std::uint32_t, SafeArray**);
  friend HRESULT SafeArrayRedim(SafeArray*, std::uint32_t);
  friend HRESULT SafeArrayDestroy(SafeArray*);
  friend HRESULT SafeArrayGetElement(const SafeArray*, std::int32_t, BStr*);
  friend HRESULT SafeArrayGetElement(const SafeArray*, std::int32_t, Variant*);
  friend HRESULT SafeArrayPutElement(SafeArray*, std::int32_t, const BStr&);
  friend HRESULT SafeArrayPutElement(SafeArray*, std::int32_t, const Variant&);
  friend HRESULT SafeArrayCopy(const SafeArray*, SafeArray**);
  friend HRESULT SafeArrayAccessData(SafeArray*, void**);
  friend HRESULT SafeArrayUnaccessData(SafeArray*);

  SafeArray(VARTYPE elementType, std::int32_t lowerBound, std::uint32_t count);
  bool InRange(std::int32_t index) const;

  VARTYPE elementType;
  std::int32_t lowerBound;
  std::vector<BStr> texts;
  std::vector<Variant> variants;
  int locks = 0;
};

// Element type must be VT_BSTR or VT_VARIANT; the new elements are null texts or empty variants.
HRESULT SafeArrayCreateVector(VARTYPE elementType, std::int32_t lowerBound, std::uint32_t count,
                              SafeArray** out);
// Keeps the leading elements; new ones are empty.
HRESULT SafeArrayRedim(SafeArray* array, std::uint32_t count);
// Releases the array and every element; a locked array is not destroyed.
HRESULT SafeArrayDestroy(SafeArray* array);
HRESULT SafeArrayGetElement(const SafeArray* array, std::int32_t index, BStr* out);
HRESULT SafeArrayGetElement(const SafeArray* array, std::int32_t index, Variant* out);
// Stores a copy; the element it replaces is released.
HRESULT SafeArrayPutElement(SafeArray* array, std::int32_t index, const BStr& value);
HRESULT SafeArrayPutElement(SafeArray* array, std::int32_t index, const Variant& value);
HRESULT SafeArrayCopy(const SafeArray* array, SafeArray** out);
// Locks the array for direct element access (it cannot be resized or destroyed meanwhile) and
// gives the first element: a BStr for element type code 8, a Variant for code 12.
HRESULT SafeArrayAccessData(SafeArray* array, void** data);
HRESULT SafeArrayUnaccessData(SafeArray* array);

}  // namespace platform
