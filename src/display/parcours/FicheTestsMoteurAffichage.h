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
