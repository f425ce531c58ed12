#pragma once
// The iCalendar export dialogs in the print catalogue: their entries (the teachers', promotions',
// students' and rooms' tabs followed by "EXPORTICAL" or "EXPORTAUTOMATIQUEICAL", and each of
// these alone for the teachers, under the kinds' settings keys) and their makers in the registry
// of print dialogs, over the world of the open base (none while no base is open: the dialog is
// then not made).
//
//   DeclarerImpressionsExportICAL(*catalogue);
//   EnregistrerFichesExportICAL(registre, [this] { return FMondeExportICAL.get(); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class TMondeExportICAL;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

// The classes of the two dialogs.
inline constexpr char NomClasseFicheExportICAL[] = "TFicheExportICAL";
inline constexpr char NomClasseFicheExportAutomatiqueICAL[] = "TFicheExportAutomatiqueICAL";

void DeclarerImpressionsExportICAL(IDefinitionImpressionOV& ACatalogue);
void EnregistrerFichesExportICAL(TRegistreFichesImpression& ARegistre, std::function<TMondeExportICAL*()> AMonde);
void RetirerFichesExportICAL(TRegistreFichesImpression& ARegistre);

} // namespace orv
