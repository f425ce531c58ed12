/*
 * Tracks two sets of slices for a course being moved: the fixed ones inside PositionFixe and the
 * chosen ones in TranchesSelectionnees. PositionSelectionnee joins them, taking the fixed position
 * with the selection as its slices, and the comparisons with the course or another place rest on
 * it. MonoTranche is derived from the selection by DeciderSiMonotranche and does not follow later
 * changes until that method runs again. InfoCours is null for a marker that only shows a place, so
 * methods that read the course test it first.
 */
#include "controls/grillemodele/Marqueur.h"

#include "controls/grillemodele/InfoCours.h"

namespace orv {

namespace {

void SelectionnerTranches(ListeInteger& ASelection, const EnsembleInteger& ATranches)
{
    ASelection.Vider();
    for (int32_t t : ATranches)
        ASelection.Ajouter(t);
}

EnsembleInteger EnEnsemble(const ListeInteger& AListe)
{
    EnsembleInteger r;
    for (int32_t i = 0; i < AListe.Count(); ++i)
        r.Ajouter(AListe.GetElement(i));
    return r;
}

} // namespace

TMarqueur::TMarqueur(TInfoCours* ACours, const std::vector<int32_t>& ATranchesSupp,
                     const std::vector<int32_t>& ATranchesMoins, bool ASelectionnerRecommandees)
    : InfoCours(ACours)
{
    // With course slices 1, 2, 3, the block of 3 unmarked, 2 in ATranchesMoins and 5 in
    // ATranchesSupp, the selection is 1, the fixed slices are 1 and 5, and MonoTranche is 1.
    if (ACours) {
        PositionFixe = ACours->Position;
        SelectionnerTranches(TranchesSelectionnees, ACours->Position.Tranches);
        for (const TInfoBloc* b : ACours->Blocs())
            if (b->Marque() == TypeMarqueBloc::cBlocNormal)
                TranchesSelectionnees.Enlever(b->Tranche);
        for (int32_t t : ATranchesMoins)
            TranchesSelectionnees.Enlever(t);
        PositionFixe.Tranches = EnEnsemble(TranchesSelectionnees);
        PositionFixe.Tranches.AjouterValeurs(ATranchesSupp);
        DeciderSiMonotranche();
        TranchesRecommandees.Affecter(TranchesSelectionnees);
        // The recommended slices are copied before this clearing, so they survive it. A single
        // slice stays selected, since the toggle could not bring it back.
        if (!ASelectionnerRecommandees && MonoTranche == -1)
            TranchesSelectionnees.Vider();
        if (TranchesRecommandees.Count() > 0)
            return;
    }
    // Reached with no course or when no slice remained; InfoCours keeps its value even then.
    InitialiserPosition(PositionFixe);
    TranchesSelectionnees.Vider();
    MonoTranche = -1;
}

TMarqueur::TMarqueur(const TypePosition& APosition)
{
    Positionner(APosition);
    DeciderSiMonotranche();
}

void TMarqueur::DeciderSiMonotranche()
{
    MonoTranche = TranchesSelectionnees.Count() == 1 ? TranchesSelectionnees.GetElement(0) : -1;
}

void TMarqueur::Positionner(const TypePosition& APosition)
{
    PositionFixe = APosition;
    SelectionnerTranches(TranchesSelectionnees, APosition.Tranches);
}

void TMarqueur::PositionnerSelection(const TypePosition& APosition)
{
    bool uneNonSelectionnee = false;
    for (int32_t t : PositionFixe.Tranches)
        if (!TranchesSelectionnees.Contient(t))
            uneNonSelectionnee = true;
    // Copied by value because Positionner overwrites PositionFixe. With fixed slices 1, 2,
    // selection 1 and a new place on 3, the fixed slices stay 1, 2 and the selection becomes 3.
    const EnsembleInteger fixes = uneNonSelectionnee ? PositionFixe.Tranches : APosition.Tranches;
    Positionner(APosition);
    PositionFixe.Tranches = fixes;
}

void TMarqueur::ToggleTrancheSelectionnee(int32_t ATranche)
{
    if (MonoTranche != -1)
        return;
    // A negative result means the slice was not in the list, so it is added instead.
    if (TranchesSelectionnees.Enlever(ATranche) < 0)
        TranchesSelectionnees.Ajouter(ATranche);
}

TypePosition TMarqueur::PositionSelectionnee() const
{
    TypePosition r = PositionFixe;
    r.Tranches = EnEnsemble(TranchesSelectionnees);
    return r;
}

bool TMarqueur::CoincideAvec(const TypePosition& APosition) const
{
    return PositionSelectionnee() == APosition;
}

bool TMarqueur::EstRetaillagePurOuInchange() const
{
    if (!InfoCours || InfoCours->Placabilite() != TypePlacabiliteInfoCours::cInfoCoursPlace)
        return false;
    const TypePosition& cours = InfoCours->Position;
    const TypePosition selection = PositionSelectionnee();
    if (cours.Plage != selection.Plage || cours.Couloirs != selection.Couloirs)
        return false;
    // A resize keeps at least one end in place; when both the start and the end differ, the course
    // has moved.
    if (cours.HoraireDebut != selection.HoraireDebut && HoraireFin(cours) != HoraireFin(selection))
        return false;
    for (int32_t t : selection.Tranches)
        if (!cours.Tranches.Contient(t) || !PositionFixe.Tranches.Contient(t))
            return false;
    return true;
}

bool TMarqueur::EstInchange() const
{
    // The first test also guarantees that InfoCours is not null before it is read.
    return EstRetaillagePurOuInchange() && InfoCours->Position.Duree == PositionFixe.Duree;
}

void TMarqueur::RestaurerMarquesBlocsSelectionnes() const
{
    if (!InfoCours)
        return;
    for (TInfoBloc* b : InfoCours->Blocs())
        if (TranchesSelectionnees.Contient(b->Tranche))
            b->Marquer(TypeMarqueBloc::cBlocSelectionne);
}

bool TMarqueur::EstManuel() const
{
    return InfoCours && InfoCours->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursManuel;
}

bool TMarqueur::EstSimule() const
{
    return InfoCours && InfoCours->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursSimule;
}

bool TMarqueur::EstNonPlace() const
{
    if (!InfoCours)
        return false;
    const TypePlacabiliteInfoCours p = InfoCours->Placabilite();
    // A manual course counts as not placed, a simulated one does not.
    return p == TypePlacabiliteInfoCours::cInfoCoursNonPlace || p == TypePlacabiliteInfoCours::cInfoCoursManuel;
}

bool TMarqueur::EstVide() const
{
    return PositionEstVide(PositionFixe) && TranchesSelectionnees.Count() == 0;
}

void TMarqueur::ReinitialiserSelection()
{
    TranchesSelectionnees.Vider();
    if (!InfoCours)
        return;
    for (int32_t t : InfoCours->Position.Tranches)
        if (PositionFixe.Tranches.Contient(t))
            TranchesSelectionnees.Ajouter(t);
}

ListeInteger TMarqueur::TranchesHorsFixes() const
{
    ListeInteger r;
    r.Affecter(TranchesSelectionnees);
    // Works on a copy: selection 1, 5, 7 with fixed slices 1, 5 gives 7.
    for (int32_t t : PositionFixe.Tranches) {
        const int32_t i = r.IndiceDe(t, 0);
        if (i >= 0)
            r.EnleverA(i);
    }
    return r;
}

} // namespace orv
