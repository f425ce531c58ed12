#include "screens/planning/indispoecrans/SXGrilleCoursIndispoOZMCours.h"

#include "screens/planning/indispo/InfoGrilleIndispoCours.h"

#include "controls/grillemodele/OptionsGrille.h"

namespace orv {

namespace {

// The entry of the unavailability colours that marks the resources' unavailabilities.
constexpr size_t EntreeIndispoRessources = 4;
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
    TypeOptionsGrillePaint p;
    // Options() settles the theme, which leaves the colours as they are.
    const_cast<TSXGrilleCoursIndispoOZMCours*>(this)->Options().Paint(p);
    if (EntreeIndispoRessources < p.COULEURS_INDISPOS.size())
        ACouleurs.push_back(p.COULEURS_INDISPOS[EntreeIndispoRessources]);
}

} // namespace orv
