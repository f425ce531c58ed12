#pragma once
// TFicheSaisieECTS: ECTS credits in a value panel whose in-place editor (0 to 99, one decimal)
// opens as soon as the dialog shows.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

class QLabel;

namespace orv {

class TPanelSaisieValeur;
class TSXbsSkinButton;

class TFicheSaisieECTS : public TSXSkinFormArrondie
{
public:
    explicit TFicheSaisieECTS(QWidget* AParent = nullptr);

    // Shows the dialog modally; true when validated.
    bool Executer();
    void PanelSaisieECTSClick();
    // The credits as the panel shows them.
    static QString TexteECTS(double AECTS);

    QLabel* MsgAide = nullptr;
    TPanelSaisieValeur* PanelSaisieECTS = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    double ECTSSaisi = 0;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void Fermer(bool AValide);

    bool FValide = false;
};

} // namespace orv
