/*
 * Gives each service family a single catalogue entry that stands for all its sub-family columns,
 * and applies show and move actions on that entry to the whole group. The link between both sides
 * is the column name, built from family and sub-family and split again to find the family. The
 * families come from a function called afresh for each operation, so the answers follow its
 * current content. The services and totals lists are optional, and each is tested before use.
 */
#include "screens/parametres/colonnes/ColonnesFamillesServices.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"

#include <utility>

namespace orv {

TColonnesFamillesServices::TColonnesFamillesServices(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                                                     TFamilles AFamilles)
    : FCatalogue(ACatalogue), FListe(AListe), FFamilles(std::move(AFamilles))
{
}

// FamilleDeColonne cuts this name at its first slash, so the format relies on family names that
// contain none.
QString TColonnesFamillesServices::NomColonne(const QString& AFamille, const QString& ASousFamille)
{
    return AFamille + QLatin1Char('/') + ASousFamille;
}

TypeTableauTaille TColonnesFamillesServices::TaillesColonneFamille()
{
    return {60, 60, 60, 70, 70, 70, 70, 40};
}

// Ranks leave room for every sub-family. From rank 10, families of 2, 0 and 3 sub-families get
// entries at 10 and 12, and the next free rank is 15. The result tells whether any family had
// sub-families, even if no entry had to be created.
bool TColonnesFamillesServices::AjouterColonnesFamilles(uint32_t APremierRang)
{
    uint32_t rang = APremierRang;
    const std::vector<TFamilleColonnesServices> familles = FFamilles ? FFamilles() : std::vector<TFamilleColonnesServices>();
    for (const TFamilleColonnesServices& f : familles) {
        // Without sub-families there is no first one to name the entry after.
        if (f.SousFamilles.empty())
            continue;
        TypeInfosColonne e;
        e.Genre = TypeGenreInfosColonne::Affichage;
        e.Liste = FListe;
        e.NomColonne = NomColonne(f.Nom, f.SousFamilles.front());
        e.Attributs = {TypeAttributColonne::ColAutorise, TypeAttributColonne::ColEditable,
                       TypeAttributColonne::ColSupprimable};
        e.LibelleCourt = f.Nom.left(5);
        e.LibelleLong = f.Nom;
        e.Rang = rang;
        // A number other than 0 is what later marks the entry as a family's, for
        // SupprimerColonnesFamilles.
        e.NumeroFamille = f.Numero;
        e.Taille = TaillesColonneFamille();
        // One entry per kind and name: a family met again keeps its entry, shown or not.
        TypeInfosColonne existante;
        // 0 means not found. The rank below advances either way, so an entry already there still
        // keeps its family's place.
        if (FCatalogue.Table().ChercherColonne(FListe, e.NomColonne, existante) == 0)
            (void)FCatalogue.Table().CreerArticle(e);
        rang += uint32_t(f.SousFamilles.size());
    }
    // Done after the loop, so that the new entries are already in the catalogue.
    if (ListeServices)
        FCatalogue.ReporterOrdreColonnes(*ListeServices, FListe);
    return rang != APremierRang;
}

// Works from its arguments alone; entries whose family number is 0 are ordinary columns and stay.
void TColonnesFamillesServices::SupprimerColonnesFamilles(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe)
{
    TXiInfosColonne& table = ACatalogue.Table();
    for (uint32_t n : ACatalogue.NumerosParRang(AListe)) {
        TypeInfosColonne e;
        if (table.TryGet(n, e) && e.NumeroFamille != 0)
            (void)table.DetruireArticle(n);
    }
}

// Gives nothing for a name without a slash, when no family source was supplied, or when the family
// is no longer among those supplied.
std::optional<TFamilleColonnesServices> TColonnesFamillesServices::FamilleDeColonne(const TypeInfosColonne& AInfos) const
{
    const int32_t barre = AInfos.NomColonne.indexOf(QLatin1Char('/'));
    if (barre < 0 || !FFamilles)
        return std::nullopt;
    const QString nom = AInfos.NomColonne.left(barre);
    for (TFamilleColonnesServices& f : FFamilles())
        if (f.Nom == nom)
            return std::move(f);
    return std::nullopt;
}

uint32_t TColonnesFamillesServices::NombreColonnesFamille(const TypeInfosColonne& AInfos) const
{
    const std::optional<TFamilleColonnesServices> f = FamilleDeColonne(AInfos);
    return f ? uint32_t(f->SousFamilles.size()) : 0;
}

// A sub-family column missing from one list is skipped there and still handled in the other.
void TColonnesFamillesServices::AfficherColonnesFamille(const TypeInfosColonne& AInfos, bool AAfficher)
{
    const std::optional<TFamilleColonnesServices> f = FamilleDeColonne(AInfos);
    if (!f)
        return;
    for (const QString& sf : f->SousFamilles) {
        const QString nom = NomColonne(f->Nom, sf);
        for (IListeColonnesCatalogue* liste : {ListeServices, ListeTotaux})
            if (liste && liste->AColonne(nom))
                liste->AfficherColonneParNom(nom, AAfficher);
    }
}

// A column at 7 in the services list and 4 in the totals list gives 3. A missing list, or a column
// absent from either, gives 0.
int32_t TColonnesFamillesServices::DecalageTotaux(const QString& ANomColonne) const
{
    if (!ListeServices || !ListeTotaux)
        return 0;
    const int32_t services = ListeServices->PositionOrdreColonneParNom(ANomColonne);
    const int32_t totaux = ListeTotaux->PositionOrdreColonneParNom(ANomColonne);
    return services >= 0 && totaux >= 0 ? services - totaux : 0;
}

// APosition is both input and output: it comes back just past the family, ready for the next one.
// From 9 with a shift of 3, two sub-families go to 9 and 10 in the services list, 6 and 7 in the
// totals list, and APosition ends at 11.
void TColonnesFamillesServices::DeplacerColonnesFamille(const TypeInfosColonne& AInfos, int32_t& APosition)
{
    const std::optional<TFamilleColonnesServices> f = FamilleDeColonne(AInfos);
    if (!f)
        return;
    // The totals list lacks the key columns: its columns keep the services list's order, shifted
    // by the columns it lacks before them.
    const int32_t decalage = DecalageTotaux(NomColonne(f->Nom, f->SousFamilles.front()));
    for (const QString& sf : f->SousFamilles) {
        const QString nom = NomColonne(f->Nom, sf);
        if (ListeServices && ListeServices->AColonne(nom))
            ListeServices->DeplacerColonneParNom(nom, APosition);
        if (ListeTotaux && ListeTotaux->AColonne(nom))
            ListeTotaux->DeplacerColonneParNom(nom, APosition - decalage);
        // Advances even when neither list has the column, so each sub-family keeps its own slot.
        ++APosition;
    }
}

} // namespace orv
