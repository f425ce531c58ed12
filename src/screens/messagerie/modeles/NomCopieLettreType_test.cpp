// The copy names of a letter template under the French texts.

#include "screens/messagerie/modeles/NomCopieLettreType.h"

#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class NomCopie : public ::testing::Test
{
protected:
    NomCopie()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupAffCourrierCopiePrefixe"), QStringLiteral("Copie ")},
                                         {QStringLiteral("SupAffCourrierCopieDe"), QStringLiteral("Copie de %s")},
                                         {QStringLiteral("SupAffCourrierNiemeCopieDe"), QStringLiteral("Copie %d de %s")}}));
    }
    test::TTraductionsEssai Traductions;
};

TEST_F(NomCopie, PremiereEtSuivantes)
{
    struct Cas
    {
        const char* Libelle;
        std::vector<QString> Noms;
        bool Source;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"Avis", {QStringLiteral("Avis.COU"), QStringLiteral("Bilan.COU")}, true, "Copie de Avis.COU"},
        {"Avis", {QStringLiteral("Avis.COU"), QStringLiteral("Copie de Avis.COU")}, true, "Copie 2 de Avis.COU"},
        {"Avis",
         {QStringLiteral("Avis.COU"), QStringLiteral("Copie de Avis.COU"), QStringLiteral("Copie 2 de Avis.COU")},
         true,
         "Copie 3 de Avis.COU"},
        // A copy of a copy is one level deeper: it does not count for the source.
        {"Avis", {QStringLiteral("Avis.COU"), QStringLiteral("Copie de Copie de Avis.COU")}, true, "Copie de Avis.COU"},
        // The copy's own copies are counted at its depth.
        {"Copie de Avis",
         {QStringLiteral("Copie de Avis.COU"), QStringLiteral("Copie de Copie de Avis.COU")},
         true,
         "Copie 2 de Copie de Avis.COU"},
        // The prefix is compared with case; the source must be there.
        {"Avis", {QStringLiteral("Avis.COU"), QStringLiteral("copie de Avis.COU")}, true, "Copie de Avis.COU"},
        {"Avis", {QStringLiteral("Bilan.COU")}, false, "Copie de Avis.COU"},
    };
    for (const Cas& c : cas) {
        const TypeNomCopieLettreType r = NomCopieLettreType(QString::fromUtf8(c.Libelle), c.Noms);
        EXPECT_EQ(r.SourceTrouvee, c.Source) << c.Libelle;
        EXPECT_EQ(r.NomFichier, QString::fromUtf8(c.Attendu)) << c.Libelle;
    }
    EXPECT_EQ(ProfondeurCopieLettreType(QStringLiteral("Copie de Copie de Avis")), 2);
}

} // namespace
} // namespace orv
