#pragma once
// The skinned check boxes, radio buttons, buttons and title bullets give no size of their own to
// the layouts of the mail settings: each gets the room its caption needs, so that the layouts
// stack them without overlap.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXCustomCBRB.h"

#include <QFontMetrics>
#include <QLayout>

#include <algorithm>

namespace orv {

// Room of the box or the bullet before the caption, and the height of one line.
struct TTaillesControlesMessagerie
{
    int MargeCase = 28;
    int HauteurCase = 20;
    int MargeBouton = 30;
    int HauteurBouton = 25;
    // The layouts are tight: the whole dialog fits the program's smallest screen (1024 x 768).
    int Espacement = 3;
    int MargeGroupe = 8;
    // Below the caption a group draws along its top.
    int MargeTitreGroupe = 18;
};

// A group's layout, under its caption.
inline void DisposerGroupeMessagerie(QLayout* ADisposition, const TTaillesControlesMessagerie& ATailles = {})
{
    ADisposition->setSpacing(ATailles.Espacement);
    ADisposition->setContentsMargins(ATailles.MargeGroupe, ATailles.MargeTitreGroupe, ATailles.MargeGroupe,
                                     ATailles.Espacement);
}

// A layout inside another, without margins of its own.
inline void DisposerSansMargeMessagerie(QLayout* ADisposition, const TTaillesControlesMessagerie& ATailles = {})
{
    ADisposition->setSpacing(ATailles.Espacement);
    ADisposition->setContentsMargins(0, 0, 0, 0);
}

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
