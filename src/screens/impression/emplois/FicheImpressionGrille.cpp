/*
 * Builds and drives a print dialog for timetable grids: frames for the data choice, target,
 * period, page, layout and presentation surround a preview. The constructor only lays out
 * controls; Preparer runs once, on the first show or the first direct PDF run, guarded by
 * FPrepare. Helpers then build the groups, lend them panels from hidden frames and connect report,
 * targets and frames. Settings are read from a property set during preparation and written back
 * when the program hides the dialog. LancerRapport carries out a run or a preview and hides the
 * dialog on success, which also triggers that save.
 */
#include "screens/impression/emplois/FicheImpressionGrille.h"

#include "screens/dialogues/TitreFermetureSeule.h"
#include "screens/impression/emplois/ControlesFicheGrille.h"
#include "screens/impression/emplois/MondeImpressionEmploi.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/cadres/FrameImpEnTeteEmail.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleDisposition.h"
#include "printing/cadres/FrameImpGrillePresentation.h"
#include "printing/cadres/PlagesGrilleImp.h"
#include "printing/cadres/TaillesCadres.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cadres/FrameImpGrillePage.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/MessageOptionsGrille.h"
#include "printing/cibleemail/DialogueEmailImp.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/listes/DecompteImp.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <QShowEvent>

#include <algorithm>

