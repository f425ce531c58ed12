#pragma once
// The SMS displays in the program: the family of the page of SMS sent ("TFicheOVSMSEnvoye", the
// class the SMS archive displays of the teachers', students' and parents' tabs name) over the
// world of the open base (TMondeSMSEnvoyesProgramme), made when the base has opened and freed
// before it closes; between bases the displays show the registry's labelled placeholder. And the
// world of the SMS writing and sending dialog (TMondeSMSProgramme, a family of no screen of its
// own, added after the template displays' family whose world it reads), with the messaging
// dialogs it hands the absence list: the template choice of both media and the SMS dialog (the
// letters' mail-merge dialog is not offered: told unavailable).
//
//   (void)familles.Ajouter(CreerEcransSMS(registre));
//   auto& sms = familles.Ajouter(CreerMondeSMS([&courriers] { return courriers.Monde(); }));
//   ... CreerEcransAbsences(registre, lignes, masquer, DialoguesMessagesSMS(sms)) ...
//
// Threads: the user-interface thread only.

#include "app/mondes/absences/DialoguesMessagesProgramme.h"
#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

struct IMondeModelesMessages;
class TMondeSMSEnvoyesProgramme;
class TMondeSMSProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeSMSEnvoyesProgramme>> CreerEcransSMS(TRegistreClassesCadres& ARegistre);

// AModeles answers the template displays' world of the open base (null: not yet made).
Possede<TMondeDeBase<TMondeSMSProgramme>> CreerMondeSMS(std::function<IMondeModelesMessages*()> AModeles);

// The template choice over the family's base and the SMS dialog of its world; ASMS outlives
// what it answers.
TDialoguesMessagesProgramme DialoguesMessagesSMS(TMondeDeBase<TMondeSMSProgramme>& ASMS);

} // namespace orv
