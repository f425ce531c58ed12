#pragma once
// TFicheParamSupervisionEcartsT3CFA: the settings dialog of the supervision of realised and
// remaining apprenticeship hours: up to which week hours count as realised (the previous week,
// this week, the last displayed week) and in which sense the remaining volume is read
// (programmed, workload plan, not yet programmed). A click on a button stores the choice in the
// user's settings; the list is rebuilt when the dialog closes.
//
//   TFicheParamSupervisionEcartsT3CFA fiche(monde);
//   monde.Executer(fiche);
//
// Threads: the user-interface thread only.

#include "screens/cfa/FicheOptionsListesCFA.h"

namespace orv {

class TSXSkinRadioButton;

class TFicheParamSupervisionEcartsT3CFA : public TFicheOptionsListesCFA
{
public:
    explicit TFicheParamSupervisionEcartsT3CFA(IMondeListesProfesseursCFA& AMonde, QWidget* AParent = nullptr);

    // The buttons by the ordinal of their value.
    TSXSkinRadioButton* BoutonSemaine(int AOrdinal) const;
    TSXSkinRadioButton* BoutonVolume(int AOrdinal) const;

private:
    TSXSkinRadioButton* FSemaines[3] = {};
    TSXSkinRadioButton* FVolumes[3] = {};
};

} // namespace orv
