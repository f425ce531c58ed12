#pragma once
// Text sizes in a font, and controls sized to their text by the program's graphic charter.

#include <QString>

class QComboBox;
class QFont;
class QWidget;

namespace orv {

class TSXRetaillageObjet
{
public:
    static int LargeurTexteSelonPolice(const QFont& APolice, const QString& ATexte);
    static int HauteurTexteSelonPolice(const QFont& APolice, const QString& ATexte);
    // By the charter: "Arial" 8 points, height 26, width the text's width + 30 and at least 75;
    // otherwise the width of the text alone.
    static void RetaillerBoutonPourTexte(QWidget& ABouton, const QString& ATexte, bool ASelonCharte);
    // Width 25 + the widest item (and the current text when no item is selected); by the charter
    // also "Arial" bold 8 points and height 20.
    static void RetaillerComboFonctionContenu(QComboBox& ACombo, bool ASelonCharte);
};

} // namespace orv
