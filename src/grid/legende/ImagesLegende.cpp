/*
 * Draws each legend picture in code, at the size asked for, choosing the shape by name. The
 * background is transparent, and a name that matches no branch gives back an empty picture rather
 * than an error.
 */
#include "grid/legende/ImagesLegende.h"

#include <QPainter>
#include <QPainterPath>

namespace orv {

QImage ImageLegende(const QString& ANom, int AW, int AH)
{
    QImage image(AW, AH, QImage::Format_ARGB32);
    // Needed because a new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect r(0, 0, AW - 1, AH - 1);
    const QColor rouge(0xD0, 0x20, 0x20), bleu(0x20, 0x50, 0xC0), gris(0x60, 0x60, 0x60), vert(0x20, 0x90, 0x30);
    if (ANom == QStringLiteral("JoursFeries")) {
        p.setPen(rouge);
        // Starts left of the image so that the slanted lines also cover its left part. At 9 by 15,
        // x runs from -15 to 6.
        for (int x = -AH; x < AW; x += 3)
            p.drawLine(x, AH - 1, x + AH, 0);
    } else if (ANom == QStringLiteral("PauseDejeuner")) {
        p.fillRect(QRect(0, AH / 2 - 1, AW, 3), vert);
    } else if (ANom == QStringLiteral("Intercours")) {
        p.setPen(QPen(gris, 1, Qt::DashLine));
        p.drawLine(0, AH / 2, AW, AH / 2);
    } else if (ANom == QStringLiteral("Pauses")) {
        p.fillRect(QRect(0, AH / 2 - 1, AW, 2), gris);
    } else if (ANom == QStringLiteral("IncompatibiliteSite")) {
        p.setPen(bleu);
        p.drawLine(0, 0, AW - 1, AH - 1);
        p.drawLine(AW - 1, 0, 0, AH - 1);
    } else if (ANom == QStringLiteral("IncompatibiliteMatiere")) {
        p.setPen(rouge);
        p.drawLine(0, 0, AW - 1, AH - 1);
        p.drawLine(AW - 1, 0, 0, AH - 1);
    } else if (ANom.startsWith(QStringLiteral("Maximum"))) {
        // Bars: one for a day, two for a week, three for the days of a week or of a year.
        const QColor c = ANom.contains(QStringLiteral("Matiere")) ? bleu : rouge;
        int barres = ANom.endsWith(QStringLiteral("Hebdo")) || ANom.contains(QStringLiteral("Semaine")) ? 2 : 1;
        // Comes after the line above to override it: MaximumJoursParSemaine first gets 2, then 3.
        // MaximumDemiJourParSemaine has no "Jours" and keeps 2.
        if (ANom.contains(QStringLiteral("Jours")))
            barres = 3;
        for (int i = 0; i < barres; ++i)
            p.fillRect(QRect(i * 3, AH / 3, 2, AH - AH / 3), c);
    } else if (ANom == QStringLiteral("VerrouRougePetit")) {
        p.setPen(rouge);
        // Qt counts angles in sixteenths of a degree, so this is the upper half circle.
        p.drawArc(QRect(2, 0, AW - 5, AH / 2 + 1), 0, 180 * 16);
        p.fillRect(QRect(1, AH / 2, AW - 2, AH - AH / 2), rouge);
    } else if (ANom == QStringLiteral("PointRougeEnRelief")) {
        p.setBrush(rouge);
        p.setPen(rouge.darker());
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.setPen(Qt::white);
        p.drawPoint(AW / 3, AH / 3);
    }
    return image;
}

} // namespace orv
