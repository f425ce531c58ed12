/*
 * Asks the user which kinds of recipients a print job goes to and whether it is mailed, printed or
 * both. The constructor creates the controls without a size; Init binds the form to an options
 * object, sets the ticks and visibility from it, then has Disposer place what is visible. Executer
 * then shows the form and returns mrOk or mrCancel. Clicks and the two selection buttons lead back
 * to ActualiserValider, which decides whether Valider may run, and Valider writes the choices into
 * the bound options. Init has to come before Executer, since the form has no options to read or
 * fill until then.
 */
#include "screens/messagerie/impression/FicheEmailEmploi.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "platform/rtl/Possede.h"
#include "screens/dialogues/TitreFermetureSeule.h"
#include "screens/messagerie/impression/FicheEmailSelecProfesseur.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

// Pixels. LargeurEmploi is the width inside the borders: Disposer adds the borders when it resizes
// the form.
constexpr int LargeurEmploi = 520;
constexpr int MargeEmploi = 8;
constexpr int HauteurLigneEmploi = 22;
constexpr int LargeurBoutonEmploi = 90;

// The small buttons show the skin's three dots ("..." without the picture).
void TroisPoints(TSXbsSkinButton& ABouton)
{
    // Kept at the size the row gives it, not widened as the buttons with a caption are.
    ABouton.SetCharteGraphique(false);
    const QImage& image = DonnerImageDepuisCache(QStringLiteral("Btn3Points"));
    if (image.isNull()) {
        ABouton.SetCaption(QStringLiteral("..."));
        return;
    }
    ABouton.SetGlyph(image);
}

} // namespace

