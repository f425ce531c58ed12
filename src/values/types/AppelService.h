#pragma once
// The order in which a service call is marshalled through its parameter descriptions: the
// request carries the incoming parameters in declaration order, the reply the outgoing ones
// from the last to the first. In this single-workstation program the proxies call the service
// object directly; these steps serve to store and send calls and articles in the same form.
//
//   // calling side                              // serving side
//   EcrireRequete(liste, pile, n, f, g1);         LireRequete(liste, f, g2, pileServeur, n);
//                                                 ... the method runs on pileServeur ...
//                                                 EcrireReponse(liste, f2, g2);
//   LireReponse(liste, f2, g1, pile, n);          ViderConteneurs(liste, g2, true);
//   ViderConteneurs(liste, g1, false);
//
// The argument frame (pile) is a block of memory in which each description's FOffset holds the
// value itself, or its address for a parameter passed by reference.

#include "values/types/ParametreServiceInvocable.h"

namespace orv {

void EcrireRequete(TListeInfoParametresServiceInvocable& AListe, void* APile, int32_t ATaillePile,
                   IFormatter* AFormatter, TGestionnaireConteneurs& AGestionnaire);
// Reads the incoming values into containers and points the serving frame at them (by
// reference) or copies them into it.
void LireRequete(TListeInfoParametresServiceInvocable& AListe, IFormatter* AFormatter,
                 TGestionnaireConteneurs& AGestionnaire, void* APile, int32_t ATaillePile);
// The serving side's outgoing values, taken from the frame slots that hold values (those passed
// by reference are already in their containers).
void EcrireReponse(TListeInfoParametresServiceInvocable& AListe, IFormatter* AFormatter,
                   TGestionnaireConteneurs& AGestionnaire, void* APile = nullptr, int32_t ATaillePile = 0);
void LireReponse(TListeInfoParametresServiceInvocable& AListe, IFormatter* AFormatter,
                 TGestionnaireConteneurs& AGestionnaire, void* APile, int32_t ATaillePile);
// Last description first.
void ViderConteneurs(TListeInfoParametresServiceInvocable& AListe, TGestionnaireConteneurs& AGestionnaire,
                     bool ALibererValeurs);

} // namespace orv
