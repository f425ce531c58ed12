/*
 * Carries the requests of the shared editing routines to a list screen, through the traits of its
 * kind. Reading goes through the screen's display table, which may be absent, while updates and
 * sorting are handed to the screen itself. ListeCouranteAffichee finds the registered screen and
 * wraps it together with a reference that keeps it alive.
 */
#pragma once
// The methods of TListeCouranteFiche, for the source of each kind, which includes its screen's
// headers first and instantiates the class and ListeCouranteAffichee for its traits.

#include "app/mondes/listesalles/ListeCouranteFiche.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

#include <utility>

namespace orv {

// Row counts are given to the list control in the mode the lists show.
inline constexpr int32_t KModeLignesListeCourante = 2;

template <class TGenre>
TListeCouranteFiche<TGenre>::TListeCouranteFiche(TFiche& AFiche, IPtr<IAffichageListeOV> AGarde)
    : FFiche(AFiche), FGarde(std::move(AGarde))
{
}

template <class TGenre>
TListeCouranteFiche<TGenre>::~TListeCouranteFiche() = default;

template <class TGenre>
std::vector<uint32_t> TListeCouranteFiche<TGenre>::Selection() const
{
    return FFiche.GetSelection().CopierVersTableau();
}

template <class TGenre>
uint32_t TListeCouranteFiche<TGenre>::NumeroDuRang(uint32_t ARang) const
{
    // Ranks start at 1, and 0 is the answer for no row: with three visible rows, ranks 1 to 3 are
    // read, 0 and 4 give 0. The table is tested first because the later conditions use it.
    auto* table = FFiche.TableAffichage();
    typename TFiche::TLigne ligne;
    if (!table || ARang < 1 || ARang > table->NombreArticlesVisibles() || !table->GetElementDeRang(ARang, false, ligne))
        return 0;
    return TGenre::NumeroDeLigne(ligne);
}

template <class TGenre>
uint32_t TListeCouranteFiche<TGenre>::NombreLignes() const
{
    const auto* table = FFiche.TableAffichage();
    return table ? uint32_t(table->NombreArticlesVisibles()) : 0;
}

template <class TGenre>
QString TListeCouranteFiche<TGenre>::ColonneTri() const
{
    return TGenre::NomColonne(FFiche.ColonneTri());
}

template <class TGenre>
void TListeCouranteFiche<TGenre>::MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection)
{
    FFiche.MettreAJourLignesDe(ANumeros, AActualiserSelection);
}

template <class TGenre>
void TListeCouranteFiche<TGenre>::ActualiserListe()
{
    FFiche.ActualiserListe();
}

template <class TGenre>
void TListeCouranteFiche<TGenre>::Retrier()
{
    FFiche.Retrier();
}

template <class TGenre>
void TListeCouranteFiche<TGenre>::InitialiserNombreLignes(uint32_t ANombre)
{
    FFiche.Liste()->InitialiserNombreLignes(int32_t(ANombre), KModeLignesListeCourante);
}

template <class TGenre>
Possede<TListeCouranteFiche<TGenre>> ListeCouranteAffichee()
{
    IPtr<IAffichageListeOV> affichage = SelectionsDesListes()[size_t(TGenre::Liste)].FInfosListe;
    // The cast gives null both when nothing is registered and when the registered display is
    // another class of screen.
    auto* fiche = dynamic_cast<typename TGenre::TFiche*>(affichage.get());
    if (!fiche)
        return {};
    // Moving the reference hands it to the wrapper without releasing it, so the screen stays
    // alive.
    return FairePossede<TListeCouranteFiche<TGenre>>(*fiche, std::move(affichage));
}

} // namespace orv
