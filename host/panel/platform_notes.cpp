/*
 * Matches Qt warnings by prefix against a fixed list and drops the hits in a message handler
 * chained in front of the previous one.
 */
#include "host/panel/platform_notes.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace orvo::panel {
namespace {

constexpr const char* kPlatformNotes[] = {
    "QStandardPaths: XDG_RUNTIME_DIR not set",
    "This plugin does not support propagateSizeHints()",
};

QtMessageHandler previousHandler = nullptr;

void FilterPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Only warnings are tested, so a critical or fatal message with the same text still gets
  // through.
  if (type == QtWarningMsg && IsPlatformNote(message.toUtf8().constData())) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

bool IsPlatformNote(const char* message) {
  for (const char* note : kPlatformNotes) {
    // Comparing only the note's own length lets Qt append details, such as the folder it falls
    // back to.
    if (std::strncmp(message, note, std::strlen(note)) == 0) return true;
  }
  return false;
}

// Call this once: a second call would store the filter as its own previous handler, and passing a
// message on would recurse without end.
void InstallPlatformNoteFilter() { previousHandler = qInstallMessageHandler(FilterPlatformNotes); }

}  // namespace orvo::panel
