/*
 * Builds a modal form with three address fields and moves addresses between them, the shared
 * address book and the mail options. SetOptionsEmail fills the fields and keeps a pointer to the
 * options, so it has to come before Executer for validation to have somewhere to write. Leaving a
 * field, opening the book and validating all pass through AjouterAdressesAuCarnet. The options
 * change only in Valider, but addresses added to the book along the way stay there even when the
 * form is cancelled.
 */
#include "screens/messagerie/impression/FicheEmailAdresse.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "mail/reglages/TableEmailDestinataires.h"
#include "platform/rtl/Possede.h"
#include "printing/cibleemail/GestionnaireEmailRessource.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/dialogues/TitreFermetureSeule.h"
#include "screens/messagerie/impression/FicheEmailListeDestinataire.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCursor>

namespace orv {

namespace {

constexpr int Largeur = 460;
constexpr int Marge = 8;
constexpr int LargeurBouton = 40;
constexpr int HauteurLigne = 22;
constexpr int HauteurMemo = 66;
constexpr int LargeurValider = 90;

} // namespace

TFicheEmailAdresse::TFicheEmailAdresse(TTableEmailDestinataires& ACarnet, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FCarnet(ACarnet)
{
    setObjectName(QStringLiteral("FicheEmailAdresse"));
    TitreFermetureSeule(*this);
    SetCaption(QStringLiteral("Saisie des autres destinataires"));
    QWidget* client = Client();
    // The fields start at 8 + 40 + 8 = 56 and are 460 - 56 - 8 = 396 wide, which leaves the same
    // margin on the right.
    const int xChamp = Marge + LargeurBouton + Marge;
    const int largeurChamp = Largeur - xChamp - Marge;
    int y = Marge;
    ButtonA = Controle<TSXbsSkinButton>(client, "ButtonA", QRect(Marge, y, LargeurBouton, HauteurLigne));
    ButtonA->SetCaption(QStringLiteral("A"));
    ButtonA->setToolTip(TxtOuDefaut(u"SupImpressionEmailDestinataires", QStringLiteral("Destinataires")));
    MemoA = Controle<TSXSkinMemo>(client, "MemoA", QRect(xChamp, y, largeurChamp, HauteurMemo));
    y += HauteurMemo + Marge;
    ButtonCc = Controle<TSXbsSkinButton>(client, "ButtonCc", QRect(Marge, y, LargeurBouton, HauteurLigne));
    ButtonCc->SetCaption(QStringLiteral("Cc"));
    ButtonCc->setToolTip(QStringLiteral("Destinataires en copie"));
    EditCc = Controle<TSXbsSkinEdit>(client, "EditCc", QRect(xChamp, y, largeurChamp, HauteurLigne));
    y += HauteurLigne + Marge;
    ButtonCci = Controle<TSXbsSkinButton>(client, "ButtonCci", QRect(Marge, y, LargeurBouton, HauteurLigne));
    ButtonCci->SetCaption(QStringLiteral("Cci"));
    ButtonCci->setToolTip(QStringLiteral("Destinataires en copie cachée"));
    EditCci = Controle<TSXbsSkinEdit>(client, "EditCci", QRect(xChamp, y, largeurChamp, HauteurLigne));
    y += HauteurLigne + 2 * Marge;
    // The two buttons are placed from the right edge: this one at 460 - 196 = 264, Annuler at 460
    // - 98 = 362, with 8 between them.
    ButtonValider = Controle<TSXbsSkinButton>(
        client, "ButtonValider", QRect(Largeur - 2 * (LargeurValider + Marge), y, LargeurValider, HauteurLigne));
    ButtonValider->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    ButtonValider->OnClick = [this] { Valider(); };
    ButtonAnnuler = Controle<TSXbsSkinButton>(
        client, "ButtonAnnuler", QRect(Largeur - (LargeurValider + Marge), y, LargeurValider, HauteurLigne));
    ButtonAnnuler->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    ButtonAnnuler->SetCancel(true);
    // Hiding is enough to cancel, as Executer has already set FResultat to mrCancel.
    ButtonAnnuler->OnClick = [this] { hide(); };
    // Height first, then width: y is 150 here, giving 220 by 460.
    SetSize(y + HauteurLigne + Marge + 40, Largeur);

    // A line break typed or pasted becomes the separator at once.
    QObject::connect(MemoA, &QPlainTextEdit::textChanged, this, [this] {
        const QString texte = MemoA->toPlainText();
        const QString remplace = TGestionnaireEmailRessource::RemplacerRCParDelimiteur(texte);
        // Leaving here on ordinary typing matters: rewriting the text each time would throw the
        // cursor to the end at every key.
        if (remplace == texte)
            return;
        // setPlainText emits textChanged again, so without the blocker this handler would call
        // itself.
        const QSignalBlocker b(MemoA);
        MemoA->setPlainText(remplace);
        // setPlainText puts the cursor back at the start; moving it lets the user go on typing
        // after the pasted text.
        MemoA->moveCursor(QTextCursor::End);
    });
    for (TSXbsSkinEdit* e : {EditCc, EditCci})
        QObject::connect(e, &QLineEdit::textChanged, this, [e](const QString& ATexte) {
            // No blocker here: setText calls this handler once more, and the chain stops as soon
            // as the replacement leaves the text unchanged.
            const QString remplace = TGestionnaireEmailRessource::RemplacerRCParDelimiteur(ATexte);
            if (remplace != ATexte)
                e->setText(remplace);
        });
    // eventFilter depends on this, both to catch Enter in the memo and to notice that a field
    // loses the focus.
    for (QWidget* champ : std::initializer_list<QWidget*>{MemoA, EditCc, EditCci})
        champ->installEventFilter(this);
    ButtonA->OnClick = [this] { ChoisirDansCarnet(MemoA); };
    ButtonCc->OnClick = [this] { ChoisirDansCarnet(EditCc); };
    ButtonCci->OnClick = [this] { ChoisirDansCarnet(EditCci); };
    // Set as a replaceable function so that ChoisirDansCarnet can run without a real dialog. The
    // dialog lives only for the call, so its outcome has to be in the two tables when it returns.
    OuvrirCarnet = [this](TTableEmailDestinataires& ACommun, TTableEmailDestinataires& ACoches) {
        TFicheEmailListeDestinataire liste(ACommun, ACoches, this);
        return liste.Executer() == mrOk;
    };
}

bool TFicheEmailAdresse::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    // Returning true swallows the key before the memo sees it. The single-line fields need no such
    // test.
    if (AEvent->type() == QEvent::KeyPress && AObjet == MemoA) {
        const int touche = static_cast<QKeyEvent*>(AEvent)->key();
        // Enter adds no line in any field.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
            return true;
    }
    // The event is not consumed: it goes on to the base class and the field still handles its loss
    // of focus.
    if (AEvent->type() == QEvent::FocusOut)
        AjouterAdressesAuCarnet();
    return TSXSkinFormImpression::eventFilter(AObjet, AEvent);
}

QString TFicheEmailAdresse::TexteDe(QWidget* AChamp) const
{
    // AChamp must be one of the three fields: anything other than the memo is cast to an edit
    // without a check.
    if (AChamp == MemoA)
        return MemoA->toPlainText();
    return static_cast<TSXbsSkinEdit*>(AChamp)->text();
}

void TFicheEmailAdresse::SetTexteDe(QWidget* AChamp, const QString& ATexte)
{
    if (AChamp == MemoA)
        MemoA->setPlainText(ATexte);
    else
        static_cast<TSXbsSkinEdit*>(AChamp)->setText(ATexte);
}

void TFicheEmailAdresse::SetOptionsEmail(TOptionsEmailOV& AOptionsEmail)
{
    // Only the address is kept, so the options must outlive the form's use of them up to Valider.
    FOptionsEmail = &AOptionsEmail;
    // Goes through the textChanged handler, so line breaks in stored addresses are turned into
    // separators too.
    MemoA->setPlainText(AOptionsEmail.AdressesParType(TypeDestinataireEmailImp::Direct));
    EditCc->setText(AOptionsEmail.AdressesParType(TypeDestinataireEmailImp::EnCopie));
    EditCci->setText(AOptionsEmail.AdressesParType(TypeDestinataireEmailImp::EnCopieCachee));
    AjouterAdressesAuCarnet();
}

void TFicheEmailAdresse::AjouterAdressesAuCarnet()
{
    for (QWidget* champ : std::initializer_list<QWidget*>{MemoA, EditCc, EditCci}) {
        QString texte = TexteDe(champ).trimmed();
        // The loop ends only when texte is empty, so ExtraireEmail has to shorten it at each call.
        // An empty result is skipped and the rest of the text is still read.
        while (!texte.isEmpty()) {
            const QString adresse = TGestionnaireEmailRessource::ExtraireEmail(texte);
            // Testing for presence first means an entry that already has a name keeps it and gets
            // no nameless double.
            if (!adresse.isEmpty() && !FCarnet.EmailPresent(adresse))
                (void)FCarnet.AjouterElement(QString(), adresse);
        }
    }
}

void TFicheEmailAdresse::ChoisirDansCarnet(QWidget* AChamp)
{
    // Done first so that the book already contains the field's addresses when it opens, and so
    // that their names can be looked up below.
    AjouterAdressesAuCarnet();
    TTableEmailDestinataires coches;
    QString texte = TexteDe(AChamp).trimmed();
    while (!texte.isEmpty()) {
        const QString adresse = TGestionnaireEmailRessource::ExtraireEmail(texte);
        if (!adresse.isEmpty())
            (void)coches.AjouterElement(FCarnet.NomDeEmail(adresse), adresse);
    }
    // Returns before the field is touched, so a cancelled choice keeps the typed text even if
    // coches was changed meanwhile.
    if (!OuvrirCarnet || !OuvrirCarnet(FCarnet, coches))
        return;
    // The field is replaced, not completed: an address unticked in the book disappears from it,
    // and ticking none empties it. The order is that of coches.
    QStringList adresses;
    for (int32_t i = 0; i < coches.NombreElements(); ++i)
        adresses << coches.EmailDeElement(i);
    SetTexteDe(AChamp, adresses.join(QStringLiteral("; ")));
}

void TFicheEmailAdresse::Valider()
{
    // Takes in the field still being edited, in case the form is validated before that field loses
    // the focus.
    AjouterAdressesAuCarnet();
    // Without a prior SetOptionsEmail nothing is written, yet the form still returns mrOk.
    if (FOptionsEmail) {
        FOptionsEmail->SetAdressesParType(TypeDestinataireEmailImp::Direct, MemoA->toPlainText());
        FOptionsEmail->SetAdressesParType(TypeDestinataireEmailImp::EnCopie, EditCc->text());
        FOptionsEmail->SetAdressesParType(TypeDestinataireEmailImp::EnCopieCachee, EditCci->text());
    }
    // Set before hiding, because Executer reads it once the form has closed.
    FResultat = mrOk;
    hide();
}

int32_t TFicheEmailAdresse::Executer()
{
    // Reset at each showing, so an earlier mrOk cannot survive, and closing the form without
    // Valider counts as a cancel.
    FResultat = mrCancel;
    Afficher();
    return FResultat;
}

} // namespace orv
