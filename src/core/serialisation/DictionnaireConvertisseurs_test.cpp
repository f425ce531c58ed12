/*
 * Exercises the converter dictionary in two scenarios: number translation with its defaults and
 * duplicates, and the post-reading pass with a treatment that fails. The second relies on
 * TTraitementEssai, which records its runs and its destruction in the list returned by Traces, so
 * order and ownership can both be checked from one list.
 */
#include "core/serialisation/DictionnaireConvertisseurs.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

QStringList& Traces()
{
    static QStringList t;
    return t;
}

class TTraitementEssai : public TObjetInterfacable, public virtual ITraitementPostLecture
{
public:
    // AEchoue chooses whether the treatment raises; its name is recorded first, so a failing run
    // still leaves a trace.
    TTraitementEssai(QString ANom, bool AEchoue) : FNom(std::move(ANom)), FEchoue(AEchoue) {}
    ~TTraitementEssai() override { Traces() << "libéré " + FNom; }
    ORV_INTERFACES(TObjetInterfacable, ITraitementPostLecture)
    void TraiterPostLecture() override
    {
        Traces() << FNom;
        if (FEchoue)
            throw Exception("échec");
    }
    QString FNom;
    bool FEchoue;
};

} // namespace

TEST(TDictionnaireConvertisseurs, TranslateursEtDoublons)
{
    TDictionnaireConvertisseurs d;
    d.AjouterTranslateurCardinal("C");
    d.AjouterTranslation("C", 12, 40);
    d.AjouterTranslation("Absent", 1, 2);
    EXPECT_EQ(d.Translater("C", 12), 40u);
    EXPECT_EQ(d.Translater("C", 13), 0u) << "unknown value";
    EXPECT_EQ(d.Translater("C", 0), 0u);
    EXPECT_EQ(d.Translater("Absent", 12), 0u);
    try {
        d.AjouterTranslation("C", 12, 41);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Doublons non autorisés"));
    }
    // The refused 41 must not have replaced 40.
    EXPECT_EQ(d.Translater("C", 12), 40u) << "the first translation stays";
    EXPECT_THROW(d.AjouterTranslateurCardinal("C"), EListError);
    EXPECT_NE(d.Get("C"), nullptr);
    // Names are case-sensitive.
    EXPECT_EQ(d.Get("c"), nullptr);
}

TEST(TDictionnaireConvertisseurs, TraitementsPostLectureDansLOrdreMalgreLesEchecs)
{
    // The list is static and outlives each test, so it is emptied before use.
    Traces().clear();
    {
        TDictionnaireConvertisseurs d;
        d.AjouterTranslateur("1", Creer<TTraitementEssai>(QString("un"), true));
        // This converter has no post-reading treatment and must be missing from the trace.
        d.AjouterTranslateurCardinal("pas un traitement");
        d.AjouterTranslateur("2", Creer<TTraitementEssai>(QString("deux"), false));
        d.TraiterPostLecture();
        EXPECT_EQ(Traces(), (QStringList{"un", "deux"}));
    }
    // Two runs plus two destructions, the latter recorded when d leaves the inner block.
    EXPECT_EQ(Traces().size(), 4) << "the dictionary frees its converters";
}
