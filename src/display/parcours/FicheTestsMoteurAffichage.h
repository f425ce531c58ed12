#pragma once
// "Tests moteur d'affichage": a developer's tool that drives a display engine through its
// displays on its own, at several window sizes and selection modes, selecting rows, clicking
// controls, opening menus, printing and taking screenshots, and tracing what happens to
// "SortieFichier<base>.txt" in its folder. Dialogs the clicks open are handled by the tool's
// idle handler, which traces "!! MODALE" for each fault of their layout (DefautsDispositionDialogue.h),
// and a watchdog thread closes one that keeps the program busy. Message boxes are
// traced and answered without being shown. One window at a time.
//
//   auto* fiche = new TFicheTestsMoteurAffichage(ContexteTestsAffichageProgramme(principale));
//   fiche->SetMoteurAFfichage(moteur);
//   fiche->show();
//
// The display tests:
// - The display tests window (`TFicheTestsMoteurAffichage`) writes to a folder of its context (by
//   default "TestsMoteurAffichage" under the system's temporary folder) and deletes there only the
//   files it wrote; it switches the open base's verifier off for a run and back on however the run
//   ends, asks for confirmation naming the open base before clicking everything, and traces message
//   boxes instead of showing them. Dialogs opened by its clicks are handled by its idle timer; the
//   watchdog (`TThreadCancel`, a `QThread` reading an atomic last-idle time and queuing Escape to
//   the foreground dialog) is started for each run and stopped after it. Delays are in
//   `TLimitesTestsAffichage`. Each visit notes the frame classes the display shows and those shown
//   as the registry's placeholder (`TMesure::Cadres`, `CadresProvisoires`, traced as "CADRE
//   PROVISOIRE"). The screen tour, `orv_tour_ecrans` (`apps/tourecrans`, registered with CTest as
//   `TourEcrans`), runs the program's own start-up (`TApplicationRiredivod`, the guest connected,
//   message boxes answered by default, the French language module beside it loaded) on a copy of the
//   reference base (`src/storage/baseov/testdata/base_courante.orv`), then the display tests over
//   its main window, so that each display shows what a user sees. It prints one line per display
//   still showing a screen to come (a class nobody registered), and fails when a screen raises, when
//   a registered class shows the placeholder all the same, or when a screen asked with `--ecran`
//   (CTest asks `TFicRechercheSallesLibres`) is shown by no display
//   (`TFicheTestsMoteurAffichage::BilanCadres` sorts the visits against the registry). On the
//   reference base it visits 78 displays in about 8 s of walk, 20 to 25 s with the start-up in the
//   Check build; the free-room search is the only built screen of a display besides the list-only
//   frame, every list frame is still to come. The benchmark below keeps the main window over a
//   generated base (`display/testing`). After each visit (its step run, before its photo) the tour
//   also checks what a user sees (`apps/tourecrans/ControleEcrans.h`, through
//   `TContexteTestsAffichage::ApresAffichage`): the primary list frame and its lists shown with a
//   size, and with rows when the open base holds what the list shows (its own rows extracted and
//   visualisable: resources with their row, extracted courses and students, subjects, parents); the
//   display frame shown with a size; no list drawing the catalogue name of one of its columns
//   ("Col…") as its title; no picture missing from the resources ("!! IMAGE ABSENTE", from the names
//   `PrendreGraphiquesAbsents` gives and the 2 × 2 placeholder drawn). What the screens draw is read
//   on a paint device that records texts and pictures (`controls/testing/DessinEnregistreEssai.h`),
//   the widgets painting as on screen. The missed courses are the one display that leaves its
//   primary list no width by design. The tour ends with the time of each display, slowest first.
//
// - **The base of school size.** `business/testing/BaseEcoleEssai.h` fills a new base through the
//   generator (`GenererContenuBase`, on a base handed in) at the size of a school: 60 teachers, 30
//   classes of two TD parts, 15 groups, 51 single rooms and 3 room groups of 3 (60 rooms), 40
//   subjects, about 1,200 courses placed by the generator with a subject each (one in ten of
//   compulsory attendance), 800 students in a class and one of its parts, each with a parent (one in
//   three with two, calling codes stored with and without "+"), 6 cursus of 2 modules, calls and
//   absences over weeks 1 and 2, 18 booking requests, two calendars; modules and cursus on. The
//   build writes it (`orv_base_ecole`, `apps/baseecole`, target `orv_base_ecole_fichier`) into
//   `build/testdata/base_ecole.orv` (about 700 kB), named to every test by the environment variable
//   `ORV_BASE_ECOLE` (`test::CheminBaseEcole()`); the same program writes the same bytes (no date of
//   the run: the new base's clock is fixed). Program tests open a copy with
//   `TProgrammeSurBaseEssai::Preparer(test::CheminBaseEcole())`
//   (`app/demarrage/BaseEcoleOuverte_test.cpp`), and `TourEcransEcole` runs the tour on it.
//
// - Every address of the main tree is listed in docs/architecture.md ("The main window's
//   addresses"), generated by `TableAdresses.DocumentationAJour` (`ORV_REGENERER_DOCS=1` rewrites
//   it; conditions are found by turning switches and rights off).

