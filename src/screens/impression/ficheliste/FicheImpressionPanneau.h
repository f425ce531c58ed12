#pragma once
// TFicheImpressionPanneau: what the list print shells share. The list print panel (close,
// preview, print, print format) fills the client area; the dialog is prepared at its first
// showing and writes its settings back when it is hidden after that; the counts of the data
// choices go on the panel; a run (the preview or the print) goes behind the waiting box and the
// dialog closes after an output that went through; the data choice prints into a PDF file with
// no window shown (the display tests).
//
//   class TFicheImpressionListe : public TFicheImpressionPanneau
//   void Preparer() override;                      // FPrepare = true, then the report
//   bool LancerImpression(bool AApercu) override;  // the run, the waiting box shown
//   void EcrireReglages() override;
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"

#include <QString>

#include <cstdint>

class QHideEvent;
class QShowEvent;

namespace orv {

class IDialoguesCible;
class TDialoguesCibleImposes;
class TRapportListeOV;
class TSXSkinImprimanteListe;

class TFicheImpressionPanneau : public TSXSkinFormImpression
{
public:
    ~TFicheImpressionPanneau() override;

    // The report and the settings, the counts on the panel; done once, at the first showing.
    virtual void Preparer() = 0;
    // The panel's buttons: 1 the preview, 2 the print, behind the waiting box; the dialog
    // closes after an output that went through.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    // "Gestion des paramètres d'impression".
    virtual void ButtonFormatImpClick() = 0;
    // The data choice as it stands into that PDF file, no window shown (the display tests);
    // false when nothing was written.
    bool ImprimerVersPdf(const QString& AChemin) override;

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;

protected:
    // The panel with its four buttons and its font sizes; its file dialogs are ADialogues', or
    // the file ImprimerVersPdf imposes.
    TFicheImpressionPanneau(const QString& ANom, IDialoguesCible& ADialogues, int32_t ATailleFontMin, QWidget* AProprietaire);

    // The run of the report, the waiting box shown; whether the output went through.
    virtual bool LancerImpression(bool AApercu) = 0;
    // After every run, whatever happened.
    virtual void ApresImpression() {}
    // The settings written into the dialog's tree.
    virtual void EcrireReglages() = 0;
    // When the prepared dialog is hidden, just before its settings are written.
    virtual void AvantEcritureAuMasquage() {}

    // The panel's button handlers, once the dialog has added its own controls to it.
    void TerminerPanneau();
    // The counts of the three data choices on the panel.
    void AfficherDecomptes();
    // "Il n'y a aucune donnée à imprimer." instead of showing.
    void SignalerAucuneDonnee();
    // The same when AAucune, the dialog shown otherwise whatever the counts said.
    void SignalerAucuneDonnee(bool AAucune);

    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

    // Made before the report, whose targets refer to them.
    Possede<TDialoguesCibleImposes> FDialogues;
    Possede<TRapportListeOV> FRapportListe;
    TypeDecompteDonneesImp FDecompte;
    bool FPrepare = false;
};

} // namespace orv
