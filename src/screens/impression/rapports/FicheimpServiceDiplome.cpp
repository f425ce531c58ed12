#include "screens/impression/rapports/FicheimpServiceDiplome.h"

#include "screens/impression/rapports/LectureServices.h"

namespace orv {

namespace {

constexpr int32_t KHauteurServiceDiplome = 428;
constexpr int32_t KLignesFixesServiceDiplome = 3;

} // namespace

TFicheimpServiceDiplome::TFicheimpServiceDiplome(IMondeImpressionServices& AMonde, QWidget* AProprietaire)
    : TFicheimpService(AMonde, TypeRapportService::Diplome,
                       {QStringLiteral("ImpServiceDiplome"), QStringLiteral("Impression des services des promotions"),
                        QStringLiteral("Services des promotions"), KHauteurServiceDiplome, KLignesFixesServiceDiplome},
                       true, AProprietaire)
{
}

void TFicheimpServiceDiplome::PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                               const ILectureServices& ALecture)
{
    PreparerColonnesServiceDiplome(AImpression, AAffichage, ALecture);
}

void TFicheimpServiceDiplome::ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp& AImpression,
                                               const ILectureServices&)
{
    // The teachers at the key position of their print rank.
    const TColonneServiceImp* enseignant =
        ColonneService(AImpression, NomColonneSP(TypeColonneSP::Professeur, TypeRapportService::Diplome));
    AParametres.PositionEnseignant = enseignant && enseignant->Rang > 0 ? int32_t(enseignant->Rang) - 1 : 3;
    AParametres.AvecTotaux = false;
    AParametres.AvecLignesVides = true;
}

} // namespace orv
