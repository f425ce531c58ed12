/*
 * Lets the user pick two base files, reads both, compares them and leaves the reports in one
 * folder with a summary text file. Preparer must run before the form is used, since it supplies
 * the comparator factory and the environment whose callbacks can replace the dialogs, waiting
 * windows and messages. A click on OK creates a loader for that run only, and Executer reads,
 * compares and closes the bases through it. Read results and differences go to the summary through
 * EcrireSortie, while failures of the run itself are gathered and shown once at the end.
 */
#include "selftest/comparaison/Comparer2BasesForm.h"

#include "app/fichiers/ComparateurBases.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/dialoguesfichiers/OpenDialog.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "core/serialisation/NetException.h"
#include "data/base/NetBase.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "platform/system/FichiersPrives.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/Progression.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "selftest/comparaison/ChargeurNetBases.h"
#include "selftest/comparaison/ComparateursTables.h"
#include "selftest/comparaison/Messages.h"
#include "selftest/comparaison/internal/OutilsComparaison.h"
#include "selftest/comparaison/RapportComparaison.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

namespace orv {

namespace {

namespace M = MessagesComparaison;
using comparaison::Texte;

// Sizes in pixels. The first two are those of the client area, not of the window: Disposer adds
// the frame to them.
constexpr int KLargeurClient = 520;
constexpr int KHauteurClient = 120;
constexpr int KLargeurBouton = 75;
constexpr int KLargeurBoutonAfficher = 140;
constexpr int KHauteurBouton = 25;

// The waiting window of a step, hidden whichever way the step ends.
class TPatienceMasquee
{
public:
    explicit TPatienceMasquee(IPtr<IProgression> AProgression) : FProgression(std::move(AProgression)) {}
    // Hiding in the destructor covers normal ends, early returns and exceptions alike. A null
    // progression is accepted, as the creator of the window may give none.
    ~TPatienceMasquee()
    {
        if (FProgression)
            FProgression->Masquer();
    }
    TPatienceMasquee(const TPatienceMasquee&) = delete;
    TPatienceMasquee& operator=(const TPatienceMasquee&) = delete;
    IProgression* get() const { return FProgression.get(); }

private:
    IPtr<IProgression> FProgression;
};

} // namespace

// The folder used when the environment names none: under the user's data folder when the
// application object exists, else beside the executable. The trailing separator matters, because
// callers append file names to the result directly.
QString RepertoireComparaisonBases()
{
    QString racine;
    if (TApplicationSarvex* application = DonnerApplicationSarvex())
        racine = application->RepertoireUserApplicationData();
    else
        racine = QCoreApplication::applicationDirPath();
    return RepertoireAvecSeparateur(RepertoireAvecSeparateur(racine) + Texte(M::DossierRapports));
}

TComparer2BasesForm::TComparer2BasesForm(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    Disposer();
}

TComparer2BasesForm::~TComparer2BasesForm() = default;

void TComparer2BasesForm::Disposer()
{
    // Each release() hands the object over to Qt: widgets belong to the client area from the
    // start, while the two inner layouts have no parent until addLayout gives them to the column.
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    auto* grille = FairePossede<QGridLayout>().release();
    Label1 = FairePossede<QLabel>(Client()).release();
    EditFichier1 = FairePossede<TSXbsSkinEdit>(Client()).release();
    EditFichier1->setObjectName(QStringLiteral("EditFichier1"));
    ButtonFichier1 = FairePossede<TSXFlatBoutonImage>(Client()).release();
    ButtonFichier1->setObjectName(QStringLiteral("ButtonFichier1"));
    ButtonFichier1->setFixedSize(20, 20);
    Label2 = FairePossede<QLabel>(Client()).release();
    EditFichier2 = FairePossede<TSXbsSkinEdit>(Client()).release();
    EditFichier2->setObjectName(QStringLiteral("EditFichier2"));
    ButtonFichier2 = FairePossede<TSXFlatBoutonImage>(Client()).release();
    ButtonFichier2->setObjectName(QStringLiteral("ButtonFichier2"));
    ButtonFichier2->setFixedSize(20, 20);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(EditFichier1, 0, 1);
    grille->addWidget(ButtonFichier1, 0, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(EditFichier2, 1, 1);
    grille->addWidget(ButtonFichier2, 1, 2);
    // Only the column of the two edits takes the extra width; labels and browse buttons keep
    // theirs.
    grille->setColumnStretch(1, 1);
    colonne->addLayout(grille);
    colonne->addStretch(1);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    ButtonOK = FairePossede<TSXbsSkinButton>(Client()).release();
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonAfficher = FairePossede<TSXbsSkinButton>(Client()).release();
    ButtonAfficher->setObjectName(QStringLiteral("ButtonAfficher"));
    ButtonFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
    ButtonFermer->SetCancel(true);
    // A skinned button asks no size of its layout: each is given its own.
    ButtonOK->setFixedSize(KLargeurBouton, KHauteurBouton);
    ButtonAfficher->setFixedSize(KLargeurBoutonAfficher, KHauteurBouton);
    ButtonFermer->setFixedSize(KLargeurBouton, KHauteurBouton);
    boutons->addWidget(ButtonOK);
    boutons->addStretch(1);
    boutons->addWidget(ButtonAfficher);
    boutons->addWidget(ButtonFermer);
    colonne->addLayout(boutons);

    SetCaption(Texte(M::Titre));
    Label1->setText(Texte(M::LibelleBase1));
    Label2->setText(Texte(M::LibelleBase2));
    ButtonOK->SetCaption(Texte(M::BoutonGo));
    ButtonAfficher->SetCaption(Texte(M::BoutonAfficher));
    ButtonFermer->SetCaption(Texte(M::BoutonFermer));
    // Nothing is chosen yet. FichierChange enables the button once both names are filled in.
    ButtonOK->setEnabled(false);

    ButtonFichier1->OnClick = [this] { ButtonFichier1Click(); };
    ButtonFichier2->OnClick = [this] { ButtonFichier2Click(); };
    ButtonOK->OnClick = [this] { ButtonOKClick(); };
    ButtonAfficher->OnClick = [this] { ButtonAfficherClick(); };
    ButtonFermer->OnClick = [this] { ButtonFermerClick(); };
    // textChanged is also emitted when code calls setText, so a file picked in the dialog goes
    // through FichierChange just as typed text does.
    QObject::connect(EditFichier1, &QLineEdit::textChanged, this, [this] { FichierChange(); });
    QObject::connect(EditFichier2, &QLineEdit::textChanged, this, [this] { FichierChange(); });

    // The difference between window and client sizes is the frame. If the window is 12 pixels
    // wider than its client area, the width asked for is 520 + 12 = 532, which leaves 520 for the
    // client.
    resize(KLargeurClient + (width() - Client()->width()), KHauteurClient + (height() - Client()->height()));
}

// The form keeps only a pointer to the factory, so the factory must live as long as the form is
// shown. The environment is moved in and belongs to the form.
void TComparer2BasesForm::AfficherModale(IInstanciateurComparateurBases& AInstanciateurComparateurBases,
                                         TEnvironnementComparaisonBases AEnvironnement)
{
    Possede<TComparer2BasesForm> fiche = CreerFicheSkinnee<TComparer2BasesForm>();
    fiche->Preparer(&AInstanciateurComparateurBases, std::move(AEnvironnement));
    // move() sets the top left corner, so half the form is taken off the screen's centre. With an
    // available area of 1920 by 1040 at the origin and a form of 520 by 120, the centres are (959,
    // 519) and (259, 59), and the form goes to (700, 460).
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
    fiche->Afficher();
}

void TComparer2BasesForm::Preparer(IInstanciateurComparateurBases* AInstanciateurComparateurBases,
                                   TEnvironnementComparaisonBases AEnvironnement)
{
    FInstanciateurComparateurBases = AInstanciateurComparateurBases;
    FEnvironnement = std::move(AEnvironnement);
    // Has to come last: FormCreate reads the report folder from the environment stored just above.
    FormCreate();
}

void TComparer2BasesForm::FormCreate()
{
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1)) {
            ButtonFichier1->SetGraphic(*image);
            ButtonFichier2->SetGraphic(*image);
        }
    // This folder is emptied here and again at the start of each run, so a folder given by the
    // environment must be kept for these reports alone.
    FNomRepertoire = RepertoireAvecSeparateur(FEnvironnement.Repertoire.isEmpty() ? RepertoireComparaisonBases()
                                                                               : FEnvironnement.Repertoire);
    FNomFichierSortie = FNomRepertoire + Texte(M::FichierSortie);
    // Only the last run's reports are there to be seen.
    (void)QFile::remove(FNomFichierSortie);
    (void)ViderRepertoire(FNomRepertoire);
    FSortie.clear();
}

