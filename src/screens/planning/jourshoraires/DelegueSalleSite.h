#pragma once
// The lines of a room list whose rooms have a site: the site's colour as a small triangle before
// the room's name (outlined in white), as the course lists show a room's site. A line without a
// colour in RoleCouleurSite is drawn as any line.
//
//   ligne->setData(RoleCouleurSite, QColor(Qt::red));
//   liste->setItemDelegate(new TDelegueSalleSite(liste));

#include <QStyledItemDelegate>

namespace orv {

// The item data role holding the site's colour (a QColor).
inline constexpr int RoleCouleurSite = Qt::UserRole + 2;

class TDelegueSalleSite : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
};

} // namespace orv
