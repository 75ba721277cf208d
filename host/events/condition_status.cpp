/*
 * Maps each interval status to its fixed output word; a value outside the enumeration gives an
 * empty text.
 */
#include "host/events/condition_status.h"

namespace orvo::events {

std::string_view ConditionStatusName(ConditionStatus status) {
  switch (status) {
    case ConditionStatus::Closed:
      return "closed";
    case ConditionStatus::Active:
      return "active";
    case ConditionStatus::Unpaired:
      return "unpaired";
  }
  return "";
}

}  // namespace orvo::events
