/*
 * Builds a ready-to-place column chooser in one call and returns a pointer the caller must not
 * delete. With a null AParent nothing would own the control.
 */
#include "screens/dialogues/TransfertColonnes.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

TSXSkinTransfert* CreerTransfertColonnes(QWidget* AParent, int ALargeurMin, int AHauteurMin)
{
    auto* transfert = FairePossede<TSXSkinTransfert>(AParent).release(); // owned by its parent
    transfert->setMinimumSize(ALargeurMin, AHauteurMin);
    transfert->SetPanelUpDownVisible(true);
    transfert->BtnAjouter()->SetCaption(QStringLiteral(">>"));
    transfert->BtnEnlever()->SetCaption(QStringLiteral("<<"));
    transfert->BtnTous()->SetCaption(Txt_(u"SupConstTous1"));
    transfert->BtnAucun()->SetCaption(Txt_(u"SupConstAucun1"));
    // One loop sets both lists so that their heading row and scrolling cannot drift apart.
    for (TSXSkinListe* liste : {transfert->FenetreOrigine(), transfert->FenetreDestination()}) {
        liste->SetScrollBars(TScrollStyle::ssVertical);
        liste->SetFixedRows(1);
    }
    return transfert;
}

} // namespace orv
