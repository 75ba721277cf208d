/*
 * Stores texts or variants in one of two vectors, chosen by the element type for the array's whole
 * life. Element access checks type and range before it turns an index into an offset from the
 * lower bound. A lock count holds the storage in place while direct access lasts. Armed faults are
 * consulted only after the argument and lock checks, so a call refused by those uses none up.
 */
#include "platform/com/safe_array.h"

#include <array>
#include <limits>
#include <new>

#include "platform/com/safe_array_faults.h"

namespace platform {
namespace {

// The fault of one kind of call. With successes = 2, two calls pass, counting down to 1 and 0; the
// third fails and disarms it, so the fourth passes again.
struct PendingFault {
  bool armed = false;
  int successes = 0;
};
// Indexed by SafeArrayCall's value, so the size must cover its enumerators.
std::array<PendingFault, 4> g_faults;

bool ShouldFail(SafeArrayCall call) {
  PendingFault& fault = g_faults[static_cast<int>(call)];
  if (!fault.armed) return false;
  if (fault.successes > 0) {
    --fault.successes;
    return false;
  }
  fault.armed = false;
  return true;
}

bool IsSupportedElementType(VARTYPE type) { return type == VT_BSTR || type == VT_VARIANT; }

}  // namespace

void FailSafeArrayCall(SafeArrayCall call, int successes) {
  g_faults[static_cast<int>(call)] = PendingFault{true, successes};
}

void ClearSafeArrayFaults() { g_faults = {}; }

SafeArray::SafeArray(VARTYPE elementType, std::int32_t lowerBound, std::uint32_t count)
    : elementType(elementType), lowerBound(lowerBound) {
  if (elementType == VT_BSTR) {
    texts.resize(count);
  } else {
    variants.resize(count);
  }
}

std::uint32_t SafeArray::Count() const {
  return static_cast<std::uint32_t>(elementType == VT_BSTR ? texts.size() : variants.size());
}

bool SafeArray::InRange(std::int32_t index) const {
  // Subtracts in 64 bits: index 2147483647 with lower bound -1 gives 2147483648, which would
  // overflow 32.
  const std::int64_t offset = std::int64_t{index} - lowerBound;
  return offset >= 0 && offset < std::int64_t{Count()};
}

HRESULT SafeArrayCreateVector(VARTYPE elementType, std::int32_t lowerBound, std::uint32_t count,
                              SafeArray** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsSupportedElementType(elementType)) return E_INVALIDARG;
  if (ShouldFail(SafeArrayCall::Create)) return E_OUTOFMEMORY;
  try {
    *out = new SafeArray(elementType, lowerBound, count);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT SafeArrayRedim(SafeArray* array, std::uint32_t count) {
  if (!array) return E_INVALIDARG;
  // Resizing may move the elements, which would leave the pointer from SafeArrayAccessData
  // dangling.
  if (array->locks > 0) return E_UNEXPECTED;
  if (ShouldFail(SafeArrayCall::Redim)) return E_OUTOFMEMORY;
  try {
    if (array->elementType == VT_BSTR) {
      array->texts.resize(count);
    } else {
      array->variants.resize(count);
    }
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT SafeArrayDestroy(SafeArray* array) {
  if (!array) return S_OK;
  if (array->locks > 0) return E_UNEXPECTED;
  // Nothing is deleted on this path, so the array stays valid and the caller still holds it.
  if (ShouldFail(SafeArrayCall::Destroy)) return E_UNEXPECTED;
  delete array;
  return S_OK;
}

HRESULT SafeArrayGetElement(const SafeArray* array, std::int32_t index, BStr* out) {
  if (!array || !out || array->elementType != VT_BSTR) return E_INVALIDARG;
  if (!array->InRange(index)) return E_INVALIDARG;
  *out = array->texts[static_cast<std::size_t>(index - array->lowerBound)];
  return S_OK;
}

HRESULT SafeArrayGetElement(const SafeArray* array, std::int32_t index, Variant* out) {
  if (!array || !out || array->elementType != VT_VARIANT) return E_INVALIDARG;
  if (!array->InRange(index)) return E_INVALIDARG;
  *out = array->variants[static_cast<std::size_t>(index - array->lowerBound)];
  return S_OK;
}

HRESULT SafeArrayPutElement(SafeArray* array, std::int32_t index, const BStr& value) {
  if (!array || array->elementType != VT_BSTR) return E_INVALIDARG;
  if (!array->InRange(index)) return E_INVALIDARG;
  array->texts[static_cast<std::size_t>(index - array->lowerBound)] = value;
  return S_OK;
}

HRESULT SafeArrayPutElement(SafeArray* array, std::int32_t index, const Variant& value) {
  if (!array || array->elementType != VT_VARIANT) return E_INVALIDARG;
  if (!array->InRange(index)) return E_INVALIDARG;
  array->variants[static_cast<std::size_t>(index - array->lowerBound)] = value;
  return S_OK;
}

HRESULT SafeArrayCopy(const SafeArray* array, SafeArray** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!array) return S_OK;
  // The copied lock count is cleared because pointers handed out earlier lead into the original's
  // storage, not the copy's. An array held by a variant element is copied too, through Variant's
  // copy constructor.
  try {
    *out = new SafeArray(*array);
    (*out)->locks = 0;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT SafeArrayAccessData(SafeArray* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  *data = nullptr;
  if (ShouldFail(SafeArrayCall::Access)) return E_UNEXPECTED;
  // Locks nest: two accesses need two SafeArrayUnaccessData calls before a resize or destruction
  // is accepted. An armed fault returns above without taking a lock.
  ++array->locks;
  *data = array->elementType == VT_BSTR ? static_cast<void*>(array->texts.data())
                                         : static_cast<void*>(array->variants.data());
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SafeArray* array) {
  if (!array || array->locks == 0) return E_UNEXPECTED;
  --array->locks;
  return S_OK;
}

}  // namespace platform
