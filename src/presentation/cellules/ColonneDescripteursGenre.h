#pragma once
// TColonneDescripteursGenre: what the column of any list kind over its row table holds — its
// column of the kind's enumeration, its descriptor in the kind's table, the row table, the
// skinned list and the kind's world — and what a print of the list reads of it: its
// descriptor's format, and its descriptor's text for the row shown at a rank (IColonneImprimee)
// and for any row of the kind a print gathers (IColonneImprimeeDe<TLigne>), so that the paper
// says what the list says. TBase is the column's base, a list column that is an
// IColonneImprimee (it says the printed title): the resource lists under families stand on
// TColonneListeRubriques (through TColonneListeGenre), the subject and course lists on
// TColonneCatalogue. A kind's column derives from it, gives its descriptor table and paints and
// edits the rest itself.
//
//   class TInfoColonneOVListeMatiere
//       : public TColonneDescripteursGenre<TColonneCatalogue, TypeAffichageListeMatiere, TAffichageListeMatiere,
//                                          IMondeListeMatieres, TypeColonneMatiere, TInfoColonneOVListeMatiere> {...};
//
// The member functions read the kind's row type whole: they are instantiated in the kind's
// column source, which includes it.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "presentation/cellules/ColonneImprimee.h"
#include "presentation/cellules/DescripteurColonne.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/cellules/TexteImprimeDescripteur.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace orv {

class TSXSkinListe;

// A list column with its catalogue entry (its titles): a print reads the title its header shows
// at its width; the cells' format and texts are its kind's to say.
class TColonneCatalogue : public TInfoColonneOVClientGraphique, public IColonneImprimee
{
public:
    TColonneCatalogue(const QString& ANom, int32_t ALargeur, const QString& AHint, const TypeInfosColonne& AInfos)
        : TInfoColonneOVClientGraphique(ANom, ALargeur, AHint), FInfosColonne(AInfos)
    {
    }

    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }
    QString TitreImprime() const override { return TitreImprimeDeColonne(*this, FInfosColonne); }

protected:
    TypeInfosColonne FInfosColonne;
};

template <class TBase, class TLigne, class TTable, class TMonde, class TCol, class TColonne>
class TColonneDescripteursGenre : public TBase, public IColonneImprimeeDe<TLigne>
{
public:
    using TTableDescripteursGenre = TTableDescripteurs<TLigne, TColonne, TCol>;
    using TDescripteurGenre = typename TTableDescripteursGenre::TDescripteur;

    TCol Genre() const { return FGenre; }

    // What a print of the list reads of the column: its descriptor's format and texts.
    uint32_t FormatImprime() const override { return FDescripteur ? FDescripteur->Alignement : 0; }
    QString TexteImprime(int32_t ARang) const override
    {
        return TexteImprimeSelonDescripteur(FDescripteur, FTableAffichage, ARang, Colonne());
    }
    QString TexteImprimeDe(const TLigne& L) const override
    {
        return FDescripteur && L.FNiveauCumul != NiveauEnteteRubrique ? FDescripteur->TexteDe(L, Colonne()) : QString();
    }

protected:
    // The column AGenre of the kind over ATable in AListe, its cells from ADescripteurs; the
    // base made of ABase.
    template <class... TArgsBase>
    TColonneDescripteursGenre(TCol AGenre, const TTableDescripteursGenre& ADescripteurs, TTable& ATable,
                              TSXSkinListe& AListe, TMonde& AMonde, TArgsBase&&... ABase)
        : TBase(std::forward<TArgsBase>(ABase)...), FGenre(AGenre), FDescripteur(ADescripteurs.De(AGenre)),
          FTableAffichage(ATable), FListe(AListe), FMonde(AMonde)
    {
    }

    const TColonne& Colonne() const { return static_cast<const TColonne&>(*this); }

    TCol FGenre;
    // This column's cells (null for a column without cells).
    const TDescripteurGenre* FDescripteur = nullptr;
    TTable& FTableAffichage;
    TSXSkinListe& FListe;
    TMonde& FMonde;
};

} // namespace orv
