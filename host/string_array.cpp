#include "host/string_array.h"

#include <utility>

#include "platform/com/com_error.h"
#include "platform/com/safe_array.h"

namespace orvo::host {
namespace {

// Owns a new array until a variant takes it over.
class CNewArray {
 public:
  CNewArray(VARTYPE elementType, std::size_t count) {
    platform::ThrowIfFailed(
        platform::SafeArrayCreateVector(elementType, 0, static_cast<std::uint32_t>(count), &array));
  }
  ~CNewArray() { platform::SafeArrayDestroy(array); }
  CNewArray(const CNewArray&) = delete;
  CNewArray& operator=(const CNewArray&) = delete;

  platform::SafeArray* Get() const { return array; }
  // The exchange leaves null behind, so the destructor does not destroy the array that the variant
  // now owns.
  platform::Variant Release() { return platform::Variant::FromArray(std::exchange(array, nullptr)); }

 private:
  platform::SafeArray* array = nullptr;
};

}  // namespace

platform::Variant MakeStringArray(std::vector<std::u16string> texts) {
  CNewArray array(VT_BSTR, texts.size());
  // The texts go when the array is made, all at once: freeing each between the allocations of
  // the elements leaves the heap in pieces that later allocations pay for.
  void* data = nullptr;
  platform::ThrowIfFailed(platform::SafeArrayAccessData(array.Get(), &data));
  // The raw element memory is used as BStr objects, which requires BStr to be laid out exactly
  // like a VT_BSTR element. Assigning to an element also relies on a new array starting out
  // zeroed, that is, with null texts.
  auto* elements = static_cast<platform::BStr*>(data);
  for (std::size_t i = 0; i < texts.size(); ++i) elements[i] = platform::BStr(std::u16string_view(texts[i]));
  // The access lock must be given back before the variant takes the array, because a locked safe
  // array cannot be destroyed.
  platform::ThrowIfFailed(platform::SafeArrayUnaccessData(array.Get()));
  return array.Release();
}

platform::Variant MakeSharedStringArray(std::vector<platform::BStr> texts) {
  CNewArray array(VT_BSTR, texts.size());
  void* data = nullptr;
  platform::ThrowIfFailed(platform::SafeArrayAccessData(array.Get(), &data));
  auto* elements = static_cast<platform::BStr*>(data);
  for (std::size_t i = 0; i < texts.size(); ++i) elements[i] = std::move(texts[i]);
  platform::ThrowIfFailed(platform::SafeArrayUnaccessData(array.Get()));
  return array.Release();
}

platform::Variant MakeStringArrayList(std::vector<std::vector<platform::BStr>> lists) {
  CNewArray array(VT_VARIANT, lists.size());
  // Each list's array is made once and moved into its element: putting it would copy it, which
  // for a full buffer's names is 600,000 texts more.
  void* data = nullptr;
  platform::ThrowIfFailed(platform::SafeArrayAccessData(array.Get(), &data));
  auto* elements = static_cast<platform::Variant*>(data);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    try {
      elements[i] = MakeSharedStringArray(std::move(lists[i]));
    } catch (...) {
      platform::SafeArrayUnaccessData(array.Get());
      throw;
    }
  }
  platform::ThrowIfFailed(platform::SafeArrayUnaccessData(array.Get()));
  return array.Release();
}

std::vector<std::u16string> ReadStringArray(const platform::Variant& variant) {
  std::vector<std::u16string> texts;
  const platform::SafeArray* array = variant.Array();
  // A variant of another kind is not an error: the caller gets an empty list, the same as for an
  // array without elements.
  if (!array || array->ElementType() != VT_BSTR) return texts;
  texts.reserve(array->Count());
  for (std::uint32_t i = 0; i < array->Count(); ++i) {
    platform::BStr text;
    // Indexes count from the array's own lower bound, which need not be 0: with a lower bound of
    // 1, i = 0 reads element 1.
    platform::SafeArrayGetElement(array, array->LowerBound() + static_cast<std::int32_t>(i), &text);
    texts.push_back(text.Str());
  }
  return texts;
}

}  // namespace orvo::host
