/*
 * Declares a composite widget that owns its gauge and labels and passes the bounds and the value
 * on to the gauge, which is the one place they are stored. Callers select a label with a bool,
 * true for the minimum and false for the maximum, and the private helpers turn it into the label
 * and its settings. The skin interface is answered by the FLien member.
 */
#pragma once
// A skinned gauge between a minimum and a maximum label, whose captions follow the bounds.

#include "controls/skin/Skinnable.h"
#include "platform/rtl/Possede.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace orv {

class TSXbsSkinGauge;

class TSXbsSkinGaugeLabels : public QWidget, public TSkinnableParLien
{
public:
    explicit TSXbsSkinGaugeLabels(QWidget* AParent = nullptr);
    ~TSXbsSkinGaugeLabels() override;

    TSXCustomSkinnable& SXSkinInformations() override { return FLien; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FLien; }

    TSXbsSkinGauge* Gauge() const { return FGauge.get(); }
    QLabel* LibelleMin() const { return FLibelleMin; }
    QLabel* LibelleMax() const { return FLibelleMax; }
    // The label's caption follows its bound (on by default).
    void SetLibelleAutomatique(bool AMin, bool AValeur);
    // The label's width follows its caption (+ 10 when the caption changes).
    void SetLibelleAutosize(bool AMin, bool AValeur);
    // Sets the text whatever Automatique says; an automatic label loses it at the next change of
    // its bound.
    void SetLibelleCaption(bool AMin, const QString& ACaption);
    void SetLibelleLargeur(bool AMin, int ALargeur);
    void SetLibelleVisible(bool AMin, bool AVisible);

    int MinValue() const;
    void SetMinValue(int AValeur);
    int MaxValue() const;
    void SetMaxValue(int AValeur);
    // -1 without a gauge.
    int Value() const;
    void SetValue(int AValeur);
    bool ProgressTextAutomatique() const { return FProgressTextAutomatique; }
    void SetProgressTextAutomatique(bool AValeur) { FProgressTextAutomatique = AValeur; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    // Settings kept per label, beside the QLabel itself, which holds the text, width and
    // visibility.
    struct TInfosLibelle
    {
        bool Automatique = true;
        bool Autosize = false;
    };
    void Disposer();
    void SkinDataRecue(TSXbsSkinData* ASkinData);
    QLabel* Libelle(bool AMin) const { return AMin ? FLibelleMin : FLibelleMax; }
    // Returns a reference, so the setters write straight into the member.
    TInfosLibelle& Infos(bool AMin) { return AMin ? FInfosMin : FInfosMax; }

    TSXCustomSkinnable FLien;
    Possede<TSXbsSkinGauge> FGauge;
    // Both labels are Qt children of this widget, which deletes them.
    QLabel* FLibelleMin;
    QLabel* FLibelleMax;
    TInfosLibelle FInfosMin;
    TInfosLibelle FInfosMax;
    // When on, SetValue overwrites the gauge's text format; when off, a format set by the caller
    // stays.
    bool FProgressTextAutomatique = true;
};

} // namespace orv
