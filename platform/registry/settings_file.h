#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/registry/settings_location.h"
#include "platform/registry/settings_tree.h"
#include "platform/text/expected.h"

namespace platform::registry {

enum class Root { ClassesRoot, LocalMachine, CurrentUser };

// classes_root.reg, local_machine.reg, current_user.reg
const char* RootFileName(Root root);

// The root as its file holds it now; a missing file is an empty root. A file that cannot be read
// or parsed gives the reason, naming the file and the first line that cannot be read.
CExpected<SettingsKey> ReadRootFile(Root root);

// The same for readers that have nothing better to offer: an unreadable or malformed file reads
// as an empty root. Who reports a failure asks ReadRootFile why.
SettingsKey ReadRoot(Root root);

// Changes a root under the writers' lock: the file is read again under the lock, `change` edits
// it and returns whether the result is to be written, and the new text replaces the file
// atomically. A file that exists but cannot be read or parsed is never replaced, so nothing in
// it is lost; the call then returns false, as it does when `change` declines or writing fails.
bool ModifyRoot(Root root, const std::function<bool(SettingsKey&)>& change);

// Why this thread's last ModifyRoot wrote nothing, naming the store's file and the system's or
// the parser's reason; "" after a write, and when `change` declined.
const std::string& SettingsWriteFailureText();

}  // namespace platform::registry
