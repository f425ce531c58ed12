// The SMS job on a small base with the real sent-SMS service, against the gateway on the
// loopback: the merge of each recipient (tags in any case, empty merges skipped, the record
// written before the SMS leaves), the sending and its statuses, an SMS too long, a later post
// that fails (the SMS already taken keep their record and status), a status reply naming an SMS
// the base does not know, and the target of a parent's SMS about an absence.

#include "mail/sms/EnvoiSMSOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/sms/ClientSMSEnvoyes.h"
#include "mail/sms/IdentifiantsSMS.h"
#include "mail/sms/testing/PasserelleSMSEssai.h"
#include "platform/rtl/DateTime.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/messages/ServicesMessagesOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;

// The merge fields' texts and the job's keys, read from the language file's source.
QHash<QString, QString> TextesFrancais()
{
    // If the file cannot be opened the table stays empty, and SetUp stops at the latest on its
    // check that the student name tag has a text.
    QHash<QString, QString> r;
    QFile f(QDir(qEnvironmentVariable("ORV_TEST_DATA")).filePath(QStringLiteral("../../runtime/traduction/francais/Chaines.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QString& ligne : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // The line is cut at its first equals sign, so a value may contain others:
        // "SupEnvoiSMSX=a=b" gives the text "a=b". A line without the sign, or starting with it,
        // has no key and is dropped. Of the rest, only the three prefixes these tests need are
        // kept.
        const int egal = ligne.indexOf(QLatin1Char('='));
        if (egal > 0 && (ligne.startsWith(QLatin1String("RubriqueCourrierOV_")) || ligne.startsWith(QLatin1String("SupEnvoiSMS"))
                        || ligne.startsWith(QLatin1String("SupCourrierModele"))))
            r.insert(ligne.left(egal), ligne.mid(egal + 1).trimmed());
    }
    return r;
}

class TInfosEssai : public TInfosPublipostage
{
public:
    using TInfosPublipostage::TInfosPublipostage;
    // The run gathers no recipients by itself; each test adds the ones it wants.
    void RemplirDonnees() override {}
};

// A job that can also hold an SMS no recipient would give (no telephone number).
class TEnvoiSMSEssai : public TEnvoiSMS_OV
{
public:
    using TEnvoiSMS_OV::TEnvoiSMS_OV;
    // Writes straight into the protected table, past the merge and the recording. The SMS added
    // this way therefore has no record in the base, unlike those of PubliposterDestinataire.
    void AjouterTel(const TypeSMS& ASMS) { (*FTabSMS)[++FNbSMS] = ASMS; }
};

struct TAlerte
{
    QString Titre, Texte;
};

// Gives each test an empty base with the message services, one class, three students, one parent
// and one SMS template. No establishment is created here: tests that need its number call
// Etablissement, and another relies on its absence. Alerts are gathered in Alertes instead of
// being shown.
class EnvoiSMS : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The texts come first because the template created at the end of SetUp takes its tag from
        // them. Without them the template would hold no real tag and the merge checks would mean
        // nothing.
        ASSERT_TRUE(Traductions.Charger(TextesFrancais()));
        ASSERT_FALSE(Txt_(u"RubriqueCourrierOV_BaliseNomEle").isEmpty());
        OptionsCommunProduits() = {};
        TMagasinReglages::DefinirRacines(Dossier.filePath("machine"), Dossier.filePath("user"));
        // The transaction object and the service list are attached before any record is created.
        // The base receives the address of Liste, a member of this fixture, which TearDown has to
        // detach.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesMessages(&Liste, F.Base);
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Lea = Eleve(QStringLiteral("Bernard"), QStringLiteral("Léa"), QStringLiteral("0612345678"));
        Hugo = Eleve(QStringLiteral("Moreau"), QStringLiteral("Hugo"), QStringLiteral("0698765432"));
        Zoe = Eleve(QStringLiteral("Petit"), QStringLiteral("Zoé"), QStringLiteral("0611223344"));
        // Léa alone is enrolled in 6A, so the checks on a class name are made on her or on her
        // parent.
        F.Inscrire(Lea, Classe);
        TypeResponsable p;
        B.XiResponsable()->InitialiserArticle(p);
        p.Nom = QStringLiteral("Bernard");
        p.Prenoms = QStringLiteral("Marc");
        p.TelephonePortable = {QStringLiteral("33"), QStringLiteral("0700000001")};
        p.SMSAutorise = true;
        Parent = B.XiResponsable()->CreerCS(p);
        // The same tag is written once in small letters and once in capitals, so a single merge
        // shows both that case is ignored and that each occurrence is replaced.
        Modele = ModeleSMS(QStringLiteral("Rappel"), QStringLiteral("Bonjour «%1», «%2» !")
                                                         .arg(Txt_(u"RubriqueCourrierOV_BaliseCivPrenomNomEle").toLower(),
                                                              Txt_(u"RubriqueCourrierOV_BaliseCivPrenomNomEle").toUpper()));
    }
    void TearDown() override
    {
        // The list is detached before it is emptied. Liste is declared after F and so destroyed
        // before it, and the base would otherwise be left with the address of a dead object. The
        // options and the settings roots are global and are put back for the tests that follow.
        TSetupBaseXi::SetListeProxies(F.Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
        OptionsCommunProduits() = {};
        TMagasinReglages::DefinirRacines(QString(), QString());
    }

    uint32_t Eleve(const QString& ANom, const QString& APrenom, const QString& APortable)
    {
        TypeEleve e;
        B.XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.Telephone.Portable = {QStringLiteral("33"), APortable};
        e.AvecReceptionSMS = true;
        return B.XiEleve()->CreerCS(e);
    }
    uint32_t ModeleSMS(const QString& ALibelle, const QString& ATexte, G AGenre = G::GIM_Etudiant, C ACategorie = C::CM_Divers)
    {
        TypeSMSType m;
        B.XiSMSType()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Texte = ATexte;
        m._GenreDestinataire = EnumEnEntierStocke(AGenre);
        m._Categorie = EnumEnEntierStocke(ACategorie);
        return B.XiSMSType()->CreerCS(m);
    }
    // The kind of establishment is created first, as the establishment refers to it by number. The
    // new record must also be named as the principal one, since the request header reads the
    // number of that one only.
    void Etablissement(const QString& ARNE)
    {
        TypeGenreEtablissement g;
        B.XiGenreEtablissement()->InitialiserArticle(g);
        TypeEtablissement e;
        B.XiEtablissement()->InitialiserArticle(e);
        e.NumeroGenreEtablissement = B.XiGenreEtablissement()->CreerCS(g);
        e.NumeroRNE = ARNE;
        B.XiEtablissement()->FNumeroEtablissementPrincipal = B.XiEtablissement()->CreerCS(e);
    }
    TDestinataireEtudiant* Etudiant(uint32_t AEleve, uint32_t AModele)
    {
        // The recipient is handed over to Run, and the pointer returned is only borrowed: it is
        // valid as long as Run keeps the recipient. AModele 0 stands for a recipient without
        // template.
        auto* d = static_cast<TDestinataireEtudiant*>(Run.AjouterDestinataire(FairePossede<TDestinataireEtudiant>(&Run, AEleve)));
        d->SetNumeroSupportType(AModele);
        return d;
    }
    // Directs the gateway client to the loopback through the global options. It is called once the
    // test gateway has started, since it needs that gateway's port.
    void Viser(uint16_t APort)
    {
        TypeOptionsSMS& o = OptionsCommunProduits().SMS;
        o.ModeTest = true;
        o.NomServeurTest = QStringLiteral("127.0.0.1");
        o.PortServeurTest = APort;
        o.VersionGestionnaireSMS = 30;
    }
    // The clock and the local address are fixed, so dates can be compared exactly and the network
    // interfaces are not read. Patienter stays empty, which makes the refresh run its work
    // directly; the test of the waiting box sets its own.
    TContexteEnvoiSMS Contexte(TLimitesSMS ALimites = {})
    {
        TContexteEnvoiSMS c;
        c.Base = &B;
        c.NoClient = QStringLiteral("4242");
        c.IdentUtilConnecte = 7;
        c.NomUtilConnecte = QStringLiteral("secretariat");
        c.Alerter = [this](const QString& T, const QString& X) { Alertes.push_back({T, X}); };
        c.Maintenant = [] { return QDateTime(QDate(2026, 10, 5), QTime(9, 30)); };
        c.IpLocale = [] { return QStringLiteral("127.0.0.1"); };
        c.Limites = ALimites;
        return c;
    }
    // Looks the record up by identifier, the way the job does. Null means the base has no such
    // record, which the tests on removal rely on.
    const TypeSMSEnvoye* Enregistre(const QString& AID) const
    {
        const uint32_t n = B.XiSMSEnvoye()->NumeroArticleDePNSMID(AID);
        const auto* a = n ? B.XiSMSEnvoye()->GetArticle(n) : nullptr;
        return a ? &a->Contenu : nullptr;
    }
    size_t NombreEnregistres() const { return B.XiSMSEnvoye()->NumerosArticles().size(); }

    test::TTraductionsEssai Traductions;
    QTemporaryDir Dossier;
    test::TBaseEssaiVide F;
    // The order of the members matters: B refers to the base owned by F, and Run is built from the
    // address of B, so both must come after F.
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    TInfosEssai Run{&B};
    std::vector<TAlerte> Alertes;
    uint32_t Classe = 0, Lea = 0, Hugo = 0, Zoe = 0, Parent = 0, Modele = 0;
};

TEST_F(EnvoiSMS, ChaqueDestinataireEstFusionneEtEnregistreAvantLEnvoi)
{
    Run.SetMediaMessage(TypeMediaMessage::MM_SMS);
    Run.SetCategorieMessageChoisie(G::GIM_Etudiant, C::CM_Divers);
    // The typed text is empty here, so whatever text is merged can only come from the recipients'
    // templates.
    TEnvoiSMS_OV job(Contexte(), QString());
    // Hugo's template does not exist: his SMS merges empty and is skipped.
    EXPECT_TRUE(job.PubliposterDestinataire(Etudiant(Lea, Modele), true));
    EXPECT_FALSE(job.PubliposterDestinataire(Etudiant(Hugo, 0), true));
    EXPECT_TRUE(job.PubliposterDestinataire(Etudiant(Zoe, Modele), true));
    // The skipped recipient takes no position and no record: Zoé follows Léa at position 2, and
    // the base holds two records before anything has been sent.
    ASSERT_EQ(job.NbSMS(), 2);
    EXPECT_EQ(NombreEnregistres(), 2u);

    const TypeSMS& premier = job.TabSMS()[1];
    const TypeSMS& second = job.TabSMS()[2];
    // The tag written in small letters is replaced as the one in capitals, each occurrence.
    EXPECT_EQ(premier.MessageSMS, QStringLiteral("Bonjour Léa Bernard, Léa Bernard !"));
    EXPECT_EQ(second.MessageSMS, QStringLiteral("Bonjour Zoé Petit, Zoé Petit !"));
    EXPECT_FALSE(premier.ID.isEmpty());
    EXPECT_NE(premier.ID, second.ID);
    // The country code 33 and the number 0612345678 combine into +33612345678, with the leading 0
    // dropped.
    EXPECT_EQ(premier.Telephone, QStringLiteral("+33612345678"));
    EXPECT_EQ(premier.GenreRessourceInt, 102);
    EXPECT_EQ(premier.GenreRessourceStr, QStringLiteral("Etudiant"));
    EXPECT_EQ(premier.ClasseCible, QStringLiteral("6A"));
    EXPECT_EQ(premier.LibelleSMSType, QStringLiteral("Rappel"));
    EXPECT_FALSE(premier.NomCategorieSMSType.isEmpty());

    const TypeSMSEnvoye* s = Enregistre(premier.ID);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Texte, premier.MessageSMS);
    EXPECT_EQ(s->TelDestinataire, QStringLiteral("+33612345678"));
    EXPECT_EQ(s->NumeroDestinataire, Lea);
    EXPECT_EQ(s->NumeroCible, Lea);
    EXPECT_EQ(s->_GenreCible, EnumEnEntierStocke(G::GIM_Etudiant));
    EXPECT_EQ(s->NomClasseCible, QStringLiteral("6A"));
    EXPECT_EQ(s->NumeroSMSType, Modele);
    EXPECT_EQ(s->LibelleSMSType, QStringLiteral("Rappel"));
    // The expected date is the fixture's fixed clock in the stored form; with the system's time
    // this equality could not be checked.
    EXPECT_DOUBLE_EQ(s->DateEnvoi, TDateTime::DepuisQDateTime(QDateTime(QDate(2026, 10, 5), QTime(9, 30))).Valeur());

    // The typed text when the recipients do not take their own template.
    TEnvoiSMS_OV tape(Contexte(), QStringLiteral("Réunion à 18h"));
    EXPECT_TRUE(tape.PubliposterDestinataire(Etudiant(Hugo, 0), false));
    EXPECT_EQ(tape.TabSMS()[1].MessageSMS, QStringLiteral("Réunion à 18h"));
    EXPECT_EQ(tape.TabSMS()[1].LibelleSMSType, QString());
}

