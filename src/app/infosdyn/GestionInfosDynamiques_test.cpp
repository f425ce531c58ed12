/*
 * Exercises the news manager together with its request, cache file, menus and read marks, against
 * a local SOAP test server and a temporary folder. The fixture's two makers give either a manager
 * whose request really goes to that server or one whose request stays open until the test ends it.
 * Both use the same cache folder, so a test often fills the cache with one manager and examines
 * another over it. Windows, questions and opened links are replaced by recorders held in the
 * fixture, and the tests read the outcome there or in the cache file. The end of a request arrives
 * as a queued call, so Qt events must be processed before the manager is seen as idle again.
 */
#include "app/infosdyn/CacheInfosDynamiques.h"
#include "app/infosdyn/ContenuInfosDynamiques.h"
#include "app/infosdyn/GestionInfosDynamiques.h"
#include "app/infosdyn/RequeteInfosDynamiques.h"

#include "app/information/OuvreurURL.h"
#include "app/testing/BarreEnFenetreEssai.h"
#include "app/testing/ServeurSoapEssai.h"
#include "controls/socle/MessageOzm.h"
#include "core/fichiers/RegistreApplication.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "platform/testing/PetitDisqueEssai.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TServeurSoapEssai;

// Builds a whole service answer with the style placed before the items in the channel. The build
// date is fixed, and ReponseSansStyleGardeLeStyleDuCache expects the following request to send
// that same date back.
QString Reponse(const QString& AItems, const QString& AStyle = QString(), const QString& AMenus = QString())
{
    // The three texts are put in by one arg call, which fills all the markers in a single pass, so
    // a percent marker inside an item is left as it is.
    return QStringLiteral("<InfosDynamiques><channel>%1%2</channel><menus>%3</menus>"
                          "<LastBuiltDate>2026-12-01</LastBuiltDate></InfosDynamiques>")
        .arg(AStyle, AItems, AMenus);
}

// ATexte is HTML and is escaped to travel as plain text inside the XML: <b>Bonjour</b> goes out as
// &lt;b&gt;Bonjour&lt;/b&gt; and the window must receive the tags again. An empty ALicence leaves
// the licence element out altogether, which is not the same input as an empty element.
QString Item(const QString& AGuid, const QString& ATexte, const QString& ACible, int APriorite = 0,
             const QString& ALicence = QString())
{
    // The first arg call fills %1 to %3, then each later one fills the lowest marker left, %4 and
    // then %5. The guid, text and target must therefore hold no percent marker of their own.
    return QStringLiteral("<item><guid>%1</guid><description>%2</description><target>%3</target>"
                          "<priority>%4</priority>%5</item>")
        .arg(AGuid, ATexte.toHtmlEscaped(), ACible)
        .arg(APriorite)
        .arg(ALicence.isEmpty() ? QString() : QStringLiteral("<licence>%1</licence>").arg(ALicence));
}

// The news window of the tests: it keeps what it was given and answers the box as told.
struct TFenetreEssai : IHTMLAffichable
{
    // One completed showing: what the window held when Afficher got to its end.
    struct Vu
    {
        QString HTML;
        bool AvecCommande = false;
    };
    TFenetreEssai(QList<Vu>& AVus, bool ALus, std::function<void()> APendant = {}, int* ALiberees = nullptr)
        : FVus(AVus), FLus(ALus), FPendant(std::move(APendant)), FLiberees(ALiberees)
    {
    }
    ~TFenetreEssai() override
    {
        if (FLiberees)
            ++*FLiberees;
    }
    // Runs what the test put there while the window is "open", then keeps what it showed.
    void Afficher() override
    {
        // The callback runs before anything is recorded, so when it throws, the window counts as
        // made and freed but adds nothing to FVus.
        if (FPendant)
            FPendant();
        FVus << FCourant;
    }
    void SetHTML(const QString& AHTML) override { FCourant.HTML = AHTML; }
    QString StylesSupplementaires() override { return {}; }
    void SetAvecCommandeMessagesLus(bool AAvec) override { FCourant.AvecCommande = AAvec; }
    bool LesMessagesSontLus() override { return FLus; }
    // A reference to the fixture's list: the manager frees the window at the end of the call, and
    // the record has to outlive it.
    QList<Vu>& FVus;
    bool FLus;
    std::function<void()> FPendant;
    int* FLiberees;
    Vu FCourant;
};

