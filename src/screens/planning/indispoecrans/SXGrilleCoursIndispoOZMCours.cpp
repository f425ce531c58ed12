#include "screens/planning/indispoecrans/SXGrilleCoursIndispoOZMCours.h"

#include "screens/planning/indispo/InfoGrilleIndispoCours.h"

#include "controls/grillemodele/OptionsGrille.h"

namespace orv {

namespace {

// The entry of the unavailability colours that marks the resources' unavailabilities.
constexpr int32_t EntreeIndispoRessources = 4;
// The codes up to this one are the course's own.
constexpr int32_t DernierCodeCours = 8;

} // namespace

void TSXGrilleCoursIndispoOZMCours::GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const
{
    if (ACodeIndispo <= DernierCodeCours) {
        TSXGrilleCoursIndispo::GetCouleurIndispo(ACodeIndispo, ACouleurs);
        return;
    }
    TSXGrilleCoursIndispo::GetCouleurIndispo(ACodeIndispo - cDecalageIndispoRessourcesCours, ACouleurs);
    // The grid's colours of a code are its entry of the unavailability colours.
    TypeCouleursIndispo ressources;
    TSXGrilleCoursIndispo::GetCouleurIndispo(EntreeIndispoRessources, ressources);
    ACouleurs.insert(ACouleurs.end(), ressources.begin(), ressources.end());
}

} // namespace orv
