/*
 * Draws a row of squares that crosses a framed bar from left to right, over and over. The position
 * follows the clock rather than the number of ticks: Avancer turns elapsed time into one-pixel
 * steps, called by the timer or, during blocking work, by Animer. ImageFrame then draws the row,
 * from a strip prepared in advance when there is a glyph, or as plain rounded squares. Changes of
 * glyph, count or colour rebuild that strip, and the timer is stopped while the gauge is hidden.
 */
#include "runtime/patience/SXGaugeInfinie.h"

#include "controls/couleurs/BitmapChangeColor.h"
#include "controls/couleurs/UtilitairesCouleur.h"
#include "controls/formes/SXArrondi.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/images/SXPngImage.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>

namespace orv {

namespace {

// Both the speed, 100 pixels a second, and the timer's interval.
constexpr int KMillisecondesParPixel = 10;
constexpr int32_t KCouleurCadre = 0x999999;

TSXGaugeInfinie::THorloge HorlogeParDefaut()
{
    auto chrono = std::make_shared<QElapsedTimer>();
    chrono->start();
    return [chrono] { return int64_t(chrono->elapsed()); };
}

} // namespace

TSXGaugeInfinie::TSXGaugeInfinie(QWidget* AParent, THorloge AHorloge)
    : QWidget(AParent), FHorloge(AHorloge ? std::move(AHorloge) : HorlogeParDefaut()),
      FArrondi(FairePossede<TSXCustomArrondi>(this))
{
    FArrondi->SetParentRayonCourbure(false);
    FArrondi->SetParentCoinsArrondis(false);
    FArrondi->SetRayonCourbure(2);
    FArrondi->SetBordure(false);
    FArrondi->SetMAJRegion(true);
    FMinuterie = FairePossede<QTimer>(this).release();
    FMinuterie->setInterval(KMillisecondesParPixel);
    // A tick only prompts a look at the clock, so late or merged ticks do not slow the row down.
    connect(FMinuterie, &QTimer::timeout, this, [this] {
        Avancer();
        update();
    });
    resize(100, 17);
    // Two pixels are left above and below: a height of 17 gives squares of 13.
    FHauteurCarre = FLargeurCarre = height() - 4;
    QImage png = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("ImageJaugeInfinie"));
    QImage bitmap;
    // Done before SetGlyph, because building the strip compares pixels with FTransparentColor.
    TSXPngImage::InitTransparentBitmap(png, bitmap, FTransparentColor);
    SetGlyph(bitmap);
}

TSXGaugeInfinie::~TSXGaugeInfinie() = default;

// Places the row just outside the left edge. Three squares of 13 with gaps of 2 are 43 wide, and 2
// - 3 * 15 = -43, so the last column falls at -1.
int TSXGaugeInfinie::PositionEntree() const
{
    return 2 - FNbImage * (FLargeurCarre + 2);
}

void TSXGaugeInfinie::Start()
{
    FHauteurCarre = FLargeurCarre = height() - 4;
    // Only the first start brings the row in from the left; after a Stop it sets off again from 2,
    // where Stop left it.
    if (!FDejaDemarree)
        FPosition = PositionEntree();
    FDejaDemarree = true;
    FDemarree = true;
    // Time that passed before the start must not count as movement.
    FDernierPas = FHorloge();
    // A hidden gauge counts as started without a running timer; showEvent starts the timer later.
    if (isVisible())
        FMinuterie->start();
    update();
}

void TSXGaugeInfinie::Stop()
{
    FMinuterie->stop();
    FDemarree = false;
    FPosition = 2;
    update();
}

void TSXGaugeInfinie::SetStartAuto(bool AValeur)
{
    if (AValeur == FStartAuto)
        return;
    FStartAuto = AValeur;
    if (FStartAuto)
        Start();
    else if (FDemarree)
        Stop();
}

void TSXGaugeInfinie::SetCouleurFond(int32_t ACouleur)
{
    FCouleurFond = ACouleur;
    update();
}

void TSXGaugeInfinie::SetNbImage(int ANombre)
{
    if (ANombre == FNbImage)
        return;
    FNbImage = ANombre;
    // Without a glyph there is no strip to rebuild: ImageFrame reads the count directly.
    if (!FBande.isNull())
        ReconstruireBande();
}

void TSXGaugeInfinie::SetCouleur(int32_t ACouleur)
{
    if (ACouleur == FCouleur)
        return;
    FCouleur = ACouleur;
    // Without picture recolouring, the colour serves only the squares drawn when there is no
    // glyph.
    if (FChangeCouleurPicture && !FGlyph.isNull())
        Recolorer();
    update();
}

void TSXGaugeInfinie::SetChangeCouleurPicture(bool AValeur)
{
    if (AValeur == FChangeCouleurPicture)
        return;
    FChangeCouleurPicture = AValeur;
    if (!FGlyph.isNull())
        Recolorer();
}

void TSXGaugeInfinie::SetGlyph(const QImage& AImage)
{
    FGlyph = AImage;
    ChangementImage();
}

void TSXGaugeInfinie::ChangementImage()
{
    // Dropping the strip makes ImageFrame fall back to drawn squares.
    if (FGlyph.isNull()) {
        FBande = QImage();
        return;
    }
    // The bar takes the glyph's height plus 2 pixels above and below, the room ImageFrame leaves
    // free.
    resize(width(), FGlyph.height() + 4);
    ReconstruireBande();
}

