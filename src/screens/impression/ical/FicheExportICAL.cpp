/*
 * Gathers the target options, the weeks and the event content for one kind of resource, then hands
 * them as a single request to the world, which writes the files. The constructor only builds and
 * places the controls; the kind and the settings arrive at the first show, through Preparer. Edits
 * then live in the frames and in the active period until they are written back to the settings
 * tree, when the dialog is hidden or just before the kind changes. The kind, the current key and
 * the settings tree have to move together, otherwise one kind's settings would land in another's
 * tree.
 */
#include "screens/impression/ical/FicheExportICAL.h"

#include "screens/dialogues/TitreFermetureSeule.h"
#include "screens/impression/ical/FrameGenreDonnees.h"
#include "screens/impression/ical/FrameImpCibleICAL.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "screens/impression/ical/Messages.h"
#include "screens/impression/ical/MondeExportICAL.h"
#include "screens/impression/ical/PanneauContenuICAL.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/options/OptionsCible.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QHideEvent>
#include <QShowEvent>

namespace orv {

namespace {

// The designed client size and places, in pixels.
struct TDispositionExportICAL
{
    int Largeur = 780;
    int Hauteur = 658;
    int Marge = 8;
    int HautGenre = 4;
    int HauteurGenre = 30;
    int HauteurCible = 80;
    int HauteurPeriode = 92;
    int HauteurContenu = 330;
    int LargeurBouton = 90;
    int HauteurBouton = 26;
};

const TDispositionExportICAL& DispositionExport()
{
    static const TDispositionExportICAL d;
    return d;
}

} // namespace

TFicheExportICAL::TFicheExportICAL(TMondeExportICAL& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheExportICAL"));
    TitreFermetureSeule(*this);
    // The controls are stacked by advancing y: the target frame at 4 + 30 = 34, the period at 34 +
    // 80 + 4 = 118, the pages at 118 + 92 + 6 = 216, the check box at 216 + 330 + 8 = 554. The
    // buttons are placed from the bottom instead, at 658 - 26 - 10 = 622, so a taller block above
    // eats into the gap between 574 and 622.
    const TDispositionExportICAL& d = DispositionExport();
    QWidget* client = Client();
    const int largeur = d.Largeur - 2 * d.Marge;
    int y = d.HautGenre;

    // release() gives up the owning pointer because the parent widget deletes its children; the
    // members are plain pointers and must not be deleted here.
    FFrameGenreDonnees = FairePossede<TFrameGenreDonnees>(client).release();
    FFrameGenreDonnees->setGeometry(d.Marge, y, largeur, d.HauteurGenre);
    y += d.HauteurGenre;
    FFrameCible = FairePossede<TFrameImpCibleICAL>(client).release();
    FFrameCible->setGeometry(d.Marge, y, largeur, d.HauteurCible);
    y += d.HauteurCible + 4;

    GBPeriode = FairePossede<TSXSkinGroupBox>(client).release();
    GBPeriode->setObjectName(QStringLiteral("GBPeriode"));
    GBPeriode->setGeometry(d.Marge, y, largeur, d.HauteurPeriode);
    FFrameDomaine = FairePossede<TFrameImpDomaine>(FMonde, GBPeriode).release();
    // Coordinates inside the group box: the frame starts below its caption and is 764 - 8 = 756
    // wide and 92 - 24 = 68 high.
    FFrameDomaine->setGeometry(4, 18, largeur - 8, d.HauteurPeriode - 24);
    y += d.HauteurPeriode + 6;

    PageContenu = FairePossede<TSXbsSkinPageControl>(client).release();
    PageContenu->setObjectName(QStringLiteral("PageContenu"));
    PageContenu->setGeometry(d.Marge, y, largeur, d.HauteurContenu);
    FContenu = FairePossede<TPanneauContenuICAL>().release(); // the page control takes it
    PageContenu->addTab(FContenu, TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")));
    y += d.HauteurContenu + 8;

    CBIgnorerCalendrierVide = FairePossede<TSXSkinCheckBox>(client).release();
    CBIgnorerCalendrierVide->setObjectName(QStringLiteral("CBIgnorerCalendrierVide"));
    CBIgnorerCalendrierVide->setGeometry(d.Marge, y, largeur, 20);
    // The box stands outside the target frame, but its value is kept in that frame's options,
    // where Generer reads it.
    CBIgnorerCalendrierVide->OnClick = [this](TSXCustomCBRB&) {
        FFrameCible->OptionsCibleICAL().IgnorerCalendrierVide = CBIgnorerCalendrierVide->Checked();
    };

    const int yBoutons = d.Hauteur - d.HauteurBouton - 10;
    BtnGenerer = FairePossede<TSXbsSkinButton>(client).release();
    BtnGenerer->setObjectName(QStringLiteral("BtnGenerer"));
    BtnGenerer->setGeometry(d.Largeur - d.Marge - 2 * d.LargeurBouton - 8, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnGenerer->OnClick = [this] { Generer(); };
    BtnFermer = FairePossede<TSXbsSkinButton>(client).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->setGeometry(d.Largeur - d.Marge - d.LargeurBouton, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnFermer->SetCancel(true);
    // Hiding is enough to save: hideEvent writes the settings.
    BtnFermer->OnClick = [this] { hide(); };

    // The designed size is that of the client area, so the borders and the height taken by the
    // rest of the window are added to it.
    resize(d.Largeur + 2 * BorderWidth(), d.Hauteur + height() - client->height());
}

TFicheExportICAL::~TFicheExportICAL() = default;

void TFicheExportICAL::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    // Prepared once per dialog object: a later show event, such as a return from the minimised
    // state, would otherwise reread the tree and lose the edits in progress.
    if (!FPrepare)
        Preparer();
}

void TFicheExportICAL::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    // A spontaneous hide comes from the window system, as when minimising, and is not a closing.
    // Before Preparer has run the controls hold no settings, and writing them would overwrite the
    // stored ones.
    if (!AEvenement->spontaneous() && FPrepare) {
        EcrireReglages();
        // The tree of a kind chosen in the dialog is not the one the catalogue compares.
        if (FCleCourante != CleProprietes())
            FMonde.SauverReglages();
    }
}

void TFicheExportICAL::Preparer()
{
    // Set first, so that a show event arriving during the preparation does not start it again.
    FPrepare = true;
    SetCaption(LoadResString(ExportIcalDialogues_RS_TitreExport));
    FCleCourante = CleProprietes();
    FGenreImp = GenreDeCleExportIcal(FCleCourante);
    // A student key on a base not managed by students falls back to teachers. The kind, the key
    // and the tree are all replaced; keeping the old tree would write the teachers' settings under
    // the students' key.
    if (FGenreImp == TypeGenreRessourceGrilleImp::EleveImp && !FMonde.GestionParEleves()) {
        FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
        FCleCourante = CleExportIcalDeGenre(FGenreImp, false);
        SetOptionsFiche(FMonde.ReglagesDeCle(FCleCourante));
    }
    FDomaineActif = DomainePlein;

    GBPeriode->SetCaption(QLatin1Char(' ') + LoadResString(ExportIcalDialogues_RS_DefinitionPeriode) + QLatin1Char(' '));
    BtnGenerer->SetCaption(LoadResString(ExportIcalDialogues_RS_Generer));
    BtnFermer->SetCaption(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));
    CBIgnorerCalendrierVide->SetCaption(LoadResString(ExportIcalDialogues_RS_IgnorerVide));

    FFrameCible->Init();
    LireReglages();
    // The callback copies each change of the frame into FDomaineActif, which is what Generer
    // sends.
    FFrameDomaine->Init(FDomaineActif, false, [this] { FDomaineActif = FFrameDomaine->Domaine(); });
    // The kind is set before the callbacks are handed over, so that this first choice does not run
    // them as a change of kind.
    FFrameGenreDonnees->SetGenreDonnees(FGenreImp);
    FFrameGenreDonnees->Init([this] { AvantChangementGenre(); }, [this] { ApresChangementGenre(); },
                             FMonde.GestionParEleves());
    ActualiserControles();
}

void TFicheExportICAL::LireReglages()
{
    FContenu->SetGenre(FGenreImp);
    TOptionsCibleICAL& options = FFrameCible->OptionsCibleICAL();
    // Starts again from the defaults, so that an option missing from the new tree does not keep
    // the previous kind's value. With no tree at all, these defaults and the common folder remain.
    options = TOptionsCibleICAL();
    options.Repertoire = FMonde.RepertoireICAL();
    if (const TProprietes* reglages = OptionsFiche()) {
        try {
            FFrameCible->LireOptions(*reglages);
        } catch (const EExceptionPropriete&) {
            // Settings of another version: what was read stays.
        }
        // Still read when the target options stopped on an exception.
        FContenu->LireReglages(*reglages);
    }
}

void TFicheExportICAL::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages)
        return;
    // Emptied first, so that the tree holds just what the two calls below write; the period is not
    // among it.
    reglages->Vider();
    FFrameCible->EcrireOptions(*reglages);
    FContenu->EcrireReglages(*reglages);
}

