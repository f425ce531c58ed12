/*
 * Describes the subject report to the shared dialog: one function prepares its print list, the
 * other sets its line options from the display's ranks, so the print list goes unused there.
 */
#include "screens/impression/rapports/FicheimpServiceMatiere.h"

#include "screens/impression/rapports/LectureServices.h"
#include "screens/impression/rapports/MondeImpressionServices.h"

namespace orv {

namespace {

void PreparerColonnesMatiere(TFicheimpService&, TColonnesServiceImp& AImpression,
                             const TColonnesAffichageService& AAffichage, const ILectureServices& ALecture)
{
    PreparerColonnesServiceMatiere(AImpression, AAffichage, ALecture);
}

// With the subject column shown the shift is 1, so teachers at display rank 3 are read at position
// 2; hidden, the shift is 0 and rank 2 stays 2.
void ParametrerLignesMatiere(TFicheimpService& AFiche, TParametresLignesService& AParametres,
                             const TColonnesServiceImp&, const ILectureServices& ALecture)
{
    // The subject column shown before them shifts their ranks.
    AFiche.PositionsDesClesAffichees(AParametres, ALecture, ALecture.AfficherMatierePourServices() ? 1 : 0);
    AParametres.AvecTotaux = false;
    AParametres.AvecLignesVides = false;
}

} // namespace

const TGenreFicheService GenreServiceMatiere = {
    TypeRapportService::Matiere, "ImpServiceMatiere", "Impression des services des matières",
    "Services des matières", true, PreparerColonnesMatiere, ParametrerLignesMatiere};

} // namespace orv
