/*
 * Hands out the fixed French wording of the absence screens, one function per text, each building
 * its QString on the call. QStringLiteral lays the characters out at compile time, so a call
 * parses nothing and a literal can be used at any moment, even before main. The functions are
 * inline because several source files include this header. These texts do not go through the Txt_
 * dictionary that the month list also uses.
 */
#pragma once
// The texts of the absence screens.

#include <QString>

namespace orv::absences {

inline QString MsgConfirmerSuppression() { return QStringLiteral("Confirmez-vous la suppression des absences sélectionnées ?"); }
inline QString MsgTitreSuppression() { return QStringLiteral("Suppression des absences"); }
// Ends with a colon because the refused absences are meant to follow it in the same alert.
inline QString MsgAbsencesNonSupprimees() { return QStringLiteral("Les absences suivantes n'ont pas été supprimées :"); }
inline QString MsgTitreEnvoiImpossible() { return QStringLiteral("Envoi impossible !"); }
inline QString MsgChoisirLettre() { return QStringLiteral("Choisissez un courrier parmi les lettres types."); }
inline QString MsgChoisirSMS() { return QStringLiteral("Choisissez un SMS parmi les SMS types."); }
inline QString MsgChoisirLettreType() { return QStringLiteral("Choisir une lettre type"); }
inline QString MsgChoisirSMSType() { return QStringLiteral("Choisir un SMS type"); }
inline QString MsgEnvoiCourriers() { return QStringLiteral("Envoi des courriers"); }
inline QString MsgEnvoiSMS() { return QStringLiteral("Envoi des SMS"); }
inline QString MsgHintEnvoiLettre() { return QStringLiteral("Envoyer la lettre type choisie pour les absences sélectionnées"); }
inline QString MsgHintEnvoiSMS() { return QStringLiteral("Envoyer le SMS type choisi pour les absences sélectionnées"); }
// Counts the missed hours of all courses; the next text is its counterpart for compulsory
// attendance alone.
inline QString MsgHintHCours() { return QStringLiteral("Heures de cours manquées pour l'ensemble des cours"); }
inline QString MsgHintHOblig()
{
    return QStringLiteral("Heures de cours manquées uniquement pour les cours où la présence est obligatoire");
}
inline QString MsgListeDesAbsences() { return QStringLiteral("Liste des absences"); }
inline QString MsgDu() { return QStringLiteral("Du"); }
inline QString MsgAu() { return QStringLiteral("Au"); }
inline QString MsgOrdonneesPar() { return QStringLiteral("ordonnées par"); }

} // namespace orv::absences
