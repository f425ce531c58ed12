// The local services of a base: every service of this build found by its interface, the
// resource service answering for its own interface, nothing once the list is emptied, and a
// service that cannot be made leaving nothing behind.

#include "app/base/ProxiesServicesLocauxOV.h"

#include "app/base/Module.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServiceModeleCours.h"
#include "business/services/ServicesRessources.h"
#include "core/serialisation/NetException.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "services/ressources/ServiceRessourceOV.h"
#include "services/ressources/ServiceSalle.h"
#include "services/ressources/ServicesPartitions.h"
#include "storage/cursus/ServiceMatiere.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <set>
#include <typeinfo>
#include <vector>

using namespace orv;
using namespace orv::test;

namespace {

class ServicesLocaux : public ::testing::Test
{
protected:
    ServicesLocaux()
        : Connecte(CreerPartage<TUtilisateurConnecteFactice>()), BaseXi(TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get()))
    {
    }

    TGlobalesBaseOVEssai Globales;
    IPtr<TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiOV> BaseXi;
};

// A service that counts the living ones, registered under a GUID of its own.
struct TServiceCompte : TObjetInterfacable
{
    static inline int Vivants = 0;
    TServiceCompte() { ++Vivants; }
    ~TServiceCompte() override { --Vivants; }
};

constexpr TGUID GuidCompte = TGUID::Parse("{6C1B7A52-0E1D-4C8F-9B2A-3D4E5F607182}");

TypeLigneServiceLocal LigneCompte()
{
    return {QStringLiteral("IServiceCompte"), {GuidCompte}, [](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXi*) {
                IPtr<TServiceCompte> s = CreerPartage<TServiceCompte>();
                IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
                p->SetService(GuidCompte);
                p->SetServiceImpl(s.get());
                AListe->DefinirProxy(GuidCompte, p.get());
            }};
}

} // namespace

TEST_F(ServicesLocaux, ChaqueServiceDeCetteVersionEstTrouve)
{
    // Every interface of the edition is named by one row, once.
    std::set<TGUID> interfaces;
    size_t nombre = 0;
    for (const TypeLigneServiceLocal& ligne : LignesServicesLocauxOV()) {
        nombre += ligne.Interfaces.size();
        interfaces.insert(ligne.Interfaces.begin(), ligne.Interfaces.end());
    }
    EXPECT_EQ(nombre, 65u);
    EXPECT_EQ(interfaces.size(), nombre);

    // The course-side rows and the resource services (the whole order is made on a base object
    // by the program's start-up tests).
    std::vector<TypeLigneServiceLocal> lignes;
    for (const TypeLigneServiceLocal& ligne : LignesServicesLocauxOV())
        if (ligne.Interface == QLatin1String("IServiceCours") || ligne.Interface == QLatin1String("IServiceModeleCours") ||
            ligne.Interface == QLatin1String("IServicePonderation") || ligne.Interface == QLatin1String("IServiceRessource"))
            lignes.push_back(ligne);
    ASSERT_EQ(lignes.size(), 4u);
    Possede<TProxiesServicesLocauxOV> liste = TProxiesServicesLocauxOV::Creer(nullptr, BaseXi.get(), lignes);
    const TGUID trouves[] = {IServiceClasse::IID,   IServiceCours::IID,     IServiceModeleCours::IID,
                             IServiceOption::IID,   IServicePartition::IID, IServicePonderation::IID,
                             IServiceProfesseur::IID, IServiceRessource::IID, IServiceSalle::IID,
                             IServiceSite::IID,     IServiceStatutProfesseur::IID, IServiceTD::IID,
                             IServiceGroupe::IID};
    for (const TGUID& g : trouves)
        EXPECT_TRUE(liste->ProxyRecense(g)) << g.ToString().toStdString();
    EXPECT_EQ(liste->NombreProxies(), int32_t(std::size(trouves)));
    // The resource interface is served by the resource service, not by one of its subclasses.
    IPtr<IInterface> ressource = liste->DonnerService(IServiceRessource::IID);
    ASSERT_TRUE(ressource);
    const TObject& objetRessource = *dynamic_cast<TObject*>(ressource.get());
    EXPECT_EQ(typeid(objetRessource), typeid(TServiceRessource));
    IPtr<IInterface> salle = liste->DonnerService(IServiceSalle::IID);
    ASSERT_TRUE(salle);
    const TObject& objetSalle = *dynamic_cast<TObject*>(salle.get());
    EXPECT_EQ(typeid(objetSalle), typeid(TServiceSalle));
    // A service whose row was not made is not found.
    EXPECT_FALSE(liste->ProxyRecense(IServiceMatiere::IID));

    // Closing the base empties the list.
    liste->Vider();
    EXPECT_FALSE(liste->ProxyRecense(IServiceCours::IID));
}

TEST_F(ServicesLocaux, LesServicesVontAvecLaListe)
{
    {
        Possede<TProxiesServicesLocauxOV> premiere =
            TProxiesServicesLocauxOV::Creer(nullptr, BaseXi.get(), {LigneCompte()});
        EXPECT_EQ(TServiceCompte::Vivants, 1);
        Possede<TProxiesServicesLocauxOV> seconde =
            TProxiesServicesLocauxOV::Creer(nullptr, BaseXi.get(), {LigneCompte()});
        EXPECT_EQ(TServiceCompte::Vivants, 2);
        // A second opening replaces the first list, and its services with it.
        premiere = std::move(seconde);
        EXPECT_EQ(TServiceCompte::Vivants, 1);
    }
    EXPECT_EQ(TServiceCompte::Vivants, 0);
}

TEST_F(ServicesLocaux, UnServiceImpossibleNeLaisseRienDerriereLui)
{
    const TypeLigneServiceLocal echec{QStringLiteral("IServiceEnPanne"), {},
                                      [](TListeProxiesServicesInvocables*, TNetBase*, TBaseXi*) {
                                          throw Exception(QStringLiteral("table absente"));
                                      }};
    try {
        (void)TProxiesServicesLocauxOV::Creer(nullptr, BaseXi.get(), {LigneCompte(), echec, LigneCompte()});
        ADD_FAILURE() << "la création aurait dû échouer";
    } catch (const EExceptionNet& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le service IServiceEnPanne n'a pas pu être créé : table absente"));
    }
    EXPECT_EQ(TServiceCompte::Vivants, 0);
}
