#include "core/safe_array_data.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace orvo {
namespace {

std::u16string TextOf(platform::BStr&& element) { return element.Str(); }
std::u16string TextOf(platform::Variant&& element) { return element.Str().Str(); }

std::uint64_t HashOf(std::u16string_view text) { return std::hash<std::u16string_view>{}(text); }
std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

// The stems a numbered-name index keeps tables for; the names of further stems are hashed.
constexpr std::size_t kMostNumberedStems = 16;
// Numbers of up to this many digits are filed by number.
constexpr std::size_t kMostNumberDigits = 9;

struct NumberedText {
  std::u16string_view stem;
  std::uint32_t number = 0;
};

// A text that is a stem of at least one character followed by a decimal number written without
// sign or leading zero, as a numbered attribute name is: "Time_7", not "Time_07". A text is
// split in exactly one way, so two texts that split alike are the same text.
std::optional<NumberedText> SplitNumbered(std::u16string_view text) {
  std::size_t start = text.size();
  while (start > 0 && text[start - 1] >= u'0' && text[start - 1] <= u'9') --start;
  const std::size_t digits = text.size() - start;
  if (start == 0 || digits == 0 || digits > kMostNumberDigits) return std::nullopt;
  if (digits > 1 && text[start] == u'0') return std::nullopt;
  NumberedText split{text.substr(0, start)};
  for (const char16_t digit : text.substr(start)) split.number = split.number * 10 + static_cast<std::uint32_t>(digit - u'0');
  return split;
}

}  // namespace

// --- CSafeArrayAccess ----------------------------------------------------------------------------

CSafeArrayAccess::CSafeArrayAccess(platform::SafeArray* held)
    : array(held), locked(SUCCEEDED(platform::SafeArrayAccessData(held, &data))) {}

CSafeArrayAccess::~CSafeArrayAccess() {
  if (locked) platform::SafeArrayUnaccessData(array);
}

const platform::BStr* CSafeArrayAccess::Texts() const {
  return locked && array->ElementType() == VT_BSTR ? static_cast<const platform::BStr*>(data) : nullptr;
}

// --- CSafeArrayBase ------------------------------------------------------------------------------

CSafeArrayBase::~CSafeArrayBase() = default;

CSafeArrayBase::CSafeArrayBase(const CSafeArrayBase& other)
    : elementType(other.elementType), heldVariant(other.heldVariant) {}

CSafeArrayBase::CSafeArrayBase(CSafeArrayBase&& other) noexcept
    : elementType(other.elementType), heldVariant(std::move(other.heldVariant)) {
  other.Touch();
}

CSafeArrayBase& CSafeArrayBase::operator=(const CSafeArrayBase& other) {
  if (this == &other) return *this;
  heldVariant = other.heldVariant;
  Touch();
  return *this;
}

CSafeArrayBase& CSafeArrayBase::operator=(CSafeArrayBase&& other) noexcept {
  if (this == &other) return *this;
  heldVariant = std::move(other.heldVariant);
  Touch();
  other.Touch();
  return *this;
}

std::int32_t CSafeArrayBase::GetCount() const {
  const platform::SafeArray* array = Array();
  return array ? static_cast<std::int32_t>(array->Count()) : 0;
}

std::int32_t CSafeArrayBase::PlatformIndex(std::int32_t position) const {
  const platform::SafeArray* array = Array();
  if (!array || position < 0 || position >= GetCount()) return -1;
  return array->LowerBound() + position;
}

int CSafeArrayBase::Resize(std::int32_t count) {
  if (count == 0) return Destroy();
  platform::SafeArray* array = Array();
  if (!array) {
    // The platform takes the size unsigned: a negative one is a size it cannot make.
    if (count < 0) return kSafeArrayCreateFailed;
    platform::SafeArray* created = nullptr;
    if (FAILED(platform::SafeArrayCreateVector(elementType, 0, static_cast<std::uint32_t>(count), &created)))
      return kSafeArrayCreateFailed;
    heldVariant = platform::Variant::FromArray(created);
    Touch();
    return kSafeArrayOk;
  }
  if (count < 0) return kSafeArrayResizeFailed;
  if (FAILED(platform::SafeArrayRedim(array, static_cast<std::uint32_t>(count)))) return kSafeArrayResizeFailed;
  Touch();
  return kSafeArrayOk;
}

int CSafeArrayBase::Destroy() {
  platform::SafeArray* array = Array();
  if (!array) return kSafeArrayOk;
  if (FAILED(platform::SafeArrayDestroy(array))) return kSafeArrayReleaseFailed;
  heldVariant.DetachArray();
  Touch();
  return kSafeArrayOk;
}

