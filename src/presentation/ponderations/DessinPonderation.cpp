/*
 * Draws the current weighting of a base as two right-aligned texts in one cell.
 * FormaterPonderation supplies both texts; the right edge of each zone is then pulled left by an
 * offset measured on its text, so that plain right alignment brings the separators of successive
 * rows under one another. The offsets use the metrics of the painter's current font, so the font
 * must be set before the call.
 */
#include "presentation/ponderations/DessinPonderation.h"

#include "presentation/ponderations/Ponderations.h"
#include "domain/matieres/Ponderation.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/base/BaseXiOV.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace orv {

namespace {

int LargeurDepuis(const QFontMetrics& AMetriques, const QString& ATexte, QChar ASeparateur)
{
    // A text without the separator is measured whole, so it starts where the separators of the
    // other rows stand.
    const qsizetype i = ATexte.indexOf(ASeparateur);
    return AMetriques.horizontalAdvance(i < 0 ? ATexte : ATexte.mid(i));
}

void DessinerADroite(QPainter& APeintre, const QRect& AZone, const QString& ATexte)
{
    APeintre.drawText(AZone, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, ATexte);
}

} // namespace

int DecalageAlignementDecimales(const QFontMetrics& AMetriques, const QString& ATexte)
{
    const QChar separateur = FormatSettingsFrancais().DecimalSeparator;
    const int reference = AMetriques.horizontalAdvance(QString(separateur) + QStringLiteral("000") + IndicateurApproximation());
    const qsizetype i = ATexte.indexOf(separateur);
    return reference - AMetriques.horizontalAdvance(i < 0 ? ATexte : ATexte.mid(i));
}

int DecalageAlignementFraction(const QFontMetrics& AMetriques, const QString& ATexte)
{
    return AMetriques.horizontalAdvance(QStringLiteral("/36000")) - LargeurDepuis(AMetriques, ATexte, QLatin1Char('/'));
}

void DessinerCellulePonderation(TBaseXiOV& ABase, QPainter& APeintre, const QRect& ACellule)
{
    const TypePonderation& p = ABase.XiPonderation()->_Courant()->Contenu;
    const QFontMetrics metriques = APeintre.fontMetrics();
    QString fraction, reel;
    FormaterPonderation(p, TypeFormatPonderationStr::FPFractionSimplifiee, fraction);
    FormaterPonderation(p, TypeFormatPonderationStr::FPReelAvecIndicateurApprox, reel);
    QRect zoneFraction(ACellule.left() + 3, ACellule.top(), 100, ACellule.height());
    zoneFraction.setRight(zoneFraction.right() - DecalageAlignementFraction(metriques, fraction));
    DessinerADroite(APeintre, zoneFraction, fraction);
    // QRect takes a width while right() is inclusive, hence the + 1: a cell from 0 to 259 gives a
    // width of 157 and a right edge of 259. The fraction's zone ends at 102, so the two zones
    // share no pixel.
    QRect zoneReel(ACellule.left() + 103, ACellule.top(), ACellule.right() - (ACellule.left() + 103) + 1,
                   ACellule.height());
    zoneReel.setRight(zoneReel.right() - DecalageAlignementDecimales(metriques, reel));
    DessinerADroite(APeintre, zoneReel, reel);
}

} // namespace orv
