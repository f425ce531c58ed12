/*
 * Picks the room mask for a selection, and computes the words a drag shows by passing each cell's
 * word, with the mask's word for the same place, through the pen. Each result starts again from
 * the origin grid, so cells that a shrinking rectangle leaves get their words back.
 */
#include "screens/planning/jourshoraires/PinceauDisponibilites.h"

namespace orv {

TChoixMasque ChoisirMasque(const std::vector<TRessourceGrilleDispo>& ASelection)
{
    std::vector<const TRessourceGrilleDispo*> salles;
    for (const TRessourceGrilleDispo& r : ASelection)
        if (r.EstSalle && !r.Protegee)
            salles.push_back(&r);
    if (salles.empty())
        return {};
    if (salles.size() == 1 && salles[0]->NombreSalles >= 2)
        return {TypeMasqueSalles::SallesDuGroupe, salles[0]->Numero};
    // The first room sets the group to match: rooms of groups 7 and 7 give the grid of group 7,
    // while 7 and 9 give no mask.
    const uint32_t groupe = salles[0]->GroupeDeSalles;
    if (groupe == 0)
        return {};
    for (const TRessourceGrilleDispo* s : salles)
        if (s->NombreSalles >= 2 || s->GroupeDeSalles != groupe)
            return {};
    return {TypeMasqueSalles::GrilleDuGroupe, groupe};
}

uint32_t TPinceauRessources::Appliquer(uint32_t AMot, uint32_t AMotMasque) const
{
    const uint32_t paire = PaireDuPinceau(Genre);
    const bool masqueIndispo = (AMotMasque & BitIndispo) != 0;
    if (Ajout) {
        if (Masque && !MasqueSurSuppression && !masqueIndispo)
            return AMot;
        // Keeping only the count drops a wish: 402653187, the wish pair over 3 courses, becomes
        // 1610612739, and removing the unavailability then leaves 3.
        if (Genre == TypeGenreDisponibilite::GRDisponibilite)
            return (AMot & MasqueNumeroOccupation) | paire;
        return (AMot & BitIndispoToutesSemaines) ? AMot : AMot | paire;
    }
    if (Masque && MasqueSurSuppression && masqueIndispo)
        return AMot;
    return AMot & ~paire;
}

void AppliquerRectangle(const ttTypeGrilleOzMSurLAnnee& AOrigine, const TRectangleGrille& ARect,
                        const TLocalisationCellule& ALocaliser, const TPinceauRessources& APinceau,
                        ttTypeGrilleOzMSurLAnnee& AResultat)
{
    CopierGrilleAnnuelle(AOrigine, AResultat);
    // Both corners are included and must be in order, otherwise no cell is painted.
    for (int c = ARect.HautGauche.Colonne; c <= ARect.BasDroite.Colonne; ++c)
        for (int l = ARect.HautGauche.Ligne; l <= ARect.BasDroite.Ligne; ++l) {
            const TCelluleAnnee cellule = ALocaliser(c, l);
            if (cellule.Semaine >= AResultat.OzM.size())
                continue;
            TypeTableauParPlace& semaine = AResultat.OzM[cellule.Semaine];
            if (cellule.Place >= semaine.size())
                continue;
            // A place the mask does not hold reads as not unavailable: an addition mask blocks it,
            // a removal mask lets it through.
            uint32_t masque = 0;
            if (APinceau.Masque && cellule.Semaine < APinceau.Masque->OzM.size()
                && cellule.Place < APinceau.Masque->OzM[cellule.Semaine].size())
                masque = APinceau.Masque->OzM[cellule.Semaine][cellule.Place];
            semaine[cellule.Place] = APinceau.Appliquer(semaine[cellule.Place], masque);
        }
}

} // namespace orv
