#pragma once
// TTestEnvoiOrdresReseau: the window that drives the network-order sequence test. Each of its
// four orders, when its box is ticked, is of one of three classes, synchronous or asynchronous,
// raising (synchronous only) or processed in a given time, sent at once or after a delay;
// "Test aléatoire" draws all of that for the ticked orders, "Boucler" starts the test again each
// time it is over, while it stays ticked. The traces go to the memo under "Traces :".
//
// The window owns the orders of the current run; a new run frees those of the previous one (a
// deferred order not yet sent is then never sent). No command of the program opens it.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <QTimer>

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QRandomGenerator;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinNumericEdit;
class TSXSkinCheckBox;
class TSXSkinMemo;
class TSXSkinRadioButton;
class TTestEnvoiOrdresReseauAsynchroneEtSynchrone;

class TTestEnvoiOrdresReseau : public TSXSkinFormArrondie
{
public:
    explicit TTestEnvoiOrdresReseau(QWidget* AParent = nullptr);
    ~TTestEnvoiOrdresReseau() override;

    struct TGroupeOrdre
    {
        QGroupBox* Groupe = nullptr;
        TSXbsSkinComboBox* Classe = nullptr;
        TSXSkinRadioButton* Synchrone = nullptr;
        TSXSkinRadioButton* Asynchrone = nullptr;
        TSXSkinRadioButton* GenererException = nullptr;
        TSXSkinRadioButton* ExecuterEn = nullptr;
        TSXbsSkinNumericEdit* Temps = nullptr;
        TSXSkinCheckBox* Retardement = nullptr;
        TSXbsSkinNumericEdit* Delai = nullptr;
    };

    // One run: the orders of the ticked boxes made (drawn for "Test aléatoire") and launched.
    void Executer();
    // The orders of the current run.
    const std::vector<Possede<TTestEnvoiOrdresReseauAsynchroneEtSynchrone>>& OrdresLances() const { return FOrdres; }
    // Where "Test aléatoire" draws from (the process's generator unless a test gives its own).
    void SetHasard(QRandomGenerator* AHasard) { FHasard = AHasard; }

    std::array<TGroupeOrdre, 4> Ordres;
    TSXSkinCheckBox* TestAleatoire = nullptr;
    TSXSkinCheckBox* Boucler = nullptr;
    TSXSkinMemo* Traces = nullptr;
    TSXbsSkinButton* BtnExecuter = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void Tirer(TGroupeOrdre& AGroupe);
    // While a run goes on: when it is over and "Boucler" is ticked, the next one.
    void Surveiller();

    std::vector<Possede<TTestEnvoiOrdresReseauAsynchroneEtSynchrone>> FOrdres;
    QTimer FSurveillance;
    QRandomGenerator* FHasard = nullptr;
};

} // namespace orv
