#include <string_view>

#include "core/control_object.h"
#include "core/host_calls.h"
#include "interfaces/data_objects.h"
#include "platform/com/safe_array.h"
#include "platform/text/wide_integer.h"

namespace orvo {
namespace {

// Whether the list at `position` of the attribute-name lists is a string array that holds
// `name`. The lists are borrowed: they are read where they are and handed back untouched. Like
// the data-object names, whose positions they follow, they are counted from their first element
// whatever lower bound the host gave them.
bool NameListContains(const platform::Variant* lists, std::uint32_t position, std::u16string_view name) {
  if (!lists) return false;
  const platform::SafeArray* array = lists->Array();
  if (!array || array->ElementType() != VT_VARIANT || position >= array->Count()) return false;
  platform::Variant element;
  const std::int32_t listIndex = array->LowerBound() + static_cast<std::int32_t>(position);
  if (FAILED(platform::SafeArrayGetElement(array, listIndex, &element))) return false;
  const platform::SafeArray* names = element.Array();
  if (!names || names->ElementType() != VT_BSTR) return false;
  for (std::uint32_t i = 0; i < names->Count(); ++i) {
    platform::BStr text;
    const std::int32_t nameIndex = names->LowerBound() + static_cast<std::int32_t>(i);
    if (SUCCEEDED(platform::SafeArrayGetElement(names, nameIndex, &text)) && text.View() == name) return true;
  }
  return false;
}

// The first reading gave up the host: it raised a component error, or the platform failed.
struct CHostLostWhileReading {};

}  // namespace

HRESULT COrvoDiagnosticControl::ConnectFeature(const platform::BStr& /*featureName*/, IFeatureHost* host,
                                               platform::Variant* dataObjectNames,
                                               platform::Variant* attributeNameLists, std::int32_t* available,
                                               std::int32_t* error) {
  if (available) *available = 0;
  if (error) *error = 0;
  if (!host || !dataObjectNames || !available || !error) return E_POINTER;
  CSafeArrayStringData names;
  bool namesTaken = false;
  try {
    namesTaken = names.Attach(*dataObjectNames) == 0;
    DisconnectFeature(error);
    *error = 0;
    featureHost = platform::ComPtr<IFeatureHost>(host);

    bool standardOffered = false;
    bool extendedOffered = false;
    bool languagesOffered = false;
    const int count = names.GetCount();
    for (int i = 0; i < count; ++i) {
      const platform::BStr name(names.GetAt(i));
      const std::u16string_view object = name.View();
      if ((object == data_objects::kDiagnostic && !extendedAccess) || (object == data_objects::kDiagnosticEx && extendedAccess)) {
        (extendedAccess ? extendedOffered : standardOffered) = true;
        timeDiffAvailable = NameListContains(attributeNameLists, static_cast<std::uint32_t>(i), attributes::kTimeDiff);
        timeDiffCheck.Show(timeDiffAvailable);
      } else if (object == data_objects::kDiagnosticLanguage) {
        languageAttributes.Clear();
        orvo::GetDataObject(*featureHost, object, languageAttributes, *error);
        if (!featureHost) return EndedByHost(names, namesTaken, dataObjectNames, available, error);
        if (*error != 0) {
          // A reply with an error is not to be used, whatever the host left in the arrays.
          languageAttributes.Clear();
          continue;
        }
        if (AttributeInteger(GetAttributeValue(attributes::kCount, languageAttributes.names, languageAttributes.values,
                                               MissingAttribute::ReadsEmpty)) > 0)
          languagesOffered = true;
        diagLanguageAvailable = FindAttribute(languageName, languageAttributes.values) >= 0;
      } else if (object == data_objects::kPersonality) {
        personalityAttributes.Clear();
        orvo::GetDataObject(*featureHost, object, personalityAttributes, *error);
        if (!featureHost) return EndedByHost(names, namesTaken, dataObjectNames, available, error);
      }
    }

    if ((extendedOffered || standardOffered) && languagesOffered) {
      *available = 1;
      updateButton.Enable(true);
      orvo::RegisterCallback(*featureHost, static_cast<IFeatureCallback*>(this), callbackCookie, *error);
      if (*error != 0) callbackCookie = -1;
      const ReadingOutcome outcome = ReadBuffer(extendedOffered ? BufferAccess::Extended : BufferAccess::Standard);
      // A reading that lost the host leaves no feature: the connection failed after all.
      if (outcome == ReadingOutcome::HostLost) throw CHostLostWhileReading{};
      if (outcome == ReadingOutcome::EndedByHost) return EndedByHost(names, namesTaken, dataObjectNames, available, error);
    } else {
      *available = 0;
      updateButton.Enable(false);
    }
    if (namesTaken) names.Detach(*dataObjectNames);
    *error = 0;
    return S_OK;
  } catch (...) {
    try {
      if (namesTaken) names.Detach(*dataObjectNames);
      DropHost();
      ReportCriticalError();
    } catch (...) {
      // Nothing more can be done for a host that is gone; the caller learns of it below.
    }
    *available = 0;
    *error = 1;
    return S_FALSE;
  }
}

// The host ended the feature itself while it was asked for a data object, as CloseFeature or
// DisconnectFeature do: that is its choice, not a failure, so nothing is reported, and the reply
// it still handed back is not kept.
HRESULT COrvoDiagnosticControl::EndedByHost(CSafeArrayStringData& names, bool namesTaken,
                                            platform::Variant* dataObjectNames, std::int32_t* available,
                                            std::int32_t* error) {
  if (namesTaken) names.Detach(*dataObjectNames);
  languageAttributes.Clear();
  personalityAttributes.Clear();
  bufferAttributes.Clear();
  *available = 0;
  *error = 0;
  return S_OK;
}

HRESULT COrvoDiagnosticControl::DisconnectFeature(std::int32_t* error) {
  std::int32_t ignored = 0;
  if (!error) error = &ignored;
  try {
    if (featureHost) {
      if (callbackCookie != -1) {
        orvo::UnregisterCallback(*featureHost, callbackCookie, *error);
        callbackCookie = -1;
      }
      featureHost.Reset();
      eventHelpButton.Enable(false);
      updateButton.Enable(false);
      saveButton.Enable(false);
      closeButton.Enable(false);
      ClearEventView();
      languageAttributes.Clear();
      ResetConnectionState(languageName);
    }
  } catch (...) {
    callbackCookie = -1;
    // The host is not told anything more, but the reference this control holds is still its
    // own to give back: keeping it would keep a lost host alive for good.
    try {
      featureHost.Reset();
    } catch (...) {
      (void)featureHost.Detach();
    }
    ResetConnectionState(languageName);
  }
  *error = 0;
  return S_OK;
}

HRESULT COrvoDiagnosticControl::NotifyFeature(std::int32_t /*notification*/, const platform::Variant& /*data*/) {
  return S_OK;
}

HRESULT COrvoDiagnosticControl::CloseFeature(std::int32_t /*value*/) {
  std::int32_t error = 0;
  // The host ends the registration itself.
  callbackCookie = -1;
  DisconnectFeature(&error);
  ReleaseHelpHost(&error);
  return S_OK;
}

}  // namespace orvo
