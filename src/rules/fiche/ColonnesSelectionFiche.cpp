/*
 * Decides which columns a selection list shows for a resource genre and draws their cells.
 * ColonnesSelectionFiche builds one column list, takes the widths from it and captures it in the
 * drawing callback, so a column index means the same in both. For each cell the callback reads the
 * row from the selection table and asks IInfosColonnesSelection for the values.
 * TInfosColonnesSelectionSource answers from the selection source and state, with optional
 * callbacks for what these do not provide.
 */
#include "rules/fiche/ColonnesSelectionFiche.h"

#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/SourceSelection.h"
#include "rules/selection/XiSelection.h"

#include <QRect>

namespace orv {

namespace {

using R = TypeGenreRessource;

enum class TypeColonneSelection : uint8_t { Nom, Site, Capacite, Nombre, Occupation, Heures, Effectif };

struct TColonneSelection
{
    TypeColonneSelection Genre;
    int32_t Largeur;
};

// The columns of a genre in an editing context, in order, with their widths.
std::vector<TColonneSelection> ColonnesDuGenre(R AGenre, int32_t AMode, bool ASites)
{
    using C = TypeColonneSelection;
    const bool extraction = AMode == ModeFicheExtraction;
    // The site column shifts those after it: for rooms, column 1 is Site when sites are shown and
    // Capacite otherwise, with total widths of 460 and 380. An extraction form keeps the name
    // alone for classes, TD, options and teachers, while the room columns do not depend on the
    // mode.
    switch (AGenre) {
    case R::Salle: {
        std::vector<TColonneSelection> c{{C::Nom, 220}};
        if (ASites)
            c.push_back({C::Site, 80});
        c.insert(c.end(), {{C::Capacite, 60}, {C::Nombre, 40}, {C::Occupation, 60}});
        return c;
    }
    case R::Classe:
    case R::TD:
    case R::Option: {
        std::vector<TColonneSelection> c{{C::Nom, AGenre == R::Classe ? 360 : 400}};
        if (!extraction)
            c.insert(c.end(), {{C::Effectif, 60}, {C::Heures, 140}});
        return c;
    }
    case R::Professeur:
        if (!extraction)
            return {{C::Nom, 360}, {C::Heures, 140}};
        return {{C::Nom, 360}};
    default: return {{C::Nom, 360}};
    }
}

} // namespace

QString MinutesEnHeures(int32_t AMinutes)
{
    // The sign is taken off first because / and % would each carry it: -90 would give -1 and -30
    // instead of "-1h30". Minutes are padded to two digits, so 125 gives "2h05" and 0 gives
    // "0h00".
    const int32_t m = AMinutes < 0 ? -AMinutes : AMinutes;
    return (AMinutes < 0 ? QStringLiteral("-") : QString()) + QString::number(m / 60) + QStringLiteral("h")
         + QStringLiteral("%1").arg(m % 60, 2, 10, QLatin1Char('0'));
}

bool TInfosColonnesSelectionSource::SitesAffiches()
{
    return FSource->ColonneSitesAffichee();
}

TInfosCelluleNom TInfosColonnesSelectionSource::InfosNom(TypeGenreRessource AGenre, const TypeSelection& ALigne)
{
    TInfosCelluleNom i;
    i.Genre = AGenre;
    const uint32_t n = ALigne.NumeroPointeur;
    // Tested before the zero number, since a heading row may have no resource number and must not
    // be shown as the "none" row.
    if (ALigne.EstInfo) {
        // Rubrics by first letter, or the sub-families of the family sorted by.
        if (FEtat.FamilleDuTri == -1)
            i.Nom = LibelleRubriqueLettre(ALigne.ValeurTriSelection / 100000);
        else
            i.Nom = n != 0 ? FSource->NomSousFamille(n) : QString();
        return i;
    }
    // Number 0 is the row for no resource; it returns before the source is asked about it.
    if (n == 0) {
        i.Aucune = true;
        return i;
    }
    i.Nom = FSource->NomRessource(n);
    switch (AGenre) {
    case R::Salle:
        // True only for a room that counts as one and belongs to a group; a row standing for
        // several rooms gives false without its group being looked up.
        i.SalleUniqueDeGroupe = FSource->NombreSalles(n) <= 1 && FSource->GroupeDeSalles(n) != 0;
        i.AvecEffectifSaisi = FSource->EffectifSaisi(n) != 0;
        i.Protegee = FSource->RessourceProtegee(n);
        // Comes from the row itself, unlike Protegee above, which the source answers; either can
        // be set without the other.
        i.ProtegeeContreUtilisateur = ALigne.ProprietaireAcces != 0;
        break;
    case R::TD:
    case R::Option:
        // The callback is optional; without it the colour stays 0.
        i.CouleurPartition = CouleurPartition ? CouleurPartition(n) : 0;
        break;
    case R::Groupe: i.SansComposante = FSource->RessourcesLiees(n).empty(); break;
    default: break;
    }
    return i;
}

TInfosCelluleSite TInfosColonnesSelectionSource::InfosSite(const TypeSelection& ALigne)
{
    TInfosCelluleSite i;
    const uint32_t site = FSource->SiteDeRessource(ALigne.NumeroPointeur);
    i.Nom = site != 0 && NomSite ? NomSite(site) : QString();
    i.Couleur = site != 0 && CouleurSite ? CouleurSite(site) : 0;
    // A resource without a site raises the alert with an empty name and colour 0; one with a site
    // raises it only when the row is marked as in collision.
    i.Alerte = site == 0 || ALigne.bSiteEnCollision;
    return i;
}

int32_t TInfosColonnesSelectionSource::NombreSalles(uint32_t ASalle)
{
    return FSource->NombreSalles(ASalle);
}

int32_t TInfosColonnesSelectionSource::EffectifSaisi(uint32_t ASalle)
{
    return FSource->EffectifSaisi(ASalle);
}

int32_t TInfosColonnesSelectionSource::SallesDisponibles(uint32_t ASalle)
{
    // Without the callback, all the rooms of the row count as available.
    return NombreSallesDisponibles ? NombreSallesDisponibles(ASalle) : FSource->NombreSalles(ASalle);
}

QString TInfosColonnesSelectionSource::Occupation(uint32_t ASalle)
{
    return MinutesEnHeures(FSource->TauxOccupation(ASalle));
}

TInfosCelluleHeures TInfosColonnesSelectionSource::Heures(uint32_t ARessource)
{
    // The callback supplies the whole cell; the fallback fills only Valeur, from the occupation in
    // minutes.
    if (HeuresDe)
        return HeuresDe(ARessource);
    TInfosCelluleHeures h;
    h.Valeur = MinutesEnHeures(FSource->TauxOccupation(ARessource));
    return h;
}

int32_t TInfosColonnesSelectionSource::Effectif(uint32_t ARessource)
{
    return FSource->EffectifSelonGestion(ARessource);
}

bool TInfosColonnesSelectionSource::TriParCapacite()
{
    // Read from the state at each call, so a change of sort shows at the next drawing.
    return FEtat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].RangDuTri2 == 1;
}

