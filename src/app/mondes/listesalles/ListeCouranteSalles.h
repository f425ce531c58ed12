#pragma once
// TListeCouranteSalles: the room list screen as the shared editing routines of the resource lists
// see it (TListeCouranteFiche over its traits). ListeSallesAffichee gives it over the room list the
// displays registered for the rooms' list kind, when there is one.
//
//   const Possede<TListeCouranteSalles> liste = ListeSallesAffichee();
//   ActualiserApresPublication(liste.get());            // null: no room list shown
//
// Threads: the user-interface thread only.

#include "app/mondes/listesalles/ListeCouranteFiche.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFicheListeSalle;

struct TGenreListeCouranteSalles
{
    using TFiche = TFicheListeSalle;
    static constexpr TypeGenreListe Liste = TypeGenreListe::GL_Salle;
    static constexpr TypeGenreRessource Ressource = TypeGenreRessource::Salle;
    // The relation a row of the screen's table stands for, 0 for none.
    template <class TLigne>
    static uint32_t NumeroDeLigne(const TLigne& ALigne);
    template <class TCol>
    static QString NomColonne(TCol AColonne);
};

using TListeCouranteSalles = TListeCouranteFiche<TGenreListeCouranteSalles>;

// The room list registered for the rooms' list kind, null when none is or it is not the
// room list screen.
Possede<TListeCouranteSalles> ListeSallesAffichee();

} // namespace orv
