// The page of SMS sent offscreen over a fake of its world: the months of a year that starts on
// 3 September, a pair of dates matched to its month entry or to none, dates kept in order, the
// recipient kind of the tab and the height of the view in the request; without a gateway nothing
// loaded and the invoice button disabled; the invoice window opened after the alert when the
// establishment has no number; the reference picture. Over a gateway on the loopback (an HTTP
// server of the test), the embedded browser asks the page the real address builder makes, again
// after a period change and a resize with the view's new height; a 404 shows "about:blank" and
// the alert, for the page of SMS sent and for the invoice window.

#include "screens/messagerie/sms/FicheOVSMSEnvoye.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "mail/sms/GestionnaireSMSV30.h"
#include "mail/testing/ServeurHttpEssai.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/sms/FicheFacturesSMS.h"
#include "screens/messagerie/sms/PeriodesSMSEnvoyes.h"
#include "screens/messagerie/sms/VuePageSMS.h"
#include "screens/messagerie/sms/testing/MondeSMSEnvoyesEssai.h"
#include "screens/messagerie/sms/testing/NavigateurEssai.h"

#include <QApplication>
#include <QLabel>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>

#include <unistd.h>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PeriodesSMSEnvoyes, MoisDeLAnnee)
{
    const TPeriodesSMSEnvoyes p(QDate(2026, 9, 3), QDate(2027, 7, 15));
    ASSERT_EQ(p.NombreEntrees(), 12) << "the whole year, then September to July";
    EXPECT_EQ(p.Textes().front(), QStringLiteral("Année en cours"));
    EXPECT_EQ(p.Textes()[1], QStringLiteral("Septembre 2026"));
    EXPECT_EQ(p.Textes()[5], QStringLiteral("Janvier 2027")) << "the next year after December";
    EXPECT_EQ(p.Periode(0), std::pair(QDate(2026, 9, 3), QDate(2027, 7, 15)));
    EXPECT_EQ(p.Periode(1), std::pair(QDate(2026, 9, 3), QDate(2026, 9, 30))) << "clipped to the first date";
    EXPECT_EQ(p.Periode(11), std::pair(QDate(2027, 7, 1), QDate(2027, 7, 15))) << "clipped to the last date";

    struct Cas
    {
        QDate Debut, Fin;
        int32_t Entree;
    };
    for (const Cas& c : {Cas{QDate(2026, 10, 1), QDate(2026, 10, 31), 2}, Cas{QDate(2026, 10, 1), QDate(2026, 10, 15), -1},
                         Cas{QDate(2026, 9, 3), QDate(2026, 9, 30), 1}, Cas{QDate(2026, 9, 1), QDate(2026, 9, 30), -1},
                         Cas{QDate(2026, 9, 3), QDate(2027, 7, 15), 0}})
        EXPECT_EQ(p.EntreeDesDates(c.Debut, c.Fin), c.Entree) << c.Debut.toString().toStdString() << " " << c.Fin.toString().toStdString();

    // A year that ends on the 1st of a month does not offer that month.
    EXPECT_EQ(TPeriodesSMSEnvoyes(QDate(2026, 9, 1), QDate(2027, 8, 1)).NombreEntrees(), 1 + 11);
}

