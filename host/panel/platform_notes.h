#pragma once

namespace orvo::panel {

// Keeps Qt's notes about the machine it runs on off standard error when they say nothing the
// user can act on: that XDG_RUNTIME_DIR is not set (Qt then uses a folder of its own), and that
// the offscreen platform of a screenshot cannot pass size hints to a window manager it does not
// have. Every other message goes on to the handler installed before.
void InstallPlatformNoteFilter();

// Whether the message is one of those notes.
bool IsPlatformNote(const char* message);

}  // namespace orvo::panel
