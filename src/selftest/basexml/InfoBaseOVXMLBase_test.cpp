// The base information taken from a fixture timetable base: its grid, dates, holidays (in date
// order), half-board, pauses and sites with travel times in days and in weeks, written and read
// back as they were.

#include "selftest/basexml/InfoBaseOVXML.h"

#include "domain/matieres/JourFerie.h"
#include "domain/referentiel/Site.h"
#include "domain/temps/ParametresTemps.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/tables/DureeTrajetSite.h"
#include "timetable/tables/TrajetSite.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Wraps one InfoBase element in a fresh document and returns its bytes. Two objects whose bytes
// match hold the same values for everything the element carries, so the test needs no comparison
// field by field.
QByteArray EcrireInfoBase(TInfoBaseOVXML& AInfo)
{
    QDomDocument d = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
    QDomElement racine = d.documentElement();
    QDomElement e = d.createElement(QStringLiteral("InfoBase"));
    racine.appendChild(e);
    // The element is already attached to the root. A QDomElement is a handle on a shared node, so
    // what is written through e shows up in d.
    AInfo.EcrireXML(e);
    return EcrireDocumentBaseXML(d);
}

class InfoBaseDepuisBase : public ::testing::Test
{
protected:
    // The stored layouts of a timetable base.
    void SetUp() override { InitialiserModule_storage_baseov(); }
    // Built with the fixture object, so it exists before SetUp runs and lasts until after the test
    // body.
    test::TGlobalesBaseOVEssai FGlobales;
};

TEST_F(InfoBaseDepuisBase, LaBaseSEcritEtSeRelitTelleQuelle)
{
    test::TBaseOVNetEssai b;
    ASSERT_EQ(b.Nouvelle(), nullptr);
    TBaseXiOV& base = *b.BaseXi;
    // Only the first date is set. The last one is expected 364 days later, on the eve of the
    // anniversary: 31/08/2026 gives 30/08/2027.
    base.ParametresTemps()->FPremiereDate = EncodeDate(2026, 8, 31);
    // The December holiday is created before the November one, so the read list is in date order
    // only if reading sorts it.
    TypeJourFerie f1{0, EncodeDate(2026, 12, 19), EncodeDate(2027, 1, 3)};
    TypeJourFerie f2{0, EncodeDate(2026, 11, 1), EncodeDate(2026, 11, 1)};
    (void)base.XiJourFerie()->CreerCS(f1);
    (void)base.XiJourFerie()->CreerCS(f2);
    TParametresDemiPension& dp = *base.DemiPension();
    dp.FActivation = true;
    dp.FDebut = 8;
    dp.FFin = 11;
    dp.FGenresRessources = TypeGenresRessourcesEx{TypeGenreRessourceEx::ClasseEx};
    TParametresSite& ps = *base.ParametresSite();
    ps.FActivation = TypeGenreActivation::SurPauses;
    // Pause indexes start at 0 here, so index 2 is the third pause, and its place comes back in
    // PausesSites[2].
    ps.FPauseActivation[2] = true;
    ps.FPausePosition[2] = 14;
    // Taken before the annexe is created, so its size is also the index the annexe gets in the
    // zero-based site lists.
    const std::vector<uint32_t> avant = base.XiSite()->NumerosArticles();
    ASSERT_FALSE(avant.empty());
    TypeSite annexe;
    annexe.Nom = QStringLiteral("Annexe");
    const uint32_t nAnnexe = base.XiSite()->CreerCS(annexe);
    // A stay counted in days is stored as a negative number: -2 reads back as Abs_Jours with a
    // Duree of 2. Weeks have constants of their own, and the unit keeps the two apart although
    // both durations are 2.
    TypeTrajetSite jours{0, avant.front(), nAnnexe, -2};
    TypeTrajetSite semaines{0, nAnnexe, avant.front(), cDureeTrajetDeuxSemaines};
    (void)base.XiTrajetSite()->CreerCS(jours);
    (void)base.XiTrajetSite()->CreerCS(semaines);

    TInfoBaseOVXML info;
    info.LireBaseXi(base);
    EXPECT_EQ(info.FPremiereDate.VersQDate(), QDate(2026, 8, 31));
    EXPECT_EQ(info.FDerniereDate.VersQDate(), QDate(2027, 8, 30));
    ASSERT_EQ(info.FJoursFeries.size(), 2u);
    EXPECT_EQ(info.FJoursFeries[0].DateDebut.VersQDate(), QDate(2026, 11, 1));
    EXPECT_TRUE(info.FMaxChangementsConnus);
    const TypeParametresSiteAbs& s = info.FParamSites;
    ASSERT_EQ(s.NomSites.size(), qsizetype(avant.size() + 1));
    EXPECT_EQ(s.NomSites.back(), QStringLiteral("Annexe"));
    const size_t a = 0;
    const size_t n = avant.size();
    // The two directions are separate entries, so the outward trip can be in days and the return
    // in weeks.
    EXPECT_EQ(s.InfoTrajet[a][n].Unite, TypeUniteAbs::Abs_Jours);
    EXPECT_EQ(s.InfoTrajet[a][n].Duree, 2);
    EXPECT_EQ(s.InfoTrajet[n][a].Unite, TypeUniteAbs::Abs_Semaines);
    EXPECT_EQ(s.InfoTrajet[n][a].Duree, 2);

    const QByteArray octets = EcrireInfoBase(info);
    const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(octets);
    ASSERT_TRUE(lu) << lu.Message().toStdString();
    const QDomDocument& d = lu.Valeur();
    TInfoBaseOVXML relue;
    relue.LireXML(d.documentElement().firstChildElement(QStringLiteral("InfoBase")));
    // Equal bytes cover the whole element; the checks after it name a few values so that a failure
    // is easier to place.
    EXPECT_EQ(EcrireInfoBase(relue), octets);
    EXPECT_EQ(relue.FParamSites.InfoTrajet[n][a].Unite, TypeUniteAbs::Abs_Semaines);
    EXPECT_EQ(relue.FParamSites.PausesSites[2], 14u);
    EXPECT_TRUE(relue.FGenresRessources.Contient(TypeGenreRessourceEx::ClasseEx));
    // The limits of site changes are not carried by the document.
    EXPECT_FALSE(relue.FMaxChangementsConnus);
    EXPECT_TRUE(octets.contains("<JourFerie debut=\"01/11/2026\" fin=\"01/11/2026\"/>")) << octets.toStdString();
}

} // namespace
} // namespace orv
