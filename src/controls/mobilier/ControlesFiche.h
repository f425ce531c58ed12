#pragma once
// The controls a dialog lays on its pages by hand: a control named and placed on its parent (which
// owns it), a group box, a check box or a radio button with its caption, and a caption framed by
// one blank on each side, as the group boxes show the texts read from a key.
//
//   auto* g = Groupe(page, "GroupBoxDisposition", EntreBlancs(TxtOuDefaut(u"Cle", QStringLiteral("Disposition"))),
//                    QRect(0, 0, 300, 44));
//   auto* c = Case(g, "CheckBoxParPage", QStringLiteral("Une page par ressource"), QRect(10, 18, 280, 18));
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
TControle* Controle(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    TControle* c = FairePossede<TControle>(AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    return c;
}

inline TSXSkinGroupBox* Groupe(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    auto* g = Controle<TSXSkinGroupBox>(AParent, ANom, AGeometrie);
    g->SetCaption(ACaption);
    return g;
}

inline TSXSkinCheckBox* Case(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    auto* c = Controle<TSXSkinCheckBox>(AParent, ANom, AGeometrie);
    c->SetCaption(ACaption);
    return c;
}

inline TSXSkinRadioButton* Radio(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    auto* r = Controle<TSXSkinRadioButton>(AParent, ANom, AGeometrie);
    r->SetCaption(ACaption);
    return r;
}

// The text trimmed, then one blank before and after.
inline QString EntreBlancs(const QString& ATexte)
{
    return QLatin1Char(' ') + ATexte.trimmed() + QLatin1Char(' ');
}

} // namespace orv
