#pragma once
// The controls the occupancy settings dialogs build alike: a box of the calculation group, one
// row a rank, and the Validate and Cancel buttons at the bottom right of the client area.
//
//   FCoursExtrait = CreerCaseOccupation(groupe, "CheckBoxOccupationCoursExtrait", Txt_(…), 0, valeur);
//   const TBoutonsValidationOccupation b = CreerBoutonsValidationOccupation(client, [this] { … }, [this] { … });
//   PlacerBoutonsValidationOccupation(b, client->width(), bas);
//
// Threads: the user-interface thread only.

#include <functional>

class QString;
class QWidget;

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;

// A box of a group 424 pixels wide, on row ARang below the group's title, ticked as AValeur says.
TSXSkinCheckBox* CreerCaseOccupation(QWidget* AGroupe, const char* ANom, const QString& ALibelle, int ARang,
                                     bool AValeur);

struct TBoutonsValidationOccupation
{
    TSXbsSkinButton* Valider = nullptr;
    TSXbsSkinButton* Annuler = nullptr;
};
// The Validate button (modal result 1) then the Cancel button (2), owned by AClient.
TBoutonsValidationOccupation CreerBoutonsValidationOccupation(QWidget* AClient, std::function<void()> AValider,
                                                              std::function<void()> AAnnuler);
// Cancel at the right of a client area ALargeurClient wide, Validate at its left, their top at AHaut.
void PlacerBoutonsValidationOccupation(const TBoutonsValidationOccupation& ABoutons, int ALargeurClient, int AHaut);

} // namespace orv
