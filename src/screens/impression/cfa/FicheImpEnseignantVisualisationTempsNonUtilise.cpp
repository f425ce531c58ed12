/*
 * Describes the unused-time print to the shared teacher dialog in one constant record: its name,
 * caption, page title, row filler and column builder.
 */
#include "screens/impression/cfa/FicheImpEnseignantVisualisationTempsNonUtilise.h"

#include "screens/cfa/MondeListesProfesseursCFA.h"

namespace orv {

namespace {

std::vector<TColonneFixeCFA<TypeImpressionTempsNonUtilise>> ColonnesFicheTempsNonUtilise(IMondeImpressionCFA& AMonde)
{
    IMondeListesProfesseursCFA& l = AMonde.Listes();
    // The callback keeps a reference to the world's lists, so columns holding it must not be used
    // after that world is gone.
    return ColonnesTempsNonUtilise(l.RealiseSemaine(), l.VolumeRestant(), l.DomaineAffichage(),
                                   [&l](uint32_t ASemaine) { return l.TexteDernierJourOuvre(ASemaine); });
}

} // namespace

const TGenreFicheEnseignantCFA<TypeImpressionTempsNonUtilise> GenreFicheEnseignantVisualisationTempsNonUtilise = {
    "ImpEnseignantVisualisationTempsNonUtilise", "Impression du temps non utilisé des enseignants",
    "Temps non utilisé des enseignants", RemplirTableTempsNonUtilise, ColonnesFicheTempsNonUtilise};

} // namespace orv
