#pragma once
// ControleNomme<T>: a control a screen builds by hand, made on its parent (which owns it) under
// the object name the tests and the skin find it by. Its size and place are left to the screen's
// own layout.
//
//   BtnFermer = ControleNomme<TSXbsSkinButton>(Client(), "BtnFermer");
//
//   FLabelDu = LibelleNomme(FPanelDates, "LabelDu", Txt_(u"SupConstDu"));
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace orv {

template <class TControle>
TControle* ControleNomme(QWidget* AParent, const char* ANom)
{
    TControle* c = FairePossede<TControle>(AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    return c;
}

// A label made so, showing that text.
inline QLabel* LibelleNomme(QWidget* AParent, const char* ANom, const QString& ATexte)
{
    QLabel* l = ControleNomme<QLabel>(AParent, ANom);
    l->setText(ATexte);
    return l;
}

} // namespace orv
