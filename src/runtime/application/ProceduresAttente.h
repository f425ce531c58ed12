#pragma once
// The waiting procedures: program-wide, replaceable procedures that run a piece of work while a
// waiting box is shown, plain, with a count of steps, or with a progression the work updates.
// The library's own procedures simply run the work; the product replaces them by the skinned
// waiting box (InstallerProceduresAttenteProduit).
//
//   ExecuterAvecAttenteCompteur(lignes.size(), [&](int32_t restant) { importer(lignes[n - restant]); });

#include "core/objet/IPtr.h"
#include "runtime/application/Progression.h"

#include <cstdint>
#include <functional>

namespace orv {

using TTravailAttente = std::function<void()>;
// Called once per step with the number of steps left, this one included (n, n-1, … 1).
using TTravailEtape = std::function<void(int32_t ARestant)>;
using TTravailProgression = std::function<void(IProgression* AProgression)>;

struct TProceduresAttente
{
    std::function<void(const TTravailAttente&)> Attente;
    std::function<void(int32_t, const TTravailEtape&)> AttenteCompteur;
    std::function<void(const TTravailProgression&)> AttenteProgression;
};

// The procedures in place (the library's until replaced).
TProceduresAttente& ProceduresAttente();
void ReinitialiserProceduresAttente();

void ExecuterAvecAttente(const TTravailAttente& ATravail);
void ExecuterAvecAttenteCompteur(int32_t ANombreEtapes, const TTravailEtape& ATravail);
void ExecuterAvecProgression(const TTravailProgression& ATravail);

// A calculation that must not start again while it runs (the waiting box lets messages through):
// AEnCours is true while ATravail runs behind AAttente, or behind ExecuterAvecProgression when
// AAttente is empty, and false again after, also when the work raised.
void ExecuterCalculAvecProgression(const std::function<void(const TTravailProgression&)>& AAttente,
                                   const TTravailProgression& ATravail, bool& AEnCours);

// One step of a calculation running behind a waiting box: lets the messages through
// (ALaisserPasser, or the application's event loop when empty), advances AProgression by one when
// there is one and answers whether the user asked it to stop.
bool EtapeCalculInterrompue(const std::function<void()>& ALaisserPasser, IProgression* AProgression);

// The waiting window of the operation running behind one, so that code deep inside that
// operation reports progress and polls the interrupt button without being handed the window;
// empty otherwise. The running procedure sets and empties it.
IPtr<IProgression>& ProgressionCourante();

// The product's procedures: each shows a box made by ACreerBoite before the work and hides it
// after (also when the work fails), the box being the current progression meanwhile. The
// counting one gives the box the number of steps as its maximum and shows the count left as
// its value before each step where it is a multiple of ten.
void InstallerProceduresAttenteProduit(std::function<IPtr<IProgression>()> ACreerBoite);

} // namespace orv
