#include "screens/impression/rapports/FicheimpServiceMatiere.h"

#include "screens/impression/rapports/LectureServices.h"
#include "screens/impression/rapports/MondeImpressionServices.h"

namespace orv {

namespace {

constexpr int32_t KHauteurServiceMatiere = 428;
constexpr int32_t KLignesFixesServiceMatiere = 3;

} // namespace

TFicheimpServiceMatiere::TFicheimpServiceMatiere(IMondeImpressionServices& AMonde, QWidget* AProprietaire)
    : TFicheimpService(AMonde, TypeRapportService::Matiere,
                       {QStringLiteral("ImpServiceMatiere"), QStringLiteral("Impression des services des matières"),
                        QStringLiteral("Services des matières"), KHauteurServiceMatiere, KLignesFixesServiceMatiere},
                       true, AProprietaire)
{
}

void TFicheimpServiceMatiere::PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                              const ILectureServices& ALecture)
{
    PreparerColonnesServiceMatiere(AImpression, AAffichage, ALecture);
}

void TFicheimpServiceMatiere::ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp&,
                                              const ILectureServices& ALecture)
{
    // The subject column shown before them shifts their ranks.
    PositionsDesClesAffichees(AParametres, ALecture, ALecture.AfficherMatierePourServices() ? 1 : 0);
    AParametres.AvecTotaux = false;
    AParametres.AvecLignesVides = false;
}

} // namespace orv
