#pragma once
// The extraction actions of the teaching services: recorded selections of subjects, teachers,
// classes and rooms with an operation (replace, extract within, add, remove), replayed in
// creation order at every computation (TModeleServices::CalculerServices). The services
// extraction dialog records them through the Enregistrer… operations; the settings dialog and
// the screen keep the action restricted to extracted courses in line with the user's setting.
//
//   TXiActionService& actions = modele.Actions();
//   TypeSelectionExtractionService s;
//   s.Tables[SelectionProfesseurs] = {durand};
//   EnregistrerExtractionServices(actions, s, false);   // forgets, then replaces
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/services/calcul/Service.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

enum class TypeGenreOperationService : uint8_t { GOS1_Remplacer, GOS2_Extraire, GOS3_Ajouter, GOS4_Retirer };

inline constexpr size_t SelectionMatieres = 0;
inline constexpr size_t SelectionProfesseurs = 1;
inline constexpr size_t SelectionClasses = 2;
inline constexpr size_t SelectionSalles = 3;

// Four sorted sets of article numbers: subjects, teachers, classes, rooms.
struct TypeSelectionExtractionService
{
    std::array<TNumerosServices, 4> Tables;

    bool EstVide() const;
    void Reinitialiser();
    // Sorts each set and drops repeats.
    void Normaliser();
};

struct TypeActionService
{
    TypeGenreOperationService GenreOperation = TypeGenreOperationService::GOS1_Remplacer;
    bool SurCoursExtraits = false;  // works only on courses marked EstExtrait
    TypeSelectionExtractionService TableSelection;
};

// The actions in creation order, numbered from 1.
class TXiActionService
{
public:
    uint32_t Creer(const TypeActionService& AAction);
    void Detruire(uint32_t ANumero);
    void Vider();
    const TypeActionService& Get(uint32_t ANumero) const;
    // The numbers in creation order.
    std::vector<uint32_t> Numeros() const;
    uint32_t Nombre() const;
    bool EstVide() const { return Nombre() == 0; }

    // Deletes every action not restricted to extracted courses; the others keep their order.
    void OublierActionsHorsCoursExtraits();
    // The first action restricted to extracted courses, 0 when none.
    uint32_t PremiereActionSurCoursExtraits() const;
    // The first action in operation order (then creation order), 0 when none.
    uint32_t PremiereActionParGenreOperation() const;

private:
    std::vector<Possede<TypeActionService>> FActions;  // [0] unused
};

// "Extraire": within the services already extracted (AServicesDejaExtraits) as GOS2_Extraire;
// otherwise the earlier actions not restricted to extracted courses are forgotten and the
// selection replaces the services (GOS1_Remplacer).
void EnregistrerExtractionServices(TXiActionService& AActions, const TypeSelectionExtractionService& ASelection,
                                   bool AServicesDejaExtraits);
// "Ajouter": nothing recorded for an empty selection.
void EnregistrerAjoutServices(TXiActionService& AActions, const TypeSelectionExtractionService& ASelection);
// "Enlever".
void EnregistrerRetraitServices(TXiActionService& AActions, const TypeSelectionExtractionService& ASelection);
// The action restricted to extracted courses follows the setting: recorded once (an extraction
// with an empty selection) when it is on, deleted when it is off.
void AccorderActionCoursExtraits(TXiActionService& AActions, bool ACalculerDesCoursExtraits);
// What the screen does on entering, and the Extract menu's "Services": forget the actions not
// restricted to extracted courses and replace by every course.
void ExtraireTousLesServices(TXiActionService& AActions);

} // namespace orv
