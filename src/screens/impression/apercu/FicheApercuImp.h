#pragma once
// TFicheApercuImp: the print preview. It shows the pages a report rendered for the screen one
// at a time, with a column of thumbnails, page moves, zoom (fit the page, real size, fit the
// width, 20 % to 240 % in steps of 20), panning with the mouse, and launches the output to the
// report's current target: the printer (pages and copies chosen in TFicheApercuImpConfiguration),
// e-mail, PDF, iCalendar or web publication. Its placement is kept in the settings store under
// "Windows\Print", one for portrait reports and one for landscape ones.
//
// How a print dialog uses it (AfficherApercuRapport in LancerApercu.h does exactly this):
//   rapport.LancerApercu();  rapport.MasquerProgression();
//   TFicheApercuImp fiche(fenetre);
//   fiche.SetRapport(&rapport);  fiche.SetCibleApercu(rapport.GetTypeCibleRapport());
//   const bool lance = fiche.Executer() == mrOk;
//   rapport.LibererApercu();
//
// Threads: the user-interface thread only.
//
// The print preview:
// `TFicheApercuImp` shows the pages a report rendered for its current target (the screen target's
// layout for PDF and publication, the printer's resolution for the printer) one at a time; every
// print dialog reaches it through `AfficherApercuRapport` (render, hide the progress box, show,
// release the preview's pages on every way out), which answers whether the output was launched.
// Page field ("Page 7" of 5 shows 5) and zoom field ("250%" gives 240) read through `ZoomApercu.h`;
// the zoom modes (fit the page, real size, fit the width) are a group of three picture buttons,
// recomputed when the view is resized; the fitted page leaves room for the picture's 10-pixel
// border so that it needs no scroll bar. The page is played from its recording at paint time, never
// from a pointer kept, so pages released by an e-mail or publication output are never drawn.
// Thumbnails (`TMiniaturesApercu`) are drawn when their row is first painted and kept per page
// until the row size changes (a 300-page report scrolled through draws 300). The print button
// configures the target, asks the caller's further form (`std::function<bool()>`, the recipients of
// an e-mail), then releases the preview for e-mail and publication or sets the page range for the
// others, and launches; a print failure closes the window with Cancel through
// `TExceptionImpression::Traiter`, any other exception is carried out of the modal loop and raised
// again by `Executer`. The placement is kept under "Windows\Print" of the program's settings key
// (`RestaurerPositionFenetre`/`SauverPositionFenetre`), one value for portrait and one for
// landscape reports.

#include "controls/formes/SXSkinFormArrondie.h"
#include "printing/moteur/CibleRapport.h"

#include <QMarginsF>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>

class QScrollArea;

namespace orv {

class TMiniaturesApercu;
class TPageApercu;
class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXLabel;
class TRapport;

class TFicheApercuImp : public TSXSkinFormArrondie
{
public:
    explicit TFicheApercuImp(QWidget* AParent = nullptr);
    ~TFicheApercuImp() override;

    // The report shown (not owned): taken only when it has a page; the last page to print
    // becomes its number of pages.
    void SetRapport(TRapport* AValue);
    TRapport* Rapport() const { return FRapport; }
    // The kind of the report's current target: the caption and the print button follow it.
    void SetCibleApercu(TypeCibleRapport AValeur) { FCibleApercu = AValeur; }
    TypeCibleRapport CibleApercu() const { return FCibleApercu; }
    // A further form asked before the output (the recipients of an e-mail): shown modally, it
    // answers true for OK; the output goes on only then.
    void SetFormDialogueImpression(std::function<bool()> AFormulaire) { FFormDialogueImpression = std::move(AFormulaire); }

    // Shows the window modally; mrOk when the output was launched, mrCancel otherwise. An
    // exception of the output that is not a print failure goes on from here once the window
    // is closed.
    int32_t Executer();
    // What showing does before the window appears: caption, size, placement, buttons, zoom to
    // fit the page, first drawing.
    void Preparer();
    int32_t ModalResult() const { return FModalResult; }

    int32_t PageCourante() const { return FPageCourante; }
    int32_t NombrePages() const;
    int32_t Zoom() const { return FZoom; }
    int32_t PremierePageImp() const { return FPremierePageImp; }
    int32_t DernierePageImp() const { return FDernierePageImp; }
    // The page rectangle in the picture as last drawn.
    const QRect& RectPage() const { return FRect; }

    // ---- the commands, as the buttons and fields run them
    void AllerPage(int32_t APage);
    void PremierePage();
    void PagePrecedente();
    void PageSuivante();
    void DernierePage();
    void AjusterPage();
    void TailleReelle();
    void AjusterLargeur();
    void ZoomerPlus();
    void ZoomerMoins();
    // The zoom and page fields on Enter or when left.
    void ValiderZoomSaisi();
    void ValiderPageSaisie();
    // The print button; the window closes when the output went through.
    void Imprimer();
    // The printer settings tool: the pages and copies dialog.
    void ConfigurerImpression();
    void Fermer();

    // ---- its controls
    TSXFlatBoutonImage* BtnPremiere = nullptr;
    TSXFlatBoutonImage* BtnPrecedente = nullptr;
    TSXbsSkinEdit* EditPage = nullptr;
    TSXFlatBoutonImage* BtnSuivante = nullptr;
    TSXFlatBoutonImage* BtnDerniere = nullptr;
    TSXFlatBoutonImage* BtnAjuster = nullptr;
    TSXFlatBoutonImage* BtnTailleReelle = nullptr;
    TSXFlatBoutonImage* BtnAjusterLargeur = nullptr;
    TSXFlatBoutonImage* BtnZoomMoins = nullptr;
    TSXbsSkinEdit* EditZoom = nullptr;
    TSXFlatBoutonImage* BtnZoomPlus = nullptr;
    TMiniaturesApercu* Miniatures = nullptr;
    TSXLabel* LabelZoom = nullptr;
    TSXLabel* LabelPage = nullptr;
    QScrollArea* Defilement = nullptr;
    TPageApercu* Image = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;
    TSXbsSkinButton* BtnImprimer = nullptr;
    TSXFlatBoutonImage* BtnParametres = nullptr;

protected:
    void DisposerClient() override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    // The page drawn at the current zoom; AAvecMiniatures refills the thumbnails.
    void Dessiner(bool AAvecMiniatures);
    // The pressed zoom mode computed again.
    void RecalculerZoomMode();
    int32_t ZoomAjustePage(bool ALargeurSeule) const;
    // The non-printable margins of the current target, in millimetres.
    QMarginsF MargesNonImprimablesMm() const;
    void MettreAJourBoutons();
    bool ToucheNavigation(int ATouche);
    void MessageEntierAttendu(const QString& ATexte);
    QString SuffixePlacement() const;
    void RestaurerPlacement();
    void SauverPlacement();

    TRapport* FRapport = nullptr;
    int32_t FPageCourante = 1;
    QRect FRect;
    bool FModeMain = false;
    QPoint FLastMousePos;
    int32_t FZoom = 100;
    int32_t FPremierePageImp = 1;
    int32_t FDernierePageImp = 1;
    TypeCibleRapport FCibleApercu = TypeCibleRapport::impCibleAucune;
    std::function<bool()> FFormDialogueImpression;
    int32_t FModalResult = 0;
    bool FPrepare = false;
    // A field's message is up: the field's leaving it is not read again.
    bool FMessageEnCours = false;
    std::exception_ptr FExceptionSortie;
};

} // namespace orv
