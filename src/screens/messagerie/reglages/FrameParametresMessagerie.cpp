/*
 * Lays out the fields of the outgoing mail server and carries a TypeParametresSmtp into them and
 * back. The values being edited live in the controls themselves: SetParametres fills them, the
 * user changes them, and GetParametres reads them without judging them. VerifierParametres
 * therefore has to succeed first wherever usable values are needed; it also fills in an empty
 * port. The time-out is held in milliseconds in the parameters and in whole seconds on the slider.
 */
#include "screens/messagerie/reglages/FrameParametresMessagerie.h"

#include "mail/reglages/AdresseSmtp.h"

#include "controls/boutons/SXbsSkinSlider.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "mail/reglages/ParametresSmtp.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "screens/messagerie/reglages/Messages.h"
#include "screens/messagerie/reglages/TaillesControlesMessagerie.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

using namespace messagerie;

namespace {

// OK is the only button, so the answer carries nothing and is dropped.
void AlerterReglage(const QString& AMessage)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace

TFrameParametresMessagerie::TFrameParametresMessagerie(QWidget* AParent) : TSXSkinFrame(AParent)
{
    auto* grille = new QGridLayout(this);
    DisposerSansMargeMessagerie(grille);
    int ligne = 0;
    LabelServeurSMTP = new QLabel(TxtServeurSmtp(), this);
    // release() hands the control over to its Qt parent, which deletes it; the same holds for the
    // other controls made this way.
    EditSmtp = FairePossede<TSXbsSkinEdit>(this).release();
    grille->addWidget(LabelServeurSMTP, ligne, 0);
    // The row number moves on only with the last control of a row, so the label and its field
    // share the same one.
    grille->addWidget(EditSmtp, ligne++, 1, 1, 2);
    LabelPortSMTP = new QLabel(TxtPortSmtp(), this);
    EditPortSmtp = FairePossede<TSXbsSkinEdit>(this).release();
    // Limits typing only: an empty field and 0 can still be there, which is why VerifierParametres
    // looks at the port again.
    EditPortSmtp->setValidator(new QIntValidator(0, 65535, EditPortSmtp));
    grille->addWidget(LabelPortSMTP, ligne, 0);
    grille->addWidget(EditPortSmtp, ligne++, 1);

    LabelTimeout = new QLabel(TxtDelai(), this);
    RegletteTimeout = FairePossede<TSXbsSkinSlider>(this).release();
    RegletteTimeout->setOrientation(Qt::Horizontal);
    RegletteTimeout->setRange(DelaiMinSecondes, DelaiMaxSecondes);
    RegletteTimeout->setValue(DelaiMinSecondes);
    // The first text is set here because the slider got its value before the connection below
    // existed.
    LabelValeurTimeout = new QLabel(TxtSecondes(DelaiMinSecondes), this);
    QObject::connect(RegletteTimeout, &QSlider::valueChanged, this,
                     [this](int AValeur) { LabelValeurTimeout->setText(TxtSecondes(AValeur)); });
    grille->addWidget(LabelTimeout, ligne, 0);
    grille->addWidget(RegletteTimeout, ligne, 1);
    grille->addWidget(LabelValeurTimeout, ligne++, 2);

    CheckBoxRequiertAuthentification = FairePossede<TSXSkinCheckBox>(this).release();
    CheckBoxRequiertAuthentification->SetCaption(TxtRequiertAuthentification());
    CheckBoxRequiertAuthentification->OnClick = [this](TSXCustomCBRB&) { ActualiserAuthentification(); };
    grille->addWidget(CheckBoxRequiertAuthentification, ligne++, 0, 1, 3);
    PanelAuthentificationSMTP = new QWidget(this);
    auto* authentification = new QGridLayout(PanelAuthentificationSMTP);
    DisposerSansMargeMessagerie(authentification);
    // The left margin sets the account fields in from the check box they depend on.
    authentification->setContentsMargins(TTaillesControlesMessagerie{}.MargeCase, 0, 0, 0);
    EditNomCompteSMTP = FairePossede<TSXbsSkinEdit>(PanelAuthentificationSMTP).release();
    EditMotDePasseSMTP = FairePossede<TSXbsSkinEdit>(PanelAuthentificationSMTP).release();
    EditMotDePasseSMTP->setEchoMode(QLineEdit::Password);
    authentification->addWidget(new QLabel(TxtNomCompte(), PanelAuthentificationSMTP), 0, 0);
    authentification->addWidget(EditNomCompteSMTP, 0, 1);
    authentification->addWidget(new QLabel(TxtMotDePasse(), PanelAuthentificationSMTP), 1, 0);
    authentification->addWidget(EditMotDePasseSMTP, 1, 1);
    grille->addWidget(PanelAuthentificationSMTP, ligne++, 0, 1, 3);

    GroupBoxTLS = FairePossede<TSXSkinGroupBox>(this).release();
    GroupBoxTLS->SetCaption(TxtGroupeTLS());
    auto* tls = new QVBoxLayout(GroupBoxTLS);
    DisposerGroupeMessagerie(tls);
    rbTLSImplicite = FairePossede<TSXSkinRadioButton>(GroupBoxTLS).release();
    rbTLSImplicite->SetCaption(TxtTLSImplicite());
    rbTLSExplicite = FairePossede<TSXSkinRadioButton>(GroupBoxTLS).release();
    rbTLSExplicite->SetCaption(TxtTLSExplicite());
    rbIgnorerStartTls = FairePossede<TSXSkinRadioButton>(GroupBoxTLS).release();
    rbIgnorerStartTls->SetCaption(TxtNonChiffre());
    for (TSXSkinRadioButton* b : {rbTLSImplicite, rbTLSExplicite, rbIgnorerStartTls})
        tls->addWidget(b);
    // Explicit TLS is the choice until SetParametres says otherwise, so one of the three is ticked
    // from the start.
    rbTLSExplicite->SetChecked(true);
    for (TSXCustomCBRB* c : std::initializer_list<TSXCustomCBRB*>{CheckBoxRequiertAuthentification, rbTLSImplicite,
                                                                  rbTLSExplicite, rbIgnorerStartTls})
        TaillerCaseMessagerie(c);
    GroupBoxTLS->setMinimumWidth(fontMetrics().horizontalAdvance(TxtTLSExplicite()) + 60);
    grille->addWidget(GroupBoxTLS, ligne++, 0, 1, 3);
    ActualiserAuthentification();
}

void TFrameParametresMessagerie::ActualiserAuthentification()
{
    // Disabling the panel disables the fields in it but leaves their text, so unticking and
    // ticking the box again loses nothing. GetParametres returns that text even while the box is
    // unticked.
    PanelAuthentificationSMTP->setEnabled(CheckBoxRequiertAuthentification->Checked());
}

void TFrameParametresMessagerie::SetParametres(const TypeParametresSmtp& AParametres)
{
    EditSmtp->setText(AParametres.NomServeur);
    EditPortSmtp->setText(QString::number(AParametres.PortIpServeur));
    EditNomCompteSMTP->setText(AParametres.Identifiant);
    EditMotDePasseSMTP->setText(AParametres.MotDePasse);
    CheckBoxRequiertAuthentification->SetChecked(AParametres.AvecAuthentification);
    // Called directly, so that the panel follows the box whether or not SetChecked triggers
    // OnClick.
    ActualiserAuthentification();
    // Two flags for three choices: IgnorerStartTls wins if both are set, and neither set means
    // explicit TLS.
    if (AParametres.IgnorerStartTls)
        rbIgnorerStartTls->SetChecked(true);
    else if (AParametres.TLSImplicite)
        rbTLSImplicite->SetChecked(true);
    else
        rbTLSExplicite->SetChecked(true);
    // The division drops the fraction and the clamp keeps to the slider's range: 45999 ms shows as
    // 45 s and is read back as 45000.
    RegletteTimeout->setValue(std::clamp(int(AParametres.TimeOut / 1000), DelaiMinSecondes, DelaiMaxSecondes));
    // valueChanged is not emitted when the value stays the same, so the label is refreshed here in
    // any case.
    LabelValeurTimeout->setText(TxtSecondes(RegletteTimeout->value()));
}

void TFrameParametresMessagerie::GetParametres(TypeParametresSmtp& AParametres) const
{
    AParametres.NomServeur = EditSmtp->text().trimmed();
    // Text that is not a number gives 0. The clamp comes before the narrowing to 16 bits, which
    // would otherwise turn 70000 into 4464.
    AParametres.PortIpServeur = uint16_t(std::clamp(EditPortSmtp->text().trimmed().toInt(), 0, 65535));
    AParametres.AvecAuthentification = CheckBoxRequiertAuthentification->Checked();
    // Unlike the server name, the account and the password are kept exactly as typed, since a
    // blank may belong to them.
    AParametres.Identifiant = EditNomCompteSMTP->text();
    AParametres.MotDePasse = EditMotDePasseSMTP->text();
    AParametres.TLSImplicite = rbTLSImplicite->Checked();
    AParametres.IgnorerStartTls = rbIgnorerStartTls->Checked();
    AParametres.TimeOut = uint32_t(RegletteTimeout->value()) * 1000u;
}

bool TFrameParametresMessagerie::VerifierParametres()
{
    // An empty port takes the default of TypeParametresSmtp instead of raising an alert. The field
    // keeps it even if a later check fails.
    if (EditPortSmtp->text().trimmed().isEmpty())
        EditPortSmtp->setText(QString::number(TypeParametresSmtp{}.PortIpServeur));
    if (EditSmtp->text().trimmed().isEmpty()) {
        EditSmtp->setFocus();
        AlerterReglage(MsgServeurManquant());
        return false;
    }
    // Checked on the trimmed text, the very one GetParametres returns, so blanks around a good
    // name do not make it fail.
    if (!NomServeurSmtpValide(EditSmtp->text().trimmed())) {
        EditSmtp->setFocus();
        AlerterReglage(QStringLiteral("Le nom du serveur SMTP « %1 » n'est pas un nom de machine ni une adresse "
                                      "(blanc, « @ », « / » ou caractère de contrôle).")
                           .arg(EditSmtp->text().trimmed()));
        return false;
    }
    bool ok = false;
    const int port = EditPortSmtp->text().trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        EditPortSmtp->setFocus();
        AlerterReglage(MsgPortInvalide());
        return false;
    }
    // Only the account name is required, and only with the box ticked; an empty password is
    // accepted.
    if (CheckBoxRequiertAuthentification->Checked() && EditNomCompteSMTP->text().isEmpty()) {
        EditNomCompteSMTP->setFocus();
        AlerterReglage(MsgIdentifiantManquant());
        return false;
    }
    return true;
}

} // namespace orv
