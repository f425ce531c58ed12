#pragma once
// TTestDeCharge: the base of every load test. It registers itself with its runner at
// construction (its reference), keeps its counter, its wall-clock start and end and its
// duration measured on the steady clock, its detail lines, and the identities of the articles
// it created; it draws its random values from the run time's shared generator, so that a seed
// replays a run.
//
// While a test runs, the message boxes the services would show are answered without showing
// anything and written into its detail lines (InstallerCaptureMessages / RetirerCaptureMessages):
// an unattended run never blocks. One test at a time captures, process-wide; a test that starts
// while another captures writes nothing of its own boxes.
// Threads: the user-interface thread only.
//
// `selftest/charge` holds the load tests: objects that drive the data services of the open base
// with many generated articles and keep a verdict (`TTestDeCharge`: a counter off, ready, ok,
// failed or with warnings; wall-clock start and end; a duration measured on the steady clock;
// detail lines whose first characters say their weight, " OK:", "!!WARN:", "??ERR :", "!!ERR:",
// "!!! MESSAGE OZM"). The standard kinds create articles until a target (remembering their idents,
// so that a later run only tops the list up), modify, last first, those one or more creation tests
// remember, and delete those one creation test remembers, forgetting each deleted or no longer
// found; a refusal of a service (`EResultat`) is written word for word, any other exception as
// "??ERR : Exception " and its message, and a run never stops on an article. While a test runs, the
// two message-box hooks of `controls/socle` answer every box (OK for an information, Yes otherwise)
// and log it among the test's lines; one test at a time captures, and the hooks are put back on
// every way out. Their random values come from the run time's generator, so a seed replays a run.
// The window `TFicheTestsCharge` (single, modeless, on top) is their runner (`ITesteurDeCharge`):
// one list per access mode, a pass running the list of the mode the edition answers now
// (`IGestionnaireTestsCharge`, asked again before every test), every test whatever the ones before
// it gave, the application's events processed between tests (no thread); once, or every few minutes
// through `TTacheTestsCharge` (a save task of `runtime/application` whose saved object is itself),
// which resumes each list where the previous pass stopped. The per-entity tests and the menu
// command register their tests on it.

#include "controls/socle/MessageOzm.h"
#include "core/objet/ObjetInterfacable.h"
#include "selftest/charge/TypeTestsCharge.h"

#include <chrono>
#include <optional>

namespace orv {

class TTestDeCharge : public TObjetInterfacable, public virtual ITestDeCharge
{
public:
    using THorloge = std::chrono::steady_clock;

    // Leaves the test ready; it registers with its runner (none: unregistered, reference -1)
    // once constructed, under NomClasse.
    TTestDeCharge(ITesteurDeCharge* AITesteurDeCharge, IGestionnaireTestsCharge* AGestionnaire,
                  const QString& ANomEntite = QString());
    ~TTestDeCharge() override;
    ORV_INTERFACES(TObjetInterfacable, ITestDeCharge)
    void AfterConstruction() override;

    // ITestDeCharge
    QString GetDescriptif() override { return QString(); }
    // eRETDC_Init resets (a test that is off stays off); eRETDC_Exec notes the start. True.
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;
    bool GetOn() override { return FCptr != TypeCptrTestDeCharge::eCTDC_Off; }
    void SetOn(bool AbOn) override;
    int32_t GetReference() override { return FReference; }
    TDateTime GetDateDepart() override { return FDateDebut; }
    TDateTime GetDateArrivee() override { return FDateFin; }
    // 0 for a test that has not run to its end.
    TDateTime GetDuree() override;
    TypeCptrTestDeCharge GetCptr() override { return FCptr; }
    const QStringList& GetCptrDetails() override { return FCptrStrsDetails; }
    TListeIdentsTraites GetListeDesTraites() override { return FListeIdentTraites; }
    TListeIdentsTraites GetListeDesTraites(const QString& AClassName) override;
    void VideListeDesTraites(int32_t APos) override;
    void VideListeDesTraites(const QString& AClassName, int32_t APos) override;

    // The number of entities a creation run aims at: the runner's default, 0 without a runner.
    virtual int32_t GetNbreEntitesACreer();

    void AjouterDetail(const QString& ALigne) { FCptrStrsDetails.append(ALigne); }
    const QString& NomEntite() const { return FNomEntite; }
    // The key under which the runner and the other tests find this test.
    virtual QString NomClasse() const = 0;

    // AStrPref followed by random characters (capitals and digits), from Length(AStrPref) + 2 up
    // to ANombreCaracteres characters long, cut to ANombreCaracteres.
    static QString RandomStringAvecPrefixe(const QString& AStrPref, int32_t ANombreCaracteres);
    // The same text as the local part of an address of the reserved domain "essai.invalid",
    // ANombreCaracteres long at most: the person services refuse an address without "@".
    static QString RandomEmailAvecPrefixe(const QString& AStrPref, int32_t ANombreCaracteres);
    // Random(ARange) with zero, else from 1 to ARange - 1.
    static uint32_t RandomNumeroXi(uint32_t ARange, bool AAvecZero);
    // From min(a, b) up to but excluding max(a, b); min(a, b) when they are equal.
    static int32_t RandomRange(int32_t A, int32_t B);

    // The test whose detail lines receive the boxes answered now (nullptr: none).
    static TTestDeCharge* TestCapturantCourant();

protected:
    // The counter becomes ready when activated and either kept or not off; dates, timing and
    // details are cleared.
    void Reinitialiser(bool AActivation, bool AGarderEtat);
    void Terminer(TypeCptrTestDeCharge AVerdict);
    void InstallerCaptureMessages();
    void RetirerCaptureMessages();
    // The capture for a scope: removed on every way out, exceptions included.
    class TCapture
    {
    public:
        explicit TCapture(TTestDeCharge& ATest) : FTest(ATest) { FTest.InstallerCaptureMessages(); }
        ~TCapture() { FTest.RetirerCaptureMessages(); }
        TCapture(const TCapture&) = delete;
        TCapture& operator=(const TCapture&) = delete;

    private:
        TTestDeCharge& FTest;
    };
    ITesteurDeCharge* Testeur() const { return FITesteurDeCharge; }
    IGestionnaireTestsCharge* Gestionnaire() const { return FGestionnaire.get(); }

    // The runner is not counted: it holds its tests and frees them before it goes.
    ITesteurDeCharge* FITesteurDeCharge;
    IPtr<IGestionnaireTestsCharge> FGestionnaire;
    int32_t FReference = -1;
    TypeCptrTestDeCharge FCptr = TypeCptrTestDeCharge::eCTDC_Pret;
    TDateTime FDateDebut = 0;
    TDateTime FDateFin = 0;
    std::optional<THorloge::time_point> FTickDebut;
    std::optional<THorloge::time_point> FTickFin;
    QStringList FCptrStrsDetails;
    QString FNomEntite;
    TListeIdentsTraites FListeIdentTraites;
    TOzmMessage FG_OZMMessage;
    TOzmMessageAvecDelai FG_OZMMessageAvecDelai;

private:
    static int32_t CaptureMessage(bool AConfirme, const QString& AMessage, const QString& ATitre,
                                  TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, QWidget* AConteneur,
                                  const TOzmFinMessage& AFin, int32_t AHelpCtx, bool ALargeurAuto, bool ATraiter);
    static void CaptureMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs,
                                        TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, int32_t AHelpCtx,
                                        bool ATraiter);
};

} // namespace orv
