#pragma once
// TListeCouranteClasses: the promotion list screen as the shared editing routines of the resource lists
// see it (TListeCouranteFiche over its traits). ListeClassesAffichee gives it over the promotion list the
// displays registered for the promotions' list kind, when there is one.
//
//   const Possede<TListeCouranteClasses> liste = ListeClassesAffichee();
//   ActualiserApresPublication(liste.get());            // null: no promotion list shown
//
// Threads: the user-interface thread only.

#include "app/mondes/listesalles/ListeCouranteFiche.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFicheListeClasse;

struct TGenreListeCouranteClasses
{
    using TFiche = TFicheListeClasse;
    static constexpr TypeGenreListe Liste = TypeGenreListe::GL_Classe;
    static constexpr TypeGenreRessource Ressource = TypeGenreRessource::Classe;
    // The relation a row of the screen's table stands for, 0 for none.
    template <class TLigne>
    static uint32_t NumeroDeLigne(const TLigne& ALigne);
    template <class TCol>
    static QString NomColonne(TCol AColonne);
};

using TListeCouranteClasses = TListeCouranteFiche<TGenreListeCouranteClasses>;

// The promotion list registered for the promotions' list kind, null when none is or it is not the
// promotion list screen.
Possede<TListeCouranteClasses> ListeClassesAffichee();

} // namespace orv