#include "controls/socle/MessageOzm.h"
#include "core/objet/IPtr.h"
#include "display/parcours/ContexteTestsAffichage.h"
#include "display/parcours/ParcoursAffichages.h"
#include "platform/rtl/Possede.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>
#include <set>
#include <vector>

class QAction;
class QCheckBox;
class QFile;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTimer;
class QVBoxLayout;

namespace orv {

struct IMoteurAffichage;
class TRegistreClassesCadres;
class TSXSkinListe;
class TThreadCancel;

class TFicheTestsMoteurAffichage : public QWidget
{
public:
    explicit TFicheTestsMoteurAffichage(TContexteTestsAffichage AContexte, QWidget* AParent = nullptr);
    ~TFicheTestsMoteurAffichage() override;

    // The window that exists, nil when none.
    static TFicheTestsMoteurAffichage* Instance();

    void SetMoteurAFfichage(IMoteurAffichage* AMoteur);
    IMoteurAffichage* GetMoteurAFfichage() const { return FMoteurAffichage.get(); }

    // Starts a run with the choices of the window; false when it could not start (a refused
    // confirmation, a folder that cannot be made).
    bool ButtonDebutTestClick();
    // The run stops at the next tick.
    void Stop();
    bool EnCours() const;

    // How long each visit of the run took: the switch (frames made and first filled, events
    // processed) and the screenshot, in microseconds; the frame classes the display showed, and
    // those shown as the registry's placeholder.
    struct TMesure
    {
        QString Adresse;
        qint64 AffichageUs = 0;
        qint64 PhotoUs = 0;
        QStringList Cadres;
        QStringList CadresProvisoires;
    };
    const std::vector<TMesure>& Mesures() const { return FMesures; }

    // What the run's visits showed against the frame registry: one line per display still
    // showing a screen to come ("ADRESSE : classes" of frames nobody registered), and the
    // failures: a registered class that showed the placeholder all the same (a screen that could
    // not be made), an expected screen class that no visit showed for real.
    struct TBilanCadres
    {
        QStringList Provisoires;
        QStringList Echecs;
    };
    TBilanCadres BilanCadres(const TRegistreClassesCadres& ARegistre, const QStringList& AEcransAttendus = {}) const;

    // The lines traced so far in this run, and the files it wrote.
    const QStringList& LignesTrace() const { return FLignesTrace; }
    const std::set<QString>& FichiersEcrits() const { return FFichiersEcrits; }
    // The open base's version when the window was made.
    const TypeVersion& VersionLogiciel() const { return FVersionLogiciel; }
    QString CheminTrace() const;

