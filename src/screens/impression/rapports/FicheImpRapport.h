#pragma once
// The two families of report print dialogs, on the shell of the print dialogs without a column
// list (TFicheImpressionSansColonnes: the list print panel, the saved settings read at the first
// showing and written back on closing, the preview and the print behind the waiting box, the
// print format dialog). A report dialog names its unit once: its object name is "Fiche" and the
// unit, its caption and page title the translations of the unit's keys followed by "TitreFenetre"
// and "TitrePage".
//
// - Row-table reports (TFicheImpRapportLignes): an older-style report of bands; every printed line
//   is gathered into a row table made for each run and freed after it, whatever happens, then the
//   report prints that many lines, each cell drawn from the table's current line.
// - Printable-list reports (TFicheImpRapportListe): a list report whose printable builds its lists
//   and rows while the pages are laid out; the dialog hands it what the data choice names.
//
//   class TFicheImpEnseignantVisualisationTempsNonUtilise
//       : public TFicheImpRapportLignes<TImprimableTempsNonUtilise, TTableImpressionTempsNonUtilise>
//   {
//       void RemplirLignes(TTableImpressionTempsNonUtilise& ATable) override;   // rows, then Imprimable()->Init
//   };
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionSansColonnes.h"
#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"
#include "printing/rapportsliste/RapportListeOV.h"

#include <QString>

#include <cstdint>

namespace orv {

// What tells one report dialog from another at its making.
struct TDescriptionFicheRapport
{
    // The unit's name ("ImpEnseignantVisualisationTempsNonUtilise"): the dialog is
    // "FicheImp…", its keys "EcrImp…TitreFenetre" and "EcrImp…TitrePage".
    QString Unite;
    // The French caption and page title when the language module lacks the keys.
    QString TitreFenetre;
    QString TitrePage;
    int32_t Hauteur = 525;
    // Above 0: a row-table report with that many heading lines at the top of each page.
    int32_t LignesFixes = 0;
    int32_t TailleFontMin = 6;
};

class TFicheImpRapport : public TFicheImpressionSansColonnes
{
public:
    const TDescriptionFicheRapport& DescriptionRapport() const { return FRapport; }

protected:
    // The world outlives the dialog. The caption is set; the dialog adds its own controls, then
    // calls TerminerPanneau.
    TFicheImpRapport(IMondeImpressionRapport& AMonde, TDescriptionFicheRapport ADescription, QWidget* AProprietaire);

    QString TitrePage() const override;

private:
    TDescriptionFicheRapport FRapport;
};

// A row-table report: the dialog's printable over its row table.
template <class TImprimableRapport, class TTable>
class TFicheImpRapportLignes : public TFicheImpressionSansColonnesDe<TImprimableRapport, TFicheImpRapport>
{
public:
    // The lines of the run under way (none outside a run).
    const TTable* Table() const { return FTable.get(); }

protected:
    using TFicheImpressionSansColonnesDe<TImprimableRapport, TFicheImpRapport>::TFicheImpressionSansColonnesDe;

    // Every line of the run into ATable, then handed to the printable (Imprimable()->Init).
    virtual void RemplirLignes(TTable& ATable) = 0;

    TImprimableRapport& FaireImprimable(TRapportListeOV& ARapport) override
    {
        return ARapport.template CreerImprimable<TImprimableRapport>();
    }
    bool PreparerLignes() override
    {
        FTable = FairePossede<TTable>();
        RemplirLignes(*FTable);
        return true;
    }
    int32_t NombreLignes() const override { return FTable ? int32_t(FTable->Nombre()) : 0; }
    void ApresImpression() override { FTable.reset(); }

private:
    Possede<TTable> FTable;
};

// A printable-list report: the dialog's printable, remade with the report (FaireImprimable).
template <class TImprimableRapport>
class TFicheImpRapportListe : public TFicheImpressionSansColonnesDe<TImprimableRapport, TFicheImpRapport>
{
protected:
    using TFicheImpressionSansColonnesDe<TImprimableRapport, TFicheImpRapport>::TFicheImpressionSansColonnesDe;
};

} // namespace orv
