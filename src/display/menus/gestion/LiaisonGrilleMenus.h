#pragma once
// The grid commands of the menus bound to the grid frames of the current display: the timetable,
// planning and booking-grid screens hand their grid-frame set when they are made and none when
// they go. Without a set the six commands do nothing and the four enabling hooks of the menu
// form answer false.
//
//   TLiaisonGrilleMenus liaison(menus);
//   liaison.SetEnsembleFrame(&ensemble);   // the screen is made
//   liaison.SetEnsembleFrame(nullptr);     // the screen goes

#include "platform/rtl/Possede.h"

#include <memory>

class QObject;

namespace orv {

class TFicheMenus;

// What the menus use of a grid-frame set.
class IEnsembleGrilleMenus
{
public:
    virtual ~IEnsembleGrilleMenus() = default;
    virtual void CoursPermutableClick() = 0;
    virtual void PlacerAmenageClick() = 0;
    virtual void ImprimerFeuillePresenceClick() = 0;
    virtual void SelectionnerLesCoursDeLaPremiereGrilleClick() = 0;
    virtual void PermuterDeuxCoursClick() = 0;
    virtual void PermuterDeuxSeancesClick() = 0;
    virtual bool PlacerAmenageEnabled() = 0;
    virtual bool CoursEnSelectionPartiel() = 0;
    virtual bool PermuterDeuxSeancesEnabled() = 0;
    virtual bool SelectionnerLesCoursDeLaPremiereGrilleEnabled() = 0;
};

class TLiaisonGrilleMenus
{
public:
    // AMenus must outlive the binding; the hooks go back to "not available" when it goes.
    explicit TLiaisonGrilleMenus(TFicheMenus& AMenus);
    ~TLiaisonGrilleMenus();
    TLiaisonGrilleMenus(const TLiaisonGrilleMenus&) = delete;
    TLiaisonGrilleMenus& operator=(const TLiaisonGrilleMenus&) = delete;

    // AEnsemble must stay alive until it is replaced (nullptr: the screen went).
    void SetEnsembleFrame(IEnsembleGrilleMenus* AEnsemble);
    IEnsembleGrilleMenus* Ensemble() const { return FEnsemble; }

private:
    void LierCrochets();

    TFicheMenus& FMenus;
    IEnsembleGrilleMenus* FEnsemble = nullptr;
    // Owns the connections of the items' clicks.
    Possede<QObject> FConnexions;
};

} // namespace orv
