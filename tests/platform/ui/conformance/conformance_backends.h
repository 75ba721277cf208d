#pragma once
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/platform/ui/conformance/headless_driver.h"
#include "tests/platform/ui/headless/headless_test_support.h"
#ifdef ORVO_CONFORMANCE_WITH_QT
#include "tests/platform/ui/conformance/qt_driver.h"
#endif

namespace platform::ui::conformance {

// Every scenario runs once per backend. A driver makes a dialog from a template and gives its
// children the input a user gives (ClickAt, PressKey, TypeText, ClickHeader); everything else a
// scenario does goes through the window layer's own interfaces, the same on both.
#ifdef ORVO_CONFORMANCE_WITH_QT
using Backends = ::testing::Types<CHeadlessDriver, CQtDriver>;
#else
using Backends = ::testing::Types<CHeadlessDriver>;
#endif

class BackendNames {
 public:
  template <typename Driver>
  static std::string GetName(int) {
    if constexpr (std::is_same_v<Driver, CHeadlessDriver>) return "Headless";
    return "Qt";
  }
};

// One notification to the dialog, as (code, item, new state, old state) for WM_NOTIFY and
// (BN_CLICKED, control ID, 0, 0) for a button's click; focus changes are left out.
using Note = std::tuple<int, int, std::uint32_t, std::uint32_t>;

inline std::vector<Note> NotesOf(const testing::CRecordingHandler& handler) {
  std::vector<Note> notes;
  for (const testing::SeenMessage& seen : handler.messages) {
    if (seen.message.code == WM_COMMAND && HiWord(seen.message.wParam) == BN_CLICKED) {
      notes.emplace_back(BN_CLICKED, LoWord(seen.message.wParam), 0, 0);
    }
    if (seen.message.code != WM_NOTIFY || !seen.notify || seen.notify->code == NM_KILLFOCUS) continue;
    notes.emplace_back(seen.notify->code, seen.notify->item, seen.notify->newState, seen.notify->oldState);
  }
  return notes;
}

// The sample dialog of the backend tests, with a second list that selects many rows.
inline DialogTemplate ConformanceTemplate() {
  DialogTemplate dialog = testing::SampleTemplate();
  dialog.dialogUnits = Size{200, 230};
  dialog.children.push_back({11, ChildKind::ListView, u"List2",
                             testing::kVisibleChild | WS_BORDER | WS_TABSTOP | LVS_REPORT,
                             Rect::FromXYWH(4, 160, 192, 64)});
  return dialog;
}

// A dialog of ConformanceTemplate on the backend, its messages recorded.
template <typename Driver>
class ConformanceTest : public ::testing::Test {
 protected:
  ConformanceTest() : dialog(driver.CreateDialog(ConformanceTemplate(), handler)) { handler.messages.clear(); }

  std::vector<Note> TakeNotes() {
    std::vector<Note> notes = NotesOf(handler);
    handler.messages.clear();
    return notes;
  }
  void Click(IWindow& window) {
    const Size client = window.ClientSize();
    driver.ClickAt(window, Point{client.cx / 2, client.cy / 2});
  }

  Driver driver;
  testing::CRecordingHandler handler;
  IDialog& dialog;
};

}  // namespace platform::ui::conformance
