/*
 * Stores the recorded actions in a table indexed by their number, with the operations that record
 * them. Each recording operation fills an action and hands it to Creer, which appends, so number
 * order is creation order. Deleting an action only empties its slot; Vider alone makes the numbers
 * start again. The searches and the count go through Numeros, which passes over slot 0 and the
 * emptied ones.
 */
#include "platform/rtl/Possede.h"
#include "screens/services/calcul/ActionsService.h"

#include <algorithm>
#include <stdexcept>

namespace orv {

bool TypeSelectionExtractionService::EstVide() const
{
    return std::all_of(Tables.begin(), Tables.end(), [](const TNumerosServices& t) { return t.empty(); });
}

void TypeSelectionExtractionService::Reinitialiser()
{
    for (TNumerosServices& t : Tables) {
        t.clear();
        t.reserve(5);
    }
}

void TypeSelectionExtractionService::Normaliser()
{
    for (TNumerosServices& t : Tables) {
        std::sort(t.begin(), t.end());
        // unique drops only equal neighbours, so the sort has to come first: {7, 3, 7} becomes {3,
        // 7, 7}, then {3, 7}.
        t.erase(std::unique(t.begin(), t.end()), t.end());
    }
}

uint32_t TXiActionService::Creer(const TypeActionService& AAction)
{
    // Slot 0 gets an empty entry so that the first action is number 1, also after Vider; 0 is then
    // free to mean none.
    if (FActions.empty())
        FActions.emplace_back();
    auto action = FairePossede<TypeActionService>(AAction);
    action->TableSelection.Normaliser();
    FActions.push_back(std::move(action));
    return uint32_t(FActions.size() - 1);
}

void TXiActionService::Detruire(uint32_t ANumero)
{
    // The slot stays, since erasing it would shift the numbers of the later actions. 0 and unknown
    // numbers are ignored, and a second deletion changes nothing.
    if (ANumero != 0 && ANumero < FActions.size())
        FActions[ANumero].reset();
}

void TXiActionService::Vider()
{
    FActions.clear();
}

const TypeActionService& TXiActionService::Get(uint32_t ANumero) const
{
    if (ANumero == 0 || ANumero >= FActions.size() || !FActions[ANumero])
        throw std::out_of_range("action de service inexistante");
    return *FActions[ANumero];
}

std::vector<uint32_t> TXiActionService::Numeros() const
{
    std::vector<uint32_t> numeros;
    for (uint32_t n = 1; n < FActions.size(); ++n)
        if (FActions[n])
            numeros.push_back(n);
    return numeros;
}

uint32_t TXiActionService::Nombre() const
{
    return uint32_t(Numeros().size());
}

void TXiActionService::OublierActionsHorsCoursExtraits()
{
    // Numeros returns its own list, so deleting during the loop does not disturb it.
    for (uint32_t n : Numeros())
        if (!FActions[n]->SurCoursExtraits)
            Detruire(n);
}

uint32_t TXiActionService::PremiereActionSurCoursExtraits() const
{
    for (uint32_t n : Numeros())
        if (FActions[n]->SurCoursExtraits)
            return n;
    return 0;
}

uint32_t TXiActionService::PremiereActionParGenreOperation() const
{
    uint32_t premiere = 0;
    // Strictly less: of two actions with the same operation, the one created first stays.
    for (uint32_t n : Numeros())
        if (premiere == 0 || FActions[n]->GenreOperation < FActions[premiere]->GenreOperation)
            premiere = n;
    return premiere;
}

namespace {

void Enregistrer(TXiActionService& AActions, TypeGenreOperationService AOperation, bool ASurCoursExtraits,
                 const TypeSelectionExtractionService& ASelection)
{
    TypeActionService action;
    action.GenreOperation = AOperation;
    action.SurCoursExtraits = ASurCoursExtraits;
    action.TableSelection = ASelection;
    AActions.Creer(action);
}

} // namespace

void EnregistrerExtractionServices(TXiActionService& AActions, const TypeSelectionExtractionService& ASelection,
                                   bool AServicesDejaExtraits)
{
    if (AServicesDejaExtraits) {
        Enregistrer(AActions, TypeGenreOperationService::GOS2_Extraire, false, ASelection);
        return;
    }
    AActions.OublierActionsHorsCoursExtraits();
    Enregistrer(AActions, TypeGenreOperationService::GOS1_Remplacer, false, ASelection);
}

void EnregistrerAjoutServices(TXiActionService& AActions, const TypeSelectionExtractionService& ASelection)
{
    // An empty selection means every course when it is replayed, so recording it would add
    // everything instead of nothing.
    if (!ASelection.EstVide())
        Enregistrer(AActions, TypeGenreOperationService::GOS3_Ajouter, false, ASelection);
}

void EnregistrerRetraitServices(TXiActionService& AActions, const TypeSelectionExtractionService& ASelection)
{
    Enregistrer(AActions, TypeGenreOperationService::GOS4_Retirer, false, ASelection);
}

void AccorderActionCoursExtraits(TXiActionService& AActions, bool ACalculerDesCoursExtraits)
{
    const uint32_t restreinte = AActions.PremiereActionSurCoursExtraits();
    if (ACalculerDesCoursExtraits) {
        if (restreinte == 0)
            Enregistrer(AActions, TypeGenreOperationService::GOS2_Extraire, true, {});
    } else if (restreinte != 0) {
        AActions.Detruire(restreinte);
    }
}

void ExtraireTousLesServices(TXiActionService& AActions)
{
    AActions.OublierActionsHorsCoursExtraits();
    Enregistrer(AActions, TypeGenreOperationService::GOS1_Remplacer, false, {});
}

} // namespace orv