TEST_F(EnvoiSMS, EnvoiEtStatutsEcritsDansLaBase)
{
    // The lambda is the gateway's whole behaviour: it answers the same acceptance to each request,
    // whatever the document contains.
    test::TPasserelleSMSEssai passerelle([](const QDomDocument&) { return test::ReponseSMSSimple("3.0", "0"); });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port());
    Etablissement(QStringLiteral("0750001A"));

    TEnvoiSMSEssai job(Contexte(), QStringLiteral("Cours annulé"));
    ASSERT_TRUE(job.PubliposterDestinataire(Etudiant(Lea, 0), false));
    ASSERT_TRUE(job.PubliposterDestinataire(Etudiant(Hugo, 0), false));
    // An SMS without number is refused by the gateway's client before it leaves.
    TypeSMS sansNumero;
    sansNumero.ID = QStringLiteral("SANSNUMERO");
    sansNumero.MessageSMS = QStringLiteral("x");
    job.AjouterTel(sansNumero);
    // The sending succeeds although one of its three SMS was refused locally, because such a
    // refusal is a status of that SMS and not a failure of the run. No alert is raised for it
    // either.
    ASSERT_TRUE(job.EnvoyerLesSMS(QStringLiteral("Divers"), QStringLiteral("Annulation")));
    EXPECT_TRUE(Alertes.empty());
    EXPECT_EQ(job.NombreSMSCorrectementEnvoyes(), 2);
    EXPECT_EQ(job.TabSMS()[3].CodeStatut, KStatutSMSRefuseLocalement);

    // Asserted before the first document is read, as there would be nothing to read without a
    // request.
    ASSERT_EQ(passerelle.Requetes().size(), 1);
    const QDomElement racine = passerelle.Document(0).documentElement();
    EXPECT_EQ(racine.attribute("CLIENT"), QStringLiteral("4242"));
    EXPECT_EQ(racine.attribute("ETABLISSEMENT"), QStringLiteral("0750001A"));
    EXPECT_EQ(racine.attribute("PRODUIT"), QStringLiteral("ORVANEL"));
    EXPECT_EQ(racine.attribute("VERSIONPRODUIT"), QStringLiteral("9"));
    EXPECT_EQ(racine.attribute("SOUSRELEASE"), QStringLiteral("8"));
    // Two SMS elements for three in the table: the one without telephone was not put in the
    // request.
    EXPECT_EQ(test::NombreElementsSMS(racine), 2);
    for (int32_t i = 1; i <= 2; ++i) {
        const TypeSMSEnvoye* s = Enregistre(job.TabSMS()[i].ID);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->CodeStatut, KStatutSMSTransmis) << i;
    }
}

