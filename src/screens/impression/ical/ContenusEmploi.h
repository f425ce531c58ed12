#pragma once
// The course contents a resource's timetable offers in its contents tree, shared by the
// timetable print dialogs and the iCalendar export's contents panel.
//
//   AjouterContenusEmploi(choix, TypeGenreRessourceGrilleImp::SalleImp, true, avecSites);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TImpChoixRenduClient;
enum class TypeGenreRessourceGrilleImp : uint8_t;

// "Autres enseignants", "Autres salles"...: the other resources of the printed kind.
QString AutresRessources(const char16_t* ACle, const QString& ADefaut);

// Registers into AChoix the subject, TD, option, course type, weighting, memo, head-count,
// teacher, grouping (but in a grouping's timetable), diploma and room, the printed kind AGenre's
// own named "Autres …" (the promotions' only with AAutresDiplomes), and the site with AAvecSites.
void AjouterContenusEmploi(TImpChoixRenduClient& AChoix, TypeGenreRessourceGrilleImp AGenre, bool AAutresDiplomes,
                           bool AAvecSites);

} // namespace orv
