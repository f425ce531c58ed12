/*
 * Builds and runs a modal check-list form whose rows stand for elements held by the caller's
 * ISourceSelectionCoche. The constructor wires the list, the check box and the buttons to lambdas;
 * Afficher then stores the caller's callbacks, counts the rows, sizes and centres the form, and
 * blocks in a local event loop. Row accesses from the list become ranks in the source, with the
 * same filter as the row count. Terminer and closeEvent set FResultat and quit the loop through
 * FBoucle, which is set only during a run. Columns must be added before Afficher, which takes the
 * form's width from them.
 */
#include "controls/selection/FicheSelectionAvecCoche.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/Messages.h"
#include "controls/formes/SXArrondi.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>

namespace orv {

namespace {

// The form's designed sizes.
constexpr int LargeurClient = 282;
constexpr int HauteurClient = 277;
constexpr int HauteurEntete = 28;
constexpr int HauteurPanelBoutons = 32;
constexpr int HauteurBouton = 30;

} // namespace

// Members are initialised in the order the class declares them: each panel must stay declared
// before the check box or buttons that take it as parent.
TFicheSelectionAvecCoche::TFicheSelectionAvecCoche(ISourceSelectionCoche& ASource, QWidget* AParent,
                                                   TSXbsSkinData* ASkinData)
    : TSXSkinFormArrondie(AParent, {}, ASkinData), FSource(ASource),
      FPanelEntete(FairePossede<QWidget>(Client()).release()),
      FCheckBoxExtrait(FairePossede<TSXSkinCheckBox>(FPanelEntete).release()),
      FListeSelection(FairePossede<TSXSkinListe>(Client()).release()),
      FPanelBoutons(FairePossede<QWidget>(Client()).release()),
      FBoutonAnnuler(FairePossede<TSXbsSkinButton>(FPanelBoutons).release()),
      FBoutonValider(FairePossede<TSXbsSkinButton>(FPanelBoutons).release())
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetAide(false);
    SetConfiguration(false);
    OnBoutonFermerTitreClick = [this] { Terminer(ResultatAnnule); };

    QFont gras(QStringLiteral("Arial"));
    gras.setBold(true);
    FCheckBoxExtrait->setFont(gras);
    FCheckBoxExtrait->SetAutoSize(true);
    FCheckBoxExtrait->SetCaption(selection::MsgUniquementExtraits());
    FCheckBoxExtrait->move(10, 6);
    FCheckBoxExtrait->OnClick = [this](TSXCustomCBRB&) { RecompterLignes(); };
    // The header is a plain QWidget without a click callback, so its mouse releases are caught in
    // eventFilter.
    FPanelEntete->installEventFilter(this);

    // Two columns, rows of 19 pixels, no fixed rows or columns, in-place modification, lines in
    // every cell, range selection, no scroll bar, hints.
    TOzMStringList* liste = FListeSelection->Liste();
    FListeSelection->SetFixedCols(0);
    FListeSelection->SetFixedRows(0);
    FListeSelection->SetDefaultRowHeight(19);
    liste->SetOzMOptions(AvecModification);
    liste->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
    liste->ShowOzMHint = true;
    FListeSelection->SetScrollBars(TScrollStyle::ssNone);
    FListeSelection->LibelleExtraction().SetVisible(false);
    FListeSelection->LibelleSelection().SetVisible(false);
    FListeSelection->Arrondi().SetCoinsArrondis({});
    FListeSelection->SurAccederAuPremier = [this](TSXSkinListe*, const TListCoord& C) { AccederLigne(C.Y); };
    FListeSelection->SurAvancer = [this](TSXSkinListe*, const TListCoord& C) { AccederLigne(C.Y); };
    FListeSelection->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) { return AccederLigne(C.Y); };
    FListeSelection->SurSauverPointeurs = [this](TSXSkinListe*) { FSource.SauverCourant(); };
    FListeSelection->SurRestaurerPointeurs = [this](TSXSkinListe*) { FSource.RestaurerCourant(); };
    // The callback is looked up at each selection, because Afficher sets it after this wiring; an
    // empty one is skipped.
    FListeSelection->SurSelection = [this](TSXSkinListe*) {
        if (FFaireSurSelection)
            FFaireSurSelection();
    };

    FBoutonAnnuler->SetCaption(selection::MsgFermer());
    FBoutonAnnuler->SetCancel(true);
    FBoutonAnnuler->SetModalResult(ResultatAnnule);
    FBoutonAnnuler->OnClick = [this] { Terminer(ResultatAnnule); };
    FBoutonValider->SetCaption(selection::MsgValider());
    FBoutonValider->SetModalResult(ResultatOk);
    // Without a validation callback the click accepts at once; a callback answering false skips
    // Terminer, so the loop goes on and the result stays 0.
    FBoutonValider->OnClick = [this] {
        if (!FFaireSurValidation || FFaireSurValidation())
            Terminer(ResultatOk);
    };
    // From here on resizeEvent may call Disposer; the first sizing just below relies on it.
    FPret = true;
    RetaillerClient(LargeurClient, HauteurClient);
    Disposer();
}

