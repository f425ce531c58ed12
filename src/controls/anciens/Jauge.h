#pragma once
// The bar gauge of the bevelled control set: a bar between a start and an end value filled up to the
// progress, a raised marker at the progress, the progress written left of the marker and the
// remainder right of it, the start and end values at both ends. The setters keep
// start < end and start <= progress <= end.

#include "controls/anciens/OzMPanel.h"

#include <cstdint>

class QLabel;

namespace orv {

class TJauge : public TOzMCustomPanel
{
public:
    explicit TJauge(QWidget* AParent = nullptr);

    uint32_t Depart() const { return FDepart; }
    uint32_t Arrive() const { return FArrive; }
    uint32_t Progress() const { return FProgress; }
    // Ignored outside [Depart, Arrive].
    void SetProgress(uint32_t AValeur);
    // Ignored unless below Arrive; a lower progress is raised to it.
    void SetDepart(uint32_t AValeur);
    // Ignored unless above Depart; a higher progress is lowered to it.
    void SetArrive(uint32_t AValeur);

    bool DepartVisible() const { return FDepartVisible; }
    bool ArriveVisible() const { return FArriveVisible; }
    bool ProgressVisible() const { return FProgressVisible; }
    bool ResteVisible() const { return FResteVisible; }
    void SetDepartVisible(bool AVisible);
    void SetArriveVisible(bool AVisible);
    // Hiding the progress hides the remainder too.
    void SetProgressVisible(bool AVisible);
    // Only while the progress is shown.
    void SetResteVisible(bool AVisible);

    QColor CouleurGauche() const { return FCouleurGauche; }
    QColor CouleurDroite() const { return FCouleurDroite; }
    QColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurGauche(const QColor& ACouleur);
    void SetCouleurDroite(const QColor& ACouleur);
    void SetCouleurFond(const QColor& ACouleur);

    // The parts, for the screens that look at them.
    TOzMCustomPanel& PanelFond() const { return *FPanelFond; }
    TOzMCustomPanel& PanelGauche() const { return *FPanelGauche; }
    TOzMCustomPanel& PanelDroit() const { return *FPanelDroit; }
    TOzMCustomPanel& BevelLimite() const { return *FBevelLimite; }
    QLabel& LabelDepart() const { return *FLabelDepart; }
    QLabel& LabelArrive() const { return *FLabelArrive; }
    QLabel& LabelProgress() const { return *FLabelProgress; }
    QLabel& LabelReste() const { return *FLabelReste; }

    // Places the parts from the values and the gauge's size.
    void Disposer();

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void Changer();
    void AfficherLibelle(QLabel& ALabel, bool AVisible, uint32_t AValeur);

    uint32_t FDepart = 0;
    uint32_t FArrive = 10;
    uint32_t FProgress = 0;
    bool FDepartVisible = true;
    bool FArriveVisible = true;
    bool FProgressVisible = false;
    bool FResteVisible = false;
    QColor FCouleurGauche;
    QColor FCouleurDroite;
    QColor FCouleurFond;
    TOzMCustomPanel* FPanelFond;
    TOzMCustomPanel* FPanelGauche;
    TOzMCustomPanel* FPanelDroit;
    TOzMCustomPanel* FBevelLimite;
    QLabel* FLabelDepart;
    QLabel* FLabelArrive;
    QLabel* FLabelProgress;
    QLabel* FLabelReste;
};

} // namespace orv
