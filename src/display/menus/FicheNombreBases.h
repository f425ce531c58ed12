#pragma once
// The dialog that sets how many recent bases the File menus and the recent-bases button offer
// (1 to 20). Validating writes the number to the settings store and rebuilds the lists.
//
//   TFicheNombreBases::Parametrer(source, [&] { fiche.ReconstruireMenusReouvrir(); });

#include "controls/formes/SXSkinFormArrondie.h"

#include <functional>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
struct TSourceBasesRecentes;

class TFicheNombreBases : public TSXSkinFormArrondie
{
public:
    // ASource must outlive the dialog; AReconstruire may be empty.
    TFicheNombreBases(TSourceBasesRecentes& ASource, std::function<void()> AReconstruire, QWidget* AParent = nullptr);

    // Creates the dialog through the skin manager (skin data 1), shows it modally and frees it;
    // true when it was validated.
    static bool Parametrer(TSourceBasesRecentes& ASource, const std::function<void()>& AReconstruire);

    // The list filled with 1 to 20 on the current number, the buttons brought up to date.
    void Preparer();
    bool Valide() const { return FValide; }

    QLabel* LabelNombreBases() const { return FLabelNombreBases; }
    QLabel* LabelAfficherMenuRouvrir() const { return FLabelAfficherMenuRouvrir; }
    TSXbsSkinComboBox* ComboNombreBases() const { return FComboNombreBases; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

private:
    void MettreAJourBoutons();
    void BtnValiderClick();
    int32_t NombreChoisi() const;

    TSourceBasesRecentes& FSource;
    std::function<void()> FReconstruire;
    bool FValide = false;
    QLabel* FLabelNombreBases;
    QLabel* FLabelAfficherMenuRouvrir;
    TSXbsSkinComboBox* FComboNombreBases;
    TSXbsSkinButton* FBtnAnnuler;
    TSXbsSkinButton* FBtnValider;
};

} // namespace orv
