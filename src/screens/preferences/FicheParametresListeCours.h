#pragma once
// TFicheParametresListeCours: the preference page of the courses: how weightings are shown
// (simplified fraction or decimal), the order number of sessions, and whether child courses placed
// outside the working filter are shown. Every change is stored at once.
//
// Threads: the user-interface thread only.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

class TSXSkinCheckBox;
class TSXSkinRadioButton;

class TFicheParametresListeCours : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeCours";

    TFicheParametresListeCours(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
    void RadioButtonAffichagePonderationFractionClick();
    void RadioButtonAffichagePonderationDecimalClick();
    void CheckBoxAfficherTousLesFilsClick();

    TSXSkinRadioButton* RadioButtonAffichagePonderationFraction = nullptr;
    TSXSkinRadioButton* RadioButtonAffichagePonderationDecimal = nullptr;
    TSXSkinCheckBox* CheckBoxAfficherTousLesFils = nullptr;
};

} // namespace orv
