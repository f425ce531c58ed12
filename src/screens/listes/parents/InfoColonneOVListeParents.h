#pragma once
// TInfoColonneOVListeParents: one column of the parents list, a read-only text column, the
// column of a list kind over its row table (TColonneDescripteursGenre: what a print reads of it
// is its descriptor's). It reads the rows of the screen's parents table by rank and paints its
// cell as the parents' descriptor table says (the row's text of its column, left, on the
// non-editable background), and the catalogued title; no cell is ever edited in place.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeParents>(table, liste, monde,
//                                                                     TypeColonneParents::ColParentsNom, 94, QString()));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/ColonneDescripteursGenre.h"
#include "presentation/cellules/DescripteurColonne.h"
#include "presentation/colonnes/ColonnesParents.h"

#include <cstdint>

namespace orv {

class TAffichageListeParents;
class TInfoColonneOVListeParents;
class TSXSkinListe;
struct IMondeListeParents;
struct TypeAffichageListeParents;

// A parents column's cells: a row of the parents table, read by the column that paints it.
using TTableDescripteursParents = TTableDescripteurs<TypeAffichageListeParents, TInfoColonneOVListeParents, TypeColonneParents>;

// The name of a parents column ("ColParentsNom"); the column of a name (false when none).
QString NomColonneParents(TypeColonneParents AColonne);
bool ColonneParentsDeNom(const QString& ANom, TypeColonneParents& AColonne);

class TInfoColonneOVListeParents
    : public TColonneDescripteursGenre<TColonneCatalogue, TypeAffichageListeParents, TAffichageListeParents,
                                       IMondeListeParents, TypeColonneParents, TInfoColonneOVListeParents>
{
public:
    // The title is the catalogue's of the world (none: the column keeps its default title).
    TInfoColonneOVListeParents(TAffichageListeParents& ATable, TSXSkinListe& AListe, IMondeListeParents& AMonde,
                               TypeColonneParents AGenre, int32_t ALargeur, const QString& AHintCelluleTitre);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    // The cells of every parents column, by column (TypeColonneParents).
    static const TTableDescripteursParents& Descripteurs();
};

} // namespace orv
