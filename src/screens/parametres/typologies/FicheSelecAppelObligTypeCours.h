#pragma once
// TFicheSelecAppelObligTypeCours: the small modal choice of a course type's compulsory presence
// ("Non renseigné", "Oui", "Non"), and SaisirAppelObligatoire, which opens it on a value.
//
//   TypeAppelObligTypologieCours v = type.AppelObligatoire;
//   if (SaisirAppelObligatoire(v)) ...   // validated: v holds the choice
//
// "Valider" is enabled only while a row is selected; a double click validates in the same way.
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"

#include <cstdint>

namespace orv {

class TSXSkinListe;
class TSXbsSkinButton;
enum class TypeAppelObligTypologieCours : uint8_t;

class TFicheSelecAppelObligTypeCours : public TFicheValidee
{
public:
    static constexpr const char* NomObjet = "FicheSelecAppelObligTypeCours";

    explicit TFicheSelecAppelObligTypeCours(QWidget* AParent = nullptr);

    // Selects the row of the value: row 2 for aotcOui, 3 for aotcNon, 1 otherwise.
    void SelectionnerValeur(TypeAppelObligTypologieCours AValeur);
    // The value of the selected row; false when no row is selected.
    bool ValeurChoisie(TypeAppelObligTypologieCours& AValeur) const;

    void BoutonValiderClick();
    void ListeSelectionDblClick();
    void ListeSelectionSurSelection();

    TSXSkinListe* ListeSelection = nullptr;
    TSXbsSkinButton* BoutonValider = nullptr;
    TSXbsSkinButton* BoutonAnnuler = nullptr;
};

// Opens the dialog on AValeur; true when validated, AValeur then holding the choice, else
// AValeur is left as it was.
bool SaisirAppelObligatoire(TypeAppelObligTypologieCours& AValeur);

} // namespace orv