TEST_F(EnvoiSMS, UnSMSTropLongNeLaissePartirRienNiAucunEnregistrement)
{
    test::TPasserelleSMSEssai passerelle([](const QDomDocument&) { return test::ReponseSMSSimple("3.0", "0"); });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port());
    struct TCas
    {
        int Longueur;
        bool Part;
    };
    // The two lengths stand on each side of the limit. At 160 characters one request leaves and
    // both records stay. At 161 no request leaves and both records, already written by the merge,
    // are removed again.
    for (const TCas c : {TCas{160, true}, TCas{161, false}}) {
        Alertes.clear();
        // Base and gateway are shared by the two turns of the loop, so each turn measures the
        // difference from these starting counts: the second starts with the two records the first
        // left.
        const size_t avant = NombreEnregistres();
        const qsizetype requetes = passerelle.Requetes().size();
        TEnvoiSMS_OV job(Contexte(), QString(c.Longueur, QLatin1Char('a')));
        ASSERT_TRUE(job.PubliposterDestinataire(Etudiant(Lea, 0), false));
        ASSERT_TRUE(job.PubliposterDestinataire(Etudiant(Hugo, 0), false));
        EXPECT_EQ(job.EnvoyerLesSMS({}, {}), c.Part) << c.Longueur;
        EXPECT_EQ(passerelle.Requetes().size() - requetes, c.Part ? 1 : 0) << c.Longueur;
        EXPECT_EQ(NombreEnregistres() - avant, c.Part ? 2u : 0u) << c.Longueur;
        if (c.Part) {
            EXPECT_TRUE(Alertes.empty());
        } else {
            // Both SMS are too long, yet there is a single alert, because the length check stops
            // at the first one.
            ASSERT_EQ(Alertes.size(), 1u);
            EXPECT_EQ(Alertes[0].Texte,
                      QStringLiteral("Les SMS sont limités à 160 caractères. Veuillez réduire la taille de votre message."));
        }
    }
}

