#pragma once
// TFicheImpressionCFA: the shell of the apprenticeship-centre teacher print dialogs, which print
// fixed columns and let the user choose the data (selection, extraction or all teachers) but no
// column: the list print panel (close, preview, print, print format), the counts of the three
// data choices ("Il n'y a aucune donnée à imprimer." instead of showing when the base holds no
// teacher), the older-style report with its printable made at the first showing, the saved
// settings over the default page title, the run behind the waiting box (a fresh row table, the
// heading lines set, the band measured, the rows built, the print of that many rows, the table
// freed whatever happens; the dialog closes after an output that went through), the print format
// dialog and the print to a PDF file of the display tests.
//
// A dialog gives its differences only:
//   class TFicheImpEnseignantBaseAnnuStat : public TFicheImpressionCFA
//   {
//       void CreerImprimable(TRapportOldListeOV& ARapport) override;   // its printable
//       int32_t RemplirLignes(TypeChoixDonneesImp AChoix) override;    // its rows, their number
//       void LibererLignes() override;
//       QString TitrePage() const override;
//   };
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>

class QHideEvent;
class QShowEvent;

namespace orv {

class IMondeImpressionCFA;
class TDialoguesCibleImposes;
class TProprietes;
class TRapportOldListeOV;
class TSXSkinImprimanteListe;

struct TDescriptionFicheCFA
{
    // The dialog's object name ("FicheImpEnseignantBaseAnnuStat").
    QString Nom;
    QString TitreFenetre;
    int32_t Hauteur = 436;
    // The heading lines at the top of each page.
    int32_t LignesFixes = 2;
};

class TFicheImpressionCFA : public TSXSkinFormImpression
{
public:
    ~TFicheImpressionCFA() override;

    // The report, the settings and the counts; done once, at the first showing.
    void Preparer();
    // 1 the preview, 2 the print.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    void ButtonFormatImpClick();
    bool ImprimerVersPdf(const QString& AChemin) override;

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    TRapportOldListeOV* RapportListe() const { return FRapportListe.get(); }

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;

protected:
    // The world outlives the dialog. The teachers are counted here.
    TFicheImpressionCFA(IMondeImpressionCFA& AMonde, TDescriptionFicheCFA ADescription, QWidget* AProprietaire);

    // The dialog's printable, made in the report once.
    virtual void CreerImprimable(TRapportOldListeOV& ARapport) = 0;
    // The rows of that data choice into a fresh row table handed to the printable; their number.
    virtual int32_t RemplirLignes(TypeChoixDonneesImp AChoix) = 0;
    // The row table of the run freed.
    virtual void LibererLignes() = 0;
    // The page title a saved one replaces.
    virtual QString TitrePage() const = 0;
    // A dialog with options of its own reads them once the report has read its own, and writes
    // them after the report's.
    virtual void ReglagesLus() {}
    virtual void EcrireOptionsFiche(TProprietes& /*AReglages*/) {}

    IMondeImpressionCFA& MondeCFA() const { return FMonde; }

    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void Construire();
    void LireReglages();
    void EcrireReglages();

    IMondeImpressionCFA& FMonde;
    TDescriptionFicheCFA FDescription;
    TypeDecompteDonneesImp FDecompte;
    TypeDroitsFonctionnels FDroits;
    Possede<TDialoguesCibleImposes> FDialogues;
    Possede<TRapportOldListeOV> FRapportListe;
    bool FPrepare = false;
};

} // namespace orv