int CSafeArrayBase::Attach(platform::Variant& variant) {
  if (!variant.IsEmpty()) {
    const platform::SafeArray* array = variant.Array();
    if (!array || array->ElementType() != elementType) return kSafeArrayWrongContent;
  }
  if (const int released = Destroy(); released != kSafeArrayOk) return released;
  heldVariant = platform::Variant::FromArray(variant.DetachArray());
  Touch();
  return kSafeArrayOk;
}

void CSafeArrayBase::Detach(platform::Variant& variant) {
  variant = platform::Variant::FromArray(heldVariant.DetachArray());
  Touch();
}

// --- CSafeArrayComplexData -----------------------------------------------------------------------

template <VARTYPE Code, typename Element>
std::u16string CSafeArrayComplexData<Code, Element>::GetAt(std::int32_t index) const {
  Element element;
  if (ReadElement(index, element) != kSafeArrayOk) return std::u16string();
  return TextOf(std::move(element));
}

template <VARTYPE Code, typename Element>
int CSafeArrayComplexData<Code, Element>::ReadElement(std::int32_t index, Element& out) const {
  platform::SafeArray* array = Array();
  if (!array) return kSafeArrayNoArray;
  const std::int32_t platformIndex = PlatformIndex(index);
  if (platformIndex < 0) return kSafeArrayBadIndex;
  const CSafeArrayAccess lock(array);
  if (!lock.Locked()) return kSafeArrayAccessFailed;
  if (FAILED(platform::SafeArrayGetElement(array, platformIndex, &out))) return kSafeArrayAccessFailed;
  return kSafeArrayOk;
}

template <VARTYPE Code, typename Element>
int CSafeArrayComplexData<Code, Element>::StoreElement(std::int32_t index, const Element& value) {
  platform::SafeArray* array = Array();
  if (!array) return kSafeArrayNoArray;
  const std::int32_t platformIndex = PlatformIndex(index);
  if (platformIndex < 0) return kSafeArrayBadIndex;
  const CSafeArrayAccess lock(array);
  if (!lock.Locked()) return kSafeArrayAccessFailed;
  if (FAILED(platform::SafeArrayPutElement(array, platformIndex, value))) return kSafeArrayAccessFailed;
  Touch();
  return kSafeArrayOk;
}

template class CSafeArrayComplexData<VT_BSTR, platform::BStr>;
template class CSafeArrayComplexData<VT_VARIANT, platform::Variant>;

// --- CSafeArrayStringData ------------------------------------------------------------------------

CSafeArrayStringData::FirstPositions& CSafeArrayStringData::FirstPositions::operator=(const FirstPositions&) {
  built = false;
  stems.clear();
  places.clear();
  return *this;
}

int CSafeArrayStringData::SetAt(std::int32_t index, const platform::BStr& value) {
  return StoreElement(index, value);
}

platform::BStr CSafeArrayStringData::SharedAt(std::int32_t index) const {
  platform::BStr element;
  if (ReadElement(index, element) != kSafeArrayOk) return platform::BStr();
  return element;
}

std::int32_t CSafeArrayStringData::IndexOf(std::u16string_view text) const {
  const std::int32_t count = GetCount();
  if (count == 0) return -1;
  if (!(firstPositions.built && firstPositions.revision == Revision())) {
    // A reading asks once for a few names that are not numbered ("Count", "TimeDiff"), which the
    // host puts first: a scan that stops at them costs less than building the index. Numbered
    // names are asked for row after row, and the first of them builds it.
    if (!SplitNumbered(text) || !BuildIndex()) return Scan(text);
  }
  if (const std::int32_t* place = NumberedPlace(text)) return *place;
  if (firstPositions.places.empty()) return -1;
  const CSafeArrayAccess lock(Array());
  const platform::BStr* elements = lock.Texts();
  if (!elements) return Scan(text);
  const std::uint64_t hash = HashOf(text);
  const std::size_t mask = firstPositions.places.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Place& place = firstPositions.places[at];
    if (place.position < 0) return -1;
    if (place.hashTag == TagOf(hash) && place.position < count && elements[place.position].View() == text)
      return place.position;
  }
}

std::optional<std::vector<std::int32_t>> CSafeArrayStringData::IndexedNumberedPositions(std::u16string_view stem,
                                                                                       std::int32_t count) const {
  if (!(firstPositions.built && firstPositions.revision == Revision())) return std::nullopt;
  if (stem.empty() || (stem.back() >= u'0' && stem.back() <= u'9')) return std::nullopt;
  std::vector<std::int32_t> positions(count > 0 ? static_cast<std::size_t>(count) : 0, -1);
  const auto table = std::find_if(firstPositions.stems.begin(), firstPositions.stems.end(),
                                  [&](const NumberedStem& known) { return known.stem == stem; });
  const std::size_t filed =
      table == firstPositions.stems.end() ? 0 : std::min(table->positions.size(), positions.size());
  if (filed > 0) std::copy_n(table->positions.begin(), filed, positions.begin());
  // Numbers beyond the stem's table, or a stem without one, were hashed with the other names.
  std::u16string name(stem);
  for (std::size_t number = filed; number < positions.size(); ++number) {
    name.resize(stem.size());
    const std::string digits = std::to_string(number);
    name.append(digits.begin(), digits.end());
    positions[number] = IndexOf(name);
  }
  return positions;
}

