/*
 * Goes from the display engine down to the list the current display puts first, and reads from it
 * what a print needs. ListeEcranCourant() is the gate for the functions after it: when the list's
 * type or kind does not match, they answer empty or null. Nothing is kept between calls, so an
 * answer holds for the screen as it is when asked.
 */
#include "app/mondes/impressionlistes/ListeEcranCourant.h"

#include "business/familles/SelectionFamille.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "presentation/cellules/ColonnesListeSkinnee.h"
#include "domain/enums/Enumerations.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

TSXCompositionAffichage* CompositionEcranCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->GetCompositionAffichage() : nullptr;
}

} // namespace

IAffichage* AffichageEcranCourant()
{
    TSXCompositionAffichage* composition = CompositionEcranCourant();
    return composition ? composition->AffichageCourant() : nullptr;
}

IAffichageListe* ListePrimaireEcranCourant()
{
    TSXCompositionAffichage* composition = CompositionEcranCourant();
    return composition ? composition->ListePrimaire() : nullptr;
}

IAffichageListeOV* ListeEcranCourant(TypeGenreListe AGenre)
{
    auto* liste = dynamic_cast<IAffichageListeOV*>(ListePrimaireEcranCourant());
    return liste && liste->GenreListe() == AGenre ? liste : nullptr;
}

std::vector<uint32_t> SelectionTrieeEcranCourant(TypeGenreListe AGenre)
{
    IAffichageListeOV* liste = ListeEcranCourant(AGenre);
    return liste ? liste->GetSelectionTriee() : std::vector<uint32_t>{};
}

std::vector<uint32_t> RelationsSelectionneesEcranCourant(TypeGenreListe AGenre)
{
    // The list is only a condition here: the relations come from the InfosListes() entry indexed
    // by the kind's numeric value, read only while a list of that kind is shown.
    return ListeEcranCourant(AGenre) ? InfosListes()[size_t(AGenre)].Selection.CopierVersTableau() : std::vector<uint32_t>{};
}

IPtr<ISelectionFamille> SelectionParFamilleEcranCourant(TypeGenreListe AGenre)
{
    return ListeEcranCourant(AGenre) ? InfosListes()[size_t(AGenre)].SelectionParFamille : IPtr<ISelectionFamille>{};
}

const TSXSkinListe* ListeSkinneeEcranCourant(TypeGenreListe AGenre)
{
    IAffichageListeOV* ecran = ListeEcranCourant(AGenre);
    return ecran ? ecran->Liste() : nullptr;
}

std::optional<TColonnesListeEcran> ColonnesListeEcranCourant(TypeGenreListe AGenre, TypeEnumereListe AListeEcran)
{
    const TSXSkinListe* liste = ListeSkinneeEcranCourant(AGenre);
    // No value means no list, which stays distinct from a list found with no column to show.
    if (!liste)
        return std::nullopt;
    // AListeEcran is passed on as given, without a check against the list found, so the caller
    // must pair it with AGenre.
    return TColonnesListeEcran{AListeEcran, TColonnesListeSkinnee(*liste).ColonnesMontrees()};
}

} // namespace orv