// Posts of two SMS: the gateway takes the first and refuses the second. The two SMS it took stay
// recorded with their status; only the one that never left is removed.
TEST_F(EnvoiSMS, UnPostRefuseGardeLesSMSDejaPartis)
{
    int posts = 0;
    // The counter is captured by reference and raised at each post: the first gets code "0", the
    // second "7" with its message, and any later one "0" again.
    test::TPasserelleSMSEssai passerelle([&posts](const QDomDocument&) {
        return test::ReponseSMSSimple("3.0", ++posts == 2 ? "7" : "0", QStringLiteral("Crédit bloqué"));
    });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port());
    TLimitesSMS limites;
    // With two SMS per post, the three recipients make a post of Léa and Hugo, then a post of Zoé
    // alone, which is the one refused.
    limites.SMSParEnvoi = 2;
    TEnvoiSMS_OV job(Contexte(limites), QStringLiteral("Sortie annulée"));
    for (uint32_t e : {Lea, Hugo, Zoe})
        ASSERT_TRUE(job.PubliposterDestinataire(Etudiant(e, 0), false));
    // The job answers false although two SMS have left. The caller learns how many from
    // NombreSMSCorrectementEnvoyes, and the gateway's message has reached the alerts.
    EXPECT_FALSE(job.EnvoyerLesSMS({}, {}));
    EXPECT_EQ(passerelle.Requetes().size(), 2);
    ASSERT_EQ(Alertes.size(), 1u);
    EXPECT_TRUE(Alertes[0].Texte.contains(QStringLiteral("Crédit bloqué"))) << Alertes[0].Texte.toStdString();
    EXPECT_EQ(job.NombreSMSCorrectementEnvoyes(), 2);
    ASSERT_EQ(NombreEnregistres(), 2u);
    for (int32_t i = 1; i <= 2; ++i) {
        const TypeSMSEnvoye* s = Enregistre(job.TabSMS()[i].ID);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->CodeStatut, KStatutSMSTransmis) << i;
    }
    // The element is still in the job's table, so its identifier can be used to check that the
    // record is gone from the base.
    EXPECT_EQ(Enregistre(job.TabSMS()[3].ID), nullptr);

    // A gateway that does not answer at all: nothing left, nothing stays recorded.
    passerelle.DefinirBrut(QByteArray("abc"));
    TEnvoiSMS_OV muet(Contexte(), QStringLiteral("Sortie annulée"));
    ASSERT_TRUE(muet.PubliposterDestinataire(Etudiant(Lea, 0), false));
    EXPECT_FALSE(muet.EnvoyerLesSMS({}, {}));
    // The two records are those of the first job. The one created for the new job's SMS was
    // removed when its sending failed.
    EXPECT_EQ(NombreEnregistres(), 2u);
}

