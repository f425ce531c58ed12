#pragma once
// TFichePatience: the skinned waiting window of the processings that report what they do: a
// line at the top, a memo the processing traces into (appending, or prepending with
// TracerALEnvers), a percentage gauge, and a button that interrupts while the processing runs
// and closes the window at its end. TerminerTraitement traces "Fin de traitement" and waits in
// a nested event loop until the button is clicked or the window hidden.
//
//   auto fiche = CreerFichePatienceSkinnee("Import", "Chargement...", false, true, true);
//   fiche->Afficher();
//   fiche->Tracer("Élèves importés\r\n");
//   fiche->TerminerTraitement();

#include "runtime/application/Dialogues.h"

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

class QLabel;

namespace orv {

class TDesactivationFenetres;
class TSXbsSkinButton;
class TSXbsSkinGauge;
class TSXbsSkinScrollBar;
class TSXSkinMemo;

class TFichePatience : public TSXSkinFormArrondie, public IFichePatience
{
public:
    TFichePatience(TSXbsSkinData* ASkinData, const QString& ACaption, const QString& ATexte, bool ATraceInverse,
                   bool AAvecInterruption, bool AAvecJauge, bool AAvecTrace = true);
    ~TFichePatience() override;

    void Afficher() override;
    void Masquer() override;
    void Tracer(const QString& ATexte) override;
    void TerminerTraitement() override;

    bool InterruptionDemandee() const { return FInterruptionDemandee; }
    bool FinDeTraitement() const { return FFinDeTraitement; }
    bool TracerALEnvers() const { return FTracerALEnvers; }
    void SetTracerALEnvers(bool AValeur) { FTracerALEnvers = AValeur; }
    int NombreOperations() const { return FNombreOperations; }
    void SetNombreOperations(int ANombre) { FNombreOperations = ANombre; }
    int NumeroOperation() const { return FNumeroOperation; }
    // Nothing without operations; otherwise held within them and shown as a percentage.
    void SetNumeroOperation(int ANumero);
    void SetPourcentageProgression(int APourcentage);
    void SetTexte(const QString& ATexte);

    // The client area the window asks for.
    QSize TailleClientVoulue() const;

    TSXSkinMemo* Memo() const { return FMemo; }
    TSXbsSkinButton* BtnInterrompre() const { return FBtnInterrompre; }
    TSXbsSkinGauge* ProgressBar() const { return FProgressBar; }
    QLabel* PanelPourcent() const { return FPanelPourcent; }
    QLabel* PanelTexte() const { return FPanelTexte; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    void Dimensionner();
    void Demander();

    QWidget* FPanelPere;
    QLabel* FPanelTexte;
    QWidget* FPanelTrace;
    TSXSkinMemo* FMemo;
    TSXbsSkinScrollBar* FBarre;
    QWidget* FPanelGauge;
    QLabel* FPanelPourcent;
    TSXbsSkinGauge* FProgressBar;
    QWidget* FPanelBouton;
    TSXbsSkinButton* FBtnInterrompre;
    Possede<TDesactivationFenetres> FWindowList;
    bool FTracerALEnvers = false;
    bool FFinDeTraitement = false;
    bool FInterruptionDemandee = false;
    int FNumeroOperation = 0;
    int FNombreOperations = 100;
    std::function<void()> FFinAttente; // ends the wait of TerminerTraitement
};

Possede<IFichePatience> CreerFichePatienceSkinnee(const QString& ACaption, const QString& ATexte,
                                                  bool ATraceInverse, bool AAvecInterruption, bool AAvecJauge);

} // namespace orv