void TComparer2BasesForm::FichierChange()
{
    // Names are trimmed for the checks and the run, while the edit keeps what was typed. An edit
    // holding only blanks therefore counts as empty and leaves OK disabled.
    FNomFichier1 = EditFichier1->text().trimmed();
    FNomFichier2 = EditFichier2->text().trimmed();
    ButtonOK->setEnabled(!FNomFichier1.isEmpty() && !FNomFichier2.isEmpty());
}

void TComparer2BasesForm::ChoisirFichier(TSXbsSkinEdit* AEdit)
{
    // Starts from the current text so that the chooser can open on it. The environment's callback
    // changes this variable in place and returns whether a choice was made; on a cancel the edit
    // is left untouched.
    QString fichier = AEdit->text();
    bool choisi = false;
    if (FEnvironnement.ChoisirFichier) {
        choisi = FEnvironnement.ChoisirFichier(fichier);
    } else {
        TOpenDialog dialogue(this);
        dialogue.SetFilter(Texte(M::FiltreBases));
        dialogue.SetFileName(fichier);
        choisi = dialogue.Execute();
        fichier = dialogue.FileName();
    }
    if (choisi)
        AEdit->setText(fichier);
}

void TComparer2BasesForm::ButtonFichier1Click()
{
    ChoisirFichier(EditFichier1);
}

