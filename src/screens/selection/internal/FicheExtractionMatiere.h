#pragma once
// TFicheExtractionMatiere, the dialog "Extraction des matières": the colours the subjects use on
// the left (a tick per chosen colour), the sub-families of the subject families on the right
// with the choice between at least one and all of them, the box that limits the extraction to
// the subjects already extracted, and the three action buttons. Without subject family the
// family panel is hidden and the dialog narrows to its buttons.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "screens/selection/ExtractionMatieres.h"

#include <QImage>

class QWidget;

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinListe;
class TSXSkinRadioButton;
class TSXSkinTreeControl;

class TFicheExtractionMatiere : public TSXSkinFormArrondie
{
public:
    explicit TFicheExtractionMatiere(TEcransExtractionMatieres& AEcrans, QWidget* AParent = nullptr);
    ~TFicheExtractionMatiere() override;

    void FormShow();
    void FormHide();
    bool FormCloseQuery();
    // The three action buttons; "Annuler" (no mode) does nothing.
    void BtnExtraireClick(TSXbsSkinButton* ABouton);
    // Ticks the colour of the line (from 1) or unticks it.
    void ListeCouleursSurSelection(uint32_t ALigne);
    // The colour row of a line in the order of hue and saturation; 0 when none.
    uint32_t LigneCouleur(uint32_t ALigne) const;
    // Shows modally; returns once an action ran or the dialog was closed.
    void Executer();

    QWidget* PanelExtractionMatiere = nullptr;
    QWidget* PanelFenetreFamille = nullptr;
    QWidget* PanelCouleurs = nullptr;
    QWidget* PanelBoutons = nullptr;
    TSXbsSkinButton* BtnExtraire = nullptr;
    TSXbsSkinButton* BtnEnlever = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnAjouter = nullptr;
    TSXSkinCheckBox* BtnDepuisListeMatieres = nullptr;
    TSXSkinGroupBox* LabelTitreListeFamille = nullptr;
    TSXSkinGroupBox* LabelCouleurs = nullptr;
    TSXSkinListe* ListeCouleurs = nullptr;
    TSXSkinTreeControl* ChoixRubriquesTreeControl = nullptr;
    TSXSkinRadioButton* rbAuMoinsUne = nullptr;
    TSXSkinRadioButton* rbToutesLesRubriques = nullptr;

private:
    class TColonneCouleurs;

    void Fermer();

    TEcransExtractionMatieres& FEcrans;
    QImage FCocheVerte;
};

} // namespace orv
