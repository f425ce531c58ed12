// The services of this library created over the service list of a stored timetable base: a new
// base gets its blank resource of each kind from the real resource service and its default
// site from the real site service.

#include "services/ressources/ServicesRessourcesOV.h"

#include "core/objet/MetaInfo.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesOV.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "services/base/ServiceOV.h"
#include "services/ressources/ServicesPartitions.h"
#include "storage/baseov/Module.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/TrajetSite.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;

class TDroitsCompletsEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

TEST(ServicesRessourcesOV, UneNouvelleBaseRecoitSesRessourcesVidesDuService)
{
    // The stored layouts of the base's tables (idempotent).
    InitialiserModule_storage_baseov();
    test::TBaseOVNetEssai b;
    // The stand-in of the stored base gives way to the real services.
    b.Liste.DefinirProxy(IServiceRessource::IID, nullptr);
    b.Liste.DefinirProxy(IServiceSite::IID, nullptr);
    b.Liste.DefinirProxy(IServiceStatutProfesseur::IID, nullptr);
    CreerServicesRessources(&b.Liste, b.Net.get(), b.BaseXi.get(), IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsCompletsEssai>()));
    ASSERT_TRUE(b.Liste.ProxyRecense(IServicePartition::IID));

    const IPtr<IErreur> e = b.Nouvelle();
    ASSERT_FALSE(e) << e->GetStrMessage().toStdString();
    TXiRessource* ressources = b.BaseXi->XiRessource();
    for (G genre : {G::Professeur, G::Groupe, G::Classe, G::TD, G::Option, G::Salle}) {
        SCOPED_TRACE(int(genre));
        const uint32_t vide = ressources->NumeroArticleVide(genre);
        ASSERT_NE(vide, 0u);
        EXPECT_EQ(ressources->Get(vide).Genre, genre);
        EXPECT_TRUE(ressources->Get(vide).Nom.isEmpty());
    }
    // The built-in teacher statuses, PEG the default one, come from the real status service.
    EXPECT_GT(b.BaseXi->XiStatutProfesseur()->NombreArticles(), 0u);
    EXPECT_NE(b.BaseXi->XiStatutProfesseur()->NumeroDefaut(), 0u);
    // The blank articles come without satellites: no partition for the blank class.
    EXPECT_EQ(b.BaseXi->XiPartition()->NombreArticles(), 0u);
    // The default site, made by the site service, alone and so without travel entries.
    EXPECT_NE(b.BaseXi->XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site), 0u);
    EXPECT_EQ(b.BaseXi->XiSite()->NombreArticles(), 1u);
    EXPECT_EQ(b.BaseXi->XiTrajetSite()->NombreArticles(), 0u);
}

} // namespace
} // namespace orv