// Each test gets its own fixture, hence an empty folder, no cache and a server that has received
// nothing. Cache and session values carry over between managers only within one test.
class InfosDynamiques : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        // The roots are moved into the temporary folder before the registry is initialised on
        // them; TearDown frees the registry first and only then resets the roots.
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")),
                                         FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        ASSERT_TRUE(FServeur.Demarrer());
        // Stands in for the message box: the text is kept and the answer is given at once, so no
        // test waits for a click. The answer is No unless the test changes FReponseQuestion.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            FQuestions << AMessage;
            return FReponseQuestion;
        };
        HookOuvreurURL() = [this](const QUrl& AUrl) {
            FOuvertes << AUrl;
            return true;
        };
        FDemande.Produit = QStringLiteral("ORVANEL");
        FDemande.Composant = QStringLiteral("RIREDIVOD");
        FDemande.Version = TypeVersion::FaireVersion(9, 0, 2, 8);
    }
    void TearDown() override
    {
        // Both hooks are global and capture this fixture, so they must be emptied before it is
        // destroyed; a later message or link would otherwise call into a dead object.
        HookOzmMessage() = {};
        HookOuvreurURL() = {};
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }

    // The manager works over the shared cache folder, so a second call in the same test acts like
    // a new run of the program: fresh marks in memory, same file on disk.
    IPtr<TGestionInfosDynamiques> Creer(int32_t AMode)
    {
        TConfigInfosDynamiques c;
        c.DossierCache = FDossier.filePath(QStringLiteral("donnees"));
        c.Reglages.Adresse = FServeur.Adresse();
        c.Reglages.CleMagique = QStringLiteral("CLE0123456789ABCDEF0123456789ABC");
        c.Reglages.DelaiMs = 5000;
        c.CreerFenetre = [this] { return FairePossede<TFenetreEssai>(FVus, FCocher); };
        auto g = CreerPartage<TGestionInfosDynamiques>(std::move(c));
        g->SetStatut(AMode);
        return g;
    }
    // Runs the request to its end, and its end notice.
    void Demander(TGestionInfosDynamiques& AGestion)
    {
        // In mode 0 or without an address no state is created; both waits are then skipped and the
        // helper returns at once.
        AGestion.InitialiserDemande(FDemande);
        if (auto etat = AGestion.EtatRequete()) {
            ASSERT_TRUE(etat->AttendreFin(10000));
        }
        QElapsedTimer t;
        t.start();
        // AttendreFin only tells that the worker has ended. The manager drops its state in a call
        // queued on this thread, so without processing events EtatRequete would stay set and
        // AfficherNews would keep showing nothing.
        while (AGestion.EtatRequete() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(AGestion.EtatRequete(), nullptr);
    }
    // A manager over the same cache whose request never reaches the network: it runs until the
    // test ends it (FRequeteSimulee); windows are counted as made and freed.
    IPtr<TGestionInfosDynamiques> CreerSimule(int32_t AMode)
    {
        TConfigInfosDynamiques c;
        c.DossierCache = FDossier.filePath(QStringLiteral("donnees"));
        // The address only has to be present, since InitialiserDemande does nothing without one;
        // LancerRequete below takes the place of the network.
        c.Reglages.Adresse = QStringLiteral("http://127.0.0.1:1/");
        c.CreerFenetre = [this] {
            ++FFenetresCreees;
            return FairePossede<TFenetreEssai>(FVus, FCocher, FPendantAffichage, &FFenetresLiberees);
        };
        // The state is kept as a weak pointer so that the test does not prolong its life: once the
        // manager lets go, expired() shows it.
        c.LancerRequete = [this](TParametresRequeteInfosDyn, std::shared_ptr<TEtatRequeteInfosDyn> AEtat) {
            FRequeteSimulee = AEtat;
        };
        auto g = CreerPartage<TGestionInfosDynamiques>(std::move(c));
        g->SetStatut(AMode);
        return g;
    }
    void Repondre(const QString& AXml)
    {
        // The answer is captured by value because the server calls the handler long after this
        // function has returned.
        FServeur.DefinirTraitement([AXml](const auto&) { return TServeurSoapEssai::ReponseInfos(AXml); });
    }
    QString Cache() const { return FichierCacheInfosDyn(FDossier.filePath(QStringLiteral("donnees"))); }

    QTemporaryDir FDossier;
    TServeurSoapEssai FServeur;
    TypeDemandeInfosDynamiques FDemande;
    QList<TFenetreEssai::Vu> FVus;
    bool FCocher = false;
    int FFenetresCreees = 0;
    int FFenetresLiberees = 0;
    std::function<void()> FPendantAffichage;
    std::weak_ptr<TEtatRequeteInfosDyn> FRequeteSimulee;
    QStringList FQuestions;
    int32_t FReponseQuestion = mrNo;
    QList<QUrl> FOuvertes;
};

