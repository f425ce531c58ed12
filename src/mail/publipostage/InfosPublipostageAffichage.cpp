/*
 * Keeps row numbers and owned objects in two arrays indexed by the filter's ordinal, which must
 * therefore be 0 to 2. The set of available filters is separate: filling a slot does not change
 * it, and a display with fewer filters narrows it through SetFiltre.
 */
#include "mail/publipostage/InfosPublipostageAffichage.h"

namespace orv {

TInfosPublipostageAffichage::TInfosPublipostageAffichage(TypeMediaMessage AMediaMessage)
    : FMediaMessage(AMediaMessage)
{
    FFiltre.Inclure(TypeFiltrageAffichage::FA_Selection);
    FFiltre.Inclure(TypeFiltrageAffichage::FA_Extraction);
    FFiltre.Inclure(TypeFiltrageAffichage::FA_Tous);
}

void TInfosPublipostageAffichage::SetDonneesPourFiltreAffichage(TypeFiltrageAffichage AFiltre,
                                                                const std::vector<uint32_t>& ANumeros)
{
    // The numbers are copied, replacing the former list of that filter.
    FListDonnees[static_cast<size_t>(AFiltre)] = ANumeros;
}

void TInfosPublipostageAffichage::SetDataPourFiltreAffichage(TypeFiltrageAffichage AFiltre, Possede<TObject> AData)
{
    FListData[static_cast<size_t>(AFiltre)] = std::move(AData);
}

const std::vector<uint32_t>& TInfosPublipostageAffichage::GetDonneesPourFiltreAffichage(TypeFiltrageAffichage AFiltre) const
{
    return FListDonnees[static_cast<size_t>(AFiltre)];
}

TObject* TInfosPublipostageAffichage::GetDataPourFiltreAffichage(TypeFiltrageAffichage AFiltre) const
{
    // The pointer is only lent, and dies when another object is set for the same filter.
    return FListData[static_cast<size_t>(AFiltre)].get();
}

} // namespace orv
