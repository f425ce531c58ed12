/*
 * Drives the identity screens' real widgets from tests: text goes in as key events, so a field's
 * own filters and signals run as under a user's hands.
 */
#include "screens/personnes/identite/testing/SaisieIdentiteEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephones.h"

#include <QLineEdit>
#include <QTest>

namespace orv::test {

void TaperDans(QLineEdit* AEdit, const QString& ATexte)
{
    AEdit->setFocus();
    AEdit->selectAll();
    // Typing an empty text would send no key at all, so Backspace removes the selection instead.
    if (ATexte.isEmpty())
        QTest::keyClick(AEdit, Qt::Key_Backspace);
    else
        QTest::keyClicks(AEdit, ATexte);
}

TSXFlatBoutonImage* BoutonSMSCliquable(const TSXSkinPanelTelephones& APanneau)
{
    auto* ligne = dynamic_cast<TSXSkinPanelTelephoneVisualisation*>(APanneau.Ligne(TypeGenreTelephone::TGTPortable));
    TSXFlatBoutonImage* bouton = ligne ? ligne->InfoBtn() : nullptr;
    // isHidden() tells only of the button's own state, so the window need not be on screen.
    return bouton && !bouton->isHidden() && bouton->isEnabled() ? bouton : nullptr;
}

} // namespace orv::test