TEST_F(InfosDynamiques, LaDemandeIdentifieLeProgrammeEtLeCacheGardeLaReponse)
{
    Repondre(Reponse(Item(QStringLiteral("g1"), QStringLiteral("<b>Bonjour</b>"), QStringLiteral("tous"))));
    auto g = Creer(1);
    Demander(*g);
    ASSERT_EQ(FServeur.NombreRequetes(), 1);
    const TServeurSoapEssai::Requete r = FServeur.Requetes().first();
    // The double quotes are part of the expected SOAPAction header value.
    EXPECT_EQ(r.Action, QByteArray("\"urn:InfosDynamiques-InfosDynamiquesPort#DemanderInfosDynamiques\""));
    QDomDocument demande;
    ASSERT_TRUE(demande.setContent(r.Demande));
    EXPECT_EQ(demande.documentElement().tagName(), QStringLiteral("Demande"));
    QStringList noms;
    for (QDomElement e = demande.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        noms << e.tagName() + QLatin1Char('=') + e.text();
    // The comparison fixes the order of the elements as well as their values. Fields without a
    // value are still sent as empty elements, and StyleSheetVersion and LastBuiltDate are empty
    // here because no cache exists yet.
    EXPECT_EQ(noms, (QStringList{"Produit=ORVANEL", "Version=9.0.2.8", "Composant=RIREDIVOD", "VS=0", "ID_Langue=",
                                 "PaysDistribution=", "StyleSheetVersion=",
                                 "MagicKey=CLE0123456789ABCDEF0123456789ABC", "LastBuiltDate="}));
    EXPECT_TRUE(g->InformationsDisponibles());
    g->AfficherNews({}, false);
    ASSERT_EQ(FVus.size(), 1);
    EXPECT_TRUE(FVus[0].HTML.contains(QStringLiteral("<b>Bonjour</b>")));
    EXPECT_FALSE(FVus[0].AvecCommande);
}

TEST_F(InfosDynamiques, ModeStockeBorne)
{
    // Text that is no number must give 2, whereas a plain Qt conversion would give 0 and turn the
    // service off; "abc" and the empty value check this.
    const std::pair<const char*, int32_t> lus[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 2}, {"-1", 2}, {"abc", 2}, {"", 2}};
    for (const auto& [texte, mode] : lus) {
        EcrireValeurSession(QStringLiteral("Infos Dynamiques"), QString::fromLatin1(texte));
        EXPECT_EQ(LireModeInfosDynamiques(), mode) << texte;
    }
    EcrireModeInfosDynamiques(7);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Infos Dynamiques")), QStringLiteral("2"));
    EcrireModeInfosDynamiques(0);
    EXPECT_EQ(LireModeInfosDynamiques(), 0);
}

TEST_F(InfosDynamiques, SansAdresseOuEnMode0RienNEstEnvoye)
{
    // The two conditions are tested apart: first mode 0 with a valid address, then mode 1 with no
    // address. The server count at the end covers both.
    auto g = Creer(0);
    Demander(*g);
    EXPECT_EQ(g->EtatRequete(), nullptr);
    TConfigInfosDynamiques c;
    c.DossierCache = FDossier.path();
    auto sansAdresse = CreerPartage<TGestionInfosDynamiques>(std::move(c));
    sansAdresse->SetStatut(1);
    sansAdresse->InitialiserDemande(FDemande);
    EXPECT_EQ(sansAdresse->EtatRequete(), nullptr);
    EXPECT_EQ(FServeur.NombreRequetes(), 0);
}

