#pragma once
// TPatienterImp: the plain waiting form of the routines with an optional gauge and interrupt
// button: the logo, the message in bold (the form widens for a long one), and either the
// message with "  Interrompre" or the gauge panel "Génération des fichiers en cours...". The
// button asks for confirmation before it records the request and calls the event, once.

#include "runtime/patience/FormePatience.h"

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orv {

class TPatienterImp : public TFormePatience
{
public:
    using TEvenement = std::function<void(QObject* ASender)>;
    static constexpr int KLargeur = 172;
    static constexpr int KHauteur = 182;
    static constexpr int KLargeurTexte = KLargeur - 16;

    TPatienterImp(QWidget* AOwner, TEvenement AFaireSurInterruption, const QString& AMessage);

    // The gauge panel instead of the message, the button only with AAvecInterruption; or the
    // message with its button.
    void AfficherJauge(bool AAvecJauge, bool AAvecInterruption);
    void InterrompreClic();

    bool InterrompreDemandee() const { return FInterrompreDemandee; }
    QLabel* Texte() const { return FTexte; }
    QPushButton* Interrompre() const { return FInterrompre; }
    QWidget* PanelJauge() const { return FPanelJauge; }
    QProgressBar* Jauge() const { return FJauge; }
    QLabel* Image() const { return FImage; }

private:
    void Disposer();

    TEvenement FFaireSurInterruption;
    bool FInterrompreDemandee = false;
    QLabel* FImage;
    QLabel* FTexte;
    QPushButton* FInterrompre;
    QWidget* FPanelJauge;
    QLabel* FLabelGeneration;
    QProgressBar* FJauge;
};

} // namespace orv