class FicheOVSMSEnvoyeEssai : public ::testing::Test
{
protected:
    FicheOVSMSEnvoyeEssai()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstPériode2"), QStringLiteral("Période")},
                                         {QStringLiteral("SupConstDu"), QStringLiteral("du")},
                                         {QStringLiteral("SupConstAu"), QStringLiteral("au")},
                                         {QStringLiteral("EcrListeArchiveSMSConsulterLesFactures"), QStringLiteral("Consulter les factures")},
                                         {QStringLiteral("EcrListeArchiveSMSNoRNENonRenseigne"), QStringLiteral("Pas de RNE")}}));
        OptionsCommunProduits() = {};
    }
    ~FicheOVSMSEnvoyeEssai() override { OptionsCommunProduits() = {}; }
    void Ouvrir()
    {
        Fiche = FairePossede<TFicheOVSMSEnvoye>(&Parent, M);
        Parent.resize(900, 400);
        Fiche->RedimensionnerCadre({}, {}, TRectangle{0, 0, 900, 400});
        Fiche->show();
        Parent.show();
        QApplication::processEvents();
    }
    QDate Date(TSXbsSkinDateEdit* AEdit) const { return AEdit->Date().VersQDate(); }

    test::TTraductionsEssai Traductions;
    test::TMondeSMSEnvoyesEssai M;
    QWidget Parent;
    Possede<TFicheOVSMSEnvoye> Fiche;
};

TEST_F(FicheOVSMSEnvoyeEssai, PeriodeEtProduitDansLaDemande)
{
    Ouvrir();
    EXPECT_EQ(Fiche->ComboPeriode->currentIndex(), 0);
    EXPECT_EQ(Date(Fiche->SaisieDateDebut), QDate(2026, 9, 3));
    EXPECT_EQ(Date(Fiche->SaisieDateFin), QDate(2027, 7, 15));
    ASSERT_FALSE(M.Demandes.empty());
    EXPECT_EQ(M.Demandes.back().Produit, QStringLiteral("Orvanel"));
    EXPECT_EQ(M.Demandes.back().NumeroClient, QStringLiteral("C42"));
    EXPECT_EQ(M.Demandes.back().Genre, 102) << "students' tab";

    test::ChoisirDansLaListe(*Fiche->ComboPeriode, 1);
    ASSERT_EQ(Fiche->ComboPeriode->currentIndex(), 1);
    EXPECT_EQ(Date(Fiche->SaisieDateDebut), QDate(2026, 9, 3));
    EXPECT_EQ(Date(Fiche->SaisieDateFin), QDate(2026, 9, 30));
    EXPECT_EQ(M.Demandes.back().Fin, QDate(2026, 9, 30));

    // Two dates of October: the October entry; half of it: none.
    Fiche->SaisieDateDebut->InitDate(TDateTime::DepuisQDate(QDate(2026, 10, 1)));
    Fiche->SaisieDateFin->SetDate(TDateTime::DepuisQDate(QDate(2026, 10, 31)));
    EXPECT_EQ(Fiche->ComboPeriode->currentIndex(), 2);
    Fiche->SaisieDateFin->SetDate(TDateTime::DepuisQDate(QDate(2026, 10, 15)));
    EXPECT_EQ(Fiche->ComboPeriode->currentIndex(), -1);
    EXPECT_EQ(M.Demandes.back().Fin, QDate(2026, 10, 15));

    // An end before the start moves the start.
    Fiche->SaisieDateFin->SetDate(TDateTime::DepuisQDate(QDate(2026, 9, 20)));
    EXPECT_EQ(Date(Fiche->SaisieDateDebut), QDate(2026, 9, 20));

    test::ChoisirDansLaListe(*Fiche->ComboBoxProduit, 1);
    ASSERT_EQ(Fiche->ComboBoxProduit->currentIndex(), 1);
    EXPECT_EQ(M.Demandes.back().Produit, QString()) << "every product";
    EXPECT_TRUE(M.Messages.isEmpty());
    // The world made no address: nothing was loaded.
    EXPECT_EQ(Fiche->wbServeurSMS->Navigateur(), nullptr);
}

