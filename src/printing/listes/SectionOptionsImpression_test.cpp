// The print section of the user's settings file: the alert written and read back, what else the
// tree holds kept through a reading and a writing, the defaults put back, and a damaged section
// refused with the defaults kept.

#include "printing/listes/SectionOptionsImpression.h"

#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurTLV.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Encodage.h"
#include "printing/options/OptionsImpressionCommun.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

QByteArray EcrireSectionImpression(TSectionOptionsImpression& ASection)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    ASection.Ecrire(&f);
    return flux.Donnees();
}

bool LireSectionImpression(TSectionOptionsImpression& ASection, const QByteArray& AOctets)
{
    TMemoryStream flux(AOctets);
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    return ASection.Lire(&f, TypeVersionParametres{8, 0, 99, 0});
}

// A tree as another version wrote it: the common options and a dialog's own settings.
QByteArray ArbreAvecReglagesDialogue()
{
    TProprietes arbre;
    arbre.Affecter(QStringLiteral("PropsImpression.PropsImpressionCommunes.AlerteImpression.Declencher"),
                   TypeValeurProp::DepuisBoolean(true));
    arbre.Affecter(QStringLiteral("PropsImpression.PropsImpressionCommunes.AlerteImpression.Limite"),
                   TypeValeurProp::DepuisInteger(40));
    arbre.Affecter(QStringLiteral("PropsImpression.ImpListeSalles.Orientation"), TypeValeurProp::DepuisInteger(2));
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    TSauvegardeurTLV::EcrireTLV(&arbre, &tampon);
    return tampon.data();
}

} // namespace

TEST(SectionOptionsImpression, LAlerteEstRelue)
{
    TOptionsImpressionCommunOV options;
    options.DeclencherAlerteImpression = true;
    options.LimiteAlerteImpression = 250;
    TSectionOptionsImpression section(options);
    const QByteArray octets = EcrireSectionImpression(section);

    TOptionsImpressionCommunOV relues;
    TSectionOptionsImpression lecture(relues);
    ASSERT_TRUE(LireSectionImpression(lecture, octets));
    EXPECT_TRUE(relues.DeclencherAlerteImpression);
    EXPECT_EQ(relues.LimiteAlerteImpression, 250);
    // The engine's keys are not the program's: no folder is written.
    EXPECT_FALSE(octets.contains("RepertoirePDF"));
}

TEST(SectionOptionsImpression, CeQueLArbreTientDAutreEstGarde)
{
    TOptionsImpressionCommunOV options;
    TSectionOptionsImpression section(options);
    ASSERT_TRUE(LireSectionImpression(section, ArbreAvecReglagesDialogue()));
    EXPECT_TRUE(options.DeclencherAlerteImpression);
    EXPECT_EQ(options.LimiteAlerteImpression, 40);
    options.LimiteAlerteImpression = 60;
    const QByteArray octets = EcrireSectionImpression(section);

    TProprietes relu;
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    (void)TSauvegardeurTLV::LireTLV(relu, &tampon);
    EXPECT_EQ(relu.Get(QStringLiteral("PropsImpression.ImpListeSalles.Orientation"), int32_t(0)), 2);
    EXPECT_EQ(relu.Get(QStringLiteral("PropsImpression.PropsImpressionCommunes.AlerteImpression.Limite"), int32_t(0)),
              60);
}

TEST(SectionOptionsImpression, LesDefautsSontRemis)
{
    TOptionsImpressionCommunOV options;
    TSectionOptionsImpression section(options);
    ASSERT_TRUE(LireSectionImpression(section, ArbreAvecReglagesDialogue()));
    section.Reinitialiser();
    EXPECT_FALSE(options.DeclencherAlerteImpression);
    EXPECT_EQ(options.LimiteAlerteImpression, 100);
    // Nothing of the tree read before is written any more.
    EXPECT_FALSE(EcrireSectionImpression(section).contains("ImpListeSalles"));
    // An empty section changes nothing.
    EXPECT_TRUE(LireSectionImpression(section, QByteArray()));
    EXPECT_EQ(options.LimiteAlerteImpression, 100);
}

TEST(SectionOptionsImpression, UneSectionAbimeeEstRefusee)
{
    TOptionsImpressionCommunOV options;
    TSectionOptionsImpression section(options);
    QByteArray abimee = ArbreAvecReglagesDialogue();
    abimee.truncate(abimee.size() / 2);
    EXPECT_FALSE(LireSectionImpression(section, abimee));
    EXPECT_FALSE(options.DeclencherAlerteImpression);
    EXPECT_EQ(options.LimiteAlerteImpression, 100);
}
