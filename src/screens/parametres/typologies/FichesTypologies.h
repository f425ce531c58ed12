#pragma once
// Registers the course-type screens under their class names, made over the world handed in: the
// course types page of the settings window and the frame of the tabs' "PRESENCE" display.
//
//   EnregistrerFichesTypologies(TRegistreClassesCadres::Programme(), *FMonde);

namespace orv {

class IMondeTypologies;
class TRegistreClassesCadres;

// AMonde outlives the registrations.
void EnregistrerFichesTypologies(TRegistreClassesCadres& ARegistre, IMondeTypologies& AMonde);
// Withdraws them, before their world goes.
void RetirerFichesTypologies(TRegistreClassesCadres& ARegistre);

} // namespace orv
