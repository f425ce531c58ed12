#pragma once
// TFicheEtatCours, the dialog "Modifier l'état du cours": five radio buttons of one group, one
// per state action, each with its picture; only the actions the course's state allows are
// enabled.
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "screens/cours/creation/ModificationEtatCours.h"

#include <QImage>

#include <array>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXSkinRadioButton;

class TFicheEtatCours : public TFicheValidee
{
public:
    explicit TFicheEtatCours(QWidget* AParent = nullptr);

    // Checks every allowed action's button from the last to the first, so that the first
    // allowed of unplace, lock, unlock, make not placeable, make placeable stays checked, and
    // enables exactly those buttons.
    void SetActionsAutorisees(const TypeSetModificationsEtatCours& AActions);
    TypeModificationEtatCours GetActionSelectionnee() const;

    TSXSkinRadioButton* BtnDepositionner = nullptr;
    TSXSkinRadioButton* BtnVerrouiller = nullptr;
    TSXSkinRadioButton* BtnDeverrouiller = nullptr;
    TSXSkinRadioButton* BtnRenreNonPlacable = nullptr;
    TSXSkinRadioButton* BtnRendrePlacable = nullptr;
    QLabel* ImageDepositionner = nullptr;
    QLabel* ImageVerrouiller = nullptr;
    QLabel* ImageDeverrouiller = nullptr;
    QLabel* ImageRendreNonPlacable = nullptr;
    QLabel* ImageRendrePlacable = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnule = nullptr;

private:
    // The button of an action.
    TSXSkinRadioButton* Bouton(TypeModificationEtatCours AAction) const;

    // The pictures the form owns, one per action.
    QImage FImageDepositionner;
    QImage FImageVerrouiller;
    QImage FImageDeverrouiller;
    QImage FImageRendreNonPlacable;
    QImage FImageRendrePlacable;
};

} // namespace orv