namespace orv {

namespace {

// Both keys name values in the saved settings. If one is renamed, values already stored under the
// old name are no longer found, and reading falls back to its default.
const QString CleOnglet = QStringLiteral("NumeroOngletFiche");
const QString CleChoixDonnees = QStringLiteral("ChoixDonnees");

} // namespace

// The layout comes entirely from ADisposition, so no report or target is needed yet. FGenreListe
// takes the list kind current at construction and does not follow later changes here. Controls are
// handed to their Qt parent through release(), so the pointers kept by the form do not own them.
TFicheImpressionGrille::TFicheImpressionGrille(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, const QString& ANom,
                                               const TDispositionFicheGrille& ADisposition, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FBase(ABase), FGenreListe(AMonde.GenreListeCourant())
{
    setObjectName(ANom);
    TitreFermetureSeule(*this);
    SetCaption(TxtOuDefaut(u"SupConstImpression", QStringLiteral("Impression")));
    // Without lists there is nothing to count from, and FDecompte stays null.
    if (IListesImpression* listes = FMonde.Listes())
        FDecompte = std::make_unique<TDecompteImp>(FBase, *listes);

    const TDispositionFicheGrille& d = ADisposition;
    QWidget* client = Client();
    // Fits a frame inside its group box: 4 pixels at each side, and 16 at the top for the title. A
    // group 300 wide gives a frame from x = 4 to 296. Callers passing the group's height minus 20
    // leave 4 pixels at the bottom; the period frame takes its height from the layout instead.
    const auto cadre = [](QWidget* ACadre, const QRect& AGroupe, int AHauteur) {
        ACadre->setGeometry(4, 16, AGroupe.width() - 8, AHauteur);
    };
    GroupBoxChoixDonnees =
        GroupeFiche(client, "GroupBoxChoixDonnees",
                    TxtOuDefaut(u"EcrImpressionEmploiRessourcesAImprimer", QStringLiteral("Ressources à imprimer")),
                    d.ChoixDonnees);
    FFrameChoixDonnees = FairePossede<TFrameImpGrilleChoixDonnees>(GroupBoxChoixDonnees).release();
    cadre(FFrameChoixDonnees, d.ChoixDonnees, d.ChoixDonnees.height() - 20);
    GroupBoxCible =
        GroupeFiche(client, "GroupBoxCible", TxtOuDefaut(u"SupImpressionSortie", QStringLiteral("Sortie")), d.Cible);
    FFrameCible = FairePossede<TFrameImpGrilleCible>(GroupBoxCible).release();
    cadre(FFrameCible, d.Cible, d.Cible.height() - 20);

    GroupBoxParSemaine = GroupeFiche(
        client, "GroupBoxParSemaine",
        TxtOuDefaut(u"EcrImpressionEmploiDefinitionPeriodeImpression", QStringLiteral("Définition de la période d'impression")),
        d.Periode);
    FFrameDomaine = FairePossede<TFrameImpDomaine>(FMonde, GroupBoxParSemaine).release();
    cadre(FFrameDomaine, d.Periode, d.HauteurCadreDomaine);

    PageControl1 = ControleFiche<TSXbsSkinPageControl>(client, "PageControl1", d.Pages);
    // The order of this table is the order of the tabs, and the settings store the current tab as
    // an index. Moving an entry makes a saved index open another page.
    const struct
    {
        QWidget** Onglet;
        const char16_t* Cle;
        const char* Defaut;
    } onglets[] = {
        {&Page, u"SupConstPage1", "Page"},
        {&Contenu, u"SupImpressionContenu", "Contenu"},
        {&Disposition, u"SupImpressionDisposition", "Disposition"},
        {&Presentation, u"EcrImpressionEmploiPresentation", "Présentation"},
    };
    for (const auto& o : onglets) {
        *o.Onglet = FairePossede<QWidget>().release();
        PageControl1->addTab(*o.Onglet, TxtOuDefaut(QStringView(o.Cle), QString::fromUtf8(o.Defaut)));
    }
    FFramePage = FairePossede<TFrameImpGrillePage>(Page).release();
    FFramePage->setGeometry(0, 0, d.Pages.width() - 4, d.HauteurCadrePage);

    // Some layouts put the preview in its own panel with a 4 pixel margin, others directly on the
    // client area. PanelApercuDispo is given a value only in the first case, so test it before
    // use.
    if (d.PanneauApercu) {
        PanelApercuDispo = ControleFiche<TSXSkinPanel>(client, "PanelApercuDispo", d.Apercu);
        Visualisation1 = ControleFiche<TSXSkinImpressionPrevi>(PanelApercuDispo, "Visualisation1",
                                                               QRect(4, 4, d.Apercu.width() - 8, d.Apercu.height() - 8));
    } else {
        Visualisation1 = ControleFiche<TSXSkinImpressionPrevi>(client, "Visualisation1", d.Apercu);
    }

    // Buttons are 26 high and start 36 above the bottom, leaving 10 pixels below. With a height of
    // 600 they run from y = 564 to 590. The three on the right are 90 wide with 6 pixel gaps, the
    // last one ending 8 pixels from the right edge.
    const int yBoutons = d.Hauteur - 36;
    const auto bouton = [&](const char* ANomBouton, const QRect& AGeometrie, const char16_t* ACle, const char* ADefaut,
                            std::function<void()> AClic) {
        auto* b = ControleFiche<TSXbsSkinButton>(client, ANomBouton, AGeometrie);
        b->SetCaption(TxtOuDefaut(QStringView(ACle), QString::fromUtf8(ADefaut)));
        b->OnClick = std::move(AClic);
        return b;
    };
    ButtonImprimer = bouton("ButtonImprimer", QRect(d.Largeur - 290, yBoutons, 90, 26), u"SupConstImprimer1", "Imprimer",
                            [this] { ApercuOuImprimer(false); });
    ButtonApercu = bouton("ButtonApercu", QRect(d.Largeur - 194, yBoutons, 90, 26), u"SupConstAperçu2", "Aperçu",
                          [this] { ApercuOuImprimer(true); });
    // Closing only hides the form. hideEvent then writes the settings, and the prepared report and
    // targets stay in place for the next show.
    ButtonFermer =
        bouton("ButtonFermer", QRect(d.Largeur - 98, yBoutons, 90, 26), u"SupConstFermer", "Fermer", [this] { hide(); });
    ButtonFermer->SetCancel(true);
    ButtonFormatImp = bouton("ButtonFormatImp", QRect(8, yBoutons, 300, 26), u"SupConstFormatImpression",
                             "Gestion des paramètres d'impression", [this] { ButtonFormatImpClick(); });
    // Hidden until FinirPreparation asks AccesFormatImpression whether this user gets it.
    ButtonFormatImp->hide();
    // The full caption is kept apart so that each call to PlacerBoutonFormat starts from the whole
    // text, not from what the button shows at that moment.
    FLibelleFormatImp = ButtonFormatImp->Caption();
    PlacerBoutonFormat();
    // ADisposition gives the size of the client area, while resize() wants the whole form. The
    // width therefore gains both borders, and the height gains the difference between form and
    // client: a form of 480 around a client of 450 adds 30.
    resize(d.Largeur + 2 * BorderWidth(), d.Hauteur + height() - client->height());
}

// The last argument is the point 8 pixels before the Print button, so that button must already
// exist. With a layout 800 wide it stands at 510 and 502 is passed.
void TFicheImpressionGrille::PlacerBoutonFormat()
{
    PlacerBoutonAGauche(*ButtonFormatImp, FLibelleFormatImp, 8, ButtonImprimer->x() - 8);
}

// Explicit resets fix the order whatever the order in which the members are declared.
// FDialoguesPdf, handed to the PDF target by reference, is still alive at this point because
// members are destroyed only after the body.
TFicheImpressionGrille::~TFicheImpressionGrille()
{
    // The targets refer to the report: they go first.
    FCibles.reset();
    FRapport.reset();
}

// Runs the normal print path towards one PDF file without showing the dialog. It returns true only
// if the run succeeded and the file is there; an empty path, or a missing PDF target or radio
// button, gives false before any option is touched.
bool TFicheImpressionGrille::ImprimerVersPdf(const QString& AChemin)
{
    // The flag is raised before the call, so that entering again while Preparer is running, for
    // example through showEvent, does not start a second preparation.
    if (!FPrepare) {
        FPrepare = true;
        Preparer();
    }
    // One test covers both a missing target and a target of another class, since dynamic_cast
    // gives null in either case.
    auto* pdf = FCibles ? dynamic_cast<TCibleRapportPDF*>(FCibles->GetCible(TypeCibleRapport::impCiblePDF)) : nullptr;
    if (!pdf || !FDialoguesPdf || !FFrameCible || !FFrameCible->RBCiblePDF || AChemin.isEmpty())
        return false;
    // The PDF file of the run: its question answered, no folder opened; put back after it,
    // whatever happens. The target chosen here stays for this dialog only: its settings are not
    // written back (it is never shown, so never hidden).
    TOptionsCiblePDF& options = pdf->OptionsPDF();
    // The two flags are copied into this object when it is built, so it must come before the lines
    // that change them. Its destructor restores them on a normal return and on an exception alike,
    // and clears Impose so that later PDF runs are not sent to this path. The radio button and the
    // one-document-per-resource box are not restored.
    struct TRetour
    {
        TOptionsCiblePDF& Options;
        TDialoguesCibleImposes& Dialogues;
        bool Confirmation, Ouverture;
        ~TRetour()
        {
            Options.ConfirmationRepertoire = Confirmation;
            Options.OuvertureDossier = Ouverture;
            Dialogues.Impose.clear();
        }
    } retour{options, *FDialoguesPdf, options.ConfirmationRepertoire, options.OuvertureDossier};
    FFrameCible->RBCiblePDF->SetChecked(true);
    // One file is expected, at AChemin, and that is the path tested after the run.
    FFrameCible->CBUnDocParRessource->SetChecked(false);
    options.ConfirmationRepertoire = true;
    options.OuvertureDossier = false;
    FDialoguesPdf->Impose = AChemin;
    // LancerRapport only ever raises this flag. Without clearing it here, a success from an
    // earlier run would count for this one.
    SetDeroulementOK(false);
    ApercuOuImprimer(false);
    // Both tests are needed: the flag does not prove that a file is at this path, and a file found
    // there may date from before the run. The result is worked out before TRetour puts the options
    // back.
    return DeroulementOK() && QFileInfo::exists(AChemin);
}

TypeCibleRapport TFicheImpressionGrille::CibleCourante() const
{
    return FFrameCible->CibleCourante();
}

// The placing is repeated at each show, not only after the preparation, because the width the
// caption needs depends on the font in use.
void TFicheImpressionGrille::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare) {
        FPrepare = true;
        Preparer();
    }
    // The skin's font is the button's now.
    PlacerBoutonFormat();
}

