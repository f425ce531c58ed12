/*
 * Lets the user choose who receives a printout and by which means, then stores the answer in the
 * caller's options. The constructor creates the controls without a place; Init fills them from the
 * options, shows or hides them and has Disposer lay out what is left, so it has to run before
 * Executer. Clicks on the recipient boxes lead to ActualiserValider, which alone decides whether
 * the choice can be confirmed. Valider then writes the controls back into the options object that
 * Init kept by address.
 */
#include "printing/courriels/FicheEmailEmploi.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Possede.h"
#include "printing/courriels/FicheEmailSelecProfesseur.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QLabel>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

// Width of the client area in pixels; Disposer adds the borders to it.
constexpr int Largeur = 520;
constexpr int Marge = 8;
constexpr int HauteurLigne = 22;
constexpr int LargeurBouton = 90;

// Creates a control as a child of AParent. The release gives it up to Qt, which deletes it along
// with its parent, so the pointers the dialog keeps must not be deleted by hand.
template <class TControle>
TControle* Controle(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    TControle* c = FairePossede<TControle>(AParent).release();
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    return c;
}

} // namespace

// The rectangles are empty here because the rows to show are known only in Init, which calls
// Disposer to place them.
TFicheEmailEmploi::TFicheEmailEmploi(bool AImpressionPermise, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FImpressionPermise(AImpressionPermise)
{
    setObjectName(QStringLiteral("FicheEmailEmploi"));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    // Closing by the title bar only hides the dialog, as Annuler does: FResultat keeps the
    // mrCancel set by Executer.
    OnBoutonFermerTitreClick = [this] { hide(); };
    QWidget* client = Client();
    const QString destinataires =
        TxtOuDefaut(u"SupImpressionEmailDestinataires", QStringLiteral("Destinataires"));
    GroupBoxDestinataires = Controle<TSXSkinGroupBox>(client, "GroupBoxDestinataires", QRect());
    GroupBoxDestinataires->SetCaption(QLatin1Char(' ') + destinataires + QLatin1Char(' '));
    CBEtudiants = Controle<TSXSkinCheckBox>(GroupBoxDestinataires, "CBEtudiants", QRect());
    CBEtudiants->SetCaption(TxtOuDefaut(u"SupImpressionEmailEtudiants", QStringLiteral("Étudiants")));
    CBEnseignants = Controle<TSXSkinCheckBox>(GroupBoxDestinataires, "CBEnseignants", QRect());
    CBEnseignants->SetCaption(TxtOuDefaut(u"SupConstEnseignants1", QStringLiteral("Enseignants")));
    LabelNombreProfesseurs = Controle<QLabel>(GroupBoxDestinataires, "LabelNombreProfesseurs", QRect());
    // Hidden until Init finds both that the teacher choice is asked for and that teachers are
    // offered.
    LabelNombreProfesseurs->hide();
    ButtonProfesseurs = Controle<TSXbsSkinButton>(GroupBoxDestinataires, "ButtonProfesseurs", QRect());
    ButtonProfesseurs->SetCaption(QStringLiteral("..."));
    ButtonProfesseurs->setToolTip(QStringLiteral("Sélectionnez les enseignants de l'équipe pédagogique"));
    ButtonProfesseurs->OnClick = [this] { ChoisirProfesseurs(); };
    ButtonProfesseurs->hide();
    CBAutres = Controle<TSXSkinCheckBox>(GroupBoxDestinataires, "CBAutres", QRect());
    CBAutres->SetCaption(TxtOuDefaut(u"EcrImpressionEmploiAutres", QStringLiteral("Autres")));
    ButtonAutres = Controle<TSXbsSkinButton>(GroupBoxDestinataires, "ButtonAutres", QRect());
    ButtonAutres->SetCaption(QStringLiteral("..."));
    ButtonAutres->setToolTip(QStringLiteral("Saisissez les adresses e-mail"));
    ButtonAutres->OnClick = [this] { ChoisirAutres(); };
    LabelAucunAutre = Controle<QLabel>(GroupBoxDestinataires, "LabelAucunAutre", QRect());
    LabelAucunAutre->setText(TxtOuDefaut(u"SupConstAucun1", QStringLiteral("aucun")));
    // One handler for the three boxes: whether Valider is enabled depends on all of them together,
    // so it is worked out again from scratch at each click.
    for (TSXSkinCheckBox* c : {CBEtudiants, CBEnseignants, CBAutres})
        c->OnClick = [this](TSXCustomCBRB&) { ActualiserValider(); };
    RBMail = Controle<TSXSkinRadioButton>(client, "RBMail", QRect());
    RBMail->SetCaption(QStringLiteral("Mailer aux destinataires ayant une adresse e-mail"));
    RBMailSinonImprimer = Controle<TSXSkinRadioButton>(client, "RBMailSinonImprimer", QRect());
    RBMailSinonImprimer->SetCaption(
        QStringLiteral("Mailer aux destinataires ayant une adresse e-mail et imprimer pour les autres"));
    RBImprimerDoubleMail = Controle<TSXSkinRadioButton>(client, "RBImprimerDoubleMail", QRect());
    RBImprimerDoubleMail->SetCaption(
        QStringLiteral("Tout imprimer et mailer un double aux destinataires ayant une adresse e-mail"));
    CBTexteImpression = Controle<TSXSkinCheckBox>(client, "CBTexteImpression", QRect());
    CBTexteImpression->SetCaption(QStringLiteral("Ajouter \"A l'attention de ...\" lors de l'impression"));
    ButtonValider = Controle<TSXbsSkinButton>(client, "ButtonValider", QRect());
    ButtonValider->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    ButtonValider->SetDefault(true);
    ButtonValider->OnClick = [this] { Valider(); };
    ButtonAnnuler = Controle<TSXbsSkinButton>(client, "ButtonAnnuler", QRect());
    ButtonAnnuler->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    ButtonAnnuler->SetCancel(true);
    ButtonAnnuler->OnClick = [this] { hide(); };
}

void TFicheEmailEmploi::Init(TOptionsEmailOV& AOptionsEmail, bool AAvecOptionTexteImpression,
                             bool AAvecSelectionProfesseurs)
{
    // Kept by address, not copied: the choosers and Valider act on the caller's own object.
    FOptionsEmail = &AOptionsEmail;
    FAvecOptionTexteImpression = AAvecOptionTexteImpression;
    FAvecSelectionProfesseurs = AAvecSelectionProfesseurs;
    const TOptionsEmailOV& o = AOptionsEmail;
    // DestinatairesDisponibles holds one bit per kind of recipient, so several kinds can be
    // offered at once.
    const bool etudiants = (o.DestinatairesDisponibles & BitDestinataire(impDestEleve)) != 0;
    const bool enseignants = (o.DestinatairesDisponibles & BitDestinataire(impDestProfesseur)) != 0;
    const bool autres = o.DestinataireDisponible(impDestAutre);
    CBEtudiants->setVisible(etudiants);
    CBEnseignants->setVisible(enseignants);
    for (QWidget* w : std::initializer_list<QWidget*>{CBAutres, ButtonAutres, LabelAucunAutre})
        w->setVisible(autres);
    // A single kind offered needs no choice: the row goes.
    GroupBoxDestinataires->setVisible(int(etudiants) + int(enseignants) + int(autres) > 1);
    // A tick needs the kind to be offered as well as chosen: with students and teachers chosen but
    // only teachers offered, CBEtudiants stays unticked.
    CocherCaseSansClic(*CBEtudiants, etudiants && o.AvecDestinataire(impDestEleve));
    CocherCaseSansClic(*CBEnseignants, enseignants && o.AvecDestinataire(impDestProfesseur));
    // Others count only with an address typed.
    const bool adresses = o.AvecAutresAdresses();
    CocherCaseSansClic(*CBAutres, autres && adresses && o.AvecDestinataire(impDestAutre));
    CBAutres->setEnabled(adresses);
    LabelAucunAutre->setVisible(autres && !adresses);
    // A local copy, so that showing mail alone to a user without the print right does not touch
    // the options' mode before Valider.
    TypeModeEmail mode = o.Mode;
    if (!FImpressionPermise) {
        // Without the print right nothing goes to paper.
        SetCaption(QStringLiteral("Mailer"));
        mode = TypeModeEmail::impMail;
    } else {
        SetCaption(QStringLiteral("Imprimer/Mailer"));
    }
    RBMailSinonImprimer->setEnabled(FImpressionPermise);
    RBImprimerDoubleMail->setEnabled(FImpressionPermise);
    CocherRadioSansClic(*RBMail, mode == TypeModeEmail::impMail);
    CocherRadioSansClic(*RBMailSinonImprimer, mode == TypeModeEmail::impMailSinonImprimer);
    CocherRadioSansClic(*RBImprimerDoubleMail, mode == TypeModeEmail::impImprimerDoubleMail);
    CBTexteImpression->setVisible(FAvecOptionTexteImpression && FImpressionPermise);
    CocherCaseSansClic(*CBTexteImpression, o.TexteImpression);
    // The teachers that may be chosen are those the options hold at this moment. The copy is taken
    // before the user can open the choice, and it remains the total against which
    // ActualiserNombreProfesseurs counts.
    FTabRelationsProfesseursDispo.clear();
    if (FAvecSelectionProfesseurs)
        FTabRelationsProfesseursDispo = o.TableRessourceProfsSelectionnes;
    LabelNombreProfesseurs->setVisible(FAvecSelectionProfesseurs && enseignants);
    ButtonProfesseurs->setVisible(FAvecSelectionProfesseurs && enseignants);
    // Comes after the visibility settings, because Disposer reads them to decide which rows take
    // up space.
    Disposer();
    // The count comes before ActualiserValider, as it may grey CBEnseignants, a state the button
    // depends on.
    if (FAvecSelectionProfesseurs)
        ActualiserNombreProfesseurs();
    ActualiserValider();
}

void TFicheEmailEmploi::ActualiserNombreProfesseurs()
{
    // The teachers chosen among those that may be, over all the classes.
    size_t possibles = 0, choisis = 0;
    // With teams {10: 1, 2} and {11: 3} possible and only teacher 1 of class 10 chosen, possibles
    // is 3, choisis is 1 and the label reads "(1/3)". A teacher of two classes counts once in
    // each.
    for (const auto& [classe, professeurs] : FTabRelationsProfesseursDispo) {
        possibles += professeurs.size();
        // Looked up with find because operator[] would add an empty entry for the class to the
        // options.
        const auto choix = FOptionsEmail->TableRessourceProfsSelectionnes.find(classe);
        if (choix == FOptionsEmail->TableRessourceProfsSelectionnes.end())
            continue;
        // The comparison with 0 makes a teacher listed twice in the choice count once, so choisis
        // cannot exceed possibles.
        for (const uint32_t p : professeurs)
            choisis += std::count(choix->second.begin(), choix->second.end(), p) > 0 ? 1 : 0;
    }
    // Tested before the "Tous" case: without any team both counts are 0, and the label must then
    // read "aucun".
    if (choisis == 0)
        LabelNombreProfesseurs->setText(TxtOuDefaut(u"SupConstAucun1", QStringLiteral("aucun")));
    else if (choisis == possibles)
        LabelNombreProfesseurs->setText(QStringLiteral("Tous"));
    else
        LabelNombreProfesseurs->setText(QStringLiteral("(%1/%2)").arg(choisis).arg(possibles));
    // With no teacher chosen the box is greyed, and ActualiserValider stops counting its tick.
    CBEnseignants->setEnabled(choisis > 0);
}

void TFicheEmailEmploi::ChoisirProfesseurs()
{
    // The options pointer is null until Init, and without the teacher choice the list of possible
    // teachers is empty.
    if (!FOptionsEmail || !FAvecSelectionProfesseurs)
        return;
    {
        // The list offered is the one fixed by Init, while the choice comes from the options'
        // current table; reopening the dialog therefore still offers teachers that were left out
        // earlier.
        TChoixProfesseursEmail choix(FTabRelationsProfesseursDispo, FOptionsEmail->TableRessourceProfsSelectionnes, FDescriptions);
        TFicheEmailSelecProfesseur fiche(choix, this);
        (void)fiche.Executer();
    }
    // Whatever the answer.
    ActualiserNombreProfesseurs();
    ActualiserValider();
}

void TFicheEmailEmploi::ChoisirAutres()
{
    if (!FOptionsEmail)
        return;
    // The handler is optional. Without one, the steps below only bring the controls in line with
    // the addresses already there.
    if (SaisirAutresAdresses)
        SaisirAutresAdresses(*FOptionsEmail);
    // Whatever the answer.
    const bool adresses = FOptionsEmail->AvecAutresAdresses();
    LabelAucunAutre->setVisible(!adresses);
    CBAutres->setEnabled(adresses);
    // The tick follows the addresses and not its earlier state: a first address ticks the box, and
    // removing the last one unticks it.
    CocherCaseSansClic(*CBAutres, adresses);
    ActualiserValider();
}

// Stacks the visible rows from the top, y being the next free position, so that a hidden row
// leaves no gap. Visibility is asked with isVisibleTo because Init calls this before the dialog is
// shown, when isVisible would be false for every control.
void TFicheEmailEmploi::Disposer()
{
    QWidget* client = Client();
    int y = Marge;
    if (GroupBoxDestinataires->isVisibleTo(this)) {
        GroupBoxDestinataires->setGeometry(Marge, y, Largeur - 2 * Marge, 48);
        CBEtudiants->setGeometry(Marge, 20, 150, 20);
        CBEnseignants->setGeometry(Marge + 160, 20, 110, 20);
        ButtonProfesseurs->setGeometry(Marge + 274, 19, 24, 22);
        LabelNombreProfesseurs->setGeometry(Marge + 304, 20, 120, 20);
        // With the row of other recipients the box is 72 high and the next row starts at 88;
        // without it, 48 and 64.
        const int hauteur = CBAutres->isVisibleTo(this) ? 72 : 48;
        CBAutres->setGeometry(Marge, 44, 110, 20);
        ButtonAutres->setGeometry(Marge + 114, 43, 24, 22);
        LabelAucunAutre->setGeometry(Marge + 144, 44, 120, 20);
        GroupBoxDestinataires->setGeometry(Marge, y, Largeur - 2 * Marge, hauteur);
        y += hauteur + Marge;
    }
    for (TSXSkinRadioButton* r : {RBMail, RBMailSinonImprimer, RBImprimerDoubleMail}) {
        r->setGeometry(Marge, y, Largeur - 2 * Marge, 20);
        y += HauteurLigne;
    }
    // Left out for a user without the print right, which moves the buttons up by a row.
    if (CBTexteImpression->isVisibleTo(this)) {
        y += Marge / 2;
        CBTexteImpression->setGeometry(Marge, y, Largeur - 2 * Marge, 20);
        y += HauteurLigne;
    }
    y += Marge;
    // The buttons are placed from the right edge: Annuler at 520 - 8 - 90 = 422 and Valider at 520
    // - 2 * 98 = 324, which leaves 8 pixels between them.
    ButtonAnnuler->setGeometry(Largeur - Marge - LargeurBouton, y, LargeurBouton, 24);
    ButtonValider->setGeometry(Largeur - 2 * (Marge + LargeurBouton), y, LargeurBouton, 24);
    y += 24 + Marge;
    // At this point y is the height the content needs. The difference between the dialog's height
    // and the client's is what the frame and title take, so it is added on top.
    resize(Largeur + 2 * BorderWidth(), y + height() - client->height());
}

void TFicheEmailEmploi::ActualiserValider()
{
    // At least one kind offered and ticked (a single kind offered is ticked or not, unseen).
    const TypeEmailDestinatairesImp offerts = FOptionsEmail ? FOptionsEmail->DestinatairesDisponibles : 0;
    // Each tick is combined with the offer, since a hidden box must not enable the button. Before
    // Init the offer is 0 and the button goes grey.
    const bool etudiants = (offerts & BitDestinataire(impDestEleve)) && CBEtudiants->Checked();
    const bool enseignants =
        (offerts & BitDestinataire(impDestProfesseur)) && CBEnseignants->isEnabled() && CBEnseignants->Checked();
    const bool autres = (offerts & BitDestinataire(impDestAutre)) && CBAutres->isEnabled() && CBAutres->Checked();
    // The kinds this dialog shows no box for (room managers, parents) count as chosen.
    const TypeEmailDestinatairesImp sansCase =
        TypeEmailDestinatairesImp(BitDestinataire(impDestResponsableSalle) | BitDestinataire(impDestResponsableEtudiant));
    // Makes the button usable with every box unticked, when the options already choose a room
    // manager, for instance, and the printout offers that kind.
    const bool autresGenres = FOptionsEmail && (FOptionsEmail->Destinataires & offerts & sansCase) != 0;
    ButtonValider->setEnabled(etudiants || enseignants || autres || autresGenres);
}

void TFicheEmailEmploi::Valider()
{
    // The button's state is checked again here, so a call that arrives while it is grey writes
    // nothing and leaves the dialog open.
    if (!FOptionsEmail || !ButtonValider->isEnabled())
        return;
    TOptionsEmailOV& o = *FOptionsEmail;
    // The kinds without a box here keep their choice.
    TypeEmailDestinatairesImp d = TypeEmailDestinatairesImp(
        o.Destinataires & o.DestinatairesDisponibles &
        (BitDestinataire(impDestResponsableSalle) | BitDestinataire(impDestResponsableEtudiant)));
    // The mask d starts without the kinds that have a box, so an unticked box removes its kind:
    // from teachers alone, ticking students and unticking teachers ends with students alone.
    if (CBEtudiants->Checked() && (o.DestinatairesDisponibles & BitDestinataire(impDestEleve)))
        d |= BitDestinataire(impDestEleve);
    if (CBEnseignants->Checked() && (o.DestinatairesDisponibles & BitDestinataire(impDestProfesseur)))
        d |= BitDestinataire(impDestProfesseur);
    if (CBAutres->Checked() && CBAutres->isEnabled() && o.DestinataireDisponible(impDestAutre))
        d |= BitDestinataire(impDestAutre);
    o.Destinataires = d;
    // Mail alone is the fallback, so the mode gets a defined value even if no radio button is
    // checked.
    if (RBImprimerDoubleMail->Checked())
        o.Mode = TypeModeEmail::impImprimerDoubleMail;
    else if (RBMailSinonImprimer->Checked())
        o.Mode = TypeModeEmail::impMailSinonImprimer;
    else
        o.Mode = TypeModeEmail::impMail;
    // A box that was not shown says nothing about the user's wish, so the option keeps its value.
    if (CBTexteImpression->isVisibleTo(this))
        o.TexteImpression = CBTexteImpression->Checked();
    // The only place that sets mrOk; the other ways out hide the dialog and leave the result
    // alone.
    FResultat = mrOk;
    hide();
}

int32_t TFicheEmailEmploi::Executer()
{
    // Reset at each run, so that a dialog shown again and then cancelled does not return the mrOk
    // of the run before.
    FResultat = mrCancel;
    Afficher();
    return FResultat;
}

} // namespace orv
