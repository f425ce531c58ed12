#pragma once
// TFicheParamApportMatiere: the small settings form of the subject-contribution screen. It
// edits two of the user's settings as the user clicks: whether modules are shown, and how
// several selected diplomas are totalled (by subject, by diploma, by course type).
//
//   TFicheParamApportMatiere fiche(parent, monde);
//   fiche.Afficher();             // modal; the settings are already stored on close
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

class QLabel;

namespace orv {

class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;
class TSXbsSkinButton;
struct IMondeApportMatiere;

class TFicheParamApportMatiere : public TSXSkinFormArrondie
{
public:
    TFicheParamApportMatiere(QWidget* AParent, IMondeApportMatiere& AMonde);
    ~TFicheParamApportMatiere() override;

    // The radio texts follow whether modules are shown.
    void MettreAJourLeTexteDesRadioBtn();
    void RadioBtnClick(uint32_t ATag);
    void CheckBoxModuleClick();

    TSXSkinGroupBox* GB_Options = nullptr;
    TSXSkinCheckBox* CheckBoxModule = nullptr;
    QLabel* LabelColonnes = nullptr;
    TSXSkinRadioButton* RadioBtnDiplome = nullptr; // 1
    TSXSkinRadioButton* RadioBtnMatiere = nullptr; // 0
    TSXSkinRadioButton* RadioBtnType = nullptr;    // 2
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    IMondeApportMatiere& FMonde;
    bool FSurInitialisation = false;
};

} // namespace orv
