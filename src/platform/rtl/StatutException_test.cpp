#include "platform/rtl/StatutException.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace orv;

TEST(StatutException, LeMessageDeCeQuiEstLeveDevientLaRaison)
{
    const QString parDefaut = QStringLiteral("Échec.");
    struct Cas
    {
        const char* Nom;
        std::function<void()> Lever;
        QString Attendu;
    };
    const Cas cas[] = {
        {"exception du projet", [] { throw Exception(QStringLiteral("Le cours est verrouillé.")); },
         QStringLiteral("Le cours est verrouillé.")},
        {"exception standard", [] { throw std::runtime_error("disque plein"); }, QStringLiteral("disque plein")},
        {"message vide", [] { throw Exception(); }, parDefaut},
        {"message blanc", [] { throw Exception(QStringLiteral("  ")); }, parDefaut},
        {"ni l'une ni l'autre", [] { throw 42; }, parDefaut},
    };
    for (const Cas& c : cas) {
        const TStatut s = StatutDeAppel(parDefaut, [&] {
            c.Lever();
            return TStatut::Succes();
        });
        EXPECT_FALSE(s) << c.Nom;
        EXPECT_EQ(s.Message(), c.Attendu) << c.Nom;
    }
}

TEST(StatutException, CeQueLAppelRepondPasseTelQuel)
{
    EXPECT_TRUE(StatutDeAppel(MsgEchecSansRaison(), [] { return TStatut::Succes(); }));
    const TStatut refus = StatutDeAppel(MsgEchecSansRaison(), [] { return TStatut::Echec(QStringLiteral("Refusé.")); });
    EXPECT_EQ(refus.Message(), QStringLiteral("Refusé."));
    EXPECT_EQ(StatutDeException(nullptr, MsgEchecSansRaison()).Message(), MsgEchecSansRaison());
}
