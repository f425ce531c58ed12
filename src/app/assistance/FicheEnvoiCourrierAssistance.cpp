/*
 * Builds the dialog where the user describes his problem, and keeps its controls in step with one
 * TCourrierAssistance. Init hands over the mail and has FormShow copy it into the controls; edits
 * then return to it through the handlers connected in the constructor. FRemplissage is raised
 * during that copy, so the handlers testing it ignore changes made by the program. Valider asks
 * the mail whether it is complete and hides the form on code 0, and Executer reports the outcome
 * through FValide.
 */
#include "app/assistance/FicheEnvoiCourrierAssistance.h"

#include "app/archives/DialoguesArchives.h"
#include "app/assistance/CourrierAssistance.h"
#include "app/assistance/MessagesAssistance.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <memory>

namespace orv {

using namespace assistance;

const QString TFicheEnvoiCourrierAssistance::MasqueTelephone = QStringLiteral("99 99 99 99 99 99;-");

namespace {

constexpr QSize KTailleBoutonsEnvoiCourrierAssistance{75, 26};

QLabel* EtoileObligatoire(QWidget* AParent)
{
    return new QLabel(QStringLiteral("*"), AParent);
}

// The box has a single OK button, so its answer carries no information and is dropped.
void InformerFicheAssistance(const QString& AMessage, const QString& ATitre)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace

TFicheEnvoiCourrierAssistance::TFicheEnvoiCourrierAssistance(QWidget* AParent)
    : TSXSkinFormArrondie(AParent, TxtTitreFiche())
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    Client()->setMinimumSize(550, 468);

    // Every control below belongs to the client area, its Qt parent.
    auto* grille = new QGridLayout(Client());
    // The current grid row. The last widget placed on a row advances it, so a new field has to
    // increment it once, on its star when it has one.
    int ligne = 0;
    grille->addWidget(new QLabel(TxtLabelDescription(), Client()), ligne++, 0, 1, 3);
    MemoDescription = FairePossede<TSXSkinMemo>(Client()).release();
    // Tab types a tabulation into the description and does not move to the next field.
    MemoDescription->setTabChangesFocus(false);
    MemoDescription->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MemoDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grille->addWidget(MemoDescription, ligne, 0, 1, 3);
    grille->addWidget(EtoileObligatoire(Client()), ligne++, 3);

    LabelNomExpediteur = new QLabel(TxtNomExpediteur(), Client());
    EditNomExpediteur = FairePossede<TSXbsSkinEdit>(Client()).release();
    grille->addWidget(LabelNomExpediteur, ligne, 0);
    grille->addWidget(EditNomExpediteur, ligne, 1, 1, 2);
    grille->addWidget(EtoileObligatoire(Client()), ligne++, 3);

    EditTelephone = FairePossede<TSXbsSkinMaskEdit>(Client()).release();
    EditTelephone->SetEditMask(MasqueTelephone);
    // Six pairs of places and the five blanks between them: 6 x 2 + 5 = 17, so this changes with
    // the mask.
    EditTelephone->setMaxLength(17);
    // One group: checking one unchecks the other.
    RBDirect = FairePossede<TSXSkinRadioButton>(Client()).release();
    RBDirect->SetCaption(TxtDirect());
    RBStandard = FairePossede<TSXSkinRadioButton>(Client()).release();
    RBStandard->SetCaption(TxtStandard());
    auto* telephone = new QHBoxLayout();
    telephone->addWidget(EditTelephone);
    telephone->addWidget(RBDirect);
    telephone->addWidget(RBStandard);
    grille->addWidget(new QLabel(TxtLabelTelephone(), Client()), ligne, 0);
    grille->addLayout(telephone, ligne, 1, 1, 2);
    grille->addWidget(EtoileObligatoire(Client()), ligne++, 3);

