/*
 * Lets the user set up the automatic iCalendar export of one kind of resource: when it runs, where
 * it writes, how files are named and what they contain. Two sets of data go side by side: the
 * export parameters, read from and stored through FMonde, and the print settings, kept in the tree
 * OptionsFiche() gives. The constructor only places the controls; Preparer fills them at the first
 * showing, from the kind the settings key designates. Valider, Tester and a change of kind all
 * save through EnregistrerReglages, which stores the parameters first and writes the tree only if
 * that succeeded. FGenreImp must name the kind on screen at each of these moments.
 */
#include "screens/impression/ical/FicheExportAutomatiqueICAL.h"

#include "screens/impression/ical/FrameGenreDonnees.h"
#include "screens/impression/ical/Messages.h"
#include "screens/impression/ical/MondeExportICAL.h"
#include "screens/impression/ical/PanneauContenuICAL.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/StatutException.h"
#include "printing/options/OptionsCible.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QLabel>
#include <QShowEvent>

namespace orv {

namespace {

using F = TypeFrequenceImportExport;

// The designed client size and places, in pixels.
struct TDispositionExportAutoICAL
{
    // Largeur and Hauteur measure the client area only; the constructor adds the borders and title
    // when it sizes the window.
    int Largeur = 780;
    int Hauteur = 609;
    int Marge = 8;
    int HauteurLigne = 22;
    int HauteurContenu = 330;
    int LargeurBouton = 90;
    int HauteurBouton = 26;
};

const TDispositionExportAutoICAL& DispositionExportAuto()
{
    static const TDispositionExportAutoICAL d;
    return d;
}

// The interval written while the list of hours, which the dialog does not offer, stays empty:
// no entry chosen (-1) plus 2.
constexpr int32_t IntervalleSansListe = 1;

} // namespace

// Creates the controls without captions or values. Each is given to its Qt parent by release(), so
// the parent deletes it and the members are plain pointers to it.
TFicheExportAutomatiqueICAL::TFicheExportAutomatiqueICAL(TMondeExportICAL& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FOptionsCibleICAL(FairePossede<TOptionsCibleICAL>())
{
    setObjectName(QStringLiteral("FicheExportAutomatiqueICAL"));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(); };
    const TDispositionExportAutoICAL& d = DispositionExportAuto();
    QWidget* client = Client();
    const int demi = d.Largeur / 2;

    FFrameGenreDonnees = FairePossede<TFrameGenreDonnees>(client).release();
    FFrameGenreDonnees->setGeometry(d.Marge, 4, demi - d.Marge, 30);
    LabelFormat = new QLabel(client);
    LabelFormat->setObjectName(QStringLiteral("LabelFormat"));
    LabelFormat->setGeometry(demi, 8, demi - d.Marge, 18);
    RBFuseauHoraire = FairePossede<TSXSkinRadioButton>(client).release();
    RBFuseauHoraire->setObjectName(QStringLiteral("RBFuseauHoraire"));
    RBFuseauHoraire->setGeometry(demi + 10, 28, demi - d.Marge - 10, 18);
    RBSansFuseauHoraire = FairePossede<TSXSkinRadioButton>(client).release();
    RBSansFuseauHoraire->setObjectName(QStringLiteral("RBSansFuseauHoraire"));
    RBSansFuseauHoraire->setGeometry(demi + 10, 48, demi - d.Marge - 10, 18);
    // Both radio pairs share the same parent, so the group index keeps them apart: 1 for the time
    // zone, 2 for the frequency. Both buttons run the same handler, which reads RBFuseauHoraire
    // and is right whichever was clicked.
    for (TSXSkinRadioButton* radio : {RBFuseauHoraire, RBSansFuseauHoraire}) {
        radio->SetGroupeIndex(1);
        radio->OnClick = [this](TSXCustomCBRB&) { FOptionsCibleICAL->GestionFuseauHoraire = RBFuseauHoraire->Checked(); };
    }

    CBActiver = FairePossede<TSXSkinCheckBox>(client).release();
    CBActiver->setObjectName(QStringLiteral("CBActiver"));
    CBActiver->setGeometry(d.Marge + 8, 40, demi - d.Marge - 8, 20);
    RBFermeture = FairePossede<TSXSkinRadioButton>(client).release();
    RBFermeture->setObjectName(QStringLiteral("RBFermeture"));
    RBFermeture->setGeometry(d.Marge + 30, 64, demi - d.Marge - 30, 18);
    RBEnregistrement = FairePossede<TSXSkinRadioButton>(client).release();
    RBEnregistrement->setObjectName(QStringLiteral("RBEnregistrement"));
    RBEnregistrement->setGeometry(d.Marge + 30, 84, demi - d.Marge - 30, 18);
    for (TSXSkinRadioButton* radio : {RBFermeture, RBEnregistrement}) {
        radio->SetGroupeIndex(2);
        radio->OnClick = [this](TSXCustomCBRB&) { ActualiserEtats(); };
    }
    CBActiver->OnClick = [this](TSXCustomCBRB&) { ActualiserEtats(); };

    LabelChemin = new QLabel(client);
    LabelChemin->setObjectName(QStringLiteral("LabelChemin"));
    LabelChemin->setGeometry(d.Marge + 8, 110, 200, 18);
    EditChemin = FairePossede<TSXbsSkinEdit>(client).release();
    EditChemin->setObjectName(QStringLiteral("EditChemin"));
    // With the sizes above: 780 - 16 - 210 - 22 - 4 = 528 pixels from x = 218, so the field ends
    // at 746, just before the browse button at 752.
    EditChemin->setGeometry(d.Marge + 210, 108, d.Largeur - 2 * d.Marge - 210 - d.HauteurLigne - 4, d.HauteurLigne);
    // The folder changes only through Parcourir or the stored parameters, so the ending separator
    // Parcourir adds cannot be typed away.
    EditChemin->setReadOnly(true);
    BtnParcourir = FairePossede<TSXFlatBoutonImage>(client).release();
    BtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
    // Its size fixed first: the picture is a single cell, not a strip to take the size from.
    BtnParcourir->move(d.Largeur - d.Marge - d.HauteurLigne + 2, 110);
    BtnParcourir->setFixedSize(d.HauteurLigne - 2, d.HauteurLigne - 2);
    // Without a skin manager or without this image the button stays blank but still works.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            BtnParcourir->SetGraphic(*image);
    BtnParcourir->OnClick = [this] { Parcourir(); };

    LabelNomFichier = new QLabel(client);
    LabelNomFichier->setObjectName(QStringLiteral("LabelNomFichier"));
    LabelNomFichier->setGeometry(d.Marge + 8, 140, 200, 18);
    CBNomFichierAvecUID = FairePossede<TSXSkinCheckBox>(client).release();
    CBNomFichierAvecUID->setObjectName(QStringLiteral("CBNomFichierAvecUID"));
    CBNomFichierAvecUID->setGeometry(d.Marge + 210, 140, 240, 18);
    CBNomFichierAvecCleUnique = FairePossede<TSXSkinCheckBox>(client).release();
    CBNomFichierAvecCleUnique->setObjectName(QStringLiteral("CBNomFichierAvecCleUnique"));
    CBNomFichierAvecCleUnique->setGeometry(d.Marge + 210, 160, 280, 18);
    for (TSXSkinCheckBox* boite : {CBNomFichierAvecUID, CBNomFichierAvecCleUnique})
        boite->OnClick = [this](TSXCustomCBRB&) { ActualiserEtats(); };

    PageContenu = FairePossede<TSXbsSkinPageControl>(client).release();
    PageContenu->setObjectName(QStringLiteral("PageContenu"));
    PageContenu->setGeometry(d.Marge, 188, d.Largeur - 2 * d.Marge, d.HauteurContenu);
    FContenu = FairePossede<TPanneauContenuICAL>().release(); // the page control takes it
    PageContenu->addTab(FContenu, TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")));
    CBIgnorerCalendrierVide = FairePossede<TSXSkinCheckBox>(client).release();
    CBIgnorerCalendrierVide->setObjectName(QStringLiteral("CBIgnorerCalendrierVide"));
    CBIgnorerCalendrierVide->setGeometry(d.Marge, 188 + d.HauteurContenu + 8, d.Largeur - 2 * d.Marge, 20);
    // Goes straight into the options object, like the time zone; it reaches the settings tree only
    // when EnregistrerReglages writes it.
    CBIgnorerCalendrierVide->OnClick = [this](TSXCustomCBRB&) {
        FOptionsCibleICAL->IgnorerCalendrierVide = CBIgnorerCalendrierVide->Checked();
    };

    const int yBoutons = d.Hauteur - d.HauteurBouton - 10;
    BtnTester = FairePossede<TSXbsSkinButton>(client).release();
    BtnTester->setObjectName(QStringLiteral("BtnTester"));
    BtnTester->setGeometry(d.Marge, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnTester->OnClick = [this] { Tester(); };
    BtnValider = FairePossede<TSXbsSkinButton>(client).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    // Places the button at 780 - 8 - 180 - 8 = 584; it ends at 674, 8 pixels before BtnFermer at
    // 682.
    BtnValider->setGeometry(d.Largeur - d.Marge - 2 * d.LargeurBouton - 8, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnValider->OnClick = [this] { Valider(); };
    BtnFermer = FairePossede<TSXbsSkinButton>(client).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->setGeometry(d.Largeur - d.Marge - d.LargeurBouton, yBoutons, d.LargeurBouton, d.HauteurBouton);
    BtnFermer->SetCancel(true);
    BtnFermer->OnClick = [this] { Fermer(); };

    // Turns the designed client size into the window's: two borders in width, and in height
    // whatever the window has beyond its client area.
    resize(d.Largeur + 2 * BorderWidth(), d.Hauteur + height() - client->height());
}

TFicheExportAutomatiqueICAL::~TFicheExportAutomatiqueICAL() = default;

// Prepares at the first showing only; a later one keeps what the controls hold.
void TFicheExportAutomatiqueICAL::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

// The settings key and tree must be set before the dialog is shown, since the kind comes from the
// key. The kind is settled first because the parameters, the settings and the kind selector all
// depend on it.
void TFicheExportAutomatiqueICAL::Preparer()
{
    FPrepare = true;
    SetCaption(LoadResString(ExportIcalDialogues_RS_TitreExportAuto));
    FGenreImp = GenreDeCleExportIcal(CleProprietes());
    // Without management by students that kind cannot be set up, so the dialog falls back on the
    // teachers. The tree is changed with it, otherwise the teachers' settings would be written
    // into the students' tree.
    if (FGenreImp == TypeGenreRessourceGrilleImp::EleveImp && !FMonde.GestionParEleves()) {
        FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
        SetOptionsFiche(FMonde.ReglagesDeCle(CleExportIcalDeGenre(FGenreImp, true)));
    }
    LabelFormat->setText(LoadResString(ExportIcalDialogues_RS_Format) + QStringLiteral(" :"));
    RBFuseauHoraire->SetCaption(LoadResString(ExportIcalDialogues_RS_FuseauWindows));
    RBSansFuseauHoraire->SetCaption(LoadResString(ExportIcalDialogues_RS_SansFuseau));
    CBActiver->SetCaption(TxtOuDefaut(u"EcrExportAutomatiqueActiver", QStringLiteral("Activer l'automatisation de l'export")));
    RBFermeture->SetCaption(TxtOuDefaut(u"EcrExportationAutoLumerelFermeture", QStringLiteral("A chaque fermeture")));
    RBEnregistrement->SetCaption(TxtOuDefaut(u"EcrExportationAutoLumerelSave", QStringLiteral("A chaque enregistrement")));
    LabelChemin->setText(TxtOuDefaut(u"EcrExportAutomatiqueChemin", QStringLiteral("Exporter dans le répertoire :")));
    LabelNomFichier->setText(TxtOuDefaut(u"EcrExportAutomatiqueNomFichier", QStringLiteral("Nom du fichier")) +
                             QStringLiteral(" : "));
    CBNomFichierAvecUID->SetCaption(LoadResString(ExportIcalDialogues_RS_NomAvecUID));
    CBNomFichierAvecCleUnique->SetCaption(LoadResString(ExportIcalDialogues_RS_NomAvecCleUnique));
    CBIgnorerCalendrierVide->SetCaption(LoadResString(ExportIcalDialogues_RS_IgnorerVideAuto));
    BtnTester->SetCaption(LoadResString(ExportIcalDialogues_RS_Tester));
    BtnValider->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    BtnFermer->SetCaption(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));

    FParametres = FMonde.ParametresExportAuto(FGenreImp);
    AfficherParametres();
    LireReglages();
    // The kind is set before the callbacks are handed over, so this first setting cannot run them
    // and save or reload anything.
    FFrameGenreDonnees->SetGenreDonnees(FGenreImp);
    FFrameGenreDonnees->Init([this] { AvantChangementGenre(); }, [this] { ApresChangementGenre(); },
                             FMonde.GestionParEleves());
}

// Puts FParametres on the controls. p refers to FParametres itself, so the frequency corrected
// below is also the one kept for the next save.
void TFicheExportAutomatiqueICAL::AfficherParametres()
{
    const TParametresExportAutoICAL& p = FParametres;
    // No control shows the hour; it is kept aside and given back unchanged by ParametresSaisis.
    FHeureExport = p.Heure;
    CBActiver->InitialiserChecked(p.Actif);
    EditChemin->setText(p.Repertoire);
    RBFermeture->InitialiserChecked(p.Frequence == F::FE_Fermeture);
    RBEnregistrement->InitialiserChecked(p.Frequence == F::FE_Enregistrement);
    // A fixed hour or an interval is not offered here: shown, and kept once validated, as the closing.
    if (!RBFermeture->Checked() && !RBEnregistrement->Checked()) {
        RBFermeture->InitialiserChecked(true);
        FParametres.Frequence = F::FE_Fermeture;
    }
    CBNomFichierAvecUID->InitialiserChecked(p.NomFichierAvecUID);
    CBNomFichierAvecCleUnique->InitialiserChecked(p.NomFichierAvecCleUnique);
    ActualiserEtats();
}

// Brings the controls in line after a click or a reload. Only the frequency and file name choices
// follow the activation; the folder, format and contents can still be set while the export is off.
void TFicheExportAutomatiqueICAL::ActualiserEtats()
{
    const bool actif = CBActiver->Checked();
    for (QWidget* controle : std::initializer_list<QWidget*>{RBFermeture, RBEnregistrement, CBNomFichierAvecUID,
                                                             CBNomFichierAvecCleUnique})
        controle->setEnabled(actif);
    // A file name needs at least one of the two parts. Unchecking the UID when it stands alone
    // checks the unique key, and unchecking the unique key when it stands alone checks it again.
    if (!CBNomFichierAvecUID->Checked() && !CBNomFichierAvecCleUnique->Checked())
        CBNomFichierAvecCleUnique->InitialiserChecked(true);
}

// Reloads the options and contents of FGenreImp from the current tree. The options start again
// from their defaults, so that values of the kind shown before do not remain where the new tree
// lacks them; without a tree they stay at the defaults. The contents panel is built last, once it
// knows its kind and settings.
void TFicheExportAutomatiqueICAL::LireReglages()
{
    FContenu->SetGenre(FGenreImp);
    *FOptionsCibleICAL = TOptionsCibleICAL();
    if (const TProprietes* reglages = OptionsFiche()) {
        // Only the options are covered: after a property exception the contents are still read
        // from the same tree.
        try {
            FOptionsCibleICAL->LireProps(*reglages);
        } catch (const EExceptionPropriete&) {
            // Settings of another version: what was read stays.
        }
        FContenu->LireReglages(*reglages);
    }
    RBFuseauHoraire->InitialiserChecked(FOptionsCibleICAL->GestionFuseauHoraire);
    RBSansFuseauHoraire->InitialiserChecked(!FOptionsCibleICAL->GestionFuseauHoraire);
    CBIgnorerCalendrierVide->InitialiserChecked(FOptionsCibleICAL->IgnorerCalendrierVide);
    FContenu->Construire(FMonde.AvecSitesActifs());
}

// Starts from the last known parameters so that fields without a control keep their value, then
// replaces those the dialog decides.
TParametresExportAutoICAL TFicheExportAutomatiqueICAL::ParametresSaisis() const
{
    TParametresExportAutoICAL p = FParametres;
    p.Repertoire = EditChemin->text();
    p.Extension = QStringLiteral(".ics");
    p.Actif = CBActiver->Checked();
    // Only two results are possible, closing being the one taken when saving is not checked.
    p.Frequence = RBEnregistrement->Checked() ? F::FE_Enregistrement : F::FE_Fermeture;
    p.Heure = FHeureExport;
    p.Intervalle = IntervalleSansListe;
    p.NomFichierAvecUID = CBNomFichierAvecUID->Checked();
    p.NomFichierAvecCleUnique = CBNomFichierAvecCleUnique->Checked();
    return p;
}

// Stores the parameters of FGenreImp. On refusal the user is told, false is returned and
// FParametres keeps the last accepted values; it takes the entered ones only after success.
bool TFicheExportAutomatiqueICAL::EnregistrerParametres()
{
    const TParametresExportAutoICAL p = ParametresSaisis();
    const TStatut statut = FMonde.EnregistrerParametresExportAuto(FGenreImp, p);
    if (!statut) {
        OzmMessage(true, MessageOuSansRaison(statut), LoadResString(ExportIcalDialogues_RS_NonEnregistre),
                   TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
    FParametres = p;
    return true;
}

// The parameters go first because they can be refused: a refusal then leaves the settings tree as
// it was. Without a tree, stored parameters are enough to succeed.
bool TFicheExportAutomatiqueICAL::EnregistrerReglages()
{
    if (!EnregistrerParametres())
        return false;
    if (TProprietes* reglages = OptionsFiche()) {
        // Emptied before writing, so that entries no longer written do not survive from the
        // earlier settings.
        reglages->Vider();
        FOptionsCibleICAL->EcrireProps(*reglages);
        FContenu->EcrireReglages(*reglages);
    }
    return true;
}

// A refused save leaves the dialog open with what was entered. The settings key stays that of the
// opening, so comparing its kind with FGenreImp shows whether another kind was chosen, by the user
// or by the fallback in Preparer, and its tree then has to be saved explicitly.
void TFicheExportAutomatiqueICAL::Valider()
{
    if (!EnregistrerReglages())
        return;
    // The tree of a kind chosen in the dialog is not the one the catalogue compares.
    if (GenreDeCleExportIcal(CleProprietes()) != FGenreImp)
        FMonde.SauverReglages();
    SetDeroulementOK(true);
    hide();
}

// Leaves without marking the dialog as validated. What Tester or a change of kind has already
// stored is not undone.
void TFicheExportAutomatiqueICAL::Fermer()
{
    hide();
}

// Saves first because the test receives only the kind, not the values on screen. A refused save
// has already been told and stops here; after the test only a failure is shown.
void TFicheExportAutomatiqueICAL::Tester()
{
    if (!EnregistrerReglages())
        return;
    const TStatut statut = FMonde.TesterExportAuto(FGenreImp);
    if (!statut)
        OzmMessage(true, LoadResString(ExportIcalDialogues_RS_EchecTest).arg(MessageOuSansRaison(statut)), QString(),
                   TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// Starts from the present folder and leaves the field as it is when the choice is cancelled. The
// new folder is stored at the next save, not here.
void TFicheExportAutomatiqueICAL::Parcourir()
{
    QString dossier = EditChemin->text();
    if (!FMonde.ChoisirRepertoire(dossier, TxtOuDefaut(u"EcrExportationAutoLumerelChoisirRep",
                                                       QStringLiteral("Choisir le répertoire"))))
        return;
    // Ensures the path ends with a separator of either form: "D:/Agenda" becomes "D:/Agenda/",
    // while "D:\Agenda\" is kept.
    if (!dossier.endsWith(QLatin1Char('/')) && !dossier.endsWith(QLatin1Char('\\')))
        dossier += QLatin1Char('/');
    EditChemin->setText(dossier);
}

// Runs while FGenreImp still names the kind being left, so its entries are saved under that kind.
// The result is not used: a refusal is told by EnregistrerParametres and the change goes on.
void TFicheExportAutomatiqueICAL::AvantChangementGenre()
{
    (void)EnregistrerReglages();
}

// The order counts: the new kind selects the tree and the parameters, and LireReglages reads the
// tree that SetOptionsFiche has just put in place.
void TFicheExportAutomatiqueICAL::ApresChangementGenre()
{
    FGenreImp = FFrameGenreDonnees->GenreDonnees();
    SetOptionsFiche(FMonde.ReglagesDeCle(CleExportIcalDeGenre(FGenreImp, true)));
    FParametres = FMonde.ParametresExportAuto(FGenreImp);
    AfficherParametres();
    LireReglages();
}

} // namespace orv
