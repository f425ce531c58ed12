#pragma once
// TSXMultiGrille: the grids of one screen that share a model's common information. It spreads
// every refresh code to all of them (codes merged, a complete rebuild winning), keeps the
// courses selected from outside the grids, drives the permutation theme, and shares the pointer
// state of its grids. A grid made without one makes its own; freeing the multi-grid lets its
// grids go (the screen that owns them frees them).

#include "controls/grillevue/EtatSourisGrilles.h"

#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/MarquesBloc.h"
#include "controls/grillemodele/PositionGrille.h"

#include "controls/grillemodele/MajGrille.h"
#include "controls/grillemodele/OptionsGrille.h"

#include <QPointer>

#include <cstdint>
#include <vector>

namespace orv {

class TInfoBloc;
class TInfoCommuneGrille;
class TTranchesParCours;
class TSXControleGrille;
class TSXGrille;

class TSXMultiGrille
{
public:
    TSXMultiGrille();
    ~TSXMultiGrille();
    TSXMultiGrille(const TSXMultiGrille&) = delete;
    TSXMultiGrille& operator=(const TSXMultiGrille&) = delete;

    void AjouterGrille(TSXGrille* AGrille);
    // The grid leaves; when a diagnosis started on it, the diagnosis ends in every grid.
    void RemoveGrille(TSXGrille* AGrille);
    int32_t NbGrilles() const { return int32_t(FGrilles.size()); }
    // None beyond the list.
    TSXGrille* GetGrille(int32_t AIndice) const;
    std::vector<TSXGrille*> GetGrillesDInfoCommune(const TInfoCommuneGrille* AInfoCommune) const;
    std::vector<TInfoCommuneGrille*> GetInfosCommunes() const;
    // The first grid of each common information that has a selection controller.
    std::vector<TSXGrille*> GrillesPrincipales() const;
    void SetGrillePrivilegiee(TSXGrille* AGrille);

    // Refreshes every grid with the code; a sender that is neither a grid of this multi-grid nor
    // one of their controls is dropped.
    void Actualiser(TypeMajGrille AMaj, TSXGrille* ASenderGrille, TSXControleGrille* ASenderControle);

    void ViderExterne(bool AForcerNotifSortieDiagnostic);
    const std::vector<uint32_t>& SelectionExterne() const { return FSelectionExterne; }
    uint32_t DiagnosticExterne() const { return FDiagnosticExterne; }
    // The courses selected from outside become the selection of every grid; a course under
    // evaluation from outside is forgotten.
    void SetSelectionExterne(const std::vector<uint32_t>& ACours, TypeMarqueBloc AMarque = TypeMarqueBloc::cBlocSelectionne);
    void ReselectionnerExterne(TypeMarqueBloc AMarque = TypeMarqueBloc::cBlocSelectionne);
    // Marks the courses selected from outside (and the one under evaluation) in every model,
    // after deselecting everything, then evaluates that course again.
    void RestaurerSelectionExterne() { ReselectionnerExterne(); }
    // Re-applies saved marks after the models were rebuilt: every grid is deselected, the
    // dictionary's courses marked AMarque in their slices (a course without slices, and those
    // selected from outside, marked selected), then the dictionary's unplaced course, or else the
    // course under evaluation from outside, is evaluated again.
    void RestaurerSauvegardeBlocsMarques(const TTranchesParCours* ATranchesParCours, TypeMarqueBloc AMarque);
    // Remembers the course diagnosed in that common information (placed or unplaced) and its
    // place, so that it is evaluated again after a rebuild; forgets it otherwise.
    void ExternaliserDiagnostic(const TInfoCommuneGrille* AInfoCommune);
    // Stops or resumes the selection notifications of every common information.
    void InhiberNotifications(bool AValeur);
    // Starts the diagnosis of a course chosen outside the grids at a position; AGrilles receives
    // the grids that can show where it is evaluated.
    void EvaluerExterne(uint32_t ANumeroRef, const TypePosition& APosition, std::vector<TSXGrille*>& AGrilles, bool AForcerPosition);
    void EvaluerNonPlace(uint32_t ANumeroRef, std::vector<TSXGrille*>& AGrilles);
    bool EstEnDiagnostic(uint32_t ANumeroRef) const;

    void SetTheme(TypeThemeGrille ATheme);
    TypeMajGrille MarquerPermutablesCours(TSXGrille* AGrille, TInfoBloc* AInfoBloc, bool AActualisationImmediate);
    TypeMajGrille MarquerPermutablesPlace(TSXGrille* AGrille, const TypeCelluleMaster& ACellule, bool AActualisationImmediate);

    TEtatSourisGrilles& EtatSouris() { return FEtatSouris; }
    // The cell whose permutable courses are shown in the permutation theme.
    TypeCelluleMaster CellulePermutable = CelluleMasterVide();

private:
    TypeMajGrille FinirPermutation(TSXGrille* AGrille, TypeMajGrille AMajSelection, bool AActualisationImmediate,
                                   TypeMajGrille AMajMarquage);
    bool EstControleDe(const TSXControleGrille* AControle) const;

    std::vector<QPointer<TSXGrille>> FGrilles;
    std::vector<uint32_t> FSelectionExterne;
    uint32_t FDiagnosticExterne = 0;
    TypePosition FPositionDiagnosticExterne;
    TEtatSourisGrilles FEtatSouris;
};

} // namespace orv
