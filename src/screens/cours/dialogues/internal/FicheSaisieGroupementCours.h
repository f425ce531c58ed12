#pragma once
// TFicheSaisieGroupementCours: the name of a course grouping, typed in a value panel whose
// in-place text editor (8 characters) opens on the first activation, or picked among the
// existing groupings in the shared selection dialog ("..." button). A button first ends the
// input being typed, so that the name typed is taken before it acts.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "domain/matieres/RegroupementCours.h"

class QLabel;

namespace orv {

class TBaseXiOV;
class TFicheSelection;
class TPanelSaisieValeur;
class TSXbsSkinButton;
class TSXFlatBoutonImage;

class TFicheSaisieGroupementCours : public TFicheValidee
{
public:
    explicit TFicheSaisieGroupementCours(QWidget* AParent = nullptr);

    // The base whose groupings the "..." button lists, in the selection dialog handed in (none:
    // the button does nothing).
    void DefinirBase(TBaseXiOV* ABase, TFicheSelection* ADialogue)
    {
        FBase = ABase;
        FDialogue = ADialogue;
    }
    void PanelSaisieClick();
    void BtnSelectionGroupementCoursClick();
    void AfficherNom();

    QLabel* LabelAide = nullptr;
    TSXFlatBoutonImage* BtnSelectionGroupementCours = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TPanelSaisieValeur* PanelSaisie = nullptr;
    TypeNomRegroupementCours NomSaisi;
    bool FEntree = true;

protected:
    void AvantAffichage() override;
    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:

    TBaseXiOV* FBase = nullptr;
    TFicheSelection* FDialogue = nullptr;
};

} // namespace orv