void TFicheImpressionGrille::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    // Spontaneous hide events come from the window system, for example when the window is
    // minimised, and must not save anything. Before the preparation the frames do not yet hold the
    // user's settings, and writing them would replace the stored ones.
    if (!AEvenement->spontaneous() && FPrepare) {
        FSheetActive = PageControl1->currentIndex();
        EcrireReglages();
    }
}

// Creates the four radio buttons from top to bottom in the order of AOrdre, 22 pixels apart: a
// first AY of 20 gives 20, 42, 64 and 86. AOrdre must hold each of the four values once. A missing
// one leaves its member without a button, which CocherRadiosRenvois would still dereference, and a
// repeated one replaces the pointer to the first button.
void TFicheImpressionGrille::ConstruireRadiosRenvois(QWidget* AGroupe, const std::array<TypeGestionRenvoisImp, 4>& AOrdre,
                                                     int AY, int ALargeur,
                                                     const std::function<void(TypeGestionRenvoisImp)>& AChoix)
{
    using R = TypeGestionRenvoisImp;
    const struct
    {
        R Renvois;
        TSXSkinRadioButton** Bouton;
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
    } radios[] = {
        {R::impRenvoisAucun, &RadioButtonRenvoisAucun, "RadioButtonRenvoisAucun", u"EcrImpressionEmploiRenvoisAucun",
         "Aucun renvoi"},
        {R::impRenvoisSousBloc, &RadioButtonRenvoisGrille, "RadioButtonRenvoisGrille", u"EcrImpressionEmploiRenvoisSousGrille",
         "Sous chaque grille"},
        {R::impRenvoisApresPage, &RadioButtonRenvoisPage, "RadioButtonRenvoisPage", u"EcrImpressionEmploiRenvoisApresPage",
         "Après chaque page"},
        {R::impRenvoisCumulesALaFin, &RadioButtonRenvoisCumules, "RadioButtonRenvoisCumules",
         u"EcrImpressionEmploiRenvoisALaFin", "Regroupés à la fin"},
    };
    for (const R renvois : AOrdre) {
        for (const auto& r : radios) {
            if (r.Renvois != renvois)
                continue;
            *r.Bouton = RadioFiche(AGroupe, r.Nom, TxtOuDefaut(QStringView(r.Cle), QString::fromUtf8(r.Defaut)), 8, AY, ALargeur);
            (*r.Bouton)->OnClick = [AChoix, renvois](TSXCustomCBRB& ABouton) {
                // A click that leaves the button unchecked is not a choice, and an empty AChoix is
                // allowed.
                if (ABouton.Checked() && AChoix)
                    AChoix(renvois);
            };
        }
        AY += 22;
    }
}

// Gives the preview the proportions of the report's paper. Without a report, or with an empty
// paper size, the preview keeps its current page.
void TFicheImpressionGrille::ActualiserPageApercu()
{
    const QSize papier = FRapport ? FRapport->TaillePapier() : QSize();
    if (papier.isEmpty())
        return;
    // Taking the larger and smaller side first makes the result independent of the way round the
    // paper size is given; only the orientation option decides. A paper of 2100 by 2970 gives 210
    // by 297 in portrait and 297 by 210 in landscape.
    const int32_t grand = std::max(papier.width(), papier.height()) / 10;
    const int32_t petit = std::min(papier.width(), papier.height()) / 10;
    const bool paysage = FRapport->Options().Orientation == TPrinterOrientation::poLandscape;
    Visualisation1->SetLargeurPage(paysage ? grand : petit);
    Visualisation1->SetHauteurPage(paysage ? petit : grand);
}

// Asks for the e-mail options before a mailing. False means the dialog was not accepted, and the
// caller must give up the run. Previews and dialogs without a mail target pass straight through,
// and so does a world without an e-mail dialog, though the address book is still set in that case.
bool TFicheImpressionGrille::ConfirmerEmail(bool AApercu, bool AAvecTexteImpression, bool AAvecSelectionProfesseurs)
{
    if (!FCibleMail || AApercu)
        return true;
    if (IDialogueEmailImp* dialogue = FMonde.DialogueEmail()) {
        TDemandeEmailImp demande;
        demande.ImpressionPermise = FDroits.ActivationImpressions;
        demande.AvecOptionTexteImpression = AAvecTexteImpression;
        demande.AvecSelectionProfesseurs = AAvecSelectionProfesseurs;
        demande.Carnet = &FMonde.OptionsCommunes().OptionsEmail();
        // The teacher choice names the classes and teachers of the base, in their numbers' order.
        demande.Descriptions = [this](uint32_t ARessource) {
            // The number serves as the name until the resource is found, so a number 17 missing
            // from the base is shown as "17" instead of raising an error.
            TDescriptionRessourceEmail d;
            d.Rang = ARessource;
            d.Nom = QString::number(ARessource);
            if (!FBase.XiRessource()->Existe(ARessource))
                return d;
            const TypeRessource r = FBase.XiRessource()->Get(ARessource);
            // The first name is added only for a teacher who has one, which avoids a trailing
            // space.
            d.Nom = r.Genre == TypeGenreRessource::Professeur && !r.Prenom.isEmpty() ? r.Nom + u' ' + r.Prenom : r.Nom;
            // Classes, TD groups and options are marked active, and the last two are also set in
            // italics. A teacher gets neither mark here.
            d.Active = r.Genre == TypeGenreRessource::Classe || r.Genre == TypeGenreRessource::TD
                       || r.Genre == TypeGenreRessource::Option;
            d.Italique = r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option;
            return d;
        };
        if (!dialogue->Choisir(FCibleMail->OptionsEmailOV(), demande, this))
            return false;
    }
    // The other addresses are looked up in the book as it stands after the dialog.
    FCibleMail->SetCarnetAdresses(FMonde.CarnetAdresses());
    return true;
}

