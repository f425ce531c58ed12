/*
 * Fills one constant record with the diploma report's titles and two stateless functions that the
 * dialog reaches through pointers. The first builds the print list from the display; the second
 * reads a rank from that list, so it needs the list already prepared.
 */
#include "screens/impression/rapports/FicheimpServiceDiplome.h"

#include "screens/impression/rapports/LectureServices.h"

namespace orv {

namespace {

void PreparerColonnesDiplome(TFicheimpService&, TColonnesServiceImp& AImpression,
                             const TColonnesAffichageService& AAffichage, const ILectureServices& ALecture)
{
    PreparerColonnesServiceDiplome(AImpression, AAffichage, ALecture);
}

void ParametrerLignesDiplome(TFicheimpService&, TParametresLignesService& AParametres,
                             const TColonnesServiceImp& AImpression, const ILectureServices&)
{
    // The teachers at the key position of their print rank.
    const TColonneServiceImp* enseignant =
        ColonneService(AImpression, NomColonneSP(TypeColonneSP::Professeur, TypeRapportService::Diplome));
    // The position is the print rank less one: rank 3 gives 2. A missing column or a rank of 0
    // gives 3.
    AParametres.PositionEnseignant = enseignant && enseignant->Rang > 0 ? int32_t(enseignant->Rang) - 1 : 3;
    AParametres.AvecTotaux = false;
    AParametres.AvecLignesVides = true;
}

} // namespace

const TGenreFicheService GenreServiceDiplome = {
    TypeRapportService::Diplome, "ImpServiceDiplome", "Impression des services des promotions",
    "Services des promotions", true, PreparerColonnesDiplome, ParametrerLignesDiplome};

} // namespace orv
