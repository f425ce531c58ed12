#pragma once
// The label print dialog in the print catalogue: its entry under "SPECIAL" (its settings under
// "EtiquettesPublipostage", from which a mail merge prints its labels), opened without object to
// set the sheets up or by a mail merge with its recipients, and its maker in the registry of
// print dialogs over the label world of the open base (none while no base is open).
//
//   DeclarerImpressionsEtiquettes(*catalogue);
//   EnregistrerFicheEtiquettes(registre, [this] { return FMondeImpressionEtiquette.get(); });
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class IMondeImpressionEtiquette;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

inline constexpr char NomClasseFicheImpressionEtiquette[] = "TFicheImpressionEtiquette";

void DeclarerImpressionsEtiquettes(IDefinitionImpressionOV& ACatalogue);
void EnregistrerFicheEtiquettes(TRegistreFichesImpression& ARegistre, std::function<IMondeImpressionEtiquette*()> AMonde);
void RetirerFicheEtiquettes(TRegistreFichesImpression& ARegistre);

} // namespace orv
