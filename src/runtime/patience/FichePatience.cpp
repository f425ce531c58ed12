/*
 * Builds and drives a waiting window that shows a text, a trace and a gauge while a processing
 * runs in the same thread. The processing calls Tracer, SetTexte or SetNumeroOperation; the last
 * two let pending events through, which is when a click on the button can arrive. Clicks and
 * hiding meet in FInterruptionDemandee, which the processing polls and which also ends the wait of
 * TerminerTraitement. Showing the window disables the others, and hiding or destroying it enables
 * them again.
 */
#include "runtime/patience/FichePatience.h"

#include "runtime/patience/DesactivationFenetres.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMenu>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

constexpr int KBordPere = 10;

QFont PoliceArial(int APixels, bool AGras)
{
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(APixels);
    police.setBold(AGras);
    return police;
}

} // namespace

// Each release() leaves the widget to its Qt parent, so the raw pointers last as long as the
// window. Members are initialised in the order of their declaration, which must keep each panel
// before the widgets placed in it.
TFichePatience::TFichePatience(TSXbsSkinData* ASkinData, const QString& ACaption, const QString& ATexte,
                               bool ATraceInverse, bool AAvecInterruption, bool AAvecJauge, bool AAvecTrace)
    : TSXSkinFormArrondie(nullptr, ACaption, ASkinData), FPanelPere(FairePossede<QWidget>(Client()).release()),
      FPanelTexte(FairePossede<QLabel>(QStringLiteral("Chargement..."), FPanelPere).release()),
      FPanelTrace(FairePossede<QWidget>(FPanelPere).release()), FMemo(FairePossede<TSXSkinMemo>(FPanelTrace).release()),
      FBarre(FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, FPanelTrace).release()),
      FPanelGauge(FairePossede<QWidget>(FPanelPere).release()),
      FPanelPourcent(FairePossede<QLabel>(QStringLiteral("0%"), FPanelGauge).release()),
      FProgressBar(FairePossede<TSXbsSkinGauge>(FPanelGauge).release()),
      FPanelBouton(FairePossede<QWidget>(FPanelPere).release()),
      FBtnInterrompre(FairePossede<TSXbsSkinButton>(FPanelBouton).release())
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(PoliceArial(16, true));
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);

    auto* pere = FairePossede<QVBoxLayout>(Client()).release();
    pere->setContentsMargins(0, 0, 0, 0);
    pere->addWidget(FPanelPere);
    auto* colonne = FairePossede<QVBoxLayout>(FPanelPere).release();
    colonne->setContentsMargins(KBordPere, KBordPere, KBordPere, KBordPere);
    colonne->setSpacing(0);
    FPanelTexte->setFont(PoliceArial(11, true));
    FPanelTexte->setFixedHeight(41);
    colonne->addWidget(FPanelTexte);
    auto* trace = FairePossede<QHBoxLayout>(FPanelTrace).release();
    trace->setContentsMargins(4, 4, 4, 4);
    FMemo->setFont(PoliceArial(11, false));
    FMemo->setReadOnly(true);
    FMemo->SetVScrollBar(FBarre);
    FBarre->setFixedWidth(19);
    FBarre->hide();
    trace->addWidget(FMemo);
    trace->addWidget(FBarre);
    colonne->addWidget(FPanelTrace, 1);
    auto* jauge = FairePossede<QHBoxLayout>(FPanelGauge).release();
    jauge->setContentsMargins(4, 4, 4, 4);
    FPanelGauge->setFixedHeight(44);
    FProgressBar->setRange(0, 100);
    FProgressBar->setTextVisible(false);
    FProgressBar->SetSXCouleur(0x33FF33);
    jauge->addWidget(FProgressBar, 1);
    jauge->addWidget(FPanelPourcent);
    colonne->addWidget(FPanelGauge);
    FPanelBouton->setFixedHeight(45);
    FBtnInterrompre->SetUseSkinSize(false);
    FBtnInterrompre->setGeometry(4, 6, 553, 32);
    FBtnInterrompre->SetNumGlyphs(2);
    FBtnInterrompre->SetDefault(true);
    FBtnInterrompre->SetCharteGraphique(false);
    FBtnInterrompre->SetCaption(QStringLiteral("&Interrompre"));
    FBtnInterrompre->OnClick = [this] { Demander(); };
    colonne->addWidget(FPanelBouton);

    FPanelTexte->setText(ATexte);
    FPanelGauge->setVisible(AAvecJauge);
    FPanelTrace->setVisible(AAvecTrace);
    FBtnInterrompre->setEnabled(AAvecInterruption);
    FTracerALEnvers = ATraceInverse;
    // A processing that cannot be interrupted starts with the button disabled and already named
    // for closing; TerminerTraitement enables it.
    if (!AAvecInterruption) {
        FFinDeTraitement = true;
        FBtnInterrompre->SetCaption(QStringLiteral("&Fermer"));
    }
    Dimensionner();
}

TFichePatience::~TFichePatience()
{
    // Once the base destructors run, hideEvent of this class is no longer reached, so the other
    // windows are enabled here.
    FWindowList.reset();
}