TEST_F(EnvoiSMS, LesStatutsRecusEtLesSMSInconnusDeLaBase)
{
    // No gateway is started: the table built below plays the part of its reply and is given
    // directly to the status update.
    TEnvoiSMS_OV job(Contexte(), QStringLiteral("Bonjour"));
    ASSERT_TRUE(job.PubliposterDestinataire(Etudiant(Lea, 0), false));
    const QString connu = job.TabSMS()[1].ID;
    // A real identifier is needed, not an arbitrary string, because the record's date is read from
    // it and compared at the end of the checks.
    const QString inconnu = CreerPNSMID();
    auto tab = std::make_unique<TypeTabSMS>();
    (*tab)[1].ID = connu;
    (*tab)[1].CodeStatut = 0;
    (*tab)[1].Cout = 0.07;
    (*tab)[2].ID = inconnu;
    (*tab)[2].Telephone = QStringLiteral("+33655555555");
    (*tab)[2].MessageSMS = QStringLiteral("Envoyé d'un autre poste");
    (*tab)[2].CodeStatut = 3;
    (*tab)[2].Erreur = QStringLiteral("Numéro inaccessible");
    EXPECT_TRUE(job.MajSMSEnvoyesDuTableau(2, *tab));

    const TypeSMSEnvoye* a = Enregistre(connu);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CodeStatut, 0);
    EXPECT_DOUBLE_EQ(a->Cout, 0.07);
    const TypeSMSEnvoye* b = Enregistre(inconnu);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->_GenreDestinataire, EnumEnEntierStocke(G::GIM_Etudiant));
    EXPECT_EQ(b->_GenreCible, EnumEnEntierStocke(G::GIM_Etudiant));
    EXPECT_EQ(b->TelDestinataire, QStringLiteral("+33655555555"));
    EXPECT_EQ(b->Texte, QStringLiteral("Envoyé d'un autre poste"));
    // The reply gives a telephone and a text but no person, so the new record is of the student
    // kind with number 0.
    EXPECT_EQ(b->NumeroDestinataire, 0u);
    EXPECT_EQ(b->CodeStatut, 3);
    EXPECT_EQ(b->Erreur, QStringLiteral("Numéro inaccessible"));
    EXPECT_DOUBLE_EQ(b->DateEnvoi, TDateTime::DepuisQDateTime(DateDePNSMID(inconnu)).Valeur());

    // The refresh of statuses needs the establishment's number: without it, the alert alone.
    EXPECT_FALSE(job.MettreAJourEtatSMSEnvoye());
    ASSERT_EQ(Alertes.size(), 1u);
    EXPECT_EQ(Alertes[0].Texte, Txt_(u"SupEnvoiSMSNoRNENonRenseigne"));
}

