#pragma once
// The dialog of the support mail: the problem's description, the sender, his telephone (five
// or six pairs of digits, direct line or switchboard), his establishment, a contact at the
// support service, the recipient's address, and the base to attach. "Envoyer" closes it only
// when the required fields (marked "*") are filled and the base named exists.
//
//   TFicheEnvoiCourrierAssistance fiche;
//   fiche.Init(&courrier, false);
//   if (fiche.Executer()) ...   // the fields are in the mail object
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orv {

class TCourrierAssistance;

class TFicheEnvoiCourrierAssistance : public TSXSkinFormArrondie
{
public:
    explicit TFicheEnvoiCourrierAssistance(QWidget* AParent = nullptr);

    // AChoixBaseInterdit hides the choice of the base.
    void Init(TCourrierAssistance* ACourrierAssistance, bool AChoixBaseInterdit);
    // Shows the dialog modally; true when closed with "Envoyer".
    bool Executer();

    // Handlers, public for the tests that drive the dialog.
    void FormShow();
    void EditTelephoneExit();
    void EditNomFichierExit();
    void MemoDescriptionExit();
    void BtnParcourirClick();
    // Closing with "Envoyer": true when the mail may go (the dialog then closes).
    bool Valider();
    void Annuler();

    QPlainTextEdit* MemoDescription = nullptr;
    QLineEdit* EditNomExpediteur = nullptr;
    QLabel* LabelNomExpediteur = nullptr;
    QLineEdit* EditTelephone = nullptr;
    QRadioButton* RBDirect = nullptr;
    QRadioButton* RBStandard = nullptr;
    QLineEdit* EditNomEtablissement = nullptr;
    QLineEdit* EditContact = nullptr;
    QLineEdit* EditEmailDest = nullptr;
    QLineEdit* EditNomFichier = nullptr;
    QPushButton* BtnParcourir = nullptr;
    QCheckBox* CBAvecBase = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    QPushButton* BtnValider = nullptr;

    // The telephone field's input mask.
    static const QString MasqueTelephone;
    // The longest text of the one-line fields.
    static constexpr int LongueurMaxChamp = 200;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void ActualiserCaseBase();

    TCourrierAssistance* FCourrier = nullptr;
    bool FChoixBaseInterdit = false;
    bool FValide = false;
    bool FRemplissage = false;
};

} // namespace orv
