/*
 * Keeps the subscriber list and passes grid events to it through PourChaqueAbonne, which the
 * notifiers share. Only NotifierDiagnostic lets a subscriber's answer end the walk; the other
 * lambdas return true. InhiberNotificationsSelection is read once, before the walk starts.
 */
#include "controls/grillemodele/FournisseurMarqueursGrille.h"

namespace orv {

TFournisseurMarqueursGrille::~TFournisseurMarqueursGrille()
{
    // Left to the implicit destruction, FAbonnes would go first, being declared last; these resets
    // release the markers before it.
    FMarqueurDeplacement.reset();
    FMarqueurMeilleurePlace.reset();
    FAbonnes.clear();
}

void TFournisseurMarqueursGrille::Abonner(const TypeAbonnes& AAbonnes)
{
    // Duplicates are kept: a subscriber added twice is told twice and must be removed twice.
    for (const auto& a : AAbonnes)
        FAbonnes.push_back(a);
}

void TFournisseurMarqueursGrille::Desabonner(const TypeAbonnes& AAbonnes)
{
    for (const auto& a : AAbonnes)
        for (auto it = FAbonnes.rbegin(); it != FAbonnes.rend(); ++it)
            if (it->get() == a.get()) {
                // A reverse iterator's base() is one element further on, hence std::next: for the
                // last of three, it.base() is end() and std::next(it).base() is index 2. The erase
                // invalidates the iterator, so the loop must break.
                FAbonnes.erase(std::next(it).base());
                break;
            }
}

template <class F>
bool TFournisseurMarqueursGrille::PourChaqueAbonne(const F& AAppel)
{
    // A subscriber removed during the walk is still told; one added waits for the next
    // notification.
    const TypeAbonnes copie = FAbonnes;
    // An entry that does not support IAbonneDiagnostic is skipped without stopping the walk.
    for (const auto& a : copie)
        if (IPtr<IAbonneDiagnostic> abonne = Supports<IAbonneDiagnostic>(a.get()))
            if (!AAppel(abonne.get()))
                return false;
    return true;
}

void TFournisseurMarqueursGrille::NotifierDiagnostic(TypeEnDiagnostic AEnDiagnostic, IContexteGrille* AContexte)
{
    PourChaqueAbonne([&](IAbonneDiagnostic* a) { return a->ApresDiagnostic(this, AEnDiagnostic, AContexte); });
}

void TFournisseurMarqueursGrille::NotifierMarquage(const TypeInfosBlocs& ABlocsMarques, TypeMarqueBloc AMarque,
                                                   IContexteGrille* AContexte)
{
    if (InhiberNotificationsSelection)
        return;
    PourChaqueAbonne([&](IAbonneDiagnostic* a) {
        a->ApresSelectionOuMarque(this, ABlocsMarques, AContexte, AMarque);
        return true;
    });
}

void TFournisseurMarqueursGrille::NotifierDeselectionComplete(const TypeInfosBlocs& ABlocsMarques, IContexteGrille* AContexte)
{
    if (InhiberNotificationsSelection)
        return;
    PourChaqueAbonne([&](IAbonneDiagnostic* a) {
        a->ApresDeselectionComplete(this, ABlocsMarques, AContexte);
        return true;
    });
}

void TFournisseurMarqueursGrille::NotifierEviterRect(const QRect& ARect)
{
    PourChaqueAbonne([&](IAbonneDiagnostic* a) {
        a->EviterRect(this, ARect);
        return true;
    });
}

void TFournisseurMarqueursGrille::NotifierDestruction()
{
    PourChaqueAbonne([&](IAbonneDiagnostic* a) {
        a->AvantDestructionGrille(this);
        return true;
    });
}

void TFournisseurMarqueursGrille::NotifierCreationCoursTmp(uint32_t ANumeroCree, TypePlacabiliteInfoCours ARaison)
{
    PourChaqueAbonne([&](IAbonneDiagnostic* a) {
        a->ApresCreationCoursTmp(this, ANumeroCree, ARaison);
        return true;
    });
}

} // namespace orv