// The page is appended after the four fixed ones, so their saved indexes keep their meaning. It
// starts hidden, but a hidden tab still counts in count() and keeps its index.
void TFicheImpressionGrille::AjouterPageEmail()
{
    ParametresEmail = FairePossede<QWidget>().release();
    PageControl1->addTab(ParametresEmail,
                         TxtOuDefaut(u"SupImpressionEmailParametresEmail", QStringLiteral("Paramètres e-mail")));
    PageControl1->setTabVisible(PageControl1->indexOf(ParametresEmail), false);
}

// FRapport and FCibles must exist before this call. FCibles takes ownership of both targets; the
// returned reference stays valid because only the owning pointer is moved, not the target itself.
TCibleRapportImprimanteOV& TFicheImpressionGrille::AjouterCiblesImprimanteEtPDF()
{
    TOptionsImpressionCommunOV& communes = FMonde.OptionsCommunes();
    auto imprimante = FairePossede<TCibleRapportImprimanteOV>(*FRapport, FMonde.Imprimante(), communes);
    TCibleRapportImprimanteOV& cibleImprimante = *imprimante;
    FCibles->AjouterCible(std::move(imprimante), TypeCibleRapport::impCibleImprimante);
    // Must be created before the PDF target, which receives it by reference. ImprimerVersPdf works
    // through this same object to impose its path.
    FDialoguesPdf = std::make_unique<TDialoguesCibleImposes>(FMonde.Dialogues());
    FCibles->AjouterCible(FairePossede<TCibleRapportPDFOV>(*FRapport, FMonde.Imprimantes(), *FDialoguesPdf, communes),
                          TypeCibleRapport::impCiblePDF);
    return cibleImprimante;
}

// A saved index may come from a dialog with more pages. With four tabs, a stored 4 falls back to
// the first page, as does a negative value.
void TFicheImpressionGrille::MontrerOngletActif()
{
    PageControl1->setCurrentIndex(FSheetActive >= 0 && FSheetActive < PageControl1->count() ? FSheetActive : 0);
}

// Belongs at the end of the preparation: the tab to open is known only once the settings have been
// read into FSheetActive.
void TFicheImpressionGrille::FinirPreparation()
{
    MontrerOngletActif();
    ButtonFormatImp->setVisible(AccesFormatImpression());
    ButtonImprimer->setEnabled(true);
    ButtonImprimer->setFocus();
}

void TFicheImpressionGrille::LireReglagesSaufManquants()
{
    const TProprietes* reglages = OptionsFiche();
    if (!reglages)
        return;
    // A property exception ends the reading but not the dialog. What was read before it stays
    // applied and the rest keeps its current values: if the targets' options raise it, the
    // report's options are already in place while the tab and the data choice are unchanged.
    try {
        LireReglagesCommuns(*reglages);
    } catch (const EExceptionPropriete&) {
    }
}

// Must stay the mirror of EcrireReglagesCommuns: a value added to one has to be added to the other
// under the same key. The report, the targets and the frames must already exist.
void TFicheImpressionGrille::LireReglagesCommuns(const TProprietes& AReglages)
{
    FRapport->LireOptions(AReglages);
    FCibles->LireOptions(AReglages);
    FSheetActive = AReglages.Get(CleOnglet, int32_t(0));
    // The current choice is the default, so a missing key changes nothing. The stored number is
    // checked against the range before the cast, because an old or damaged value could lie outside
    // the enumeration.
    const int32_t choix = AReglages.Get(CleChoixDonnees, int32_t(FFrameChoixDonnees->ChoixDonnees()));
    if (choix >= 0 && choix < NombreChoixDonneesImp)
        FFrameChoixDonnees->SetChoixDonnees(TypeChoixDonneesImp(choix));
    FFrameCible->LireOptions(AReglages);
    if (FFrameEnTeteEmail)
        FFrameEnTeteEmail->LireOptions(AReglages);
}

// Reads the state from the controls themselves, so the tab saved is the one on screen, not
// FSheetActive.
void TFicheImpressionGrille::EcrireReglagesCommuns(TProprietes& AReglages) const
{
    // Emptying the set drops keys that are no longer written. Anything a caller wants to add of
    // its own must therefore be written after this method, or it is lost.
    AReglages.Vider();
    FRapport->EcrireOptions(AReglages);
    FCibles->EcrireOptions(AReglages);
    AReglages.Affecter(CleOnglet, TypeValeurProp::DepuisInteger(PageControl1->currentIndex()));
    AReglages.Affecter(CleChoixDonnees, TypeValeurProp::DepuisInteger(int32_t(FFrameChoixDonnees->ChoixDonnees())));
    FFrameCible->EcrireOptions(AReglages);
    if (FFrameEnTeteEmail)
        FFrameEnTeteEmail->EcrireOptions(AReglages);
}

// Does nothing when there is no property set to write to or the report has not been created yet.
void TFicheImpressionGrille::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapport)
        return;
    EcrireReglagesCommuns(*reglages);
}

// Lays out two columns 270 wide. The left one holds the font group down to y = 154 and the lines
// group from 158 to 248; the right one holds the hours, then the colours from y = 88. A colour
// height of 160 makes both columns end at 248.
void TFicheImpressionGrille::ConstruireGroupesPresentation(int AHauteurCouleurs)
{
    GroupBoxPolice = GroupeFiche(Presentation, "GroupBoxPolice", TxtOuDefaut(u"SupConstPolice1", QStringLiteral("Police")),
                                 QRect(4, 4, 270, 150));
    GroupBoxHoraires = GroupeFiche(Presentation, "GroupBoxHoraires",
                                   TxtOuDefaut(u"EcrImpressionEmploiHoraires", QStringLiteral("Horaires")), QRect(280, 4, 270, 80));
    GroupBoxCouleurs = GroupeFiche(Presentation, "GroupBoxCouleurs",
                                   TxtOuDefaut(u"EcrImpressionEmploiCouleurDesCours", QStringLiteral("Couleur des cours")),
                                   QRect(280, 88, 270, AHauteurCouleurs));
    GroupBoxLignesGrille = GroupeFiche(Presentation, "GroupBoxLignesGrille",
                                       TxtOuDefaut(u"EcrImpressionEmploiLignesAImprimer", QStringLiteral("Lignes à imprimer")),
                                       QRect(4, 158, 270, 90));
    // The frame itself stays hidden. It keeps the logic of its panels, while
    // PreterPanneauxPresentation places those panels in the groups above.
    FFramePresentation = FairePossede<TFrameImpGrillePresentation>(Presentation).release();
    FFramePresentation->hide();
}

