#pragma once
// TFicheAffichageParametreTauxOccupation: the settings dialog of the occupancy screens. It
// chooses which courses count (extracted only, on public holidays, unplaced), whether durations,
// raw durations or rates are shown, the rate's denominator (the free places of the grid or the
// resource's available places), and paints on a day-by-time grid the places of the week left out
// of every figure. The check boxes and the display choices write the user's settings at once;
// the grid edits a working copy that the close button writes. Cancelling puts the three display
// settings back as they were but keeps the boxes' changes and drops the grid's.
//
//   TFicheAffichageParametreTauxOccupation fiche({parametres, disposition});
//   fiche.Afficher();
//   if (fiche.Valide()) ecran.Actualiser();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "screens/occupation/ecran/GrillePlacesExclues.h"

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;
enum class TypeGenreListe : uint8_t;

struct TContexteParametreTauxOccupation
{
    TParametresUtilisateur& Parametres;
    // The working days and places of the grid.
    TDispositionGrillePlacesExclues Disposition;
};

class TFicheAffichageParametreTauxOccupation : public TSXSkinFormArrondie
{
public:
    explicit TFicheAffichageParametreTauxOccupation(const TContexteParametreTauxOccupation& AContexte,
                                                    QWidget* AParent = nullptr);
    ~TFicheAffichageParametreTauxOccupation() override;

    // The dialog was closed with its close button ("Valider").
    bool Valide() const { return FValide; }

    void BtnValiderClick();
    void BtnAnnulerClick();

    TSXSkinCheckBox* CheckBoxOccupationCoursExtrait() const { return FCheckBoxOccupationCoursExtrait; }
    TSXSkinCheckBox* CheckBoxOccupationJoursFeries() const { return FCheckBoxOccupationJoursFeries; }
    TSXSkinCheckBox* CheckBoxOccupationCoursNonPlaces() const { return FCheckBoxOccupationCoursNonPlaces; }
    TSXSkinRadioButton* RadioBtnVolHoraire() const { return FRadioBtnVolHoraire; }
    TSXSkinRadioButton* RadioBtnOccupationDureeBrute() const { return FRadioBtnOccupationDureeBrute; }
    TSXSkinRadioButton* RadioBtnTauxOccup() const { return FRadioBtnTauxOccup; }
    TSXSkinRadioButton* RadioBtnOccupationTotale() const { return FRadioBtnOccupationTotale; }
    TSXSkinRadioButton* RadioBtnOccupationPartielle() const { return FRadioBtnOccupationPartielle; }
    TGrillePlacesExclues* Grille() const { return FGrille; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

protected:
    // The text, the grid and the buttons follow the client zone's size.
    void DisposerClient() override;

private:
    void RadioBtnTauxOccupClick();

    TContexteParametreTauxOccupation FContexte;
    bool FAncienEnTaux = true;
    bool FAncienTotale = true;
    bool FAncienDureeBrute = false;
    bool FValide = false;
    TSXSkinGroupBox* FGBPrefCalcul = nullptr;
    TSXSkinGroupBox* FGBPrefAffichage = nullptr;
    QWidget* FTexteGrille = nullptr;
    TGrillePlacesExclues* FGrille = nullptr;
    TSXSkinCheckBox* FCheckBoxOccupationCoursExtrait = nullptr;
    TSXSkinCheckBox* FCheckBoxOccupationJoursFeries = nullptr;
    TSXSkinCheckBox* FCheckBoxOccupationCoursNonPlaces = nullptr;
    TSXSkinRadioButton* FRadioBtnVolHoraire = nullptr;
    TSXSkinRadioButton* FRadioBtnOccupationDureeBrute = nullptr;
    TSXSkinRadioButton* FRadioBtnTauxOccup = nullptr;
    TSXSkinRadioButton* FRadioBtnOccupationTotale = nullptr;
    TSXSkinRadioButton* FRadioBtnOccupationPartielle = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
    TSXbsSkinButton* FBtnAnnuler = nullptr;
};

// The grid of the base's time grid: its working days, places per day, their titles, the
// half-day and the lunch window when the lunch break concerns the list of that genre (the
// courses list, or a list whose resources take the break).
TDispositionGrillePlacesExclues DispositionGrillePlacesExcluesDeBase(const TBaseXiOV& ABase, TypeGenreListe AGenreListe);

} // namespace orv
