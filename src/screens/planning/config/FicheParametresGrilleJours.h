#pragma once
// TFicheParametresGrilleJours: the range of days a planning shows, from a first to a last working
// day, and whether each week shows the duration of its placed courses. The first day never
// falls after the last: moving one past the other brings the other along. Both days are stored
// at once.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "domain/temps/JourOV.h"

#include <vector>

namespace orv {

class TSXbsSkinComboBox;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
struct IParametresAffichagePlanning;

class TFicheParametresGrilleJours : public TSXSkinFrame
{
public:
    TFicheParametresGrilleJours(QWidget* AOwner, IParametresAffichagePlanning& AParametres);

    TSXbsSkinComboBox* PremierJour() const { return FPremierJour; }
    TSXbsSkinComboBox* DernierJour() const { return FDernierJour; }
    TSXSkinCheckBox* CheckBoxAfficherDuree() const { return FCheckBoxAfficherDuree; }
    TSXSkinGroupBox* PanelJourAAfficher() const { return FPanelJourAAfficher; }

private:
    void ChangementJour(bool APremier);
    int PositionDansLaGrille(TypeJourOV AJour) const;

    IParametresAffichagePlanning& FParametres;
    std::vector<TypeJourOV> FJours;
    TSXSkinGroupBox* FPanelJourAAfficher = nullptr;
    TSXbsSkinComboBox* FPremierJour = nullptr;
    TSXbsSkinComboBox* FDernierJour = nullptr;
    TSXSkinCheckBox* FCheckBoxAfficherDuree = nullptr;
};

} // namespace orv
