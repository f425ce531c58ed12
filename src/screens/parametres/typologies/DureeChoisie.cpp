#include "screens/parametres/typologies/DureeChoisie.h"

#include "domain/matieres/TypologieCours.h"
#include "screens/parametres/typologies/MondeTypologies.h"
#include "timetable/base/BaseXiOV.h"

#include <cstdint>

namespace orv {

std::optional<TStatut> ModifierDureeChoisie(IMondeTypologies& AMonde, QWidget* AControle,
                                            const TNumerosTypologie& ATypologies)
{
    uint32_t duree = 0;
    if (!AMonde.ChoisirDuree(AControle, duree))
        return std::nullopt;
    TGestionCourant<TypeTypologieCours>* courant = AMonde.Base().XiTypologieCours()->_Courant();
    courant->Sauver();
    const TStatut statut = ModifierDureeTypologiesCours(AMonde.Base(), ATypologies, int32_t(duree));
    (void)courant->Restaurer();
    return statut;
}

} // namespace orv
