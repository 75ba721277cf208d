#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/language_string_ids.h"

// The labels of the control's event log and of its state line, and the string IDs they are loaded
// by. The control writes its log with them, and whoever reads a saved log back (the saved-log
// reader does) looks for the same labels, loaded by the same IDs.
namespace orvo {

// The texts of the state line.
struct EventStateLabels {
  std::u16string externalError;
  std::u16string internalError;
  std::u16string incoming;
  std::u16string outgoing;
};

// The labels of the event log in one label set. idLabel is taken as looked up; its colons are
// left out where the log writes it.
struct EventLogLabels {
  std::u16string title;
  std::u16string firstHead;
  std::u16string secondHead;
  std::u16string thirdHead;
  std::u16string firmwareWord;
  std::u16string rackLabel;
  std::u16string slotLabel;
  std::u16string entryWord;
  std::u16string idLabel;
  std::u16string positionWord;
  std::u16string hexEventId;
  std::u16string hexOb;
  std::u16string hexDatId;
  std::u16string hexPrioClass;
  std::u16string hexAdditionalInfo;
  EventStateLabels state;
};

// A label as it stands in the middle of a line, before its value: without its colons (the ASCII
// one and the full-width one of Chinese and Japanese) and without the blank that French
// typography puts before a colon (a space, a no-break space or a narrow no-break space), so no
// language's label ends in a stray blank. The event log writes its ID label so, and whoever reads
// such a log back looks for the label in the same form.
std::u16string WithoutColons(std::u16string_view label);

// The control labels its log with the first set while its language is among those the host offers
// event texts in, with the second otherwise.
enum class EventLogLabelSet { LanguageOffered, LanguageNotOffered };

// The labels of `set`, each loaded by `loadText(stringId)`.
template <typename LoadText>
EventLogLabels LoadEventLogLabelSet(EventLogLabelSet set, LoadText&& loadText) {
  const bool offered = set == EventLogLabelSet::LanguageOffered;
  const auto text = [&](std::uint32_t primary, std::uint32_t alternative) {
    return std::u16string(loadText(offered ? primary : alternative));
  };
  using namespace string_ids;
  EventLogLabels labels;
  labels.title = text(kExportTitle, kAltExportTitle);
  labels.firstHead = text(kExportOrderNumberHead, kAltExportOrderNumberHead);
  labels.secondHead = text(kExportComponentHead, kAltExportComponentHead);
  labels.thirdHead = text(kExportVersionHead, kAltExportVersionHead);
  labels.firmwareWord = text(kExportFirmware, kAltExportFirmware);
  labels.rackLabel = text(kExportRack, kAltExportRack);
  labels.slotLabel = text(kExportSlot, kAltExportSlot);
  labels.entryWord = text(kEventColumn, kAltEventWord);
  labels.idLabel = text(kEventIdLabel, kAltEventIdLabel);
  labels.positionWord = text(kPositionWord, kAltPositionWord);
  labels.hexEventId = text(kExportHexEventId, kAltExportHexEventId);
  labels.hexOb = text(kExportHexOb, kAltExportHexOb);
  labels.hexDatId = text(kExportHexDatId, kAltExportHexDatId);
  labels.hexPrioClass = text(kExportHexPriorityClass, kAltExportHexPriorityClass);
  labels.hexAdditionalInfo = text(kExportHexAdditionalInfo, kAltExportHexAdditionalInfo);
  labels.state.externalError = text(kExternalError, kAltExternalError);
  labels.state.internalError = text(kInternalError, kAltInternalError);
  labels.state.incoming = text(kIncomingEvent, kAltIncomingEvent);
  labels.state.outgoing = text(kOutgoingEvent, kAltOutgoingEvent);
  return labels;
}

}  // namespace orvo
