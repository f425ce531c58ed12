#pragma once
// TFournisseurMarqueursGrille: the markers of a grid's common information (the course being
// moved or diagnosed, the best place found) and the hub that tells subscribing windows what
// happens on the grid. Each notification walks a copy of the subscribers in subscription order,
// so a subscriber may subscribe or leave while it is told.
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/AbonneDiagnostic.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/Marqueur.h"

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <QRect>

#include <memory>
#include <vector>

namespace orv {

using TypeAbonnes = std::vector<IPtr<IInterface>>;

class TFournisseurMarqueursGrille
{
public:
    TFournisseurMarqueursGrille() = default;
    virtual ~TFournisseurMarqueursGrille();
    TFournisseurMarqueursGrille(const TFournisseurMarqueursGrille&) = delete;
    TFournisseurMarqueursGrille& operator=(const TFournisseurMarqueursGrille&) = delete;

    void Abonner(const TypeAbonnes& AAbonnes);
    // Removes each given subscriber once, its latest subscription first.
    void Desabonner(const TypeAbonnes& AAbonnes);
    TypeAbonnes Abonnes() const { return FAbonnes; }

    // Tells ApresDiagnostic, stopping at the first subscriber that answers false.
    virtual void NotifierDiagnostic(TypeEnDiagnostic AEnDiagnostic, IContexteGrille* AContexte);
    virtual void NotifierMarquage(const TypeInfosBlocs& ABlocsMarques, TypeMarqueBloc AMarque, IContexteGrille* AContexte);
    virtual void NotifierDeselectionComplete(const TypeInfosBlocs& ABlocsMarques, IContexteGrille* AContexte);
    virtual void NotifierEviterRect(const QRect& ARect);
    void NotifierDestruction();
    void NotifierCreationCoursTmp(uint32_t ANumeroCree, TypePlacabiliteInfoCours ARaison);

    TMarqueur* MarqueurDeplacement() const { return FMarqueurDeplacement.get(); }
    TMarqueur* MarqueurMeilleurePlace() const { return FMarqueurMeilleurePlace.get(); }
    void SetMarqueurDeplacement(Possede<TMarqueur> AMarqueur) { FMarqueurDeplacement = std::move(AMarqueur); }
    void SetMarqueurMeilleurePlace(Possede<TMarqueur> AMarqueur) { FMarqueurMeilleurePlace = std::move(AMarqueur); }

    // While set, marking and complete-deselection notifications are not sent.
    bool InhiberNotificationsSelection = false;

private:
    template <class F>
    bool PourChaqueAbonne(const F& AAppel);

    Possede<TMarqueur> FMarqueurDeplacement;
    Possede<TMarqueur> FMarqueurMeilleurePlace;
    TypeAbonnes FAbonnes;
};

} // namespace orv
