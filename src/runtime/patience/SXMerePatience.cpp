/*
 * Turns the reports of a busy caller into a window that keeps painting and answering. The setters
 * and Progresser store the new state, bring the bar up to it at once or within a time limit, then
 * call Rafraichir, which moves the endless gauge and lets waiting events run. Text and option
 * changes also recompute the size before painting. InitialiserPatience must have built the parts
 * before a setter is used, as the setters use them without a null test. FWindowList lives from the
 * show event to the hide event and holds the other windows disabled for that time.
 */
#include "runtime/patience/SXMerePatience.h"

#include "runtime/patience/DesactivationFenetres.h"
#include "runtime/patience/LogoPatience.h"
#include "runtime/patience/SXGaugeInfinie.h"

#include "platform/rtl/Possede.h"
#include "platform/system/MessagesEnAttente.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int KLargeurTitre = 316;
constexpr int KEcartLignes = 4;
constexpr int KLargeurMinimale = 400;
constexpr int KHauteurMinimale = 80;

// The height is what the wrapped text needs at KLargeurTitre. One line of the font is the floor,
// so the secondary line, created empty, still has room.
QLabel* CreerLigne(QWidget* AParent, const QFont& APolice, const QString& ATexte)
{
    auto* label = FairePossede<QLabel>(ATexte, AParent).release();
    label->setFont(APolice);
    label->setWordWrap(true);
    label->setFixedWidth(KLargeurTitre);
    label->setFixedHeight(std::max(label->heightForWidth(KLargeurTitre), label->fontMetrics().height()));
    return label;
}

void AjusterLigne(QLabel* ALabel)
{
    ALabel->setFixedHeight(std::max(ALabel->heightForWidth(KLargeurTitre), ALabel->fontMetrics().height()));
}

} // namespace

// Builds no part here: the factories are pure virtual and can only be reached once the derived
// constructor is running.
TSXMerePatience::TSXMerePatience(QWidget* AOwner, THorloge AHorloge)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint), FHorloge(std::move(AHorloge))
{
}

TSXMerePatience::~TSXMerePatience()
{
    // The windows come back even when the window goes while shown.
    FWindowList.reset();
}

