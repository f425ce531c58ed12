#include "app/mondes/listeclasses/ListeCouranteClasses.h"

#include "domain/enums/Enumerations.h"
#include "screens/listes/classes/ColonnesListeClasse.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "app/mondes/listesalles/ListeCouranteFicheCorps.h"

namespace orv {

template <class TLigne>
uint32_t TGenreListeCouranteClasses::NumeroDeLigne(const TLigne& ALigne)
{
    // A family header row and a partition row stand for no resource.
    return ALigne.FNiveauCumul == NiveauEnteteRubrique || ALigne.FEstLignePartition ? 0 : ALigne.NumeroRelationRessources;
}

template <class TCol>
QString TGenreListeCouranteClasses::NomColonne(TCol AColonne)
{
    return NomColonneClasse(AColonne);
}

template class TListeCouranteFiche<TGenreListeCouranteClasses>;

Possede<TListeCouranteClasses> ListeClassesAffichee()
{
    return ListeCouranteAffichee<TGenreListeCouranteClasses>();
}

} // namespace orv
