#pragma once
// TListeCouranteProfesseurs: the teacher list screen as the shared editing routines of the resource lists
// see it (TListeCouranteFiche over its traits). ListeProfesseursAffichee gives it over the teacher list the
// displays registered for the teachers' list kind, when there is one.
//
//   const Possede<TListeCouranteProfesseurs> liste = ListeProfesseursAffichee();
//   ActualiserApresPublication(liste.get());            // null: no teacher list shown
//
// Threads: the user-interface thread only.

#include "app/mondes/listesalles/ListeCouranteFiche.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFicheListeProfesseur;

struct TGenreListeCouranteProfesseurs
{
    using TFiche = TFicheListeProfesseur;
    static constexpr TypeGenreListe Liste = TypeGenreListe::GL_Professeur;
    static constexpr TypeGenreRessource Ressource = TypeGenreRessource::Professeur;
    // The relation a row of the screen's table stands for, 0 for none.
    template <class TLigne>
    static uint32_t NumeroDeLigne(const TLigne& ALigne);
    template <class TCol>
    static QString NomColonne(TCol AColonne);
};

using TListeCouranteProfesseurs = TListeCouranteFiche<TGenreListeCouranteProfesseurs>;

// The teacher list registered for the teachers' list kind, null when none is or it is not the
// teacher list screen.
Possede<TListeCouranteProfesseurs> ListeProfesseursAffichee();

} // namespace orv
