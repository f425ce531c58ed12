#pragma once
// TFicheSaisieEffectifCours: the head-count of a course, in a value panel whose in-place number
// editor (0 to 99999) opens as soon as the dialog shows.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>

class QLabel;

namespace orv {

class TPanelSaisieValeur;
class TSXbsSkinButton;

class TFicheSaisieEffectifCours : public TSXSkinFormArrondie
{
public:
    explicit TFicheSaisieEffectifCours(QWidget* AParent = nullptr);

    // Shows the dialog modally; true when validated.
    bool Executer();
    void PanelSaisieEffectifClick();
    // "-" for 0.
    static QString TexteEffectif(int32_t AEffectif);

    QLabel* MsgAide = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TPanelSaisieValeur* PanelSaisieEffectif = nullptr;
    int32_t EffectifSaisi = 0;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void Fermer(bool AValide);

    bool FValide = false;
};

} // namespace orv
