#pragma once
// The parents list print on the list frame that prints its sources block by block: one list
// (TListeParent) of the parents' rows handed in, one row each, the columns the dialog's column
// list prints in its order at their printed widths (cut at the page's right edge). A block prints
// half a line of space, the column titles (the long titles of the parents list on screen, bold
// on silver) and as many rows as fit. A row is the parents display table's own, whose texts and
// their alignment are those the parents list's columns say (TTextesColonnesListeEcran) but for
// the calling code, which the paper prints as stored; a parent gone from the base by the time his
// row is drawn prints an empty framed row.
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeParent>(contexte, catalogue, colonnes);
//   imp.Init(LignesParentsAImprimer(contexte, tri1, tri2, imprimees, selection, choix),
//            TTextesColonnesListeEcran<TypeAffichageListeParents>(monde.ListeEcran()));
//   rapport.LancementImpression(false);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesParents.h"
#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
#include "screens/listes/personnes/AffichageListeParents.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;
struct TContexteListesPersonnes;
enum class TypeChoixDonneesImp : uint8_t;

// The parents column of that name; the dummy for another.
TypeColonneParents ColonneParentDeNom(const QString& ANom);

// The parents of the data choice in print order, as rows of the parents list's display table
// with the columns AImprimees computed: the rows sorted on the user's two columns (the not
// extracted ones too for all); the selection in its own order, each selected parent that has a
// row once.
std::vector<TypeAffichageListeParents> LignesParentsAImprimer(const TContexteListesPersonnes& AContexte,
                                                              TypeColonneParents ATri1, TypeColonneParents ATri2,
                                                              const TEnsembleColonnesLignes& AImprimees,
                                                              const std::vector<uint32_t>& ASelection,
                                                              TypeChoixDonneesImp AChoix);

// The parents' rows of one run, walked one row at a time.
class TListeParent : public TListe
{
public:
    explicit TListeParent(std::vector<TypeAffichageListeParents> ALignes);
    // The row walked (null past the end).
    const TypeAffichageListeParents* LigneCourante() const;

private:
    std::vector<TypeAffichageListeParents> FLignes;
};

class TImprimableListeParent : public TImprimableListe
{
public:
    // The context, the catalogue and the column list outlive the printable.
    TImprimableListeParent(TRapport& ARapport, const TContexteListesPersonnes& AContexte,
                           const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AColonnes);
    ~TImprimableListeParent() override;

    // The parents' rows of the next run, in print order, and the parents list's columns that say
    // the cells' texts.
    void Init(std::vector<TypeAffichageListeParents> ALignes,
              const TTextesColonnesListeEcran<TypeAffichageListeParents>& ATextes)
    {
        FLignes = std::move(ALignes);
        FTextes = ATextes;
    }

    // One list of every parent handed in (an empty one too), then the walk.
    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    // Half a line and the title row: what ImprimerTitresColonnes prints.
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    void ImprimerLigneParent(TBlocImpression& ABloc, const TListeParent& AListe);

    const TContexteListesPersonnes& FContexte;
    const TCatalogueColonnes& FCatalogue;
    const TSXSkinListeParametrable& FColonnes;
    std::vector<TypeAffichageListeParents> FLignes;
    TTextesColonnesListeEcran<TypeAffichageListeParents> FTextes;
};

} // namespace orv
