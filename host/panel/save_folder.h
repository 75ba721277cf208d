#pragma once
#include <QString>

namespace orvo::panel {

// The folder the panel's save dialogs start in, Export's and the control's own Save alike: the
// folder last opened from or saved to, unless that is the bundled samples' folder or inside it
// (an installation's share folder, or a build's link into the source tree), where a user's file
// does not belong; then the user's documents folder (the home folder without one).
QString SaveFolder(const QString& lastFolder, const QString& applicationFolder);

}  // namespace orvo::panel
