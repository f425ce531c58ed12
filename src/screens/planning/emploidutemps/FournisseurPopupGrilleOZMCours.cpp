/*
 * Extends the course grid's pop-up menu with the questions about placed and unplaced courses for
 * the clicked cell. The base provider builds the menu, then the items are inserted, each carrying
 * the cell its click handler needs. The booking-request provider gives no menu.
 */
#include "screens/planning/emploidutemps/FournisseurPopupGrilleOZMCours.h"

#include "screens/planning/cadres/FrameGrille.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillevue/SXGrille.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <memory>

namespace orv {

TFournisseurPopupGrilleOZMCours::TFournisseurPopupGrilleOZMCours(TFrameGrille* AFrame)
    : TFournisseurPopupGrilleCours(AFrame), FFrame(AFrame)
{
}

TSXPopupMenu* TFournisseurPopupGrilleOZMCours::GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule)
{
    TSXPopupMenu* menu = TFournisseurPopupGrilleCours::GetPopupGrille(ASender, ACellule);
    if (menu == nullptr)
        return menu;
    TypeRessourceEx ressource = RessourceVide();
    TypeDomaine semaines;
    if (ASender) {
        // Either interface may be absent from the grid's information; the resource then stays
        // empty, or the weeks keep their default value.
        if (auto* r = dynamic_cast<IContexteGrilleRessourceStd*>(&ASender->InfoGrille()))
            ressource = r->GetRessourceTranche(ACellule.Tranche);
        if (auto* d = dynamic_cast<IContexteGrilleDomaineStd*>(&ASender->InfoGrille()))
            semaines = d->GetDomaineGrille();
    }
    // Before the menu's last two items, which stay last.
    const QList<QAction*> actions = menu->actions();
    // Of five items, this is the one at index 3. With fewer than two items it is null, and
    // insertAction then appends.
    QAction* avant = actions.size() >= 2 ? actions[actions.size() - 2] : nullptr;
    TFrameGrille* frame = FFrame;

    auto* places = FairePossede<TMenuItemGrilleOV>(menu).release(); // owned by the menu
    places->setText(Txt_(u"EcraffGrillZoomQuelCoursParmiLesPlaces"));
    places->setObjectName(QStringLiteral("QuelCoursParmiLesPlaces"));
    places->FCellule = ACellule;
    // The item is passed to its own handler, which finds the clicked cell in it. The frame is
    // captured as a bare pointer and must outlive the menu.
    QObject::connect(places, &QAction::triggered, [frame, places] {
        if (frame)
            frame->CoursPlacerALaPlaceClick(places);
    });
    menu->insertAction(avant, places);

    if (!ressource.EstInvalide()) {
        auto* nonPlaces = FairePossede<TMenuItemGrilleOV>(menu).release(); // owned by the menu
        nonPlaces->setText(Txt_(u"EcraffGrillZoomQuelCoursParmiLesNonPlaces"));
        nonPlaces->setObjectName(QStringLiteral("QuelCoursParmiLesNonPlaces"));
        nonPlaces->FCellule = ACellule;
        nonPlaces->FRessourceEx = ressource;
        nonPlaces->setEnabled(frame != nullptr && frame->CoursNonPlacesAAfficher(ressource, semaines));
        QObject::connect(nonPlaces, &QAction::triggered, [frame, nonPlaces] {
            if (frame)
                frame->AfficherCoursNonPlacerALaPlaceClick(nonPlaces);
        });
        // Inserted before the same item as the first question, so it comes just after that
        // question.
        menu->insertAction(avant, nonPlaces);
    }
    return menu;
}

// The null result means no menu; the base provider is not called.
TSXPopupMenu* TFournisseurPopupGrilleOZMDemandeReservationCours::GetPopupGrille(TSXGrille*, const TypeCelluleMaster&)
{
    return nullptr;
}

} // namespace orv
