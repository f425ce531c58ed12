#pragma once
// TImprimableMatierePerso: the personalised subjects print on the list frame that prints its
// sources block by block: one list of the promotions handed in, or one list each (then each
// ends its page when one document is made per promotion or the early page break is asked).
// A list's heading is the promotions' names (with "(suite)" when it continues) over two title
// rows; each row is a subject: its colour (not in black and white), code, label and the
// personalised subject, "XXX" when the promotions disagree, after a small square of its colour.
//
//   auto& imp = rapport.CreerImprimable<TImprimableMatierePerso>(contexte);
//   imp.Init({classeA, classeB});
//   rapport.LancementImpression(false);
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeMatierePerso;
class TOptionsMatierePerso;
struct TContexteMatieresPerso;

class TImprimableMatierePerso : public TImprimableListe
{
public:
    // The column identifiers.
    enum : int32_t { ColCouleur = 0, ColCode = 1, ColLibelle = 2, ColMatierePerso = 3 };

    // The context outlives the printable.
    TImprimableMatierePerso(TRapport& ARapport, const TContexteMatieresPerso& AContexte);
    ~TImprimableMatierePerso() override;

    // The promotions of the next run, in print order.
    void Init(std::vector<uint32_t> AListeRessources) { FListeRessources = std::move(AListeRessources); }
    TOptionsMatierePerso& OptionsMatierePerso() const;

    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    void ImprimerLigneMatiere(TBlocImpression& ABloc, const TListeMatierePerso& AListe);

    const TContexteMatieresPerso& FContexte;
    std::vector<uint32_t> FListeRessources;
};

} // namespace orv