TEST_F(InfosDynamiques, Mode0GardeLesMessagesDuCacheMaisPasLesMenus)
{
    Repondre(Reponse(Item(QStringLiteral("p3"), QStringLiteral("Urgent"), QStringLiteral("tous"), 3), QString(),
                     QStringLiteral("<menu><title>Site</title><link>https://exemple.fr</link></menu>")));
    // The temporary manager lives until the end of the full expression, so the request is finished
    // and the cache written before it is freed.
    Demander(*Creer(1));
    auto g = Creer(0);
    g->AfficherNews({3}, false);
    EXPECT_EQ(FVus.size(), 1);
    QMenu menu;
    QAction* place = menu.addAction(QStringLiteral("Aide"));
    // The cached answer does hold a menu entry, so finding only "Aide" shows that mode 0 holds the
    // items back, not that there was nothing to build.
    g->GererMenusDynamiques(&menu, place, false, false);
    EXPECT_EQ(menu.actions().size(), 1);
}

TEST_F(InfosDynamiques, Mode2UneFoisParRunEtLeMenuMontreTout)
{
    Repondre(Reponse(Item(QStringLiteral("a"), QStringLiteral("Normal"), QStringLiteral("tous"), 0) +
                     Item(QStringLiteral("b"), QStringLiteral("Prioritaire"), QStringLiteral("tous"), 3)));
    auto g = Creer(2);
    Demander(*g);
    g->AfficherNews({3}, false);
    // The first call marked priority 3 as seen in this manager, so the second makes no window and
    // FVus stays at one.
    g->AfficherNews({3}, false);
    ASSERT_EQ(FVus.size(), 1);
    EXPECT_TRUE(FVus[0].HTML.contains(QStringLiteral("Prioritaire")));
    EXPECT_FALSE(FVus[0].HTML.contains(QStringLiteral("Normal")));
    EXPECT_TRUE(FVus[0].AvecCommande);

    QMenu menu;
    QAction* place = menu.addAction(QStringLiteral("Aide"));
    // This second fixed entry shows that the dynamic item goes in before APlace: it gets index 0,
    // ahead of "Aide" and "A propos", for three actions in all.
    menu.addAction(QStringLiteral("A propos"));
    g->GererMenusDynamiques(&menu, place, false, false);
    ASSERT_EQ(menu.actions().size(), 3);
    QAction* voir = menu.actions()[0];
    EXPECT_EQ(voir->text(), QStringLiteral("Voir les informations..."));
    EXPECT_TRUE(voir->isEnabled());
    {
        test::TMenuEnFenetre aide(menu, QStringLiteral("?"));
        test::ChoisirActionDeLaBarre(aide.Barre(), *voir);
    }
    // The click shows both messages although the priority one was already seen, so the menu item
    // does not depend on the marks.
    ASSERT_EQ(FVus.size(), 2);
    EXPECT_TRUE(FVus[1].HTML.contains(QStringLiteral("Normal")));
    EXPECT_TRUE(FVus[1].HTML.contains(QStringLiteral("<BR><BR><HR>")));
    // Built once per state; removal takes every dynamic item away.
    g->GererMenusDynamiques(&menu, place, false, false);
    EXPECT_EQ(menu.actions().size(), 3);
    g->GererMenusDynamiques(&menu, place, false, true);
    EXPECT_EQ(menu.actions().size(), 2);
}

TEST_F(InfosDynamiques, MarqueDeLectureSeulementQuandLaCaseEstCochee)
{
    Repondre(Reponse(Item(QStringLiteral("m1"), QStringLiteral("Lu ?"), QStringLiteral("prof"), 2)));
    {
        auto g = Creer(1);
        Demander(*g);
        TypeLoginCrypte login;
        login.Affecter(QStringLiteral("martin"));
        g->NotifierChangementUtilisateur(CibleInfosDyn(TypeCibleInfosDyn::CID_Professeur), login);
        FCocher = false;
        g->AfficherNews({2}, false);
        ASSERT_EQ(FVus.size(), 1);
    }
    {
        // A new run, same login (as the users file keeps it): still unread, now ticked.
        auto g = Creer(1);
        TypeLoginCrypte login;
        login.Affecter(QStringLiteral("martin"));
        g->NotifierChangementUtilisateur(CibleInfosDyn(TypeCibleInfosDyn::CID_Professeur), login);
        FCocher = true;
        g->AfficherNews({2}, false);
        ASSERT_EQ(FVus.size(), 2);
        QDomDocument cache;
        // The cache is read again from disk rather than asked of the manager, which proves that
        // the mark was really saved. Marks are filed under the hexadecimal form of the encrypted
        // login.
        ASSERT_TRUE(ChargerCacheInfosDyn(Cache(), cache));
        TContenuInfosDynamiques c;
        ASSERT_TRUE(c.Charger(cache));
        ASSERT_NE(c.Lus(login.EnHexa()), nullptr);
        EXPECT_EQ(*c.Lus(login.EnHexa()), QStringList{QStringLiteral("m1")});
        // Read: not shown again.
        auto g2 = Creer(1);
        // A third manager has no marks in memory, so only the one saved in the cache for this
        // login can keep the window from opening.
        g2->NotifierChangementUtilisateur(CibleInfosDyn(TypeCibleInfosDyn::CID_Professeur), login);
        g2->AfficherNews({2}, false);
        EXPECT_EQ(FVus.size(), 2);
    }
}

