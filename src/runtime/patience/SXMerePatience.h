#pragma once
// TSXMerePatience: the waiting window behind IProgression. It shows a title, an optional
// secondary line, a bar (or the endless gauge), "Veuillez patienter." and an optional interrupt
// button, the logo on its left. It does not run the work: the caller works on the same thread
// and reports between its steps; each report repaints what changed and processes the pending
// events, so the interrupt button answers while the thread works.
//
// Counted: it lives while somebody holds its IProgression and frees itself with the last
// reference. Derived windows provide the parts (bar, gauge, button, look, layout) and must call
// InitialiserPatience at the end of their constructor, once their overrides are in place.
//
//   IPtr<IProgression> p = CreerPatienceSkinnee("Chargement", SXPOAvecInterruption);
//   p->Afficher();

#include "platform/rtl/Possede.h"
#include "runtime/application/Progression.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;

namespace orv {

class TDesactivationFenetres;
class TSXGaugeInfinie;

class TSXMerePatience : public QWidget, public virtual IProgression
{
public:
    // The clock in milliseconds that throttles the repaints (and animates the gauge).
    using THorloge = std::function<int64_t()>;
    static constexpr int64_t KDelaiActualisation = 500;

    ~TSXMerePatience() override;

    // IInterface: the window counts its references itself.
    HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) override;
    int32_t _AddRef() override;
    int32_t _Release() override;
    int32_t RefCount() const { return FRefCount; }

    // IProgression
    bool Interruption() override { return FInterruption; }
    void SetChangeTitre(const QString& ATexte) override;
    void SetTexteInfo(const QString& ATexte) override;
    void SetValeur(uint32_t AValeur) override;
    void SetValeurMin(uint32_t AValeurMin) override;
    void SetValeurMax(uint32_t AValeurMax) override;
    void Progresser(uint32_t AVariation) override;
    void SetOptions(TSXPatienceOptions AOptions) override;
    TSXPatienceOptions GetOptions() override { return FOptions; }
    void Afficher() override;
    void Masquer() override;

    bool InterrompreDemandee() const { return FInterruption; }
    uint32_t ValeurMin() const { return FValeurMin; }
    uint32_t ValeurMax() const { return FValeurMax; }
    uint32_t Valeur() const { return FValeur; }
    QString Caption() const;
    QString TexteInfoProgression() const;
    // Kept for the forms' property list: the window's colour is not set through it.
    QString Color() const { return QStringLiteral("Inutilisé"); }

    // The parts, for the layout and the tests.
    QLabel* LabelTitre() const { return FLabelTitre; }
    QLabel* LabelTexteSecondaire() const { return FLabelTexteSecondaire; }
    QLabel* LabelPatientez() const { return FLabelPatientez; }
    QProgressBar* Progression() const { return FProgression; }
    TSXGaugeInfinie* JaugeInfinie() const { return FJaugeInfinie; }
    QLabel* Image() const { return FImage; }
    QWidget* BoutonInterrompre() const { return FBoutonInterrompre; }
    // The client area: the window less its border.
    QSize TailleClient() const;
    // How many times the bar was brought up to the values (Actualiser).
    int NombreActualisations() const { return FNombreActualisations; }
    // The windows the shown window disabled.
    int NombreFenetresDesactivees() const;

protected:
    TSXMerePatience(QWidget* AOwner, THorloge AHorloge);

    // Builds the parts; derived constructors call it last.
    void InitialiserPatience(const QString& ACaption, TSXPatienceOptions AOptions);

    virtual QProgressBar* CreerProgression(TSXPatienceOptions AOptions) = 0;
    virtual TSXGaugeInfinie* CreerJaugeInfinie() = 0;
    virtual QWidget* CreerBoutonInterrompre() = 0;
    virtual void InitialiserApparence() = 0;
    virtual void AppliquerOptions();
    // Copies the bounds and the value into the bar.
    virtual void Actualiser();
    virtual void ResizeSpecial() = 0;

    // The border around the client area (the skinned window draws its outline there).
    virtual int Bord() const { return 0; }
    void CalculerTaille();
    void DemanderInterruption() { FInterruption = true; }
    const THorloge& Horloge() const { return FHorloge; }

    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    // Actualiser now, noting the time of this repaint of the bar.
    void ActualiserMaintenant();
    // Actualiser unless SXPOActualisationSurTimer holds it back.
    void ActualiserLimitee();
    // Moves the endless gauge and lets the pending events through (the interrupt button's
    // click among them); RepeindreTout first repaints the whole window (texts, layout).
    void Rafraichir();
    void RepeindreTout();

    THorloge FHorloge;
    int32_t FRefCount = 0;
    QLabel* FLabelTitre = nullptr;
    QLabel* FLabelTexteSecondaire = nullptr;
    QLabel* FLabelPatientez = nullptr;
    QProgressBar* FProgression = nullptr;
    TSXGaugeInfinie* FJaugeInfinie = nullptr;
    QLabel* FImage = nullptr;
    QWidget* FBoutonInterrompre = nullptr;
    TSXPatienceOptions FOptions = SXPOInfinie;
    Possede<TDesactivationFenetres> FWindowList;
    bool FInterruption = false;
    uint32_t FValeurMin = 0;
    uint32_t FValeurMax = 100;
    uint32_t FValeur = 0;
    int64_t FTickDerniereActualisation = 0;
    int FNombreActualisations = 0;
};

} // namespace orv
