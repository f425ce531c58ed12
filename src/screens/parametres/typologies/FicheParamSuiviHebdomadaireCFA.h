#pragma once
// TFicheParamSuiviHebdomadaireCFA: the options of the apprenticeship-centre weekly tracking
// screen: which totals and T2 columns it shows, whether the period is active, and up to which
// week the total of what was done runs. Every change is written at once to the connected user's
// settings (the bits of SuiviHebdomadaireCFA it does not show are kept); there is no validation:
// closing only goes back to the tracking screen, which refreshes itself.
//
//   TFicheParamSuiviHebdomadaireCFA fiche(*ParametresUtilisateurDeLaBase(&base));
//   fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace orv {

class TParametresUtilisateur;
class TSXbsSkinButton;

// The bits of SuiviHebdomadaireCFA the dialog shows, in the order of its check boxes.
struct TBitSuiviHebdomadaireCFA
{
    uint32_t Valeur;
    const char* NomCase;
    const char16_t* Cle;
};
inline constexpr std::array<TBitSuiviHebdomadaireCFA, 8> BitsSuiviHebdomadaireCFA{{
    {2, "CheckBoxRealise", u"EcrParamQuotiteCFACheckBoxRealise"},
    {4, "CheckBoxSelection", u"EcrParamQuotiteCFACheckBoxSelection"},
    {8, "CheckBoxTotal", u"EcrParamQuotiteCFACheckBoxTotal"},
    {16, "CheckBoxT2Th", u"EcrParamQuotiteCFACheckBoxT2Th"},
    {32, "CheckBoxT2Realise", u"EcrParamQuotiteCFACheckBoxT2Attribue"},
    {64, "CheckBoxEcartT2", u"EcrParamQuotiteCFACheckBoxEcartT2"},
    {128, "CheckBoxT2Programme", u"EcrParamQuotiteCFACheckBoxT2Programme"},
    {256, "CheckBoxPeriode", u"EcrParamSuiviHebdomadaireCFAPeriodeActive"},
}};

class TFicheParamSuiviHebdomadaireCFA : public TSXSkinFormArrondie
{
public:
    // AParametres outlives the dialog.
    explicit TFicheParamSuiviHebdomadaireCFA(TParametresUtilisateur& AParametres, QWidget* AParent = nullptr);

    // A check box released: its bit follows its state, the whole set written back.
    void CheckBoxMouseUp(QCheckBox* ACase);
    // A radio button chosen: its value (its tag) written back.
    void RBSemaineClick(QRadioButton* ABouton);

    QGroupBox* GB_Options = nullptr;
    std::array<QCheckBox*, 8> CasesACocher{};
    QRadioButton* RBSemainePrecedente = nullptr;
    QRadioButton* RBSemaineCourante = nullptr;
    QRadioButton* RBSemaineFiltre = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    TParametresUtilisateur& FParametres;
};

} // namespace orv
