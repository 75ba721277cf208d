#pragma once
#include <string_view>

// The data objects a host offers the control and the attributes they carry. The control asks for
// them by these names and the host answers by them, so both sides read them here.
namespace orvo::data_objects {

inline constexpr std::u16string_view kDiagnostic = u"Diagnostic";          // the buffer, standard access
inline constexpr std::u16string_view kDiagnosticEx = u"Diagnostic_Ex";     // the buffer, extended access
inline constexpr std::u16string_view kDiagnosticLanguage = u"DiagnosticLanguage";
inline constexpr std::u16string_view kPersonality = u"Personality";

// The languages the control asks event texts in, in this order, when the host offers none in the
// control's own language.
inline constexpr std::u16string_view kFallbackTextLanguages[] = {u"ENGLISH", u"GERMAN"};

}  // namespace orvo::data_objects

namespace orvo::attributes {

// The request attribute that names the language of the event texts; the host also numbers the
// languages it offers by it ("Language0", "Language1", ...).
inline constexpr std::u16string_view kLanguage = u"Language";
// The language of "DiagnosticLanguage" to read event texts in when neither the control's own nor
// one of kFallbackTextLanguages is offered.
inline constexpr std::u16string_view kFallbackLanguage = u"Language_";
inline constexpr std::u16string_view kCount = u"Count";
inline constexpr std::u16string_view kTimeDiff = u"TimeDiff";  // minutes, controller time less local time
inline constexpr std::u16string_view kBuffer = u"Buffer";      // the entries of extended access

// The entries of standard access: each name followed by the entry's 0-based row ("Time_0").
inline constexpr std::u16string_view kTimePrefix = u"Time_";
inline constexpr std::u16string_view kDatePrefix = u"Date_";
inline constexpr std::u16string_view kEventShortPrefix = u"EventShort_";
inline constexpr std::u16string_view kEventIdPrefix = u"EventID_";
inline constexpr std::u16string_view kEventLongPrefix = u"EventLong_";
inline constexpr std::u16string_view kEventHexPrefix = u"EventHex_";

// The module as "Personality" names it.
inline constexpr std::u16string_view kName = u"Name";
inline constexpr std::u16string_view kProductCode = u"ProductCode";
inline constexpr std::u16string_view kSWRelease = u"SWRelease";
inline constexpr std::u16string_view kRack = u"Rack";
inline constexpr std::u16string_view kSlot = u"Slot";

}  // namespace orvo::attributes
