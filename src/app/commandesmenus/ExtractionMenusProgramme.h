#pragma once
// The Extract menu's commands over the extraction module of the open base: the marks of courses
// and resources set by the current list and its selection, the families of extracted courses,
// the teachers over their T1 maximum, the students present on a day asked, the subject, resource
// and service extraction dialogs, (through the start-up) the course extraction dialog and the
// resources occupied beyond capacity. The student and booking-request extractions are not in this
// version: those say so.
//
// Threads: the user-interface thread only.

#include "display/menus/commandes/IExtractionMenus.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class IContexteCommandesMenus;
class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TModeleOccupation;
struct TContexteExtraction;
struct TEtatExtraction;
struct TEtatExtractionMatieres;

class TExtractionMenusProgramme : public IExtractionMenus
{
public:
    // AContexte: the current list and its selection; AOuvrirExtractionCours opens the course
    // extraction dialog (empty: the command says it is not available); AOperations: the
    // program's context of the course operations (null or empty: no extraction runs).
    TExtractionMenusProgramme(IContexteCommandesMenus& AContexte, std::function<TBaseXiOV*()> ABase,
                              std::function<void()> AOuvrirExtractionCours,
                              std::function<TContexteOperationsCoursProgramme*()> AOperations);
    ~TExtractionMenusProgramme() override;

    void OuvrirDialogue(TypeDialogueExtraction ADialogue) override;
    void Extraire(TypeCibleExtraction ACible, int32_t AMode) override;
    void ExtraireCours(TypeSourceCoursExtraits ASource, int32_t AMode) override;
    void ExtraireElevesPresents() override;
    void ExtraireEleves(int32_t AMode);
    void ExtraireEnseignantsMaxT1(bool AParCycle) override;
    void ExtraireRessourcesDeSelection(bool ALignesServices) override;
    void ExtraireRessourcesOccupeesPlusDe100() override;
    void NommerFamille(int32_t ANumero) override;
    void ChoisirFamille(int32_t ANumero) override;

    // Runs the work over the open base's extraction context; nothing between bases.
    void SurExtraction(const std::function<void(const TContexteExtraction&)>& ATravail);

    // The booking-request extraction by date over the open base (empty: the command says it is
    // not available).
    std::function<void()> ExtraireDemandesReservation;
    // The Extract items (their tag) over the booking-request list and over the follow-up of one's
    // own requests (empty: the command says it is not available).
    std::function<void(int32_t AMode)> ExtraireListeDemandes;
    std::function<void(int32_t AMode)> ExtraireSuiviDemandes;
    // What the course extraction commands run first: the user's extraction put back from the
    // room-group screen's editing (empty: nothing).
    std::function<void()> RestaurerExtractionGeneration;
    // The occupancy model of the open base's occupancy displays (empty or null: the extraction of
    // the resources over capacity does nothing).
    std::function<TModeleOccupation*()> ModeleOccupation;

private:

    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    IContexteCommandesMenus& FContexte;
    std::function<TBaseXiOV*()> FBase;
    std::function<void()> FOuvrirExtractionCours;
    std::function<TContexteOperationsCoursProgramme*()> FOperations;
    // Kept from one command to the next: the mode, the family, the dialog's ticks.
    Possede<TEtatExtraction> FEtat;
    Possede<TEtatExtractionMatieres> FEtatMatieres;
};

} // namespace orv
