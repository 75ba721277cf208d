/*
 * Changes the control's language through its automation property and checks the three things that
 * follow from it: the stored name, the loaded captions and the language in which event texts are
 * requested from the host. These can differ, since the name is kept even when no texts can be
 * loaded for it, and the host may lack a language that the captions have. The calls recorded by
 * the fake host show whether the diagnostics were read again.
 */
#include <gtest/gtest.h>

#include "interfaces/dialog_control_ids.h"
#include "interfaces/language_string_ids.h"
#include "tests/core/connected_control_fixture.h"

namespace orvo {
namespace {

class LanguageSelectionTest : public test::ConnectedControlTest {
 protected:
  void SetLanguage(const std::u16string& name) {
    EXPECT_EQ(automation->put_LanguageIdentifier(platform::BStr(name)), S_OK);
  }
  std::u16string Language() {
    platform::BStr name;
    automation->get_LanguageIdentifier(&name);
    return name.Str();
  }
  std::size_t Readings() const {
    std::size_t count = 0;
    for (const auto& call : host.calls) count += call.name == u"Diagnostic";
    return count;
  }
};

TEST_F(LanguageSelectionTest, TheSameNameChangesNothing) {
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  const std::size_t readings = Readings();
  const std::size_t cursors = backend.CursorHistory().size();
  // ENGLISH is already the language of a fresh control, so neither a reading nor a cursor change
  // may follow.
  SetLanguage(u"ENGLISH");
  EXPECT_EQ(Readings(), readings);
  EXPECT_EQ(backend.CursorHistory().size(), cursors);
}

TEST_F(LanguageSelectionTest, ANewNameReloadsTextsAndReadsAgainUnderTheWaitCursor) {
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  const std::size_t readings = Readings();
  const std::size_t cursors = backend.CursorHistory().size();
  SetLanguage(u"GERMAN");
  EXPECT_EQ(Language(), u"GERMAN");
  EXPECT_EQ(Readings(), readings + 1);
  EXPECT_EQ(host.calls.back().requestValues, std::vector<std::u16string>{u"GERMAN"});
  EXPECT_TRUE(control->diagLanguageAvailable);
  // Two changes are recorded, to the wait cursor and back. Looking at the current cursor alone
  // would miss the first, because the arrow is restored before the call returns.
  EXPECT_EQ(backend.CursorHistory().size(), cursors + 2);
  EXPECT_EQ(backend.CursorHistory()[cursors], platform::ui::Cursor::Wait);
  EXPECT_EQ(backend.CurrentCursor(), platform::ui::Cursor::Arrow);
  EXPECT_EQ(dialog->Child(control_ids::kSaveButton)->Text(), u"Speichern");
}

TEST_F(LanguageSelectionTest, ALanguageTheHostLacksSwitchesToTheAlternativeLabels) {
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  SetLanguage(u"FRENCH");
  EXPECT_FALSE(control->diagLanguageAvailable);
  // Event texts come in English, the first fallback.
  EXPECT_EQ(host.calls.back().requestValues, std::vector<std::u16string>{u"ENGLISH"});
  // The captions are French, the labels beside the English event texts English.
  EXPECT_EQ(dialog->Child(control_ids::kUpdateButton)->Text(), u"Actualiser");
  ASSERT_NE(control->RowRecord(0), nullptr);
  EXPECT_EQ(control->RowRecord(0)->idText, u"Event ID:16# 4302");
}

TEST_F(LanguageSelectionTest, AnEmptyNameMeansEnglish) {
  // Moves away from English first, so that the empty name has something to change.
  SetLanguage(u"GERMAN");
  SetLanguage(u"");
  EXPECT_EQ(Language(), u"ENGLISH");
  EXPECT_EQ(control->LoadText(string_ids::kSaveButton), u"Save");
}

TEST_F(LanguageSelectionTest, AnUnknownSpellingKeepsItsNameAndLoadsEnglish) {
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  // Names are matched with their case: "german" is not GERMAN, so English texts load without a
  // message box, yet the property returns the name as it was given.
  SetLanguage(u"german");
  EXPECT_EQ(Language(), u"german");
  EXPECT_EQ(control->LoadText(string_ids::kSaveButton), u"Save");
  EXPECT_FALSE(control->diagLanguageAvailable);
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(LanguageSelectionTest, NotConnectedReCaptionsButReadsNothing) {
  SetLanguage(u"ITALIAN");
  EXPECT_TRUE(host.calls.empty());
  // The caption changes without a connection, as it comes from the language's own texts and not
  // from the host.
  EXPECT_EQ(dialog->Child(control_ids::kUpdateButton)->Text(), u"Aggiorna");
  EXPECT_FALSE(control->diagLanguageAvailable);
}

TEST_F(LanguageSelectionTest, DisconnectingKeepsTheLanguage) {
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  SetLanguage(u"SPANISH");
  std::int32_t error = 0;
  control->DisconnectFeature(&error);
  EXPECT_EQ(Language(), u"SPANISH");
}

TEST_F(LanguageSelectionTest, AMissingModuleIsReportedAndTheOldTextsStay) {
  // The path has to be redirected before the language is set, because the module is looked for
  // during that call.
  test::CSettingsSandbox::SetSharedPath(u"/nonexistent-orvo-shared");
  SetLanguage(u"SPANISH");
  EXPECT_EQ(Language(), u"SPANISH");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  const platform::ui::MessageBoxRecord& box = backend.MessageBoxes()[0];
  EXPECT_EQ(box.caption, u"Language Resource DLL Error in module VELMIRA");
  // The message is in Spanish although the Spanish module could not be found, so its text cannot
  // depend on that module.
  EXPECT_EQ(box.text, u"No se han localizado los recursos para el idioma seleccionado.");
  EXPECT_EQ(box.style, 0x40010u);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(control->LoadText(string_ids::kSaveButton), u"Save");
}

}  // namespace
}  // namespace orvo
