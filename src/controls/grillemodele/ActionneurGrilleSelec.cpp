/*
 * Marks and unmarks blocks and reports the changes. Each operation collects the blocks whose mark
 * really changed and gives them to the common information, which tells the subscribers; the
 * returned code says how much the view must redraw. FModeSelection decides whether a mark stays on
 * one block or spreads to its whole course. The operations that mark courses by number all end in
 * MarquerCoursTranches.
 */
#include "controls/grillemodele/ActionneurGrilleSelec.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"

#include <algorithm>

namespace orv {

TActionneurGrilleSelec::TActionneurGrilleSelec(TInfoGrille* AInfoGrille, TypeModeSelection AModeSelection)
    : TActionneurGrille(AInfoGrille), FModeSelection(AModeSelection)
{
}

// AChanges receives just the blocks whose mark changed. Called for each of a course's three blocks
// in course mode, it adds three the first time and none after, so no block is reported twice.
void TActionneurGrilleSelec::MarquerBlocSelonMode(TInfoBloc* ABloc, TypeMarqueBloc AMarque, TypeInfosBlocs& AChanges,
                                                  TypeModeSelection AMode)
{
    if (AMode == TypeModeSelection::cSelecCours && ABloc->InfoCours) {
        for (TInfoBloc* b : ABloc->InfoCours->Blocs())
            if (b->Marquer(AMarque))
                AChanges.push_back(b);
    } else if (ABloc->Marquer(AMarque))
        AChanges.push_back(ABloc);
}

void TActionneurGrilleSelec::NotifierChanges(const TypeInfosBlocs& AChanges, TypeMarqueBloc AMarque) const
{
    if (!AChanges.empty())
        InfoCommune()->NotifierMarquage(AChanges, AMarque, Contexte());
}

TypeMajGrille TActionneurGrilleSelec::_Deselectionner()
{
    const TypeInfosBlocs changes = InfoCommune()->DeselectionnerTousBlocs();
    // Sent even when no block changed, unlike the notices of NotifierChanges.
    InfoCommune()->NotifierDeselectionComplete(changes, Contexte());
    return changes.empty() ? TypeMajGrille::cMajAucune : TypeMajGrille::cMajTousBlocs;
}

TypeMajGrille TActionneurGrilleSelec::SelectionnerBloc(TInfoBloc* AInfoBloc, bool AForcerSelecCours)
{
    TypeMajGrille r = _Deselectionner();
    if (r == TypeMajGrille::cMajAucune) {
        // Nothing was unmarked, so the code depends on the coming selection: a whole course can
        // touch several blocks, a single block needs its own redraw, and a null block leaves just
        // the templates.
        if (AForcerSelecCours || FModeSelection == TypeModeSelection::cSelecCours)
            r = TypeMajGrille::cMajTousBlocs;
        else
            r = AInfoBloc ? TypeMajGrille::cMajBlocSender : TypeMajGrille::cMajGabarits;
    }
    if (!AInfoBloc)
        return r;
    TypeInfosBlocs changes;
    MarquerBlocSelonMode(AInfoBloc, TypeMarqueBloc::cBlocSelectionne, changes,
                         AForcerSelecCours ? TypeModeSelection::cSelecCours : FModeSelection);
    NotifierChanges(changes, TypeMarqueBloc::cBlocSelectionne);
    return r;
}

TypeMajGrille TActionneurGrilleSelec::ToggleSelection(const TypeInfosBlocs& ABlocs, bool AForcerCours)
{
    if (InfoCommune()->MarqueurDeplacement())
        return TypeMajGrille::cMajAucune;
    TypeInfosBlocs blocsDesCours;
    if (AForcerCours || FModeSelection == TypeModeSelection::cSelecCours) {
        std::vector<TInfoCours*> cours;
        for (const TInfoBloc* b : ABlocs)
            if (b->InfoCours && std::find(cours.begin(), cours.end(), b->InfoCours) == cours.end())
                cours.push_back(b->InfoCours);
        for (const TInfoCours* c : cours)
            for (TInfoBloc* b : c->Blocs())
                blocsDesCours.push_back(b);
    }
    TypeInfosBlocs deselectionnes, selectionnes;
    for (TInfoBloc* b : ABlocs) {
        // Marquer answers whether the mark changed, so unmarking doubles as the test: success
        // means the block was marked, failure that it was normal and is to be selected.
        if (b->Marquer(TypeMarqueBloc::cBlocNormal))
            deselectionnes.push_back(b);
        else {
            b->Marquer(TypeMarqueBloc::cBlocSelectionne);
            selectionnes.push_back(b);
        }
    }
    // The rest of the courses follows when the given blocks all went the same way. Two normal
    // blocks of a four-block course select all four; one marked and one normal just swap, and the
    // other two stay as they are.
    if (!selectionnes.empty() && deselectionnes.empty()) {
        for (TInfoBloc* b : blocsDesCours)
            if (b->Marquer(TypeMarqueBloc::cBlocSelectionne))
                selectionnes.push_back(b);
    } else if (selectionnes.empty() && !deselectionnes.empty()) {
        for (TInfoBloc* b : blocsDesCours)
            if (b->Marquer(TypeMarqueBloc::cBlocNormal))
                deselectionnes.push_back(b);
    }
    NotifierChanges(deselectionnes, TypeMarqueBloc::cBlocNormal);
    NotifierChanges(selectionnes, TypeMarqueBloc::cBlocSelectionne);
    const size_t n = deselectionnes.size() + selectionnes.size();
    if (n == 0)
        return TypeMajGrille::cMajGabarits;
    return n == 1 ? TypeMajGrille::cMajBlocSender : TypeMajGrille::cMajTousBlocs;
}

TypeMajGrille TActionneurGrilleSelec::MarquerCours(const std::vector<uint32_t>& ANumerosCours, TypeMarqueBloc AMarque,
                                                   const std::vector<int32_t>& ATranches)
{
    // MarquerCoursTranches reads an empty list as all courses, so without this exit a grid with no
    // courses would mark those of the whole common information.
    if (ANumerosCours.empty())
        return TypeMajGrille::cMajAucune;
    return MarquerCoursTranches(ANumerosCours, AMarque, ATranches);
}

TypeMajGrille TActionneurGrilleSelec::MarquerCours(const std::vector<uint32_t>& ANumerosCours, TypeMarqueBloc AMarque)
{
    return MarquerCours(ANumerosCours, AMarque, {-1});
}

TypeMajGrille TActionneurGrilleSelec::MarquerTousCours(TypeMarqueBloc AMarque)
{
    return MarquerCoursTranches({}, AMarque, {-1});
}

TypeMajGrille TActionneurGrilleSelec::MarquerCoursInfoGrille(TypeMarqueBloc AMarque)
{
    return MarquerCours(FInfoGrille->GetNumerosRef().CopierVersTableau(), AMarque);
}

TypeMajGrille TActionneurGrilleSelec::MarquerCoursTranches(const std::vector<uint32_t>& ANumerosCours,
                                                           TypeMarqueBloc AMarque, const std::vector<int32_t>& ATranches)
{
    // A -1 anywhere in the list stands for all slices; an empty list matches no block.
    const bool toutesTranches = std::find(ATranches.begin(), ATranches.end(), -1) != ATranches.end();
    TypeMajGrille r = TypeMajGrille::cMajAucune;
    TypeInfosBlocs changes;
    for (TInfoCours* c : InfoCommune()->InfosCours()) {
        if (!ANumerosCours.empty() && std::find(ANumerosCours.begin(), ANumerosCours.end(), c->NumeroRef) == ANumerosCours.end())
            continue;
        for (TInfoBloc* b : c->Blocs())
            if (toutesTranches || std::find(ATranches.begin(), ATranches.end(), b->Tranche) != ATranches.end()) {
                // In course mode one block in a wanted slice spreads the mark to the whole course,
                // beyond ATranches. The refresh is asked for on a match, even if no mark changed.
                MarquerBlocSelonMode(b, AMarque, changes, FModeSelection);
                r = TypeMajGrille::cMajTousBlocs;
            }
    }
    NotifierChanges(changes, AMarque);
    return r;
}

} // namespace orv
