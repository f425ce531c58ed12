#pragma once
// TFicheSolutioneur: the window "Recherche de solution des échecs", in which the user runs the
// resolver over the failed courses of the active period, with no limit on the passes, and
// follows it: the failed duration still to solve, the duration solved, the duration without
// solution, the current pass and the elapsed time (a timer of 2 s, the label changing once a
// minute). The resolver reads a confirmed stop through Interruption; closing the window is
// refused while it searches, so that the stop button stays the way out.
//
//   TFicheSolutioneur fiche(base, contexte);
//   fiche.Fenetre()->Afficher();       // modal; "Lancer la recherche de solutions" runs it
//
// The window (a skinned rounded form) lives in the source, so that this header stays free of Qt
// Widgets. The object counts its references but is owned by its creator.
// Threads: the user-interface thread only; the timer fires while the resolver processes events.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/calcul/ContexteFenetreCalcul.h"
#include "screens/cours/amenagement/ProgressionFenetre.h"
#include "solver/placement/InterfacesCalculateur.h"
#include "values/temps/Domaine.h"

#include <functional>
#include <memory>

class QLabel;
class QTimer;

namespace orv {

class TBaseXiOV;
class TSXSkinCheckBox;
class TSXSkinFormArrondie;
class TSXbsSkinButton;
class TSXbsSkinGaugeLabels;

// What the window reaches outside itself beyond the shared entries; the empty entries take
// their defaults.
struct TContexteFicheSolutioneur : TContexteFenetreCalcul
{
    // The box "split fixed courses" changed (default: not kept).
    std::function<void(bool)> DefinirFractionnerCoursFixes;
    // The resolver over every failed course of the weeks (default: LancerResolutionEchecs, no
    // limit on the passes).
    std::function<void(const IPtr<IProgressionSolutionneur>& AProgression, const TypeDomaine& ADomaine)> Resoudre;
    // The period of the elapsed-time timer.
    int32_t IntervalleTimerMs = 2000;
};

class TFicheSolutioneur : public TProgressionFenetre<IProgressionSolutionneur>
{
public:
    // The failures of ABase are resolved and counted, the durations written with its time grid;
    // ABase outlives the window.
    TFicheSolutioneur(TBaseXiOV& ABase, const TContexteFicheSolutioneur& AContexte);
    ~TFicheSolutioneur();
    TFicheSolutioneur(const TFicheSolutioneur&) = delete;
    TFicheSolutioneur& operator=(const TFicheSolutioneur&) = delete;

    // IProgressionSolutionneur
    bool Interruption() override { return FInterruption; }
    void IndiquerPasse(uint32_t APasse, uint32_t APasseMax) override;
    void AfficherEtat(uint32_t ADureeEchecsDepart, uint32_t ADureeEchecs, uint32_t ADureeEchecsIrrem,
                      uint32_t ADureeEchec, uint32_t ADureeEchecsEnCours) override;
    void EtatModifie() override;

    // The commands and the timer's tick.
    void BtnLancerClick();
    void BtnInterrompreClick();
    void CheckBoxFractionnerFixesClick();
    void ActualiserSurTimer();
    bool EnRecherche() const { return FEnRecherche; }

    // The window and its controls.
    TSXSkinFormArrondie* Fenetre() const;
    TSXbsSkinButton* BtnLancer() const;
    TSXbsSkinButton* BtnInterrompre() const;
    TSXbsSkinButton* BtnFermer() const;
    TSXSkinCheckBox* CheckBoxFractionnerFixes() const;
    TSXSkinCheckBox* CheckInit() const;
    QLabel* Label1() const;
    QLabel* Label2() const;
    QLabel* LabelPasse() const;
    QLabel* LabelTemps() const;
    // The texts of the value panels: failed, solved, without solution.
    QLabel* ValeurEchecs() const;
    QLabel* ValeurSolution() const;
    QLabel* ValeurSansSolution() const;
    TSXbsSkinGaugeLabels* JaugeEchecs() const;
    QTimer* Timer() const;

private:
    template <class> friend class TFormePilotee;
    void FormShow();
    void FormHide();
    QString TexteDuree(uint32_t ADuree) const;

    struct TImpl;
    Possede<TImpl> F;
    bool FInterruption = false;
    bool FEnRecherche = false;
};

} // namespace orv
