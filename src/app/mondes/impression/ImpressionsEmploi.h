#pragma once
// The timetable print dialog in the print catalogue: its entries (the timetable displays of
// teachers, classes, students, groups and rooms, each also a mail print, and the three web
// publication entries) and its maker in the registry of print dialogs, over the world of the
// open base (none while no base is open: the dialog is then not made).
//
//   DeclarerImpressionsEmploi(*catalogue);
//   EnregistrerFicheImpressionEmploi(registre, [this] { return FMondeImpressionEmploi.get(); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class TMondeImpressionEmploiProgramme;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

inline constexpr char NomClasseFicheImpressionEmploi[] = "TFicheImpressionEmploi";

void DeclarerImpressionsEmploi(IDefinitionImpressionOV& ACatalogue);
void EnregistrerFicheImpressionEmploi(TRegistreFichesImpression& ARegistre, std::function<TMondeImpressionEmploiProgramme*()> AMonde);
void RetirerFicheImpressionEmploi(TRegistreFichesImpression& ARegistre);

} // namespace orv
