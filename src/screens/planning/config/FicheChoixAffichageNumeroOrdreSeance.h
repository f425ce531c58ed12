#pragma once
// TFicheChoixAffichageNumeroOrdreSeance: whether course blocks show the order number of their
// session, and how it is counted (by service, by public and subject, by public and teacher).
// Each click is stored at once in the user's settings and the main window's current display is
// redrawn.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <QPointer>

class QLabel;

namespace orv {

class TSXSkinCheckBox;
class TSXSkinRadioButton;
struct IParametresAffichagePlanning;

class TFicheChoixAffichageNumeroOrdreSeance : public TSXSkinFrame
{
public:
    TFicheChoixAffichageNumeroOrdreSeance(QWidget* AOwner, IParametresAffichagePlanning& AParametres);
    ~TFicheChoixAffichageNumeroOrdreSeance() override;

    QWidget* PanelParent() const { return FPanelParent; }
    TSXSkinCheckBox* CheckBoxNumeroOrdreSession() const { return FCheckBoxNumeroOrdreSession; }
    // Rank 1 to 3.
    TSXSkinRadioButton* RBNumeroOrdre(int ARang) const { return FRBNumeroOrdre[ARang - 1]; }
    QLabel* ImageNumeroOrdreSession() const { return FImageNumeroOrdreSession; }

    // The controls from the stored setting.
    void MettreAJourChecked();

private:
    void CheckBoxClick();
    void RadioClick(int ARang);

    IParametresAffichagePlanning& FParametres;
    QPointer<QWidget> FPanelParent;
    TSXSkinCheckBox* FCheckBoxNumeroOrdreSession = nullptr;
    TSXSkinRadioButton* FRBNumeroOrdre[3] = {};
    QLabel* FImageNumeroOrdreSession = nullptr;
    QLabel* FLabelBidon = nullptr;
    bool FEnChargement = false;
};

} // namespace orv