QSize TFichePatience::TailleClientVoulue() const
{
    // Each part adds its height: with button, gauge and trace, 51 + 45 + 44 + 300 = 440.
    int hauteur = 51;
    if (FBtnInterrompre->isEnabled())
        hauteur += 45;
    // isHidden tells what was asked for the panel itself; isVisible would be false for as long as
    // the window is not shown.
    if (!FPanelGauge->isHidden())
        hauteur += 44;
    const bool trace = !FPanelTrace->isHidden();
    if (trace)
        hauteur += 300;
    const int texte = QFontMetrics(FPanelTexte->font()).horizontalAdvance(FPanelTexte->text());
    // A text of 600 pixels gives 600 + 20 + 10 = 630, more than the 590 of a window with a trace.
    const int largeur = std::max(texte + 2 * KBordPere + 10, trace ? 590 : 250);
    return {largeur, hauteur};
}

void TFichePatience::Dimensionner()
{
    FBtnInterrompre->resize(std::max(0, TailleClientVoulue().width() - 2 * KBordPere - 8), 32);
    // Only the client area has a wanted size, so the window changes by the difference: a client 40
    // pixels too low makes the whole window 40 pixels higher.
    resize(size() + (TailleClientVoulue() - Client()->size()));
}

void TFichePatience::Demander()
{
    // Stops nothing by itself: the processing has to look at InterruptionDemandee.
    FInterruptionDemandee = true;
}

void TFichePatience::Afficher()
{
    show();
    raise();
    activateWindow();
}

void TFichePatience::Masquer()
{
    hide();
}

void TFichePatience::Tracer(const QString& ATexte)
{
    QString texte = FMemo->toPlainText();
    texte = FTracerALEnvers ? ATexte + texte : texte + ATexte;
    FMemo->setPlainText(texte);
    // Painted at once, since the processing may not return to the event loop for a while.
    if (FMemo->isVisible())
        FMemo->repaint();
}

void TFichePatience::TerminerTraitement()
{
    FFinDeTraitement = true;
    // Clears an interruption asked during the processing, which would otherwise end the wait
    // before the user could read the trace.
    FInterruptionDemandee = false;
    FBtnInterrompre->setEnabled(true);
    FBtnInterrompre->SetCaption(QStringLiteral("&Fermer"));
    Tracer(QStringLiteral("Fin de traitement\r\n"));
    // The user reads the trace: the event loop runs until the button or the hiding ends it.
    QEventLoop boucle;
    const auto finir = [this, &boucle] {
        if (FInterruptionDemandee)
            boucle.quit();
    };
    FBtnInterrompre->OnClick = [this, finir] {
        Demander();
        finir();
    };
    FFinAttente = finir;
    // A window that is not visible receives neither click nor hiding, so the loop would have
    // nothing to end it.
    if (!FInterruptionDemandee && isVisible())
        boucle.exec();
    // Both handlers refer to the local loop, so they are removed before it goes out of scope.
    FFinAttente = {};
    FBtnInterrompre->OnClick = [this] { Demander(); };
}

void TFichePatience::SetNumeroOperation(int ANumero)
{
    // Avoids a division by zero. Otherwise operation 30 of 40 gives 75%, and 50 of 40 is held at
    // 40, giving 100%.
    if (FNombreOperations == 0)
        return;
    FNumeroOperation = std::clamp(ANumero, 0, FNombreOperations);
    SetPourcentageProgression(FNumeroOperation * 100 / FNombreOperations);
}

void TFichePatience::SetPourcentageProgression(int APourcentage)
{
    const int valeur = std::clamp(APourcentage, 0, 100);
    // An unchanged percentage also skips processEvents, so many small steps cost little.
    if (valeur == FProgressBar->value())
        return;
    FProgressBar->setValue(valeur);
    FPanelPourcent->setText(QString::number(valeur) + QLatin1Char('%'));
    QCoreApplication::processEvents();
}

void TFichePatience::SetTexte(const QString& ATexte)
{
    FPanelTexte->setText(ATexte);
    Dimensionner();
    QCoreApplication::processEvents();
}

void TFichePatience::showEvent(QShowEvent* AEvent)
{
    // A second show event must not build a new list: it would find the windows already disabled
    // and record none, then the release of the old list would enable them.
    if (!FWindowList)
        FWindowList = FairePossede<TDesactivationFenetres>(this);
    Dimensionner();
    TSXSkinFormArrondie::showEvent(AEvent);
}

void TFichePatience::hideEvent(QHideEvent* AEvent)
{
    FWindowList.reset();
    // Raised before FFinAttente is called, which only ends the wait if the flag is set; hiding
    // during the processing thus counts as an interruption.
    FInterruptionDemandee = true;
    if (FFinAttente)
        FFinAttente();
    TSXSkinFormArrondie::hideEvent(AEvent);
}

Possede<IFichePatience> CreerFichePatienceSkinnee(const QString& ACaption, const QString& ATexte,
                                                  bool ATraceInverse, bool AAvecInterruption, bool AAvecJauge)
{
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    // Without a skin manager the window is built with null skin data. AAvecTrace keeps its
    // default, so these windows have the trace memo.
    return FairePossede<TFichePatience>(gestion ? gestion->GetSkinData(1) : nullptr, ACaption, ATexte,
                                        ATraceInverse, AAvecInterruption, AAvecJauge);
}

} // namespace orv
