/*
 * Draws a progress bar from a skin picture, and falls back to the plain QProgressBar when there is
 * no skin record or picture. LireEnregistrement takes a private copy of the picture and recolours
 * it, SetSXCouleur recolours that same copy again, and paintEvent draws both the background and
 * the filled part from it. FSXCouleur must therefore name the colour the copy currently holds.
 */
#include "controls/boutons/SXbsSkinGauge.h"

#include "controls/boutons/ContourArrondi.h"
#include "controls/boutons/ImageSkin.h"
#include "controls/couleurs/UtilitairesCouleur.h"

#include <QPainter>

#include <algorithm>

namespace orv {

TSXbsSkinGauge::TSXbsSkinGauge(QWidget* AParent) : TControleSkinPack<QProgressBar>(QStringLiteral("gauge"), AParent)
{
    resize(width(), 17);
}

void TSXbsSkinGauge::LireEnregistrement(const TEnregistrementSkin& AEnregistrement)
{
    const QImage* source = ImageSkin();
    // A copy already taken is kept, since it may carry a recolouring that a fresh one would lose.
    if (!source || !FImage.isNull())
        return;
    FImage = source->copy();
    QImage progression = FImage.copy(AEnregistrement.ProgressRect);
    if (progression.isNull())
        return;
    FCouleurDominante = TUtilitairesCouleur::CouleurDominante(progression);
    if (FSXCouleur != FCouleurDominante)
        TSXbsSkinData::ChangeCouleurBitmap(FImage, FCouleurDominante, FSXCouleur, false);
}

void TSXbsSkinGauge::SetSXCouleur(int32_t ACouleur)
{
    if (ACouleur == FSXCouleur)
        return;
    // Recolours from the former colour, so this has to run before FSXCouleur is overwritten.
    if (SkinData() && !FImage.isNull())
        TSXbsSkinData::ChangeCouleurBitmap(FImage, FSXCouleur, ACouleur, false);
    FSXCouleur = ACouleur;
    update();
}

void TSXbsSkinGauge::InitialiserLimites(int AMin, int AMax, int AVal)
{
    // std::clamp needs ordered bounds, so the maximum is raised first: (10, 5, 7) gives the range
    // 10 to 10 and the value 10.
    AMax = std::max(AMax, AMin);
    setRange(AMin, AMax);
    setValue(std::clamp(AVal, AMin, AMax));
    update();
}

void TSXbsSkinGauge::ChangeSkinData()
{
    AppliquerContourArrondi(*this, Enregistrement() != nullptr);
}

void TSXbsSkinGauge::resizeEvent(QResizeEvent* AEvent)
{
    QProgressBar::resizeEvent(AEvent);
    AppliquerContourArrondi(*this, Enregistrement() != nullptr);
}

void TSXbsSkinGauge::paintEvent(QPaintEvent* AEvent)
{
    const TEnregistrementSkin* e = Enregistrement();
    if (!e || FImage.isNull()) {
        QProgressBar::paintEvent(AEvent);
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, AvecMagentaTransparent(ConstruireImageSkin(FImage, e->SkinRect, *e, size())));
    const int etendue = maximum() - minimum();
    // The product is computed in 64 bits so that large values cannot overflow; an empty range
    // fills nothing instead of dividing by zero. Width 200, range 0 to 100 and value 25 give 50
    // pixels.
    const int plein = etendue > 0 ? int(qint64(width()) * (value() - minimum()) / etendue) : 0;
    if (plein > 0)
        p.drawImage(QRect(0, 0, plein, height()), FImage, e->ProgressRect);
    if (isTextVisible()) {
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
}

} // namespace orv
