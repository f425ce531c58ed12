#pragma once
// TFicheParametrePreferencesGeneralesAffichage: the general display page of the preferences
// window: whether weeks keep their calendar numbers or are numbered from 1, whether the
// program's messages ask for confirmation, and, below them, the content-reduction frame. Every
// change is stored at once; when the page goes, the week editors take the numbering and the
// reduction frame applies the filtering switch to the lists.
//
// Threads: the user-interface thread only.

#include "screens/planning/preferences/ImplFrameAffichagePreference.h"
#include "screens/preferences/ContextePreferencesGenerales.h"

class QGroupBox;
class QLabel;

namespace orv {

class TFicheReductionListe;
class TSXCustomCBRB;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

class TFicheParametrePreferencesGeneralesAffichage : public TImplFrameAffichagePreference
{
public:
    static constexpr const char* NomClasse = "TFicheParametrePreferencesGeneralesAffichage";

    TFicheParametrePreferencesGeneralesAffichage(QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte);
    ~TFicheParametrePreferencesGeneralesAffichage() override;

    // ATag 1: calendar numbers, 0: numbered from 1; stored only when it differs.
    void ButtonAffichageSemainesClick(int ATag);
    // The box checked means no confirmation.
    void CBOzmMessageClick();

    QLabel* PanelTitre = nullptr;
    QGroupBox* BoxNumeroSemaine = nullptr;
    TSXSkinRadioButton* ButtonConserver = nullptr;
    TSXSkinRadioButton* ButtonRenumeroter = nullptr;
    QGroupBox* GBOzmMessage = nullptr;
    TSXSkinCheckBox* CBOzmMessage = nullptr;
    QWidget* PanelReductionListe = nullptr;
    // None when the context gives no world for it.
    TFicheReductionListe* ReductionListe = nullptr;

private:
    TContextePreferencesGenerales F;
};

} // namespace orv
