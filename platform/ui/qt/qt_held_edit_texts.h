#pragma once
#include <vector>

namespace platform::ui {

class CQtEdit;

// While a hold lasts, the edit boxes keep each text they are given (their Text reads it back at
// once) without handing it to their widget, and when the hold ends each hands over only the last
// one. A host that reads the details of every row by selecting each in turn (the panel's export)
// holds the boxes meanwhile: laying out a text the user never sees was half the cost of a row.
// Holds nest; nothing is painted while one lasts unless the holder lets the event loop run.
class CHeldEditTexts {
 public:
  CHeldEditTexts();
  ~CHeldEditTexts();
  CHeldEditTexts(const CHeldEditTexts&) = delete;
  CHeldEditTexts& operator=(const CHeldEditTexts&) = delete;

  static bool IsHeld() { return holds > 0; }
  // From the edit boxes: one keeps a text to hand over, or goes before the hold ends.
  static void Keep(CQtEdit& edit);
  static void Forget(CQtEdit& edit);

 private:
  static inline int holds = 0;
  static inline std::vector<CQtEdit*> keeping;
};

}  // namespace platform::ui
