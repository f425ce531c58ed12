/*
 * Checks how the notifier groups, sends and frees commands, using a recording party in place of
 * real clients. The fixture registers that party as the notification party and builds lists of
 * commands that count themselves. Each test then compares the recorded batch sizes, the queue
 * length and the number of commands alive with what the threshold and batch parameter imply.
 */
#include "data/reseau/NotifiantReseau.h"

#include "core/trace/TraceSimple.h"
#include "data/testing/ReseauEssai.h"
#include "platform/rtl/Possede.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;
using namespace orv::tests_reseau;

namespace {

// Minimal data item for the commands to refer to; its reads and writes do nothing and return an
// empty error.
class TDonneeNotifiee : public TCustomNetDonnee
{
public:
    TDonneeNotifiee() : TCustomNetDonnee(nullptr, QStringLiteral("COURS")) {}
    [[nodiscard]] IPtr<IErreur> LireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireContenuDonnee(IFormatter*) override { return {}; }
};

// Counts the commands alive, to see that the notifier frees what it sent.
int32_t GCommandesVivantes = 0;

// The constructor and destructor keep GCommandesVivantes equal to the number of instances alive,
// so 0 after a send proves that the notifier freed everything it was given.
class TCommandeComptee : public TCommandeModification
{
public:
    explicit TCommandeComptee(TCustomNetDonnee* ADonnee) : TCommandeModification(ADonnee, nullptr) { ++GCommandesVivantes; }
    ~TCommandeComptee() override { --GCommandesVivantes; }
    void DonnerMetaInfoAlias(IPtr<IMetaInfo>& AMetaInfo) override { AMetaInfo = MetaInfoAliasCommandeArticle(); }
};

class NotifiantReseau : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counter is global, so it is reset to keep one test from affecting the next.
        GCommandesVivantes = 0;
        TGestionnaireInterlocuteurs::DefinirInterlocuteurNotifications(&FClients);
    }
    // The registered pointer designates a member of the fixture, so it must be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { TGestionnaireInterlocuteurs::DefinirInterlocuteurNotifications(nullptr); }

    // Each command receives the address of FDonnee, which the fixture keeps for the whole test.
    TListeCommandesModif Commandes(int32_t ANombre)
    {
        TListeCommandesModif l;
        for (int32_t i = 0; i < ANombre; ++i)
            l.emplace_back(Creer<TCommandeComptee>(&FDonnee));
        return l;
    }

    TInterlocuteurAsynchrone FClients;
    TDonneeNotifiee FDonnee;
};

} // namespace

TEST_F(NotifiantReseau, LotsSelonLeSeuil)
{
    TNetNotifiantReseau n(5, 2, 9);
    n.AjouterCommandesModif(Commandes(7));
    // A batch of 3 when the sixth command arrives, then the 4 left at the end.
    EXPECT_EQ(FClients.FTailles, (QList<int32_t>{3, 4}));
    // The third constructor argument, 9, accompanies each of the two sends.
    EXPECT_EQ(FClients.FAutorisations, (QList<int32_t>{9, 9}));
    EXPECT_EQ(n.NombreEnAttente(), 0);
    EXPECT_EQ(GCommandesVivantes, 0);
}

// With a threshold of 1, the second and third commands each bring the queue to 2 and push out one
// command alone, recorded as -1. The last one leaves through the final flush, which builds a batch
// even for one command, hence 1.
TEST_F(NotifiantReseau, UnParUnAvecNbNotificationsUn)
{
    TNetNotifiantReseau n(1, 1, 0);
    n.AjouterCommandesModif(Commandes(3));
    // The threshold sends one command alone each time; the end sends what is left as a batch.
    EXPECT_EQ(FClients.FTailles, (QList<int32_t>{-1, -1, 1}));
    EXPECT_EQ(GCommandesVivantes, 0);
}

TEST_F(NotifiantReseau, PendantUnTraitementSeulLeSeuilEnvoie)
{
    TNetNotifiantReseau n(5, 2, 0);
    n.CommencerTraitementReseau();
    n.AjouterCommandesModif(Commandes(7));
    EXPECT_EQ(FClients.FTailles, QList<int32_t>{3});
    EXPECT_EQ(n.NombreEnAttente(), 4);
    // Only commands already sent are counted; the 4 still waiting are not.
    EXPECT_EQ(n.NbModifications(), 3u);
    n.AjouterCommandesModif(Commandes(1));
    // 4 + 1 = 5 does not exceed the threshold of 5, so nothing more is sent.
    EXPECT_EQ(n.NombreEnAttente(), 5);
    n.TerminerTraitementReseau();
    EXPECT_EQ(FClients.FTailles, (QList<int32_t>{3, 5}));
    EXPECT_EQ(n.NombreEnAttente(), 0);
    EXPECT_EQ(n.NbModifications(), 0u); // counters reset once traced
    EXPECT_EQ(GCommandesVivantes, 0);
}

TEST_F(NotifiantReseau, SansInterlocuteurLesCommandesSontAbandonnees)
{
    TGestionnaireInterlocuteurs::DefinirInterlocuteurNotifications(nullptr);
    TNetNotifiantReseau n(5, 2, 0);
    n.AjouterCommandesModif(Commandes(7));
    EXPECT_EQ(n.NombreEnAttente(), 0);
    EXPECT_EQ(GCommandesVivantes, 0);
    // Commands still waiting when the notifier goes are freed with it.
    auto attente = FairePossede<TNetNotifiantReseau>(5, 2, 0);
    // Opening a processing keeps the two commands in the queue; otherwise the call would flush
    // them and the destructor would have nothing to free.
    attente->CommencerTraitementReseau();
    attente->AjouterCommandesModif(Commandes(2));
    EXPECT_EQ(GCommandesVivantes, 2);
    attente.reset();
    EXPECT_EQ(GCommandesVivantes, 0);
}

TEST_F(NotifiantReseau, SeuilEtTailleDesLots)
{
    TNetNotifiantReseau n(5, 2, 0);
    n.SetNbNotifications(6); // above the threshold: unchanged
    EXPECT_EQ(n.NbNotifications(), 2);
    n.SetNbNotifications(0);
    EXPECT_EQ(n.NbNotifications(), 2);
    n.SetSeuil(0);
    EXPECT_EQ(n.Seuil(), 5);
    n.SetNbNotifications(4);
    n.SetSeuil(3); // below the batch parameter: lowers it too
    EXPECT_EQ(n.Seuil(), 3);
    EXPECT_EQ(n.NbNotifications(), 3);
}

TEST_F(NotifiantReseau, TraceDesTempsDeNotification)
{
    QTemporaryDir dir;
    // The trace name must match the one the notifier writes to, or the file would not receive the
    // line.
    auto trace = FairePossede<TTraceSimple>(QStringLiteral("LenteursImportOzM"), dir.filePath("lenteurs.txt"),
                                            false, 3, false);
    trace->Activer(3);
    TNetNotifiantReseau n(5, 2, 0);
    n.AjouterCommandesModif(Commandes(7));
    trace.reset();
    QFile f(dir.filePath("lenteurs.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(f.readAll());
    // The pattern is anchored at both ends, so the file must hold this one line: the two sends, 3
    // + 4 commands, are reported together as 7. The duration varies and is matched only as digits.
    EXPECT_TRUE(texte.contains(
        QRegularExpression(QStringLiteral("^Temps passé à notifier les clients de 7 modifications : \\d+ ms\\r?\\n$"))))
        << texte.toStdString();
}
