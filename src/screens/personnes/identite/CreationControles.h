#pragma once
// The child controls of the identity screens: made owned by their parent and named, so that
// tests find them by name.

#include "platform/rtl/Possede.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace orv {

class TSXbsSkinButton;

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

// The box's "Valider" button (its default) and "Annuler" button (its cancel), named ANom, AClic on
// a click.
TSXbsSkinButton* CreerBoutonValiderIdentite(QWidget* AParent, const char* ANom, std::function<void()> AClic);
TSXbsSkinButton* CreerBoutonAnnulerIdentite(QWidget* AParent, const char* ANom, std::function<void()> AClic);

} // namespace orv
