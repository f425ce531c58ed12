/*
 * Supplies the French titles and texts that AffecterModelesAbsences shows when it has no template
 * list to offer, one title and text pair per medium and reason.
 */
#pragma once
// Messages of the absence mail merge.

#include <QString>

namespace orv::absences {

inline QString TitreLettreImpossible() { return QStringLiteral("Sélection d'une lettre impossible !"); }
inline QString MsgAucuneLettreType() { return QStringLiteral("Aucune lettre type dédiée aux absences n'existe."); }
inline QString TitreSMSImpossible() { return QStringLiteral("Sélection d'un SMS impossible !"); }
inline QString MsgAucunSMSType() { return QStringLiteral("Aucun SMS type n'existe."); }
inline QString TitrePersonneNAccepteCourriers()
{
    return QStringLiteral("Aucun destinataire n'accepte de recevoir des courriers.");
}
// "leur" refers to the recipients named in the title above it, so the text reads properly only
// when shown with TitrePersonneNAccepteCourriers.
inline QString MsgVerifierCourriers()
{
    return QStringLiteral("Veuillez vérifier leur fiche de renseignements (rubrique \"Destinataire des courriers liés "
                          "aux absences\")");
}
inline QString TitrePersonneNAccepteSMS() { return QStringLiteral("Aucun destinataire n'accepte de recevoir des SMS."); }
inline QString MsgVerifierSMS() { return QStringLiteral("Veuillez vérifier leur fiche de renseignements (rubrique \"SMS\")"); }

} // namespace orv::absences
