#pragma once
// The dialog of the time grid of a new base (or of a conversion): the hours per day (2 to 24),
// the time step (10, 15, 30 minutes or one hour) and the working days. "Valider" writes the
// choice into the parameters it edits; "Annuler" leaves them as they were.
//
//   TFicheParametresAutorisations f;
//   f.InitialiserParametres(false, parametres);
//   if (f.Executer()) ...   // validated

#include "controls/formes/SXSkinFormArrondie.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace orv {

class TRangeeJoursOuvres;
class TSupParametrageCreationBase;

class TFicheParametresAutorisations : public TSXSkinFormArrondie
{
public:
    explicit TFicheParametresAutorisations(QWidget* AParent = nullptr);

    void InitialiserParametres(bool APourConversion, TSupParametrageCreationBase& AParametres);
    // Shows the dialog modally; true when validated.
    bool Executer();

    void Valider();
    void Annuler();

    QComboBox* ComboBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // 10 minutes
    QRadioButton* RadioButton2 = nullptr; // 15 minutes
    QRadioButton* RadioButton3 = nullptr; // 30 minutes
    QRadioButton* RadioButton4 = nullptr; // 1 hour
    TRangeeJoursOuvres* ListeJoursOuvres = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    TSupParametrageCreationBase* FParametreCreationBase = nullptr;
    bool FValide = false;
};

// The program's own dialog, for the base-file manager's environment.
bool ParametrerCreationParDialogue(bool APourConversion, TSupParametrageCreationBase& AParametres);

} // namespace orv
