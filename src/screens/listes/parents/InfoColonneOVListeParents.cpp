/*
 * Defines a read-only text column of the parents list: a table with one descriptor per real
 * column, and the column object that paints from it. A paint request fetches the row by rank from
 * the row table, which completes its texts first, then hands that row to the column's descriptor.
 * The title is painted separately, from catalogue information looked up by column name at
 * construction. Edit requests are answered with a refusal.
 */
#include "screens/listes/parents/InfoColonneOVListeParents.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/NomsColonnes.h"
#include "screens/listes/parents/MondeListeParents.h"
#include "screens/listes/personnes/AffichageListeParents.h"

#include <utility>

namespace orv {

using CP = TypeColonneParents;

namespace {

// Carries the column as a template argument, so that each instance is a plain function with the
// one signature the descriptor table takes.
template <TypeColonneParents AColonne>
QString TexteParents(const TypeAffichageListeParents& ALigne, const TInfoColonneOVListeParents&)
{
    return TexteDeColonneParents(ALigne, AColonne);
}

bool Toujours(const TypeAffichageListeParents&, const TInfoColonneOVListeParents&)
{
    return true;
}

// Every column but the placeholder shows its field as it stands, left, greyed: no cell of the
// list is editable.
template <size_t... I>
TTableDescripteursParents TableDescripteursParents(std::index_sequence<I...>)
{
    TTableDescripteursParents t(TColonnesParents::Nombre, NomColonneParents);
    (t.Texte(CP(I + 1), DT_LEFT, &TexteParents<CP(I + 1)>, &Toujours), ...);
    return t;
}

} // namespace

QString NomColonneParents(TypeColonneParents AColonne)
{
    // The catalogue names its dummy after the course lists'; the list's own dummy is this one.
    if (AColonne == CP::ColParentsBidon)
        return QStringLiteral("ColParentsBidon");
    return NomDeColonne(TColonnesParents::Noms, AColonne);
}

bool ColonneParentsDeNom(const QString& ANom, TypeColonneParents& AColonne)
{
    // Searches the shared Noms table directly, without the special case NomColonneParents makes
    // for the placeholder.
    return ColonneDeNomDans(TColonnesParents::Noms, ANom, AColonne);
}

TInfoColonneOVListeParents::TInfoColonneOVListeParents(TAffichageListeParents& ATable, TSXSkinListe& AListe,
                                                       IMondeListeParents& AMonde, TypeColonneParents AGenre,
                                                       int32_t ALargeur, const QString& AHintCelluleTitre)
    : TColonneDescripteursGenre(AGenre, Descripteurs(), ATable, AListe, AMonde, NomColonneParents(AGenre), ALargeur,
                                AHintCelluleTitre,
                                InfosColonneDuCatalogue(AMonde.Catalogue(), TypeEnumereListe::ListeAffichageParents,
                                                        NomColonneParents(AGenre)))
{
    Editable = false;
}

void TInfoColonneOVListeParents::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageListeParents>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Laissee,
        [&](int32_t ARang, TypeAffichageListeParents& L) {
            // The order of the tests matters: ranks start at 1, and a negative one cast to
            // uint32_t would become a huge rank. Passing true completes the row, so the painter
            // gets display texts and not the provisional ones.
            return FDescripteur && ARang >= 1 && FTableAffichage.GetElementDeRang(uint32_t(ARang), true, L);
        },
        [&](TCanevas& canevas, TypeInfosCelluleListe& cellule, const TypeAffichageListeParents& L) {
            // Dereferencing FDescripteur here relies on the row lambda above having tested it.
            DessinerSelonDescripteur(*FDescripteur, *this, canevas, cellule, L, Colonne());
        });
}

const TTableDescripteursParents& TInfoColonneOVListeParents::Descripteurs()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid for the columns that share it. The function is static because the constructor calls it
    // before the base class exists.
    static const TTableDescripteursParents table =
        TableDescripteursParents(std::make_index_sequence<size_t(TColonnesParents::Nombre) - 1>());
    return table;
}

void TInfoColonneOVListeParents::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        canevas.Police.setBold(true);
        DessinerTitreColonne(canevas, ARect, FInfosColonne);
    });
}

// No cell of this list is edited in place.
void TInfoColonneOVListeParents::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                           bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    // Must stand between the two calls, so that the value handed back is false whatever
    // AContinuerEdition held on entry.
    edition.ContinuerEdition = false;
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

} // namespace orv
