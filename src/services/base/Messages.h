/*
 * Keeps the refusal wordings together, each returned by an inline function that builds its QString
 * from a literal. No function takes an argument, so a text can't name the article or the value
 * refused. The literals hold accents and guillemets, so the compiler must read the file as UTF-8.
 */
#pragma once
// Texts of the data services of the timetable base: the messages of their refusals.

#include <QString>

namespace orv::servicesbase {

// The tests expect the protected-article result to carry exactly this wording.
inline QString MsgArticleProtege() { return QStringLiteral("Article protégé"); }
inline QString MsgIdentifiantDejaAffecte() { return QStringLiteral("Cet identifiant est déjà affecté à un autre élément"); }
inline QString MsgCreationTDOuOptionSansPartition() { return QStringLiteral("Impossible de créer un TD ou une option sans partition"); }
inline QString MsgMatiereExisteDansCursus() { return QStringLiteral("Le cursus contient déjà au moins une matière de ce module"); }
inline QString MsgLibelleMatiereExisteDansCursus() { return QStringLiteral("Le libellé existe déjà dans les cursus liés"); }
inline QString MsgLienPartieEntreClasseEtTDOption() { return QStringLiteral("On ne peut pas créer de PointeurLiensPartie entre une classe et un de ses TD/options"); }
inline QString MsgIncompatibiliteAffiliationLiensPartie() { return QStringLiteral("Incompatibilité d'affiliation"); }
inline QString MsgIncompatibiliteOzmLiensPartie() { return QStringLiteral("Les ressources ont un emploi du temps incompatible"); }
// The tests compare this text character for character, spelling included, so a change here has to
// be made there as well.
inline QString MsgElementAffecteAAutreElement() { return QStringLiteral("L'élement est déjà affecté"); }
inline QString MsgModificationHorsDomaine() { return QStringLiteral("La modification demandée est inefficace sur le domaine"); }
inline QString MsgCompactageImpossible() { return QStringLiteral("Les cours fils ne sont pas compactables"); }
inline QString MsgFractionnementImpossible() { return QStringLiteral("Le cours n'est pas fractionnable avec les paramètres passés"); }
inline QString MsgSMSInterditSansNumeroTelephone() { return QStringLiteral("Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS."); }
inline QString MsgReceptionEmailInterditSansEmail() { return QStringLiteral("Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails."); }
inline QString MsgNomObligatoire() { return QStringLiteral("Le nom est obligatoire : saisissez-en un."); }
inline QString MsgEmailInvalide()
{
    // The two literals join into one text; the space that ends the first keeps its comma apart
    // from "sans".
    return QStringLiteral("Cette adresse e-mail n'est pas valide : elle doit contenir un « @ » entre un nom et un domaine, "
                          "sans espace.");
}
inline QString MsgDateNaissanceInvalide()
{
    // The bounds are only words here: code that accepts other dates needs this sentence changed
    // with it.
    return QStringLiteral("Cette date de naissance n'est pas valide : elle doit être comprise entre 1900 et aujourd'hui.");
}
inline QString MsgAffectationSiteParDefaut() { return QStringLiteral("Pour modifier le site par défaut, vous devez désigner le nouveau."); }

} // namespace orv::servicesbase
