// What the base information asks of a new base's services, in order, over a fixture base whose
// services record their calls: the first date, the half-board, the holidays, the sites with their
// pauses, the new sites and the travel times encoded in places, days and weeks; the limits of
// site changes a document does not carry are left to the new base.

#include "selftest/basexml/InfoBaseOVXML.h"

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/referentiel/Site.h"
#include "services/referentiel/InterfacesParametres.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/tables/DureeTrajetSite.h"
#include "timetable/tables/TrajetSite.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace orv {
namespace {

// One object stands in for four services and appends its calls to a single list, so the order
// between services can be checked as well as the order within one. Creer also writes to the
// fixture base, because ModifierDureeTrajet later looks up the entries and site names there.
class TServicesEnregistres : public TObjetInterfacable,
                             public virtual IServiceParametresTemps,
                             public virtual IServiceDemiPension,
                             public virtual IServiceJourFerie,
                             public virtual IServiceSite
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceParametresTemps, IServiceDemiPension, IServiceJourFerie, IServiceSite)
    explicit TServicesEnregistres(TBaseXiOV* ABase) : FBase(ABase) {}

    void ModifierPremiereDate(const TDateTime& ADate) override
    {
        Appels << QStringLiteral("PremiereDate ") + ADate.VersQDate().toString(Qt::ISODate);
    }
    // The bool overload belongs to the half-board; the uint8_t overload further down belongs to
    // the sites. The argument type alone tells them apart, hence the different prefixes in the
    // record.
    void ModifierActivation(bool A) override { Appels << QStringLiteral("DP %1").arg(int(A)); }
    void ModifierDebut(uint32_t A) override { Appels << QStringLiteral("DP debut %1").arg(A); }
    void ModifierFin(uint32_t A) override { Appels << QStringLiteral("DP fin %1").arg(A); }
    void ModifierDureeService(uint32_t A) override { Appels << QStringLiteral("DP duree %1").arg(A); }
    void ModifierGenresRessources(const TypeGenresRessourcesEx& A) override
    {
        // Records only whether ClasseEx is in the set: 1 when it is, 0 when not. Other kinds leave
        // no trace in the list.
        Appels << QStringLiteral("DP genres %1").arg(int(A.Contient(TypeGenreRessourceEx::ClasseEx)));
    }
    void ModifierRegroupementAutourDP(bool A) override { Appels << QStringLiteral("DP regroupement %1").arg(int(A)); }
    void ModifierEspacementMinimumClasse(uint32_t A) override { Appels << QStringLiteral("DP classe %1").arg(A); }
    void ModifierEspacementMinimumProfesseur(uint32_t A) override { Appels << QStringLiteral("DP prof %1").arg(A); }
    void ModifierPlaceDemiJournee(uint32_t A) override { Appels << QStringLiteral("DP demi %1").arg(A); }
    // The half-board pause calls are not recorded, so they never appear in the compared list.
    void ModifierPauseActive(int32_t, bool) override {}
    void ModifierPausePlace(int32_t, uint32_t) override {}
    void Ajouter(const TDateTime& ADebut, const TDateTime& AFin, uint32_t& ANumeroCree) override
    {
        Appels << QStringLiteral("Ferie %1 %2").arg(ADebut.VersQDate().toString(Qt::ISODate),
                                                    AFin.VersQDate().toString(Qt::ISODate));
        // The output number is the same for each holiday, and nothing is stored in the base.
        ANumeroCree = 1;
    }
    // A new site gets a travel entry to and from every site already there.
    void Creer(const QString& ANom, int32_t, bool, uint32_t& ANumero) override
    {
        Appels << QStringLiteral("Site ") + ANom;
        // The existing numbers are listed before the new site is added, so that the site does not
        // get an entry to itself.
        const std::vector<uint32_t> avant = FBase->XiSite()->NumerosArticles();
        TypeSite s;
        s.Nom = ANom;
        ANumero = FBase->XiSite()->CreerCS(s);
        // Two entries for each earlier site, one per direction, with a duration of 0. Starting
        // from one site, Annexe adds two entries and Ferme, which finds two sites, adds four.
        for (uint32_t autre : avant) {
            TypeTrajetSite aller{0, autre, ANumero, 0};
            TypeTrajetSite retour{0, ANumero, autre, 0};
            (void)FBase->XiTrajetSite()->CreerCS(aller);
            (void)FBase->XiTrajetSite()->CreerCS(retour);
        }
    }
    void CreerTrajet(uint32_t, uint32_t, int32_t, uint32_t&) override {}
    void ModifierNom(uint32_t, const QString&) override {}
    void ModifierCouleur(uint32_t, int32_t) override {}
    void ModifierSiteParDefaut(uint32_t) override {}
    void Supprimer(uint32_t) override {}
    void ModifierDureeTrajet(uint32_t ATrajet, int32_t ADuree) override
    {
        // The entry gives the two site numbers, and the record uses their names so that the
        // expected list does not depend on numbering. The duration is recorded only; the entry in
        // the base keeps its 0.
        TypeTrajetSite t;
        (void)FBase->XiTrajetSite()->TryGet(ATrajet, t);
        Appels << QStringLiteral("Trajet %1>%2 %3")
                      .arg(FBase->XiSite()->GetNom(t.NumeroSiteA), FBase->XiSite()->GetNom(t.NumeroSiteB))
                      .arg(ADuree);
    }
    // The value is recorded as a number: a document with a pause is expected to give 2 here.
    void ModifierActivation(uint8_t A) override { Appels << QStringLiteral("Sites %1").arg(A); }
    void ModifierActivationPause(int32_t P, bool A) override { Appels << QStringLiteral("Pause %1 %2").arg(P).arg(int(A)); }
    void ModifierPositionPause(int32_t P, uint32_t A) override { Appels << QStringLiteral("Place %1 %2").arg(P).arg(A); }
    void ModifierMaxChangementsProf(uint32_t A) override { Appels << QStringLiteral("MaxProf %1").arg(A); }
    void ModifierMaxChangementsEleves(uint32_t A) override { Appels << QStringLiteral("MaxEleves %1").arg(A); }

    // Shared by the four interfaces, in order of arrival.
    QStringList Appels;