TEST_F(InfosDynamiques, ReponseSansStyleGardeLeStyleDuCache)
{
    Repondre(Reponse(Item(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("tous")),
                     QStringLiteral("<style version=\"7\">BODY {color:red}</style>")));
    Demander(*Creer(1));
    Repondre(Reponse(Item(QStringLiteral("b"), QStringLiteral("y"), QStringLiteral("tous"))));
    Demander(*Creer(1));
    // The second request told the service which style it holds.
    QDomDocument demande;
    ASSERT_TRUE(demande.setContent(FServeur.Requetes().last().Demande));
    EXPECT_EQ(demande.documentElement().firstChildElement(QStringLiteral("StyleSheetVersion")).text(),
              QStringLiteral("7"));
    // The date comes from the first answer, by way of the cache, since a different manager sent
    // that request.
    EXPECT_EQ(demande.documentElement().firstChildElement(QStringLiteral("LastBuiltDate")).text(),
              QStringLiteral("2026-12-01"));
    QDomDocument cache;
    ASSERT_TRUE(ChargerCacheInfosDyn(Cache(), cache));
    TContenuInfosDynamiques c;
    ASSERT_TRUE(c.Charger(cache));
    EXPECT_EQ(c.StyleVersion, QStringLiteral("7"));
    EXPECT_EQ(c.StyleHTML, QStringLiteral("BODY {color:red}"));
    // The messages are replaced, not merged: "a" from the first answer is gone, while the style,
    // absent from the second, is carried over.
    ASSERT_EQ(c.Messages.size(), 1u);
    EXPECT_EQ(c.Messages[0].Guid, QStringLiteral("b"));
}

TEST_F(InfosDynamiques, AdresseDeTestSeulementApresOui)
{
    TServeurSoapEssai autre;
    ASSERT_TRUE(autre.Demarrer());
    EcrireValeurSession(QStringLiteral("UrlInfosDynamiquesDeTestSARVEX"), autre.Adresse());
    // After No, the request goes to the configured server (counts 0 and 1). After Yes, a new
    // manager sends to the test address (counts 1 and 1), so the earlier No was not kept.
    FReponseQuestion = mrNo;
    Demander(*Creer(1));
    EXPECT_EQ(FQuestions.size(), 1);
    EXPECT_EQ(autre.NombreRequetes(), 0);
    EXPECT_EQ(FServeur.NombreRequetes(), 1);
    FReponseQuestion = mrYes;
    Demander(*Creer(1));
    EXPECT_EQ(autre.NombreRequetes(), 1);
    EXPECT_EQ(FServeur.NombreRequetes(), 1);
}

TEST_F(InfosDynamiques, ErreursDuServiceCommeSansNouvelles)
{
    struct Cas
    {
        const char* Nom;
        TServeurSoapEssai::Reponse Reponse;
    };
    const Cas cas[] = {
        {"HTTP 500", {500, "erreur"}},
        {"SOAP fault", TServeurSoapEssai::Faute(QStringLiteral("refus"))},
        {"not XML", TServeurSoapEssai::ReponseInfos(QStringLiteral("<InfosDynamiques><channel>"))},
        {"wrong root", TServeurSoapEssai::ReponseInfos(QStringLiteral("<Autre/>"))},
        {"empty answer", TServeurSoapEssai::ReponseInfos(QString())},
    };
    for (const Cas& c : cas) {
        // The file is removed before each case so that its absence afterwards tells that this
        // failure wrote nothing.
        QFile::remove(Cache());
        FServeur.DefinirTraitement([r = c.Reponse](const auto&) { return r; });
        auto g = Creer(1);
        Demander(*g);
        EXPECT_FALSE(QFile::exists(Cache())) << c.Nom;
        EXPECT_FALSE(g->InformationsDisponibles()) << c.Nom;
        // Even a forced display makes no window here: without a cache there is nothing to read,
        // and a service error looks to the user like no news.
        g->AfficherNews({}, true);
        EXPECT_TRUE(FVus.isEmpty()) << c.Nom;
    }
}

