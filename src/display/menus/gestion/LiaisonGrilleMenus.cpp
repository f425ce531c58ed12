/*
 * Routes grid commands of the menus to whichever grid-frame set is bound at the moment of the
 * click. The constructor connects the clicks and installs the enabling hooks once; both look at
 * FEnsemble when they are called, so changing the set needs no new connection. The destructor
 * replaces what it left in the menu form, which outlives it.
 */
#include "display/menus/gestion/LiaisonGrilleMenus.h"

#include "display/menus/EcrMenus.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QObject>

namespace orv {

TLiaisonGrilleMenus::TLiaisonGrilleMenus(TFicheMenus& AMenus) : FMenus(AMenus), FConnexions(FairePossede<QObject>())
{
    // Items without a handler of their own in the menus' table: their clicks come here once and
    // go to whichever set is bound at the time.
    const struct
    {
        const char16_t* Item;
        void (IEnsembleGrilleMenus::*Action)();
    } items[] = {
        {u"CmdQuelCoursPlacePermuter", &IEnsembleGrilleMenus::CoursPermutableClick},
        {u"CmdImprimerFeuillePresence", &IEnsembleGrilleMenus::ImprimerFeuillePresenceClick},
        {u"CmdSelectionnerLesCoursDeLaGrille", &IEnsembleGrilleMenus::SelectionnerLesCoursDeLaPremiereGrilleClick},
        {u"CmdPermuterDeuxCours", &IEnsembleGrilleMenus::PermuterDeuxCoursClick},
        {u"CmdPermuterDeuxSeances", &IEnsembleGrilleMenus::PermuterDeuxSeancesClick},
    };
    for (const auto& i : items)
        if (QAction* action = FMenus.Item(i.Item)) {
            // Copied out because the handler runs long after the local table is gone.
            const auto methode = i.Action;
            // FConnexions is the context object: when it is destroyed with the binding, Qt drops
            // these connections and no click can reach a dead this.
            QObject::connect(action, &QAction::triggered, FConnexions.get(), [this, methode] {
                if (FEnsemble)
                    (FEnsemble->*methode)();
            });
        }
    // This command goes through the menus' handler table, not a connection, so FConnexions does
    // not cover it and the destructor has to clear it.
    FMenus.DefinirGestionnaire(TypeCommandeMenu::CmdPlacerAmenagerClick, [this](QAction*) {
        if (FEnsemble)
            FEnsemble->PlacerAmenageClick();
    });
    LierCrochets();
}

TLiaisonGrilleMenus::~TLiaisonGrilleMenus()
{
    FEnsemble = nullptr;
    // The installed hooks hold this; these replacements capture nothing and can stay in the form
    // after the binding is gone.
    const auto nonDisponible = [](int32_t) { return false; };
    FMenus.OnCmdPlacerAmenagerEnabled = nonDisponible;
    FMenus.OnCmdSelectionPartielEnabled = nonDisponible;
    FMenus.OnCmdPermuterDeuxSeanceEnabled = nonDisponible;
    FMenus.OnCmdSelectionnerLesCoursDeLaPremiereGrilleEnabled = nonDisponible;
    FMenus.DefinirGestionnaire(TypeCommandeMenu::CmdPlacerAmenagerClick, {});
}

void TLiaisonGrilleMenus::SetEnsembleFrame(IEnsembleGrilleMenus* AEnsemble)
{
    FEnsemble = AEnsemble;
    // Puts the hooks back even if they were replaced on the form since the last call.
    LierCrochets();
}

void TLiaisonGrilleMenus::LierCrochets()
{
    // The hooks read the set at each call, so that one left behind by a screen never answers.
    const auto crochet = [this](bool (IEnsembleGrilleMenus::*AQuestion)()) {
        // AQuestion is copied into the hook, which outlives this call. Without a set the test
        // stops at the null pointer and answers false; the number received is ignored.
        return [this, AQuestion](int32_t) { return FEnsemble && (FEnsemble->*AQuestion)(); };
    };
    FMenus.OnCmdPlacerAmenagerEnabled = crochet(&IEnsembleGrilleMenus::PlacerAmenageEnabled);
    FMenus.OnCmdSelectionPartielEnabled = crochet(&IEnsembleGrilleMenus::CoursEnSelectionPartiel);
    FMenus.OnCmdPermuterDeuxSeanceEnabled = crochet(&IEnsembleGrilleMenus::PermuterDeuxSeancesEnabled);
    FMenus.OnCmdSelectionnerLesCoursDeLaPremiereGrilleEnabled =
        crochet(&IEnsembleGrilleMenus::SelectionnerLesCoursDeLaPremiereGrilleEnabled);
}

} // namespace orv