void TFicheImpressionGrille::ConstruireGroupeRenvois(const TPlaceRenvois& APlace,
                                                     const std::function<void(TypeGestionRenvoisImp)>& AChoix)
{
    GroupBoxRenvois = GroupeFiche(Presentation, "GroupBoxRenvois",
                                  TxtOuDefaut(u"EcrImpressionEmploiRenvois", QStringLiteral("Renvois")), APlace.Groupe);
    ConstruireRadiosRenvois(GroupBoxRenvois, APlace.Ordre, APlace.YRadios, APlace.LargeurRadios, AChoix);
    LabelInfoNbLignesSousGrille = ControleFiche<QLabel>(GroupBoxRenvois, "LabelInfoNbLignesSousGrille", APlace.Note);
}

// The message takes a set of suspended options, so the single option is wrapped in one.
void TFicheImpressionGrille::SignalerOptionSuspendue(bool ASi, TypeOptionSuspendue AOption,
                                                     const TOptionsImprimableGrilleOV& AOptions)
{
    if (ASi)
        TMessageGrille::AfficherInfoIncompatibiliteOptions(OptionsSuspendues({AOption}), AOptions.ActivationCFA());
}

// Each button gets an explicit true or false, so no earlier mark survives. ConstruireRadiosRenvois
// must have created all four.
void TFicheImpressionGrille::CocherRadiosRenvois(TypeGestionRenvoisImp ARenvois)
{
    using R = TypeGestionRenvoisImp;
    CocherRadioSansClic(*RadioButtonRenvoisAucun, ARenvois == R::impRenvoisAucun);
    CocherRadioSansClic(*RadioButtonRenvoisGrille, ARenvois == R::impRenvoisSousBloc);
    CocherRadioSansClic(*RadioButtonRenvoisPage, ARenvois == R::impRenvoisApresPage);
    CocherRadioSansClic(*RadioButtonRenvoisCumules, ARenvois == R::impRenvoisCumulesALaFin);
}

// An empty APlage means the dialog has no range group, and GroupBoxPlageAImprimer is then not
// created. As with the presentation, the frame stays hidden and only its panels are shown, inside
// the groups.
void TFicheImpressionGrille::ConstruireGroupesDisposition(const QRect& AAxes, const QRect& AOrientation, const QRect& APlage)
{
    GroupBoxAxes = GroupeFiche(Disposition, "GroupBoxAxes",
                               TxtOuDefaut(u"EcrImpressionEmploiDefinitionAxes", QStringLiteral("Définition des axes")), AAxes);
    GroupBoxOrientation = GroupeFiche(Disposition, "GroupBoxOrientation",
                                      TxtOuDefaut(u"SupConstOrientation1", QStringLiteral("Orientation")), AOrientation);
    if (!APlage.isEmpty())
        GroupBoxPlageAImprimer =
            GroupeFiche(Disposition, "GroupBoxPlageAImprimer",
                        TxtOuDefaut(u"EcrImpressionEmploiPlagesAImprimer", QStringLiteral("Plages à imprimer")), APlage);
    FFrameDisposition = FairePossede<TFrameImpGrilleDisposition>(Disposition).release();
    FFrameDisposition->hide();
}

// AOptions is a function, not a reference to the options: the handler asks for the object at each
// click and so writes to the one in use then, even if it has been replaced since the box was
// built.
void TFicheImpressionGrille::ConstruireCasePlagesUtiles(QWidget* AParent, const QPoint& APlace, int ALargeur,
                                                        const std::function<TOptionsImprimableGrilleOV&()>& AOptions)
{
    CheckBoxPlagesUtiles =
        CaseFiche(AParent, "CheckBoxPlagesUtiles",
                  TxtOuDefaut(u"EcrImpressionEmploiIgnorerLesPlagesSansCours", QStringLiteral("Ignorer les plages sans cours")),
                  APlace.x(), APlace.y(), ALargeur);
    CheckBoxPlagesUtiles->OnClick = [AOptions](TSXCustomCBRB& ACase) {
        AOptions().RenduGrille.SeulementHorairesUtiles = ACase.Checked();
    };
}

// Picks the text for a list kind; the first match wins and ADefaut serves when there is none. The
// pointer refers to the caller's list or default, both of which live until the call ends.
QString TexteSelonGenre(TypeGenreListe AGenre, std::initializer_list<TTexteGenre> ATextes, const TTexteGenre& ADefaut)
{
    const TTexteGenre* texte = &ADefaut;
    for (const TTexteGenre& t : ATextes) {
        if (t.Genre == AGenre) {
            texte = &t;
            break;
        }
    }
    return TxtOuDefaut(QStringView(texte->Cle), QString::fromUtf8(texte->Defaut));
}

// ConstruireGroupesPresentation must have run, since both the hidden frame and the receiving
// groups come from it.
void TFicheImpressionGrille::PreterPanneauxPresentation()
{
    PreterPanneau(FFramePresentation->PanelPolice, GroupBoxPolice);
    PreterPanneau(FFramePresentation->PanelHoraire, GroupBoxHoraires);
    PreterPanneau(FFramePresentation->PanelCouleurs, GroupBoxCouleurs);
    PreterPanneau(FFramePresentation->PanelLigneGrille, GroupBoxLignesGrille);
}

// The page size is set before the content is refreshed, so that the content is worked out for the
// right page.
void TFicheImpressionGrille::ActualiserPageVisualisation()
{
    if (!FRapport)
        return;
    ActualiserPageApercu();
    ActualiserVisualisation();
}

