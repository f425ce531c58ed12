#pragma once
// TFicheImpressionListeImprimable: the list print shell of the dialogs whose printable is one list
// of the report itself, laid out while the pages are (parents, student absences): the report made
// with the dialog's one printable (FaireImprimable), and the run: the printable handed the rows of
// the data choice (PreparerLignes), then the report's print of them.
//
//   class TFicheImpParentListe : public TFicheImpressionListeImprimable<TImprimableListeParent, TGestionnaireColonnesParent>
//   {
//       TImprimableListeParent& FaireImprimable(TRapportListeOV& ARapport) override;
//       bool PreparerLignes() override;   // the rows, then Imprimable()->Init
//   };
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "screens/impression/ficheliste/FicheImpressionListe.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"

namespace orv {

template <class TImprimableListe, class TGestionnaire>
class TFicheImpressionListeImprimable : public TFicheImpressionListeDe<TRapportListeOV, TGestionnaire>
{
public:
    // Null before the preparation.
    TImprimableListe* Imprimable() const { return FImprimable; }

protected:
    using TFicheImpressionListeDe<TRapportListeOV, TGestionnaire>::TFicheImpressionListeDe;

    // The printable made in the report, with what it reads
    // (ARapport.CreerImprimable<TImprimableListe>(source)).
    virtual TImprimableListe& FaireImprimable(TRapportListeOV& ARapport) = 0;
    // Hands the printable the rows of the data choice; false when there is nothing to print.
    virtual bool PreparerLignes() = 0;

    Possede<TRapportListeOV> CreerRapport(TServicesRapportListe AServices) override
    {
        auto rapport = FairePossede<TRapportListeOV>(this->MondeListe().IdentiteRapport(), AServices);
        FImprimable = &FaireImprimable(*rapport);
        return rapport;
    }

    bool LancerImpression(bool AApercu) override
    {
        return PreparerLignes() && this->RapportListe()->LancementImpression(AApercu);
    }

private:
    TImprimableListe* FImprimable = nullptr;
};

} // namespace orv
