#pragma once
// The printable of address labels: each page is one sheet, its labels filled in the order of
// the options (left to right then down, or top to bottom then across) with the address lines of
// one recipient each, in the options' font, inside the label's inner margins. The report's page
// margins are the sheet's (the engine sets them), so a page's block is the sheet less its margins.
//
//   auto& imp = rapport.CreerImprimable<TImprimableEtiquettes>(cible.MargesNonImprimable());
//   imp.Adresses = {{"M. Martin", "3 rue Haute", "75005 Paris"}, ...};

#include "printing/moteur/Imprimable.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TMarges;
class TOptionsImprimableEtiquette;

class TImprimableEtiquettes : public TImprimable
{
public:
    // The label's inner margins start at the printer's non-printable margins.
    TImprimableEtiquettes(TRapport& ARapport, const TMarges& AMargesNonImprimable);

    TOptionsImprimableEtiquette& OptionsEtiquette() const;
    // One label a recipient, in order: its address lines.
    std::vector<QStringList> Adresses;

    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void InitialiserParcours() override { FPremiere = 0; }
    void Avancer() override;
    bool EstEpuise() override { return FPremiere >= Adresses.size(); }

private:
    size_t FPremiere = 0;
};

} // namespace orv
