#include "screens/messagerie/email/LotCourriersEmail.h"

#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/envoi/EnvoiCourriersHtmlOV.h"
#include "platform/rtl/Exception.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/email/EnvoiMail.h"
#include "screens/messagerie/email/Messages.h"
#include "screens/messagerie/email/MondeEmail.h"

#include <exception>
#include <optional>

namespace orv {

bool EnvoyerLotCourriersEmail(IMondeEmail& AMonde,
                              const std::function<bool(TEnvoiCourriersImagesHtml&, int&)>& ARemplir,
                              const TListeDestinataires* AResultatPremier, const TListeDestinataires* AResultatEleves)
{
    AMonde.AfficherProgression(email::TxtEnvoiEmail());
    bool poursuivi = true;
    bool interrompu = false;
    int ajoutes = 0;
    std::optional<TStatutOu<TResultatEnvoiCourriersHtml>> resultat;
    bool annule = false;
    try {
        TEnvoiCourriersImagesHtml lot(TEnvoiCourriersHtmlOV::NomApplication(), TEnvoiCourriersHtmlOV::NomProduitEtVersion(),
                                      AMonde.DemandeParametresSmtp());
        poursuivi = ARemplir(lot, ajoutes);
        // An empty batch is not sent: the mail layer would refuse it as an error, after the
        // user's own No or when nobody had an address.
        if (ajoutes > 0) {
            resultat = lot.EnvoyerTout();
            annule = lot.Interrompu();
        }
    } catch (const EEnvoiCourriersAnnule&) {
        // The user gave up completing the settings: nothing was sent, nothing to tell.
        interrompu = true;
    } catch (const Exception& e) {
        AMonde.Alerter(e.Message());
        interrompu = true;
    } catch (const std::exception& e) {
        AMonde.Alerter(QString::fromUtf8(e.what()));
        interrompu = true;
    }
    AMonde.MasquerProgression();
    if (resultat) {
        TEnvoiMail::AfficherResultat(AMonde, *resultat, annule, AResultatPremier, AResultatEleves);
    } else if (!interrompu && ajoutes == 0 && poursuivi) {
        AMonde.Informer(Txt_(u"SupMailAucunDestinataireAvecAdresse"));
    }
    return poursuivi;
}

} // namespace orv
