#pragma once
// TFicheTestsCharge: the load-test window and the runner of the load tests. Every registered
// test sits in one of three lists by access mode (modification, exclusive, consultation); a
// pass runs, test after test, the list of the connected user's current access mode, asked again
// before every test. "Lancer" runs one pass ("OneShot") or switches the periodic task on, which
// then resumes each list where the previous pass stopped; "Reprendre" continues a stopped pass;
// while running or scheduled the button reads "Arrêter". A click in the On column switches a
// test on or off (its title switches the whole list); the memo shows the detail lines of the
// selected test.
//
// One window per process, modeless and on top, made on first use (GetOrCreateModeless), kept
// when hidden ("Cacher"), freed when closed: its tests and its task go with it. Waits between
// tests let the application process its events, so the buttons stay usable during a pass.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"
#include "selftest/charge/ListeITestDeCharge.h"

#include <QHash>
#include <QImage>

#include <array>

#include <functional>

class QLabel;

namespace orv {

class TOzMStringList;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXSkinMemo;
class TTacheTestsCharge;

class TFicheTestsCharge : public TSXSkinFormArrondie, public ITesteurDeCharge
{
public:
    // The single window; made (with its task, switched off) when there is none, AbJusteCree then
    // true: the caller registers the tests.
    static TFicheTestsCharge* GetOrCreateModeless(bool& AbJusteCree, IGestionnaireTestsCharge* AGestionnaireTestsCharge);
    // Hides, frees and forgets the single window.
    static void DetruireModeless();
    // The single window, nullptr when there is none.
    static TFicheTestsCharge* Instance();
    // Made by GetOrCreateModeless, which keeps it single.
    explicit TFicheTestsCharge(IGestionnaireTestsCharge* AGestionnaireTestsCharge);
    ~TFicheTestsCharge() override;

    // IInterface: the window is owned by its class, never counted.
    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    // ITesteurDeCharge
    int32_t AddTest(ITestDeCharge* AITestDeCharge, const QString& AClassName) override;
    IPtr<ITestDeCharge> GetTest(const QString& AClassName) override;
    // The selected entry of the entities list; 500 without one.
    int32_t GetNbreEntitesACreerParDefaut() override;
    bool ExecPossible(bool AbLancementManuel) override;
    void Exec(bool AbLancementManuel, bool AbReprise) override;
    bool DemandeArret() override { return FbArreter; }

    IGestionnaireTestsCharge* GestionnaireTesteurDeCharge() const { return FGestionnaireTestsCharge.get(); }
    TTacheTestsCharge* Tache() const { return FTacheTestsCharge.get(); }
    bool TacheActive() const;
    bool RunEnCours() const { return FRunEncours; }
    const TListeITestDeCharge& ListeTests(TypeModeTestDeCharge AMode) const { return FTabListesITests[size_t(AMode)]; }
    // The position of the test last started in that list; -1 for none.
    int32_t PositionCourante(TypeModeTestDeCharge AMode) const { return FIxCurITests[size_t(AMode)]; }
    TOzMStringList* Liste(TypeModeTestDeCharge AMode) const { return FListes[size_t(AMode)]; }

    void BoutonValiderClick() { Lancer(false); }
    void BoutonReprendreClick() { Lancer(true); }
    // The name of the base the tests change, asked at the first pass ("Lancer" or "Reprendre")
    // of this window: the open base's file by default, empty when none is open (nothing to ask).
    void DefinirNomBase(std::function<QString()> ANomBase) { FNomBase = std::move(ANomBase); }
    void BoutonAnnulerClick() { hide(); }
    void ComboBoxPeriodiciteChange();
    // Row counts, buttons, caption and details brought up to date.
    void ActualiserFiche();

    // The minutes of the periodicity entries after "OneShot", and the entities entries.
    static const std::array<int32_t, 12> PeriodesEnMinutes;
    static const std::array<int32_t, 20> NombresEntites;

    QLabel* TitreListeAccesModif = nullptr;
    QLabel* TitreListeModeExclusif = nullptr;
    QLabel* TitreListeAccesConsultation = nullptr;
    TOzMStringList* ListeTestsAccesModification = nullptr;
    TOzMStringList* ListeTestsModeExclusif = nullptr;
    TOzMStringList* ListeTestsAccesConsultation = nullptr;
    QLabel* TitrePanelPeriode = nullptr;
    TSXbsSkinComboBox* ComboBoxPeriodicite = nullptr;
    QLabel* LabelNbreEntites = nullptr;
    TSXbsSkinComboBox* ComboBoxNbreEntitesACreerParDefaut = nullptr;
    TSXSkinMemo* CptrDetails = nullptr;
    TSXbsSkinButton* BoutonValider = nullptr;
    TSXbsSkinButton* BoutonReprendre = nullptr;
    TSXbsSkinButton* BoutonAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:

    void ConstruireListe(TypeModeTestDeCharge AMode, int32_t ALargeurDescriptif);
    void GestionTacheTestsCharge();
    void Lancer(bool AReprise);
    // The pass over the lists; false when a test ran badly.
    bool Passe(bool AReprise);
    void ReinitialiserListe(TypeModeTestDeCharge AMode);
    void ActualiserBoutons(bool AForcerArreter, bool AFinDeRun = false);
    void ReplacerBoutons();
    void AfficherDetails(TypeModeTestDeCharge AMode);
    void Basculer(TypeModeTestDeCharge AMode, int32_t ACol, int32_t ARow);
    const QImage& ImageCompteur(TypeCptrTestDeCharge ACptr) const;

    IPtr<IGestionnaireTestsCharge> FGestionnaireTestsCharge;
    TListeITestDeCharge FListeDeTousLesITests;
    QHash<QString, int32_t> FMapClassNameITestRef;
    std::array<TListeITestDeCharge, NombreModesTestDeCharge> FTabListesITests;
    std::array<int32_t, NombreModesTestDeCharge> FIxCurITests{-1, -1, -1};
    std::array<TOzMStringList*, NombreModesTestDeCharge> FListes{};
    bool FRunEncours = false;
    Possede<TTacheTestsCharge> FTacheTestsCharge;
    bool FbArreter = false;
    // Whether the user allowed this window's tests to change the open base.
    bool FBaseAcceptee = false;
    std::function<QString()> FNomBase;
    QImage FPointVertEnRelief, FPointGrisEnRelief, FPointBleuEnRelief, FPointRougeEnRelief, FPointDExclamation;
};

} // namespace orv
