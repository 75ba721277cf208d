/*
 * Switches the dialog to the current language. Column heads and captions are loaded anew,
 * languageName picks the label font, and a new layout follows because control widths are measured
 * from the loaded texts. Labels, buttons and the list's header share one font, while the event
 * texts get theirs separately through ApplyEventTextFont. The two label fonts are created on first
 * use and kept for later calls.
 */
#include "core/control_object.h"
#include "dialog/dialog_captions.h"
#include "dialog/dialog_children.h"
#include "interfaces/dialog_control_ids.h"

namespace orvo {
namespace {

using platform::ui::FontHandle;
using platform::ui::LogicalFont;

// A negative height, as both callers pass, asks for that character height rather than a cell
// height, as in a Windows LOGFONT.
LogicalFont SwissFont(int height, std::uint8_t charSet, std::u16string faceName) {
  LogicalFont font;
  font.height = height;
  font.weight = 400;
  font.charSet = charSet;
  font.pitchAndFamily = platform::ui::VARIABLE_PITCH | platform::ui::FF_SWISS;
  font.faceName = std::move(faceName);
  return font;
}

}  // namespace

const FontHandle& COrvoDiagnosticControl::DefaultFont() {
  // An empty handle counts as not yet created, so a creation that yields none is tried again on
  // the next call.
  if (!defaultFont) {
    defaultFont = platform::ui::CreateFontIndirect(SwissFont(-11, platform::ui::ANSI_CHARSET, u"MS Sans Serif"));
  }
  return defaultFont;
}

const FontHandle& COrvoDiagnosticControl::JapaneseFont() {
  if (!japaneseFont) {
    japaneseFont = platform::ui::CreateFontIndirect(SwissFont(-12, platform::ui::SHIFTJIS_CHARSET, u"MS UI Gothic"));
  }
  return japaneseFont;
}

void COrvoDiagnosticControl::ApplyDialogLanguage() {
  SetUpEventColumns();
  for (const DialogCaption& caption : kDialogCaptions) {
    // A caption whose control is not found is skipped, and the others are still set.
    if (platform::ui::CChildWindow* child = DialogChildById(*this, caption.controlId)) {
      child->SetText(LoadText(caption.stringId));
    }
  }

  // The comparison is exact; any name other than these two, an empty one included, gets the
  // default font.
  if (languageName == u"JAPANESE") {
    ApplyLabelFont(JapaneseFont());
  } else if (languageName == u"CHINESE") {
    // Chinese texts show in whatever the system offers by default; no font of ours fits them.
    for (const DialogChild& child : DialogChildren(*this)) {
      if (child.id != control_ids::kCloseButton) child.wrapper->SetFont(nullptr, true);
    }
    if (dialogWindow) dialogWindow->SetFont(nullptr, true);
  } else {
    ApplyLabelFont(DefaultFont());
  }

  // Without a window the layout still runs, with a size of 0 by 0.
  const platform::ui::Size client = dialogWindow ? dialogWindow->ClientSize() : platform::ui::Size{};
  LayOutDialog(static_cast<std::uint16_t>(client.cx), static_cast<std::uint16_t>(client.cy));
}

// The list gets this font for its header only; its rows, eventIdBox and detailBox belong to
// ApplyEventTextFont.
void COrvoDiagnosticControl::ApplyLabelFont(const FontHandle& font) {
  eventList.SetHeaderFont(font, true);
  detailsLabel.SetFont(font, true);
  eventIdLabel.SetFont(font, true);
  formatLabel.SetFont(font, true);
  positionBox.SetFont(font, true);
  textRadio.SetFont(font, true);
  hexRadio.SetFont(font, true);
  eventHelpButton.SetFont(font, true);
  updateButton.SetFont(font, true);
  helpButton.SetFont(font, true);
  saveButton.SetFont(font, true);
  timeDiffCheck.SetFont(font, true);
}

void COrvoDiagnosticControl::ApplyEventTextFont(const FontHandle& font) {
  // Giving the list a font gives its header the same one; the header keeps the labels' font.
  const FontHandle headerFont = eventList.HeaderFont();
  eventList.SetFont(font, true);
  eventIdBox.SetFont(font, true);
  detailBox.SetFont(font, true);
  eventList.SetHeaderFont(headerFont, true);
}

}  // namespace orvo
