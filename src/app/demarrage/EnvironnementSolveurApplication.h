#pragma once
// What the solver reaches of the running program: the application's exclusive mode (given for
// a long operation and taken back at its end), the connected user's settings of the open base
// (lock states, split fixed courses, public holidays, weights; the defaults without them), and
// the processing of pending events on the program's own main loop, so that timers and repaints
// go on during a long operation.
//
//   TEnvironnementSolveurApplication environnement(application);
//   DefinirEnvironnementSolveur(&environnement);    // start-up
//   DefinirEnvironnementSolveur(nullptr);           // shut-down

#include "solver/placement/EnvironnementSolveur.h"

namespace orv {

class TApplicationCommuneSarvex;

class TEnvironnementSolveurApplication : public TEnvironnementSolveurParDefaut
{
public:
    explicit TEnvironnementSolveurApplication(TApplicationCommuneSarvex& AApplication) : FApplication(AApplication) {}

    [[nodiscard]] bool ChangeModeExclusif(bool AOn) override;
    bool FractionnerCoursFixes() override;
    bool PlacementSurJourFerie() override;
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif() override;
    TypePonderationsCalculateur PonderationsCalculateur() override;
    void TraiterMessagesEnAttente() override;

private:
    TApplicationCommuneSarvex& FApplication;
};

} // namespace orv
