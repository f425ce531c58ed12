#include "controls/mobilier/SXbsSkinTabSheet.h"

#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace orv {

TSXbsSkinTabSheet::TSXbsSkinTabSheet(QWidget* AParent) : QWidget(AParent)
{
    SetBorderWidth(5);
}

QString TSXbsSkinTabSheet::NomImageClientSkin()
{
    return QStringLiteral("Client");
}

TSXbsSkinPageControl* TSXbsSkinTabSheet::PageControl() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* pages = dynamic_cast<TSXbsSkinPageControl*>(w))
            return pages;
    return nullptr;
}

void TSXbsSkinTabSheet::SetBorderWidth(int AValeur)
{
    int largeur = AValeur;
    if (const TSXbsSkinPageControl* pages = PageControl()) {
        const TSXCustomArrondi& arrondi = pages->Arrondi();
        largeur = std::max(largeur, arrondi.LargeurBordure() + int(std::lround(arrondi.RayonCourbure() * 0.3)));
    }
    FBorderWidth = largeur;
    setContentsMargins(largeur, largeur, largeur, largeur);
}

void TSXbsSkinTabSheet::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    const TSXbsSkinPageControl* pages = PageControl();
    if (!pages)
        return;
    QPainter p(this);
    // A skin with a client picture covers the page with it, repeated from the top-left corner.
    if (const TSXbsSkinData* skin = pages->SkinData())
        if (const QImage* client = skin->ImageActive(NomImageClientSkin()); client && !client->isNull()) {
            p.drawTiledPixmap(rect(), QPixmap::fromImage(*client));
            return;
        }
    const int32_t couleur = pages->SkinData() ? pages->CouleurFond() : CouleurVersRGB(CouleurSysteme | 15);
    p.fillRect(rect(), QColorDeCouleur(couleur));
}

void TSXbsSkinTabSheet::changeEvent(QEvent* AEvenement)
{
    QWidget::changeEvent(AEvenement);
    // The tab shows the page's state. Only the tab is set: setting the page from here would
    // disable it for good when the window is disabled for a while (a waiting box), the page
    // then staying disabled once the window is enabled again.
    if (AEvenement->type() == QEvent::EnabledChange)
        if (TSXbsSkinPageControl* pages = PageControl()) {
            const int indice = pages->indexOf(this);
            if (indice >= 0)
                pages->Barre().setTabEnabled(indice, isEnabled());
        }
}

} // namespace orv
