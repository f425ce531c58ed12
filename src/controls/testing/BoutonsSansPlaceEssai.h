#pragma once
// For tests and the screen tour: the skinned buttons of a window that are on show but were laid
// out with no room (a width or height of 0), which the user neither sees nor can click. The
// button has no size hint of its own, so a layout that places it beside a stretch without a size
// squeezes it to nothing; each dialog gives its buttons their size, and this finds the ones left.
// Each line names the button (object name, caption) and its window's title.
//
//   for (const QString& l : test::BoutonsSansPlace(fiche))
//       echecs << l;

#include "controls/boutons/SXbsSkinButton.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace orv::test {

inline QStringList BoutonsSansPlace(const QWidget& AFenetre)
{
    QStringList r;
    if (!AFenetre.isVisible())
        return r;
    // The button class has no meta-object of its own: the children are told apart by their C++ type.
    for (QWidget* w : AFenetre.findChildren<QWidget*>()) {
        auto* bouton = dynamic_cast<TSXbsSkinButton*>(w);
        if (!bouton || !bouton->isVisible() || !bouton->rect().isEmpty())
            continue;
        // The named parents, so that a button with neither name nor caption can be found.
        QStringList parents;
        for (const QWidget* p = bouton->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (!p->objectName().isEmpty())
                parents << p->objectName();
        r << QStringLiteral("bouton sans place : %1 « %2 » (%3×%4) sous %5 dans « %6 » (%7)")
                 .arg(bouton->objectName(), bouton->Caption())
                 .arg(bouton->width())
                 .arg(bouton->height())
                 .arg(parents.join(QLatin1Char('/')), bouton->window()->windowTitle(), bouton->window()->objectName());
    }
    return r;
}

// The same over every top-level window on show.
inline QStringList BoutonsSansPlaceMontres(const QList<QWidget*>& AFenetres)
{
    QStringList r;
    for (const QWidget* f : AFenetres)
        if (f->isWindow())
            r << BoutonsSansPlace(*f);
    r.removeDuplicates();
    return r;
}

} // namespace orv::test
