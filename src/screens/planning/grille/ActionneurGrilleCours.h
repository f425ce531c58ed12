#pragma once
// TActionneurGrilleCours: the controller of every course grid. The grid control owns the
// gestures and the marker; this class decides whether a block may be picked up, what a drawn
// zone means, how a block dragged onto another resource's column is simulated, which courses can
// be swapped, and what happens when the planner confirms a move: rights and connection checks,
// the kind of operation, the checks on booking requests and occupied rooms, then the placement
// operations (SupTraitementGrille.h).
//
// Drawn blocks and simulated moves work on local courses and relations (CoursLocaux.h): they
// never reach the base file, and go when their block is released.
//
//   auto* a = InstallerActionneur<TActionneurGrilleCours>(modele, TypeModeSelection::cSelecCours, monde, mondeGrille);
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/ActionneurGrilleStd.h"
#include "screens/planning/grille/MondeTraitementGrille.h"

#include "solver/diagnostic/Symptomes.h"

namespace orv {

class IMondeActionneurGrilleCours;

// The causes that make a resource not entirely free for a change of resource.
TypeDiagnostics DiagnosticsRessourceNonLibre();

class TActionneurGrilleCours : public TActionneurGrilleStd
{
public:
    // Both worlds outlive the controller.
    TActionneurGrilleCours(TInfoGrille* AInfoGrille, TypeModeSelection AModeSelection,
                           IMondeTraitementGrille& AMondeTraitement, IMondeActionneurGrilleCours& AMonde);
    // Leaves diagnosis while the temporary courses' remover is still whole.
    ~TActionneurGrilleCours() override;

    using TActionneurGrilleStd::CreerCoursManuel;

    // ---- the grid control's hooks
    void PlacerCours(uint32_t ANumeroRef, const TypePosition& APositionAvant, TypeReselectionCours& ASelection,
                     bool AConfirmationObligatoire, TypePlacabiliteInfoCours APlacabilite,
                     const TypePosition& APositionApres) override;
    bool RefuserDiagnostic(const TInfoCours* AInfoCours) override;
    void AjusterTrancheDisparue(TMarqueur* AMarqueur, int32_t ATranche) override;
    bool CreationPossible(const TypeCelluleMaster& ACellule, const std::vector<int32_t>& ATranches,
                          QString& AHint) override;
    TypeMajGrille MarquerPermutablesCours(TInfoCours* AInfoCours) override;
    TypeMajGrille MarquerPermutablesPlace(const TypeCelluleMaster& ACellule) override;
    void SupprimerCoursManuel(uint32_t ANumero) override;

    // ---- what those hooks do
    // The confirmation flag is not read here: every operation that changes something asks.
    virtual void PlacerCoursMarque(uint32_t ACours, const TypePosition& APositionSource, TypeReselectionCours& ASelection,
                                   bool AConfirmationObligatoire, TypePlacabiliteInfoCours APlacabilite,
                                   const TypePosition& APositionCible);
    virtual bool EstBlocImmobile(const TInfoCours* AInfoCours);
    virtual void ChangerTrancheMarqueur(TMarqueur* AMarqueur, int32_t ATrancheQuittee);
    virtual bool AutoriserZoneCreation(const TypeCelluleMaster& ACellule, const std::vector<int32_t>& ATranches,
                                       QString& AHint);
    // Deletes the temporary course and its local relations in one transaction.
    virtual void SupprimerCoursTemporaire(uint32_t ACours);
    uint32_t CreerCoursManuel(uint32_t ADuree, const std::vector<TypeRessourceEx>& ARessources, uint32_t AMatiere,
                              const TypeDomaine& ASemaines) override;
    uint32_t MatiereCoursManuel(const std::vector<TypeRessourceEx>& ARessources) override;

    // The course that results, 0 when nothing was done (anything created for it undone).
    uint32_t PlacerCoursSurCible(uint32_t ACours, const TypePosition& APositionSource,
                                 TypePlacabiliteInfoCours APlacabilite, const TypePosition& APositionCible);
    // The copied course when the resource was replaced, else 0 (the refusal shown).
    uint32_t ChangerRessourceCours(uint32_t ACoursSimule, uint32_t ACoursCopie, bool APlaceChangee,
                                   TypeDiagnostics ADiagnostics);
    bool SalleOccupeeParAutreCours(uint32_t ASalle, uint32_t ADuree, uint32_t APlace, uint32_t ACours,
                                   const TypeDomaine& ASemaines) const;
    bool VerifierDemandesReservation(uint32_t ACours, const std::vector<uint32_t>& ARessources,
                                     TypeOperationGrille AOperation, const TypeDomaine& ASemaines, uint32_t ADuree,
                                     uint32_t APlace);

    // The simulation under way: the weeks taken from the left resource, and the local relation
    // made for the new one (0 when an existing relation received the weeks).
    const TypeDomaine& DomaineRelationRemplacee() const { return FDomaineRelationRemplacee; }
    uint32_t RelationRessourceRemplacante() const { return FRelationRessourceRemplacante; }

private:
    IMondeTraitementGrille& FMondeTraitement;
    IMondeActionneurGrilleCours& FMonde;
    TypeDomaine FDomaineRelationRemplacee;
    uint32_t FRelationRessourceRemplacante = 0;
};

// "Changement de ressource impossible", information with OK.
void RefuserChangementRessource(const QString& ATexte);

} // namespace orv
