/*
 * Paints a list line with its site's colour as a triangle before the text. The style draws the
 * background and selection with the text emptied, then the name and triangle are drawn on top from
 * one computed layout.
 */
#include "screens/planning/jourshoraires/DelegueSalleSite.h"

#include "presentation/affichage/AffichageSites.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace orv {

void TDelegueSalleSite::paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    // A line without the role gives an invalid colour and takes the standard painting.
    const QColor couleur = AIndex.data(RoleCouleurSite).value<QColor>();
    if (!couleur.isValid()) {
        QStyledItemDelegate::paint(APeintre, AOption, AIndex);
        return;
    }
    QStyleOptionViewItem option(AOption);
    initStyleOption(&option, AIndex);
    const QString nom = option.text;
    // The line's background and selection as the style draws them, the text laid out here.
    option.text.clear();
    QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, APeintre, option.widget);

    APeintre->save();
    APeintre->setFont(option.font);
    const TypeDispositionTriangle d =
        DispositionSiteAvecTriangle(QFontMetrics(option.font), option.rect, true, true, nom);
    const bool selectionnee = (option.state & QStyle::State_Selected) != 0;
    APeintre->setPen(option.palette.color(selectionnee ? QPalette::HighlightedText : QPalette::Text));
    // The text rectangle is stretched to the right edge of the line, so the name may use the width
    // left there.
    APeintre->drawText(d.RectTexte.adjusted(0, 0, option.rect.right() - d.RectTexte.right(), 0),
                       Qt::AlignLeft | Qt::AlignVCenter, nom);
    if (d.AvecTriangle) {
        APeintre->setPen(QPen(couleur));
        APeintre->setBrush(QBrush(couleur));
        APeintre->drawPolygon(d.Triangle);
        APeintre->setPen(QPen(Qt::white));
        // No brush for the outline, or it would paint over the coloured triangle.
        APeintre->setBrush(Qt::NoBrush);
        APeintre->drawPolygon(d.Contour);
    }
    APeintre->restore();
}

} // namespace orv
