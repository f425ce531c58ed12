#pragma once
// TFicheParametrePreferencesGeneralesImpression: the print page of the preferences window: the
// alert before a print of more pages than a limit (1 to 999). Both are written at once into the
// common print options the print catalogue keeps and saves with the user's settings; the limit
// can be changed only while the alert is on, and keeps its value while it is off.
//
// Threads: the user-interface thread only.

#include "screens/planning/preferences/ImplFrameAffichagePreference.h"
#include "screens/preferences/ContextePreferencesGenerales.h"

#include <cstdint>

class QGroupBox;
class QLabel;

namespace orv {

class TSXbsSkinSpinEdit;
class TSXSkinCheckBox;

// The bounds of the page count of the alert.
struct TBornesAlerteImpression
{
    int32_t Minimum = 1;
    int32_t Maximum = 999;
};

class TFicheParametrePreferencesGeneralesImpression : public TImplFrameAffichagePreference
{
public:
    static constexpr const char* NomClasse = "TFicheParametrePreferencesGeneralesImpression";

    TFicheParametrePreferencesGeneralesImpression(QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte);

    void CheckBoxAlerteClick();
    void EditLimiteChange();

    QLabel* PanelTitre = nullptr;
    QGroupBox* GroupBoxAlerteImpression = nullptr;
    TSXSkinCheckBox* CheckBoxAlerte = nullptr;
    TSXbsSkinSpinEdit* EditLimite = nullptr;
    QLabel* LabelPages = nullptr;

private:
    TContextePreferencesGenerales F;
};

} // namespace orv
