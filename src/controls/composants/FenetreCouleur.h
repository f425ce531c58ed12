#pragma once
// TFenetreCouleur: the window of the colour dialog, made anew by each Execute: the base and
// custom colour grids, the palette, the preview, the R, G, B fields and the H, S, L fields (the
// HSV model, see CouleurPalette.h), the add button, "Valider" and "Annuler". The fields, the
// grids and the palette follow each other; each handler does nothing while its stop flag is
// set, so no change echoes back.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QList>

#include <cstdint>

class QLabel;

namespace orv {

class TGrilleCouleurs;
class TPaletteCouleur;
class TSXbsSkinButton;
class TSXbsSkinSpinEdit;

class TFenetreCouleur : public TSXSkinFormArrondie
{
public:
    TFenetreCouleur(TSXbsSkinData* ASkinData, int32_t ACouleur, const QList<int32_t>& APersonnalisees,
                    int ANombrePersonnalisees);

    // Shows the window modally; true when "Valider" closed it.
    bool Executer();

    int32_t Couleur() const { return FCouleur; }
    TGrilleCouleurs* GrilleBase() const { return FGrilleBase; }
    TGrilleCouleurs* GrillePersonnalisee() const { return FGrillePerso; }
    TPaletteCouleur* Palette() const { return FPalette; }
    QWidget* Apercu() const { return FApercu; }
    TSXbsSkinSpinEdit* ChampR() const { return FR; }
    TSXbsSkinSpinEdit* ChampG() const { return FG; }
    TSXbsSkinSpinEdit* ChampB() const { return FB; }
    TSXbsSkinSpinEdit* ChampH() const { return FH; }
    TSXbsSkinSpinEdit* ChampS() const { return FS; }
    TSXbsSkinSpinEdit* ChampL() const { return FL; }
    TSXbsSkinButton* BoutonAjouter() const { return FAjouter; }
    TSXbsSkinButton* BoutonValider() const { return FValider; }
    TSXbsSkinButton* BoutonAnnuler() const { return FAnnuler; }
    // How many times the H, S, L and R, G, B handlers did their work (for the tests of the links).
    int ActualisationsHSL() const { return FActualisationsHSL; }
    int ActualisationsRGB() const { return FActualisationsRGB; }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void SetApercu(int32_t ACouleur);
    void ChampRGBChange();
    void ChampHSLChange();
    void ChoixGrille(int32_t ACouleur);
    void EcrireRGB(int32_t ACouleur);
    void EcrireHSL(int32_t ACouleur);
    void PaletteSuit(int32_t ACouleur);
    void MettreAJourRGBDepuisPSP();

    TGrilleCouleurs* FGrilleBase;
    TGrilleCouleurs* FGrillePerso;
    TPaletteCouleur* FPalette;
    QWidget* FApercu;
    TSXbsSkinSpinEdit* FR;
    TSXbsSkinSpinEdit* FG;
    TSXbsSkinSpinEdit* FB;
    TSXbsSkinSpinEdit* FH;
    TSXbsSkinSpinEdit* FS;
    TSXbsSkinSpinEdit* FL;
    TSXbsSkinButton* FAjouter;
    TSXbsSkinButton* FValider;
    TSXbsSkinButton* FAnnuler;
    int32_t FCouleur = 0;
    bool FRGBStopCheck = false;
    bool FHSLStopCheck = false;
    bool FFromPSP = false;
    bool FValide = false;
    int FActualisationsHSL = 0;
    int FActualisationsRGB = 0;
};

} // namespace orv
