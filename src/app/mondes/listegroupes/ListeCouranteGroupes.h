#pragma once
// TListeCouranteGroupes: the group list screen as the shared editing routines of the resource lists
// see it (TListeCouranteFiche over its traits). ListeGroupesAffichee gives it over the group list the
// displays registered for the groups' list kind, when there is one.
//
//   const Possede<TListeCouranteGroupes> liste = ListeGroupesAffichee();
//   ActualiserApresPublication(liste.get());            // null: no group list shown
//
// Threads: the user-interface thread only.

#include "app/mondes/listesalles/ListeCouranteFiche.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFicheListeGroupe;

struct TGenreListeCouranteGroupes
{
    using TFiche = TFicheListeGroupe;
    static constexpr TypeGenreListe Liste = TypeGenreListe::GL_Groupe;
    static constexpr TypeGenreRessource Ressource = TypeGenreRessource::Groupe;
    // The relation a row of the screen's table stands for, 0 for none.
    template <class TLigne>
    static uint32_t NumeroDeLigne(const TLigne& ALigne);
    template <class TCol>
    static QString NomColonne(TCol AColonne);
};

using TListeCouranteGroupes = TListeCouranteFiche<TGenreListeCouranteGroupes>;

// The group list registered for the groups' list kind, null when none is or it is not the
// group list screen.
Possede<TListeCouranteGroupes> ListeGroupesAffichee();

} // namespace orv
