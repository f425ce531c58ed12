#pragma once
// What the solver needs of the layers above it, reached through one process-wide object that
// those layers install: the application's exclusive mode, the processing weeks of the user
// (the weeks of kind "séance"), the user's settings read by the placement and the search, the
// naming of the user operation under way, the processing of pending events while a long
// operation holds the user-interface thread, and the deselection of the lines of the list of
// courses. Until a layer installs its own, a default object answers: exclusive mode granted,
// every week processed, the default calculator weighting, no fixed course split, no placement
// on public holidays, no locked state, pending events processed by the process-wide event
// processing (platform/system/MessagesEnAttente.h), and nothing to do for the rest.
//
//   DefinirEnvironnementSolveur(&monEnvironnement);   // the application, at start-up
//   DonnerEnvironnementSolveur().DomaineTraitement();
//   DefinirEnvironnementSolveur(nullptr);              // back to the default object
//
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "domain/enums/Enumerations.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

namespace orv {

class IEnvironnementSolveur
{
public:
    IEnvironnementSolveur() = default;
    virtual ~IEnvironnementSolveur() = default;
    IEnvironnementSolveur(const IEnvironnementSolveur&) = delete;
    IEnvironnementSolveur& operator=(const IEnvironnementSolveur&) = delete;

    // The application object: false when exclusive mode is refused.
    [[nodiscard]] virtual bool ChangeModeExclusif(bool AOn) = 0;
    // The processing weeks of kind "séance".
    virtual TypeDomaine DomaineTraitement() = 0;
    // User settings.
    virtual bool FractionnerCoursFixes() = 0;
    virtual bool PlacementSurJourFerie() = 0;
    virtual TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif() = 0;
    virtual TypePonderationsCalculateur PonderationsCalculateur() = 0;
    // The user operation of the following changes, for the connected user's copy.
    virtual void SetOperation(TypeOperationUtilisateur AOperation) = 0;
    // Lets the application process pending events (and its hooks around them).
    virtual void TraiterMessagesEnAttente() = 0;
    // Deselects the lines of the current list when it is the list of courses.
    virtual void DeselectionnerListeCours() = 0;
};

class TEnvironnementSolveurParDefaut : public IEnvironnementSolveur
{
public:
    [[nodiscard]] bool ChangeModeExclusif(bool) override { return true; }
    TypeDomaine DomaineTraitement() override { return DomainePlein; }
    bool FractionnerCoursFixes() override { return false; }
    bool PlacementSurJourFerie() override { return false; }
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif() override { return {}; }
    TypePonderationsCalculateur PonderationsCalculateur() override;
    void SetOperation(TypeOperationUtilisateur) override {}
    void TraiterMessagesEnAttente() override;
    void DeselectionnerListeCours() override {}
};

// The installed object, the default one when none is.
IEnvironnementSolveur& DonnerEnvironnementSolveur();
// Not owned; nullptr puts the default object back.
void DefinirEnvironnementSolveur(IEnvironnementSolveur* AEnvironnement);

// The lock states of the settings as the one-byte flags PoserCours takes.
uint8_t FlagsEtatsVerrouillage(const TypeEnsembleEtatCours& AEtats);

} // namespace orv