TFicheSelectionAvecCoche::~TFicheSelectionAvecCoche() = default;

bool TFicheSelectionAvecCoche::UniquementExtraits() const { return FCheckBoxExtrait->Checked(); }

// Turns a list row into a rank counted from 1: with no fixed rows, row 0 asks for rank 1. The
// check box counts only when the form was opened with the switch, since a hidden box keeps its
// state.
bool TFicheSelectionAvecCoche::AccederLigne(int32_t ARow)
{
    return FSource.AccederAuRang(uint32_t(ARow - FListeSelection->FixedRows() + 1),
                                 FAvecCBUniquementExtraits && UniquementExtraits());
}

// The selection goes first because the same row can stand for another element once the filter
// changes. The filter must match the one in AccederLigne, or rows would reach the wrong elements.
void TFicheSelectionAvecCoche::RecompterLignes()
{
    FListeSelection->DeselectionnerLignes();
    FNombreLignes = FSource.NombreLignes(FAvecCBUniquementExtraits && UniquementExtraits());
    FListeSelection->InitialiserNombreLignes(FNombreLignes, 0, 1);
    FListeSelection->Liste()->viewport()->update();
}

void TFicheSelectionAvecCoche::CliquerEntete()
{
    if (FInitialiserPointeursSelection)
        FInitialiserPointeursSelection();
}

int32_t TFicheSelectionAvecCoche::Afficher(std::function<void()> AInitialiserPointeursSelection,
                                           std::function<void()> AFaireSurSelection,
                                           std::function<bool()> AFaireSurValidation, bool AAvecCBUniquementExtraits)
{
    FInitialiserPointeursSelection = std::move(AInitialiserPointeursSelection);
    FFaireSurSelection = std::move(AFaireSurSelection);
    FFaireSurValidation = std::move(AFaireSurValidation);
    FAvecCBUniquementExtraits = AAvecCBUniquementExtraits;
    // Must precede Disposer, which gives the header's height to the list when the header is
    // hidden.
    FPanelEntete->setVisible(FAvecCBUniquementExtraits);
    RecompterLignes();
    // As wide as the columns.
    TOzMStringList* liste = FListeSelection->Liste();
    int32_t largeur = 0;
    for (int32_t n = 1; n <= liste->TotalColCount(); ++n)
        if (liste->ColonneAffichee(n))
            largeur += liste->LargeurColonne(n);
    // With no column shown the sum is 0 and the present width is kept.
    if (largeur > 0)
        RetaillerClient(largeur, Client()->height());
    Disposer();
    // Centred on the window in front, else on the screen.
    QWidget* devant = QApplication::activeWindow();
    // Looked up before show(), while the form in front is still the caller's. A 300 x 310 form
    // over a 1000 x 800 zone at the origin, whose centre is (499, 399), goes to (349, 244).
    const QRect zone = devant && devant != this ? devant->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
    move(zone.center() - QPoint(width() / 2, height() / 2));

    // Clears the result of an earlier run, which would otherwise make the test before exec() skip
    // the loop.
    FResultat = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop boucle;
    FBoucle = &boucle;
    // Quitting the application ends the run as a cancel.
    const auto fin = QObject::connect(qApp, &QCoreApplication::aboutToQuit, &boucle, [this] { Terminer(ResultatAnnule); });
    // A Terminer called during show() finds FBoucle null and can quit nothing; its result is seen
    // here instead of waiting for a second one.
    if (FResultat == 0)
        boucle.exec();
    QObject::disconnect(fin);
    // The loop is a local: a later Terminer must not reach it through this pointer.
    FBoucle = nullptr;
    hide();
    return FResultat;
}