    EditNomEtablissement = FairePossede<TSXbsSkinEdit>(Client()).release();
    grille->addWidget(new QLabel(TxtLabelEtablissement(), Client()), ligne, 0);
    grille->addWidget(EditNomEtablissement, ligne++, 1, 1, 2);
    EditContact = FairePossede<TSXbsSkinEdit>(Client()).release();
    grille->addWidget(new QLabel(TxtLabelContact(), Client()), ligne, 0);
    grille->addWidget(EditContact, ligne++, 1, 1, 2);
    EditEmailDest = FairePossede<TSXbsSkinEdit>(Client()).release();
    grille->addWidget(new QLabel(TxtLabelMailDest(), Client()), ligne, 0);
    grille->addWidget(EditEmailDest, ligne, 1, 1, 2);
    grille->addWidget(EtoileObligatoire(Client()), ligne++, 3);
    for (TSXbsSkinEdit* e : {EditNomExpediteur, EditNomEtablissement, EditContact, EditEmailDest})
        e->setMaxLength(LongueurMaxChamp);

    CBAvecBase = FairePossede<TSXSkinCheckBox>(Client()).release();
    CBAvecBase->SetCaption(TxtAvecBase());
    grille->addWidget(CBAvecBase, ligne++, 0, 1, 3);
    EditNomFichier = FairePossede<TSXbsSkinEdit>(Client()).release();
    EditNomFichier->setMaxLength(LongueurMaxChamp * 5);
    BtnParcourir = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnParcourir->SetCaption(TxtParcourir());
    // Laid out with no size of its own, a skinned button gets no room: out of a user's reach.
    BtnParcourir->setFixedSize(KTailleBoutonsEnvoiCourrierAssistance);
    grille->addWidget(EditNomFichier, ligne, 0, 1, 2);
    grille->addWidget(BtnParcourir, ligne++, 2);

    grille->addWidget(new QLabel(TxtObligatoire(), Client()), ligne++, 0, 1, 3);
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(TxtAnnuler());
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(TxtEnvoyer());
    auto* boutons = new QHBoxLayout();
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(KTailleBoutonsEnvoiCourrierAssistance);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    grille->addLayout(boutons, ligne, 0, 1, 4);

    // Each field is written into the mail as it changes (the telephone and the description
    // when they are left).
    QObject::connect(EditEmailDest, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (FCourrier)
            FCourrier->FEMailContact = t;
    });
    QObject::connect(EditContact, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (FCourrier)
            FCourrier->FNomContact = t;
    });
    QObject::connect(EditNomExpediteur, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (FCourrier)
            FCourrier->FNomExpediteur = t;
    });
    QObject::connect(EditNomEtablissement, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (FCourrier)
            FCourrier->FNomEtablissement = t;
    });
    QObject::connect(EditTelephone, &QLineEdit::editingFinished, this, [this] { EditTelephoneExit(); });
    // Unlike the others, this handler may open a message box and move the focus, so it must stay
    // quiet while FormShow fills the field.
    QObject::connect(EditNomFichier, &QLineEdit::editingFinished, this, [this] {
        if (!FRemplissage)
            EditNomFichierExit();
    });
    RBDirect->OnClick = [this](TSXCustomCBRB&) {
        if (FCourrier && !FRemplissage)
            FCourrier->FTelephoneDirect = RBDirect->Checked();
    };
    // Both buttons write the same flag, this one inverted: checking it stores false, the value for
    // the switchboard line.
    RBStandard->OnClick = [this](TSXCustomCBRB&) {
        if (FCourrier && !FRemplissage)
            FCourrier->FTelephoneDirect = !RBStandard->Checked();
    };
    CBAvecBase->OnClick = [this](TSXCustomCBRB&) {
        if (FCourrier && !FRemplissage)
            FCourrier->FAvecBase = CBAvecBase->Checked();
    };
    BtnParcourir->OnClick = [this] { BtnParcourirClick(); };
    // The result is not needed here: a success has hidden the form and set FValide, a refusal has
    // shown its message.
    BtnValider->OnClick = [this] { (void)Valider(); };
    BtnAnnuler->OnClick = [this] { Annuler(); };
    // The memo has no editingFinished signal, so the form watches its events to learn when it
    // loses the focus.
    MemoDescription->installEventFilter(this);
    OnBoutonFermerTitreClick = [this] { Annuler(); };
}

