#pragma once
// TFicheCalcul: the window "Calculateur" from which the user launches the automatic placement
// and follows it. Before the run it shows, for the working weeks, the hours failed, locked,
// placed and still to place (extracted courses, all courses) and four tabs of settings (lunch
// break, sites, breaks between courses, placement preferences); during the run it is the
// placement's progress receiver: the phase, the countdown of the courses being re-ranked, the
// resolver's passes and a time gauge that stops one course's resolution after five minutes.
// A stop during the placement asks for confirmation; during a re-ranking or a resolution it
// stops that phase at once and asks whether the whole run must stop. Every other window is
// disabled while it shows; closing is refused while it calculates.
//
//   TFicheCalcul fiche(base, contexte);
//   fiche.Fenetre()->Afficher();       // modal
//
// The pages of the settings tabs come from the context's factory (a placeholder without one).
// The window (a skinned rounded form) lives in the source, so that this header stays free of
// Qt Widgets. The object counts its references but is owned by its creator.
// Threads: the user-interface thread only; the placement processes events between courses.

#include "platform/rtl/Possede.h"
#include "screens/planning/calcul/ContexteFenetreCalcul.h"
#include "screens/planning/calcul/PlacementAuto.h"
#include "screens/cours/amenagement/ProgressionFenetre.h"
#include "solver/placement/InterfacesCalculateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTabBar;
class QWidget;

namespace orv {

class TBaseXiOV;
class TSXSkinCheckBox;
class TSXSkinFormArrondie;
class TSXbsSkinButton;
class TSXbsSkinGauge;
struct TTableEtatsCalcul;

// The window's limits, with their defaults.
struct TParametresFicheCalcul
{
    // One course's resolution stops after this time.
    int64_t DureeResolutionMs = 300000;
    // The time gauge appears once the resolution lasts that long.
    int64_t DelaiJaugeResolutionMs = 1000;
    // The re-ranking countdown shows every value that is a multiple of this.
    uint32_t PasReclassement = 10;
};

// The identifiers of the settings tabs, in their order.
inline constexpr const char16_t* OngletsFicheCalcul[] = {u"ParamPauseDej", u"ParamSite", u"ParamIntercours",
                                                          u"Preference"};

// What the window reaches outside itself beyond the shared entries; the empty entries take
// their defaults.
struct TContexteFicheCalcul : TContexteFenetreCalcul
{
    // The user's settings (default: off).
    std::function<bool()> PlacementAutoAvecResoluteur;
    std::function<bool()> ArretSur1erEchec;
    // The courses of the course sheet (no deleted course, no child of a selected parent), and
    // their loading back into the sheet after the run.
    std::function<std::vector<uint32_t>()> CoursFiche;
    std::function<void(const std::vector<uint32_t>&)> ChargerFicheCours;
    // The course list sorted again when it is sorted on the empty column.
    std::function<void()> RetrierListeCours;
    // The run (default: LancerPlacementAutomatique over the window's base and Placement).
    std::function<void(const IPtr<IProgressionCalculCours>& AProgression, TypeInfosModeCalcul AMode,
                       const TypeDomaine& ADomaine)>
        Lancer;
    TContextePlacementAuto Placement;
    // The page of a settings tab, owned by AParent; null gives a placeholder.
    std::function<QWidget*(const QString& AIdentifiant, QWidget* AParent)> CreerPageOnglet;
    // Milliseconds of a monotonic 64-bit clock (default: one elapsed timer of the process).
    std::function<int64_t()> Horloge;
    TParametresFicheCalcul Parametres;
};

class TFicheCalcul final : public TProgressionFenetre<IProgressionCalculCours, IProgressionSolutionneur>
{
public:
    // The window counts and places the courses of ABase, which outlives it.
    TFicheCalcul(TBaseXiOV& ABase, const TContexteFicheCalcul& AContexte);
    ~TFicheCalcul();
    TFicheCalcul(const TFicheCalcul&) = delete;
    TFicheCalcul& operator=(const TFicheCalcul&) = delete;

    // IInterruptible
    bool Interruption() override;
    // IProgressionCalculCours
    void AttendrePasSuivant(bool, int32_t) override {}
    void SetEnEtat(TypeEtatProgressionCalcul AEtat, bool AValeur) override;
    void AfficherEtatCalcul() override;
    void SetValeur(uint32_t AValeur) override;
    void Progresser(int32_t) override {}
    // IProgressionSolutionneur
    void IndiquerPasse(uint32_t APasse, uint32_t APasseMax) override;
    void AfficherEtat(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void EtatModifie() override;

    // True when at least one extracted course was counted.
    bool MAJTableEtatCalcul(const TypeDomaine& ADomaineTravail);
    void NotifierArretSurEchec(uint32_t ANumeroCours) { FArretSurEchecNumero = ANumeroCours; }
    // Advances the time gauge; true once the time is up.
    bool ProgresserResolution();

    void BoutonLancerCalculClick();
    void BoutonAbandonnerClick();

    bool EnCalcul() const { return FEtatCalcul != TypeEtatProgressionCalcul::epcDebutCalcul; }
    TypeEtatProgressionCalcul EtatCalcul() const { return FEtatCalcul; }
    bool InterruptionEnCours() const { return FInterruption; }
    bool InterruptionGlobale() const { return FInterruptionGlobale; }
    uint32_t ArretSurEchecNumero() const { return FArretSurEchecNumero; }
    const TTableEtatsCalcul& TableauEtats() const;

    // The window and its controls.
    TSXSkinFormArrondie* Fenetre() const;
    TSXbsSkinButton* BoutonLancerCalcul() const;
    TSXbsSkinButton* BoutonAbandonner() const;
    TSXbsSkinButton* BoutonAnnuler() const;
    TSXSkinCheckBox* CheckInit() const;
    QTabBar* ControleOnglets() const;
    QWidget* PageOnglet() const;
    TSXbsSkinGauge* GaugeCalculateur() const;
    TSXbsSkinGauge* JaugeResolution() const;
    QLabel* LabelResolution() const;
    QLabel* Coursreclasser() const;
    QLabel* CaptionAReclasser() const;
    // The value labels: failed, locked, placed, to place; extracted (AExtraits) or all.
    QLabel* LabelValeur(int32_t AColonne, bool AExtraits) const;

private:
    template <class> friend class TFormePilotee;
    void FormShow();
    void FormHide();
    void SetEnCalcul(bool AValeur);
    void ActiverOnglet(int AIndex);
    bool Confirmer(const QString& ATexte, bool AvecAnnuler);

    struct TImpl;
    Possede<TImpl> F;
    TypeEtatProgressionCalcul FEtatCalcul = TypeEtatProgressionCalcul::epcDebutCalcul;
    bool FInterruption = false;
    bool FInterruptionGlobale = false;
    uint32_t FArretSurEchecNumero = 0;
};

} // namespace orv
