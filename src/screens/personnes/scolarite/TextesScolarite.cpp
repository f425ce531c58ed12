/*
 * Supplies the schooling texts, built anew at each call. Those passed through TxtOuDefaut are
 * looked up by key and have the French literal as fallback. The others are fixed French literals,
 * so they read the same whatever the language.
 */
#include "screens/personnes/scolarite/TextesScolarite.h"

#include "runtime/traduction/TxtOuDefaut.h"

namespace orv::scolarite {

QString MsgScolarite() { return QStringLiteral("Scolarité"); }
QString MsgEtudiantsSelectionnes() { return QStringLiteral("étudiants sélectionnés"); }
// Begins with a space and a dash, so it is appended directly to another text without a separator.
QString MsgRedoublantSuffixe() { return QStringLiteral(" - Redoublant"); }
QString MsgCursus() { return TxtOuDefaut(u"EcrAffInfosEleveScolaCursus", QStringLiteral("Cursus")); }
QString MsgModalitesAdmission()
{
    return TxtOuDefaut(u"EcrAffInfosEleveScolaModalitesDAdmission", QStringLiteral("Modalité d'admission"));
}
QString MsgEleveRedoublant() { return TxtOuDefaut(u"EcrAffInfosEleveIdentEleveRedoublant", QStringLiteral("Redoublant")); }
QString MsgHistorique() { return TxtOuDefaut(u"EcrAffInfosEleveScolaHistorique", QStringLiteral("Historique")); }
QString MsgListeAffectations()
{
    return TxtOuDefaut(u"EcrAffInfosEleveScolaListeAffectations", QStringLiteral("Liste des affectations"));
}
QString MsgAnneePrecedente() { return QStringLiteral("Année précédente"); }
QString MsgAnneeEnCours() { return QStringLiteral("Année en cours"); }
// Carries its own colon, to stand in front of a field; MsgModalitesAdmission has the wording
// without it, and goes through the translation.
QString MsgModaliteAdmissionLibelle() { return QStringLiteral("Modalité d'admission :"); }
QString MsgFormationAnterieureLibelle() { return QStringLiteral("Formation antérieure :"); }
QString MsgFormationAnterieure() { return QStringLiteral("Formation antérieure"); }
QString MsgHintEditionModalite()
{
    return TxtOuDefaut(u"EcrAffInfosEleveIdentHintEditionModalite", QStringLiteral("Modifier la liste des modalités d'admission"));
}
QString MsgFermer() { return TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")); }
QString MsgEnregistrementScolariteImpossible()
{
    return TxtOuDefaut(u"EcrAffInfosEleveIdentEleveExisteDeja", QStringLiteral("Un étudiant de même nom, prénom et date de naissance existe déjà."));
}

} // namespace orv::scolarite
