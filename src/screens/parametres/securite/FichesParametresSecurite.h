#pragma once
// Registers the settings pages of the base's keeping (automatic backup, journals, teachers'
// password length) and of the apprenticeship-centre statuses under their class names, made over
// the worlds handed in, so that the settings window shows them on their tabs.
//
//   EnregistrerFichesParametresSecurite(TRegistreClassesCadres::Programme(), *FMonde, *FMondeStatuts);

namespace orv {

class IMondeParametresSecurite;
class IMondeStatutsEnseignants;
class TRegistreClassesCadres;

// The worlds outlive the registrations.
void EnregistrerFichesParametresSecurite(TRegistreClassesCadres& ARegistre, IMondeParametresSecurite& AMonde,
                                         IMondeStatutsEnseignants& AMondeStatuts);
// Withdraws them, before their world goes.
void RetirerFichesParametresSecurite(TRegistreClassesCadres& ARegistre);

} // namespace orv
