/*
 * Gives the base waiting window its skinned parts and its layout. The constructor settles the
 * clock, then InitialiserPatienceSkinnee runs the base set-up and attaches the skin data. The
 * Creer methods supply the bar, the endless gauge and the button; Actualiser copies the progress
 * values into the bar, and ResizeSpecial places whatever is not hidden. The rounded border is
 * painted over the result.
 */
#include "runtime/patience/SXCustomPatienceSkinnable.h"

#include "runtime/patience/SXGaugeInfinie.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>

namespace orv {

namespace {

// Gap in pixels between neighbouring parts in ResizeSpecial.
constexpr int KEcartParties = 4;

TSXMerePatience::THorloge HorlogeOuDefaut(TSXMerePatience::THorloge AHorloge)
{
    if (AHorloge)
        return AHorloge;
    // Shared ownership keeps the timer alive in every copy of the returned function. The time is
    // in milliseconds, counted from this call.
    auto chrono = std::make_shared<QElapsedTimer>();
    chrono->start();
    return [chrono] { return int64_t(chrono->elapsed()); };
}

QFont PoliceSkin()
{
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(14);
    return police;
}

} // namespace

TSXCustomPatienceSkinnable::TSXCustomPatienceSkinnable(QWidget* AOwner, TSXbsSkinData* ASkinData,
                                                       TSXPatienceOptions AOptions, const QString& ACaption,
                                                       THorloge AHorloge)
    : TSXMerePatience(AOwner, HorlogeOuDefaut(std::move(AHorloge)))
{
    // During construction, virtual calls reach this class's versions and not those of a class
    // derived from it.
    InitialiserPatienceSkinnee(ACaption, AOptions, ASkinData);
}

TSXCustomPatienceSkinnable::~TSXCustomPatienceSkinnable() = default;

TSXbsSkinGauge* TSXCustomPatienceSkinnable::Jauge() const
{
    // The cast relies on CreerProgression having built a TSXbsSkinGauge; an override that returns
    // another kind of bar would break it.
    return static_cast<TSXbsSkinGauge*>(Progression());
}

void TSXCustomPatienceSkinnable::InitialiserPatienceSkinnee(const QString& ACaption, TSXPatienceOptions AOptions,
                                                            TSXbsSkinData* ASkinData)
{
    // Must come first: the skin link used just below is created in InitialiserApparence, as part
    // of this set-up.
    InitialiserPatience(ACaption, AOptions);
    if (ASkinData)
        FSXSkinnable->SetSXSkinData(ASkinData);
}

// Creates the rounding and the skin link. Their accessors dereference them without a test, so
// nothing may ask for them earlier.
void TSXCustomPatienceSkinnable::InitialiserApparence()
{
    FArrondi = FairePossede<TSXCustomArrondi>(this);
    FArrondi->SetParentRayonCourbure(false);
    FArrondi->SetRayonCourbure(KRayon);
    FArrondi->SetMAJRegion(true);
    FArrondi->SetBordure(true);
    FArrondi->SetLargeurBordure(2);
    FArrondi->CouleurBordure().SetCouleurActive(0x737373);
    FDiamArrondis = KRayon;
    FSXSkinnable = FairePossede<TSXCustomSkinnable>(this);
    // The border is added on both sides: 400 + 2 * 8 = 416 wide and 80 + 2 * 8 = 96 high.
    setMinimumSize(400 + 2 * KBord, 80 + 2 * KBord);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColorDeCouleur(0xCCCCCC));
    setPalette(palette);
    setAutoFillBackground(true);
}

QProgressBar* TSXCustomPatienceSkinnable::CreerProgression(TSXPatienceOptions)
{
    auto* jauge = FairePossede<TSXbsSkinGauge>(this).release();
    jauge->setFixedHeight(16);
    jauge->setFont(PoliceSkin());
    // The text stays off until AppliquerOptions finds an option that asks for a number or a
    // percentage.
    jauge->setTextVisible(false);
    jauge->setOrientation(Qt::Horizontal);
    jauge->SetSXCouleur(0x33FF33);
    return jauge;
}

TSXGaugeInfinie* TSXCustomPatienceSkinnable::CreerJaugeInfinie()
{
    // The gauge runs on the window's own clock, so a clock given to the constructor drives both.
    // Released here because the window, as Qt parent, deletes it.
    auto* jauge = FairePossede<TSXGaugeInfinie>(this, Horloge()).release();
    jauge->SetStartAuto(false);
    jauge->SetCouleurFond(0xFFFFFF);
    jauge->SetNbImage(3);
    jauge->SetChangeCouleurPicture(true);
    // Red is in the low byte. With picture recolouring on, the glyph is recoloured as well.
    jauge->SetCouleur(0x0000FF);
    return jauge;
}

