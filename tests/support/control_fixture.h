#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/control_object.h"
#include "interfaces/dialog_control_ids.h"
#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "platform/registry/reg_key.h"
#include "platform/registry/settings_file.h"
#include "platform/ui/backend.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_button.h"
#include "platform/ui/headless/headless_dialog.h"
#include "platform/ui/headless/headless_edit.h"
#include "platform/ui/headless/headless_host_window.h"
#include "platform/ui/headless/headless_list_view.h"
#include "tests/support/com_arrays.h"
#include "tests/support/fake_feature_host.h"
#include "tests/support/settings_sandbox.h"

namespace orvo::test {

// The dialog's children by control ID.
using control_ids::kCloseButton;
using control_ids::kDetailBox;
using control_ids::kDetailsLabel;
using control_ids::kEventHelpButton;
using control_ids::kEventIdBox;
using control_ids::kEventIdLabel;
using control_ids::kEventList;
using control_ids::kFormatLabel;
using control_ids::kHelpButton;
using control_ids::kHexRadio;
using control_ids::kPositionBox;
using control_ids::kSaveButton;
using control_ids::kTextRadio;
using control_ids::kTimeDiffCheck;
using control_ids::kUpdateButton;

// The list's columns.
enum ListColumnIndex { kNumberColumn = 0, kTimeColumn = 1, kDateColumn = 2, kEventColumn = 3 };

// One entry of the diagnostic buffer as the host delivers it.
struct DiagnosticEntry {
  std::u16string time;
  std::u16string date;
  std::u16string shortText;
  std::u16string longText;
  std::u16string eventId;
  std::u16string hexText;
};

inline std::u16string Decimal(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Entry i of a made-up buffer: distinct texts, an event ID of four hex digits that follows i
// (43xx, so every event is incoming), and a hex text of 24 digits that starts with that ID.
inline DiagnosticEntry SampleEntry(int i) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string id(4, u'0');
  for (int d = 3, v = 0x4300 + (i & 0xFF); d >= 0; --d, v >>= 4) id[static_cast<std::size_t>(d)] = kDigits[v & 0xF];
  const std::u16string two = Decimal(10 + i % 50);
  return DiagnosticEntry{u"10:" + two + u":00.000",
                         u"07.03." + Decimal(10 + i % 40),
                         u"Event " + Decimal(i + 1),
                         u"Long text of event " + Decimal(i + 1),
                         id,
                         id + u"FE01C40100000A3B0000"};
}

inline std::vector<DiagnosticEntry> SampleEntries(int count) {
  std::vector<DiagnosticEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) entries.push_back(SampleEntry(i));
  return entries;
}

// A "Diagnostic" reply: "Count", "TimeDiff" (left out when none), then per entry its time, date,
// short text, event ID, long text and hex text, each named by its prefix and the 0-based row.
inline CFakeFeatureHost::Reply StandardReply(const std::vector<DiagnosticEntry>& entries,
                                             std::optional<int> timeDiff = 0) {
  CFakeFeatureHost::Reply reply;
  const auto add = [&reply](std::u16string name, std::u16string value) {
    reply.names.push_back(std::move(name));
    reply.values.push_back(std::move(value));
  };
  reply.names.reserve(2 + 6 * entries.size());
  reply.values.reserve(2 + 6 * entries.size());
  add(u"Count", Decimal(static_cast<long long>(entries.size())));
  if (timeDiff) add(u"TimeDiff", Decimal(*timeDiff));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::u16string row = Decimal(static_cast<long long>(i));
    const DiagnosticEntry& e = entries[i];
    add(u"Time_" + row, e.time);
    add(u"Date_" + row, e.date);
    add(u"EventShort_" + row, e.shortText);
    add(u"EventID_" + row, e.eventId);
    add(u"EventLong_" + row, e.longText);
    add(u"EventHex_" + row, e.hexText);
  }
  return reply;
}

// The extended "Buffer" text: six fields per entry, each ended by "@".
inline std::u16string ExtendedBuffer(const std::vector<DiagnosticEntry>& entries) {
  std::u16string buffer;
  for (const DiagnosticEntry& e : entries) {
    for (const std::u16string* field : {&e.time, &e.date, &e.shortText, &e.longText, &e.eventId, &e.hexText})
      buffer.append(*field).append(u"@");
  }
  return buffer;
}

// A "Diagnostic_Ex" reply: "Buffer", "Count" and "TimeDiff".
inline CFakeFeatureHost::Reply ExtendedReply(const std::vector<DiagnosticEntry>& entries, int timeDiff = 0) {
  return CFakeFeatureHost::Reply{{u"Buffer", u"Count", u"TimeDiff"},
                                 {ExtendedBuffer(entries), Decimal(static_cast<long long>(entries.size())),
                                  Decimal(timeDiff)}};
}