// A record the sent-SMS service refuses is the answer's reason, no longer a success; the statuses
// of the other SMS are written all the same.
TEST_F(EnvoiSMS, UnEnregistrementRefuseParLeServiceDonneSaRaison)
{
    // The refused SMS is placed before the known one, so the test would fail if a refused creation
    // stopped the walk.
    TEnvoiSMS_OV job(Contexte(), QStringLiteral("Bonjour"));
    ASSERT_TRUE(job.PubliposterDestinataire(Etudiant(Lea, 0), false));
    const QString connu = job.TabSMS()[1].ID;
    auto tab = std::make_unique<TypeTabSMS>();
    // Unknown to the base and without telephone: the service refuses to record it.
    (*tab)[1].ID = QStringLiteral("SANSNUMERO");
    (*tab)[1].MessageSMS = QStringLiteral("x");
    (*tab)[2].ID = connu;
    (*tab)[2].CodeStatut = 0;
    (*tab)[2].Cout = 0.05;
    const TStatut s = job.MajSMSEnvoyesDuTableau(2, *tab);
    // The status of the second SMS was written without failure, so what comes back is the
    // creation's refusal kept aside during the walk.
    ASSERT_FALSE(s);
    EXPECT_EQ(s.Message(), QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_EQ(Enregistre(QStringLiteral("SANSNUMERO")), nullptr);
    const TypeSMSEnvoye* a = Enregistre(connu);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CodeStatut, 0);
    EXPECT_DOUBLE_EQ(a->Cout, 0.05);

    // The service's refusal of a creation reaches the caller as its reason.
    TypeSMSEnvoye refuse;
    refuse.PNSMID = QStringLiteral("SANSNUMERO");
    refuse.Texte = QStringLiteral("x");
    // Calls the creation directly with the same missing telephone, to show that the reason comes
    // from the service and is not made up by the status update.
    const TStatutOu<uint32_t> cree = CreerSMSEnvoye(B, refuse);
    ASSERT_FALSE(cree);
    EXPECT_EQ(cree.Message(), QStringLiteral("Contexte d'appel incorrect"));
}