QWidget* TSXCustomPatienceSkinnable::CreerBoutonInterrompre()
{
    auto* bouton = FairePossede<TSXbsSkinButton>(this).release();
    bouton->setFont(PoliceSkin());
    bouton->SetUseSkinSize(false);
    bouton->SetAllowAllUp(true);
    bouton->SetCanFocused(true);
    bouton->SetNumGlyphs(1);
    bouton->SetSpacing(0);
    bouton->SetCharteGraphique(true);
    bouton->SetGroupeAlignement(TAlignementGroupe::taRightJustify);
    bouton->SetGroupeAlignementIndex(-1);
    bouton->SetCaption(QStringLiteral("&Interrompre"));
    // Measured after the font is set, and without the "&", which marks the shortcut and is not
    // drawn. A caption 60 pixels wide gives 84, raised to 90; one of 80 gives 104.
    bouton->resize(std::max(90, bouton->fontMetrics().horizontalAdvance(QStringLiteral("Interrompre")) + 24), 25);
    bouton->OnClick = [this] { DemanderInterruption(); };
    return bouton;
}

void TSXCustomPatienceSkinnable::AppliquerOptions()
{
    TSXMerePatience::AppliquerOptions();
    const TSXPatienceOptions options = GetOptions();
    Progression()->setTextVisible(options & (SXPOChiffreProgression | SXPOPourcentageProgression));
}

void TSXCustomPatienceSkinnable::Actualiser()
{
    TSXbsSkinGauge* jauge = Jauge();
    // QProgressBar works with int, so larger values are capped: 3000000000 becomes 2147483647.
    const auto entier = [](uint32_t v) { return int(std::min<uint32_t>(v, INT32_MAX)); };
    // The range goes before the value, because QProgressBar ignores a value outside its range. The
    // upper bound is raised to the minimum if it lies below it.
    if (jauge->minimum() != entier(ValeurMin()) || jauge->maximum() != entier(ValeurMax()))
        jauge->setRange(entier(ValeurMin()), entier(std::max(ValeurMin(), ValeurMax())));
    if (jauge->value() != entier(Valeur()))
        jauge->setValue(entier(Valeur()));
    const TSXPatienceOptions options = GetOptions();
    if (options & SXPOChiffreProgression) {
        // With a maximum of 10 and a value of 3, the remaining mode shows 7. A decreasing bar
        // shows its value directly. A value above the maximum shows 0 instead of wrapping round.
        const bool restant = (options & SXPOAfficherRestant) && !(options & SXPODecroissant);
        const uint32_t montre = restant ? (ValeurMax() >= Valeur() ? ValeurMax() - Valeur() : 0) : Valeur();
        jauge->setFormat(QString::number(montre));
    } else {
        // QProgressBar replaces %p with the percentage done.
        jauge->setFormat(QStringLiteral("%p%"));
    }
}

void TSXCustomPatienceSkinnable::ResizeSpecial()
{
    FArrondi->SetMAJRegion(true);
    const int b = KBord;
    const int hauteur = TailleClient().height();
    const int droite = b + TailleClient().width();
    // The image is a square as high as the client area. With a height of 80, the column of texts
    // and bars starts at x = 8 + 80 + 4 = 92.
    Image()->setGeometry(b, b, hauteur, hauteur);
    int x = b + hauteur + KEcartParties;
    int y = b;
    LabelTitre()->move(x, y);
    y += LabelTitre()->height() + KEcartParties;
    if (!LabelTexteSecondaire()->isHidden()) {
        LabelTexteSecondaire()->move(x, y);
        y += LabelTexteSecondaire()->height() + KEcartParties;
    }
    // A hidden bar is parked above the window and takes no height, so the parts below move up.
    for (QWidget* barre : {static_cast<QWidget*>(JaugeInfinie()), static_cast<QWidget*>(Progression())}) {
        if (barre->isHidden()) {
            barre->move(barre->x(), -100);
            continue;
        }
        barre->setGeometry(x, y, droite - x, barre->height());
        y += barre->height() + KEcartParties;
    }
    LabelPatientez()->move(x, y);
    x += LabelPatientez()->width() + KEcartParties;
    if (!BoutonInterrompre()->isHidden())
        BoutonInterrompre()->move(x, y);
    update();
}

void TSXCustomPatienceSkinnable::paintEvent(QPaintEvent* AEvent)
{
    TSXMerePatience::paintEvent(AEvent);
    QPainter p(this);
    // Drawn after the base has painted, so that the border lies on top.
    FArrondi->AppliquerArrondis(true, &p);
}

void TSXCustomPatienceSkinnable::resizeEvent(QResizeEvent* AEvent)
{
    // The rounded region depends on the size, so it is marked for recalculation.
    FArrondi->SetMAJRegion(true);
    TSXMerePatience::resizeEvent(AEvent);
}

} // namespace orv