// Shows what is already in memory and reads no tree, so LireReglages has to run before it, as both
// callers do.
void TFicheExportICAL::ActualiserControles()
{
    FFrameCible->Actualisation();
    FFrameDomaine->ActualiserAffichageAvecOptions(FDomaineActif, false);
    CBIgnorerCalendrierVide->InitialiserChecked(FFrameCible->OptionsCibleICAL().IgnorerCalendrierVide);
    FContenu->Construire(FMonde.AvecSitesActifs());
}

void TFicheExportICAL::AvantChangementGenre()
{
    // The tree is still that of the kind being left, since SetOptionsFiche is called only after
    // the change.
    EcrireReglages();
}

void TFicheExportICAL::ApresChangementGenre()
{
    FGenreImp = FFrameGenreDonnees->GenreDonnees();
    FCleCourante = CleExportIcalDeGenre(FGenreImp, false);
    // The tree is switched before LireReglages, which reads whichever one is current. The period
    // is left alone, so the weeks already chosen stay when the kind changes.
    SetOptionsFiche(FMonde.ReglagesDeCle(FCleCourante));
    LireReglages();
    ActualiserControles();
}

void TFicheExportICAL::Generer()
{
    TOptionsCibleICAL& options = FFrameCible->OptionsCibleICAL();
    // The question works on a copy: cancelling leaves the options' folder as it was.
    QString dossier = options.Repertoire;
    if (options.ConfirmationRepertoire && !FMonde.Dialogues().EnregistrerLesFichiersDans(dossier, QStringLiteral("iCal")))
        return;
    // Kept even if the writing fails below, so the next question starts from this folder.
    options.Repertoire = dossier;
    TDemandeExportIcal demande;
    demande.Genre = FGenreImp;
    demande.Semaines = FDomaineActif;
    demande.Repertoire = dossier;
    demande.AjoutDateNomFichier = options.AjoutDateNomFichier;
    demande.GestionFuseauHoraire = options.GestionFuseauHoraire;
    demande.IgnorerCalendrierVide = options.IgnorerCalendrierVide;
    demande.NomFichierAvecUID = options.NomFichierAvecUID;
    demande.NomFichierAvecCleUnique = options.NomFichierAvecCleUnique;
    demande.FiltreCours = FContenu->FiltreCours();
    // A pointer to the panel's own object, not a copy: the request must not be used after the
    // dialog is gone.
    demande.Rendu = &FContenu->Rendu();
    const bool reussi = FMonde.GenererIcal(demande);
    if (options.OuvertureDossier)
        FMonde.Dialogues().OuvrirDossier(dossier);
    if (!reussi)
        return;
    FMonde.SetRepertoireICAL(dossier);
    // Set before hide(), so that the result is already in place when the dialog closes.
    SetDeroulementOK(true);
    hide();
}

} // namespace orv
