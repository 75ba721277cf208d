#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/safe_array.h"
#include "platform/com/variant.h"

namespace orvo {

// Result codes of the container operations. Callers compare with 0; the negative codes say which
// step failed.
inline constexpr int kSafeArrayOk = 0;
inline constexpr int kSafeArrayBadIndex = -1;
inline constexpr int kSafeArrayReleaseFailed = -2;
inline constexpr int kSafeArrayCreateFailed = -3;
inline constexpr int kSafeArrayNoArray = -4;
inline constexpr int kSafeArrayResizeFailed = -5;
inline constexpr int kSafeArrayWrongContent = -6;
inline constexpr int kSafeArrayAccessFailed = -7;

// Direct access to an array's elements while the object lives: the array is locked meanwhile.
class CSafeArrayAccess {
 public:
  explicit CSafeArrayAccess(platform::SafeArray* held);
  ~CSafeArrayAccess();
  CSafeArrayAccess(const CSafeArrayAccess&) = delete;
  CSafeArrayAccess& operator=(const CSafeArrayAccess&) = delete;

  bool Locked() const { return locked; }
  // The elements of an array of texts, from its lower bound; null for another kind.
  const platform::BStr* Texts() const;

 private:
  platform::SafeArray* array;
  void* data = nullptr;
  bool locked;
};

// A container for one one-dimensional safe array as it crosses the host interface inside a
// variant. It is empty or holds exactly one array of its element type, owns the array and every
// element, and releases them when emptied, resized to 0 or destroyed. Elements are addressed by
// position from 0, whatever lower bound the host gave the array.
class CSafeArrayBase {
 public:
  virtual ~CSafeArrayBase();

  VARTYPE ElementType() const { return elementType; }
  // The number of elements; 0 when the container is empty.
  std::int32_t GetCount() const;
  // 0 empties the container. An empty container gets a new array of `count` null elements; a
  // held array keeps its leading elements. Codes: 0, -3 creation failed, -5 resize failed (the
  // array stays as it was). A negative count fails the way the platform fails an impossible size.
  int Resize(std::int32_t count);
  // Releases the array and its elements. Codes: 0 (also when already empty), -2 release failed
  // (the container keeps the array).
  int Destroy();
  // Takes over the array of a variant delivered by the host and leaves the variant empty; an
  // empty variant empties the container. Codes: 0; -6 when the variant holds anything but an
  // array of this element type (nothing changes); -2 when the array held so far cannot be
  // released (nothing changes).
  int Attach(platform::Variant& variant);
  // Hands the array over to the variant (whose previous content is released); the container
  // becomes empty.
  void Detach(platform::Variant& variant);

 protected:
  explicit CSafeArrayBase(VARTYPE type) : elementType(type) {}
  CSafeArrayBase(const CSafeArrayBase& other);
  CSafeArrayBase(CSafeArrayBase&& other) noexcept;
  CSafeArrayBase& operator=(const CSafeArrayBase& other);
  CSafeArrayBase& operator=(CSafeArrayBase&& other) noexcept;

  // The held array, or null.
  platform::SafeArray* Array() const { return heldVariant.Array(); }
  // The platform's index of element `position`, or -1 when there is no such element.
  std::int32_t PlatformIndex(std::int32_t position) const;
  // Advances with every change of the contents, so that data derived from them can tell it is
  // stale.
  std::uint64_t Revision() const { return revision; }
  void Touch() { ++revision; }

 private:
  VARTYPE elementType;
  platform::Variant heldVariant;
  std::uint64_t revision = 0;
};

// Reading and storing single elements of a container whose elements are of type `Element`
// (element type code `Code`).
template <VARTYPE Code, typename Element>
class CSafeArrayComplexData : public CSafeArrayBase {
 public:
  // Element i as text. A null text, read as "", when i is not below the count, the element is
  // not a text, or the array cannot be accessed.
  std::u16string GetAt(std::int32_t index) const;
  // Stores a private copy of `value` at `index` and releases the element it replaces. Codes: 0;
  // -1 index not below the count; -4 no array; -7 access failed. On failure the old element stays.
  virtual int SetAt(std::int32_t index, const Element& value) = 0;

 protected:
  CSafeArrayComplexData() : CSafeArrayBase(Code) {}