const std::int32_t* CSafeArrayStringData::NumberedPlace(std::u16string_view text) const {
  const std::optional<NumberedText> split = SplitNumbered(text);
  if (!split) return nullptr;
  for (const NumberedStem& stem : firstPositions.stems) {
    if (stem.stem != split->stem) continue;
    return split->number < stem.positions.size() ? &stem.positions[split->number] : nullptr;
  }
  return nullptr;
}

bool CSafeArrayStringData::FileNumbered(std::u16string_view text, std::int32_t position, std::size_t& budget) const {
  const std::optional<NumberedText> split = SplitNumbered(text);
  if (!split) return false;
  auto stem = std::find_if(firstPositions.stems.begin(), firstPositions.stems.end(),
                           [&](const NumberedStem& known) { return known.stem == split->stem; });
  if (stem == firstPositions.stems.end()) {
    if (firstPositions.stems.size() == kMostNumberedStems) return false;
    stem = firstPositions.stems.insert(firstPositions.stems.end(), NumberedStem{std::u16string(split->stem), {}});
  }
  // A table only grows while the tables together stay within their budget; once a number was
  // too far for it, so are the later ones, and their names are hashed as that one was.
  std::vector<std::int32_t>& positions = stem->positions;
  if (split->number >= positions.size()) {
    const std::size_t growth = split->number + std::size_t{1} - positions.size();
    if (growth > budget) return false;
    budget -= growth;
    positions.resize(split->number + std::size_t{1}, -1);
  }
  if (positions[split->number] < 0) positions[split->number] = position;
  return true;
}

bool CSafeArrayStringData::BuildIndex() const {
  firstPositions.built = false;
  firstPositions.stems.clear();
  firstPositions.places.clear();
  // Without access to the whole array no index is kept, so a later lookup tries again.
  const CSafeArrayAccess lock(Array());
  const platform::BStr* elements = lock.Texts();
  if (!elements) return false;
  const std::int32_t count = GetCount();
  std::size_t budget = 2 * static_cast<std::size_t>(count);
  std::size_t hashed = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    if (!FileNumbered(elements[i].View(), i, budget)) ++hashed;
  }
  // The tables grew a number at a time; they keep only the room they fill.
  for (NumberedStem& stem : firstPositions.stems) stem.positions.shrink_to_fit();
  // A name filed by number at its first occurrence is filed so at every later one, and one
  // hashed at its first is hashed at every later one, so both kinds find their first position.
  std::size_t size = 16;
  while (size < 2 * hashed) size *= 2;
  if (hashed > 0) firstPositions.places.assign(size, Place{});
  const std::size_t mask = size - 1;
  // The pass ends with the last hashed element: a buffer's few other names come first.
  for (std::int32_t i = 0; i < count && hashed > 0; ++i) {
    const std::u16string_view text = elements[i].View();
    if (NumberedPlace(text)) continue;
    --hashed;
    const std::uint64_t hash = HashOf(text);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Place& place = firstPositions.places[at];
      if (place.position < 0) {
        place = Place{TagOf(hash), i};
        break;
      }
      // The first occurrence stays: later duplicates do not replace it.
      if (place.hashTag == TagOf(hash) && elements[place.position].View() == text) break;
    }
  }
  firstPositions.built = true;
  firstPositions.revision = Revision();
  return true;
}

CSafeArrayStringData::CInPlace::CInPlace(const CSafeArrayStringData& array)
    : access(array.Array()), elements(access.Texts()), count(elements ? array.GetCount() : 0) {}

const platform::BStr& CSafeArrayStringData::CInPlace::Null() {
  static const platform::BStr null;
  return null;
}

std::int32_t CSafeArrayStringData::Scan(std::u16string_view text) const {
  const CInPlace elements(*this);
  if (elements.Readable()) {
    for (std::int32_t i = 0; i < elements.Count(); ++i) {
      if (elements.At(i).View() == text) return i;
    }
    return -1;
  }
  for (std::int32_t i = 0, count = GetCount(); i < count; ++i) {
    if (GetAt(i) == text) return i;
  }
  return -1;
}

// --- CSafeArrayVariantData -----------------------------------------------------------------------

int CSafeArrayVariantData::SetAt(std::int32_t index, const platform::Variant& value) {
  return StoreElement(index, value);
}

int CSafeArrayVariantData::GetStringArrayAt(std::int32_t index, CSafeArrayStringData& out) const {
  platform::Variant element;
  if (const int read = ReadElement(index, element); read != kSafeArrayOk) return read;
  return out.Attach(element);
}

}  // namespace orvo
