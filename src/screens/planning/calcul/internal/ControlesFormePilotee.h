#pragma once
// What the calculation and solution windows build alike: a label placed in their client, a push
// button on their bottom row, and the defaults of what their context leaves empty.

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/calcul/ContexteFenetreCalcul.h"
#include "solver/placement/EnvironnementSolveur.h"

#include <QLabel>

namespace orv {

// A label one line high at (AX, AY), ALargeur wide, its text centred vertically.
inline QLabel* LibelleForme(QWidget* AParent, int AX, int AY, int ALargeur, Qt::Alignment AAlignement = Qt::AlignLeft)
{
    auto* l = FairePossede<QLabel>(AParent).release(); // owned by its parent
    l->setGeometry(AX, AY, ALargeur, 18);
    l->setAlignment(AAlignement | Qt::AlignVCenter);
    return l;
}

// A button of the bottom row of a client AHauteurClient high, at AX, ALargeur wide.
inline TSXbsSkinButton* BoutonForme(QWidget* AClient, int AHauteurClient, int AX, int ALargeur)
{
    auto* b = FairePossede<TSXbsSkinButton>(AClient).release(); // owned by the client
    b->SetUseSkinSize(false);
    b->setGeometry(AX, AHauteurClient - 34, ALargeur, 26);
    return b;
}

// The defaults both contexts share: every week, the solver's own fixed-course splitting, no
// display to refresh.
inline void CompleterContexteForme(TContexteFenetreCalcul& C)
{
    if (!C.DomainePeriodeActive)
        C.DomainePeriodeActive = [] { return DomainePlein; };
    if (!C.FractionnerCoursFixes)
        C.FractionnerCoursFixes = [] { return DonnerEnvironnementSolveur().FractionnerCoursFixes(); };
    if (!C.RafraichirAffichageCourant)
        C.RafraichirAffichageCourant = [] {};
}

} // namespace orv
