#pragma once
// The child controls of the identity screens: made owned by their parent and named, so that
// tests find them by name.

#include "platform/rtl/Possede.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <memory>

namespace orv {

template <class T>
T* CreerControleIdentite(QWidget* AParent, const char* ANom)
{
    T* w = FairePossede<T>(AParent).release();
    w->setObjectName(QString::fromLatin1(ANom));
    return w;
}

// A label that shows its text as it is.
inline QLabel* CreerLabelIdentite(QWidget* AParent, const char* ANom)
{
    QLabel* l = CreerControleIdentite<QLabel>(AParent, ANom);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace orv
