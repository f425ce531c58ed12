#pragma once
// TChangementAffichageDiffere: a window's change of display, posted. A bar activates a display
// from inside its click, and bars rebuilt during a load activate several in a row: the window's
// frames change once the click has been handled, and once, for the last display asked.
//
//   TChangementAffichageDiffere FChangement{this, [this](TSXAffichage* A) { ChangerAffichage(A); }};
//   FChangement.Demander(affichage);    // from the bar's handler
//   FChangement.Oublier();              // when the window lets its displays go

#include <functional>

class QObject;

namespace orv {

class TSXAffichage;

class TChangementAffichageDiffere
{
public:
    // AContexte: the window; the posted call dies with it. AChanger runs on the display asked.
    TChangementAffichageDiffere(QObject* AContexte, std::function<void(TSXAffichage*)> AChanger);

    void Demander(TSXAffichage* AAffichage);
    // A change posted and not run yet is dropped.
    void Oublier() { FDemande = nullptr; }

private:
    QObject* FContexte;
    std::function<void(TSXAffichage*)> FChanger;
    // A node of the engine's tree, which outlives the window.
    TSXAffichage* FDemande = nullptr;
    bool FPoste = false;
};

} // namespace orv
