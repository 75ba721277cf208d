/*
 * Checks which string ID each label of the event log is loaded from in both label sets, and how
 * colons are stripped from labels. The loader takes the string lookup as a function, so the test
 * passes one that answers with the ID itself and needs no string resources.
 */
#include "interfaces/event_log_labels.h"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

// Each label as the number of the string it was loaded by, so the table below shows which ID
// every label of either set comes from.
std::u16string IdText(std::uint32_t id) {
  const std::string digits = std::to_string(id);
  return std::u16string(digits.begin(), digits.end());
}

// Joins the labels in a fixed order with a blank after each, so a swapped pair of IDs changes the
// result. The four state labels come last, and in the first set their IDs are out of sequence: 652
// and 653 for the errors, then 650 and 651.
std::u16string Joined(const EventLogLabels& labels) {
  std::u16string all;
  for (const std::u16string* label :
       {&labels.title, &labels.firstHead, &labels.secondHead, &labels.thirdHead, &labels.firmwareWord,
        &labels.rackLabel, &labels.slotLabel, &labels.entryWord, &labels.idLabel, &labels.positionWord,
        &labels.hexEventId, &labels.hexOb, &labels.hexDatId, &labels.hexPrioClass, &labels.hexAdditionalInfo,
        &labels.state.externalError, &labels.state.internalError, &labels.state.incoming, &labels.state.outgoing})
    all += *label + u" ";
  return all;
}

TEST(LoadEventLogLabelSet, EachLabelComesFromItsStringIdInEitherSet) {
  EXPECT_EQ(Joined(LoadEventLogLabelSet(EventLogLabelSet::LanguageOffered, IdText)),
            u"635 636 637 638 639 643 644 628 617 641 645 646 647 648 649 652 653 650 651 ");
  EXPECT_EQ(Joined(LoadEventLogLabelSet(EventLogLabelSet::LanguageNotOffered, IdText)),
            u"663 664 665 666 667 668 669 675 676 677 670 671 672 673 674 654 655 656 657 ");
}

TEST(WithoutColons, DropsEveryColonAndTheBlankBeforeIt) {
  // The blank may also be a no-break one (00A0 or 202F), and the colon a full-width one (FF1A). In
  // "a: b :c" the blank after the first colon stays while the one before the second goes, which
  // gives "a bc".
  const std::pair<std::u16string, std::u16string> kCases[] = {
      {u"Event ID:", u"Event ID"},
      {u"ID d'événement :", u"ID d'événement"},
      {u"ID d'événement\u00A0:", u"ID d'événement"},
      {u"ID\u202F:", u"ID"},
      {u"事件 ID\uFF1A", u"事件 ID"},
      {u"a: b :c", u"a bc"},
      {u"", u""},
      {u"no colon ", u"no colon "},
  };
  for (const auto& [label, cleaned] : kCases) EXPECT_EQ(WithoutColons(label), cleaned);
}

}  // namespace
}  // namespace orvo
