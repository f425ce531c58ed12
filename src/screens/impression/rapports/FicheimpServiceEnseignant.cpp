/*
 * Describes the teacher report to the shared dialog as a constant record of titles and two
 * functions. Print-list preparation comes first, because the line settings take the diploma
 * position from the ranks it leaves there.
 */
#include "screens/impression/rapports/FicheimpServiceEnseignant.h"

#include "screens/impression/rapports/LectureServices.h"
#include "screens/impression/rapports/MondeImpressionServices.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

namespace {

void PreparerColonnesEnseignant(TFicheimpService& AFiche, TColonnesServiceImp& AImpression,
                                const TColonnesAffichageService& AAffichage, const ILectureServices& ALecture)
{
    // The family choice is read from the dialog's world on each call, so a preparation uses the
    // value current at that moment.
    PreparerColonnesServiceEnseignant(AImpression, AAffichage, ALecture, AFiche.Monde().FamilleServiceProf());
}

void ParametrerLignesEnseignant(TFicheimpService&, TParametresLignesService& AParametres,
                                const TColonnesServiceImp& AImpression, const ILectureServices&)
{
    // The diplomas at the key position of their print rank.
    const TColonneServiceImp* diplome = ColonneService(AImpression, NomColonneSP(TypeColonneSP::Diplome));
    // A diploma column of rank 4 is read at position 3, which is also the value when the column is
    // absent or unranked.
    AParametres.PositionDiplome = diplome && diplome->Rang > 0 ? int32_t(diplome->Rang) - 1 : 3;
    AParametres.AvecTotaux = true;
    AParametres.AvecLignesVides = true;
    AParametres.LibelleTotaux = TxtOuDefaut(u"EcrImpServiceEnseignantTotaux", QStringLiteral("Totaux"));
}

} // namespace

const TGenreFicheService GenreServiceEnseignant = {
    TypeRapportService::Enseignant, "ImpServiceEnseignant", "Impression des services des enseignants",
    "Services des enseignants", true, PreparerColonnesEnseignant, ParametrerLignesEnseignant};

} // namespace orv
