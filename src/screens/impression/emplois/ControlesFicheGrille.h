#pragma once
// The controls the grid print dialogs lay on their pages, over the dialogs' shared makers
// (controls/mobilier/ControlesFiche.h): a control named and placed on its parent, a check box or
// a radio button with its caption at the pages' row height, a group box whose caption is framed
// by one blank on each side, and a frame's panel lent to one of the dialog's group boxes.
//
//   auto* c = CaseFiche(page, "CheckBoxVoeux", QStringLiteral("Voeux (++)"), 10, 10);
//   PreterPanneau(cadre->PanelPolice, GroupBoxPolice);
//
// Threads: the user-interface thread only.

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace orv {

// A control named and placed on its parent, which owns it (ControlesFiche.h's Controle).
template <class TControle>
TControle* ControleFiche(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    return Controle<TControle>(AParent, ANom, AGeometrie);
}

inline TSXSkinCheckBox* CaseFiche(QWidget* AParent, const char* ANom, const QString& ACaption, int AX, int AY,
                                  int ALargeur = 300)
{
    return Case(AParent, ANom, ACaption, QRect(AX, AY, ALargeur, 20));
}

inline TSXSkinRadioButton* RadioFiche(QWidget* AParent, const char* ANom, const QString& ACaption, int AX, int AY,
                                      int ALargeur = 300)
{
    return Radio(AParent, ANom, ACaption, QRect(AX, AY, ALargeur, 20));
}

// The caption as given (not trimmed), one blank on each side.
inline TSXSkinGroupBox* GroupeFiche(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    return Groupe(AParent, ANom, QLatin1Char(' ') + ACaption + QLatin1Char(' '), AGeometrie);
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