void TFicheSelectionAvecCoche::Terminer(int32_t AResultat)
{
    FResultat = AResultat;
    hide();
    if (FBoucle)
        FBoucle->quit();
}

void TFicheSelectionAvecCoche::RetaillerClient(int ALargeur, int AHauteur)
{
    // A hidden form gets its resize event only when shown: the client area is brought in step
    // first so that the frame's margins are read right.
    QResizeEvent avant(size(), size());
    QApplication::sendEvent(this, &avant);
    const QSize ancienne = size();
    // The frame's margins are added to the client size asked for: if the form is 18 pixels wider
    // than its client area, a client width of 120 gives a form of 138.
    resize(ALargeur + width() - Client()->width(), AHauteur + height() - Client()->height());
    QResizeEvent apres(size(), ancienne);
    QApplication::sendEvent(this, &apres);
}

// At 282 x 277 with the header, the list starts at 28 and is 277 - 28 - 32 = 217 high; without it,
// 245. Each button is 141 wide, one pixel below the panel's top.
void TFicheSelectionAvecCoche::Disposer()
{
    const int cw = Client()->width();
    const int ch = Client()->height();
    // isHidden() tells whether the panel itself was hidden; isVisible() would also be false while
    // the form is not yet shown.
    const int haut = FPanelEntete->isHidden() ? 0 : HauteurEntete;
    FPanelEntete->setGeometry(0, 0, cw, HauteurEntete);
    FListeSelection->setGeometry(0, haut, cw, std::max(0, ch - haut - HauteurPanelBoutons));
    FPanelBoutons->setGeometry(0, ch - HauteurPanelBoutons, cw, HauteurPanelBoutons);
    // "Annuler" takes the left half of the button row, "Valider" the same width after it.
    const int moitie = cw / 2;
    FBoutonAnnuler->setGeometry(0, (HauteurPanelBoutons - HauteurBouton) / 2, moitie, HauteurBouton);
    FBoutonValider->setGeometry(moitie, (HauteurPanelBoutons - HauteurBouton) / 2, moitie, HauteurBouton);
}

void TFicheSelectionAvecCoche::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFormArrondie::resizeEvent(AEvent);
    if (FPret)
        Disposer();
}

// A close that bypasses the buttons counts as a cancel, but a result already set is kept. Without
// the quit, Afficher would go on waiting.
void TFicheSelectionAvecCoche::closeEvent(QCloseEvent* AEvent)
{
    if (FResultat == 0)
        FResultat = ResultatAnnule;
    if (FBoucle)
        FBoucle->quit();
    TSXSkinFormArrondie::closeEvent(AEvent);
}

bool TFicheSelectionAvecCoche::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    // A release over the "only extracted" box is the box's own click, which it lets through to
    // the header: not a click on the header.
    if (FPret && AObjet == FPanelEntete && AEvent->type() == QEvent::MouseButtonRelease &&
        !FPanelEntete->childAt(static_cast<QMouseEvent*>(AEvent)->position().toPoint()))
        CliquerEntete();
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

} // namespace orv
