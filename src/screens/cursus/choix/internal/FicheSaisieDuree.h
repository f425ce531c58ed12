#pragma once
// TFicheSaisieDuree: a course type (every type of the base but the no-type one, by name) and a
// duration in a value panel whose in-place editor opens as soon as the dialog shows. "Valider"
// waits for a course type.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;

namespace orv {

class TBaseXiOV;
class TPanelSaisieValeur;
class TSXbsSkinButton;

class TFicheSaisieDuree : public TSXSkinFormArrondie
{
public:
    explicit TFicheSaisieDuree(QWidget* AParent = nullptr);

    // Lists the course types of the base; none is chosen.
    void Remplir(TBaseXiOV& ABase);
    // Shows the dialog modally; true when validated.
    bool Executer();
    void CBTypologiesCoursChange();
    void PanelSaisieDureeClick();

    QLabel* lblTypologie = nullptr;
    QComboBox* CBTypologiesCours = nullptr;
    QLabel* lblDuree = nullptr;
    TPanelSaisieValeur* PanelSaisieDuree = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    // The course types in the order of the combo's items.
    std::vector<uint32_t> FTabTypes;
    uint32_t TypeChoisi = 0;
    // Centi-hours.
    uint32_t DureeSaisie = 0;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void AfficherDuree();
    void Fermer(bool AValide);

    bool FValide = false;
};

} // namespace orv