TEST_F(EnvoiSMS, LeRafraichissementDesStatutsInterrogeLaPasserelle)
{
    Etablissement(QStringLiteral("0750001A"));
    TEnvoiSMS_OV job(Contexte(), QStringLiteral("Bonjour"));
    ASSERT_TRUE(job.PubliposterDestinataire(Etudiant(Lea, 0), false));
    const QString id = job.TabSMS()[1].ID;
    // Handed over, not yet received.
    job.TabSMS()[1].CodeStatut = KStatutSMSTransmis;
    // The refresh lists its SMS from the base's records, not from this job's table, so the status
    // set above has to be written to the base first.
    ASSERT_TRUE(job.MajSMSEnvoyesDuTableau(1, job.TabSMS()));
    // The reply names the recorded SMS by its identifier, with status 0 and a cost of 0.07, the
    // values expected in the record afterwards. The identifier is captured by reference and is
    // declared before the gateway, so it outlives the lambda.
    test::TPasserelleSMSEssai passerelle([&id](const QDomDocument&) {
        return test::ReponseSMSSimple(
            "3.0", "0", {}, QStringLiteral("<SMS PNSMID=\"%1\" STATUT=\"0\" ERREUR=\"\" COUT=\"0.07\">Bonjour</SMS>").arg(id));
    });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port());
    QString legende;
    TContexteEnvoiSMS c = Contexte();
    c.Patienter = [&legende](const QString& L, const std::function<void()>& T) {
        legende = L;
        T();
    };
    // A second job is used, with an empty table of its own, so the SMS it asks about can only have
    // been found in the base.
    TEnvoiSMS_OV rafraichir(c, QString());
    EXPECT_TRUE(rafraichir.MettreAJourEtatSMSEnvoye()) << (Alertes.empty() ? "" : Alertes[0].Texte.toStdString());
    EXPECT_EQ(legende, Txt_(u"SupEnvoiSMSMiseAJourEncours"));
    ASSERT_EQ(passerelle.Requetes().size(), 1);
    const QDomElement maj = passerelle.Document(0).documentElement().firstChildElement("MAJ");
    EXPECT_EQ(maj.firstChildElement("SMS").attribute("PNSMID"), id);
    ASSERT_NE(Enregistre(id), nullptr);
    EXPECT_EQ(Enregistre(id)->CodeStatut, 0);
    EXPECT_DOUBLE_EQ(Enregistre(id)->Cout, 0.07);
    // A date other than zero shows that the successful refresh recorded when it took place.
    EXPECT_NE(B.ParametresTemps()->DateMajSMS().Valeur(), 0.0);
}

