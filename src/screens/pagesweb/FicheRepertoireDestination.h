#pragma once
// TFicheRepertoireDestination: the root file of a web publication and its folder, and the
// switch of change tracking. Another name in the same folder renames the root file; another
// folder without a publication is offered a copy of the current one. Only an administrator of
// the profile changes either; a refusal of the base's configuration service is told with its
// reason, and the dialog then shows the setting as it stands. A root file the base brought and
// the user has not confirmed on this machine is offered "Confirmer ce répertoire" (any user:
// the confirmation is the user's own, kept for this machine); choosing a root file confirms it.
//
//   TFicheRepertoireDestination fiche(monde);
//   fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

class QLabel;
class QLineEdit;

namespace orv {
class TStatut;
}

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;
struct IMondeEcransPagesWeb;

class TFicheRepertoireDestination : public TSXSkinFormArrondie
{
public:
    explicit TFicheRepertoireDestination(IMondeEcransPagesWeb& AMonde, QWidget* AParent = nullptr);

    // Enables what the user may change and shows the settings.
    void Preparer();
    void MettreAJourAffichage();
    // Asks for the new root file, moves or copies the publication, and records it.
    void BtnModifierClick();
    // Confirms the base's current root file for this machine.
    void BtnConfirmerClick();

    QLineEdit* EditPath = nullptr;
    TSXbsSkinButton* BtnModifier = nullptr;
    QLabel* LabelRacine = nullptr;
    QLabel* LabelInfo2 = nullptr;
    TSXSkinCheckBox* CheckBoxSuiviModification = nullptr;
    TSXbsSkinButton* BtnConfirmer = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;

private:
    void SuiviClique();
    void Signaler(const TStatut& AStatut);

    IMondeEcransPagesWeb& FMonde;
};

} // namespace orv
