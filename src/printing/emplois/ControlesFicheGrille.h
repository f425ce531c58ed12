#pragma once
// The controls the grid print dialogs lay on their pages: a control named and placed on its
// parent, a check box or a radio button with its caption, a group box whose caption is framed by
// one blank on each side, and a frame's panel lent to one of the dialog's group boxes.
//
//   auto* c = CaseFiche(page, "CheckBoxVoeux", QStringLiteral("Voeux (++)"), 10, 10);
//   PreterPanneau(cadre->PanelPolice, GroupBoxPolice);
//
// Threads: the user-interface thread only.

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace orv {

template <class TControle>
TControle* ControleFiche(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    TControle* c = FairePossede<TControle>(AParent).release();
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    return c;
}

inline TSXSkinCheckBox* CaseFiche(QWidget* AParent, const char* ANom, const QString& ACaption, int AX, int AY,
                                  int ALargeur = 300)
{
    auto* c = ControleFiche<TSXSkinCheckBox>(AParent, ANom, QRect(AX, AY, ALargeur, 20));
    c->SetCaption(ACaption);
    return c;
}

inline TSXSkinRadioButton* RadioFiche(QWidget* AParent, const char* ANom, const QString& ACaption, int AX, int AY,
                                      int ALargeur = 300)
{
    auto* r = ControleFiche<TSXSkinRadioButton>(AParent, ANom, QRect(AX, AY, ALargeur, 20));
    r->SetCaption(ACaption);
    return r;
}

inline TSXSkinGroupBox* GroupeFiche(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    auto* g = ControleFiche<TSXSkinGroupBox>(AParent, ANom, AGeometrie);
    g->SetCaption(QLatin1Char(' ') + ACaption + QLatin1Char(' '));
    return g;
}

// The panel moves into the group, below its caption; nothing when either is missing.
inline void PreterPanneau(QWidget* APanneau, QWidget* AGroupe, int AY = 18)
{
    if (!APanneau || !AGroupe)
        return;
    APanneau->setParent(AGroupe);
    APanneau->move(6, AY);
    APanneau->show();
}

} // namespace orv
