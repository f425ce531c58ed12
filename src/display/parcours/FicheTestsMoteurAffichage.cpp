/*
 * Drives the program through its displays: at each address it selects list rows and, as ticked,
 * clicks controls, runs menus, prints and takes pictures, tracing as it goes. The start button
 * prepares the run and starts a timer, whose ticks step through window sizes, selection steps and
 * addresses. A second timer fires inside the event loops those actions run, closing menus and
 * dialogs that would hold them and stamping the time given to the watchdog thread. A run replaces
 * the global message hook and may switch the verifier off, so its end must go through Terminer.
 */
#include "display/parcours/FicheTestsMoteurAffichage.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXCustomCBRB.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "data/utilisateurs/ServicesClient.h"
#include "data/verification/Verifiable.h"
#include "display/arbre/CadreProvisoire.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/parcours/DefautsDispositionDialogue.h"
#include "display/parcours/ThreadCancel.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ORV_COMPTAGE_CALLGRIND 1
#endif

namespace orv {

namespace {

// Under callgrind (scripts/tour-instructions), the counts are zeroed when a display switch starts
// and dumped under the display's address when its timed part ends: one dump a display, the same
// part the tour times. Outside valgrind both are a few instructions that do nothing.
void DebutComptageAffichage()
{
#ifdef ORV_COMPTAGE_CALLGRIND
    CALLGRIND_ZERO_STATS;
#endif
}

void FinComptageAffichage([[maybe_unused]] const QString& AAdresse)
{
#ifdef ORV_COMPTAGE_CALLGRIND
    // The test spares the text conversion outside valgrind.
    if (RUNNING_ON_VALGRIND) {
        const QByteArray nom = AAdresse.toUtf8();
        CALLGRIND_DUMP_STATS_AT(nom.constData());
    }
#endif
}

// The frames the display shows (primary list, display, secondary list), and those of them that
// are the registry's placeholder: a class the registry does not hold, or one that could not be made.
void NoterCadresAffiches(const TSXCompositionAffichage& AComposition, TFicheTestsMoteurAffichage::TMesure& AMesure)
{
    const TSXAffichage* affichage = AComposition.ObjetAffichage();
    if (!affichage)
        return;
    // The lambda is generic because the three frames may have different pointer types. A
    // placeholder goes into both lists, so CadresProvisoires is a subset of Cadres; BilanCadres
    // relies on it to tell which classes were really built.
    const auto noter = [&AMesure](const QString& AClasse, const auto* ACadre) {
        if (AClasse.isEmpty())
            return;
        AMesure.Cadres << AClasse;
        if (dynamic_cast<const TCadreProvisoire*>(ACadre))
            AMesure.CadresProvisoires << AClasse;
    };
    noter(affichage->ClassListePrimaire, AComposition.ListePrimaire());
    noter(affichage->ClassAffichage, AComposition.AffichageCourant());
    noter(affichage->ClassListeSecondaire, AComposition.ListeSecondaire());
}

// The last window created. It is cleared only by the window it points to, so closing an older one
// does not hide a newer one.
TFicheTestsMoteurAffichage* GInstanceTests = nullptr;

// Inside AParent, visible and enabled up to it.
bool Utilisable(const QWidget* AControle, const QWidget* AParent)
{
    // isAncestorOf is false for AParent itself and for a widget in another window, so a dialog
    // that is merely a child of the zone is not taken for part of it.
    if (!AControle || !AParent || !AParent->isAncestorOf(AControle))
        return false;
    // The state of AParent itself is not looked at. Pages of a page control that are not showing
    // are hidden widgets, so their controls are refused here until their page is selected.
    for (const QWidget* w = AControle; w && w != AParent; w = w->parentWidget())
        if (w->isHidden() || !w->isEnabled())
            return false;
    return true;
}

// Top to bottom, then left to right, in screen coordinates. The program's controls carry no
// meta-object of their own, so the kind is told by the language, not by Qt. The controls are
// guarded: a click on one may free the others (a screen that rebuilds itself, a display changed
// from a dialog), which are then skipped.
template <class T>
QList<QPointer<T>> ParPosition(QWidget* AParent)
{
    QList<T*> controles;
    for (QWidget* enfant : AParent->findChildren<QWidget*>())
        if (auto* controle = dynamic_cast<T*>(enfant))
            controles << controle;
    // A control at (50, 10) comes before one at (5, 30), which comes before one at (60, 30).
    // Controls at the same point keep the order of findChildren.
    std::stable_sort(controles.begin(), controles.end(), [](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapToGlobal(QPoint()), pb = b->mapToGlobal(QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // Plain pointers are enough up to here, as no event is handled while the list is built. The
    // caller's clicks come later and need the guards.
    QList<QPointer<T>> gardes;
    gardes.reserve(controles.size());
    for (T* controle : controles)
        gardes << QPointer<T>(controle);
    return gardes;
}

void TraiterMessages()
{
    // Timers fire in here too, so SurIdle may run, and click in a dialog, before this returns.
    // Callers must recheck through a guard any widget they use afterwards.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A file name from a display address or class name: no folder separators.
QString NomFichierSur(QString ANom)
{
    // "A/B:C" gives "A_B_C".
    for (QChar& c : ANom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    return ANom;
}

void ClicMenu(QMenu* AMenu)
{
    if (!AMenu)
        return;
    // Only the leaves are triggered; a submenu is entered instead. A disabled or hidden submenu
    // skips its whole branch. When an action opens a dialog with its own loop, trigger does not
    // return until SurIdle has got that dialog closed.
    for (QAction* action : AMenu->actions()) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
            continue;
        if (action->menu())
            ClicMenu(action->menu());
        else
            action->trigger();
        TraiterMessages();
    }
}

} // namespace

TFicheTestsMoteurAffichage* TFicheTestsMoteurAffichage::Instance()
{
    // Null when no test window is open.
    return GInstanceTests;
}

TFicheTestsMoteurAffichage::TFicheTestsMoteurAffichage(TContexteTestsAffichage AContexte, QWidget* AParent)
    : QWidget(AParent, Qt::Window), FContexte(std::move(AContexte))
{
    GInstanceTests = this;
    // Closing the window frees it, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tests moteur d'affichage"));
    if (FContexte.Dossier.isEmpty())
        FContexte.Dossier = DossierTestsAffichageParDefaut();
    if (FContexte.VersionBase)
        FVersionLogiciel = FContexte.VersionBase();
    FAttenteSaisie = TAttenteSaisie(FContexte.Limites.AttenteSaisieMs);
    // The order matters: the menu boxes go into the layout that CreerControles makes.
    CreerControles();
    CreerCasesMenus();
    // Neither timer starts here. FTimer runs from the start of a run, FTimerIdle only while a
    // display is being treated.
    FTimer = new QTimer(this);
    FTimer->setInterval(FContexte.Limites.PeriodeMinuterieMs);
    connect(FTimer, &QTimer::timeout, this, [this] { Tick(); });
    FTimerIdle = new QTimer(this);
    FTimerIdle->setInterval(FContexte.Limites.PeriodeIdleMs);
    connect(FTimerIdle, &QTimer::timeout, this, [this] { SurIdle(); });
}

TFicheTestsMoteurAffichage::~TFicheTestsMoteurAffichage()
{
    // The message hook captures this window, so a run still going must be ended before the object
    // disappears.
    if (FEnCours)
        Terminer();
    if (GInstanceTests == this)
        GInstanceTests = nullptr;
}

void TFicheTestsMoteurAffichage::CreerControles()
{
    // Default choices are full screen, the simple route and all three selection modes. Clicking,
    // printing and pictures are off until ticked.
    auto* disposition = new QVBoxLayout(this);
    auto* tailles = new QHBoxLayout;
    CheckBox1024 = new QCheckBox(QStringLiteral("1024*768"), this);
    CheckBox1280 = new QCheckBox(QStringLiteral("1280*1024"), this);
    CheckBox1600 = new QCheckBox(QStringLiteral("1600*1200"), this);
    CheckBoxPleinEcran = new QCheckBox(QStringLiteral("Plein ecran"), this);
    CheckBoxPleinEcran->setChecked(true);
    for (QCheckBox* c : {CheckBox1024, CheckBox1280, CheckBox1600, CheckBoxPleinEcran})
        tailles->addWidget(c);
    disposition->addLayout(tailles);

    RadioParcoursSimple = new QRadioButton(QStringLiteral("Parcours simple"), this);
    RadioParcoursSimple->setChecked(true);
    RadioToutePermutation = new QRadioButton(QStringLiteral("toutes les permutations"), this);
    RadioBoucleAffichageAdresse = new QRadioButton(QStringLiteral("Parcours selon adresse :"), this);
    FEditAdresse = new QLineEdit(TexteAdresseParDefaut(), this);
    CBOrdreInverse = new QCheckBox(QStringLiteral("Ordre inverse"), this);
    // Reverse order concerns the simple route alone. A disabled box keeps its tick, which is why
    // ConstruireListe tests the radio button as well.
    connect(RadioParcoursSimple, &QRadioButton::toggled, CBOrdreInverse, &QWidget::setEnabled);
    disposition->addWidget(RadioParcoursSimple);
    disposition->addWidget(CBOrdreInverse);
    disposition->addWidget(RadioToutePermutation);
    auto* adresse = new QHBoxLayout;
    adresse->addWidget(RadioBoucleAffichageAdresse);
    adresse->addWidget(FEditAdresse, 1);
    disposition->addLayout(adresse);

    auto* modes = new QHBoxLayout;
    CheckBoxSansSel = new QCheckBox(QStringLiteral("Sans sélection"), this);
    CheckBoxMonoSelection = new QCheckBox(QStringLiteral("Mono sélection"), this);
    CheckBoxMultiSelection = new QCheckBox(QStringLiteral("Multi sélection"), this);
    for (QCheckBox* c : {CheckBoxSansSel, CheckBoxMonoSelection, CheckBoxMultiSelection}) {
        c->setChecked(true);
        modes->addWidget(c);
    }
    SpinEditBoucle = new QSpinBox(this);
    // The number of visits to each address. 0 visits each address once; 1 does too, but adds the
    // "TOUT_" picture.
    SpinEditBoucle->setRange(0, 1000);
    modes->addWidget(SpinEditBoucle);
    disposition->addLayout(modes);

    CheckBoxPhoto = new QCheckBox(QStringLiteral("Prendre la photo"), this);
    CheckClickPartout = new QCheckBox(QStringLiteral("Cliquer de partout !!!!"), this);
    CBTestTousLesItemsCB = new QCheckBox(QStringLiteral("Tester tous les items des combo"), this);
    CBTestTousLesItemsCB->setEnabled(false);
    connect(CheckClickPartout, &QCheckBox::toggled, CBTestTousLesItemsCB, &QWidget::setEnabled);
    CBLancerImpression = new QCheckBox(QStringLiteral("Lancer impression (PDF)"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxPhoto, CheckClickPartout, CBTestTousLesItemsCB, CBLancerImpression})
        disposition->addWidget(w);
    disposition->addWidget(
        new QLabel(QStringLiteral("Liste des classname des modales à ignorer (séparé par des ;) :"), this));
    // The names are compared in upper case with the dialog's object name or, when that is empty,
    // its class name.
    EditClassNameAIgnorer = new QLineEdit(QStringLiteral("TFicheEditionDesListes"), this);
    disposition->addWidget(EditClassNameAIgnorer);
    CBLancerEditionListe = new QCheckBox(QStringLiteral("Lancer les éditions de la ligne sélectionnée des listes"), this);
    disposition->addWidget(CBLancerEditionListe);

    auto* groupeMenu = new QGroupBox(QStringLiteral("Tests menus"), this);
    auto* defilement = new QScrollArea(groupeMenu);
    auto* contenu = new QWidget(defilement);
    // CreerCasesMenus finds the scrolled widget again through this layout's parentWidget, so the
    // layout must stay installed on it.
    FBoiteMenus = new QVBoxLayout(contenu);
    FBoiteMenus->setContentsMargins(10, 10, 0, 0);
    FBoiteMenus->setSpacing(5);
    defilement->setWidget(contenu);
    defilement->setWidgetResizable(true);
    (new QVBoxLayout(groupeMenu))->addWidget(defilement);
    disposition->addWidget(groupeMenu);

    auto* bouton = new QPushButton(QStringLiteral("Lancer le test"), this);
    bouton->setObjectName(QStringLiteral("ButtonDebutTest"));
    connect(bouton, &QPushButton::clicked, this, [this] { ButtonDebutTestClick(); });
    ButtonDebutTest = bouton;
    disposition->addWidget(bouton);

    Memo1 = new QListWidget(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMinimumWidth(750);
    Memo1->hide();
    disposition->addWidget(Memo1, 1);
}

void TFicheTestsMoteurAffichage::CreerCasesMenus()
{
    QWidget* principale = FichePrincipale();
    // Without a main window or a menu bar no box is made, and the menu test then has nothing to
    // run.
    QMenuBar* barre = principale ? principale->findChild<QMenuBar*>() : nullptr;
    if (!barre)
        return;
    for (QAction* action : barre->actions()) {
        // Visibility is read once, when the window is created: an entry shown later gets no box.
        if (!action->isVisible() || action->isSeparator())
            continue;
        auto* c = new QCheckBox(action->text(), FBoiteMenus->parentWidget());
        FBoiteMenus->addWidget(c);
        FCasesMenus.emplace_back(c, action);
    }
}

QWidget* TFicheTestsMoteurAffichage::FichePrincipale() const
{
    // The window given by the context comes first, then the parent. The result may be null, which
    // the methods using it allow for.
    return FContexte.FichePrincipale ? FContexte.FichePrincipale.data() : parentWidget();
}

void TFicheTestsMoteurAffichage::SetMoteurAFfichage(IMoteurAffichage* AMoteur)
{
    // A run needs an engine: ButtonDebutTestClick refuses to start until one is set here.
    FMoteurAffichage = IPtr<IMoteurAffichage>(AMoteur);
    if (FMoteurAffichage) {
        const QString adresse = FMoteurAffichage->DonnerAdresseAffichageCourant();
        FEditAdresse->setText(adresse.isEmpty() ? TexteAdresseParDefaut() : adresse);
    }
}

QString TFicheTestsMoteurAffichage::CheminTrace() const
{
    // The name follows FNomBase, so that must be set before the path is used. A base
    // "essai.v2.fdb" gives "SortieFichieressai.v2.txt", since only the last extension goes.
    return QDir(FContexte.Dossier).filePath(QStringLiteral("SortieFichier%1.txt").arg(QFileInfo(FNomBase).completeBaseName()));
}

bool TFicheTestsMoteurAffichage::EnCours() const
{
    return FEnCours;
}

void TFicheTestsMoteurAffichage::Tracer(const QString& ALigne, bool AEcran)
{
    // The line is kept in memory even when the file is not open, as is the case until
    // ConstruireListe has run. Flushing after each line leaves the trace complete up to the last
    // step if the program stops dead.
    FLignesTrace << ALigne;
    if (FTrace && FTrace->isOpen()) {
        FTrace->write(ALigne.toUtf8());
        FTrace->write("\n");
        FTrace->flush();
    }
    if (AEcran)
        Memo1->addItem(ALigne);
}

bool TFicheTestsMoteurAffichage::PreparerDossier()
{
    QDir dossier(FContexte.Dossier);
    // Only what this tool wrote goes: a folder shared with other files keeps them.
    for (const QString& fichier : std::exchange(FFichiersEcrits, {}))
        QFile::remove(fichier);
    // The trace is opened in append mode, so one left by an earlier window, unknown to the set
    // above, would otherwise be continued.
    QFile::remove(CheminTrace());
    FCompteur = 0;
    if (!dossier.mkpath(QStringLiteral("."))) {
        // This box really appears, because the caller installs its automatic answers only after
        // the folder is ready.
        OzmMessage(true, QStringLiteral("Impossible de créer le dossier des tests d'affichage « %1 ».").arg(FContexte.Dossier),
                   windowTitle(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
    return true;
}

// Returns false with no run started when one is already going, no engine is set, the user
// declines, or the folder cannot be made. The steps that can refuse all come before the hook, the
// verifier and the thread are touched, so a refusal has nothing to undo.
bool TFicheTestsMoteurAffichage::ButtonDebutTestClick()
{
    if (FEnCours || !FMoteurAffichage)
        return false;
    // Read before the question below, which names the base, and before PreparerDossier, whose
    // trace path depends on it.
    FNomBase = FContexte.NomBase ? FContexte.NomBase() : QString();
    // Clicking everything presses deletions too: the user says yes knowing which base.
    if (CheckClickPartout->isChecked()
        && OzmMessage(true,
                      QStringLiteral("« Cliquer de partout » clique sur tous les boutons, suppressions comprises, "
                                     "dans la base « %1 ». Lancer le test ?")
                          .arg(FNomBase.isEmpty() ? QStringLiteral("(aucune)") : QDir::toNativeSeparators(FNomBase)),
                      windowTitle(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
               != mrYes)
        return false;

    FListeModaleAIgnorer.clear();
    // "TFicheA; tficheb" gives TFICHEA and TFICHEB: upper case, blanks trimmed, empty parts
    // dropped.
    for (const QString& nom : EditClassNameAIgnorer->text().toUpper().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        FListeModaleAIgnorer << nom.trimmed();
    FTableauMenus.clear();
    for (const auto& [caseMenu, action] : FCasesMenus)
        if (caseMenu->isChecked() && action)
            FTableauMenus.push_back(action);
    FStop = false;
    if (!PreparerDossier())
        return false;

    FLignesTrace.clear();
    FMesures.clear();
    Memo1->clear();
    Memo1->show();
    // Message boxes go to the trace and answer as confirmed.
    FHookMessageSauve = HookOzmMessage();
    HookOzmMessage() = [this](bool, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                              TOzMMsgDlgButtons ABoutons, QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
        Tracer(QStringLiteral("MESSAGE %1 : %2").arg(ATitre, AMessage));
        return ReponseParDefautOzmMessage(AType, ABoutons);
    };
    ButtonDebutTest->setEnabled(false);
    // Raised only when a verifier was really switched off, so that Terminer does not switch on one
    // this run never touched.
    FVerificationCoupee = false;
    if (IVerifiable* verificateur = FContexte.Verificateur ? FContexte.Verificateur() : nullptr) {
        verificateur->SetVerificationActive(false);
        FVerificationCoupee = true;
    }
    FResolutions = OrdonnerResolutions(CheckBox1024->isChecked(), CheckBox1280->isChecked(), CheckBox1600->isChecked(),
                                       CheckBoxPleinEcran->isChecked());
    FEtapes = OrdonnerEtapes(CheckBoxSansSel->isChecked(), CheckBoxMonoSelection->isChecked(),
                             CheckBoxMultiSelection->isChecked());
    FListeConstruite = false;
    // -1 means before the first: Tick increments before it reads.
    FPositionResolution = FPositionEtape = FPositionAffichage = -1;
    FEnCours = true;
    hide();
    // Zeroed before the thread exists, so that it cannot read the time left by an earlier run.
    FLastIdle.store(0);
    FThreadCancel = FairePossede<TThreadCancel>(FLastIdle, this, FContexte.Limites.SommeilAnnulationMs,
                                                FContexte.Limites.DelaiSansIdleMs);
    FThreadCancel->start();
    FTimer->start();
    return true;
}

void TFicheTestsMoteurAffichage::Stop()
{
    // Only raises the flag and stops the watchdog. The cleanup is left to Tick, at its next call
    // or once the current display has returned, so the code treating a display does not lose its
    // state halfway.
    FStop = true;
    if (FThreadCancel)
        FThreadCancel->Arreter();
}

void TFicheTestsMoteurAffichage::Terminer()
{
    // Undoes what the start of the run changed. The saved hook is moved out, so this must run once
    // for each start; closeEvent and the destructor test FEnCours for that reason.
    FTimer->stop();
    FTimerIdle->stop();
    FListeAffichages.clear();
    FListeConstruite = false;
    if (FThreadCancel) {
        // The thread was given this window and FLastIdle, so it is stopped and destroyed before
        // either can disappear.
        FThreadCancel->Arreter();
        FThreadCancel.reset();
    }
    HookOzmMessage() = std::exchange(FHookMessageSauve, {});
    // The verifier goes back on whatever ended the run.
    if (FVerificationCoupee)
        if (IVerifiable* verificateur = FContexte.Verificateur ? FContexte.Verificateur() : nullptr)
            verificateur->SetVerificationActive(true);
    FVerificationCoupee = false;
    if (FTrace)
        FTrace->close();
    FTrace.reset();
    FEnCours = false;
    ButtonDebutTest->setEnabled(true);
    show();
}

void TFicheTestsMoteurAffichage::closeEvent(QCloseEvent* AEvent)
{
    if (FEnCours)
        Terminer();
    // Deletion on close comes after this event, so the pointer is cleared now and Instance already
    // answers null in between.
    if (GInstanceTests == this)
        GInstanceTests = nullptr;
    QWidget::closeEvent(AEvent);
}

// Called by the first tick of a run. Returns false, which ends the run, only when the route by
// address has no address to start from.
bool TFicheTestsMoteurAffichage::ConstruireListe()
{
    if (!FTrace) {
        FTrace = FairePossede<QFile>(CheminTrace());
        // Only a file that was really opened is recorded for deletion by the next run. If opening
        // fails, the run goes on and its trace stays in memory.
        if (FTrace->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            FFichiersEcrits.insert(CheminTrace());
    }
    Tracer(QStringLiteral("Test de la base %1").arg(FNomBase), true);
    QString filtre;
    if (RadioBoucleAffichageAdresse->isChecked()) {
        const QString adresse = FEditAdresse->text().trimmed();
        if (adresse.isEmpty() || adresse == TexteAdresseParDefaut()) {
            Tracer(QStringLiteral("Pas de navigation possible : %1").arg(adresse), true);
            return false;
        }
        Tracer(QStringLiteral("Navigation à partir de l'adresse : %1").arg(adresse), true);
        filtre = adresse;
    }
    const TSXGroupesDeTravail* racine = FMoteurAffichage->GetGroupesDeTravail();
    // The filter is empty for the other two routes. With no root the list is empty, and the run
    // still passes through its sizes and steps and ends normally.
    QStringList adresses = racine ? ListerAdressesAffichage(*racine, filtre) : QStringList();
    Tracer(QStringLiteral("AFFICHAGES NOMBRE %1").arg(adresses.size()), true);
    if (RadioToutePermutation->isChecked())
        adresses = PermuterAdresses(adresses);
    else if (RadioParcoursSimple->isChecked() && CBOrdreInverse->isChecked())
        std::reverse(adresses.begin(), adresses.end());
    Tracer(QStringLiteral("AFFICHAGES NOMBRE NAVIGATION %1").arg(adresses.size()), true);
    FListeAffichages = adresses;
    FListeConstruite = true;
    FPositionAffichage = FPositionEtape = FPositionResolution = -1;
    FNombreBoucle = 0;
    return true;
}

void TFicheTestsMoteurAffichage::AppliquerResolution(EnumResolution AResolution)
{
    FResolution = AResolution;
    QWidget* principale = FichePrincipale();
    if (principale) {
        if (const auto taille = TailleResolution(AResolution)) {
            // The maximised state is left first, as the size asked for below is that of a normal
            // window.
            principale->showNormal();
            principale->resize(taille->first, taille->second);
            if (const QScreen* ecran = principale->screen()) {
                // The frame is centred, title bar included, and move places the frame as well. A
                // frame 1024 × 800 on a free area 1920 × 1040 starting at (0, 0) goes to (448,
                // 120).
                QRect g = principale->frameGeometry();
                g.moveCenter(ecran->availableGeometry().center());
                principale->move(g.topLeft());
            }
        } else {
            principale->showMaximized();
        }
    }
    Tracer(NomResolution(AResolution), true);
}

// Each call advances three nested positions: addresses innermost, then selection steps, then
// sizes. A level that is exhausted goes back to -1 and returns, and the next tick moves the level
// above. Two sizes, three steps and ten addresses at one visit each make 60 displays.
void TFicheTestsMoteurAffichage::Tick()
{
    if (FStop) {
        Terminer();
        return;
    }
    if (!FListeConstruite) {
        if (!ConstruireListe()) {
            Terminer();
            return;
        }
    }
    // Both inner levels at -1 means the start of the run or the end of all the steps for one size.
    if (FPositionEtape < 0 && FPositionAffichage < 0) {
        if (++FPositionResolution >= int(FResolutions.size())) {
            // Every size done: the run is over.
            Stop();
            Terminer();
            return;
        }
        AppliquerResolution(FResolutions[FPositionResolution]);
    }
    // The list has been walked for the previous step, or this is the first. The addresses start
    // again from the top with the next step.
    if (FPositionAffichage < 0) {
        FNombreBoucle = 0;
        if (++FPositionEtape >= int(FEtapes.size())) {
            FPositionEtape = -1;
            return;
        }
        FEtape = FEtapes[FPositionEtape];
        Tracer(NomEtape(FEtape), true);
    }
    const int visites = SpinEditBoucle->value();
    // With 3 visits, the count is set to 1 here and raised by one in each TraiterAffichage: 2, 3,
    // then 4. Only 4 exceeds 3, so the address changes after its third visit. With 0 every tick
    // moves on.
    const bool suivant = FPositionAffichage < 0 || visites == 0 || FNombreBoucle > visites;
    const int position = suivant ? FPositionAffichage + 1 : FPositionAffichage;
    if (position >= FListeAffichages.size()) {
        FPositionAffichage = -1;
        return;
    }
    if (suivant) {
        FPositionAffichage = position;
        FNombreBoucle = 1;
    }
    // Treating a display handles events. With the timer still running, a tick could start the next
    // display inside this one.
    FTimer->stop();
    TraiterAffichage(FListeAffichages.at(FPositionAffichage));
    // The window may have been closed during the display, which ends the run through Terminer; the
    // timer must then stay stopped.
    if (FEnCours && !FStop)
        FTimer->start();
    else if (FStop)
        Terminer();
}

void TFicheTestsMoteurAffichage::TraiterAffichage(const QString& AAdresse)
{
    const QString nomResolution = NomResolution(FResolution);
    const QString nomEtape = NomEtape(FEtape);
    // SurIdle deals with menus and dialogs only while this flag is up.
    FTraitementEnCours = true;
    FTimerIdle->start();
    TMesure mesure;
    mesure.Adresse = AAdresse;
    QElapsedTimer chrono;
    // An exception gives up the rest of this display only: it is traced, and the run goes on to
    // the next tick. The measure is stored either way, with whatever was filled in before the
    // throw.
    try {
        Tracer(QStringLiteral("AFFICHAGE %1").arg(AAdresse));
        DebutComptageAffichage();
        chrono.start();
        FMoteurAffichage->PermuterSurAdresse(AAdresse, true);
        // SurIdle takes this window for the display's own and not for a dialog to click and close.
        // The test window itself is never chosen; the main window stands in.
        FActiveForm = QApplication::activeWindow() && QApplication::activeWindow() != this ? QApplication::activeWindow()
                                                                                          : FichePrincipale();
        // Both passes are inside the timed part, so the events set off by the switch count in its
        // duration.
        TraiterMessages();
        TraiterMessages();
        // Nanoseconds to microseconds: 12,345,678 gives 12,345. Read before the dump below, whose
        // cost must not count.
        mesure.AffichageUs = chrono.nsecsElapsed() / 1000;
        FinComptageAffichage(AAdresse);
        TSXCompositionAffichage* composition = FMoteurAffichage->GetCompositionAffichage();
        // Null when there is no composition: selection and clicks are then skipped, while menus,
        // printing and pictures still take place.
        FParent = composition ? composition->PanelZoneClientDyn() : nullptr;
        if (composition) {
            NoterCadresAffiches(*composition, mesure);
            for (const QString& classe : mesure.CadresProvisoires)
                Tracer(QStringLiteral("CADRE PROVISOIRE %1").arg(classe));
        }
        Tracer(QStringLiteral("--- Avant Traitement étape"));
        if (FParent) {
            EtapeSelection(FParent);
            // A selection may have changed the display: its zone is gone.
            if (CheckClickPartout->isChecked() && FParent)
                CliquerDePartout(FParent);
        }
        if (!FTableauMenus.empty())
            TestMenus();
        if (CBLancerImpression->isChecked() && FContexte.Imprimer) {
            const QString pdf = QDir(FContexte.Dossier).filePath(
                NomFichierSur(QStringLiteral("%1-%2-%3.pdf").arg(nomResolution, nomEtape, AAdresse)));
            // Only a PDF reported as printed is recorded for deletion by the next run.
            if (FContexte.Imprimer(AAdresse, pdf))
                FFichiersEcrits.insert(pdf);
        }
        Tracer(QStringLiteral("--- Après Traitement étape"));
        if (FContexte.ApresAffichage) {
            TraiterMessages();
            FContexte.ApresAffichage(AAdresse);
        }
        if (CheckBoxPhoto->isChecked()) {
            // The clock restarts, so the picture has its own figure and does not weigh on
            // AffichageUs. The picture is taken if absent, so repeated visits to an address keep
            // the first one.
            chrono.restart();
            Photographier(FichePrincipale(), QStringLiteral("%1-%2-%3").arg(nomResolution, nomEtape, AAdresse), true);
            mesure.PhotoUs = chrono.nsecsElapsed() / 1000;
        }
        // True on the last visit only, so this picture shows the display after all the visits
        // asked for. Unlike the one above, it replaces a file of the same name.
        if (SpinEditBoucle->value() > 0 && ++FNombreBoucle > SpinEditBoucle->value())
            Photographier(FichePrincipale(), QStringLiteral("TOUT_%1-%2-%3").arg(nomResolution, nomEtape, AAdresse), false);
    } catch (const std::exception& e) {
        Tracer(QStringLiteral("!! EXCEPTION AFFICHAGE %1 : %2").arg(AAdresse, QString::fromUtf8(e.what())), true);
    }
    // Placed after the catch, so that a display that threw also stops the idle handler.
    FTimerIdle->stop();
    FTraitementEnCours = false;
    FMesures.push_back(std::move(mesure));
}

TFicheTestsMoteurAffichage::TBilanCadres TFicheTestsMoteurAffichage::BilanCadres(const TRegistreClassesCadres& ARegistre,
                                                                                 const QStringList& AEcransAttendus) const
{
    // A placeholder for a class the registry holds is a failure; for one it does not hold, it is
    // only listed as still to come. The summary reads the measures of the last run, as a new start
    // clears them.
    TBilanCadres bilan;
    QStringList construits;
    for (const TMesure& m : FMesures) {
        for (const QString& classe : m.Cadres)
            if (!m.CadresProvisoires.contains(classe) && !construits.contains(classe))
                construits << classe;
        QStringList aVenir;
        for (const QString& classe : m.CadresProvisoires)
            if (ARegistre.EstEnregistree(classe))
                bilan.Echecs << QStringLiteral("!! ÉCRAN PROVISOIRE %1 : %2 est enregistré mais n'a pas été construit")
                                    .arg(m.Adresse, classe);
            else if (!aVenir.contains(classe))
                aVenir << classe;
        if (!aVenir.isEmpty())
            bilan.Provisoires << QStringLiteral("%1 : %2").arg(m.Adresse, aVenir.join(QStringLiteral(", ")));
    }
    for (const QString& ecran : AEcransAttendus)
        if (!construits.contains(ecran))
            bilan.Echecs << QStringLiteral("!! ÉCRAN ABSENT %1 : aucun affichage ne l'a montré construit").arg(ecran);
    return bilan;
}

void TFicheTestsMoteurAffichage::EtapeSelection(QWidget* AParent)
{
    // Counts every list, the skipped ones included, so the number in the trace is the list's rank
    // on the screen.
    int numero = 0;
    const QPointer<QWidget> parent(AParent);
    for (const QPointer<TSXSkinListe>& liste : ParPosition<TSXSkinListe>(AParent)) {
        ++numero;
        // Tested before Utilisable, which reads through AParent: the plain pointer is valid only
        // while this guard is.
        if (!parent) {
            Tracer(QStringLiteral("--- Zone libérée par la sélection d'une liste"));
            return;
        }
        if (!liste || !Utilisable(liste, AParent))
            continue;
        Tracer(QStringLiteral("------ Debut étape Liste n°%1 Nom = %2").arg(numero).arg(liste->objectName()));
        // Starts from an empty selection at each step: nothing more without selection, row 1 for a
        // single one, rows 1 and 2 for a multiple one.
        liste->DeselectionnerLignes();
        if (FEtape != EnumEtape::ET_NOSELECTION)
            liste->AjouterSelection(1);
        if (FEtape == EnumEtape::ET_MULTISELECTION)
            liste->AjouterSelection(2);
        if (FEtape != EnumEtape::ET_NOSELECTION && liste->SurSelection)
            liste->SurSelection(liste);
        // A screen that rebuilds itself on a selection frees the list: it is told, not touched.
        const QPointer<TSXSkinListe> suivie(liste);
        // Copied before events are handled, since the list may no longer exist when its name is
        // traced.
        const QString nom = liste->objectName();
        TraiterMessages();
        if (!suivie) {
            Tracer(QStringLiteral("!! LISTE LIBÉRÉE PAR SA SÉLECTION n°%1 Nom = %2").arg(numero).arg(nom), true);
            // Only this list is gone. The others may still be there, and the next turn checks the
            // zone.
            continue;
        }
        if (CBLancerEditionListe->isChecked() && liste->Liste() && liste->Liste()->NombreLignesSelectionnees() > 0)
            EditerLigneSelectionnee(*liste);
        Tracer(QStringLiteral("------ Fin étape Liste n°%1 Nom = %2").arg(numero).arg(nom));
    }
}

void TFicheTestsMoteurAffichage::EditerLigneSelectionnee(TSXSkinListe& AListe)
{
    TOzMStringList* liste = AListe.Liste();
    // The caller guarantees a list with at least one selected row. Selected rows count from 1 and
    // grid rows from 0 with the fixed ones first: selected row 1 is grid row 1 under one fixed
    // row, and grid row 2 under two.
    const int32_t ligne = int32_t(liste->LigneSelectionnee(1)) - 1 + liste->FixedRows();
    for (int32_t numero = 1; numero <= liste->TotalColCount(); ++numero) {
        // Only the columns that edit in place, and may be edited.
        const auto* colonne = dynamic_cast<TInfoColonneCallbacks*>(liste->Colonne(numero));
        if (!colonne || !liste->ColonneAffichee(numero) || !colonne->EditableAvecProcedureEdition())
            continue;
        // numero identifies the column, col is its place on the grid counted from 0; the two part
        // ways when displayed positions differ from column numbers.
        const int32_t col = liste->PositionAfficheeColonne(numero) - 1;
        if (AListe.SurSelection)
            AListe.SurSelection(&AListe);
        // Each column is edited in modification mode, and the former mode is put back after it.
        // The two handlers below swallow what they catch, so the restoring line is reached after
        // those failures too.
        const TListOzMModeState mode = liste->ModeState;
        liste->ModeState = AvecModification;
        // The cell being edited is framed in red, so that a screenshot shows which one.
        auto cadre = FairePossede<QFrame>(liste->viewport());
        cadre->setObjectName(QStringLiteral("CadreEditionTest"));
        // Mouse events pass through the frame to the cell beneath.
        cadre->setAttribute(Qt::WA_TransparentForMouseEvents);
        cadre->setStyleSheet(QStringLiteral("QFrame { border: 3px solid red; background: transparent; }"));
        // Grown by 13 pixels on each side: a cell 100 × 20 gets a frame 126 × 46.
        cadre->setGeometry(liste->CellRect(col, ligne).adjusted(-13, -13, 13, 13));
        cadre->show();
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        // Guarded column by column, so that one that fails does not keep the next from being
        // tried.
        try {
            liste->Colonne(numero)->AppliquerProcedureEdition(col, ligne, touche, continuer);
        } catch (const Exception& e) {
            Tracer(QStringLiteral("Exception--%1--edition colonne %2").arg(e.Message(), liste->NomColonne(numero)));
        } catch (const std::exception& e) {
            Tracer(QStringLiteral("std::exception--%1--edition colonne %2").arg(QString::fromUtf8(e.what()), liste->NomColonne(numero)));
        }
        TraiterMessages();
        cadre.reset();
        liste->ModeState = mode;
    }
}

void TFicheTestsMoteurAffichage::CliquerDePartout(QWidget* AParent)
{
    // Every usable page of every page control in turn, its controls clicked after each. A click
    // may free the zone itself (the display changed from a dialog it opened): the walk of the
    // zone stops there.
    const QPointer<QWidget> parent(AParent);
    // Stays false when no page could be shown; the zone is then clicked once as a whole.
    bool pages = false;
    for (const QPointer<QTabWidget>& classeur : ParPosition<QTabWidget>(AParent)) {
        if (!classeur || !parent || !Utilisable(classeur, AParent))
            continue;
        // The count is read again at each turn, as a click may add or remove pages.
        for (int i = 0; parent && classeur && i < classeur->count(); ++i) {
            if (!classeur->isTabEnabled(i) || !classeur->isTabVisible(i))
                continue;
            pages = true;
            classeur->setCurrentIndex(i);
            TraiterMessages();
            // The whole zone is passed, not the page. Controls on the other pages are hidden and
            // so skipped, while those outside the page control are clicked again with each page.
            if (parent)
                CliquerControles(AParent);
        }
    }
    if (!pages && parent)
        CliquerControles(AParent);
}

void TFicheTestsMoteurAffichage::CliquerControles(QWidget* AParent)
{
    // The kind being clicked, for the trace. Each kind is collected only when its turn comes, so
    // controls created by earlier clicks are included. An exception ends the pass: the kinds that
    // remain are not clicked.
    QString genre;
    const QPointer<QWidget> parent(AParent);
    // Whether the zone is still there; told once when a click freed it.
    const auto zoneLiberee = [&] {
        if (parent)
            return false;
        Tracer(QStringLiteral("--- Zone libérée par un clic (%1)").arg(genre));
        return true;
    };
    const auto utilisable = [&](const QWidget* AControle) { return AControle && Utilisable(AControle, AParent); };
    try {
        genre = QStringLiteral("TSXbsSkinComboBox");
        for (const QPointer<QComboBox>& combo : ParPosition<QComboBox>(AParent)) {
            if (zoneLiberee())
                return;
            if (!utilisable(combo))
                continue;
            const auto choisir = [&combo](int AIndex) {
                if (!combo)
                    return;
                combo->setCurrentIndex(AIndex);
                // Setting the index by program does not emit activated, which Qt keeps for the
                // user's own choice, so it is emitted by hand to reach the slots tied to it.
                emit combo->activated(AIndex);
                TraiterMessages();
            };
            if (CBTestTousLesItemsCB->isChecked())
                for (int i = 0; combo && i < combo->count(); ++i)
                    choisir(i);
            if (combo && combo->count() > 1) {
                // Draws an item other than the current one. With 5 items and index 3, the draw
                // gives 0 to 3; a draw of 2 leads to (3 + 1 + 2) % 5 = 1. The offset runs from 1
                // to 4 and so cannot come back to 3. The count must exceed 1, or the draw would
                // have an empty range.
                const int autre = (combo->currentIndex() + 1 + int(QRandomGenerator::global()->bounded(combo->count() - 1)))
                                  % combo->count();
                choisir(autre);
            }
        }
        genre = QStringLiteral("TSXFlatBoutonImage");
        if (zoneLiberee())
            return;
        for (const QPointer<TSXFlatBoutonImage>& b : ParPosition<TSXFlatBoutonImage>(AParent)) {
            if (zoneLiberee())
                return;
            if (utilisable(b)) {
                b->Click();
                TraiterMessages();
            }
        }
        genre = QStringLiteral("TSXbsSkinButton");
        if (zoneLiberee())
            return;
        for (const QPointer<TSXbsSkinButton>& b : ParPosition<TSXbsSkinButton>(AParent)) {
            if (zoneLiberee())
                return;
            if (utilisable(b)) {
                b->ButtonClick();
                TraiterMessages();
            }
        }
        genre = QStringLiteral("TSXCustomCBRB");
        if (zoneLiberee())
            return;
        for (const QPointer<TSXCustomCBRB>& c : ParPosition<TSXCustomCBRB>(AParent)) {
            if (zoneLiberee())
                return;
            if (utilisable(c)) {
                // The box is inverted once and left in its new state.
                c->SetChecked(!c->Checked());
                TraiterMessages();
            }
        }
        genre = QStringLiteral("QAbstractButton");
        if (zoneLiberee())
            return;
        for (const QPointer<QAbstractButton>& b : ParPosition<QAbstractButton>(AParent)) {
            if (zoneLiberee())
                return;
            // The tabs of a page control are its own buttons: the pages are walked above.
            if (utilisable(b) && !qobject_cast<QTabBar*>(b->parentWidget())) {
                b->click();
                TraiterMessages();
            }
        }
        (void)zoneLiberee();
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Exception--%1--%2").arg(e.Message(), genre));
    } catch (const std::exception& e) {
        Tracer(QStringLiteral("std::exception--%1--%2").arg(QString::fromUtf8(e.what()), genre));
    }
}

void TFicheTestsMoteurAffichage::TestMenus()
{
    // An entry of the bar without a menu gives null, which ClicMenu ignores. The actions are
    // guarded because running one may rebuild the menus.
    for (const QPointer<QAction>& action : FTableauMenus)
        if (action && action->isVisible() && action->isEnabled())
            ClicMenu(action->menu());
}

void TFicheTestsMoteurAffichage::Photographier(QWidget* AFenetre, const QString& ANom, bool ASiAbsent)
{
    if (!AFenetre)
        return;
    const QString chemin = QDir(FContexte.Dossier).filePath(NomFichierSur(ANom) + QStringLiteral(".png"));
    // With ASiAbsent the first picture is kept, whoever wrote it; without it a file of the same
    // name is replaced. Only a picture saved here is recorded for deletion by the next run.
    if (ASiAbsent && QFile::exists(chemin))
        return;
    if (AFenetre->grab().save(chemin, "PNG"))
        FFichiersEcrits.insert(chemin);
}

void TFicheTestsMoteurAffichage::SurIdle()
{
    // A dialog clicked from within this handler runs its own loop: the handler does not run
    // again inside it, and the watchdog sees no idle time until it ends.
    if (FDansIdle)
        return;
    FLastIdle.store(QDateTime::currentMSecsSinceEpoch());
    if (!FTraitementEnCours)
        return;
    const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
    // A popup menu a click opened runs its own loop and is neither modal nor active: left open it
    // would hold the run forever. It is traced and closed once it has settled.
    if (QWidget* menu = QApplication::activePopupWidget()) {
        // One window is followed at a time, menu or dialog, and a change restarts the wait. With a
        // wait of 500 ms, a menu first seen at 1000 is closed by the first call from 1500 on.
        if (FDialogueVu != menu) {
            FDialogueVu = menu;
            FDialogueVuDepuis = maintenant;
        } else if (maintenant - FDialogueVuDepuis >= FContexte.Limites.AttenteDialogueMs) {
            FDialogueVu = nullptr;
            Tracer(QStringLiteral("MENU %1").arg(menu->objectName()));
            menu->close();
        }
        // While a menu is open, any dialog beneath it waits its turn.
        return;
    }
    // The modal window comes first, since it blocks the others even when it did not take the
    // activation.
    QWidget* active = QApplication::activeModalWidget();
    if (!active)
        active = QApplication::activeWindow();
    if (!active || active == FActiveForm || active == this) {
        FDialogueVu = nullptr;
        // No window active (the last dialog closed and none took the activation) counts as the
        // display's own: an in-place input left open there would hold the run as well.
        if (FAttenteSaisie.AAnnuler(active != this && SaisieDynamiqueEnCours(), maintenant))
            TerminerSaisieDynamique(true);
        return;
    }
    // A dialog is open: it is left to settle a moment first.
    if (FDialogueVu != active) {
        FDialogueVu = active;
        FDialogueVuDepuis = maintenant;
        return;
    }
    if (maintenant - FDialogueVuDepuis < FContexte.Limites.AttenteDialogueMs)
        return;
    // Forgotten now, so a dialog that survives the Escape below is seen as new and treated again
    // after another full wait.
    FDialogueVu = nullptr;
    FDansIdle = true;
    // A class without its own meta-object gives the name of its nearest Qt base here, so the
    // object name is preferred when there is one. That name is also the one looked up in the
    // ignore list.
    const QString classe = QString::fromLatin1(active->metaObject()->className()).section(QStringLiteral("::"), -1);
    const QString nomClasse = active->objectName().isEmpty() ? classe : active->objectName();
    Tracer(QStringLiteral("MODALE %1").arg(nomClasse));
    // A dialog cut by its window cannot be used: each fault fails the run.
    for (const QString& defaut : DefautsDispositionDialogue(*active))
        Tracer(QStringLiteral("!! MODALE %1 : %2").arg(nomClasse, defaut), true);
    if (CheckBoxPhoto->isChecked()) {
        // The first picture is taken once per dialog name. The second carries a counter and the
        // current address, so each appearance in the run has its own.
        Photographier(active, QStringLiteral("MODALE_%1").arg(nomClasse), true);
        Photographier(active, QStringLiteral("MODALE_%1-%2%3").arg(nomClasse).arg(FCompteur).arg(FMoteurAffichage->DonnerAdresseAffichageCourant()), false);
        ++FCompteur;
    }
    // The clicks may free the dialog: after them only this guard is used, not the plain pointer.
    QPointer<QWidget> dialogue = active;
    if (!FListeModaleAIgnorer.contains(nomClasse.toUpper())) {
        // The dialog takes the place of the display while it is clicked. The former values are
        // kept in guarded pointers, as a click may free those widgets, and null is then put back.
        const QPointer<QWidget> parent = FParent, forme = FActiveForm;
        FParent = FActiveForm = active;
        CliquerDePartout(active);
        FParent = parent;
        FActiveForm = forme;
    }
    FDansIdle = false;
    if (dialogue) {
        // Posted, not sent: the keys are handled after this handler has returned, by the loop the
        // dialog is running. Qt's queue owns the events and frees them. A dialog on the ignore
        // list is not clicked but gets these keys as well.
        QCoreApplication::postEvent(dialogue, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(dialogue, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    }
}

} // namespace orv
