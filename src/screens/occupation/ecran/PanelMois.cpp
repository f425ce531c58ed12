/*
 * Lays out and paints a strip of month names above a row of week columns. Definir stores the weeks
 * and the column width and asks for a repaint; paintEvent then has Mois compute the month bands in
 * pixels and NomMois choose a name that fits. The bands are recomputed at each paint, so no cached
 * layout can go stale.
 */
#include "screens/occupation/ecran/PanelMois.h"

#include "platform/rtl/FormatSettings.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>

namespace orv {

TPanelMois::TPanelMois(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("PanelMois"));
}

void TPanelMois::Definir(const TDateTime& APremiereDate, const TypeDomaine& ADomaine, int32_t ALargeurColonne)
{
    FPremiereDate = APremiereDate;
    FDomaine = ADomaine;
    FLargeurColonne = ALargeurColonne;
    update();
}

int32_t TPanelMois::LargeurBande() const
{
    return int32_t(FDomaine.NombreSemaines()) * (FLargeurColonne + 1);
}

std::vector<TPanelMois::TMoisBande> TPanelMois::Mois() const
{
    std::vector<TMoisBande> mois;
    const QDate premiere = FPremiereDate.VersQDate();
    const int32_t pas = FLargeurColonne + 1;
    int32_t colonne = 0;
    for (uint32_t s : FDomaine.EnTableau()) {
        for (int32_t jour = 0; jour < 7; ++jour) {
            // The date follows the week's number while x follows its rank among the shown weeks:
            // week 3 shown first starts 14 days after the first date but at pixel 0.
            const QDate date = premiere.addDays(qint64(7) * (s - 1) + jour);
            const int32_t x = colonne * pas + jour * pas / 7;
            // One pixel before the next day's start, so days meet without gap or overlap. With a
            // step of 45, day 0 covers 0 to 5 and day 1 covers 6 to 11. Below a step of 7 some
            // days get no pixel, and the end falls before the start.
            const int32_t xFin = colonne * pas + (jour + 1) * pas / 7 - 1;
            if (mois.empty() || mois.back().Mois != date.month())
                mois.push_back({x, xFin, date.month()});
            else
                mois.back().Fin = xFin;
        }
        ++colonne;
    }
    return mois;
}

QString TPanelMois::NomMois(const TMoisBande& AMois) const
{
    const TFormatSettings& f = FormatSettingsFrancais();
    const int32_t largeur = AMois.Fin - AMois.Debut + 1;
    const QFontMetrics m(font());
    // Months run from 1 to 12, the name table from 0.
    const QString long_ = f.LongMonthNames[size_t(AMois.Mois - 1)];
    if (m.horizontalAdvance(long_) + 8 <= largeur)
        return long_;
    const QString court = f.ShortMonthNames[size_t(AMois.Mois - 1)];
    return m.horizontalAdvance(court) <= largeur ? court : QString();
}

void TPanelMois::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int32_t hautLigne = height() / 4;
    for (const TMoisBande& m : Mois()) {
        if (m.Fin < m.Debut)
            continue;
        p.drawLine(m.Debut, hautLigne, m.Debut, height());
        p.drawText(QRect(m.Debut, 0, m.Fin - m.Debut + 1, height()), Qt::AlignCenter, NomMois(m));
    }
}

} // namespace orv