TEST_F(FicheOVSMSEnvoyeEssai, HauteurDeLaVueEtGenreDeLOnglet)
{
    M.Onglet = QStringLiteral("PROFESSEURS");
    Ouvrir();
    const int32_t avant = M.Demandes.back().Hauteur;
    EXPECT_EQ(avant, Fiche->wbServeurSMS->height());
    EXPECT_GT(avant, 300);
    EXPECT_EQ(M.Demandes.back().Genre, 100);
    Fiche->RedimensionnerCadre({}, {}, TRectangle{0, 0, 900, 600});
    EXPECT_EQ(M.Demandes.back().Hauteur, avant + 200) << "the page takes the view's new height";
    for (const auto& [onglet, genre] : {std::pair{"PARENTS", 101}, std::pair{"ETUDIANTS", 102}, std::pair{"SALLES", 0}})
        EXPECT_EQ(TFicheOVSMSEnvoye::GenreDeOnglet(QString::fromLatin1(onglet)), genre) << onglet;
}

// No gateway set: no address, nothing loaded, no invoices to ask.
TEST_F(FicheOVSMSEnvoyeEssai, SansPasserelleNiAdresseNiFactures)
{
    M.Passerelle = false;
    Ouvrir();
    EXPECT_TRUE(M.Demandes.empty());
    EXPECT_EQ(Fiche->AdresseAffichee(), QString());
    EXPECT_EQ(Fiche->wbServeurSMS->Navigateur(), nullptr);
    EXPECT_FALSE(Fiche->BtnAfficherFactureSMS->isEnabled());
    // Named again: the button follows at the next refresh.
    M.Passerelle = true;
    Fiche->ActualiserCadre(false);
    EXPECT_TRUE(Fiche->BtnAfficherFactureSMS->isEnabled());
    EXPECT_EQ(M.Demandes.size(), 1u);
}

TEST_F(FicheOVSMSEnvoyeEssai, FacturesSansNumeroApresLAlerte)
{
    for (const char* rne : {"  ", " 0751234A "}) {
        M.Journal.clear();
        M.Messages.clear();
        M.RNE = QString::fromLatin1(rne);
        Ouvrir();
        test::CliquerBouton(*Fiche->BtnAfficherFactureSMS);
        QStringList attendu;
        if (M.RNE.trimmed().isEmpty())
            attendu << QStringLiteral("Message:Pas de RNE|");
        attendu << QStringLiteral("Factures de ") + M.RNE.trimmed() << QStringLiteral("Factures ") + M.RNE.trimmed();
        EXPECT_EQ(M.Journal, attendu) << rne;
    }
}

TEST_F(FicheOVSMSEnvoyeEssai, ImageDeReference)
{
    M.Passerelle = false;
    Ouvrir();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(), QStringLiteral("sms_envoyes")));
}

// Chromium ends the whole process when it starts as the superuser with its sandbox on: the view
// starts no browser then and says why.
TEST(VuePageSMS, SousLeSuperUtilisateurSansBacASableLaVueLeDit)
{
    struct Cas
    {
        bool Root;
        const char* SansBacASable;
        const char* Options;
        bool Impossible;
    };
    for (const Cas& c : {Cas{true, "", "", true}, Cas{true, "1", "", false}, Cas{true, "", "--disable-gpu --no-sandbox", false},
                         Cas{false, "", "", false}})
        EXPECT_EQ(NavigateurImpossibleSansBacASable(c.Root, c.SansBacASable, c.Options), c.Impossible)
            << c.Root << " " << c.SansBacASable << " " << c.Options;
    if (::geteuid() != 0)
        return;
    // As CI runs: the sandbox asked for, the browser never started.
    const QByteArray avant = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const QByteArray options = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    QWidget parent;
    auto* vue = FairePossede<TVuePageSMS>(&parent).release(); // owned by its parent
    vue->resize(400, 300);
    vue->Charger(QStringLiteral("http://127.0.0.1:1/index"));
    EXPECT_EQ(vue->Navigateur(), nullptr);
    ASSERT_NE(vue->Avertissement(), nullptr);
    EXPECT_TRUE(vue->Avertissement()->isVisibleTo(vue));
    EXPECT_TRUE(vue->Avertissement()->text().contains(QStringLiteral("superutilisateur")));
    EXPECT_EQ(vue->AdresseAffichee(), QStringLiteral("about:blank"));
    if (!avant.isNull())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", avant);
    if (!options.isNull())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", options);
}

