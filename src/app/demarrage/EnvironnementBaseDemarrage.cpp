#include "app/demarrage/EnvironnementBaseDemarrage.h"

#include "app/base/EnvironnementBaseClient.h"
#include "data/acces/BaseOuverte.h"
#include "data/basexi/BaseXi.h"
#include "operations/verification/VerificateurBaseOV.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void CompleterEnvironnementBase(TEnvironnementBaseClient& ABase)
{
    // A loaded base's copies of the users follow the users base before anything reads them.
    if (!ABase.SynchroniserUtilisateurs)
        ABase.SynchroniserUtilisateurs = [](const TypeVersion& AVersionLue) {
            TBaseXi* base = BaseXiOuverte();
            IPtr<IServiceAdministreUtilisateur> service =
                base ? DonnerServiceAdministreUtilisateur(base->ListeProxies()) : IPtr<IServiceAdministreUtilisateur>();
            if (!service)
                return;
            TypeVersion version = AVersionLue;
            service->Synchroniser(version);
        };
    // Once its data are read, a base gets the program's verifier, reporting by messages.
    if (!ABase.CreerVerificateur)
        ABase.CreerVerificateur = [](TBaseXiOV& ABaseOV) -> Possede<TVerificateurBase> {
            return Creer<TVerificateurBaseOV>(&ABaseOV, TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
        };
    // A base written by an older version gets the publication of its tabs mended.
    if (!ABase.VerifierPublicationInternet)
        ABase.VerifierPublicationInternet = [](TBaseXiOV& ABaseOV) {
            IPtr<IErreur> rapport;
            TVerificateurBaseOV::VerifierPublicationOnglet(&ABaseOV, rapport);
        };
}

} // namespace orv
