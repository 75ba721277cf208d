#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "platform/ui/window.h"

namespace platform::ui {

enum class Cursor { Arrow, Wait };

// Message box styles and results, with the platform's values.
inline constexpr std::uint32_t MB_OK = 0x0;
inline constexpr std::uint32_t MB_ICONERROR = 0x10;
inline constexpr std::uint32_t MB_SYSTEMMODAL = 0x1000;
inline constexpr std::uint32_t MB_TOPMOST = 0x40000;
inline constexpr int IDOK = 1;

// The system colours the control asks for.
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;

// Options of the save-file dialog, with the platform's flag values.
inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x4;
inline constexpr std::uint32_t OFN_NOCHANGEDIR = 0x8;
inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x800;

struct SaveFileRequest {
  IWindow* owner = nullptr;
  std::u16string filter;  // "Name|pattern|...||"
  std::u16string defaultExtension;
  std::u16string initialName;
  std::uint32_t flags = 0;
};

// The common controls that module start asks for.
inline constexpr std::uint32_t ICC_WIN95_CLASSES = 0xFF;
inline constexpr std::uint32_t ICC_USEREX_CLASSES = 0x200;

// The window system the control runs on: the headless one of the tests and the command line,
// or Qt widgets. The process installs one; the component module finds it here, as it would
// find the system's window manager.
class IBackend {
 public:
  virtual ~IBackend() = default;

  virtual bool InitCommonControls(std::uint32_t classes) = 0;
  // The dialog is created not visible, as a child of `parent` (or top-level without one).
  virtual std::unique_ptr<IDialog> CreateDialog(const DialogTemplate& dialogTemplate, IWindow* parent) = 0;
  // Pixels of a dialog unit for a template font (the platform's dialog base units).
  virtual Size DialogBaseUnits(std::u16string_view fontFace, int pointSize) = 0;

  // Modal; returns the button pressed (IDOK).
  virtual int MessageBox(IWindow* owner, std::u16string_view text, std::u16string_view caption,
                         std::uint32_t style) = 0;
  // The full path the user confirmed, or nothing when cancelled.
  virtual std::optional<std::u16string> GetSaveFileName(const SaveFileRequest& request) = 0;

  virtual Cursor CurrentCursor() const = 0;
  // Returns the previous cursor.
  virtual Cursor SetCursor(Cursor cursor) = 0;

  // The active top-level window of the user-interface thread, if any.
  virtual IWindow* ActiveTopLevelWindow() = 0;
  // Queues the message for the window; it is handled once control returns to the message loop.
  // Messages for a window destroyed meanwhile are dropped.
  virtual void PostMessage(IWindow* target, const Message& message) = 0;

  // Whether the key is held down while the current message is handled, as the platform's
  // key-state query answers. A backend that cannot tell answers no.
  virtual bool IsKeyDown(int /*virtualKey*/) const { return false; }

  virtual ColorRef SysColor(int index) const = 0;
  virtual bool HighContrast() const = 0;
};

// The installed backend, or null. Installing does not take ownership.
IBackend* Backend();
void InstallBackend(IBackend* backend);

}  // namespace platform::ui
