#include "app/mondes/impressionlistes/ListeEcranCourant.h"

#include "business/familles/SelectionFamille.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/enums/Enumerations.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

IAffichageListeOV* ListeEcranCourant(TypeGenreListe AGenre)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    auto* liste = composition ? dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire()) : nullptr;
    return liste && liste->GenreListe() == AGenre ? liste : nullptr;
}

std::vector<uint32_t> SelectionTrieeEcranCourant(TypeGenreListe AGenre)
{
    IAffichageListeOV* liste = ListeEcranCourant(AGenre);
    return liste ? liste->GetSelectionTriee() : std::vector<uint32_t>{};
}

std::vector<uint32_t> RelationsSelectionneesEcranCourant(TypeGenreListe AGenre)
{
    return ListeEcranCourant(AGenre) ? InfosListes()[size_t(AGenre)].Selection.CopierVersTableau() : std::vector<uint32_t>{};
}

IPtr<ISelectionFamille> SelectionParFamilleEcranCourant(TypeGenreListe AGenre)
{
    return ListeEcranCourant(AGenre) ? InfosListes()[size_t(AGenre)].SelectionParFamille : IPtr<ISelectionFamille>{};
}

} // namespace orv
