/*
 * Checks how event paths are built and read back, and how counters and a suspension flag decide
 * which notifications get through. The path tests call static functions and compare plain lists,
 * so they need no publisher. The delivery tests subscribe a recording object to the root, send
 * events and compare the joined paths it logged. Counts are raised and released in uneven numbers
 * to show that they nest and stop at zero.
 */
#include "core/trace/PublisherStd.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The base class leaves NotificationsSuspendues pure; a public flag answers it here, so a test can
// flip it between two notifications.
class TPublisherEssai : public TPublisherStd
{
public:
    bool suspendues = false;
    bool NotificationsSuspendues() override { return suspendues; }
};

// Keeps one line per event, its components joined by a slash. The callback from cb() points at
// this object, which must outlive its last notification.
struct Journal
{
    QStringList lignes;
    void Recevoir(TPublisher*, const QStringList& AEvenement, void*)
    {
        lignes.append(AEvenement.join(u'/'));
    }
    TypeCallbackNotification cb() { return TypeCallbackNotification::De<&Journal::Recevoir>(this); }
};

TEST(PublisherStdTest, EventPaths)
{
    using Op = TypeOperation;
    // In the one-article forms 0 means no article: generic with 0 gives API/X, while generic with
    // 5 keeps NotifGenerique so that an operation still precedes the article. The weekly form with
    // two articles writes both, even when they are 0.
    const struct
    {
        QStringList obtenu;
        QStringList attendu;
    } cas[] = {
        {TPublisherStd::EvenementApi("X", Op::cNotifGenerique, 0), {"API", "X"}},
        {TPublisherStd::EvenementApi("X", Op::cNotifGenerique, 5), {"API", "X", "NotifGenerique", "5"}},
        {TPublisherStd::EvenementApi("X", Op::cNotifApresSuppression, 0),
         {"API", "X", "ApresSuppression"}},
        {TPublisherStd::EvenementApi("X", Op::cNotifAvantCreation, 4294967295u),
         {"API", "X", "AvantCreation", "4294967295"}},
        {TPublisherStd::EvenementApi(QStringList{"A", "B"}), {"API", "A", "B"}},
        {TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifAnnulationCours, 0),
         {"HEBDO", "NotifAnnulation"}},
        {TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifApresModifSubstitut, 7),
         {"HEBDO", "NotifApModifSubst", "7"}},
        {TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifApresSupprSubstitut, 0, 0),
         {"HEBDO", "NotifApSupprSubst", "0", "0"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.obtenu, c.attendu) << c.attendu.join(u'/').toStdString();

    EXPECT_EQ(ComposanteEvenement(TypeOperationOuverture::cNotifApresFermeture),
              "NotifApresFermeture");
    EXPECT_EQ(ComposanteEvenement(TypeOperationAPIHebdo::cNotifAvantSupprSubstitut),
              "NotifAvSupprSubst");
}

TEST(PublisherStdTest, DecodingHelpers)
{
    using Op = TypeOperation;
    // Text that names no operation decodes as generic, and a number outside the unsigned 32-bit
    // range as 0: -3 is below it, 4294967296 is one above its maximum.
    const struct
    {
        QStringList evt;
        Op op;
        uint32_t article;
    } cas[] = {
        {{"ApresModification", "42"}, Op::cNotifApresModification, 42},
        {{"Inconnu"}, Op::cNotifGenerique, 0},
        {{"apresmodification", "1"}, Op::cNotifGenerique, 1}, // exact text only
        {{"AvantSuppression", "-3"}, Op::cNotifAvantSuppression, 0},
        {{"AvantSuppression", "4294967296"}, Op::cNotifAvantSuppression, 0},
        {{"AvantSuppression", "12a"}, Op::cNotifAvantSuppression, 0},
        {{}, Op::cNotifGenerique, 0},
    };
    for (const auto& c : cas) {
        // Starts at a value absent from the table, so a decoder that left the output untouched
        // would fail the rows expecting 0.
        uint32_t article = 99;
        EXPECT_EQ(TPublisherStd::OpEtArticle(c.evt, article), c.op) << c.evt.join(u'/').toStdString();
        EXPECT_EQ(article, c.article) << c.evt.join(u'/').toStdString();
    }

    EXPECT_EQ(TPublisherStd::Article({"17", "x"}), 17u);
    EXPECT_EQ(TPublisherStd::Article({}), 0u);

    uint32_t article = 99;
    QString table = "?";
    EXPECT_EQ(TPublisherStd::NetXiOpEtArticle({"COURS", "ApresCreation", "8"}, article, table),
              Op::cNotifApresCreation);
    EXPECT_EQ(table, "COURS");
    EXPECT_EQ(article, 8u);
    // Missing components reset both outputs, so nothing lingers from the previous call.
    EXPECT_EQ(TPublisherStd::NetXiOpEtArticle({}, article, table), Op::cNotifGenerique);
    EXPECT_EQ(table, "");
    EXPECT_EQ(article, 0u);

    QString parametre = "?";
    EXPECT_EQ(TPublisherStd::OpEtParametre({"ApresModification", "Langue"}, parametre),
              Op::cNotifApresModification);
    EXPECT_EQ(parametre, "Langue");
    EXPECT_EQ(TPublisherStd::OpEtParametre({"ApresModification"}, parametre),
              Op::cNotifApresModification);
    EXPECT_EQ(parametre, "");
}

