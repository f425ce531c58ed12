/*
 * Holds the French texts used for base verification and repair as small inline functions, each
 * returning one string. Some are whole sentences, some are format patterns with %s or %d to be
 * filled by the caller, and others are fragments to be joined. The letters are written directly
 * with their accents, so the compiler must read the source in its real encoding for them to come
 * out right.
 */
#pragma once
// Messages of the base verifier's table rules and of the repair report.

#include <QString>

namespace orv::verificationov {

inline QString MsgTypologieIncorrecte() { return QStringLiteral("NumeroTypologie incorrect"); }
inline QString MsgEtatIncorrect() { return QStringLiteral("Etat du cours incorrect"); }
inline QString MsgDomainesIncorrects() { return QStringLiteral("Domaines du cours incorrects"); }
inline QString MsgRespecterPauses() { return QStringLiteral("Problème avec du RespecterPauses différent du père"); }
inline QString MsgAppelSurPere() { return QStringLiteral("pas d'appels sur les cours pères"); }
// The %d takes the memo's number, so this text must go through a formatting call, unlike its
// neighbours, which can be used as they stand.
inline QString MsgMemoSansCours() { return QStringLiteral("Le mémo cours n°%d n'a pas de cours associé."); }
inline QString MsgProtectionSurFils() { return QStringLiteral("NumeroCours est cours fils"); }
inline QString MsgFamilleSurPere() { return QStringLiteral("Problème avec une relation famille sur un cours père"); }
inline QString MsgDemandeAttenteAvecHistorique() { return QStringLiteral("Demande en attente avec un historique cours affecté"); }
inline QString MsgDemandeSansHistorique()
{
    return QStringLiteral("Demande Annulée/Validée/Refusée sans historique cours affecté");
}
inline QString MsgPlaceApresNonPlace() { return QStringLiteral("Une place plus grande que NONPLACE"); }
inline QString MsgDestinataireIncorrect() { return QStringLiteral("NumeroDestinataire incorrect"); }
inline QString MsgCibleIncorrecte() { return QStringLiteral("NumeroCible incorrect"); }
inline QString MsgNiveauIncorrect() { return QStringLiteral("Niveau incorrect"); }
inline QString MsgQuotiteHorsProfesseur()
{
    return QStringLiteral("Une quotite ne peut être associée qu'à une ressource du genre professeur");
}
// The names run into the texts around them as the report has always shown them.
inline QString MsgLienIllegitime()
{
    // Two names are expected, in the order in which the sentence quotes them.
    return QStringLiteral("Le lien entre \"%s\" et \"%sne peut pas exister, il n'y a pas d'étudiant en commun !");
}
inline QString MsgSiteDeSalle() { return QStringLiteral("La salle%sn'a pas le même site que son groupe de salles"); }
inline QString MsgRessourceEnDoublon() { return QStringLiteral("La ressource n°%dest en doublon"); }
inline QString MsgOngletSansSousOngletPublie() { return QStringLiteral("Onglets publié sans sous-onglets publiés"); }
inline QString MsgOngletDepublieAvecSousOnglets() { return QStringLiteral("Onglets depublié avec sous-onglets publiés"); }
inline QString NomOnglet() { return QStringLiteral("Onglet"); }
inline QString NomEspace() { return QStringLiteral("Espace"); }
inline QString PrefixeDoublon() { return QStringLiteral("###"); }

inline QString MsgMatiereBooleen()
{
    // Takes the subject's number; the text does not say which boolean field is concerned.
    return QStringLiteral("La matière n°%d a un champ de type booléen dont l'ORD ne vaut ni 0 ni 1.");
}
inline QString MsgNoOriginalIncorrect() { return QStringLiteral("NoOriginal incorrect"); }
// The beginnings stop right after "n°" and the endings start with a space, so a number goes
// between them with nothing added: beginning, 12 and FinNomVide give "La copie utilisateur n°12 a
// un champ nom non renseigné."
inline QString DebutCopieGroupe() { return QStringLiteral("La copie groupe utilisateur n°"); }
inline QString DebutCopieUtilisateur() { return QStringLiteral("La copie utilisateur n°"); }
inline QString FinNomVide() { return QStringLiteral(" a un champ nom non renseigné."); }
inline QString FinNomPasAJour() { return QStringLiteral(" a un champ nom pas à jour."); }
inline QString FinNoCopieGroupe() { return QStringLiteral(" a un champ NoCopieGroupe pas à jour."); }

// The repair report.
inline QString MsgEnteteRapport() { return QStringLiteral("Réparation de la base \"%s\" (v.%s) par %s effectuée le %s à %s :"); }

} // namespace orv::verificationov
