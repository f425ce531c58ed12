#pragma once
// TFicheParamCoursDeRessource: the modal settings dialog of the courses-of-a-resource screen.
// Every choice is written at once into the connected user's settings (there is no cancel): the
// presentation (chronological list or cumulated tree), what the first cumulation level groups by
// (course types or subject families, two radio pairs that always agree), the optional columns,
// which courses and days count, the attaching of TD groups and options to their class, and how
// the curriculum gap is computed. What it shows depends on the list kind: students and groups
// have no weighted, total or curriculum column, only teachers attach TD groups and options, only
// classes choose the gap; hidden boxes give their room back.
//
//   TFicheParamCoursDeRessource fiche(parametres, TypeGenreListe::GL_Classe);
//   fiche.SetCaption(titre);
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>

namespace orv {

class TParametresUtilisateur;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;
enum class TypeGenreListe : uint8_t;

class TFicheParamCoursDeRessource : public TSXSkinFormArrondie
{
public:
    TFicheParamCoursDeRessource(TParametresUtilisateur& AParametres, TypeGenreListe AGenre, QWidget* AParent = nullptr);
    ~TFicheParamCoursDeRessource() override;

    TSXSkinGroupBox* GB_Colonnes() const { return FGB_Colonnes; }
    TSXSkinGroupBox* GB_Options() const { return FGB_Options; }
    TSXSkinRadioButton* RBOrdreChrono() const { return FRBOrdreChrono; }
    TSXSkinRadioButton* RBParCumul() const { return FRBParCumul; }
    TSXSkinRadioButton* RBTypologie1() const { return FRBTypologie1; }
    TSXSkinRadioButton* RBFamille1() const { return FRBFamille1; }
    TSXSkinRadioButton* RBTypologie2() const { return FRBTypologie2; }
    TSXSkinRadioButton* RBFamille2() const { return FRBFamille2; }
    TSXSkinCheckBox* CheckBoxColSalle() const { return FCheckBoxColSalle; }
    TSXSkinCheckBox* CheckBoxColPonderation() const { return FCheckBoxColPonderation; }
    TSXSkinCheckBox* CheckBoxTotal() const { return FCheckBoxTotal; }
    TSXSkinCheckBox* CheckBoxCursus() const { return FCheckBoxCursus; }
    TSXSkinCheckBox* CheckBoxComptabiliserJoursFeries() const { return FCheckBoxComptabiliserJoursFeries; }
    TSXSkinCheckBox* CheckBoxComptabiliserCoursNonPlaces() const { return FCheckBoxComptabiliserCoursNonPlaces; }
    TSXSkinCheckBox* CheckBoxComptabiliserCoursExtrait() const { return FCheckBoxComptabiliserCoursExtrait; }
    TSXSkinCheckBox* CheckBoxRattacherTdOptions() const { return FCheckBoxRattacherTdOptions; }
    TSXSkinRadioButton* RBEcartDepuisDuree() const { return FRBEcartDepuisDuree; }
    TSXSkinRadioButton* RBEcartDepuisTotal() const { return FRBEcartDepuisTotal; }
    TSXbsSkinButton* BtnFermer() const { return FBtnFermer; }

private:
    void CreerControles();
    void Relier();
    void ChoisirDeploiement(bool AFamilles);
    // The curriculum columns of a class exist only in the cumulated tree by course types.
    void EvaluerCaseCursus();
    void Disposer();

    TParametresUtilisateur& FParametres;
    const TypeGenreListe FGenre;
    TSXSkinGroupBox* FGB_Colonnes = nullptr;
    TSXSkinRadioButton* FRBOrdreChrono = nullptr;
    TSXSkinRadioButton* FRBParCumul = nullptr;
    QWidget* FPanelChoixAffichage1 = nullptr;
    QWidget* FLabelAfficher = nullptr;
    TSXSkinRadioButton* FRBTypologie1 = nullptr;
    TSXSkinRadioButton* FRBFamille1 = nullptr;
    QWidget* FPanelChoixAffichage2 = nullptr;
    TSXSkinRadioButton* FRBTypologie2 = nullptr;
    TSXSkinRadioButton* FRBFamille2 = nullptr;
    QWidget* FLabelColonnes = nullptr;
    TSXSkinCheckBox* FCheckBoxColSalle = nullptr;
    TSXSkinCheckBox* FCheckBoxColPonderation = nullptr;
    TSXSkinCheckBox* FCheckBoxTotal = nullptr;
    TSXSkinCheckBox* FCheckBoxCursus = nullptr;
    TSXSkinGroupBox* FGB_Options = nullptr;
    TSXSkinCheckBox* FCheckBoxComptabiliserJoursFeries = nullptr;
    TSXSkinCheckBox* FCheckBoxComptabiliserCoursNonPlaces = nullptr;
    TSXSkinCheckBox* FCheckBoxComptabiliserCoursExtrait = nullptr;
    TSXSkinCheckBox* FCheckBoxRattacherTdOptions = nullptr;
    QWidget* FLabelCalculEcart = nullptr;
    TSXSkinRadioButton* FRBEcartDepuisDuree = nullptr;
    TSXSkinRadioButton* FRBEcartDepuisTotal = nullptr;
    TSXbsSkinButton* FBtnFermer = nullptr;
};

} // namespace orv