TEST(PublisherStdTest, DisplayInhibitionSilencesApiEventsForEveryone)
{
    TPublisherEssai pub;
    Journal j;
    pub.AbonnerATout(j.cb());

    pub.InhiberAffichage();
    pub.InhiberAffichage();
    // Two inhibitions and one release leave the count at 1, which keeps the branch off.
    pub.DesinhiberAffichage();
    pub.NotifierApi("X", TypeOperation::cNotifApresCreation, 1);
    pub.Notifier({"BASE"});
    EXPECT_EQ(j.lignes, QStringList({"BASE"})) << "API still inhibited, other events pass";

    pub.DesinhiberAffichage();
    pub.DesinhiberAffichage(); // at 0: does nothing (no negative count left behind)
    EXPECT_EQ(pub.CompteurInhibationAffichage(), 0);
    pub.NotifierApi("X", TypeOperation::cNotifApresCreation, 1);
    EXPECT_EQ(j.lignes.last(), "API/X/ApresCreation/1");

    // One inhibition after the extra release must inhibit again.
    j.lignes.clear();
    // A count that had slipped to -1 would come back to 0 here, and the event would get through.
    pub.InhiberAffichage();
    pub.NotifierApi("X", TypeOperation::cNotifGenerique, 0);
    EXPECT_TRUE(j.lignes.isEmpty());
}

TEST(PublisherStdTest, SuspendedNotificationsSkipTheApiAndWeeklyHelpersOnly)
{
    TPublisherEssai pub;
    Journal j;
    pub.AbonnerATout(j.cb());
    pub.suspendues = true;
    pub.NotifierApi("X", TypeOperation::cNotifGenerique, 0);
    pub.NotifierApiHebdo(TypeOperationAPIHebdo::cNotifAnnulationCours, 3);
    pub.NotifierApiHebdo(TypeOperationAPIHebdo::cNotifAnnulationCours, 3, 4, nullptr);
    // Sent directly by its path, an API event does not go through the flag, which the helpers
    // consult.
    pub.Notifier({"API", "X"});
    EXPECT_EQ(j.lignes, QStringList({"API/X"}));

    pub.suspendues = false;
    pub.NotifierApiHebdo(TypeOperationAPIHebdo::cNotifAnnulationCours, 3, 4, nullptr);
    EXPECT_EQ(j.lignes.last(), "HEBDO/NotifAnnulation/3/4");
}

TEST(PublisherStdTest, ApiBlockingCountNeverGoesBelowZero)
{
    TPublisherEssai pub;
    // Were this release to leave -1, the two blockings and one release below would end at 0
    // instead of 1.
    pub.DebloquerApi();
    EXPECT_FALSE(pub.GetBlocageApi());
    pub.BloquerApi();
    pub.BloquerApi();
    pub.DebloquerApi();
    EXPECT_TRUE(pub.GetBlocageApi());
    pub.DebloquerApi();
    EXPECT_FALSE(pub.GetBlocageApi());
}

} // namespace
} // namespace orv