// A "DiagnosticLanguage" reply offering event texts in the given languages.
inline CFakeFeatureHost::Reply LanguageReply(const std::vector<std::u16string>& languages) {
  CFakeFeatureHost::Reply reply{{u"Count"}, {Decimal(static_cast<long long>(languages.size()))}};
  for (std::size_t i = 0; i < languages.size(); ++i) {
    reply.names.push_back(u"Language" + Decimal(static_cast<long long>(i + 1)));
    reply.values.push_back(languages[i]);
  }
  return reply;
}

inline CFakeFeatureHost::Reply PersonalityReply() {
  return CFakeFeatureHost::Reply{{u"Name", u"ProductCode", u"SWRelease", u"Rack", u"Slot"},
                                 {u"Orvo CX-240", u"OCX-2040-1AA", u"V3.1.4", u"0", u"2"}};
}

// A control on the headless window backend, as a container embeds it: a fresh settings root whose
// "SharedPath" names the built language modules, the control created through its class, its
// dialog made a child of a host window and sized to 600 x 407, and a scripted host to connect to.
// At the end the feature is disconnected and the control released; the host must then have every
// reference it gave back.
class CControlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::InstallBackend(&backend);
    settings.emplace();
    void* object = nullptr;
    ASSERT_EQ(COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, &object), S_OK);
    automation = static_cast<IOrvoDiagnosticControl*>(object);
    control = static_cast<COrvoDiagnosticControl*>(automation);
    hostWindow = &backend.CreateHostWindow();
    ASSERT_NE(control->CreateControlWindow(hostWindow), nullptr);
    dialog = platform::ui::CHeadlessDialog::From(control->ControlWindow());
    ASSERT_NE(dialog, nullptr);
    dialog->Resize({600, 407});
  }

  void TearDown() override {
    // The host ends the feature before the container lets the control go, as a real host does;
    // until then the host's registration holds the control.
    if (control) {
      std::int32_t error = 0;
      control->DisconnectFeature(&error);
      EXPECT_TRUE(host.registered.empty()) << "the control left its callback registered";
    }
    if (automation) automation->Release();
    automation = nullptr;
    control = nullptr;
    EXPECT_EQ(host.references, 1u) << "the control kept a reference on the host";
    platform::ui::InstallBackend(nullptr);
    settings.reset();
  }

  // --- connecting ---------------------------------------------------------------------------

  struct Connection {
    HRESULT result = E_FAIL;
    std::int32_t available = -1;
    std::int32_t error = -1;
  };

  // ConnectFeature with the data objects the host offers and, for each, the attribute names it
  // carries.
  Connection Connect(const std::vector<std::u16string>& dataObjects,
                     const std::vector<std::vector<std::u16string>>& attributeNames) {
    platform::Variant names = StringArray(dataObjects);
    platform::Variant lists = StringArrayList(attributeNames);
    Connection connection;
    connection.result = control->ConnectFeature(platform::BStr(u"Diagnostic Buffer"), &host, &names, &lists,
                                                &connection.available, &connection.error);
    return connection;
  }

  // Sets the host up to offer the standard buffer with this "Diagnostic" reply, event texts in
  // `languages`, and a "Personality".
  void OfferStandard(const CFakeFeatureHost::Reply& reply,
                     const std::vector<std::u16string>& languages = {u"ENGLISH", u"GERMAN"}) {
    automation->AccessDiagEx(0);
    OfferLanguages(LanguageReply(languages));
    host.replies[u"Diagnostic"] = reply;
  }
  // The same for the extended buffer, with this "Diagnostic_Ex" reply; selects extended access.
  void OfferExtended(const CFakeFeatureHost::Reply& reply,
                     const std::vector<std::u16string>& languages = {u"ENGLISH", u"GERMAN"}) {
    automation->AccessDiagEx(1);
    OfferLanguages(LanguageReply(languages));
    host.replies[u"Diagnostic_Ex"] = reply;
  }
  void OfferLanguages(const CFakeFeatureHost::Reply& languageReply) {
    host.replies[u"DiagnosticLanguage"] = languageReply;
    host.replies[u"Personality"] = PersonalityReply();
  }

  // Connects to the host with "DiagnosticLanguage", "Personality" and the buffer data object of
  // the control's access mode, which declares "TimeDiff" (so the check box shows). The message
  // loop has not run yet.
  Connection ConnectOffered() {
    const std::u16string buffer = control->extendedAccess ? u"Diagnostic_Ex" : u"Diagnostic";
    return Connect({u"DiagnosticLanguage", u"Personality", buffer},
                   {{u"Count"}, {u"Name"}, {u"Count", u"TimeDiff", u"Buffer", u"Time_", u"EventID_"}});
  }

  // Offers and connects, then lets the message loop deliver what the reading posted.
  Connection ConnectStandard(const CFakeFeatureHost::Reply& reply,
                             const std::vector<std::u16string>& languages = {u"ENGLISH", u"GERMAN"}) {
    OfferStandard(reply, languages);
    const Connection connection = ConnectOffered();
    Pump();
    return connection;
  }
  Connection ConnectExtended(const CFakeFeatureHost::Reply& reply,
                             const std::vector<std::u16string>& languages = {u"ENGLISH", u"GERMAN"}) {
    OfferExtended(reply, languages);
    const Connection connection = ConnectOffered();
    Pump();
    return connection;
  }

  // The "Language" values of the control's buffer requests, in order.
  std::vector<std::u16string> RequestedLanguages() const {
    std::vector<std::u16string> languages;
    for (const CFakeFeatureHost::Call& call : host.calls) {
      if (call.operation != "GetDataObject" || (call.name != u"Diagnostic" && call.name != u"Diagnostic_Ex")) continue;
      for (std::size_t i = 0; i < call.requestNames.size() && i < call.requestValues.size(); ++i)
        if (call.requestNames[i] == u"Language") languages.push_back(call.requestValues[i]);
    }
    return languages;
  }

  // --- what a user does ---------------------------------------------------------------------

  // Delivers the posted messages, as the message loop does once a call has returned.
  std::size_t Pump() { return backend.PumpMessages(); }
  // A click on a child, then the message loop.
  bool ClickChild(platform::ui::ControlId id) {
    const bool clicked = dialog->ClickChild(id);
    Pump();
    return clicked;
  }
  bool ClickRow(int row) {
    const bool clicked = List().ClickRow(row);
    Pump();
    return clicked;
  }
  bool ClickHeader(int column) {
    const bool clicked = List().ClickHeader(column);
    Pump();
    return clicked;
  }
  bool PressKeyInList(int virtualKey) {
    const bool pressed = List().PressKey(virtualKey);
    Pump();
    return pressed;
  }

  // --- what a user sees ---------------------------------------------------------------------

  platform::ui::CHeadlessListView& List() const { return *dialog->FindListView(kEventList); }
  platform::ui::CHeadlessEdit& Edit(platform::ui::ControlId id) const { return *dialog->FindEdit(id); }
  platform::ui::CHeadlessButton& Button(platform::ui::ControlId id) const { return *dialog->FindButton(id); }
  std::u16string TextOf(platform::ui::ControlId id) const { return dialog->FindChild(id)->Text(); }
  bool IsEnabled(platform::ui::ControlId id) const { return dialog->FindChild(id)->IsEnabled(); }
  // Save, close and Help on Event, which need a filled list.
  bool ListCommandsEnabled() const {
    return IsEnabled(kSaveButton) && IsEnabled(kCloseButton) && IsEnabled(kEventHelpButton);
  }
  bool ListCommandsDisabled() const {
    return !IsEnabled(kSaveButton) && !IsEnabled(kCloseButton) && !IsEnabled(kEventHelpButton);
  }

  int RowCount() const { return List().ItemCount(); }
  std::vector<std::u16string> RowTexts(int row) const {
    std::vector<std::u16string> texts;
    for (int column = 0; column < 4; ++column) texts.push_back(List().ItemText(row, column));
    return texts;
  }
  std::vector<std::u16string> ColumnTexts(int column) const {
    std::vector<std::u16string> texts;
    for (int row = 0; row < RowCount(); ++row) texts.push_back(List().ItemText(row, column));
    return texts;
  }
  // The position box, the event ID box and the detail box.
  struct Boxes {
    std::u16string position;
    std::u16string eventId;
    std::u16string details;
    friend bool operator==(const Boxes&, const Boxes&) = default;
  };
  Boxes BoxTexts() const { return {TextOf(kPositionBox), TextOf(kEventIdBox), TextOf(kDetailBox)}; }

  // Every box and list empty, as an abandoned reading leaves them.
  void ExpectEmptyView() const {
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(BoxTexts(), Boxes{});
    EXPECT_TRUE(ListCommandsDisabled());
    EXPECT_EQ(control->bufferAttributes.names.GetCount(), 0);
  }

  platform::ui::CHeadlessBackend backend;
  CFakeFeatureHost host;
  IOrvoDiagnosticControl* automation = nullptr;
  COrvoDiagnosticControl* control = nullptr;
  platform::ui::CHeadlessHostWindow* hostWindow = nullptr;
  platform::ui::CHeadlessDialog* dialog = nullptr;

 private:
  // The test's own settings root, whose "SharedPath" names the built language modules.
  std::optional<CSettingsSandbox> settings;
};

}  // namespace orvo::test