// Controls get an empty QRect here because their place depends on which of them Init leaves
// visible; Disposer sets the geometry.
TFicheEmailEmploi::TFicheEmailEmploi(bool AImpressionPermise, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FImpressionPermise(AImpressionPermise)
{
    setObjectName(QStringLiteral("FicheEmailEmploi"));
    TitreFermetureSeule(*this);
    QWidget* client = Client();
    const QString destinataires =
        TxtOuDefaut(u"SupImpressionEmailDestinataires", QStringLiteral("Destinataires"));
    GroupBoxDestinataires = Controle<TSXSkinGroupBox>(client, "GroupBoxDestinataires", QRect());
    GroupBoxDestinataires->SetCaption(QLatin1Char(' ') + destinataires + QLatin1Char(' '));
    LabelDestinataires = Controle<QLabel>(GroupBoxDestinataires, "LabelDestinataires", QRect());
    LabelDestinataires->setText(destinataires + QStringLiteral(" :"));
    CBResponsablesSalle = Controle<TSXSkinCheckBox>(GroupBoxDestinataires, "CBResponsablesSalle", QRect());
    CBResponsablesSalle->SetCaption(QStringLiteral("Responsables de salle"));
    CBEtudiants = Controle<TSXSkinCheckBox>(GroupBoxDestinataires, "CBEtudiants", QRect());
    CBEtudiants->SetCaption(TxtOuDefaut(u"SupImpressionEmailEtudiants", QStringLiteral("Étudiants")));
    CBResponsablesLegaux = Controle<TSXSkinCheckBox>(GroupBoxDestinataires, "CBResponsablesLegaux", QRect());
    CBResponsablesLegaux->SetCaption(QStringLiteral("Responsables légaux"));
    CBEnseignants = Controle<TSXSkinCheckBox>(GroupBoxDestinataires, "CBEnseignants", QRect());
    CBEnseignants->SetCaption(TxtOuDefaut(u"SupConstEnseignants1", QStringLiteral("Enseignants")));
    LabelNombreProfesseurs = Controle<QLabel>(GroupBoxDestinataires, "LabelNombreProfesseurs", QRect());
    // Hidden, like its button, until Init knows whether teachers can be picked one by one.
    LabelNombreProfesseurs->hide();
    ButtonProfesseurs = Controle<TSXbsSkinButton>(GroupBoxDestinataires, "ButtonProfesseurs", QRect());
    TroisPoints(*ButtonProfesseurs);
    ButtonProfesseurs->setToolTip(QStringLiteral("Sélectionnez les enseignants de l'équipe pédagogique"));
    ButtonProfesseurs->OnClick = [this] { ChoisirProfesseurs(); };
    ButtonProfesseurs->hide();
    CBAutres = Controle<TSXSkinCheckBox>(GroupBoxDestinataires, "CBAutres", QRect());
    CBAutres->SetCaption(TxtOuDefaut(u"EcrImpressionEmploiAutres", QStringLiteral("Autres")));
    ButtonAutres = Controle<TSXbsSkinButton>(GroupBoxDestinataires, "ButtonAutres", QRect());
    TroisPoints(*ButtonAutres);
    ButtonAutres->setToolTip(QStringLiteral("Saisissez les adresses e-mail"));
    ButtonAutres->OnClick = [this] { ChoisirAutres(); };
    LabelAucunAutre = Controle<QLabel>(GroupBoxDestinataires, "LabelAucunAutre", QRect());
    LabelAucunAutre->setText(TxtOuDefaut(u"SupConstAucun1", QStringLiteral("aucun")));
    // Covers the user's clicks. Init and ChoisirAutres, which change ticks from code, call
    // ActualiserValider themselves.
    for (TSXSkinCheckBox* c : {CBResponsablesSalle, CBEtudiants, CBResponsablesLegaux, CBEnseignants, CBAutres})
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
    // Hiding is enough to cancel: Executer has already set FResultat to mrCancel.
    ButtonAnnuler->OnClick = [this] { hide(); };
}

// Links a recipient kind to its check box. The loops over NombreTypesDestinataire use the result
// without a null test, so each kind below that count needs a case here.
TSXSkinCheckBox* TFicheEmailEmploi::Case(uint8_t AGenre) const
{
    switch (AGenre) {
    case impDestEleve: return CBEtudiants;
    case impDestProfesseur: return CBEnseignants;
    case impDestResponsableSalle: return CBResponsablesSalle;
    case impDestResponsableEtudiant: return CBResponsablesLegaux;
    case impDestAutre: return CBAutres;
    default: return nullptr;
    }
}

// False for every kind as long as Init has not bound any options.
bool TFicheEmailEmploi::Offert(uint8_t AGenre) const
{
    return FOptionsEmail && FOptionsEmail->DestinataireDisponible(TypeEmailDestinataireImp(AGenre));
}

void TFicheEmailEmploi::Init(TOptionsEmailOV& AOptionsEmail, bool AAvecOptionTexteImpression,
                             bool AAvecSelectionProfesseurs)
{
    // Only the address is kept, so the options must outlive the use of the form; Valider writes
    // into this same object.
    FOptionsEmail = &AOptionsEmail;
    FAvecOptionTexteImpression = AAvecOptionTexteImpression;
    FAvecSelectionProfesseurs = AAvecSelectionProfesseurs;
    const TOptionsEmailOV& o = AOptionsEmail;
    int offerts = 0;
    for (uint8_t g = 0; g < NombreTypesDestinataire; ++g) {
        // The visibility set here is what Disposer later reads to decide which boxes take up room.
        Case(g)->setVisible(Offert(g));
        offerts += Offert(g) ? 1 : 0;
        // Each kind ticked when offered and chosen; others below.
        if (g != impDestAutre)
            CocherCaseSansClic(*Case(g), Offert(g) && o.AvecDestinataire(TypeEmailDestinataireImp(g)));
    }
    const bool autres = Offert(impDestAutre);
    ButtonAutres->setVisible(autres);
    // A single kind offered needs no choice: the row goes.
    GroupBoxDestinataires->setVisible(offerts > 1);
    // Others count only with an address typed.
    const bool adresses = o.AvecAutresAdresses();
    // If the options still hold the Others kind but no address, the box starts unticked and
    // disabled, with "aucun" beside it.
    CocherCaseSansClic(*CBAutres, autres && adresses && o.AvecDestinataire(impDestAutre));
    CBAutres->setEnabled(adresses);
    LabelAucunAutre->setVisible(autres && !adresses);
    // A local copy: forcing it to mail below changes the radio buttons, while the options keep
    // their mode until Valider.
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
    // The line of text concerns paper, so its box also needs the print right.
    CBTexteImpression->setVisible(FAvecOptionTexteImpression && FImpressionPermise);
    CocherCaseSansClic(*CBTexteImpression, o.TexteImpression);
    FTabRelationsProfesseursDispo.clear();
    // The teachers selected when Init runs become the full set to choose from. Later choices are
    // counted against this table, which stays unchanged until the next Init.
    if (FAvecSelectionProfesseurs)
        FTabRelationsProfesseursDispo = o.TableRessourceProfsSelectionnes;
    const bool enseignants = Offert(impDestProfesseur);
    LabelNombreProfesseurs->setVisible(FAvecSelectionProfesseurs && enseignants);
    ButtonProfesseurs->setVisible(FAvecSelectionProfesseurs && enseignants);
    // The order matters: Disposer needs the visibility settled above, and ActualiserValider comes
    // last because ActualiserNombreProfesseurs may enable or disable the teachers box it reads.
    Disposer();
    if (FAvecSelectionProfesseurs)
        ActualiserNombreProfesseurs();
    ActualiserValider();
}

void TFicheEmailEmploi::ActualiserNombreProfesseurs()
{
    // The teachers chosen among those that may be, over all the classes.
    size_t possibles = 0, choisis = 0;
    for (const auto& [classe, professeurs] : FTabRelationsProfesseursDispo) {
        possibles += professeurs.size();
        // A class with no entry in the options still adds to the possible total. With classes of 4
        // and 3 teachers, 2 chosen in the first and no entry for the second, the label shows
        // (2/7). A teacher listed in two classes counts once in each.
        const auto choix = FOptionsEmail->TableRessourceProfsSelectionnes.find(classe);
        if (choix == FOptionsEmail->TableRessourceProfsSelectionnes.end())
            continue;
        for (const uint32_t p : professeurs)
            choisis += std::count(choix->second.begin(), choix->second.end(), p) > 0 ? 1 : 0;
    }
    // Tested before the comparison with the total: with an empty table both counts are 0 and the
    // label would otherwise read "Tous".
    if (choisis == 0)
        LabelNombreProfesseurs->setText(TxtOuDefaut(u"SupConstAucun1", QStringLiteral("aucun")));
    else if (choisis == possibles)
        LabelNombreProfesseurs->setText(QStringLiteral("Tous"));
    else
        LabelNombreProfesseurs->setText(QStringLiteral("(%1/%2)").arg(choisis).arg(possibles));
    // With no teacher chosen the box is disabled, and ActualiserValider then stops counting it
    // even if it is ticked.
    CBEnseignants->setEnabled(choisis > 0);
}

void TFicheEmailEmploi::ChoisirProfesseurs()
{
    if (!FOptionsEmail || !FAvecSelectionProfesseurs)
        return;
    {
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
    // The callback is optional; without one, the click only brings the controls back in line with
    // the addresses already held.
    if (SaisirAutresAdresses)
        SaisirAutresAdresses(*FOptionsEmail);
    // Whatever the answer.
    const bool adresses = FOptionsEmail->AvecAutresAdresses();
    LabelAucunAutre->setVisible(!adresses);
    CBAutres->setEnabled(adresses);
    // Having addresses ticks the box, even if the user had unticked it before; having none unticks
    // it.
    CocherCaseSansClic(*CBAutres, adresses);
    ActualiserValider();
}

// Places the visible controls from top to bottom, y being the next free position, then fits the
// form's height to the result.
void TFicheEmailEmploi::Disposer()
{
    QWidget* client = Client();
    int y = MargeEmploi;
    // isVisibleTo rather than isVisible, because Init lays out the form before it is shown, when
    // isVisible would be false for everything.
    if (GroupBoxDestinataires->isVisibleTo(this)) {
        // The kinds offered from left to right, each followed by its button and its text; a
        // kind that does not fit goes to the next line.
        const int largeurBoite = LargeurEmploi - 2 * MargeEmploi;
        const int gauche = MargeEmploi;
        int x = gauche, ligne = 20;
        const auto largeurTexte = [](const QWidget& AControle, const QString& ATexte) {
            return QFontMetrics(AControle.font()).horizontalAdvance(ATexte);
        };
        LabelDestinataires->setGeometry(x, ligne, largeurTexte(*LabelDestinataires, LabelDestinataires->text()) + 4, 20);
        x += LabelDestinataires->width() + MargeEmploi;
        // Further lines start here, under the first kind and not under the label.
        const int debutKinds = x;
        struct TPlace
        {
            TSXSkinCheckBox* Case;
            QWidget* Bouton;
            QWidget* Texte;
        };
        const TPlace places[] = {{CBResponsablesSalle, nullptr, nullptr},
                                 {CBEtudiants, nullptr, nullptr},
                                 {CBResponsablesLegaux, nullptr, nullptr},
                                 {CBEnseignants, ButtonProfesseurs, LabelNombreProfesseurs},
                                 {CBAutres, ButtonAutres, LabelAucunAutre}};
        for (const TPlace& p : places) {
            if (!p.Case->isVisibleTo(this))
                continue;
            const int lc = largeurTexte(*p.Case, p.Case->Caption()) + 24;
            const bool bouton = p.Bouton && p.Bouton->isVisibleTo(this);
            const bool texte = p.Texte && p.Texte->isVisibleTo(this);
            // Fixed width, since the text changes after the layout: Init writes the teacher count
            // after Disposer, and later choices do not lay the form out again.
            const int lt = texte ? 60 : 0;
            const int total = lc + (bouton ? 28 : 0) + (texte ? lt + 4 : 0);
            // The limit is 504 - 8 = 496. With x at 446, a kind 124 wide would reach 570, so it
            // moves to debutKinds, 24 lower. The first test keeps a kind too wide for any line
            // from leaving an empty line above it.
            if (x > debutKinds && x + total > largeurBoite - MargeEmploi) {
                x = debutKinds;
                ligne += 24;
            }
            p.Case->setGeometry(x, ligne, lc, 20);
            x += lc;
            if (bouton) {
                // Two pixels taller than the box, so raised by one to stay centred on it; 28 is
                // its width of 24 plus a gap of 4.
                p.Bouton->setGeometry(x, ligne - 1, 24, 22);
                x += 28;
            }
            if (texte) {
                p.Texte->setGeometry(x, ligne, lt, 20);
                x += lt + 4;
            }
            x += MargeEmploi;
        }
        // ligne is the top of the last line: 48 high for one line of kinds, 72 for two.
        const int hauteur = ligne + 28;
        GroupBoxDestinataires->setGeometry(MargeEmploi, y, largeurBoite, hauteur);
        y += hauteur + MargeEmploi;
    }
    for (TSXSkinRadioButton* r : {RBMail, RBMailSinonImprimer, RBImprimerDoubleMail}) {
        r->setGeometry(MargeEmploi, y, LargeurEmploi - 2 * MargeEmploi, 20);
        y += HauteurLigneEmploi;
    }
    if (CBTexteImpression->isVisibleTo(this)) {
        y += MargeEmploi / 2;
        CBTexteImpression->setGeometry(MargeEmploi, y, LargeurEmploi - 2 * MargeEmploi, 20);
        y += HauteurLigneEmploi;
    }
    y += MargeEmploi;
    // Cancel starts at 520 - 8 - 90 = 422 and Valider at 520 - 2 * 98 = 324, which leaves a margin
    // of 8 between them.
    ButtonAnnuler->setGeometry(LargeurEmploi - MargeEmploi - LargeurBoutonEmploi, y, LargeurBoutonEmploi, 24);
    ButtonValider->setGeometry(LargeurEmploi - 2 * (MargeEmploi + LargeurBoutonEmploi), y, LargeurBoutonEmploi, 24);
    y += 24 + MargeEmploi;
    // y is the height wanted inside the form; height() - client->height() adds what surrounds the
    // client area, whatever the current size.
    resize(LargeurEmploi + 2 * BorderWidth(), y + height() - client->height());
}

void TFicheEmailEmploi::ActualiserValider()
{
    // At least one kind offered and ticked, every kind but students counting only while its box
    // is enabled (a single kind offered is ticked or not, unseen).
    bool valide = false;
    for (uint8_t g = 0; g < NombreTypesDestinataire; ++g) {
        const TSXSkinCheckBox* c = Case(g);
        valide = valide || (Offert(g) && c->Checked() && (g == impDestEleve || c->isEnabled()));
    }
    // Valider tests this state again before it writes anything.
    ButtonValider->setEnabled(valide);
}

void TFicheEmailEmploi::Valider()
{
    if (!FOptionsEmail || !ButtonValider->isEnabled())
        return;
    TOptionsEmailOV& o = *FOptionsEmail;
    // Starts from zero, so a kind that is unticked or not offered loses the bit it had in the
    // options.
    TypeEmailDestinatairesImp d = 0;
    for (uint8_t g = 0; g < NombreTypesDestinataire; ++g)
        if (Case(g)->Checked() && Offert(g))
            d |= BitDestinataire(TypeEmailDestinataireImp(g));
    o.Destinataires = d;
    if (RBImprimerDoubleMail->Checked())
        o.Mode = TypeModeEmail::impImprimerDoubleMail;
    else if (RBMailSinonImprimer->Checked())
        o.Mode = TypeModeEmail::impMailSinonImprimer;
    else
        o.Mode = TypeModeEmail::impMail;
    // When the box was not shown, the options keep their earlier value instead of taking a tick
    // the user never saw.
    if (CBTexteImpression->isVisibleTo(this))
        o.TexteImpression = CBTexteImpression->Checked();
    // Set before hiding, because Executer returns FResultat once Afficher is over.
    FResultat = mrOk;
    hide();
}

int32_t TFicheEmailEmploi::Executer()
{
    // Reset on each run, so closing the form by any way other than Valider returns mrCancel, even
    // after an earlier mrOk.
    FResultat = mrCancel;
    Afficher();
    return FResultat;
}

} // namespace orv