void TSXGaugeInfinie::ReconstruireBande()
{
    const int l = FGlyph.width();
    // Built with an alpha channel in which the transparent colour is left out, so that a frame
    // draws the strip over the background in one pass.
    FBande = QImage(std::max(1, FNbImage * (l + 2) - 2), FGlyph.height(), QImage::Format_ARGB32);
    FBande.fill(Qt::transparent);
    QImage copie = FGlyph.convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is masked off on both sides, so only the colour is compared.
    const QRgb transparente = QColorDeCouleur(FTransparentColor).rgb() & 0x00FFFFFF;
    for (int y = 0; y < copie.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(copie.scanLine(y));
        for (int x = 0; x < copie.width(); ++x)
            if ((ligne[x] & 0x00FFFFFF) == transparente)
                ligne[x] = 0;
    }
    QPainter p(&FBande);
    for (int i = 0; i < FNbImage; ++i)
        p.drawImage(i * (l + 2), 0, copie);
}

void TSXGaugeInfinie::Recolorer()
{
    // The glyph is changed in place, so this reads the result of any earlier recolouring. When the
    // dominant colour is already the wanted one, there is nothing to rebuild.
    const int32_t dominante = TUtilitairesCouleur::CouleurDominante(FGlyph);
    if (dominante == FCouleur)
        return;
    TBitmapChangeColor changeur;
    changeur.SetTransparent(true);
    changeur.SetTransparentColor(FTransparentColor);
    changeur.AjouterCouleursEnCorrespondance(dominante, FCouleur);
    changeur.ChangeImage(FGlyph);
    ReconstruireBande();
}

void TSXGaugeInfinie::UnPas()
{
    ++FPosition;
    // The row has left on the right and comes back in from the left.
    if (FPosition >= width() - 2)
        FPosition = PositionEntree();
}

void TSXGaugeInfinie::Avancer()
{
    if (!FDemarree)
        return;
    const int64_t maintenant = FHorloge();
    int64_t pas = (maintenant - FDernierPas) / KMillisecondesParPixel;
    if (pas <= 0)
        return;
    // Only whole steps are counted, so the remainder is kept for next time: 37 ms gives 3 steps
    // and leaves 7 ms.
    FDernierPas += pas * KMillisecondesParPixel;
    // A long wait goes round the cycle many times: only the remainder shows.
    const int64_t cycle = std::max<int64_t>(1, int64_t(width() - 2) - PositionEntree());
    if (pas > cycle)
        pas = cycle + pas % cycle;
    for (int64_t i = 0; i < pas; ++i)
        UnPas();
}

// For a caller that keeps the event loop waiting: timer ticks and update() need that loop, while
// repaint() draws at once. Nothing is drawn if the row has not moved.
void TSXGaugeInfinie::Animer()
{
    const int avant = FPosition;
    Avancer();
    if (FPosition != avant && isVisible())
        repaint();
}

QImage TSXGaugeInfinie::ImageFrame() const
{
    // Covers the inside of the frame, 2 pixels in on each side. Squares partly outside the image
    // are cut off, which makes the row slide in and out.
    QImage image(std::max(1, width() - 4), std::max(1, FHauteurCarre), QImage::Format_RGB32);
    image.fill(QColorDeCouleur(FCouleurFond));
    QPainter p(&image);
    if (FGlyph.isNull()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColorDeCouleur(FCouleur));
        for (int i = 0; i < FNbImage; ++i) {
            const int x = i * FLargeurCarre + 2 * i + FPosition;
            p.drawRoundedRect(QRectF(x, 0, FLargeurCarre + 1, FHauteurCarre + 1), 2.5, 2.5);
        }
    } else if (!FBande.isNull()) {
        p.drawImage(FPosition, 0, FBande);
    }
    return image;
}

void TSXGaugeInfinie::paintEvent(QPaintEvent*)
{
    FArrondi->AppliquerArrondis(true, nullptr);
    QPainter p(this);
    const QColor cadre = QColorDeCouleur(KCouleurCadre);
    p.setPen(cadre);
    p.setBrush(QColorDeCouleur(FCouleurFond));
    // The pen adds one pixel to the outline, hence the - 1. The four points drawn next fill the
    // inner corners, so the frame looks rounded.
    p.drawRect(0, 0, width() - 1, height() - 1);
    for (const QPoint& coin : {QPoint(1, 1), QPoint(1, height() - 2), QPoint(width() - 2, 1),
                               QPoint(width() - 2, height() - 2)})
        p.drawPoint(coin);
    // A stopped gauge shows only its frame and background.
    if (FDemarree)
        p.drawImage(2, 2, ImageFrame());
}

void TSXGaugeInfinie::resizeEvent(QResizeEvent* AEvent)
{
    FArrondi->SetMAJRegion(true);
    QWidget::resizeEvent(AEvent);
}

void TSXGaugeInfinie::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    if (FStartAuto && !FDemarree)
        Start();
    else if (FDemarree)
        FMinuterie->start();
}

void TSXGaugeInfinie::hideEvent(QHideEvent* AEvent)
{
    FMinuterie->stop();
    QWidget::hideEvent(AEvent);
}

} // namespace orv