    // The controls, as a user sets them.
    QCheckBox* CheckBox1024 = nullptr;
    QCheckBox* CheckBox1280 = nullptr;
    QCheckBox* CheckBox1600 = nullptr;
    QCheckBox* CheckBoxPleinEcran = nullptr;
    QRadioButton* RadioParcoursSimple = nullptr;
    QRadioButton* RadioToutePermutation = nullptr;
    QRadioButton* RadioBoucleAffichageAdresse = nullptr;
    QLineEdit* FEditAdresse = nullptr;
    QCheckBox* CheckBoxSansSel = nullptr;
    QCheckBox* CheckBoxMonoSelection = nullptr;
    QCheckBox* CheckBoxMultiSelection = nullptr;
    QSpinBox* SpinEditBoucle = nullptr;
    QCheckBox* CheckBoxPhoto = nullptr;
    QCheckBox* CheckClickPartout = nullptr;
    QCheckBox* CBTestTousLesItemsCB = nullptr;
    QCheckBox* CBLancerImpression = nullptr;
    QCheckBox* CBOrdreInverse = nullptr;
    QCheckBox* CBLancerEditionListe = nullptr;
    QLineEdit* EditClassNameAIgnorer = nullptr;
    QListWidget* Memo1 = nullptr;
    QWidget* ButtonDebutTest = nullptr;

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void CreerControles();
    void CreerCasesMenus();
    void Tracer(const QString& ALigne, bool AEcran = false);
    bool PreparerDossier();
    void Terminer();
    void Tick();
    bool ConstruireListe();
    void AppliquerResolution(EnumResolution AResolution);
    void TraiterAffichage(const QString& AAdresse);
    void EtapeSelection(QWidget* AParent);
    void EditerLigneSelectionnee(TSXSkinListe& AListe);
    void CliquerDePartout(QWidget* AParent);
    void CliquerControles(QWidget* AParent);
    void TestMenus();
    void Photographier(QWidget* AFenetre, const QString& ANom, bool ASiAbsent);
    void SurIdle();
    QWidget* FichePrincipale() const;

    TContexteTestsAffichage FContexte;
    IPtr<IMoteurAffichage> FMoteurAffichage;
    Possede<QFile> FTrace;
    QString FNomBase;
    QStringList FListeAffichages;
    bool FListeConstruite = false;
    QTimer* FTimer = nullptr;
    QTimer* FTimerIdle = nullptr;
    int FPositionAffichage = -1;
    int FPositionResolution = -1;
    int FPositionEtape = -1;
    EnumEtape FEtape = EnumEtape::ET_NOSELECTION;
    EnumResolution FResolution = EnumResolution::ER_1280;
    std::vector<EnumEtape> FEtapes;
    std::vector<EnumResolution> FResolutions;
    bool FStop = false;
    bool FEnCours = false;
    int FNombreBoucle = 0;
    QPointer<QWidget> FActiveForm;
    QPointer<QWidget> FParent;
    bool FTraitementEnCours = false;
    bool FDansIdle = false;
    QPointer<QWidget> FDialogueVu;
    qint64 FDialogueVuDepuis = 0;
    TAttenteSaisie FAttenteSaisie{1000};
    TypeVersion FVersionLogiciel;
    std::atomic<int64_t> FLastIdle{0};
    Possede<TThreadCancel> FThreadCancel;
    QStringList FListeModaleAIgnorer;
    int FCompteur = 0;
    QVBoxLayout* FBoiteMenus = nullptr;
    std::vector<std::pair<QCheckBox*, QPointer<QAction>>> FCasesMenus;
    std::vector<QPointer<QAction>> FTableauMenus;
    QStringList FLignesTrace;
    std::vector<TMesure> FMesures;
    std::set<QString> FFichiersEcrits;
    bool FVerificationCoupee = false;
    TOzmMessage FHookMessageSauve;
};

} // namespace orv
