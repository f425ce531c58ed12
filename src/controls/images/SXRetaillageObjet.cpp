/*
 * Measures texts with QFontMetrics and resizes buttons and combo boxes from the result. When the
 * charter applies, its font is set before measuring, since the width is taken from the control's
 * own font.
 */
#include "controls/images/SXRetaillageObjet.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace orv {

namespace {
QFont PoliceCharte(bool AGras)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(AGras);
    return police;
}
} // namespace

int TSXRetaillageObjet::LargeurTexteSelonPolice(const QFont& APolice, const QString& ATexte)
{
    return QFontMetrics(APolice).horizontalAdvance(ATexte);
}

int TSXRetaillageObjet::HauteurTexteSelonPolice(const QFont& APolice, const QString& ATexte)
{
    // An empty text has an empty bounding rectangle, so the font's line height stands in for it.
    return ATexte.isEmpty() ? QFontMetrics(APolice).height() : QFontMetrics(APolice).boundingRect(ATexte).height();
}

void TSXRetaillageObjet::RetaillerBoutonPourTexte(QWidget& ABouton, const QString& ATexte, bool ASelonCharte)
{
    if (!ASelonCharte) {
        ABouton.resize(LargeurTexteSelonPolice(ABouton.font(), ATexte), ABouton.height());
        return;
    }
    ABouton.setFont(PoliceCharte(false));
    // A text 40 wide gives 70, raised to 75; one 60 wide gives 90.
    ABouton.resize(std::max(75, LargeurTexteSelonPolice(ABouton.font(), ATexte) + 30), 26);
}

void TSXRetaillageObjet::RetaillerComboFonctionContenu(QComboBox& ACombo, bool ASelonCharte)
{
    if (ASelonCharte) {
        ACombo.setFont(PoliceCharte(true));
        ACombo.resize(ACombo.width(), 20);
    }
    int largeur = 0;
    for (int i = 0; i < ACombo.count(); ++i)
        largeur = std::max(largeur, LargeurTexteSelonPolice(ACombo.font(), ACombo.itemText(i)));
    // With no item selected, an editable combo can still hold a typed text that the loop over the
    // items misses.
    if (ACombo.currentIndex() < 0)
        largeur = std::max(largeur, LargeurTexteSelonPolice(ACombo.font(), ACombo.currentText()));
    ACombo.resize(25 + largeur, ACombo.height());
}

} // namespace orv
