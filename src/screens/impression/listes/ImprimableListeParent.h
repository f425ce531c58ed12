#pragma once
// The parents list print on the list frame that prints its sources block by block: one list
// (TListeParent) of the parents handed in, one row each, the columns the dialog's column list
// prints in its order at their printed widths (cut at the page's right edge). A block prints
// half a line of space, the column titles (the long titles of the parents list on screen, bold
// on silver) and as many rows as fit; each row reads its parent from the base when it is drawn,
// so a parent gone meanwhile prints an empty framed row.
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeParent>(contexte, catalogue, colonnes);
//   imp.Init(ParentsAImprimer(contexte, tri1, tri2, selection, choix));
//   rapport.LancementImpression(false);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesParents.h"
#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/listesimprimables/ListeImprimable.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;
struct TContexteListesPersonnes;
enum class TypeChoixDonneesImp : uint8_t;

// The parents column of that name; the dummy for another.
TypeColonneParents ColonneParentDeNom(const QString& ANom);

// A printed text per parents column (index 0, the dummy, empty); every text empty for a number
// the parents table no longer holds.
using TTextesParentImpression = std::array<QString, TColonnesParents::Nombre>;
TTextesParentImpression TextesParentImpression(const TContexteListesPersonnes& AContexte, uint32_t ANumeroParent);

// The parents of the data choice in print order: the parents list's rows sorted on the user's
// two columns (the not extracted ones too for all); the selection in its own order, each
// selected parent that has a row once.
std::vector<uint32_t> ParentsAImprimer(const TContexteListesPersonnes& AContexte, TypeColonneParents ATri1,
                                       TypeColonneParents ATri2, const std::vector<uint32_t>& ASelection,
                                       TypeChoixDonneesImp AChoix);

// The parents of one run, walked one row at a time.
class TListeParent : public TListe
{
public:
    explicit TListeParent(std::vector<uint32_t> AListeRessources);
    const std::vector<uint32_t>& ListeRessources() const { return FListeRessources; }
    // The parent of the current row (0 past the end).
    uint32_t ParentCourant() const;

private:
    std::vector<uint32_t> FListeRessources;
};

class TImprimableListeParent : public TImprimableListe
{
public:
    // The context, the catalogue and the column list outlive the printable.
    TImprimableListeParent(TRapport& ARapport, const TContexteListesPersonnes& AContexte,
                           const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AColonnes);
    ~TImprimableListeParent() override;

    // The parents of the next run, in print order.
    void Init(std::vector<uint32_t> AListeRessources) { FListeRessources = std::move(AListeRessources); }
    const std::vector<uint32_t>& ListeRessources() const { return FListeRessources; }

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
    std::vector<uint32_t> FListeRessources;
};

} // namespace orv
