/*
 * Checks which font and which captions the control gives its dialog for a language. The tests set
 * the language on the control, run ApplyDialogLanguage or create the window anew, and then read
 * the headless child windows. The control keeps the fonts it makes in defaultFont and
 * japaneseFont, so the tests compare handles to see which of them a child received.
 */
#include <gtest/gtest.h>

#include "platform/text/utf.h"
#include "tests/support/control_fixture.h"

namespace orvo::test {
namespace {

using platform::ui::FontHandle;
using platform::ui::LogicalFont;

using DialogLanguageTest = CControlFixture;

// The event list, the two edit boxes and the close button are left out on purpose, since they do
// not take the label font. The list's header does take it but has no ID here, so it is checked
// separately.
constexpr platform::ui::ControlId kLabelFontChildren[] = {kDetailsLabel, kEventIdLabel, kFormatLabel,     kPositionBox,
                                                          kTextRadio,    kHexRadio,     kEventHelpButton, kUpdateButton,
                                                          kHelpButton,   kSaveButton,   kTimeDiffCheck};

// Weight and pitch are the same for both fonts; only height, character set and face tell them
// apart.
LogicalFont Expected(int height, std::uint8_t charSet, std::u16string face) {
  LogicalFont font;
  font.height = height;
  font.weight = 400;
  font.charSet = charSet;
  font.pitchAndFamily = 0x22;
  font.faceName = std::move(face);
  return font;
}

TEST_F(DialogLanguageTest, TheTwoFontsAreMadeOnceFromTheirDefinitions) {
  const FontHandle& first = control->DefaultFont();
  EXPECT_EQ(first->Definition(), Expected(-11, 0, u"MS Sans Serif"));
  EXPECT_EQ(control->DefaultFont(), first);
  const FontHandle japanese = control->JapaneseFont();
  EXPECT_EQ(japanese->Definition(), Expected(-12, 128, u"MS UI Gothic"));
  EXPECT_EQ(control->JapaneseFont(), japanese);
}

TEST_F(DialogLanguageTest, TheLabelFontGoesToTheLabelsButtonsAndHeaderOnly) {
  const FontHandle templateFont = dialog->GetFont();
  const FontHandle font = control->DefaultFont();
  for (const platform::ui::ControlId id : kLabelFontChildren) {
    EXPECT_EQ(dialog->FindChild(id)->GetFont(), font) << id;
    EXPECT_TRUE(dialog->FindChild(id)->FontRedrawn()) << id;
  }
  EXPECT_EQ(List().HeaderFont(), font);
  for (const platform::ui::ControlId id : {kEventList, kEventIdBox, kDetailBox, kCloseButton}) {
    EXPECT_EQ(dialog->FindChild(id)->GetFont(), templateFont) << id;
  }
  EXPECT_EQ(dialog->GetFont(), templateFont);
}

TEST_F(DialogLanguageTest, TheEventTextFontLeavesTheHeaderItsFont) {
  const FontHandle header = List().HeaderFont();
  // The Japanese font differs from the label font in use, so a header that followed the list would
  // be noticed.
  control->ApplyEventTextFont(control->JapaneseFont());
  EXPECT_EQ(List().GetFont(), control->JapaneseFont());
  EXPECT_EQ(Edit(kEventIdBox).GetFont(), control->JapaneseFont());
  EXPECT_EQ(Edit(kDetailBox).GetFont(), control->JapaneseFont());
  EXPECT_EQ(List().HeaderFont(), header);
  EXPECT_EQ(dialog->FindChild(kDetailsLabel)->GetFont(), header);
}

TEST_F(DialogLanguageTest, JapaneseLabelsGetTheJapaneseFont) {
  control->languageName = u"JAPANESE";
  control->ApplyDialogLanguage();
  for (const platform::ui::ControlId id : kLabelFontChildren) {
    EXPECT_EQ(dialog->FindChild(id)->GetFont(), control->japaneseFont) << id;
  }
  EXPECT_EQ(control->japaneseFont->Definition().charSet, 128);
}

// Chinese is shown in the platform's default font everywhere but on the close button, and no font
// of the control's own is made for it. The comparison is exact: "Chinese" is any other language.
TEST_F(DialogLanguageTest, ChineseTakesThePlatformsDefaultFontAndNoneOfOurs) {
  // A new control is needed: its language is set before its window exists, so no font made for
  // another language can already be in its fields.
  void* object = nullptr;
  ASSERT_EQ(COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, &object), S_OK);
  // The void pointer holds the interface that was asked for, so it must first become that
  // interface. Only then can the cast to the class adjust the address.
  auto* chinese = static_cast<COrvoDiagnosticControl*>(static_cast<IOrvoDiagnosticControl*>(object));
  chinese->languageName = u"CHINESE";
  auto* window = platform::ui::CHeadlessDialog::From(chinese->CreateControlWindow(hostWindow));
  ASSERT_NE(window, nullptr);
  // The close button keeps the template font, which makes it the reference for the check at the
  // end.
  const FontHandle templateFont = window->FindChild(kCloseButton)->GetFont();
  ASSERT_NE(templateFont, nullptr);
  for (platform::ui::CHeadlessWindow* child : window->Children()) {
    if (child->Id() == kCloseButton) continue;
    // A null handle stands for the platform's default font. The redraw flag shows that the font
    // was really set and not just missing.
    EXPECT_EQ(child->GetFont(), nullptr) << child->Id();
    EXPECT_TRUE(child->FontRedrawn()) << child->Id();
  }
  EXPECT_EQ(window->FindListView(kEventList)->HeaderFont(), nullptr);
  EXPECT_EQ(window->GetFont(), nullptr);
  EXPECT_EQ(window->FindChild(kCloseButton)->GetFont(), templateFont);
  EXPECT_EQ(chinese->defaultFont, nullptr);
  EXPECT_EQ(chinese->japaneseFont, nullptr);

