#pragma once
// TInfoColonneOVListeParents: one column of the parents list, a read-only text column. It reads
// the rows of the screen's parents table by rank and paints its cell as the parents' descriptor
// table says (the row's text of its column, left, on the non-editable background), and the
// catalogued title; no cell is ever edited in place.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeParents>(table, catalogue,
//                                                                     TypeColonneParents::ColParentsNom, 94, QString()));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/ColonneImprimee.h"
#include "presentation/cellules/DescripteurColonne.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/ColonnesParents.h"
#include "presentation/colonnes/InfosColonne.h"

#include <cstdint>

namespace orv {

class TAffichageListeParents;
class TCatalogueColonnes;
class TInfoColonneOVListeParents;
struct TypeAffichageListeParents;

// A parents column's cells: a row of the parents table, read by the column that paints it.
using TTableDescripteursParents = TTableDescripteurs<TypeAffichageListeParents, TInfoColonneOVListeParents, TypeColonneParents>;

// The name of a parents column ("ColParentsNom"); the column of a name (false when none).
QString NomColonneParents(TypeColonneParents AColonne);
bool ColonneParentsDeNom(const QString& ANom, TypeColonneParents& AColonne);

class TInfoColonneOVListeParents : public TInfoColonneOVClientGraphique,
                                   public IColonneImprimee,
                                   public IColonneImprimeeDe<TypeAffichageListeParents>
{
public:
    // ACatalogue may be null: the column keeps its default title.
    TInfoColonneOVListeParents(TAffichageListeParents& ATable, TCatalogueColonnes* ACatalogue, TypeColonneParents AGenre,
                               int32_t ALargeur, const QString& AHintCelluleTitre);

    TypeColonneParents Genre() const { return FGenre; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    // What a print of the list reads of the column (IColonneImprimee): the title its header shows,
    // its descriptor's format and texts, for the rows the list shows and for any parents row a
    // print gathers (IColonneImprimeeDe).
    QString TitreImprime() const override { return TitreImprimeDeColonne(*this, FInfosColonne); }
    uint32_t FormatImprime() const override { return FDescripteur ? FDescripteur->Alignement : 0; }
    QString TexteImprime(int32_t ARang) const override;
    QString TexteImprimeDe(const TypeAffichageListeParents& ALigne) const override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    // The cells of every parents column, by column (TypeColonneParents).
    static const TTableDescripteursParents& Descripteurs();

    TypeColonneParents FGenre;
    // This column's cells (null for the placeholder column).
    const TTableDescripteursParents::TDescripteur* FDescripteur = nullptr;
    TypeInfosColonne FInfosColonne;
    TAffichageListeParents& FTableAffichage;
};

} // namespace orv
