/*
 * Sets or clears one pair of flags over a dragged rectangle of the week. Commencer fixes the pair
 * and the direction and keeps a copy of the week. Deplacer then overwrites the caller's whole week
 * from that copy before painting, so the caller passes the same array throughout. Terminer drops
 * the copy.
 */
#include "screens/parametres/disponibilites/TraitDisponibiliteStandard.h"

#include "screens/planning/jourshoraires/PinceauDisponibilites.h"

namespace orv {

uint32_t TTraitDisponibiliteStandard::Place(const TCoordonneeGrille& ACellule, uint32_t APlacesParJour)
{
    // Without the row test, row 20 of a 20-place day would land on the next day's first place. The
    // column has no upper bound here: callers compare the result with the array's size.
    if (ACellule.Colonne < 0 || ACellule.Ligne < 0 || uint32_t(ACellule.Ligne) >= APlacesParJour)
        return UINT32_MAX;
    return uint32_t(ACellule.Colonne) * APlacesParJour + uint32_t(ACellule.Ligne);
}

void TTraitDisponibiliteStandard::Commencer(TypeTableauParPlace& ASemaine, uint32_t APlacesParJour,
                                            const TCoordonneeGrille& ACellule, TypeGenreDisponibilite AGenre)
{
    FPlacesParJour = APlacesParJour;
    FPaire = PaireDuPinceau(AGenre);
    // The words keep their flags only: the save writes flags, never courses.
    EffacerNumerosOccupation(ASemaine);
    const uint32_t place = Place(ACellule, APlacesParJour);
    // Read before anything is painted; a start cell outside the week counts as a word without
    // flags.
    FAjout = TPinceauRessources::AjoutDepuis(AGenre, place < ASemaine.size() ? ASemaine[place] : 0);
    // Copied after the course numbers are erased, else each move would bring them back.
    FOrigine = ASemaine;
    FRectangle.Commencer(ACellule);
    FEnCours = true;
    (void)Deplacer(ASemaine, ACellule);
}

TRectangleGrille TTraitDisponibiliteStandard::Deplacer(TypeTableauParPlace& ASemaine, const TCoordonneeGrille& ACellule)
{
    if (!FEnCours)
        return {{-1, -1}, {-1, -1}};
    const TRectangleGrille ancien = FRectangle.Rectangle();
    if (!FRectangle.Deplacer(ACellule))
        return {{-1, -1}, {-1, -1}};
    const TRectangleGrille nouveau = FRectangle.Rectangle();
    ASemaine = FOrigine;
    for (int c = nouveau.HautGauche.Colonne; c <= nouveau.BasDroite.Colonne; ++c)
        for (int l = nouveau.HautGauche.Ligne; l <= nouveau.BasDroite.Ligne; ++l) {
            const uint32_t place = Place({c, l}, FPlacesParJour);
            if (place >= ASemaine.size())
                continue;
            ASemaine[place] = FAjout ? (ASemaine[place] | FPaire) : (ASemaine[place] & ~FPaire);
        }
    return TRectangleGlisse::Union(ancien, nouveau);
}

void TTraitDisponibiliteStandard::Terminer()
{
    FEnCours = false;
    FOrigine.clear();
}

} // namespace orv
