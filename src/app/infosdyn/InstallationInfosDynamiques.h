#pragma once
// Installs the news service in the application layer's factory: each manager it makes reads the
// maker's service settings and keeps its cache in the folder given; the stored mode is read from
// the session settings.
//
//   InstallerInfosDynamiques([] { return DonnerApplicationSarvex()->RepertoireUserApplicationData(); });
//   InstallerInfosDynamiques({});   // no news

#include <QString>

#include <functional>

namespace orv {

void InstallerInfosDynamiques(std::function<QString()> ADossierCache);

} // namespace orv
