#pragma once
// The French names of the work groups and tabs of the main tree, shown while the language
// module does not know their translation keys (no module installed, or an older one): a bar
// whose captions are empty shows nothing a user can choose by.

#include <QString>
#include <QStringView>

namespace orv {

// The French text of a name key of the tree; empty for a key it does not hold.
QString TexteNoeudParDefaut(QStringView ACle);

} // namespace orv
