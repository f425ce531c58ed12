/*
 * Builds the columns' context for a screen: the base and the colour and duration choosers are
 * reached through AMonde at each call, while the row lookup, the refresh and the informing come
 * from the caller.
 */
#include "screens/parametres/typologies/ContexteColonnesMonde.h"

#include "runtime/application/Dialogues.h"
#include "screens/parametres/typologies/FicheSelecAppelObligTypeCours.h"
#include "screens/parametres/typologies/MondeTypologies.h"

#include <utility>

namespace orv {

TContexteColonnesTypologies ContexteColonnesDuMonde(IMondeTypologies& AMonde, QWidget& AFenetre,
                                                    std::function<uint32_t(int32_t ARow)> ATypologieDeLigne,
                                                    std::function<void()> ARafraichir,
                                                    std::function<void(const QString& ATexte)> AInformer)
{
    TContexteColonnesTypologies c;
    // AMonde, and AFenetre below, are captured by reference, so both must outlive the context and
    // its copies.
    c.Base = [&AMonde]() -> TBaseXiOV& { return AMonde.Base(); };
    c.TypologieDeLigne = std::move(ATypologieDeLigne);
    c.ChoisirCouleur = [&AMonde](TColor& ACouleur) { return AMonde.ChoisirCouleur(ACouleur); };
    c.ChoisirDuree = [&AMonde, &AFenetre](uint32_t& ADuree) { return AMonde.ChoisirDuree(&AFenetre, ADuree); };
    c.SaisirAppelObligatoire = [](TypeAppelObligTypologieCours& AValeur) { return SaisirAppelObligatoire(AValeur); };
    c.Dialogues = []() -> IDialoguesApplication& { return DonnerDialoguesApplication(); };
    // Moved, as the parameters are the function's own copies; an empty one is allowed, since the
    // columns test it before calling.
    c.Rafraichir = std::move(ARafraichir);
    c.Informer = std::move(AInformer);
    return c;
}

} // namespace orv
