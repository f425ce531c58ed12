/*
 * Builds a login and password form and turns the user's way out of it into a yes or no. The
 * constructor creates the widgets, lays them out and wires them; showEvent resets the texts on
 * display; eventFilter turns Enter into a move of the focus. Both buttons end in Terminer, which
 * stores the answer in FAccepte and hides the form, and Executer returns that field once Afficher
 * is over.
 */
#include "users/ecrans/PasswordDlgSkinee.h"

#include "users/ecrans/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orv {

namespace {

constexpr int LongueurMaxLogin = 32;

} // namespace

TPasswordDlgSkinee::TPasswordDlgSkinee(QWidget* AParent) : TSXSkinFormArrondie(AParent, login::TitreConnexion())
{
    SetCaption(login::TitreConnexion());
    QWidget* client = Client();
    Label2 = new QLabel(QStringLiteral("Code de l'utilisateur :"), client);
    EditLogin = new QLineEdit(client);
    EditLogin->setMaxLength(LongueurMaxLogin);
    Label1 = new QLabel(QStringLiteral("Mot de passe :"), client);
    EditMotDePasse = new QLineEdit(client);
    EditMotDePasse->setEchoMode(QLineEdit::Password);
    OKBtn = new QPushButton(QStringLiteral("OK"), client);
    CancelBtn = new QPushButton(login::LibelleAnnuler(), client);
    // Enter is handled by the fields themselves: no button takes it as the default.
    OKBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);

    auto* grille = new QGridLayout(client);
    grille->addWidget(Label2, 0, 0);
    grille->addWidget(EditLogin, 0, 1);
    grille->addWidget(Label1, 1, 0);
    grille->addWidget(EditMotDePasse, 1, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(OKBtn);
    boutons->addWidget(CancelBtn);
    grille->addLayout(boutons, 2, 0, 1, 2);

    // The filter sees a key before the field does, so a swallowed Enter never reaches QLineEdit.
    // The editingFinished signals below then come from the loss of focus that eventFilter causes.
    EditLogin->installEventFilter(this);
    EditMotDePasse->installEventFilter(this);
    connect(EditLogin, &QLineEdit::editingFinished, this, [this] { MettreEnMajuscules(EditLogin); });
    connect(EditMotDePasse, &QLineEdit::editingFinished, this, [this] { MettreEnMajuscules(EditMotDePasse); });
    // A click does not take the focus from the field on every platform, so editingFinished may not
    // have run: both texts are converted here before the form closes.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        MettreEnMajuscules(EditLogin);
        MettreEnMajuscules(EditMotDePasse);
        Terminer(true);
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { Terminer(false); });
}

bool TPasswordDlgSkinee::Executer()
{
    // Cleared first, so that an OK from an earlier display cannot be returned when this one closes
    // without passing through Terminer.
    FAccepte = false;
    Afficher();
    return FAccepte;
}

void TPasswordDlgSkinee::Terminer(bool AAccepte)
{
    FAccepte = AAccepte;
    hide();
}

void TPasswordDlgSkinee::MettreEnMajuscules(QLineEdit* AEdit)
{
    // setText moves the cursor to the end and drops the undo history, so a text already in
    // capitals is left alone.
    const QString majuscules = AEdit->text().toUpper();
    if (majuscules != AEdit->text())
        AEdit->setText(majuscules);
}

void TPasswordDlgSkinee::showEvent(QShowEvent* AEvent)
{
    // These texts replace those of the constructor at each display. The login is not cleared, so a
    // form shown again still holds the previous one.
    SetCaption(login::TitreIdentification());
    Label2->setText(login::LibelleLogin() + QStringLiteral(" :"));
    Label1->setText(login::LibelleMotDePasse() + QStringLiteral(" :"));
    OKBtn->setText(login::LibelleValider());
    CancelBtn->setText(login::LibelleAnnuler());
    EditLogin->setMaxLength(LongueurMaxLogin);
    EditMotDePasse->clear();
    TSXSkinFormArrondie::showEvent(AEvent);
}

bool TPasswordDlgSkinee::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(AEvent)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            if (AObjet == EditLogin)
                EditMotDePasse->setFocus();
            else if (AObjet == EditMotDePasse)
                OKBtn->setFocus();
            return true; // the Enter itself is swallowed
        }
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

} // namespace orv
