#pragma once
// What the lists of student groupings (promotions, groups) do alike. The drag ghost: the list
// asks its colours while a row is dragged, telling whether the pointer is over the list itself,
// where the ghost takes the layout's colours. The room: in the timetable display of a base
// managed by students, the list leaves room below for the student selection list.
//
//   PoserCouleursFantome(*FListe, [this](bool ASurListe, int32_t& AFond, int32_t& AForme) { ... });
//   if (!CouleursFantomeSurListe(Disposition, ASurListe, AFond, AForme)) ...;
//   LaisserPlaceSelectionEleves(Monde(), cadre, ARect.height(), Disposition.PlaceSelectionEleves);
//
// Threads: the user-interface thread only.

#include "controls/listeskinnee/SXSkinListe.h"

#include <QCursor>
#include <QLatin1String>
#include <QRect>

#include <algorithm>

#include <cstdint>
#include <functional>
#include <utility>

namespace orv {

// The list's ghost colours answered by ACouleurs, told whether the pointer is over the list.
inline void PoserCouleursFantome(TSXSkinListe& AListe,
                                 std::function<void(bool ASurListe, int32_t& AFond, int32_t& AForme)> ACouleurs)
{
    AListe.SurAccederCouleursFantome = [couleurs = std::move(ACouleurs)](TSXSkinListe* L, int32_t& AFond,
                                                                         int32_t& AForme) {
        couleurs(L && L->rect().contains(L->mapFromGlobal(QCursor::pos())), AFond, AForme);
    };
}

// Over the list, the layout's ghost colours (FondFantomeSurListe, FormeFantome) and true;
// elsewhere false, the colours left as they are.
template <class TDisposition>
bool CouleursFantomeSurListe(const TDisposition& ADisposition, bool ASurListe, int32_t& AFond, int32_t& AForme)
{
    if (!ASurListe)
        return false;
    AFond = ADisposition.FondFantomeSurListe;
    AForme = ADisposition.FormeFantome;
    return true;
}

// ACadre shortened for the student selection list below it in the timetable display of a base
// managed by students: to half the room offered (AHauteur) when that list is unfolded, else by
// its folded strip (APlace).
template <class TMonde>
void LaisserPlaceSelectionEleves(TMonde& AMonde, QRect& ACadre, int32_t AHauteur, int32_t APlace)
{
    if (AMonde.IdentifiantAffichage(2) != QLatin1String("GRILLEOZMNG") || !AMonde.GestionParEleves())
        return;
    if (AMonde.ListeSelectionElevesDeployee())
        ACadre.setHeight(AHauteur / 2);
    else
        ACadre.setHeight(std::max(0, AHauteur - APlace));
}

} // namespace orv
