#pragma once
// The resource list screens (rooms, promotions, teachers, groups) as the shared editing routines
// of the resource lists see them: TListeCouranteFiche over each kind's traits. Liste...Affichee
// gives one over the list the displays registered for its list kind, when there is one (null when
// none is, or it is not that kind's screen).
//
//   const Possede<TListeCouranteSalles> liste = ListeSallesAffichee();
//   ActualiserApresPublication(liste.get());            // null: no room list shown
//
// Threads: the user-interface thread only.

#include "app/mondes/listesalles/ListeCouranteFiche.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

namespace orv {

class TFicheListeSalle;
class TFicheListeClasse;
class TFicheListeProfesseur;
class TFicheListeGroupe;

// A kind's traits: its screen, its list and resource kinds, the relation a row of the screen's
// table stands for (0 for none: a family header row, a promotion's partition row) and its column
// names (ListesCourantesRessources.cpp).
template <class TEcran, TypeGenreListe AListe, TypeGenreRessource ARessource>
struct TGenreListeCourante
{
    using TFiche = TEcran;
    static constexpr TypeGenreListe Liste = AListe;
    static constexpr TypeGenreRessource Ressource = ARessource;
    template <class TLigne>
    static uint32_t NumeroDeLigne(const TLigne& ALigne);
    template <class TCol>
    static QString NomColonne(TCol AColonne);
};

using TListeCouranteSalles = TListeCouranteFiche<TGenreListeCourante<TFicheListeSalle, TypeGenreListe::GL_Salle, TypeGenreRessource::Salle>>;
using TListeCouranteClasses = TListeCouranteFiche<TGenreListeCourante<TFicheListeClasse, TypeGenreListe::GL_Classe, TypeGenreRessource::Classe>>;
using TListeCouranteProfesseurs = TListeCouranteFiche<TGenreListeCourante<TFicheListeProfesseur, TypeGenreListe::GL_Professeur, TypeGenreRessource::Professeur>>;
using TListeCouranteGroupes = TListeCouranteFiche<TGenreListeCourante<TFicheListeGroupe, TypeGenreListe::GL_Groupe, TypeGenreRessource::Groupe>>;

Possede<TListeCouranteSalles> ListeSallesAffichee();
Possede<TListeCouranteClasses> ListeClassesAffichee();
Possede<TListeCouranteProfesseurs> ListeProfesseursAffichee();
Possede<TListeCouranteGroupes> ListeGroupesAffichee();

} // namespace orv
