/*
 * Extends the course grids' pop-up menu with one item that removes the clicked row's resource from
 * the general planning. The base class builds the menu; this class adds its item only when the
 * grid's information can name the resource of a row, and a click goes back to the frame.
 */
#include "screens/planning/plannings/FournisseurPopupGrilleGeneralCours.h"

#include "screens/planning/plannings/FrameGrillePlanningGeneral.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillevue/SXGrille.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <memory>

namespace orv {

TFournisseurPopupGrilleGeneralCours::TFournisseurPopupGrilleGeneralCours(TFrameGrillePlanningGeneral* AFrame)
    : TFournisseurPopupGrilleCours(AFrame), FFrame(AFrame)
{
}

TSXPopupMenu* TFournisseurPopupGrilleGeneralCours::GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule)
{
    TSXPopupMenu* menu = TFournisseurPopupGrilleCours::GetPopupGrille(ASender, ACellule);
    if (menu == nullptr || ASender == nullptr)
        return menu;
    auto* contexte = dynamic_cast<IContexteGrilleRessourceStd*>(&ASender->InfoGrille());
    if (contexte == nullptr)
        return menu;
    auto* enlever = FairePossede<TMenuItemGrilleOV>(menu).release(); // owned by the menu
    enlever->setText(Txt_(u"SupConstEnlever1"));
    enlever->setObjectName(QStringLiteral("EnleverRessource"));
    enlever->setEnabled(true);
    // The item carries the cell and its resource from the moment the menu is built, because the
    // frame's handler receives nothing but the item.
    enlever->FCellule = ACellule;
    enlever->FRessourceEx = contexte->GetRessourceTranche(ACellule.Tranche);
    // The guarded pointer becomes null if the frame is destroyed while the menu is still there,
    // and the click then does nothing.
    QPointer<TFrameGrillePlanningGeneral> frame = FFrame;
    QObject::connect(enlever, &QAction::triggered, [frame, enlever] {
        if (frame)
            frame->EnleverRessourceClick(enlever);
    });
    menu->addAction(enlever);
    return menu;
}

} // namespace orv