// The gateway on the loopback: its pages answered, or 404 once the test says so; the requests of
// the pages kept (the browser's other requests, such as its icon, left out).
class PasserelleSMSEnvoyesEssai : public FicheOVSMSEnvoyeEssai
{
protected:
    PasserelleSMSEnvoyesEssai()
        : FServeur([this](const test::TRequeteHttpEssai& R) {
              const QUrl url(QStringLiteral("http://passerelle") + QString::fromLatin1(R.Cible));
              if (url.path() != u"/index" && url.path() != u"/requetes_entrantes/req_factures.php")
                  return test::TReponseHttpEssai{404, "absent"};
              return Introuvable ? test::TReponseHttpEssai{404, "introuvable"}
                                 : test::TReponseHttpEssai{200, "<html><body>Page de la passerelle</body></html>"};
          })
    {
        test::PreparerNavigateurEssai();
    }
    void SetUp() override
    {
        ASSERT_TRUE(FServeur.Demarrer());
        TypeOptionsSMS& o = OptionsCommunProduits().SMS;
        o.ModeTest = true;
        o.NomServeurTest = QStringLiteral("127.0.0.1");
        o.PortServeurTest = FServeur.Port();
        // The addresses the gateway client makes.
        M.Adresses = [](const TDemandePageSMSEnvoyes& D) {
            return TGestionnaireSMSV30(true).URLPourEtats(D.Produit, D.NumeroClient, D.Debut, D.Fin, D.Genre, D.Hauteur,
                                                          D.Couleurs);
        };
        M.AdresseFactures = [](const QString& ARNE) { return TGestionnaireSMSV30(true).URLPourFacture(ARNE); };
    }
    // The queries of the pages asked at that path, in order.
    QList<QUrlQuery> Pages(const QString& AChemin) const
    {
        QList<QUrlQuery> r;
        for (const test::TRequeteHttpEssai& q : FServeur.Requetes()) {
            const QUrl url(QStringLiteral("http://passerelle") + QString::fromLatin1(q.Cible));
            if (url.path() == AChemin)
                r << QUrlQuery(url);
        }
        return r;
    }
    // A page of SMS sent asked with those dates and that height.
    bool PageDemandee(const QString& ADebut, const QString& AFin, int AHauteur) const
    {
        for (const QUrlQuery& q : Pages(QStringLiteral("/index")))
            if (q.queryItemValue(QStringLiteral("datedebut")) == ADebut && q.queryItemValue(QStringLiteral("datefin")) == AFin
                && q.queryItemValue(QStringLiteral("genre")) == u"100"
                && q.queryItemValue(QStringLiteral("hauteur")) == QString::number(AHauteur))
                return true;
        return false;
    }

    std::atomic<bool> Introuvable{false};
    test::TServeurHttpEssai FServeur;
};

