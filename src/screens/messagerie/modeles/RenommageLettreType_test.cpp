// The renaming of a letter template: the file name a label gives and the outcomes, with the
// service and the taken names faked.

#include "screens/messagerie/modeles/RenommageLettreType.h"

#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

using R = TypeResultatRenommage;

TEST(NomFichierLettreType, CaracteresInterditsRetiresPuisEspaces)
{
    // The colon, slash and angle brackets go without a replacement, so "1/2" closes up to "12"
    // while the inner spaces stay.
    EXPECT_EQ(NomFichierLettreType(QStringLiteral("  Avis: 1/2 <élèves> ")), QStringLiteral("Avis 12 élèves.COU"));
    // Removal leaves two spaces, which the trim then empties: only the extension remains.
    EXPECT_EQ(NomFichierLettreType(QStringLiteral(" ?*,\"~/\\<>:| ")), QStringLiteral(".COU"));
}

// Fakes both callbacks of RenommerLettreType: Pris answers for the taken names, ServiceAccepte for
// the service. The current template is "Avis", stored as "Avis.COU", in each call.
class RenommageLettre : public ::testing::Test
{
protected:
    RenommageLettre()
    {
        // The two refusal texts; %s receives the current file name, not the one asked for.
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("SupConstLettreTypeDejaPresente"), QStringLiteral("Déjà présente")},
             {QStringLiteral("SupConstLettreTypeIntrouvable"), QStringLiteral("Introuvable : %s")}}));
    }
    TypeIssueRenommage Renommer(const char* ASaisie)
    {
        return RenommerLettreType(
            QStringLiteral("Avis"), QStringLiteral("Avis.COU"), QString::fromUtf8(ASaisie),
            [this](const QString& ANom) { return Pris.count(ANom) != 0; },
            [this](const QString& ANom) {
                // Recorded before the answer, so a refused request still shows in Demandes and
                // differs from no request at all.
                Demandes.push_back(ANom);
                return ServiceAccepte;
            });
    }
    test::TTraductionsEssai Traductions;
    std::set<QString> Pris{QStringLiteral("Bilan.COU")};
    std::vector<QString> Demandes;
    bool ServiceAccepte = true;
};

TEST_F(RenommageLettre, Issues)
{
    struct Cas
    {
        const char* Saisie;
        bool Accepte;
        // Whether ".COU", the name left by a label of forbidden characters only, is already taken.
        bool PointCouPris;
        R Attendu;
        const char* Libelle;
        const char* Message;
        // The file name the service must have been asked for; null when it must not be called.
        const char* Demande;
    };
    const Cas cas[] = {
        {"Avis", true, false, R::RR_Inchange, "Avis", "", nullptr},
        {"Avis 2", true, false, R::RR_Renomme, "Avis 2", "", "Avis 2.COU"},
        {"Bilan", true, false, R::RR_NomPris, "Avis", "Déjà présente", nullptr},
        {" ?* ", true, true, R::RR_NomPris, "Avis", "Déjà présente", nullptr},
        {" ?* ", true, false, R::RR_Renomme, " ?* ", "", ".COU"},
        {"Relance", false, false, R::RR_Introuvable, "Avis", "Introuvable : Avis.COU", "Relance.COU"},
    };
    for (const Cas& c : cas) {
        ServiceAccepte = c.Accepte;
        Demandes.clear();
        // Pris outlives a case, so ".COU" is added or erased each time rather than left over from
        // the previous one.
        if (c.PointCouPris)
            Pris.insert(QStringLiteral(".COU"));
        else
            Pris.erase(QStringLiteral(".COU"));
        const TypeIssueRenommage r = Renommer(c.Saisie);
        EXPECT_EQ(r.Resultat, c.Attendu) << c.Saisie;
        EXPECT_EQ(r.Libelle, QString::fromUtf8(c.Libelle)) << c.Saisie;
        EXPECT_EQ(r.Message, QString::fromUtf8(c.Message)) << c.Saisie;
        // Compares the whole list, so a second request or an unexpected one fails as well.
        EXPECT_EQ(Demandes, c.Demande ? std::vector<QString>{QString::fromUtf8(c.Demande)} : std::vector<QString>{})
            << c.Saisie;
    }
}

} // namespace
} // namespace orv
