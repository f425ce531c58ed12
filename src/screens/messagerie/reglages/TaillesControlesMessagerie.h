#pragma once
// The skinned check boxes, radio buttons, buttons and title bullets give no size of their own to
// the layouts of the mail settings: each gets the room its caption needs, so that the layouts
// stack them without overlap.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXCustomCBRB.h"

#include <QFontMetrics>

#include <algorithm>

namespace orv {

// Room of the box or the bullet before the caption, and the height of one line.
struct TTaillesControlesMessagerie
{
    int MargeCase = 28;
    int HauteurCase = 20;
    int MargeBouton = 30;
    int HauteurBouton = 25;
};

inline void TaillerCaseMessagerie(TSXCustomCBRB* ACase, const TTaillesControlesMessagerie& ATailles = {})
{
    const QFontMetrics mesures = ACase->fontMetrics();
    ACase->setMinimumSize(mesures.horizontalAdvance(ACase->Caption()) + ATailles.MargeCase,
                          std::max(ATailles.HauteurCase, mesures.height() + 6));
}

inline void TaillerBoutonMessagerie(TSXbsSkinButton* ABouton, const TTaillesControlesMessagerie& ATailles = {})
{
    // The skin's font, set later, is wider than the default one: a quarter more room.
    ABouton->setMinimumSize(ABouton->fontMetrics().horizontalAdvance(ABouton->Caption()) * 5 / 4 + ATailles.MargeBouton,
                            ATailles.HauteurBouton);
}

// A title bullet or a caption of that text.
inline void TaillerTitreMessagerie(QWidget* ATitre, const QString& ATexte, const TTaillesControlesMessagerie& ATailles = {})
{
    ATitre->setMinimumSize(ATitre->fontMetrics().horizontalAdvance(ATexte) + ATailles.MargeCase, ATailles.HauteurCase);
}

} // namespace orv