// Fills the form at once, so calling it again with another mail replaces what is shown. When the
// choice of a base is forbidden, the name and the browse button are hidden but the box to attach
// the base stays.
void TFicheEnvoiCourrierAssistance::Init(TCourrierAssistance* ACourrierAssistance, bool AChoixBaseInterdit)
{
    FCourrier = ACourrierAssistance;
    FChoixBaseInterdit = AChoixBaseInterdit;
    EditNomFichier->setVisible(!AChoixBaseInterdit);
    BtnParcourir->setVisible(!AChoixBaseInterdit);
    FormShow();
}

bool TFicheEnvoiCourrierAssistance::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == MemoDescription && AEvenement->type() == QEvent::FocusOut)
        MemoDescriptionExit();
    // The event is only observed: it goes on to the base class, whose answer decides whether the
    // memo receives it.
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

void TFicheEnvoiCourrierAssistance::FormShow()
{
    if (!FCourrier)
        return;
    FRemplissage = true;
    TCourrierAssistance& c = *FCourrier;
    EditEmailDest->setText(c.FEMailContact);
    EditContact->setText(c.FNomContact);
    EditTelephone->setText(TCourrierAssistance::FormatageTelephonePourAffichage(c.FTelephone));
    RBDirect->InitialiserChecked(c.FTelephoneDirect);
    RBStandard->InitialiserChecked(!c.FTelephoneDirect);
    CBAvecBase->InitialiserChecked(c.FAvecBase);
    EditNomExpediteur->setText(c.FNomExpediteur);
    EditNomEtablissement->setText(c.FNomEtablissement);
    // Lines are joined with the character MemoDescriptionExit splits on, so a description of two
    // lines comes back as the same two.
    MemoDescription->setPlainText(c.FDescription.join(QLatin1Char('\n')));
    EditNomFichier->setText(c.FNomBase);
    // Needs FNomBase alone, so the box is right from the first display: disabled when no existing
    // base is named.
    ActualiserCaseBase();
    LabelNomExpediteur->setText(TxtNomExpediteur() + QStringLiteral(" (") + TxtRefClient() + QLatin1Char(' ')
                                + c.FInformationClient.NumeroClient + QStringLiteral(") :"));
    FRemplissage = false;
}

// Changes whether the box can be clicked; its tick and FAvecBase stay as they were.
void TFicheEnvoiCourrierAssistance::ActualiserCaseBase()
{
    CBAvecBase->setEnabled(FCourrier && TCourrierAssistance::VerificationExistenceBase(FCourrier->FNomBase));
}

// Stores the number, then shows it again from the mail, so the field displays what was kept and
// not what was typed.
void TFicheEnvoiCourrierAssistance::EditTelephoneExit()
{
    if (!FCourrier)
        return;
    FCourrier->SetTelephone(EditTelephone->text());
    EditTelephone->setText(TCourrierAssistance::FormatageTelephonePourAffichage(FCourrier->FTelephone));
}

// Replaces the whole description. An empty memo gives a list holding one empty string, not an
// empty list, so a check for a missing description has to look at the text of the lines.
void TFicheEnvoiCourrierAssistance::MemoDescriptionExit()
{
    if (FCourrier)
        FCourrier->FDescription = MemoDescription->toPlainText().split(QLatin1Char('\n'));
}

// An empty name is accepted and means no base. A name without a file is refused: the mail keeps
// its previous base, which is put back in the field. With "presente.orv" stored and "absente.orv"
// typed, a message appears and "presente.orv" returns.
void TFicheEnvoiCourrierAssistance::EditNomFichierExit()
{
    if (!FCourrier)
        return;
    const QString t = EditNomFichier->text().trimmed();
    if (t.isEmpty() || TCourrierAssistance::VerificationExistenceBase(t)) {
        FCourrier->FNomBase = t;
    } else {
        InformerFicheAssistance(TxtVerifierNomBase(), TxtBaseInexistante());
        EditNomFichier->setFocus();
    }
    EditNomFichier->setText(FCourrier->FNomBase);
    ActualiserCaseBase();
}

