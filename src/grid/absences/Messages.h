#pragma once
// The texts of the dated absence grid.

#include <QString>

namespace orv::absences {

inline QString MsgServiceAbsenceAbsent() { return QStringLiteral("Le service des absences n'est pas disponible."); }
// The absences shown are read again from the base after a refusal.
inline QString MsgAbsencesRelues(const QString& ARefus)
{
    return QStringLiteral("Les absences n'ont pas toutes été enregistrées : %1\nLa grille montre les absences enregistrées.").arg(ARefus);
}

} // namespace orv::absences
