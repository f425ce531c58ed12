#include "screens/impression/rapports/FicheimpServiceSalle.h"

#include "screens/impression/rapports/LectureServices.h"
#include "screens/impression/rapports/MondeImpressionServices.h"

namespace orv {

namespace {

constexpr int32_t KHauteurServiceSalle = 428;
constexpr int32_t KLignesFixesServiceSalle = 3;

} // namespace

TFicheimpServiceSalle::TFicheimpServiceSalle(IMondeImpressionServices& AMonde, QWidget* AProprietaire)
    : TFicheimpService(AMonde, TypeRapportService::Salle,
                       {QStringLiteral("ImpServiceSalle"), QStringLiteral("Impression des services des salles"),
                        QStringLiteral("Services des salles"), KHauteurServiceSalle, KLignesFixesServiceSalle},
                       false, AProprietaire)
{
}

void TFicheimpServiceSalle::PreparerColonnes(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                              const ILectureServices& ALecture)
{
    (void)AAffichage;
    (void)ALecture;
    PreparerColonnesServiceSalle(AImpression);
}

void TFicheimpServiceSalle::ParametrerLignes(TParametresLignesService& AParametres, const TColonnesServiceImp&,
                                              const ILectureServices& ALecture)
{
    PositionsDesClesAffichees(AParametres, ALecture, 1);
    AParametres.AvecTotaux = false;
    AParametres.AvecLignesVides = false;
}

} // namespace orv
