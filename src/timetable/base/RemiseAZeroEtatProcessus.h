#pragma once
// The reset phase of the module initialisers: the process-wide state that the timetable base and
// the layers around it keep, put back as the program starts with it:
//   - the list of open bases (its bases, its globals manager, its instantiator, the current
//     rank) and the current base (DonnerBaseXiOVCourante, BaseXiOuverte());
//   - the former grid of a conversion to another time grid and the suspension of the stamping
//     of course changes;
//   - the extension registry, and the news service's factory;
//   - the state the layers above registered with AjouterRemiseAZeroEtatProcessus (the compacting
//     lock of the business rules, the caches of the screens…).
// Whoever runs several sessions in one process (the test support between two tests) calls
// RemettreAZeroEtatProcessus; the program itself starts with this state and never needs it.

namespace orv {

// Layers above the timetable base that keep process-wide state register its reset here, from
// their module initialiser (once; a second registration of one function is ignored). The resets
// run in the order of registration, after the timetable base's own.
void AjouterRemiseAZeroEtatProcessus(void (*ARemettreAZero)());

void RemettreAZeroEtatProcessus();

} // namespace orv
