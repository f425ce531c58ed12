/*
 * Assembles a working import base from an empty one: transactions, a service list, then the
 * services, under a user who holds every right. The base is given its transactions and its list
 * before the services are created over them. The destructor detaches both again, because the base
 * knows them by plain pointers.
 */
#include "exchange/ov/testing/BaseImportOVEssai.h"

#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "services/base/ServiceOV.h"
#include "services/calendrier/ServicesCalendrierOV.h"
#include "services/cursus/ServicesCursusOV.h"
#include "services/modeles/ImplServicePonderation.h"
#include "services/modeles/ImplServiceTypologieCours.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv::test {

namespace {

// Every right of the connected user.
class TDroitsImportEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

} // namespace

// Vide is declared before Base and Transactions, so its base exists when both initialisers read
// it.
TBaseImportOVEssai::TBaseImportOVEssai() : Base(Vide.Base), Transactions(CreerPartage<TBaseTransEssai>(Vide.Base))
{
    TSetupBaseXi::SetBaseTrans(Base, IPtr<IBaseTrans>(Transactions.get()));
    TSetupBaseXi::SetListeProxies(Base, &Liste);
    const IPtr<ISourceDroitsUtilisateur> droits(CreerPartage<TDroitsImportEssai>());
    // The resource services first: the services of the kinds of resource give way to them.
    CreerServicesRessources(&Liste, nullptr, Base, droits);
    CreerServicesReferentiel(&Liste, nullptr, Base, droits);
    CreerServicesCalendrier(&Liste, nullptr, Base, droits);
    CreerServicesCursus(&Liste, nullptr, Base, droits);
    (void)CreerPartage<TServicePonderation>(&Liste, nullptr, Base);
    (void)CreerPartage<TServiceTypologieCours>(&Liste, nullptr, Base);
    EnregistrerService<IServiceEleve>(Liste, CreerPartage<TServiceElevesRetraitEssai>(Base));
}

TBaseImportOVEssai::~TBaseImportOVEssai()
{
    // The list is emptied while the base still has its transactions. The two pointers are then
    // cleared because Liste and Transactions are destroyed before Vide, which is declared first
    // and so goes last.
    Liste.Vider();
    TSetupBaseXi::SetListeProxies(Base, nullptr);
    TSetupBaseXi::SetBaseTrans(Base, nullptr);
}

} // namespace orv::test
