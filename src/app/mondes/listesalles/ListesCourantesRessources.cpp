/*
 * Supplies what the shared resource list template needs for each kind: the relation number behind
 * a table row and the name of a column. The traits' two members forward to the Relation and Nom
 * overloads, so the row or column type alone picks the right one at compile time. The explicit
 * instantiations then build the template for rooms, classes, teachers and groups, and the
 * Liste...Affichee functions look up the displayed list through those same traits.
 */
#include "app/mondes/listesalles/ListesCourantesRessources.h"

#include "domain/enums/Enumerations.h"
#include "screens/listes/classes/ColonnesListeClasse.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "app/mondes/listesalles/ListeCouranteFicheCorps.h"

namespace orv {

namespace {

// The relation a row stands for: a family header row stands for no resource, nor does a
// promotion's partition row; a group row and a member row are both listed through their relation.
uint32_t Relation(const TypeAffichageListeSalle& ALigne)
{
    return ALigne.FNiveauCumul == NiveauEnteteRubrique ? 0 : ALigne.NumeroRelationRessources;
}
uint32_t Relation(const TypeAffichageListeProfesseur& ALigne)
{
    return ALigne.FNiveauCumul == NiveauEnteteRubrique ? 0 : ALigne.NumeroRelationRessources;
}
uint32_t Relation(const TypeAffichageListePromotion& ALigne)
{
    // The || binds tighter than the ?:, so either condition alone gives 0: a partition row answers
    // 0 even when its NumeroRelationRessources is set.
    return ALigne.FNiveauCumul == NiveauEnteteRubrique || ALigne.FEstLignePartition ? 0 : ALigne.NumeroRelationRessources;
}
uint32_t Relation(const TypeAffichageListeRegroupement& ALigne)
{
    // No row level is tested for this row type: Numero is returned as it stands.
    return ALigne.Numero;
}

QString Nom(TypeColonneSalle AColonne) { return NomColonneSalle(AColonne); }
QString Nom(TypeColonneClasse AColonne) { return NomColonneClasse(AColonne); }
QString Nom(TypeColonneProf AColonne) { return NomColonneProf(AColonne); }
QString Nom(TypeColonneGroupe AColonne) { return NomColonneGroupe(AColonne); }

} // namespace

// A row type with no matching Relation overload above stops the build here, so a new list kind
// needs its overload first.
template <class TEcran, TypeGenreListe AListe, TypeGenreRessource ARessource>
template <class TLigne>
uint32_t TGenreListeCourante<TEcran, AListe, ARessource>::NumeroDeLigne(const TLigne& ALigne)
{
    return Relation(ALigne);
}

template <class TEcran, TypeGenreListe AListe, TypeGenreRessource ARessource>
template <class TCol>
QString TGenreListeCourante<TEcran, AListe, ARessource>::NomColonne(TCol AColonne)
{
    return Nom(AColonne);
}

// Explicit instantiation emits the template's members for each kind in this one object file, where
// the trait definitions above are visible.
template class TListeCouranteFiche<TListeCouranteSalles::TGenreListe>;
template class TListeCouranteFiche<TListeCouranteClasses::TGenreListe>;
template class TListeCouranteFiche<TListeCouranteProfesseurs::TGenreListe>;
template class TListeCouranteFiche<TListeCouranteGroupes::TGenreListe>;

Possede<TListeCouranteSalles> ListeSallesAffichee() { return ListeCouranteAffichee<TListeCouranteSalles::TGenreListe>(); }
Possede<TListeCouranteClasses> ListeClassesAffichee() { return ListeCouranteAffichee<TListeCouranteClasses::TGenreListe>(); }
Possede<TListeCouranteProfesseurs> ListeProfesseursAffichee() { return ListeCouranteAffichee<TListeCouranteProfesseurs::TGenreListe>(); }
Possede<TListeCouranteGroupes> ListeGroupesAffichee() { return ListeCouranteAffichee<TListeCouranteGroupes::TGenreListe>(); }

} // namespace orv
