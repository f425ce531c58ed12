#pragma once
// The calendar print dialog in the print catalogue: its entry under "SPECIAL", the display path
// the calendars page prints its detailed calendars through (its settings under "ImpCalendrier"),
// and its maker in the registry of print dialogs over the calendar print world of the open base
// (none while no base is open: the dialog is then not made).
//
//   DeclarerImpressionsCalendriers(*catalogue);
//   EnregistrerFicheCalendriers(registre, [this] { return FMondeImpressionCalendrier.get(); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class IMondeImpressionCalendrier;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

inline constexpr char NomClasseFicheImpCalendrier[] = "TFicheImpCalendrier";

void DeclarerImpressionsCalendriers(IDefinitionImpressionOV& ACatalogue);
void EnregistrerFicheCalendriers(TRegistreFichesImpression& ARegistre, std::function<IMondeImpressionCalendrier*()> AMonde);
void RetirerFicheCalendriers(TRegistreFichesImpression& ARegistre);

} // namespace orv
