/*
 * Gathers the French texts of the solver regression tests in one namespace, as functions that
 * return a QString. They are inline, so several source files can include them without a clash of
 * definitions. Two of them insert a value given by the caller.
 */
#pragma once
// Texts of the solver regression tests on XML test bases.

#include <QString>

namespace orv::MessagesRegressionsXML {

inline QString TitreDupliquer() { return QStringLiteral("Selectionnez les élément a dupliquer"); }
inline QString TitreEnregistrer() { return QStringLiteral("Selectionnez les élément a enregistrer"); }
inline QString TitreComparer() { return QStringLiteral("Selectionnez les élément a comparer"); }
inline QString NomSuite() { return QStringLiteral("Tests de Correspondance des diagnostiques"); }
inline QString FichierExistant(const QString& AFichier)
{
    // The name replaces %1 as given: "base.xml" yields "Fichier base.xml existant".
    return QStringLiteral("Fichier %1 existant").arg(AFichier);
}
inline QString CreationBaseImpossible() { return QStringLiteral("Impossible de creer la base"); }
inline QString ErreurParametrage() { return QStringLiteral("Erreur dans le paramétrage de la Base"); }
inline QString ErreurEcriture() { return QStringLiteral("Erreur Ecriture Base"); }
inline QString ErreurComparaison() { return QStringLiteral("Erreur Comparaison Elements"); }
// The records of a check that could not be made.
inline QString GenreVerification() { return QStringLiteral("Verification"); }
inline QString ChoixAnnule() { return QStringLiteral("Choix des éléments à comparer annulé"); }
inline QString DocumentIllisible(const QString& ARaison)
{
    // The reason ends the sentence, so an empty one leaves the text stopping after the colon.
    return QStringLiteral("Document XML illisible : %1").arg(ARaison);
}

} // namespace orv::MessagesRegressionsXML
