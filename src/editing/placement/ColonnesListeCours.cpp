/*
 * Brings the catalogue and the course list into agreement while the list is hidden. Entries are
 * read as copies, adjusted to the columns the list has, sent to it and written back. The teacher
 * restriction and the sort repair follow, in that order, and the list reappears on return. The
 * visible-column query stands apart and only reads the catalogue.
 */
#include "editing/placement/ColonnesListeCours.h"

#include "users/parametres/ParametresUtilisateurAffichageTri.h"

namespace orv {

namespace {

QString NomColonneCours(uint8_t AColonne)
{
    // Sort columns are stored as plain bytes; one at or beyond Nombre gives an empty name instead
    // of an index past the table.
    return AColonne < TColonnesCours::Nombre ? QString::fromLatin1(TColonnesCours::Noms[AColonne]) : QString();
}

QString NomColonneCours(TypeColonneCours AColonne)
{
    return NomColonneCours(uint8_t(AColonne));
}

// Replaces each sort column the list does not show: by the teacher when the other one is the
// subject, else by the subject. Answers the flags of the columns replaced.
uint8_t ReparerColonnesTri(IListeColonnesCours& AListe, uint8_t& ATri1, uint8_t& ATri2)
{
    const uint8_t matiere = uint8_t(TypeColonneCours::ColCoursMatiere);
    const uint8_t prof = uint8_t(TypeColonneCours::ColCoursProf);
    uint8_t reparation = 0;
    if (!AListe.AColonne(NomColonneCours(ATri1))) {
        ATri1 = ATri2 == matiere ? prof : matiere;
        reparation |= ReparationTriCours1;
    }
    // Tests against the first column as already repaired, so the replacements differ: with both
    // missing and neither the subject, the first becomes the subject, the second the teacher, and
    // the flags are 2 | 4 = 6.
    if (!AListe.AColonne(NomColonneCours(ATri2))) {
        ATri2 = ATri1 == matiere ? prof : matiere;
        reparation |= ReparationTriCours2;
    }
    return reparation;
}

void RetirerAutorisation(ICatalogueColonnesCours& ACatalogue, TypeEnumereListe AListe, const QString& ANom)
{
    // Entrees answers its own vector, so writing to the catalogue inside the loop does not disturb
    // the iteration.
    for (TypeInfosColonne infos : ACatalogue.Entrees(AListe))
        if (infos.NomColonne == ANom) {
            infos.Attributs.Exclure(TypeAttributColonne::ColAutorise);
            ACatalogue.Ecrire(infos);
        }
}

// Shows the list again whatever happens while it is hidden.
class TListeMasquee
{
public:
    explicit TListeMasquee(IListeColonnesCours& AListe) : FListe(AListe) { FListe.DefinirVisible(false); }
    ~TListeMasquee() { FListe.DefinirVisible(true); }
    TListeMasquee(const TListeMasquee&) = delete;
    TListeMasquee& operator=(const TListeMasquee&) = delete;

private:
    IListeColonnesCours& FListe;
};

} // namespace

void AppliquerColonnesListeCours(const TContexteColonnesCours& AContexte, TypeEnumereListe AListe, bool ATriSeulement)
{
    if (!AContexte.Catalogue || !AContexte.Liste)
        return;
    ICatalogueColonnesCours& catalogue = *AContexte.Catalogue;
    IListeColonnesCours& liste = *AContexte.Liste;
    // Lives to the end of the function, so columns and sort are both set while the list is hidden.
    TListeMasquee masquee(liste);

    if (!ATriSeulement)
        for (TypeInfosColonne infos : catalogue.Entrees(AListe)) {
            // Only the permission is withdrawn; the entry keeps its width, rank and visible state
            // for a list that has the column.
            if (!liste.AColonne(infos.NomColonne))
                infos.Attributs.Exclure(TypeAttributColonne::ColAutorise);
            else {
                infos.Attributs.Inclure(TypeAttributColonne::ColAutorise);
                liste.DefinirColonne(infos.NomColonne, infos.Taille[size_t(AContexte.Resolution)], infos.Rang, true,
                                     infos.Attributs.Contient(TypeAttributColonne::ColVisible),
                                     infos.Attributs.Contient(TypeAttributColonne::ColEditable));
            }
            catalogue.Ecrire(infos);
        }
    // Must come after the loop, which gives ColAutorise back to every column in the list, the
    // teacher included. It also runs when only the sort is asked for.
    if (!AContexte.DroitEnseignantsConsult) {
        const QString prof = NomColonneCours(TypeColonneCours::ColCoursProf);
        RetirerAutorisation(catalogue, AListe, prof);
        // The print list loses the column too; the test avoids doing it twice when AListe is that
        // list.
        if (AListe != TypeEnumereListe::ListeImpressionCours)
            RetirerAutorisation(catalogue, TypeEnumereListe::ListeImpressionCours, prof);
    }

    if (AContexte.Tri) {
        TParametresUtilisateurAffichageTri& tri = *AContexte.Tri;
        const uint8_t reparation = ReparerColonnesTri(liste, tri.ChampsListeCours1, tri.ChampsListeCours2);
        if (AContexte.ReparationTri)
            *AContexte.ReparationTri = reparation;
        // The pair for unplaced courses is repaired alike, but its flags are dropped:
        // ReparationTri speaks of the first pair only.
        ReparerColonnesTri(liste, tri.ChampsListeCoursNonPlace1, tri.ChampsListeCoursNonPlace2);
        // Read after the repair, so the list gets the replaced columns.
        liste.DefinirLibellesTri(NomColonneCours(tri.ChampsListeCours1), NomColonneCours(tri.ChampsListeCours2));
    }
}

TypeEnsembleColonnesCours ColonnesCoursVisibles(ICatalogueColonnesCours& ACatalogue, TypeEnumereListe AListe)
{
    TypeEnsembleColonnesCours colonnes;
    // Walks the course columns rather than the entries, so an entry with any other name cannot
    // enter the set.
    for (int32_t i = 0; i < TColonnesCours::Nombre; ++i)
        if (ACatalogue.EstVisible(AListe, NomColonneCours(uint8_t(i))))
            colonnes.Inclure(TypeColonneCours(i));
    return colonnes;
}

} // namespace orv