private:
    // A plain pointer that this object does not free, so the base must outlive the calls made to
    // the services.
    TBaseXiOV* FBase;
};

class InfoBaseCreation : public ::testing::Test
{
protected:
    void SetUp() override { InitialiserModule_storage_baseov(); }
    test::TGlobalesBaseOVEssai FGlobales;
};

TEST_F(InfoBaseCreation, LesReglagesDuDocumentPassentParLesServicesDeLaNouvelleBase)
{
    test::TBaseOVNetEssai b;
    ASSERT_EQ(b.Nouvelle(), nullptr);
    TBaseXiOV& base = *b.BaseXi;
    IPtr<TServicesEnregistres> services = CreerPartage<TServicesEnregistres>(&base);
    // Each interface identifier gets a proxy of its own, but the four proxies lead to the same
    // recorder. Code that asks the base for a service therefore ends up in Appels.
    for (const TGUID& iid : {IServiceParametresTemps::IID, IServiceDemiPension::IID, IServiceJourFerie::IID,
                             IServiceSite::IID}) {
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(iid);
        // The object has several interface bases, so the cast names the one to pass; the same
        // pointer is given whatever the identifier.
        p->SetServiceImpl(static_cast<IServiceSite*>(services.get()));
        b.Liste.DefinirProxy(iid, p.get());
    }
    const std::vector<uint32_t> sites = base.XiSite()->NumerosArticles();
    // The expected calls rest on exactly one site being there: site 1 of the document falls on it,
    // and sites 2 and 3 have to be created.
    ASSERT_EQ(sites.size(), 1u);
    const QString premier = base.XiSite()->GetNom(sites.front());

    QDomDocument d;
    // The first site takes the name already in the base. Sites 1 and 2 refer to sites 2 and 3
    // before those elements appear, so a reference must be accepted ahead of its target. Site 3
    // has no travel times.
    ASSERT_TRUE(d.setContent(
        QStringLiteral("<InfoBase joursouvres=\"1..5\" placesparheure=\"2\" heuresparjour=\"10\" "
                       "premieredate=\"31/08/2026\" dernieredate=\"30/08/2027\">"
                       "<JourFerie debut=\"01/11/2026\" fin=\"01/11/2026\"/>"
                       "<DemiPension debut=\"8\" fin=\"11\" genre=\"ClasseEx\"/>"
                       "<Sites><Pause id=\"3\" place=\"14\"/>"
                       "<Site id=\"1\" nom=\"%1\"><TrajetSites ref=\"2\" unite=\"place\" duree=\"3\"/></Site>"
                       "<Site id=\"2\" nom=\"Annexe\"><TrajetSites ref=\"1\" unite=\"jours\" duree=\"2\"/>"
                       "<TrajetSites ref=\"3\" unite=\"semaines\" duree=\"2\"/></Site>"
                       "<Site id=\"3\" nom=\"Ferme\"/></Sites></InfoBase>")
            .arg(premier)));
    TInfoBaseOVXML info;
    // InfoBase is the root here, so the document element is passed directly.
    info.LireXML(d.documentElement());
    info.AppliquerABase(base);
    // The sites are created before the travel calls, since each call needs an entry with both
    // ends. Three places at two per hour give 3 × 30 = 90, two days give -2, and two weeks give
    // the constant. The existing site is not created again, pauses 1 and 2 get no call, and
    // neither do site pairs without a travel time. Half-board attributes left out of the document
    // are sent as 0. No MaxProf or MaxEleves appears, because the document does not carry them.
    EXPECT_EQ(services->Appels,
              (QStringList{QStringLiteral("PremiereDate 2026-08-31"), QStringLiteral("DP 1"), QStringLiteral("DP debut 8"),
                           QStringLiteral("DP fin 11"), QStringLiteral("DP duree 0"), QStringLiteral("DP genres 1"),
                           QStringLiteral("DP regroupement 0"), QStringLiteral("DP classe 0"), QStringLiteral("DP prof 0"),
                           QStringLiteral("DP demi 0"), QStringLiteral("Ferie 2026-11-01 2026-11-01"),
                           QStringLiteral("Sites 2"), QStringLiteral("Pause 3 1"), QStringLiteral("Place 3 14"),
                           QStringLiteral("Site Annexe"), QStringLiteral("Site Ferme"),
                           QStringLiteral("Trajet %1>Annexe 90").arg(premier), QStringLiteral("Trajet Annexe>%1 -2").arg(premier),
                           QStringLiteral("Trajet Annexe>Ferme %1").arg(cDureeTrajetDeuxSemaines)}))
        << services->Appels.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orv