  // In mixed case the name no longer matches, so the labels get the control's default font, which
  // is made only now.
  chinese->languageName = u"Chinese";
  chinese->ApplyDialogLanguage();
  EXPECT_EQ(window->FindChild(kDetailsLabel)->GetFont(), chinese->defaultFont);
  EXPECT_NE(chinese->defaultFont, nullptr);
  // The raw pointer carries the reference from CreateInstance, so it is given back by hand.
  chinese->Release();
}

// The captions are the language's own texts, written out here rather than looked up the way the
// control looks them up, so a wrong ID or a wrong table shows.
TEST_F(DialogLanguageTest, CaptionsAreTheTextsOfTheLanguage) {
  // The captions below are matched by position, so both lists must keep the same order.
  static constexpr platform::ui::ControlId children[] = {kDetailsLabel, kEventIdLabel,    kFormatLabel,  kTextRadio,
                                              kHexRadio,     kEventHelpButton, kUpdateButton, kTimeDiffCheck,
                                              kHelpButton,   kSaveButton};
  const struct {
    std::u16string_view language;
    std::u16string_view captions[std::size(children)];
  } cases[] = {
      {u"ENGLISH",
       {u"Details on Event:", u"Event ID:", u"Format:", u"Text", u"Hex", u"Help on Event", u"Update",
        u"Time including CPU/local time difference", u"Help", u"Save"}},
      {u"GERMAN",
       {u"Details zum Ereignis:", u"Ereignis-ID:", u"Format:", u"Text", u"Hex", u"Hilfe zum Ereignis",
        u"Aktualisieren", u"Uhrzeit einschlie\u00DFlich Differenz CPU/Ortszeit", u"Hilfe", u"Speichern"}},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(platform::ToUtf8(entry.language));
    ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(std::u16string(entry.language))), S_OK);
    // Format, Text and Hex read the same in both languages. Overwriting them first proves that
    // each caption is written again and not left over from the previous round.
    for (const platform::ui::ControlId id : children) dialog->FindChild(id)->SetText(u"stale");
    control->ApplyDialogLanguage();
    for (std::size_t i = 0; i < std::size(children); ++i) {
      EXPECT_EQ(TextOf(children[i]), entry.captions[i]) << children[i];
    }
    // Not among the children above: its caption is the same in both languages.
    EXPECT_EQ(TextOf(kCloseButton), u"x");
  }
}

}  // namespace
}  // namespace orvo::test
