/*
 * Runs the password change as a progression of states recomputed from the text of the four fields.
 * Each text change calls ControlerEtatEdition, which finds the user, compares the old password,
 * then the two new ones, and opens or closes the fields to match. Enter is caught by the event
 * filter and moves the focus forward, counts a wrong old password or validates. Showing the dialog
 * fills in the login and restarts the state and the tries.
 */
#include "users/ecrans/EcranMotDePasse.h"

#include "controls/socle/MessageOzm.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"
#include "users/services/ClientServiceUtilisateur.h"
#include "values/numerique/MotDePasseCrypte.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orv {

namespace {

constexpr int EssaisAncienMotDePasse = 3;

void Alerter(const QString& AMessage)
{
    OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// A password field: hidden, upper case as typed.
QLineEdit* ChampMotDePasse(QWidget* AParent)
{
    auto* champ = new QLineEdit(AParent);
    champ->setEchoMode(QLineEdit::Password);
    // Unlike textChanged, textEdited is not emitted by setText, so the correction does not call
    // itself again. setText sends the cursor to the end, hence the saved position: a letter typed
    // in the middle of the text leaves the cursor where it was.
    QObject::connect(champ, &QLineEdit::textEdited, champ, [champ](const QString& ATexte) {
        const QString majuscules = ATexte.toUpper();
        if (majuscules != ATexte) {
            const int position = champ->cursorPosition();
            champ->setText(majuscules);
            champ->setCursorPosition(position);
        }
    });
    return champ;
}

} // namespace

// ABase is kept as a plain pointer and not deleted here, so the base must outlive the dialog.
// Either argument may be null: the login field is then left open.
TEcranMotDePasse::TEcranMotDePasse(TBaseXiUtilisateursOV* ABase, IPtr<IGestionUtilisateurConnecte> AConnecte,
                                   QWidget* AParent)
    : QDialog(AParent), FBase(ABase), FConnecte(std::move(AConnecte))
{
    setWindowTitle(Txt_(u"EcrMotDePasseTitreFenetre"));
    LUserName = new QLabel(Txt_(u"EcrMotDePasseTCodeUtilisateur") + QStringLiteral(" :"), this);
    PUserName = new QLineEdit(this);
    PUserName->setReadOnly(true);
    PUserName->setEnabled(false);
    LOldPassword = new QLabel(Txt_(u"EcrMotDePasseOldMotDePasse") + QStringLiteral(" :"), this);
    POldPassword = ChampMotDePasse(this);
    LNewPassword = new QLabel(Txt_(u"EcrMotDePasseNewMotDePasse") + QStringLiteral(" :"), this);
    PNewPassword = ChampMotDePasse(this);
    LConfirmation = new QLabel(Txt_(u"EcrMotDePasseConfirmation") + QStringLiteral(" :"), this);
    PConfirmation = ChampMotDePasse(this);
    BAnnuler = new QPushButton(Txt_(u"SupConstAnnuler"), this);
    BValider = new QPushButton(Txt_(u"SupConstValider"), this);
    BValider->setEnabled(false);
    // Enter is the fields' own: no button takes it as the default.
    BAnnuler->setAutoDefault(false);
    BValider->setAutoDefault(false);

    auto* grille = new QGridLayout(this);
    grille->addWidget(LUserName, 0, 0);
    grille->addWidget(PUserName, 0, 1);
    grille->addWidget(LOldPassword, 1, 0);
    grille->addWidget(POldPassword, 1, 1);
    grille->addWidget(LNewPassword, 2, 0);
    grille->addWidget(PNewPassword, 2, 1);
    grille->addWidget(LConfirmation, 3, 0);
    grille->addWidget(PConfirmation, 3, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BAnnuler);
    boutons->addWidget(BValider);
    grille->addLayout(boutons, 4, 0, 1, 2);

    for (QLineEdit* champ : {PUserName, POldPassword, PNewPassword, PConfirmation}) {
        // The filter sees the keys before the field does. textChanged also covers texts set or
        // cleared by code, so the state follows those too.
        champ->installEventFilter(this);
        connect(champ, &QLineEdit::textChanged, this, [this] { ControlerEtatEdition(); });
    }
    // Only typing triggers this check; the login that showEvent writes does not.
    connect(PUserName, &QLineEdit::textEdited, this, [this] { VerifierLoginModifiable(); });
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(BValider, &QPushButton::clicked, this, [this] { BValiderClick(); });
}

// Defined here, where the interface held by FConnecte is included; the header only declares its
// name.
TEcranMotDePasse::~TEcranMotDePasse() = default;

void TEcranMotDePasse::showEvent(QShowEvent* AEvent)
{
    FEtatEdition = TypeEtatEdition::PasAccesUtilisateur;
    uint32_t numero = 0;
    if (FBase && FConnecte)
        numero = FBase->FXiUtilisateur->NumeroDeLogin(FConnecte->GetLogin());
    // Number 0 means that no connected user was found: the field stays empty, and an empty field
    // is what opens it for typing below.
    PUserName->setText(numero ? FBase->FXiUtilisateur->Get(numero).LoginUtilisateur.EnChaine() : QString());
    const bool ouvert = PUserName->text().isEmpty();
    PUserName->setEnabled(ouvert);
    PUserName->setReadOnly(!ouvert);
    QDialog::showEvent(AEvent);
    if (ouvert)
        PUserName->setFocus();
    else
        POldPassword->setFocus();
    // Forced, because the state may equal the one just reset. With no user it goes from
    // PasAccesUtilisateur to PasAccesUtilisateur, and without the argument the password fields
    // would stay enabled as they were built.
    ControlerEtatEdition(true);
    FNombreEssais = EssaisAncienMotDePasse;
}

void TEcranMotDePasse::ControlerEtatEdition(bool AAppliquer)
{
    const TypeEtatEdition avant = FEtatEdition;
    TypeEtatEdition etat = TypeEtatEdition::PasAccesUtilisateur;
    // Reset first, so that an emptied or unknown login never leaves the number of the previous
    // user for BValiderClick.
    FNumeroUtilisateur = 0;
    if (FBase && !PUserName->text().isEmpty()) {
        TypeLoginCrypte login;
        login.Affecter(PUserName->text());
        FNumeroUtilisateur = FBase->FXiUtilisateur->NumeroDeLogin(login);
    }
    if (FNumeroUtilisateur != 0) {
        etat = TypeEtatEdition::UsernameOk;
        const TypeUtilisateur utilisateur = FBase->FXiUtilisateur->Get(FNumeroUtilisateur);
        // Cut to the stored capacity as the login cuts it, so the password that connects is the
        // one accepted here; the texts are then compared exactly.
        TypeMotDePasseCrypte ancien;
        ancien.AffecterSansNormaliser(POldPassword->text());
        // A user who may not change his password stays at UsernameOk, even with the right old
        // password. Otherwise, with "ABC" as the new password and "AB" as confirmation, the state
        // is OldPasswordOk; adding the "C" makes it ConfirmationOk.
        if (utilisateur.MDPModifiable && ancien.EnChaine() == utilisateur.MotDePasse.EnChaine()) {
            etat = TypeEtatEdition::OldPasswordOk;
            if (PConfirmation->text() == PNewPassword->text())
                etat = TypeEtatEdition::ConfirmationOk;
        }
    }
    // Stored before the fields are touched: clear() below emits textChanged, which calls this
    // method again, and that inner call must find the new state to stop at the next test.
    FEtatEdition = etat;
    if (etat == avant && !AAppliquer)
        return;
    const auto ouvrir = [](QLineEdit* AChamp, bool AOuvert) {
        AChamp->setEnabled(AOuvert);
        if (!AOuvert && !AChamp->text().isEmpty())
            AChamp->clear();
    };
    // These comparisons rely on the declaration order of TypeEtatEdition, from least to most
    // advanced. When a wrong character is added to a right old password, the state falls to
    // UsernameOk and both new fields are closed and emptied.
    ouvrir(POldPassword, etat >= TypeEtatEdition::UsernameOk);
    ouvrir(PNewPassword, etat >= TypeEtatEdition::OldPasswordOk);
    ouvrir(PConfirmation, etat >= TypeEtatEdition::OldPasswordOk);
    BValider->setEnabled(etat == TypeEtatEdition::ConfirmationOk);
}

void TEcranMotDePasse::VerifierLoginModifiable()
{
    if (!FBase)
        return;
    TypeLoginCrypte login;
    login.Affecter(PUserName->text());
    const uint32_t numero = FBase->FXiUtilisateur->NumeroDeLogin(login);
    // An unknown login, often one still being typed, gives 0 and passes without a message.
    if (numero && !FBase->FXiUtilisateur->Get(numero).MDPModifiable) {
        Alerter(Txt_(u"EcrMotDePasseNonModifiable"));
        reject();
    }
}

void TEcranMotDePasse::EntreeDans(QLineEdit* AChamp)
{
    if (AChamp == PUserName) {
        POldPassword->setFocus();
    } else if (AChamp == POldPassword) {
        if (FEtatEdition < TypeEtatEdition::OldPasswordOk) {
            Alerter(Txt_(u"EcrMotDePasseActuelIncorrect"));
            // A try is counted on Enter, not on each keystroke. From 3 the counter goes to 2, 1,
            // then 0, and the third wrong entry closes the dialog after its message. A right
            // password does not restore the count; the next showing does.
            if (--FNombreEssais <= 0)
                reject();
        } else {
            PNewPassword->setFocus();
        }
    } else if (AChamp == PNewPassword) {
        PConfirmation->setFocus();
    } else if (AChamp == PConfirmation) {
        if (FEtatEdition == TypeEtatEdition::ConfirmationOk)
            BValiderClick();
        else
            Alerter(Txt_(u"EcrMotDePasseConfirmationIncorrecte"));
    }
}

void TEcranMotDePasse::BValiderClick()
{
    if (FEtatEdition != TypeEtatEdition::ConfirmationOk)
        return;
    // Text set by code escapes the upper-casing done while typing, hence toUpper here. When the
    // service returns false the dialog stays open with its fields as they are.
    if (ModifierMotDePasseUtilisateur(FBase, FNumeroUtilisateur, PNewPassword->text().toUpper(), true))
        accept();
}

bool TEcranMotDePasse::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(AEvent)->key();
        auto* champ = qobject_cast<QLineEdit*>(AObjet);
        if (champ && (touche == Qt::Key_Return || touche == Qt::Key_Enter)) {
            EntreeDans(champ);
            // The key is consumed, so neither the field nor QDialog acts on Enter a second time.
            // Both the main key and the keypad one are handled.
            return true;
        }
    }
    return QDialog::eventFilter(AObjet, AEvent);
}

} // namespace orv
