#pragma once
// What the services make of the values typed or pasted for a person or a resource before they
// store them: a name is trimmed and its control characters (a pasted tab or line break) blanked,
// and a name the user must give is refused empty; an e-mail address holds an "@" between a name
// and a domain; a date of birth lies between 1900 and today. The screens tell the refusal the
// service raises (ResultatsBaseOV.h), with its reason.
//
//   const QString nom = NomSaisi(ANom);
//   if (nom.isEmpty()) Refuser<TResultatBaseNomObligatoire>();
//
// Threads: plain functions.

#include "platform/rtl/DateTime.h"

#include <QString>

namespace orv {

// The text trimmed, each control character (category Cc: tab, line breaks...) made a blank.
QString NomSaisi(const QString& ATexte);

// An address to store: empty (none), or one "@" with something on each side and no blank or
// control character.
bool EmailPlausible(const QString& AEmail);

// No date (0), or a day from 1 January 1900 to AAujourdhui.
bool DateNaissancePlausible(TDateTime ADate, TDateTime AAujourdhui);

} // namespace orv