void TFicheEnvoiCourrierAssistance::BtnParcourirClick()
{
    if (!FCourrier)
        return;
    TDemandeFichier demande;
    demande.Titre = TxtAvecBase();
    demande.Filtre = FCourrier->FFiltreRecherche;
    const QString nom = EditNomFichier->text().trimmed();
    // The file dialog starts from the name in the field, even if it names no existing file; an
    // empty field leaves folder and proposal unset.
    if (!nom.isEmpty()) {
        demande.DossierInitial = QFileInfo(nom).absolutePath();
        demande.NomPropose = nom;
    }
    // A fallback for a context without dialogs of its own; it lives on the stack, so the pointer
    // chosen below must not outlast this call.
    TDialoguesArchivesQt dialoguesQt;
    IDialoguesArchives* dialogues = FCourrier->Contexte().Dialogues ? FCourrier->Contexte().Dialogues : &dialoguesQt;
    QString choisi;
    // A cancelled choice leaves the mail and the field untouched.
    if (!dialogues->ChoisirFichier(demande, choisi))
        return;
    // Stored with forward slashes, the form Qt uses for paths; on Windows "C:\a\b.orv" becomes
    // "C:/a/b.orv". The version is refreshed after this, once the new name is in place.
    FCourrier->FNomBase = QDir::fromNativeSeparators(choisi);
    FCourrier->ActualiserVersionBase();
    EditNomFichier->setText(FCourrier->FNomBase);
    ActualiserCaseBase();
}

bool TFicheEnvoiCourrierAssistance::Valider()
{
    if (!FCourrier)
        return false;
    // What the user typed last counts even if the field was not left.
    MemoDescriptionExit();
    // setText clears the modified flag, so this is true for a number typed since the field was
    // last filled, and skips one already stored on leaving.
    if (EditTelephone->isModified())
        EditTelephoneExit();
    // The refusal code selects the control to correct: 1 the base, 2 the description, 3 the
    // sender, 4 the telephone, and the default branch takes 5, the recipient's address. A new code
    // would land on the address unless it gets its own case.
    switch (FCourrier->VerificationConformiteInfos()) {
    case 0:
        FValide = true;
        hide();
        return true;
    case 1:
        InformerFicheAssistance(TxtBaseInexistanteEnvoi(), TxtEnvoiImpossible());
        // The field is hidden when the choice of a base is forbidden, and a hidden field cannot
        // take the focus usefully.
        if (EditNomFichier->isVisible())
            EditNomFichier->setFocus();
        return false;
    case 2:
        InformerFicheAssistance(TxtChampObligatoire(), TxtEnvoiImpossible());
        MemoDescription->setFocus();
        return false;
    case 3:
        InformerFicheAssistance(TxtChampObligatoire(), TxtEnvoiImpossible());
        EditNomExpediteur->setFocus();
        return false;
    case 4:
        InformerFicheAssistance(TxtChampObligatoire(), TxtEnvoiImpossible());
        EditTelephone->setFocus();
        return false;
    default:
        InformerFicheAssistance(TxtChampObligatoire(), TxtEnvoiImpossible());
        EditEmailDest->setFocus();
        return false;
    }
}

// Does not undo the edits: what was typed is already in the mail, so the caller has to rely on the
// result of Executer.
void TFicheEnvoiCourrierAssistance::Annuler()
{
    FValide = false;
    hide();
}

bool TFicheEnvoiCourrierAssistance::Executer()
{
    // Reset at each run, so an earlier validation does not count if the form is shown again and
    // closed without sending.
    FValide = false;
    Afficher();
    return FValide;
}

} // namespace orv