HRESULT TSXMerePatience::QueryInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IProgression::IID || AIID == IInterface::IID) {
        *AObjet = static_cast<IProgression*>(this);
        // The caller receives a counted reference and must give it back with _Release.
        _AddRef();
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// The count starts at 0, so the window belongs to nobody until a first holder takes it.
int32_t TSXMerePatience::_AddRef()
{
    return ++FRefCount;
}

int32_t TSXMerePatience::_Release()
{
    // The count is copied first because the window, FRefCount included, no longer exists after the
    // reset below.
    const int32_t reste = --FRefCount;
    if (reste == 0)
        Possede<TSXMerePatience>(this).reset(); // the last holder frees the window
    return reste;
}

// The order matters: the values come before the first update of the bar, the parts before the
// options that show or hide them, and the options before the size, which counts only the parts
// left showing.
void TSXMerePatience::InitialiserPatience(const QString& ACaption, TSXPatienceOptions AOptions)
{
    InitialiserApparence();
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    setFont(police);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    FInterruption = false;
    FValeurMin = 0;
    FValeurMax = 100;
    FValeur = 0;
    FOptions = AOptions;

    FLabelTitre = CreerLigne(this, police, ACaption);
    FLabelTexteSecondaire = CreerLigne(this, police, QString());
    FLabelPatientez = FairePossede<QLabel>(QStringLiteral("Veuillez patienter."), this).release();
    FLabelPatientez->setFont(police);
    FLabelPatientez->adjustSize();

    FProgression = CreerProgression(AOptions);
    FJaugeInfinie = CreerJaugeInfinie();
    FImage = FairePossede<QLabel>(this).release();
    FImage->setScaledContents(true);
    FImage->setPixmap(
        QPixmap::fromImage(LogoPatience()));
    FBoutonInterrompre = CreerBoutonInterrompre();

    AppliquerOptions();
    // The window is not shown yet, so this fills the bar without painting it and gives the time
    // limit its starting point.
    ActualiserMaintenant();
    CalculerTaille();
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

// The label is null until InitialiserPatience has run; the caption then reads as empty.
QString TSXMerePatience::Caption() const
{
    return FLabelTitre ? FLabelTitre->text() : QString();
}

QString TSXMerePatience::TexteInfoProgression() const
{
    return FLabelTexteSecondaire ? FLabelTexteSecondaire->text() : QString();
}

QSize TSXMerePatience::TailleClient() const
{
    return size() - QSize(2 * Bord(), 2 * Bord());
}

int TSXMerePatience::NombreFenetresDesactivees() const
{
    return FWindowList ? FWindowList->NombreFenetres() : 0;
}

// The gauge and the bar exclude each other: one of the two is always hidden.
void TSXMerePatience::AppliquerOptions()
{
    const bool infinie = FOptions & SXPOInfinie;
    FJaugeInfinie->setVisible(infinie);
    FJaugeInfinie->SetStartAuto(infinie);
    FProgression->setVisible(!infinie);
    FLabelTexteSecondaire->setVisible(FOptions & SXPOInfoSecondaire);
    FBoutonInterrompre->setVisible(FOptions & SXPOAvecInterruption);
}

void TSXMerePatience::Actualiser()
{
    // QProgressBar counts in int, so larger values stop at INT32_MAX: 3000000000 becomes
    // 2147483647. The range goes first because the bar ignores a value outside its current range.
    FProgression->setRange(int(std::min<uint32_t>(FValeurMin, INT32_MAX)), int(std::min<uint32_t>(FValeurMax, INT32_MAX)));
    FProgression->setValue(int(std::min<uint32_t>(FValeur, INT32_MAX)));
}

void TSXMerePatience::ActualiserMaintenant()
{
    FTickDerniereActualisation = FHorloge();
    ++FNombreActualisations;
    Actualiser();
    // The thread is busy with the work: the bar is painted now, not when the loop comes back.
    if (FProgression->isVisible())
        FProgression->repaint();
}

void TSXMerePatience::ActualiserLimitee()
{
    // With a last update at 600, a report at 1099 is held back and one at 1100 passes. FValeur is
    // already stored, so the next update shows the steps held back as well.
    if ((FOptions & SXPOActualisationSurTimer) && FHorloge() - FTickDerniereActualisation < KDelaiActualisation)
        return;
    ActualiserMaintenant();
}

void TSXMerePatience::CalculerTaille()
{
    // isHidden and not isVisible: before the window is shown no child is visible, yet the parts
    // meant to appear must be counted.
    const auto visible = [](const QWidget* w) { return !w->isHidden(); };
    int h = FLabelTitre->height();
    int l = FLabelTitre->width();
    if (visible(FLabelTexteSecondaire)) {
        h += FLabelTexteSecondaire->height() + KEcartLignes;
        l = std::max(l, FLabelTexteSecondaire->width());
    }
    if (visible(FJaugeInfinie))
        h += FJaugeInfinie->height() + KEcartLignes;
    if (visible(FProgression))
        h += FProgression->height() + KEcartLignes;
    // The last row holds the text and the button side by side, so their widths add up and the
    // taller one gives the height.
    int basse = FLabelPatientez->height();
    int largeurBasse = FLabelPatientez->width();
    if (visible(FBoutonInterrompre)) {
        basse = std::max(basse, FBoutonInterrompre->height());
        largeurBasse += FBoutonInterrompre->width() + KEcartLignes;
    }
    h += basse + KEcartLignes;
    l = std::max(l, largeurBasse);
    // The logo is a square as high as the window, on the left.
    const QSize client(std::max(l + h + KEcartLignes, KLargeurMinimale), std::max(h, KHauteurMinimale));
    // With the 316 wide title and a height of 80, the width is 316 + 80 + 4 = 400, which is
    // KLargeurMinimale.
    resize(client + QSize(2 * Bord(), 2 * Bord()));
    ResizeSpecial();
}

// Event handlers run inside this call, so FInterruption or the window's visibility may have
// changed when a report returns.
void TSXMerePatience::Rafraichir()
{
    if (FJaugeInfinie->isVisible())
        FJaugeInfinie->Animer();
    TraiterMessagesEnAttente();
}

void TSXMerePatience::RepeindreTout()
{
    if (isVisible())
        repaint();
    Rafraichir();
}

void TSXMerePatience::SetChangeTitre(const QString& ATexte)
{
    FLabelTitre->setText(ATexte);
    AjusterLigne(FLabelTitre);
    CalculerTaille();
    RepeindreTout();
}

void TSXMerePatience::SetTexteInfo(const QString& ATexte)
{
    FLabelTexteSecondaire->setText(ATexte);
    AjusterLigne(FLabelTexteSecondaire);
    CalculerTaille();
    RepeindreTout();
}

// A repeated value leaves the bar alone, but the gauge and the waiting events still get their
// turn.
void TSXMerePatience::SetValeur(uint32_t AValeur)
{
    if (AValeur != FValeur) {
        FValeur = AValeur;
        ActualiserLimitee();
    }
    Rafraichir();
}

// A rising count restarts from its lower bound, even when the bound is the same as before. Bounds
// skip the time limit.
void TSXMerePatience::SetValeurMin(uint32_t AValeurMin)
{
    FValeurMin = AValeurMin;
    if (!(FOptions & SXPODecroissant))
        FValeur = AValeurMin;
    ActualiserMaintenant();
    Rafraichir();
}

void TSXMerePatience::SetValeurMax(uint32_t AValeurMax)
{
    if (AValeurMax != FValeurMax) {
        FValeurMax = AValeurMax;
        if (FOptions & SXPODecroissant)
            FValeur = AValeurMax;
        ActualiserMaintenant();
    }
    Rafraichir();
}

// Both directions stop at the limits of uint32_t instead of wrapping: 50 less 80 gives 0, and
// 4294967290 plus 10 gives 4294967295.
void TSXMerePatience::Progresser(uint32_t AVariation)
{
    uint32_t valeur;
    if (FOptions & SXPODecroissant)
        valeur = FValeur > AVariation ? FValeur - AVariation : 0;
    else
        valeur = FValeur > UINT32_MAX - AVariation ? UINT32_MAX : FValeur + AVariation;
    // std::clamp needs a low bound no greater than the high one. With a minimum of 150 and a
    // maximum of 100, the low bound becomes 100 and so does the value.
    FValeur = std::clamp(valeur, std::min(FValeurMin, FValeurMax), FValeurMax);
    ActualiserLimitee();
    Rafraichir();
}

void TSXMerePatience::SetOptions(TSXPatienceOptions AOptions)
{
    FOptions = AOptions;
    AppliquerOptions();
    CalculerTaille();
    if (isVisible())
        RepeindreTout();
}

// show() delivers the show event, which disables the other windows, before the first painting.
void TSXMerePatience::Afficher()
{
    show();
    raise();
    // Active, so that Escape and the button's click reach it.
    activateWindow();
    RepeindreTout();
}

void TSXMerePatience::Masquer()
{
    hide();
}

void TSXMerePatience::keyPressEvent(QKeyEvent* AEvent)
{
    // Escape only hides the window; interrupting is the button's business.
    if (AEvent->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(AEvent);
}

// The window has no frame to drag, so a press on it starts a move by the window system. The handle
// is null while no native window exists.
void TSXMerePatience::mousePressEvent(QMouseEvent* AEvent)
{
    if (QWindow* fenetre = windowHandle())
        fenetre->startSystemMove();
    QWidget::mousePressEvent(AEvent);
}

void TSXMerePatience::showEvent(QShowEvent* AEvent)
{
    // A further show event, such as after a minimised window is restored, keeps the list already
    // held.
    if (!FWindowList)
        FWindowList = FairePossede<TDesactivationFenetres>(this);
    QWidget::showEvent(AEvent);
}

void TSXMerePatience::hideEvent(QHideEvent* AEvent)
{
    FWindowList.reset();
    QWidget::hideEvent(AEvent);
}

} // namespace orv