// Connects the target frame to the targets, the rights and the printer. FCibles must already hold
// its targets, and the page frame must exist for the margin callback.
void TFicheImpressionGrille::InitialiserCadreCible(const std::function<void()>& ACibleChangee,
                                                  const std::function<void()>& AModifiee)
{
    FFrameCible->Init(*FCibles, FDroits, FMonde.Imprimante(), ACibleChangee, AModifiee);
    FFrameCible->ProcReinitMarge = [this] { FFramePage->ReinitialiserMarges(); };
    // Done after Init, because the frame decides which target is current and the report must start
    // with that one.
    FRapport->SetCibleRapport(FCibles->GetCible(CibleCourante()), CibleCourante());
}

void TFicheImpressionGrille::InitialiserCadreDisposition(TOptionsImprimableGrille& AOptions,
                                                        const std::function<void(QWidget*)>& AChangee, bool AAvecPlage)
{
    FFrameDisposition->Init(FRapport->Options(), AOptions, Visualisation1, AChangee, TPlagesGrilleImp::DeLaBase(FBase));
    PreterPanneau(FFrameDisposition->PanelDefinitionAxes, GroupBoxAxes);
    PreterPanneau(FFrameDisposition->PanelOrientation, GroupBoxOrientation);
    // True is allowed only if ConstruireGroupesDisposition received a non-empty range rectangle;
    // otherwise there is no group to receive the panel.
    if (AAvecPlage)
        PreterPanneau(FFrameDisposition->PanelDefinitionPlage, GroupBoxPlageAImprimer);
}

// Some targets impose an orientation. The choice is then disabled and the matching button checked:
// forced with portrait set to false, landscape is checked. When the constraint goes, the choice is
// enabled again but the last orientation stays, since the earlier one is not kept.
void TFicheImpressionGrille::SuivreOrientationForcee()
{
    bool portrait = true;
    const bool forcee = FFrameCible->ForcerOrientation(portrait);
    GroupBoxOrientation->setEnabled(!forcee);
    FFrameDisposition->RBPortrait->setEnabled(!forcee);
    FFrameDisposition->RBPaysage->setEnabled(!forcee);
    if (forcee)
        (portrait ? FFrameDisposition->RBPortrait : FFrameDisposition->RBPaysage)->SetChecked(true);
}

// For mail, either the printing right or the PDF right is enough for the double caption; a user
// with neither sees only "Mailer". Call this again whenever the target changes, as the caption
// does not follow by itself.
void TFicheImpressionGrille::NommerBoutonImprimer()
{
    switch (CibleCourante()) {
    case TypeCibleRapport::impCibleImprimante:
        ButtonImprimer->SetCaption(TxtOuDefaut(u"SupConstImprimer1", QStringLiteral("Imprimer")));
        break;
    case TypeCibleRapport::impCibleMail:
        // Paper copies only for a user who may print.
        ButtonImprimer->SetCaption(FDroits.ActivationImpressions || FDroits.ActivationGenerationPDF
                                       ? TxtOuDefaut(u"SupImpressionImprimerMailer", QStringLiteral("Imprimer / Mailer"))
                                       : QStringLiteral("Mailer"));
        break;
    case TypeCibleRapport::impCiblePublication:
        ButtonImprimer->SetCaption(TxtOuDefaut(u"EcrImpressionEmploiHTMLGenerer", QStringLiteral("Publier")));
        break;
    // Covers the PDF target and every other one not named above.
    default:
        ButtonImprimer->SetCaption(QStringLiteral("Générer"));
        break;
    }
}

// The dimension that can grow is the one that does not carry the hours: with hours in rows, the
// columns are maximised.
QString TFicheImpressionGrille::LibelleMaximiser(bool AHorairesEnLignes)
{
    return AHorairesEnLignes
               ? TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleColonnes", QStringLiteral("Maximiser la taille des colonnes"))
               : TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleLignes", QStringLiteral("Maximiser la taille des lignes"));
}

// Switches off, inside the courses, the mention of the kind of resource the grid is printed for,
// which the grid as a whole already stands for. A student's grid is treated like a class grid. It
// only switches off: a mention that is needed again must be restored by the caller.
void TFicheImpressionGrille::SansGenreImprime(TRenduCoursOV& ARendu, TypeGenreRessourceGrilleImp AGenre)
{
    switch (AGenre) {
    case TypeGenreRessourceGrilleImp::ProfesseurImp:
        ARendu.Enseignant.Actif = false;
        break;
    case TypeGenreRessourceGrilleImp::ClasseImp:
    case TypeGenreRessourceGrilleImp::EleveImp:
        ARendu.Diplome.Actif = false;
        break;
    case TypeGenreRessourceGrilleImp::SalleImp:
        ARendu.Salle.Actif = false;
        break;
    default:
        break;
    }
}

void TFicheImpressionGrille::ConstruireCasesDisponibilites(QWidget* AParent, const QPoint& APlaceIndispo,
                                                          const QPoint& APlaceVoeux, int ALargeur,
                                                          const std::function<TOptionsImprimableGrilleOV&()>& AOptions,
                                                          const std::function<void()>& AApresClic)
{
    // The handlers outlive this call, so they hold their own copies of the two functions and not
    // references to the parameters.
    const auto relier = [AOptions, AApresClic](TSXSkinCheckBox* ACase, TypeDisponibiliteImp AGenre) {
        ACase->OnClick = [AOptions, AApresClic, AGenre](TSXCustomCBRB& C) {
            auto& d = AOptions().RenduGrille.Disponibilites;
            // The set is held in 8 bits, while the bit operators work on int, hence the casts.
            // Only this box's bit changes: adding bit 10 to a set 01 gives 11, and removing it
            // gives 01 again.
            d = C.Checked() ? uint8_t(d | BitEnsembleImp(AGenre)) : uint8_t(d & ~BitEnsembleImp(AGenre));
            if (AApresClic)
                AApresClic();
        };
    };
    const QString indispo = TxtOuDefaut(u"SupConstIndisponibilités2", QStringLiteral("Indisponibilités"));
    CheckBoxIndispo = CaseFiche(AParent, "CheckBoxIndispo", indispo + QStringLiteral(" (--)"), APlaceIndispo.x(),
                                APlaceIndispo.y(), ALargeur);
    relier(CheckBoxIndispo, impIndisponibilite);
    CheckBoxVoeux = CaseFiche(AParent, "CheckBoxVoeux",
                              TxtOuDefaut(u"SupConstVoeux1", QStringLiteral("Vœux")) + QStringLiteral(" (++)"), APlaceVoeux.x(),
                              APlaceVoeux.y(), ALargeur);
    relier(CheckBoxVoeux, impVoeu);
}