TEST_F(EnvoiSMS, LaCibleDUnSMSDeParentSurUneAbsenceEstLEtudiant)
{
    Run.SetMediaMessage(TypeMediaMessage::MM_SMS);
    // Both recipients are the same parent for the same student and differ only by the absence
    // context, so any difference between the two targets comes from that context.
    TDestinataireResponsable* avec = TDestinataireResponsable::Creer(Run, Parent, Lea);
    avec->AjouterContexte(Run.CreerContexte<TContextePublipostageAbsence>());
    TDestinataireResponsable* sans = TDestinataireResponsable::Creer(Run, Parent, Lea);

    const TypeInfosCibleMessage c = DonnerInfosCibleMessage(B, avec, TypeMediaMessage::MM_SMS);
    EXPECT_EQ(c.numero, Lea);
    EXPECT_EQ(c.genre, G::GIM_Etudiant);
    EXPECT_EQ(c.nomClasse, QStringLiteral("6A"));
    EXPECT_TRUE(c.nom.contains(QStringLiteral("Bernard")));
    const TypeInfosCibleMessage p = DonnerInfosCibleMessage(B, sans, TypeMediaMessage::MM_SMS);
    EXPECT_EQ(p.numero, Parent);
    EXPECT_EQ(p.genre, G::GIM_Parent);
    // The class is given only when the target is a student, so it stays empty here even though the
    // parent's child is in 6A.
    EXPECT_EQ(p.nomClasse, QString());
    const TypeInfosCibleMessage inconnu = DonnerInfosCibleMessage(B, nullptr, TypeMediaMessage::MM_SMS);
    EXPECT_EQ(inconnu.numero, 0u);
    EXPECT_EQ(inconnu.nom, QStringLiteral("inconnu"));

    TEnvoiSMS_OV job(Contexte(), QStringLiteral("Absence de votre enfant"));
    ASSERT_TRUE(job.PubliposterDestinataire(avec, false));
    // The recipient and the target part ways here: the kind code is the parent's, 101, while the
    // class on the next line is the student's. The record checked below keeps the same split, with
    // Léa as target and the parent as recipient.
    EXPECT_EQ(job.TabSMS()[1].GenreRessourceInt, 101);
    EXPECT_EQ(job.TabSMS()[1].ClasseCible, QStringLiteral("6A"));
    const TypeSMSEnvoye* s = Enregistre(job.TabSMS()[1].ID);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NumeroCible, Lea);
    EXPECT_EQ(s->NumeroDestinataire, Parent);
    EXPECT_EQ(s->_GenreDestinataire, EnumEnEntierStocke(G::GIM_Parent));
    EXPECT_EQ(s->NomClasseCible, QStringLiteral("6A"));
}

// The function is static and works on its two arguments alone, so the test does without the
// fixture and its base.
TEST(EnvoiSMSBalises, UneBaliseDeLaTableDansLeTexte)
{
    const QStringList balises{QStringLiteral("«NomEleve»"), QStringLiteral("«Date»")};
    struct TCas
    {
        const char* Texte;
        const QStringList* Table;
        bool Attendu;
    };
    // The cases cover a tag typed in small letters, one typed in capitals, a tag the table does
    // not list, and a listed tag with no table given, which answers false without reading the
    // text.
    const TCas cas[] = {
        {"Bonjour «nomeleve»", &balises, true},
        {"Le «DATE»", &balises, true},
        {"Bonjour «Prenom»", &balises, false},
        {"Bonjour «NomEleve»", nullptr, false},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TEnvoiSMS_OV::AuMoinsUneBaliseDansTexte(QString::fromUtf8(c.Texte), c.Table), c.Attendu) << c.Texte;
}

} // namespace
} // namespace orv