TEST_F(PasserelleSMSEnvoyesEssai, LaPageEstDemandeeAChaqueChangementEtUne404LaVide)
{
    M.Onglet = QStringLiteral("PROFESSEURS");
    Ouvrir();
    ASSERT_NE(Fiche->wbServeurSMS->Navigateur(), nullptr);
    const int hauteur = Fiche->wbServeurSMS->height();
    EXPECT_TRUE(test::Attendre([&] { return PageDemandee(QStringLiteral("2026-09-03"), QStringLiteral("2027-07-15"), hauteur); }))
        << "the whole year, at the view's height " << hauteur;
    EXPECT_EQ(Fiche->wbServeurSMS->HauteurNavigateur(), hauteur) << "the browser fills the view";

    // Another period: asked again.
    Fiche->show();
    QApplication::processEvents();
    test::ChoisirDansLaListe(*Fiche->ComboPeriode, 1);
    ASSERT_EQ(Fiche->ComboPeriode->currentIndex(), 1);
    EXPECT_TRUE(test::Attendre([&] { return PageDemandee(QStringLiteral("2026-09-03"), QStringLiteral("2026-09-30"), hauteur); }));

    // A taller frame: asked again with the view's new height, and the page loaded.
    const int chargees = Fiche->wbServeurSMS->PagesChargees();
    Fiche->RedimensionnerCadre({}, {}, TRectangle{0, 0, 900, 600});
    EXPECT_EQ(Fiche->wbServeurSMS->height(), hauteur + 200);
    EXPECT_TRUE(test::Attendre([&] { return PageDemandee(QStringLiteral("2026-09-03"), QStringLiteral("2026-09-30"), hauteur + 200); }));
    EXPECT_TRUE(test::Attendre([&] { return Fiche->wbServeurSMS->PagesChargees() > chargees; })) << "the gateway's page is shown";
    EXPECT_TRUE(M.Messages.isEmpty());
    EXPECT_TRUE(Fiche->AdresseAffichee().startsWith(QStringLiteral("http://127.0.0.1:%1/index?").arg(FServeur.Port())))
        << Fiche->AdresseAffichee().toStdString();

    // The gateway answers 404: "about:blank" and the alert, once.
    Introuvable = true;
    Fiche->ActualiserCadre(false);
    EXPECT_TRUE(test::Attendre([&] { return !M.TitresMessages.isEmpty(); }));
    EXPECT_EQ(M.TitresMessages, QStringList{QStringLiteral("Erreur de communication avec le serveur de SMS")});
    EXPECT_EQ(Fiche->AdresseAffichee(), QStringLiteral("about:blank"));
    EXPECT_TRUE(test::Attendre([&] { return Fiche->wbServeurSMS->AdresseNavigateur() == QStringLiteral("about:blank"); }));
    QTest::qWait(200);
    EXPECT_EQ(M.TitresMessages.size(), 1) << "the blank page is no failure";
}

TEST_F(PasserelleSMSEnvoyesEssai, LaFenetreDesFacturesMontreLaPageEtUne404LaVide)
{
    for (const bool introuvable : {false, true}) {
        SCOPED_TRACE(introuvable ? "404" : "page");
        Introuvable = introuvable;
        M.TitresMessages.clear();
        TFicheFacturesSMS fiche(M);
        fiche.show();
        fiche.SetNumeroEtab(QStringLiteral("0751234A"));
        fiche.ChargerFacturesSMS();
        ASSERT_NE(fiche.wbFacturesSMS->Navigateur(), nullptr);
        EXPECT_TRUE(test::Attendre([&] {
            return fiche.wbFacturesSMS->PagesChargees() > 0 || !M.TitresMessages.isEmpty();
        }));
        const QList<QUrlQuery> factures = Pages(QStringLiteral("/requetes_entrantes/req_factures.php"));
        ASSERT_FALSE(factures.isEmpty());
        EXPECT_EQ(factures.back().queryItemValue(QStringLiteral("rne")), QStringLiteral("0751234A"));
        if (introuvable) {
            EXPECT_TRUE(test::Attendre([&] { return !M.TitresMessages.isEmpty(); }));
            EXPECT_EQ(M.TitresMessages, QStringList{QStringLiteral("Erreur de communication avec le serveur de factures SMS")});
            EXPECT_EQ(fiche.AdresseAffichee(), QStringLiteral("about:blank"));
        } else {
            EXPECT_EQ(fiche.wbFacturesSMS->PagesChargees(), 1);
            EXPECT_TRUE(M.TitresMessages.isEmpty());
            EXPECT_EQ(fiche.AdresseAffichee(),
                      QStringLiteral("http://127.0.0.1:%1/requetes_entrantes/req_factures.php?rne=0751234A").arg(FServeur.Port()));
        }
    }
}

} // namespace
} // namespace orv
