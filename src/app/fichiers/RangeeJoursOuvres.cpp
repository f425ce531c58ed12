/*
 * Paints the seven days as cells of equal width and turns a left click into a change of the day
 * set. A press goes through ColonneEn, which gives a column or -1, then CliquerColonne, which
 * edits FJours and asks for the repaint that shows it. Columns count from 0 and days from 1, so
 * each passage from one to the other adds one.
 */
#include "app/fichiers/RangeeJoursOuvres.h"

#include "runtime/traduction/Dictionnaire.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

namespace {

// The short names of the days, from the language module when it knows them.
QString NomCourtJour(int AJour)
{
    static const char* const cles[] = {"SupConstLun.4", "SupConstMar.4", "SupConstMer.4", "SupConstJeu.4",
                                       "SupConstVen.4", "SupConstSam.4", "SupConstDim.4"};
    static const char* const noms[] = {"Lun.", "Mar.", "Mer.", "Jeu.", "Ven.", "Sam.", "Dim."};
    const QString t = Txt_(QString::fromLatin1(cles[AJour - 1]));
    return t.isEmpty() ? QString::fromUtf8(noms[AJour - 1]) : t;
}

} // namespace

TRangeeJoursOuvres::TRangeeJoursOuvres(QWidget* AParent) : QWidget(AParent)
{
    setFixedSize(sizeHint());
}

QSize TRangeeJoursOuvres::sizeHint() const
{
    // 7 * 47 + 1 = 330: the extra pixel holds the right border of the last cell.
    return {7 * LargeurColonne + 1, 24};
}

void TRangeeJoursOuvres::SetJours(TypeEnsembleJoursOV AJours)
{
    FJours = AJours;
    update();
}

int TRangeeJoursOuvres::ColonneEn(const QPoint& APoint) const
{
    // A negative x must go before the division, which truncates towards zero: -5 / 47 would give
    // Monday's column.
    if (APoint.x() < 0 || APoint.y() < 0 || APoint.y() >= height())
        return -1;
    const int colonne = APoint.x() / LargeurColonne;
    return colonne < 7 ? colonne : -1;
}

void TRangeeJoursOuvres::CliquerColonne(int AColonne)
{
    // Refuses both Monday (0) and the -1 of a click outside.
    if (AColonne < 1 || AColonne > 6)
        return;
    const uint32_t jour = uint32_t(AColonne + 1);
    if (FJours.Contient(jour))
        FJours.Exclure(jour);
    else
        FJours.Inclure(jour);
    update();
}

void TRangeeJoursOuvres::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int c = 0; c < 7; ++c) {
        const QRect cellule(c * LargeurColonne, 0, LargeurColonne, height() - 1);
        p.fillRect(cellule, FJours.Contient(uint32_t(c + 1)) ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
        p.setPen(Qt::black);
        p.drawRect(cellule);
        p.drawText(cellule.adjusted(2, 1, -2, -1), Qt::AlignCenter, NomCourtJour(c + 1));
    }
}

void TRangeeJoursOuvres::mousePressEvent(QMouseEvent* AEvenement)
{
    if (AEvenement->button() == Qt::LeftButton)
        CliquerColonne(ColonneEn(AEvenement->position().toPoint()));
}

} // namespace orv
