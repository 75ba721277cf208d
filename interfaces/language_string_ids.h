#pragma once
#include <cstdint>

// The string IDs of the language modules' tables. Each language module holds the texts of these
// IDs in its language; the component's own table holds the English texts of the primary set and of
// kSaveFailed. They are the modules' file format as much as the control's: a host that reads a
// module's labels (the saved-log reader does) looks them up by the same names.
namespace orvo::string_ids {

inline constexpr std::uint32_t kCaption = 615;  // of the control's message boxes and the save dialog
inline constexpr std::uint32_t kDetailsLabel = 616;
inline constexpr std::uint32_t kEventIdLabel = 617;  // also inside each row's ID text and in the export
inline constexpr std::uint32_t kFormatLabel = 618;
inline constexpr std::uint32_t kTextOption = 619;
inline constexpr std::uint32_t kHexOption = 620;
inline constexpr std::uint32_t kEventHelpButton = 621;
inline constexpr std::uint32_t kUpdateButton = 622;
inline constexpr std::uint32_t kTimeDiffCheck = 623;
inline constexpr std::uint32_t kHelpButton = 624;
inline constexpr std::uint32_t kNumberColumn = 625;
inline constexpr std::uint32_t kTimeColumn = 626;
inline constexpr std::uint32_t kDateColumn = 627;
inline constexpr std::uint32_t kEventColumn = 628;  // also the export's entry word
inline constexpr std::uint32_t kSaveButton = 629;
inline constexpr std::uint32_t kDetailOb = 630;
inline constexpr std::uint32_t kDetailPriorityClass = 631;
inline constexpr std::uint32_t kDetailDatId = 632;
inline constexpr std::uint32_t kDetailAdditionalInfo = 633;
inline constexpr std::uint32_t kDetailEventId = 634;
inline constexpr std::uint32_t kExportTitle = 635;
inline constexpr std::uint32_t kExportOrderNumberHead = 636;
inline constexpr std::uint32_t kExportComponentHead = 637;
inline constexpr std::uint32_t kExportVersionHead = 638;
inline constexpr std::uint32_t kExportFirmware = 639;
// 640 is in no table.
inline constexpr std::uint32_t kUnused = 640;
inline constexpr std::uint32_t kPositionWord = 641;  // "of", as in "3 of 120"
inline constexpr std::uint32_t kCriticalErrorMessage = 642;  // the one text that is shown whole
inline constexpr std::uint32_t kExportRack = 643;
inline constexpr std::uint32_t kExportSlot = 644;
inline constexpr std::uint32_t kExportHexEventId = 645;
inline constexpr std::uint32_t kExportHexOb = 646;
inline constexpr std::uint32_t kExportHexDatId = 647;
inline constexpr std::uint32_t kExportHexPriorityClass = 648;
inline constexpr std::uint32_t kExportHexAdditionalInfo = 649;
inline constexpr std::uint32_t kIncomingEvent = 650;
inline constexpr std::uint32_t kOutgoingEvent = 651;
inline constexpr std::uint32_t kExternalError = 652;
inline constexpr std::uint32_t kInternalError = 653;

// The alternative labels, in the language modules only: used in place of the primary ones when the
// host offers no event texts in the control's language.
inline constexpr std::uint32_t kAltExternalError = 654;
inline constexpr std::uint32_t kAltInternalError = 655;
inline constexpr std::uint32_t kAltIncomingEvent = 656;
inline constexpr std::uint32_t kAltOutgoingEvent = 657;
inline constexpr std::uint32_t kAltDetailOb = 658;
inline constexpr std::uint32_t kAltDetailPriorityClass = 659;
inline constexpr std::uint32_t kAltDetailDatId = 660;
inline constexpr std::uint32_t kAltDetailAdditionalInfo = 661;
inline constexpr std::uint32_t kAltDetailEventId = 662;
inline constexpr std::uint32_t kAltExportTitle = 663;
inline constexpr std::uint32_t kAltExportOrderNumberHead = 664;
inline constexpr std::uint32_t kAltExportComponentHead = 665;
inline constexpr std::uint32_t kAltExportVersionHead = 666;
inline constexpr std::uint32_t kAltExportFirmware = 667;
inline constexpr std::uint32_t kAltExportRack = 668;
inline constexpr std::uint32_t kAltExportSlot = 669;
inline constexpr std::uint32_t kAltExportHexEventId = 670;
inline constexpr std::uint32_t kAltExportHexOb = 671;
inline constexpr std::uint32_t kAltExportHexDatId = 672;
inline constexpr std::uint32_t kAltExportHexPriorityClass = 673;
inline constexpr std::uint32_t kAltExportHexAdditionalInfo = 674;
inline constexpr std::uint32_t kAltEventWord = 675;  // the export's entry word
inline constexpr std::uint32_t kAltEventIdLabel = 676;  // also inside each row's ID text
inline constexpr std::uint32_t kAltPositionWord = 677;

inline constexpr std::uint32_t kSaveFailed = 678;  // the message of a save that failed

// The ranges: the primary set (in the component's own table too), the alternatives, and the whole.
inline constexpr std::uint32_t kFirstPrimary = kCaption;
inline constexpr std::uint32_t kLastPrimary = kInternalError;
inline constexpr std::uint32_t kFirstAlternative = kAltExternalError;
inline constexpr std::uint32_t kLastAlternative = kAltPositionWord;
inline constexpr std::uint32_t kLast = kSaveFailed;

}  // namespace orvo::string_ids