TColonnesSelectionFiche ColonnesSelectionFiche(TEtatSelection& AEtat, TypeGenreRessource AGenre, int32_t AMode,
                                               IInfosColonnesSelection& AInfos)
{
    // Sites are asked about for rooms only, and once: if their display changes, the columns have
    // to be built again.
    const std::vector<TColonneSelection> colonnes = ColonnesDuGenre(AGenre, AMode, AGenre == R::Salle && AInfos.SitesAffiches());
    TColonnesSelectionFiche r;
    for (const TColonneSelection& c : colonnes)
        r.Largeurs.push_back(c.Largeur);
    IInfosColonnesSelection* infos = &AInfos;
    TEtatSelection* etat = &AEtat;
    // The column list is copied into the callback, but the state and the infos are held by
    // address, so both must outlive it.
    r.Dessin = [colonnes, infos, etat, AGenre](TCanevas& AC, int32_t AColonne, int32_t ALigne, const QRect& ARect,
                                         bool ASelectionnee) {
        // False means that the column does not exist; a known column answers true even when its
        // cell is left blank. The negative test comes first because the cast would turn -1 into a
        // huge index.
        if (AColonne < 0 || size_t(AColonne) >= colonnes.size())
            return false;
        // List rows count from 0 and table ranks from 1, so row 0 reads rank 1.
        const TypeSelection l = etat->Table().LigneDeRang(uint32_t(ALigne + 1));
        const uint32_t n = l.NumeroPointeur;
        // Headings, partitions and the "none" row get a name cell only; the other columns stay
        // blank for them.
        const bool ressource = !l.EstInfo && !l.EstPartition && n != 0;
        switch (colonnes[size_t(AColonne)].Genre) {
        case TypeColonneSelection::Nom:
            DessinerCelluleNomSelection(AC, ARect, l, infos->InfosNom(AGenre, l), ASelectionnee);
            break;
        case TypeColonneSelection::Site:
            if (ressource)
                DessinerCelluleSiteSelection(AC, ARect, infos->InfosSite(l), ASelectionnee);
            break;
        case TypeColonneSelection::Capacite:
            if (ressource) {
                const int32_t salles = infos->NombreSalles(n);
                // The flag is true for a single room whatever the sort, and for a row of several
                // rooms only while sorting by capacity.
                DessinerCelluleCapaciteSelection(AC, ARect, salles <= 1 || infos->TriParCapacite(), infos->EffectifSaisi(n),
                                                 salles, ASelectionnee);
            }
            break;
        case TypeColonneSelection::Nombre:
            // A single room leaves this cell blank; a row of 3 rooms passes 3 along with how many
            // are available.
            if (ressource && infos->NombreSalles(n) > 1)
                DessinerCelluleNombreSelection(AC, ARect, l, infos->NombreSalles(n), infos->SallesDisponibles(n),
                                               ASelectionnee);
            break;
        case TypeColonneSelection::Occupation:
            if (ressource)
                DessinerCelluleOccupationSelection(AC, ARect, infos->Occupation(n), ASelectionnee);
            break;
        case TypeColonneSelection::Heures:
            if (ressource)
                DessinerCelluleHeuresSelection(AC, ARect, infos->Heures(n), ASelectionnee);
            break;
        case TypeColonneSelection::Effectif:
            if (ressource)
                DessinerCelluleEffectifSelection(AC, ARect, infos->Effectif(n), ASelectionnee);
            break;
        }
        return true;
    };
    return r;
}

} // namespace orv