// Gives the boxes no action to run after a click: they then only update the options.
void TFicheImpressionGrille::ConstruireGroupeDisponibilites(const QRect& AGeometrie, const QPoint& APlaceIndispo,
                                                           const QPoint& APlaceVoeux, int ALargeur,
                                                           const std::function<TOptionsImprimableGrilleOV&()>& AOptions)
{
    GroupBoxIndisponibilites =
        GroupeFiche(Contenu, "GroupBoxIndisponibilites",
                    TxtOuDefaut(u"SupConstIndisponibilités2", QStringLiteral("Indisponibilités")), AGeometrie);
    ConstruireCasesDisponibilites(GroupBoxIndisponibilites, APlaceIndispo, APlaceVoeux, ALargeur, AOptions);
}

void TFicheImpressionGrille::ConstruireGroupeInformationsCours(const QRect& AGeometrie)
{
    GroupBoxInformationsCours =
        GroupeFiche(Contenu, "GroupBoxInformationsCours",
                    TxtOuDefaut(u"EcrImpressionEmploiInfosDansCours", QStringLiteral("Informations dans les cours")), AGeometrie);
}

void TFicheImpressionGrille::CocherCasesDisponibilites(const TOptionsImprimableGrilleOV& AOptions)
{
    CocherCaseSansClic(*CheckBoxIndispo, ContientImp(AOptions.RenduGrille.Disponibilites, impIndisponibilite));
    CocherCaseSansClic(*CheckBoxVoeux, ContientImp(AOptions.RenduGrille.Disponibilites, impVoeu));
}

// The single table linking each course box to its filter bit. CocherCasesCours and
// FiltreCasesCours both go through it, so showing and reading cannot drift apart. It copies the
// current pointers at each call and is usable only after ConstruireCasesCours; another box also
// means changing the array size.
std::array<TFicheImpressionGrille::TCaseCours, 7> TFicheImpressionGrille::CasesCoursAImprimer() const
{
    return {{
        {CheckBoxPourDiplomeCoursDiplome, impAvecClassePourClasse},
        {CheckBoxPourDiplomeCoursTD, impAvecPartiePourClasse},
        {CheckBoxPourDiplomeCoursOptions, impAvecOptionPourClasse},
        {CheckBoxPourTDCoursDiplome, impAvecClassePourPartie},
        {CheckBoxPourTDCoursPartiesLies, impAvecPartiePourPartie},
        {CheckBoxPourOptionCoursDiplome, impAvecClassePourOption},
        {CheckBoxPourOptionCoursPartiesLies, impAvecPartiePourOption},
    }};
}

// Positions are matched by index: APlaces.Cases must follow the order of the table below, and
// APlaces.Libelles the order diploma, TD, option. AClic must hold a function, since the handlers
// call it without testing it.
void TFicheImpressionGrille::ConstruireCasesCours(QWidget* AGroupe, const TPlacesCasesCours& APlaces,
                                                 const std::function<void()>& AClic)
{
    const QString coursDiplome = TxtOuDefaut(u"EcrImpressionEmploiCoursDiplome", QStringLiteral("Cours du diplôme"));
    const QString partiesLiees = TxtOuDefaut(u"EcrImpressionEmploiCoursPartiesLiees", APlaces.PartiesLiees);
    const struct
    {
        TSXSkinCheckBox* TFicheImpressionGrille::*Case;
        const char* Nom;
        QString Caption;
    } cases[] = {
        {&TFicheImpressionGrille::CheckBoxPourDiplomeCoursDiplome, "CheckBoxPourDiplomeCoursDiplome", coursDiplome},
        {&TFicheImpressionGrille::CheckBoxPourDiplomeCoursTD, "CheckBoxPourDiplomeCoursTD",
         TxtOuDefaut(u"EcrImpressionEmploiCoursTD", QStringLiteral("Cours des TD"))},
        {&TFicheImpressionGrille::CheckBoxPourDiplomeCoursOptions, "CheckBoxPourDiplomeCoursOptions",
         TxtOuDefaut(u"EcrImpressionEmploiCoursOptions", QStringLiteral("Cours des options"))},
        {&TFicheImpressionGrille::CheckBoxPourTDCoursDiplome, "CheckBoxPourTDCoursDiplome", coursDiplome},
        {&TFicheImpressionGrille::CheckBoxPourTDCoursPartiesLies, "CheckBoxPourTDCoursPartiesLies", partiesLiees},
        {&TFicheImpressionGrille::CheckBoxPourOptionCoursDiplome, "CheckBoxPourOptionCoursDiplome", coursDiplome},
        {&TFicheImpressionGrille::CheckBoxPourOptionCoursPartiesLies, "CheckBoxPourOptionCoursPartiesLies", partiesLiees},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The table holds pointers to members, not the boxes, which do not exist yet. This
        // reference lets the loop store the new box directly in the right member.
        TSXSkinCheckBox*& c = this->*cases[i].Case;
        c = CaseFiche(AGroupe, cases[i].Nom, cases[i].Caption, APlaces.Cases[i].x(), APlaces.Cases[i].y(), APlaces.LargeurCase);
        // Checked before OnClick is set, so the initial state does not run AClic while the other
        // boxes are still missing.
        c->SetChecked(true);
        c->OnClick = [AClic](TSXCustomCBRB&) { AClic(); };
    }
    const struct
    {
        const char* Nom;
        QString Texte;
    } libelles[] = {
        {"LabelPourDiplome", TxtOuDefaut(u"EcrImpressionEmploiPourDiplome", QStringLiteral("Pour un diplôme :"))},
        {"LabelPourTD", TxtOuDefaut(u"EcrImpressionEmploiPourTD", QStringLiteral("Pour un TD :"))},
        {"LabelPourOption", TxtOuDefaut(u"EcrImpressionEmploiPourOption", QStringLiteral("Pour une option :"))},
    };
    for (size_t i = 0; i < std::size(libelles); ++i)
        ControleFiche<QLabel>(AGroupe, libelles[i].Nom,
                              QRect(APlaces.Libelles[i].x(), APlaces.Libelles[i].y(), APlaces.LargeurLibelle, 18))
            ->setText(libelles[i].Texte);
}

