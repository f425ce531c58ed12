#pragma once
// TImprimableEtiquette: address labels through the print engine, one print block a label. The
// walk goes over the label positions of its source; the label at column 1, row 1 starts a sheet
// (a page), any other of column 1 a row; each block is the label's size, the blocks separated
// by the sheet's gutters (the report's page margins being the sheet's). On a printer whose
// non-printable margin is wider than the sheet's margin on a side, the labels along that edge
// lose the difference, so that the next ones stay in their place, and their text keeps clear of
// what the printer cannot reach; the last row and column lose what would pass the page (labels
// that overflow their sheet within the tolerance). Each label's lines are fitted by the content
// formatter, left-aligned, from the label's font size down to 1.
//
//   auto& imp = rapport.CreerImprimable<TImprimableEtiquette>(FairePossede<TRenduEtiquetteOV>(ni),
//                                                             FairePossede<TRessourceEtiquettes>(&base));
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/moteur/Imprimable.h"
#include "printing/plateforme/Rect.h"

#include <cstdint>

namespace orv {

class TMarges;
class TOptionsImprimableEtiquette;
class TRenduEtiquette;
class TSourcesEtiquettes;

class TImprimableEtiquette : public TImprimable
{
public:
    TImprimableEtiquette(TRapport& ARapport, Possede<TRenduEtiquette> ARendu, Possede<TSourcesEtiquettes> ASources);
    ~TImprimableEtiquette() override;

    TOptionsImprimableEtiquette& OptionsEtiquette() const;
    TSourcesEtiquettes& SourcesEtiquettes() const { return *FSourcesEtiquettes; }

    // The labels overflow their sheet across (down) within the tolerance.
    bool TaillesXEnAdequationDansMargeErreur = false;
    bool TaillesYEnAdequationDansMargeErreur = false;

    void DebuterImpression() override;
    void DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                             QSize& ATailleBloc) override;
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void Avancer() override;
    bool EstEpuise() override;

    // The block of the label at that column and row shortened on the sheet's edges the
    // printer cannot reach (in pixels of the current page).
    virtual void RetirerMargesNonImprimables(QSize& ATaille, int32_t AColonne, int32_t ALigne) const;
    // Where the text of the label goes inside its block.
    TRect RectTexte(const TRect& ABloc, int32_t AColonne, int32_t ALigne) const;

private:
    // The label's block before any shortening, in pixels.
    QSize TailleEtiquette() const;
    // The block of the label at that column and row, all shortenings made.
    QSize TailleBloc(int32_t AColonne, int32_t ALigne) const;
    const TMarges& MargesNonImprimables() const;

    Possede<TSourcesEtiquettes> FSourcesEtiquettes;
};

} // namespace orv
