#pragma once
// The program's idle procedure: a pass that runs once the pending events are handled, after the
// start and after each input of the user (keys, mouse, wheel, focus and activation changes), and
// when asked (Demander). A zero-delay single shot is armed by those events and re-armed by the
// next ones, so a burst of input gives one pass, and a program left alone runs none.
//
//   TOrdonnanceurInactivite idle;
//   idle.Procedure = [&] { menus.MettreAJourMenu(); };
//   idle.Demarrer();
//
// Threads: the user-interface thread.

#include <QObject>
#include <QTimer>

#include <functional>

namespace orv {

class TOrdonnanceurInactivite : public QObject
{
public:
    explicit TOrdonnanceurInactivite(QObject* AParent = nullptr);
    ~TOrdonnanceurInactivite() override;

    // The pass; none: nothing runs (the menus clear it while a modal file dialog is open).
    std::function<void()> Procedure;

    // Watches the application's input events and asks a first pass.
    void Demarrer();
    void Arreter();
    // A pass at the next turn of the loop.
    void Demander();
    bool PassePrevue() const { return FMinuterie.isActive(); }
    int NombrePasses() const { return FPasses; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void Passer();

    QTimer FMinuterie;
    bool FDemarre = false;
    bool FDansPasse = false;
    int FPasses = 0;
};

} // namespace orv
