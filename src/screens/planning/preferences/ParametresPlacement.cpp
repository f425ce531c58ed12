/*
 * Supplies the solver's starting weightings and forwards each read and write to the
 * TParametresUtilisateur held by reference. Nothing is cached here, so a read gives what the
 * settings answer at that moment. Only the writer of the hand-placed state checks that its value
 * was kept; the others answer true once the setter returns.
 */
#include "screens/planning/preferences/ParametresPlacement.h"

#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

// Sets all nine weightings explicitly, the zero included. The placement page's "défaut" button
// must give back exactly this set.
TypePonderationsCalculateur PonderationsCalculateurParDefaut()
{
    using G = TypeGenrePonderationCalculateur;
    TypePonderationsCalculateur p;
    p[G::Esthetique] = 10;
    p[G::Regroupement] = 30;
    // Gaps are stored negative and shown as their opposite: -10 here reads 10 on the page.
    // RegroupementMatiere, also -10, is shown as it is.
    p[G::TrouProf] = -10;
    p[G::TrouClasse] = -10;
    p[G::JourneeLibre] = 50;
    p[G::DemiHeureStupide] = 0;
    p[G::VoeuRessource] = 15;
    p[G::VoeuCours] = 50;
    p[G::RegroupementMatiere] = -10;
    return p;
}

TypeEtatCours TParametresPlacementUtilisateur::EtatPourCoursPoseManuellement() const
{
    return FParametres.EtatPourCoursPoseManuellement();
}

bool TParametresPlacementUtilisateur::SetEtatPourCoursPoseManuellement(TypeEtatCours AValeur)
{
    FParametres.SetEtatPourCoursPoseManuellement(AValeur);
    // Reads the setting back: if the settings kept another state, the answer is false and the page
    // can show the stored one again.
    return FParametres.EtatPourCoursPoseManuellement() == AValeur;
}

TypeEnsembleEtatCours TParametresPlacementUtilisateur::EtatsOuLeVerrouillageEstActif(bool AMonoSelection) const
{
    return FParametres.EtatsOuLeVerrouillageEstActif(AMonoSelection);
}

bool TParametresPlacementUtilisateur::SetEtatsOuLeVerrouillageEstActifEnMono(const TypeEnsembleEtatCours& AValeur)
{
    FParametres.SetEtatsOuLeVerrouillageEstActifEnMono(AValeur);
    // No read-back here: true means only that the setter returned without raising.
    return true;
}

bool TParametresPlacementUtilisateur::SetEtatsOuLeVerrouillageEstActifEnMutli(const TypeEnsembleEtatCours& AValeur)
{
    FParametres.SetEtatsOuLeVerrouillageEstActifEnMutli(AValeur);
    return true;
}

bool TParametresPlacementUtilisateur::ArretSur1erEchec() const { return FParametres.ArretSur1erEchec(); }
bool TParametresPlacementUtilisateur::SetArretSur1erEchec(bool AValeur)
{
    FParametres.SetArretSur1erEchec(AValeur);
    return true;
}

bool TParametresPlacementUtilisateur::FractionnerCoursFixes() const { return FParametres.FractionnerCoursFixes(); }
bool TParametresPlacementUtilisateur::SetFractionnerCoursFixes(bool AValeur)
{
    FParametres.SetFractionnerCoursFixes(AValeur);
    return true;
}

bool TParametresPlacementUtilisateur::PlacementAutoAvecResoluteur() const
{
    return FParametres.PlacementAutoAvecResoluteur();
}
bool TParametresPlacementUtilisateur::SetPlacementAutoAvecResoluteur(bool AValeur)
{
    FParametres.SetPlacementAutoAvecResoluteur(AValeur);
    return true;
}

bool TParametresPlacementUtilisateur::PlacementSurJourFerie() const { return FParametres.PlacementSurJourFerie(); }
bool TParametresPlacementUtilisateur::SetPlacementSurJourFerie(bool AValeur)
{
    FParametres.SetPlacementSurJourFerie(AValeur);
    return true;
}

TypePonderationsCalculateur TParametresPlacementUtilisateur::PonderationsCalculateur() const
{
    return FParametres.PonderationsCalculateur();
}

bool TParametresPlacementUtilisateur::SetPonderationsCalculateur(const TypePonderationsCalculateur& AValeur)
{
    // Replaces the whole set at once, so changing one weighting means reading the set, altering it
    // and writing it back.
    FParametres.SetPonderationsCalculateur(AValeur);
    return true;
}

} // namespace orv
