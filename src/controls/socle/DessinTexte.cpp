#include "controls/socle/DessinTexte.h"

#include "controls/socle/Canevas.h"

#include <QFontMetrics>
#include <QRect>

namespace orv {

namespace {
constexpr int32_t CouleurTexteInactif = 0x00808080;
}

void DessinerTexteCentreMultiligne(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte, bool AActif)
{
    ACanevas.RemplirRectangle(ARect);
    const int32_t couleur = ACanevas.CouleurPolice;
    if (!AActif)
        ACanevas.CouleurPolice = CouleurTexteInactif;
    ACanevas.DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_WORDBREAK, ATexte);
    ACanevas.CouleurPolice = couleur;
}

int HauteurTexteMultiligne(const TCanevas& ACanevas, int ALargeur, const QString& ATexte)
{
    return ACanevas.Metriques()
        .boundingRect(QRect(0, 0, ALargeur, 100000), Qt::AlignHCenter | Qt::TextWordWrap, ATexte)
        .height();
}

void DessinerTexteCelluleAvecMarges(TCanevas& ACanevas, const QRect& ARect, int AMargeHorizontale, uint32_t AFlags,
                                    const QString& ATexte, int AMargeHaut)
{
    ACanevas.RemplirRectangle(ARect);
    QRect r = ARect.adjusted(AMargeHorizontale, AMargeHaut, -AMargeHorizontale, 0);
    ACanevas.DessinerTexte(r, AFlags, ATexte);
}

} // namespace orv