void TFicheImpressionGrille::CocherCasesCours(TypeOptionsFiltreCours AFiltre)
{
    for (const TCaseCours& c : CasesCoursAImprimer())
        CocherCaseSansClic(*c.Case, ContientImp(AFiltre, c.Option));
}

// The reverse of CocherCasesCours: joins the bits of the checked boxes. With no box checked the
// result is 0, an empty filter.
uint32_t TFicheImpressionGrille::FiltreCasesCours() const
{
    uint32_t f = 0;
    for (const TCaseCours& c : CasesCoursAImprimer())
        if (c.Case->Checked())
            f |= BitEnsembleImp(c.Option);
    return f;
}

// The e-mail header frame exists only in some dialogs and is tested; the other four frames must
// have been created.
void TFicheImpressionGrille::MontrerOptionsCadres()
{
    FFrameCible->ActualiserAffichageAvecOptions();
    FFramePage->ActualiserAffichageAvecOptions();
    FFrameDisposition->ActualiserAffichageAvecOptions();
    FFramePresentation->ActualiserAffichageAvecOptions();
    if (FFrameEnTeteEmail)
        FFrameEnTeteEmail->ActualiserAffichageAvecOptions();
}

// To be used after the options have been changed from outside, for example reloaded. The frames
// first show the new values, the period frame is set up again from them, and the target frame is
// refreshed last.
void TFicheImpressionGrille::ActualiserCadresDepuisOptions(const std::function<TOptionsImprimableGrilleOV&()>& AOptions)
{
    MontrerOptionsCadres();
    InitialiserCadreDomaine(AOptions, AOptions().AvecSemainesCalendaires);
    FFrameCible->Actualisation();
}

// Works both ways: the active domain is shown in the frame, and each change reported by the frame
// is written back to the options obtained at that moment.
void TFicheImpressionGrille::InitialiserCadreDomaine(const std::function<TOptionsImprimableGrilleOV&()>& AOptions,
                                                    bool AAvecNoSemainesCalendaires)
{
    FFrameDomaine->Init(AOptions().GetDomaineActif(), AAvecNoSemainesCalendaires,
                        [this, AOptions] { AOptions().SetDomaineActif(FFrameDomaine->Domaine()); });
}

void TFicheImpressionGrille::SignalerSansRessource()
{
    SetStrAucuneDonnee(
        TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

void TFicheImpressionGrille::ButtonFormatImpClick()
{
    if (!FPrepare)
        return;
    // The state on screen is saved first, so that the format dialog starts from what the user sees
    // and not from the last save. If it returns null, nothing is reloaded and the dialog stays as
    // it was.
    EcrireReglages();
    if (TProprietes* reglages = ChoisirFormatImpression(FMonde.ContexteFormatImpression(), CleProprietes(), this))
        RechargerReglages(*reglages);
}

// A preview has its own title whatever the target, so it is tested first.
QString TFicheImpressionGrille::TitrePatience(bool AApercu, TypeCibleRapport ACible)
{
    if (AApercu)
        return TxtOuDefaut(u"EcrImpressionApercuEnCours", QStringLiteral("Aperçu en cours"));
    switch (ACible) {
    case TypeCibleRapport::impCibleImprimante:
        return TxtOuDefaut(u"EcrImpressionImpressionEnCours", QStringLiteral("Impression en cours"));
    case TypeCibleRapport::impCibleMail:
        return TxtOuDefaut(u"SupImpressionPreparationEnCours", QStringLiteral("Préparation en cours"));
    default:
        return TxtOuDefaut(u"SupImpressionGenerationEnCours", QStringLiteral("Génération en cours"));
    }
}

// Runs the report or its preview under the waiting box. The outcome is not returned but left in
// the DeroulementOK flag; after a failure that was dealt with, or a run that returned false, the
// dialog stays open so the user can try again.
void TFicheImpressionGrille::LancerRapport(bool AApercu, const QString& ATitre, const std::function<bool()>& AFinApercu)
{
    // The waiting box, whose interrupt button stops the run, goes before the options come back.
    const IPtr<IProgression> patience = FMonde.CreerPatience(ATitre);
    // Its destructor runs on every way out, exceptions included, and takes the progress object
    // back from the report so that it is not used in a later run. It acts at the end of the
    // method, so after a success the dialog is hidden before the waiting box.
    struct TFinPatience
    {
        TRapport& Rapport;
        IPtr<IProgression> Patience;
        ~TFinPatience()
        {
            if (Patience)
                Patience->Masquer();
            Rapport.SetProgression({});
        }
    } finPatience{*FRapport, patience};
    if (patience) {
        FRapport->SetProgression(patience);
        patience->Afficher();
    }
    bool fait = false;
    try {
        // An optional hook. Being inside the try block, its exceptions are handled like those of
        // the run itself.
        if (PendantLancement)
            PendantLancement();
        fait = AApercu ? AfficherApercuRapport(*FRapport, this, AFinApercu) : FRapport->Lancer();
    } catch (const std::exception& e) {
        // Traiter tells whether the exception was a printing one it has dealt with. Any other goes
        // on to the caller, and the lines after the block are then skipped.
        if (!TExceptionImpression::Traiter(e))
            throw;
        fait = false;
    }
    // Done after a failure that was dealt with as well as after a success, as the number of copies
    // shown may no longer match the printer's.
    FFrameCible->MajEditImprimanteNombreCopies();
    if (fait) {
        // Set before hiding, so that the result is already known when hideEvent and anything that
        // waits for the dialog to close take over.
        SetDeroulementOK(true);
        hide();
    }
}

} // namespace orv