void TComparer2BasesForm::ButtonFichier2Click()
{
    ChoisirFichier(EditFichier2);
}

IPtr<IProgression> TComparer2BasesForm::CreerPatience(const QString& ACaption) const
{
    if (FEnvironnement.CreerPatience)
        return FEnvironnement.CreerPatience(ACaption);
    return CreerPatienceSkinnee(ACaption, SXPOPourcentageProgression);
}

void TComparer2BasesForm::ButtonOKClick()
{
    if (FNomFichier1.isEmpty() || FNomFichier2.isEmpty() || !FInstanciateurComparateurBases)
        return;
    // State of the previous run is dropped first, so a second click neither repeats old lines in
    // the summary nor reports old failures.
    FObjetComparateur.Reinitialiser();
    FSortie.clear();
    FEchecsSortie.clear();
    QStringList echecs;
    try {
        // The bases it read go with it, also when the run raises.
        TNetChargeurNetBases chargeur(FEnvironnement.InstanciateurBases.get());
        // Borrowed pointer to a local object, valid only inside this try block. Each way out sets
        // it back to null, so the member does not keep the address of a destroyed loader.
        FChargeurNetBases = &chargeur;
        (void)chargeur.AjouterNetBase(QStringLiteral("Base0"));
        (void)chargeur.AjouterNetBase(QStringLiteral("Base1"));
        // Split into lines so that duplicates can be removed line by line further down.
        if (const TStatut execution = Executer(); !execution)
            echecs.append(execution.Message().split(QLatin1Char('\n')));
        FChargeurNetBases = nullptr;
    } catch (const Exception& e) {
        FChargeurNetBases = nullptr;
        echecs.append(Texte(M::ComparaisonInterrompue).arg(e.Message()));
    } catch (const std::exception& e) {
        FChargeurNetBases = nullptr;
        echecs.append(Texte(M::ComparaisonInterrompue).arg(QString::fromLocal8Bit(e.what())));
    }
    // Added after the handlers so that a summary that could not be written is reported even when
    // the run was interrupted. Each write may fail with the same text: three identical failures
    // end up as one line.
    echecs.append(FEchecsSortie);
    echecs.removeDuplicates();
    // No message when the run itself went well. Differences found, and files that could not be
    // read, are told in the summary file and not here.
    if (echecs.isEmpty())
        return;
    const QString message = echecs.join(QLatin1Char('\n'));
    if (FEnvironnement.Signaler)
        FEnvironnement.Signaler(message);
    else
        OzmMessage(true, message, Texte(M::Titre), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

TStatut TComparer2BasesForm::Executer()
{
    (void)ViderRepertoire(FNomRepertoire);
    // Without the folder no report can be written, so the run ends before either base is read.
    if (!CreerDossierPrive(FNomRepertoire))
        return TStatut::Echec(Texte(M::DossierNonCree).arg(FNomRepertoire));
    (void)LireFichierBase(QStringLiteral("Base0"), FNomFichier1);
    (void)LireFichierBase(QStringLiteral("Base1"), FNomFichier2);
    // The names must be those registered in ButtonOKClick. The results of the two reads are not
    // tested: a failure on the first file does not prevent the second from being read and getting
    // its own line.
    TNetBase* net1 = FChargeurNetBases->ChoisirNetBase(QStringLiteral("Base0"));
    TNetBase* net2 = FChargeurNetBases->ChoisirNetBase(QStringLiteral("Base1"));
    TBaseXi* base1 = net1 ? net1->BaseXi() : nullptr;
    TBaseXi* base2 = net2 ? net2->BaseXi() : nullptr;
    TResultatComparaisonBases resultat;
    {
        // This block ends before the bases are closed, so the comparator, the table comparers and
        // the waiting window are gone by then. The window is declared last and is therefore hidden
        // first; the result is declared outside to outlive them.
        const Possede<TComparateurBases> produit = FInstanciateurComparateurBases->Instancier(base1, base2);
        TComparateursTables comparateurs(*produit);
        TPatienceMasquee patience(CreerPatience(Texte(M::ComparaisonEnCours)));
        resultat = FObjetComparateur.ComparerBase(comparateurs, base1, base2, FNomRepertoire, patience.get());
    }
    // Differences are written while the bases are still open. They do not make the run fail: the
    // status returned concerns the writing of the reports.
    if (resultat.Differences)
        EcrireErreur(resultat.Differences.get(), QString());
    FChargeurNetBases->FermerNetBases();
    return resultat.Rapports;
}

// Returns whether the file was read, and writes the outcome to the summary in either case.
// Exceptions of the handled kinds stop here and become a line of text, so one unreadable file does
// not interrupt the run.
bool TComparer2BasesForm::LireFichierBase(const QString& ANom, const QString& AFichier)
{
    bool lu = false;
    TNetBase* net = FChargeurNetBases->ChoisirNetBase(ANom);
    if (!net)
        return false;
    {
        // The inner block hides the waiting window before the cleanup that follows it.
        TPatienceMasquee patience(CreerPatience(QString()));
        const IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte();
        try {
            // Read-only: the comparison never writes the files it compares.
            (void)net->LireBaseDepuisFichiers(AFichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, nullptr,
                                              connecte ? connecte->GetIdent() : 0,
                                              connecte ? connecte->GetGenre() : uint8_t(0), patience.get());
            lu = true;
            EcrireSortie(AFichier + Texte(M::LectureCorrecte));
        } catch (EExceptionNet& e) {
            // A failure without details is told by its message.
            const IPtr<IResultat> resultat = e.GetResultat();
            if (resultat)
                EcrireResultatLecture(AFichier, resultat.get());
            else
                EcrireSortie(AFichier + QStringLiteral(" : ") + e.Message());
        } catch (const Exception& e) {
            EcrireSortie(AFichier + QStringLiteral(" : ") + e.Message());
        } catch (const std::exception& e) {
            EcrireSortie(AFichier + QStringLiteral(" : ") + QString::fromLocal8Bit(e.what()));
        }
    }
    // A read that failed partway may leave the base marked as loaded; it is closed so that its
    // partial content does not stay open.
    if (!lu && net->GetEstChargee())
        net->FermerBase();
    return lu;
}

void TComparer2BasesForm::EcrireResultatLecture(const QString& AFichier, IResultat* AResultat)
{
    QString texte = AResultat->GetStrMessage();
    const IResultats fils = AResultat->Fils();
    // Only the direct children are listed, each on its own line and indented by four blanks under
    // the detail heading. Deeper levels are left out, and null children are skipped.
    if (!fils.isEmpty()) {
        texte += Texte(M::SautLigne) + QStringLiteral("  ") + Texte(M::Detail);
        for (const IPtr<IResultat>& f : fils)
            if (f)
                texte += Texte(M::SautLigne) + QStringLiteral("    ") + f->GetStrMessage();
    }
    EcrireSortie(AFichier + texte);
}

void TComparer2BasesForm::EcrireErreur(IErreur* AErreur, const QString& APrefixe)
{
    EcrireSortie(APrefixe + TexteResultatEtFils(AErreur, QString()));
}

// Rewrites the whole file from FSortie at each call, so the summary on disk already holds the
// earlier lines if the run breaks off later. A write failure is not raised but kept in
// FEchecsSortie for the message at the end of the run.
void TComparer2BasesForm::EcrireSortie(const QString& ATexte)
{
    if (ATexte.isEmpty())
        return;
    FSortie.append(ATexte);
    if (TStatut s = EcrireFichierTexte(FNomFichierSortie, FSortie.join(Texte(M::SautLigne))); !s)
        FEchecsSortie.append(Texte(M::RapportNonEcrit).arg(FNomFichierSortie, s.Message()));
}

void TComparer2BasesForm::ButtonAfficherClick()
{
    // FormCreate removed any older summary, so the file exists only once a run of this form has
    // written a line. Until then, or when the environment gives no way to open files, the click
    // does nothing.
    if (!QFileInfo::exists(FNomFichierSortie) || !FEnvironnement.Ouvrir)
        return;
    FEnvironnement.Ouvrir(FNomFichierSortie);
    FEnvironnement.Ouvrir(FNomRepertoire);
}

void TComparer2BasesForm::ButtonFermerClick()
{
    close();
}

} // namespace orv
