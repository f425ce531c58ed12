// The base information of the reference base made into a new base file by the program itself:
// the program opens the reference base, a public holiday, the half-board and a second site with
// its travel times are set through the base's services, the information is read, a new base is
// created in a folder of the test's own through the program's file manager and saved; the
// program then opens that file, and its information is the source's, element for element.

#include "selftest/basexml/InfoBaseOVXML.h"

#include "app/demarrage/Module.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "platform/rtl/Exception.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/TrajetSite.h"

#include <QDomDocument>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace orv {
namespace {

QByteArray TexteInfoBase(TInfoBaseOVXML& AInfo)
{
    QDomDocument d = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
    QDomElement racine = d.documentElement();
    QDomElement e = d.createElement(QStringLiteral("InfoBase"));
    racine.appendChild(e);
    AInfo.EcrireXML(e);
    return EcrireDocumentBaseXML(d);
}

// Through the services of the open base, as a user sets them.
void ReglerSource(TBaseXiOV& ABase)
{
    const TListeProxiesServicesInvocables* services = ABase.ListeProxies();
    const TDateTime premiere = ABase.ParametresTemps()->PremiereDate();
    uint32_t ferie = 0;
    DonnerServiceOV<IServiceJourFerie>(services)->Ajouter(premiere + 60.0, premiere + 61.0, ferie);
    IPtr<IServiceDemiPension> dp = DonnerServiceOV<IServiceDemiPension>(services);
    dp->ModifierActivation(true);
    dp->ModifierDebut(8);
    dp->ModifierFin(11);
    IPtr<IServiceSite> sites = DonnerServiceOV<IServiceSite>(services);
    sites->ModifierActivation(static_cast<uint8_t>(TypeGenreActivation::ToutMoment));
    const uint32_t defaut = ABase.XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site);
    uint32_t annexe = 0;
    sites->Creer(QStringLiteral("Ferme des Saules"), 0x00FF8000, false, annexe);
    for (uint32_t n : ABase.XiTrajetSite()->NumerosArticles()) {
        TypeTrajetSite t;
        if (!ABase.XiTrajetSite()->TryGet(n, t))
            continue;
        if (t.NumeroSiteA == defaut && t.NumeroSiteB == annexe)
            sites->ModifierDureeTrajet(n, -1);
        else if (t.NumeroSiteA == annexe && t.NumeroSiteB == defaut)
            sites->ModifierDureeTrajet(n, 30);
    }
}

TEST(InfoBaseNouvelleBase, LaBaseCreeeDepuisLInformationEgaleLaSource)
{
    // The stored layouts and the instantiator of the program's bases.
    InitialiserModule_app_demarrage();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString nouvelle = programme.Dossier.filePath(QStringLiteral("nouvelle.orv"));
    QByteArray source, creee, relue;
    bool cree = false, enregistree = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TInfoBaseOVXML info;
        try {
            ReglerSource(ABase);
            info.LireBase(0);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "source : " << e.what();
            return;
        }
        source = TexteInfoBase(info);
        try {
            cree = info.CreerBase(0, nouvelle);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "création : " << e.what();
            return;
        }
        if (!cree)
            return;
        TInfoBaseOVXML apres;
        apres.LireBase(0);
        creee = TexteInfoBase(apres);
        enregistree = CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(cree) << programme.Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(enregistree) << programme.Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFileInfo::exists(nouvelle));
    // The source holds what the comparison is about.
    EXPECT_TRUE(source.contains("<JourFerie ")) << source.toStdString();
    EXPECT_TRUE(source.contains("<DemiPension ")) << source.toStdString();
    EXPECT_TRUE(source.contains("nom=\"Ferme des Saules\"")) << source.toStdString();
    EXPECT_TRUE(source.contains("unite=\"jours\"")) << source.toStdString();
    EXPECT_EQ(creee.toStdString(), source.toStdString());

    (void)programme.Executer(nouvelle, [&](TNetBaseTrans&, TBaseXiOV&) {
        TInfoBaseOVXML info;
        info.LireBase(0);
        relue = TexteInfoBase(info);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(relue.toStdString(), source.toStdString());
}

} // namespace
} // namespace orv
