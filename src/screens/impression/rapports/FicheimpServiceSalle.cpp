/*
 * Describes the room report to the shared dialog through a constant record whose print list
 * depends on neither the display nor the services, while its line settings do follow the display.
 */
#include "screens/impression/rapports/FicheimpServiceSalle.h"

#include "screens/impression/rapports/LectureServices.h"
#include "screens/impression/rapports/MondeImpressionServices.h"

namespace orv {

namespace {

void PreparerColonnesSalle(TFicheimpService&, TColonnesServiceImp& AImpression, const TColonnesAffichageService&,
                           const ILectureServices&)
{
    PreparerColonnesServiceSalle(AImpression);
}

void ParametrerLignesSalle(TFicheimpService& AFiche, TParametresLignesService& AParametres, const TColonnesServiceImp&,
                           const ILectureServices& ALecture)
{
    // The shift is fixed at 1, with no setting consulted: display rank 4 gives position 3.
    AFiche.PositionsDesClesAffichees(AParametres, ALecture, 1);
    AParametres.AvecTotaux = false;
    AParametres.AvecLignesVides = false;
}

} // namespace

// Values follow the record's field order; the false before the functions is SansDonneeSignalee.
const TGenreFicheService GenreServiceSalle = {
    TypeRapportService::Salle, "ImpServiceSalle", "Impression des services des salles",
    "Services des salles", false, PreparerColonnesSalle, ParametrerLignesSalle};

} // namespace orv
