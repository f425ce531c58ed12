#pragma once
// TFicheChoixAffichageCoursAffichage: the "Grille" page of the planning configuration: which axis
// carries the days (a swap negates the user's flag of timetable grids or of plannings), the range
// of days, how many days and how many weeks or resources show at once, the date in the hint and
// the weekly duration. Each change is stored at once, except the number of days, stored when the
// page is freed (and only when it changed).
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <QString>

#include <cstdint>

class QLabel;

namespace orv {

class TFicheParametresGrilleJours;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXPanelArrondi;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
struct IParametresAffichagePlanning;

// Which user flag the axis swap edits.
enum class TypeParametreUtilisateurVertical : uint8_t { puv_Ozm, puv_Planning };
// What the slices of the planning are.
enum class TypeParametreTranche : uint8_t { pt_Semaine, pt_Ressource };

struct TypeRenduChoixAffichageCoursAffichage
{
    QString TexteTranche;
    QString TexteHoraire;
};

class TFicheChoixAffichageCoursAffichage : public TSXSkinFrame
{
public:
    TFicheChoixAffichageCoursAffichage(QWidget* AOwner, IParametresAffichagePlanning& AParametres);
    // Stores the number of days when it changed.
    ~TFicheChoixAffichageCoursAffichage() override;

    void SetParametreTranche(TypeParametreTranche ATranche);
    void SetParametreUtilisateurVertical(TypeParametreUtilisateurVertical AValeur);
    void SetRenduAffichage(const QString& ATexteTranche, const QString& ATexteHoraire);
    // Negates the chosen user flag and redraws the axis labels.
    void PermuterAxes();
    // The days carried vertically, as the chosen flag says.
    bool JoursVerticaux() const;

    TSXSkinGroupBox* PanelJours() const { return FPanelJours; }
    TSXSkinGroupBox* PanelNombreJourMaximun() const { return FPanelNombreJourMaximun; }
    TSXSkinCheckBox* CheckBoxAfficherHintGrille() const { return FCheckBoxAfficherHintGrille; }
    TSXbsSkinComboBox* NombreJours() const { return FNombreJours; }
    TSXbsSkinComboBox* NombreRessource() const { return FNombreRessource; }
    QLabel* LblHoraire() const { return FLblHoraire; }
    QLabel* LblTranche() const { return FLblTranche; }
    QLabel* LblRessource() const { return FLblRessource; }
    TSXFlatBoutonImage* ImgBtnPermuterAxesFlecheHaut() const { return FImgBtnPermuterAxesFlecheHaut; }
    TFicheParametresGrilleJours* ChoixAffichageGrilleJours() const { return FChoixAffichageGrilleJours; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void AfficherLibellesAxes();
    void ChangementNombreRessource();

    IParametresAffichagePlanning& FParametres;
    TypeParametreUtilisateurVertical FParametreUtilisateurVertical = TypeParametreUtilisateurVertical::puv_Planning;
    TypeRenduChoixAffichageCoursAffichage FRenduAffichage;
    TypeParametreTranche FParametreTranche = TypeParametreTranche::pt_Semaine;
    TSXSkinGroupBox* FPanelJours = nullptr;
    TSXPanelArrondi* FPanelHoraire = nullptr;
    TSXPanelArrondi* FPanelTranche = nullptr;
    QLabel* FLblHoraire = nullptr;
    QLabel* FLblTranche = nullptr;
    TSXFlatBoutonImage* FImgBtnPermuterAxesFlecheHaut = nullptr;
    TSXFlatBoutonImage* FImgBtnPermuterAxesFlecheBas = nullptr;
    TSXSkinCheckBox* FCheckBoxAfficherHintGrille = nullptr;
    QWidget* FPanelConfigurationPlanningGrille = nullptr;
    TFicheParametresGrilleJours* FChoixAffichageGrilleJours = nullptr;
    TSXSkinGroupBox* FPanelNombreJourMaximun = nullptr;
    TSXbsSkinComboBox* FNombreJours = nullptr;
    TSXbsSkinComboBox* FNombreRessource = nullptr;
    QLabel* FLblRessource = nullptr;
};

} // namespace orv
