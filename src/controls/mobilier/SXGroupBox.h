#pragma once
// The program's framed group: the caption sits on a title line above the client area, the
// frame is a rounded outline whose top runs through the middle of the caption, and the box
// passes its enabled state on to its children (GestionActivation).

#include "controls/formes/SXArrondi.h"
#include "controls/formes/SXTransmetteurActivation.h"

#include <QString>
#include <QWidget>

#include <cstdint>

namespace orv {

class TSXCustomGroupBox : public QWidget, public ITransmetteurActivable, public IArrondissable
{
public:
    explicit TSXCustomGroupBox(QWidget* AParent = nullptr);

    TSXCustomArrondi& Arrondi() override { return FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return FArrondi; }
    TEvenementNotification GetSurActivationB() const override { return FTransmetteurActivation.GetSurActivationB(); }
    void SetSurActivationB(TEvenementNotification AEvenement) override;
    void MAJActivationDesDescandants(bool AActivation) override;

    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    // Never less than the frame's width plus 0.3 of its radius (rounded half to even).
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int AValeur);
    int32_t CouleurTitreInactif() const { return FCouleurTitreInactif; }
    void SetCouleurTitreInactif(int32_t ACouleur);
    // The caption's colour in the current state.
    int32_t CouleurTitre() const;
    int32_t CouleurPolice() const { return FCouleurPolice; }
    void SetCouleurPolice(int32_t ACouleur);
    // The title line's height: the height of "W" in the box's font.
    int HauteurTitre() const;
    // The rectangle the frame follows.
    QRect RectangleCadre() const;

protected:
    bool event(QEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;
    void paintEvent(QPaintEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void AjusterMarges();

    TSXCustomArrondi FArrondi;
    TSXTransmetteurActivation FTransmetteurActivation;
    bool FGestionActivation = true;
    QString FCaption;
    int FBorderWidth = 10;
    int32_t FCouleurTitreInactif;
    int32_t FCouleurPolice = 0;
};

} // namespace orv
