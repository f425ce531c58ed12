#pragma once
// TFicheSaisieQuotite: the contribution input dialog of the weekly apprenticeship follow-up. It
// shows a contribution (centi-hours) on a panel; a click on the panel types a new duration in
// place; "Valider" keeps it, "Annuler" leaves it.
//
//   int32_t valeur = 3500;
//   if (SaisirApportHebdomadaire(valeur, [](TFicheSaisieQuotite& f) { f.Afficher(); })) ...
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>
#include <functional>

namespace orv {

class TSXbsSkinButton;
class TSXPanelArrondi;

class TFicheSaisieQuotite : public TSXSkinFormArrondie
{
public:
    explicit TFicheSaisieQuotite(QWidget* AParent = nullptr);

    // The value shown, in centi-hours; the panel's caption follows.
    int32_t QuotiteSaisie() const { return FQuotiteSaisie; }
    void DefinirQuotiteSaisie(int32_t AValeur);
    // Closed by "Valider".
    bool Validee() const { return FValidee; }

    // Types a duration over the panel; the value follows what the input answers.
    void PanelSaisieQuotiteClick();

    QWidget* PanelSaisieApport = nullptr;
    TSXPanelArrondi* PanelSaisieQuotite = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;

private:
    int32_t FQuotiteSaisie = 0;
    bool FValidee = false;
};

// Makes the dialog on AValeur and shows it through AExecuter (modally); true, and the value in
// AValeur, when it was closed by "Valider", else false with AValeur unchanged. The dialog is
// freed in every case.
bool SaisirApportHebdomadaire(int32_t& AValeur, const std::function<void(TFicheSaisieQuotite&)>& AExecuter);

} // namespace orv
