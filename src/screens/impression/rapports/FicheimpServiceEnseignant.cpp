#include "screens/impression/rapports/FicheimpServiceEnseignant.h"

#include "screens/impression/rapports/LectureServices.h"
#include "screens/impression/rapports/MondeImpressionServices.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

namespace {

constexpr int32_t KHauteurServiceEnseignant = 428;
constexpr int32_t KLignesFixesServiceEnseignant = 3;

} // namespace

TFicheimpServiceEnseignant::TFicheimpServiceEnseignant(IMondeImpressionServices& AMonde, QWidget* AProprietaire)
    : TFicheimpService(AMonde, TypeRapportService::Enseignant,
                       {QStringLiteral("ImpServiceEnseignant"), QStringLiteral("Impression des services des enseignants"),
                        QStringLiteral("Services des enseignants"), KHauteurServiceEnseignant, KLignesFixesServiceEnseignant},
                       true, AProprietaire)
{
}

void TFicheimpServiceEnseignant::PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                                  const ILectureServices& ALecture)
{
    PreparerColonnesServiceEnseignant(AImpression, AAffichage, ALecture, Monde().FamilleServiceProf());
}

void TFicheimpServiceEnseignant::ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp& AImpression,
                                                  const ILectureServices&)
{
    // The diplomas at the key position of their print rank.
    const TColonneServiceImp* diplome = ColonneService(AImpression, NomColonneSP(TypeColonneSP::Diplome));
    AParametres.PositionDiplome = diplome && diplome->Rang > 0 ? int32_t(diplome->Rang) - 1 : 3;
    AParametres.AvecTotaux = true;
    AParametres.AvecLignesVides = true;
    AParametres.LibelleTotaux = TxtOuDefaut(u"EcrImpServiceEnseignantTotaux", QStringLiteral("Totaux"));
}

} // namespace orv
