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
    // The teachers and diplomas at the key positions of their display ranks (by the display's
    // level order when it does not show them).
    const TColonnesAffichageService affichage = Monde().ColonnesAffichage();
    const int32_t decalage = ALecture.AfficherMatierePourServices() ? 1 : 0;
    const auto position = [&](TypeColonneSP ACle) {
        const auto rang = int32_t(RangAfficheService(affichage, NomColonneSP(ACle, TypeRapportService::Matiere)));
        return rang > decalage ? rang - decalage : PositionDeCleService(ALecture, ACle);
    };
    AParametres.PositionEnseignant = position(TypeColonneSP::Professeur);
    AParametres.PositionDiplome = position(TypeColonneSP::Diplome);
    AParametres.AvecTotaux = false;
    AParametres.AvecLignesVides = false;
}

} // namespace orv