  // Copies element `index` into `out`. Codes as for SetAt.
  int ReadElement(std::int32_t index, Element& out) const;
  int StoreElement(std::int32_t index, const Element& value);
};

extern template class CSafeArrayComplexData<VT_BSTR, platform::BStr>;
extern template class CSafeArrayComplexData<VT_VARIANT, platform::Variant>;

// An array of texts (element type code 8): one attribute array of an attribute set.
class CSafeArrayStringData final : public CSafeArrayComplexData<VT_BSTR, platform::BStr> {
 public:
  int SetAt(std::int32_t index, const platform::BStr& value) override;
  // Element i as GetAt reads it, shared with the array rather than copied: the text stays as it
  // is whatever becomes of the array. A null text where GetAt reads "".
  platform::BStr SharedAt(std::int32_t index) const;
  // The position of the first element whose text equals `text` exactly, or -1. Lookups of
  // numbered names cost no scan: the first position of every text is kept in an index, built on
  // the first lookup of a numbered name after a change, and used by every later lookup; until
  // then other names are found by a scan from the first element. A numbered name (a stem and a decimal number
  // without leading zeros, "Time_7") is found by its number in a table of its stem, so that the
  // index of a whole buffer takes some four bytes a name rather than a hashed place for each.
  std::int32_t IndexOf(std::u16string_view text) const;
  // For every number n below `count`, the position IndexOf gives for `stem` followed by n's
  // digits, taken from the index without reading the texts; nothing when the index is not built
  // for the current contents or the stem ends in a digit.
  std::optional<std::vector<std::int32_t>> IndexedNumberedPositions(std::u16string_view stem, std::int32_t count) const;

  // The elements read in place, without a call or a copy for each, for as long as the reader
  // lives (the array stays locked meanwhile). An array that cannot be accessed is not Readable
  // and reads as if it had no elements.
  class CInPlace {
   public:
    explicit CInPlace(const CSafeArrayStringData& array);
    bool Readable() const { return elements != nullptr; }
    std::int32_t Count() const { return count; }
    // Element i as SharedAt reads it: a null text when i is not below the count.
    const platform::BStr& At(std::int32_t i) const { return i >= 0 && i < count ? elements[i] : Null(); }

   private:
    static const platform::BStr& Null();
    CSafeArrayAccess access;
    const platform::BStr* elements;
    std::int32_t count;
  };

 private:
  // One place of the index: the position of the first element with a text, and part of that
  // text's hash, so that most places are passed over without reading their element.
  struct Place {
    std::uint32_t hashTag = 0;
    std::int32_t position = -1;
  };
  // The first positions of the numbered names of one stem, by number; -1 where none has it.
  struct NumberedStem {
    std::u16string stem;
    std::vector<std::int32_t> positions;
  };
  // Derived from the contents and never copied with them: a copy builds its own when asked. The
  // numbered names in the tables of their stems (a few stems, together at most two places an
  // element); every other text in an open-addressing table of a power-of-two size, at most half
  // full. The texts stay in the array.
  struct FirstPositions {
    FirstPositions() = default;
    FirstPositions(const FirstPositions&) {}
    FirstPositions& operator=(const FirstPositions&);
    bool built = false;
    std::uint64_t revision = 0;
    std::vector<NumberedStem> stems;
    std::vector<Place> places;
  };

  bool BuildIndex() const;
  // Where the index keeps `text` if its stem table does: the table's place for its number.
  // Null for a text kept in the hashed places.
  const std::int32_t* NumberedPlace(std::u16string_view text) const;
  // Files a numbered name of the element at `position` in its stem's table while `budget`
  // allows the table to grow; false when the text belongs in the hashed places.
  bool FileNumbered(std::u16string_view text, std::int32_t position, std::size_t& budget) const;
  std::int32_t Scan(std::u16string_view text) const;

  mutable FirstPositions firstPositions;
};

// An array of variants (element type code 12), as the host hands over the attribute-name lists
// of its data objects.
class CSafeArrayVariantData final : public CSafeArrayComplexData<VT_VARIANT, platform::Variant> {
 public:
  int SetAt(std::int32_t index, const platform::Variant& value) override;
  // Takes element i out as a string array: `out` receives a private copy of it. Codes: as for
  // SetAt, and -6 when the element holds anything but a string array (`out` is left as it was).
  // An empty element empties `out`.
  int GetStringArrayAt(std::int32_t index, CSafeArrayStringData& out) const;
};

}  // namespace orvo
