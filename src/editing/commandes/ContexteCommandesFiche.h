#pragma once
// What the edit commands of the course sheet ask outside the open base, handed in as one record
// beside the course operations' context (TContexteOperationsCours: settings, boxes, screens and
// the sheet), so that every command runs in a test over fakes:
//
//   IAccesCommandesFiche      the connection's authorisation state, the connected user's rights,
//                             copy and display weeks, the protections of courses, resources and
//                             room requests
//   ISelectionCommandesFiche  the shared selection dialog as the commands open and read it
//   IPatienceCommandesFiche   the indeterminate waiting box
//
// The state the commands share (the resource replaced, the genre edited, the sheet window's two
// selections, the weeks of the room request being answered) is a record the caller owns
// (TEtatCommandesFiche), the course-sheet window in the program.
//
//   TContexteCommandesFiche ctx{operations, acces, selection, patience, etat};
//   ConfirmerRemplacementRessourceFicheCours(ctx, {salle}, 0, false, true, code, true);
//
// Threads: the user-interface thread only.
//
// `editing/commandes`, listed after `editing/semaines`, holds the edit commands of the course
// sheet: the rooms or other resources added, replaced or removed on every course of the sheet
// (parents as their children) in one array call of the course service, the room requests asked or
// answered from the sheet, the clicks on the sheet's lines (`EditerRubriqueFicheCours`) and the
// grouping named from the sheet's course. What they ask outside the base comes in one record beside
// the course operations' context (`TContexteCommandesFiche`: the connected user's rights and
// protections, the selection dialog as the commands open and read it, the waiting box, hidden on
// every path by a scope guard, and the state the commands share with the sheet window, its two
// selections included); the group-name dialog (`SaisirNomGroupe`, `screens/cours/amenagement`)
// answers the grouping commands' `IEcransRegroupementFiche` in the program.

#include "domain/enums/Enumerations.h"
#include "rules/fiche/OuvertureSelectionFiche.h"
#include "rules/selection/TypesSelection.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace orv {

struct TContexteOperationsCours;
struct TEtatEditionFiche;

struct IAccesCommandesFiche
{
    virtual ~IAccesCommandesFiche() = default;
    // False when the connection's authorisation state forbids modifications.
    virtual bool ModificationsAutorisees() const = 0;
    virtual bool CoursProtege(uint32_t ACours) const = 0;
    virtual bool RessourceProtegee(uint32_t ARessource) const = 0;
    virtual bool DroitAccesSallesDesCoursProteges() const = 0;
    virtual bool DroitCreationDemande() const = 0;
    virtual bool DroitCreationDemandeSiSalleOccupee() const = 0;
    // Whether the connected user may modify that room request.
    virtual bool DemandeModifiable(uint32_t ADemande) const = 0;
    // The connected user's copy in the base, the applicant of the requests he creates.
    virtual uint32_t NumeroCopieUtilisateur() const = 0;
    // Widens the user's display weeks (and the main window's week editor) to these weeks.
    virtual void EtendreDomaineAffichage(const TypeDomaine& ASemaines) = 0;
};

struct ISelectionCommandesFiche
{
    virtual ~ISelectionCommandesFiche() = default;
    // Opens the dialog for the sheet; its modal result (1 validated).
    virtual int32_t Ouvrir(const TParametresOuvertureFiche& AParametres) = 0;
    // The rows selected at the last validation, in the dialog's order.
    virtual std::vector<TypeSelection> LignesChoisies() const = 0;
    // The resources of a partition row of that genre.
    virtual std::vector<uint32_t> RessourcesDePartition(uint32_t APartition, TypeGenreRessource AGenre) const = 0;
    // The dialog's "only free" option and ticked families for a resource genre.
    virtual bool UniquementLibres(TypeGenreRessource AGenre) const = 0;
    virtual std::vector<uint32_t> FamillesChoisies(TypeGenreRessource AGenre) const = 0;
    // The rooms' options set before the dialog opens: the button of fully and partly free rooms,
    // and "only free" when given.
    virtual void DefinirOptionsSalles(bool ABoutonTotalementEtPartiellementLibre,
                                      std::optional<bool> AUniquementLibres) = 0;
    // One subject picked in the dialog over the course sheet; 0 when cancelled.
    virtual uint32_t ChoisirMatiere() = 0;
    virtual void Masquer() = 0;
};

struct IPatienceCommandesFiche
{
    virtual ~IPatienceCommandesFiche() = default;
    virtual void Montrer(const QString& ACaption) = 0;
    virtual void Masquer() = 0;
};

// The state the commands share while a rubric is edited.
struct TEtatCommandesFiche
{
    // The sheet window's selections: resources (the first is the one replaced) and rubric
    // numbers.
    std::set<uint32_t> SelectionRessource;
    std::set<uint32_t> SelectionRubrique;
    uint32_t MatiereARemplacer = 0;
    // The weeks of the room request being answered; empty outside that command.
    TypeDomaine SemainesDemandeEnCours;
    // The requests the last creation made, for the booking-request lists.
    std::set<uint32_t> DemandesSelectionnees;
};

struct TContexteCommandesFiche
{
    TContexteOperationsCours& Operations;
    IAccesCommandesFiche& Acces;
    ISelectionCommandesFiche& Selection;
    IPatienceCommandesFiche& Patience;
    TEtatCommandesFiche& Etat;
    // The resource replaced and the genres edited, shared with the dialog's callbacks.
    TEtatEditionFiche& Edition;
};

// Shows the waiting box for its scope; hidden on every path out.
class TPatienceCommande
{
public:
    TPatienceCommande(IPatienceCommandesFiche& APatience, const QString& ACaption) : FPatience(APatience)
    {
        FPatience.Montrer(ACaption);
    }
    ~TPatienceCommande() { FPatience.Masquer(); }
    TPatienceCommande(const TPatienceCommande&) = delete;
    TPatienceCommande& operator=(const TPatienceCommande&) = delete;

private:
    IPatienceCommandesFiche& FPatience;
};

} // namespace orv
