#pragma once
// TEcranMotDePasse: the dialog in which the connected user changes his own password. He gives
// the old one (three tries: the third wrong one closes the dialog), then the new one twice; the
// new fields open only for a user allowed to change his password, and validation only when the
// two new texts agree. The change goes through the users' service, forced; a new password keeps
// its first 12 characters, as every stored password.
//
//   TEcranMotDePasse e(DonnerBaseUtilisateurs(), connecte, parent);   // the user logged in
//   if (e.exec() == QDialog::Accepted) ...   // changed
//
// Without a connected user the login field is open and the user is looked up as it is typed.

#include "core/objet/IPtr.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class TBaseXiUtilisateursOV;
struct IGestionUtilisateurConnecte;

class TEcranMotDePasse : public QDialog
{
public:
    enum class TypeEtatEdition { PasAccesUtilisateur, UsernameOk, OldPasswordOk, ConfirmationOk };

    TEcranMotDePasse(TBaseXiUtilisateursOV* ABase, IPtr<IGestionUtilisateurConnecte> AConnecte,
                     QWidget* AParent = nullptr);
    ~TEcranMotDePasse() override;

    TypeEtatEdition EtatEdition() const { return FEtatEdition; }
    int NombreEssais() const { return FNombreEssais; }

    QLabel* LUserName = nullptr;
    QLineEdit* PUserName = nullptr;
    QLabel* LOldPassword = nullptr;
    QLineEdit* POldPassword = nullptr;
    QLabel* LNewPassword = nullptr;
    QLineEdit* PNewPassword = nullptr;
    QLabel* LConfirmation = nullptr;
    QLineEdit* PConfirmation = nullptr;
    QPushButton* BAnnuler = nullptr;
    QPushButton* BValider = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    // The state from the four fields; the fields and the button follow it when it changed, or
    // always with AAppliquer.
    void ControlerEtatEdition(bool AAppliquer = false);
    void BValiderClick();
    void EntreeDans(QLineEdit* AChamp);
    void VerifierLoginModifiable();

    TBaseXiUtilisateursOV* FBase;
    IPtr<IGestionUtilisateurConnecte> FConnecte;
    uint32_t FNumeroUtilisateur = 0;
    TypeEtatEdition FEtatEdition = TypeEtatEdition::PasAccesUtilisateur;
    int FNombreEssais = 3;
};

} // namespace orv
