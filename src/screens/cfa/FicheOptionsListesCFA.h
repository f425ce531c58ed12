#pragma once
// TFicheOptionsListesCFA: what the settings dialogs of the apprenticeship teacher lists share: a
// rounded form without help or maximise button, its "display preferences" group at the top and a
// Close button that hides the dialog, below the group at the right. A dialog fills the group with
// its own boxes, then places the button last, so the focus order follows the dialog's controls.
//
//   class TFicheParamX : public TFicheOptionsListesCFA { … };
//   TFicheParamX::TFicheParamX(IMondeListesProfesseursCFA& AMonde, QWidget* AParent)
//       : TFicheOptionsListesCFA(AMonde, QStringLiteral("FicheParamX"), Txt_(u"EcrParamXTitre"), AParent)
//   { …fill Groupe()…; const int haut = PlacerBoutonFermer(largeur, 1); … }
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

namespace orv {

class TSXbsSkinButton;
class TSXSkinGroupBox;
struct IMondeListesProfesseursCFA;

class TFicheOptionsListesCFA : public TSXSkinFormArrondie
{
public:
    TSXbsSkinButton* BtnFermer() const { return FBtnFermer; }

protected:
    TFicheOptionsListesCFA(IMondeListesProfesseursCFA& AMonde, const QString& ANom, const QString& ATitre,
                           QWidget* AParent);

    static constexpr int KBord = 10;
    static constexpr int KHautTitreGroupe = 22;
    static constexpr int KLargeurBouton = 90;
    static constexpr int KHauteurBouton = 26;

    // The group, owned by the client area; the dialog sets its geometry.
    TSXSkinGroupBox* Groupe() const { return FGroupe; }
    // Creates the Close button below the group, at the right of a client area ALargeurClient wide,
    // and answers its top.
    int PlacerBoutonFermer(int ALargeurClient, int AModalResult);

    IMondeListesProfesseursCFA& FMonde;

private:
    TSXSkinGroupBox* FGroupe = nullptr;
    TSXbsSkinButton* FBtnFermer = nullptr;
};

} // namespace orv