TEST_F(InfosDynamiques, CacheIllisibleSupprime)
{
    QDir().mkpath(QFileInfo(Cache()).absolutePath());
    // Two kinds of unusable file: XML cut short, and well-formed XML with the wrong root. Both are
    // refused and deleted.
    for (const QByteArray& contenu : {QByteArray("<cache_infosdyn><pas fini"), QByteArray("<autre/>")}) {
        QFile f(Cache());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        QDomDocument d;
        EXPECT_FALSE(ChargerCacheInfosDyn(Cache(), d));
        EXPECT_FALSE(QFile::exists(Cache())) << contenu.constData();
    }
}

// A cache that does not fit on the disk (a real small tmpfs refusing its end) is not written:
// the earlier cache stays byte for byte, with no temporary beside it.
TEST_F(InfosDynamiques, UnDisquePleinGardeLeCachePrecedent)
{
    QTemporaryDir dossier;
    test::TPetitDisqueEssai disque(dossier.filePath(QStringLiteral("disque")), 256 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString cache = disque.Chemin(QStringLiteral("CacheInfosDyn.xml"));
    QDomDocument petit;
    petit.appendChild(petit.createElement(QStringLiteral("cache_infosdyn")));
    ASSERT_TRUE(SauverCacheInfosDyn(petit, cache));
    QFile f(cache);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    QDomDocument grand;
    QDomElement racine = grand.createElement(QStringLiteral("cache_infosdyn"));
    grand.appendChild(racine);
    // Each node takes at least 29 characters, as in <message>nouvelle 0</message>, so the 2000 of
    // them exceed 58,000 bytes, far beyond the 8192 given to Remplir below.
    for (int i = 0; i < 2000; ++i)
        racine.appendChild(grand.createElement(QStringLiteral("message"))).appendChild(grand.createTextNode(QStringLiteral("nouvelle %1").arg(i)));
    disque.Remplir(QStringLiteral("remplissage"), 8192);
    EXPECT_FALSE(SauverCacheInfosDyn(grand, cache));
    // The file is opened again by its path, so a replacement made by the failed save would be
    // noticed.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
    EXPECT_EQ(disque.Entrees(), (QStringList{"CacheInfosDyn.xml", "remplissage"}));
}

TEST_F(InfosDynamiques, CiblesLicencesEtMenus)
{
    // A missing or unknown target hides a message from everybody. "Admin, zir" reaches an
    // administrator, so the target is a list and case does not matter; a licence list passes when
    // it holds NORMAL, but not with demo alone.
    const QString items = Item(QStringLiteral("sans"), QStringLiteral("SansCible"), QString()) +
                          Item(QStringLiteral("inconnu"), QStringLiteral("CibleInconnue"), QStringLiteral("eleve")) +
                          Item(QStringLiteral("admin"), QStringLiteral("PourAdmin"), QStringLiteral("Admin, zir")) +
                          Item(QStringLiteral("demo"), QStringLiteral("PourDemo"), QStringLiteral("tous"), 0,
                               QStringLiteral("demo")) +
                          Item(QStringLiteral("normal"), QStringLiteral("PourNormal"), QStringLiteral("tous"), 0,
                               QStringLiteral("demo,NORMAL"));
    const QString menus =
        QStringLiteral("<menu><title>Vide</title><menus><menu><title>Prof</title><link>https://a.fr</link>"
                       "<target>prof</target></menu></menus></menu>"
                       "<menu><title>Groupe</title><menus><menu><title>Tous</title><link>https://b.fr</link></menu>"
                       "</menus></menu>"
                       "<menu><title>SansLien</title></menu>"
                       "<menu><title>Fichier</title><link>file:///etc/passwd</link></menu>");
    Repondre(Reponse(items, QString(), menus));
    auto g = Creer(1);
    Demander(*g);
    g->NotifierChangementUtilisateur(CibleInfosDyn(TypeCibleInfosDyn::CID_Administrateur), TypeLoginCrypte());
    g->AfficherNews({}, false);
    ASSERT_EQ(FVus.size(), 1);
    const QString html = FVus[0].HTML;
    EXPECT_FALSE(html.contains(QStringLiteral("SansCible")));
    EXPECT_FALSE(html.contains(QStringLiteral("CibleInconnue")));
    EXPECT_TRUE(html.contains(QStringLiteral("PourAdmin")));
    EXPECT_FALSE(html.contains(QStringLiteral("PourDemo")));
    EXPECT_TRUE(html.contains(QStringLiteral("PourNormal")));

    QMenu menu;
    QAction* place = menu.addAction(QStringLiteral("Aide"));
    g->GererMenusDynamiques(&menu, place, true, false);
    QStringList textes;
    for (QAction* a : menu.actions())
        textes << a->text();
    // "Vide" has no sub-entry for an administrator; "SansLien" lacks its link.
    EXPECT_EQ(textes, (QStringList{"Voir les informations...", "Groupe", "Fichier", "Aide"}));
    test::TMenuEnFenetre aide(menu, QStringLiteral("?"));
    // Index 1 is "Groupe", whose only sub-entry leads to b.fr; index 2 is "Fichier", whose file
    // link must leave no trace in FOuvertes.
    test::ChoisirActionDeLaBarre(aide.Barre(), *menu.actions()[1]->menu()->actions()[0]);
    test::ChoisirActionDeLaBarre(aide.Barre(), *menu.actions()[2]);
    // The link outside the web is never opened.
    EXPECT_EQ(FOuvertes, QList<QUrl>{QUrl(QStringLiteral("https://b.fr"))});
}

TEST_F(InfosDynamiques, GestionnaireLibereAvantLaFinDeLaRequete)
{
    Repondre(Reponse(Item(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("tous"))));
    FServeur.Retenir();
    std::shared_ptr<TEtatRequeteInfosDyn> etat;
    {
        auto g = Creer(1);
        g->InitialiserDemande(FDemande);
        // This copy keeps the state alive once the manager is gone, so the test can still question
        // it and wait for the worker.
        etat = g->EtatRequete();
        ASSERT_NE(etat, nullptr);
        QElapsedTimer t;
        t.start();
        // Waits until the server has received the request, so that the manager is freed with the
        // answer still pending and not before anything was sent.
        while (FServeur.NombreRequetes() == 0 && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(etat->Termine());
    }
    // The manager is gone; the worker gets its answer, writes nothing and ends on its own.
    EXPECT_TRUE(etat->Abandonnee());
    // The held answer must be let go before the wait, otherwise the worker could not finish
    // normally.
    FServeur.Liberer();
    EXPECT_TRUE(etat->AttendreFin(10000));
    EXPECT_FALSE(QFile::exists(Cache()));
}

// The messages of the tests of AfficherNews: one of each priority, for everybody.
QString MessagesDesTroisPriorites()
{
    // Each text is a distinct word, so a search in the HTML tells which priorities were shown.
    return Reponse(Item(QStringLiteral("n1"), QStringLiteral("Premier"), QStringLiteral("tous"), 1) +
                   Item(QStringLiteral("n2"), QStringLiteral("Second"), QStringLiteral("tous"), 2) +
                   Item(QStringLiteral("n3"), QStringLiteral("Troisieme"), QStringLiteral("tous"), 3));
}

TEST_F(InfosDynamiques, PendantLaRequetePuisApresSaFin)
{
    Repondre(MessagesDesTroisPriorites());
    // The cache is filled beforehand, so the absence of a window below can only come from the
    // running request.
    Demander(*Creer(1));
    auto g = CreerSimule(1);
    g->InitialiserDemande(FDemande);
    ASSERT_NE(g->EtatRequete(), nullptr);
    ASSERT_FALSE(FRequeteSimulee.expired());
    // While the request runs nothing is offered, not even a window made.
    g->AfficherNews({}, true);
    g->AfficherNews({1}, false);
    EXPECT_EQ(FFenetresCreees, 0);
    EXPECT_FALSE(g->InformationsDisponibles());

    // The worker's end arrives queued: nothing changes until the user-interface thread runs it,
    // then the request and its lock are gone.
    FRequeteSimulee.lock()->Terminer();
    EXPECT_NE(g->EtatRequete(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->EtatRequete(), nullptr);
    EXPECT_TRUE(FRequeteSimulee.expired());
    g->AfficherNews({}, true);
    EXPECT_EQ(FFenetresCreees, 1);
    EXPECT_EQ(FVus.size(), 1);
}

TEST_F(InfosDynamiques, UneFenetreOuverteEmpecheUneAutre)
{
    Repondre(MessagesDesTroisPriorites());
    Demander(*Creer(1));
    auto g = CreerSimule(1);
    bool ouverte = false;
    // Runs inside Afficher, while the first window is still open. Both calls must be refused; if
    // they were not, each new window would run this callback again without end.
    FPendantAffichage = [&] {
        ouverte = g->FicheBrowser() != nullptr;
        g->AfficherNews({}, true);
        g->SurClicNews(nullptr);
    };
    g->AfficherNews({}, true);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(FFenetresCreees, 1);
    EXPECT_EQ(FFenetresLiberees, 1);
    EXPECT_EQ(g->FicheBrowser(), nullptr);
}

TEST_F(InfosDynamiques, PrioritesEnEnsembleEtMarques)
{
    Repondre(MessagesDesTroisPriorites());
    Demander(*Creer(1));
    auto g = CreerSimule(1);

    // No priority: every message, no read command, nothing marked.
    g->AfficherNews({}, false);
    ASSERT_EQ(FVus.size(), 1);
    EXPECT_FALSE(FVus[0].AvecCommande);
    EnsembleInteger toutes{1, 2, 3};
    EXPECT_TRUE(g->IlYaDesMessagesAAfficher(toutes));
    // The set is unchanged by the query, which shows that the display without priorities marked
    // nothing.
    EXPECT_TRUE(toutes.EgalValeurs({1, 2, 3}));

    // 1, 1, 3: the messages of 1 and 3 once each, then those priorities are marked as seen.
    g->AfficherNews({1, 1, 3}, false);
    ASSERT_EQ(FVus.size(), 2);
    EXPECT_TRUE(FVus[1].AvecCommande);
    EXPECT_EQ(FVus[1].HTML.count(QStringLiteral("Premier")), 1);
    EXPECT_TRUE(FVus[1].HTML.contains(QStringLiteral("Troisieme")));
    EXPECT_FALSE(FVus[1].HTML.contains(QStringLiteral("Second")));
    // The query also edits its argument: 1 and 3 are both seen, so they are taken out and the set
    // comes back empty.
    EnsembleInteger vues{1, 3};
    EXPECT_FALSE(g->IlYaDesMessagesAAfficher(vues));
    EXPECT_TRUE(vues.EstVide());

    // The state answers false: no window made, nothing more marked (2 is still to show).
    g->AfficherNews({3}, false);
    EXPECT_EQ(FFenetresCreees, 2);
    EnsembleInteger deux{2};
    EXPECT_TRUE(g->IlYaDesMessagesAAfficher(deux));
    g->AfficherNews({2}, false);
    EXPECT_EQ(FFenetresCreees, 3);
    EXPECT_FALSE(g->IlYaDesMessagesAAfficher(deux));
    EXPECT_EQ(FFenetresLiberees, 3);
}

TEST_F(InfosDynamiques, UneErreurPendantLAffichageEstAbsorbee)
{
    Repondre(MessagesDesTroisPriorites());
    Demander(*Creer(1));
    auto g = CreerSimule(1);
    // The exception starts inside the window's modal display, the point where the manager holds an
    // open window and has not yet made any mark.
    FPendantAffichage = [] { throw std::runtime_error("fenetre"); };
    EXPECT_NO_THROW(g->AfficherNews({3}, false));
    EXPECT_EQ(g->FicheBrowser(), nullptr);
    EXPECT_EQ(FFenetresLiberees, 1);
    // Marks are only made once the window has shown: priority 3 is still to show.
    FPendantAffichage = {};
    g->AfficherNews({3}, false);
    // Two windows were made but one showing recorded, because the first threw before it reached
    // FVus.
    EXPECT_EQ(FFenetresCreees, 2);
    EXPECT_EQ(FVus.size(), 1);
}

} // namespace
} // namespace orv
