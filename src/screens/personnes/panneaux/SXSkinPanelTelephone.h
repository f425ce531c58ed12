#pragma once
// One telephone row of a person panel: a title (text or picture), a prefix and a number, with
// the two masks of the platform's masked edits ("!99 99 99 99 99 99;0;-" and "!\+999;0;-;" by
// default). Its edit and view forms below build the controls and lay them out; the row itself
// only keeps the values and calls them back when one changes.

#include "controls/mobilier/SXSkinPanel.h"

#include <QImage>
#include <QString>

class QLabel;

namespace orv {

class TSXSkinPanelTelephone : public TSXCustomSkinPanel
{
public:
    explicit TSXSkinPanelTelephone(QWidget* AParent = nullptr);

    const QString& Titre() const { return FTitre; }
    void SetTitre(const QString& AValeur);
    const QString& Numero() const { return FNumero; }
    void SetNumero(const QString& AValeur);
    const QString& Indicatif() const { return FIndicatif; }
    void SetIndicatif(const QString& AValeur);
    const QString& MaskEditNumero() const { return FMaskEditNumero; }
    void SetMaskEditNumero(const QString& AValeur);
    const QString& MaskEditIndicatif() const { return FMaskEditIndicatif; }
    void SetMaskEditIndicatif(const QString& AValeur);

    bool AvecIndicatif() const { return FAvecIndicatif; }
    void SetAvecIndicatif(bool AValeur);
    bool AvecInfoSMS() const { return FAvecInfoSMS; }
    void SetAvecInfoSMS(bool AValeur);
    bool GestionMenuContextuel() const { return FGestionMenuContextuel; }
    void SetGestionMenuContextuel(bool AValeur);
    bool ForcerPlaceIndicatif() const { return FForcerPlaceIndicatif; }
    void SetForcerPlaceIndicatif(bool AValeur);
    bool AvecImageTitre() const { return FAvecImageTitre; }
    void SetAvecImageTitre(bool AValeur);
    // With a picture the title control takes its size, without one it is 18 × 18.
    void SetGraphiqueTitre(const QImage& AImage);

    virtual int NbCaracteresIndicatif() const { return 4; }
    virtual void SetNbCaracteresIndicatif(int) {}

    // The row takes the size of what it shows (height, and width to the right edge of its last
    // control) each time it is laid out.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AValeur);

    QLabel* ImageTitre() const { return FImageTitre; }

protected:
    virtual void Disposer() = 0;
    virtual void AppliquerMasqueNumero() = 0;
    virtual void AppliquerMasqueIndicatif() = 0;
    virtual void AfficherNumero() = 0;
    virtual void AfficherIndicatif() = 0;
    virtual void ActualiserInfoSMS() {}
    virtual void ActualiserPlaceIndicatif() {}
    virtual void ActualiserImageTitre();

    // The size the row takes when auto-sized.
    void AjusterTaille(int ADroite, int ABas);

    QString FNumero;
    QString FIndicatif;

private:
    QString FMaskEditNumero;
    QString FMaskEditIndicatif;
    QString FTitre;
    bool FAvecIndicatif = true;
    bool FAvecInfoSMS = false;
    bool FGestionMenuContextuel = false;
    bool FAvecImageTitre = false;
    bool FForcerPlaceIndicatif = false;
    bool FAutoSize = false;
    QLabel* FImageTitre = nullptr;
};

// The panels' colour and frame: no bevel, no border, the colour of the parent.
void PreparerPanneauPersonne(TSXCustomSkinPanel& APanneau);

} // namespace orv
