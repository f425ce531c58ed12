#pragma once
// TFicheImpressionOldListe: the list print shell of the dialogs whose printable is an
// older-style list of bands over a row table gathered before each print (students, promotions,
// rooms, teachers): the report with its printable made over the user's column catalogue and the
// dialog's column list, and the run: a fresh row table, the rows a page measured, the rows
// gathered and handed to the printable by the dialog, the print of that many rows, the table
// freed whatever happens.
//
//   class TFicheImpSalleListe
//       : public TFicheImpressionOldListe<TImprimableSalleListe, TTableImpressionSalle, TGestionnaireColonnesSalleListe>
//   {
//       void RemplirLignes(TTableImpressionSalle& ATable) override;   // the rows, then Imprimable()->Init
//   };
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionListe.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"

namespace orv {

template <class TImprimable, class TTable, class TGestionnaire>
class TFicheImpressionOldListe : public TFicheImpressionListeDe<TRapportOldListeOV, TGestionnaire>
{
public:
    // The rows of the last run (none outside a run).
    const TTable* Table() const { return FTable.get(); }
    TImprimable* Imprimable() const { return FImprimable; }

protected:
    using TFicheImpressionListeDe<TRapportOldListeOV, TGestionnaire>::TFicheImpressionListeDe;

    // The rows of the data choice into ATable, handed to the printable (Imprimable()->Init).
    virtual void RemplirLignes(TTable& ATable) = 0;

    Possede<TRapportListeOV> CreerRapport(TServicesRapportListe AServices) override
    {
        auto rapport = FairePossede<TRapportOldListeOV>(this->MondeListe().IdentiteRapport(), AServices);
        FImprimable = &rapport->template CreerImprimable<TImprimable>(this->MondeListe().Colonnes(), *this->SXSkinListeParametrable);
        return rapport;
    }

    bool LancerImpression(bool AApercu) override
    {
        // The rows of this run only.
        struct TLiberation
        {
            Possede<TTable>& Table;
            ~TLiberation() { Table.reset(); }
        } liberation{FTable};
        FTable = FairePossede<TTable>();
        this->RapportListe()->RecupereInfosBande();
        RemplirLignes(*FTable);
        return this->RapportListe()->LancementImpression(AApercu, FTable->Nombre());
    }

private:
    TImprimable* FImprimable = nullptr;
    Possede<TTable> FTable;
};

} // namespace orv
