#pragma once
// The two small modal windows that ask the user for one value: a whole number within bounds
// (the number of lessons, a number of days, a number of copies...) and one line of text,
// masked or not (a password, a connection identifier).
//
//   int32_t nombre = 12;
//   if (SaisirNombreDansFenetre(Txt_(u"SupConstAffecter"), libelle, nombre, false, false, 0, 999) == mrOk) ...
//   QString motDePasse;
//   if (SaisirTexteDansFenetre(titre, 30, libelle, true, motDePasse)) ...
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

// The modal result (1: OK). AValeur receives the window's value in every case (callers use it
// only on OK). AValeurMultiple: the value stands for several different ones and shows as "XXX"
// until the user enters one.
int32_t SaisirNombreDansFenetre(const QString& ATitre, const QString& ALibelle, int32_t& AValeur, bool AValeurMultiple,
                                bool ASigne, int32_t AMin, int32_t AMax);

// True when the user validated, ATexte then the edit's content; false otherwise (Cancel,
// Escape, the title's close button), ATexte unchanged. ALongueurMax 0: no limit.
bool SaisirTexteDansFenetre(const QString& ATitre, int32_t ALongueurMax, const QString& ALibelle, bool AMotDePasse,
                            QString& ATexte);

} // namespace orv
