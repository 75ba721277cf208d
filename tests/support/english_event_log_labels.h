#pragma once
#include "interfaces/event_log_labels.h"

namespace orvo::test {

// A set of event-log labels in English, for tests that write a log or read one back.
inline EventLogLabels EnglishEventLogLabels() {
  EventLogLabels labels;
  labels.title = u"Diagnostic buffer of module";
  labels.firstHead = u"Order No./ Description\t\t";
  labels.secondHead = u"Component\t\t";
  labels.thirdHead = u"Version";
  labels.firmwareWord = u"Firmware\t\t";
  labels.rackLabel = u"Rack:\t\t\t\t";
  labels.slotLabel = u"Slot:\t\t\t\t";
  labels.entryWord = u"Event";
  labels.idLabel = u"Event ID:";
  labels.positionWord = u"of";
  labels.hexEventId = u"EventID:\t";
  labels.hexOb = u"OB:\t";
  labels.hexDatId = u"DatID 1 / 2:\t";
  labels.hexPrioClass = u"Prio. Cl.:\t";
  labels.hexAdditionalInfo = u"Additional Info 1 / 2 / 3:\t";
  labels.state = {u"External error", u"Internal error", u"Incoming event", u"Outgoing event"};
  return labels;
}

}  // namespace orvo::test
