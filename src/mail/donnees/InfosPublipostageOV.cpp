/*
 * Narrows the general mail-merge run to source entries that know their kind of list, and keeps the
 * run's data, which SetDonnees takes over by move.
 */
#include "mail/donnees/InfosPublipostageOV.h"

#include "mail/donnees/DonneesPublipostage.h"

#include <utility>

namespace orv {

bool TInfosPublipostageAffichageOV::RemplirDonnees()
{
    // A filter counts only when it is in the mask and has stored data; the first such filter ends
    // the search.
    for (const TypeFiltrageAffichage f :
         {TypeFiltrageAffichage::FA_Selection, TypeFiltrageAffichage::FA_Extraction, TypeFiltrageAffichage::FA_Tous}) {
        if (Filtre().Contient(f) && !GetDonneesPourFiltreAffichage(f).empty()) {
            return true;
        }
    }
    return false;
}

TInfosPublipostageOV::TInfosPublipostageOV(TBaseXiOV* ABase) : TInfosPublipostage(ABase) {}

// Defined here, where TDonneesPublipostage is complete: the header only declares the type that
// FDonnees owns.
TInfosPublipostageOV::~TInfosPublipostageOV() = default;

TInfosPublipostageAffichageOV* TInfosPublipostageOV::AffichageSource(int AIndex) const
{
    return dynamic_cast<TInfosPublipostageAffichageOV*>(TInfosPublipostage::AffichageSource(AIndex));
}

TypeGenreListe TInfosPublipostageOV::GenreListeAffichageSource(int AIndex) const
{
    const TInfosPublipostageAffichageOV* entree = AffichageSource(AIndex);
    return entree ? entree->GenreListe() : TypeGenreListe::GL_Aucune;
}

void TInfosPublipostageOV::SetDonnees(Possede<TDonneesPublipostage> ADonnees)
{
    FDonnees = std::move(ADonnees);
}

} // namespace orv
