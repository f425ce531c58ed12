#pragma once
// Texts of the resource extraction rules' failures.

#include <QString>

namespace orv::extraction {

// A room group's composition written while no group is being edited.
inline QString MsgAucunGroupeEnEdition()
{
    return QStringLiteral("Aucun groupe de salles n'est en cours de modification.");
}

} // namespace orv::extraction
