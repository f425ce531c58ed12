#pragma once
// What the two dialogs printing the students of resources (promotions, groups) share: the
// controls they place by name and geometry, a group box's caption between blanks, and the
// print parameters of their rows (the layout chosen, the date and family of the students'
// display, the sort of the students' list and the columns printed). Each dialog adds its
// differences only.
//
//   auto* boite = ControleFicheEleves<TSXSkinGroupBox>(this, "GroupBoxDisposition", QRect(0, 0, 500, 62));
//   TParametresImpressionDiplomeEleve p = ParametresFicheEleves(monde, true, true, 60, imprimee);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace orv {

class IMondeImpressionDiplomeEleve;

// A control owned by AParent, named and placed.
template <class TControle>
TControle* ControleFicheEleves(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    TControle* c = FairePossede<TControle>(AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    return c;
}

// A group box's caption, a blank either side so the frame's line stays off the text.
QString EntreBlancsFicheEleves(const QString& ATexte);

// The rows' parameters: the layout, at least one line a page, the students' display's date,
// the world's family settings and the students' list sort (name then first name where none is
// set); the columns visible are those AColonneImprimee tells by name.
TParametresImpressionDiplomeEleve ParametresFicheEleves(IMondeImpressionDiplomeEleve& AMonde, bool AUneListeParRessource,
                                                        bool AUneListeParPage, int32_t ALignesParPage,
                                                        const std::function<bool(const QString&)>& AColonneImprimee);

} // namespace orv
