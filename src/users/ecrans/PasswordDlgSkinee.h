#pragma once
// TPasswordDlgSkinee: the dialog in which a user gives his login and password. Enter in the login
// moves to the password, Enter in the password to the OK button; leaving a field or pressing OK
// upper-cases the field. Showing it sets its texts and empties the password, so a shown dialog
// never starts with a password filled in by someone else. It is the program's skinned rounded
// form, shown modally by Executer; Escape or the close button cancel it.

#include "controls/formes/SXSkinFormArrondie.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class TPasswordDlgSkinee : public TSXSkinFormArrondie
{
public:
    explicit TPasswordDlgSkinee(QWidget* AParent = nullptr);

    // Shows the dialog until OK (true) or a cancellation (false).
    bool Executer();

    QLabel* Label2 = nullptr;
    QLineEdit* EditLogin = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EditMotDePasse = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Only the password is asked: the login cannot be changed.
    bool FUniquementPourMotDePasse = false;

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    static void MettreEnMajuscules(QLineEdit* AEdit);
    void Terminer(bool AAccepte);

    bool FAccepte = false;
};

} // namespace orv
