#pragma once
// The system clipboard's text, through the GUI application's clipboard (the offscreen platform
// keeps one in the process). Without a GUI application there is no clipboard: reading gives the
// empty text and writing does nothing.

#include <QString>

namespace orv {

QString LireTextePressePapiers();
void EcrireTextePressePapiers(const QString& ATexte);

} // namespace orv
