// A sending of the SMS dialog through the program's job and a gateway on the loopback: each
// recipient is told accepted or not, in the request's order, whether a post failed after the
// first was taken or a recipient had no SMS to merge.

#include "app/mondes/sms/EnvoiSMSParDestinataire.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/sms/TypesSMS.h"
#include "mail/sms/testing/PasserelleSMSEssai.h"
#include "platform/system/MagasinReglages.h"
#include "services/messages/ServicesMessagesOV.h"
#include "timetable/base/BaseXiOV.h"

#include <QDomDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// Supplies the run that recipients belong to; filling in data is left empty because these tests
// need only the texts of the SMS.
class TInfosEssai : public TInfosPublipostage
{
public:
    using TInfosPublipostage::TInfosPublipostage;
    void RemplirDonnees() override {}
};

// Each test gets an empty base, three students who accept SMS and a sending helper. The students'
// order is the order of the request, so the expected vectors can be read student by student.
class EnvoiSMSParDestinataire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OptionsCommunProduits() = {};
        // The settings go to a temporary folder, so the test neither reads nor changes those of
        // the machine.
        TMagasinReglages::DefinirRacines(Dossier.filePath("machine"), Dossier.filePath("user"));
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        // The services must be created in the list before the list is attached to the base; the
        // students come last, once the base has its transactions.
        CreerServicesMessages(&Liste, F.Base);
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        for (const char* tel : {"0612345678", "0698765432", "0611223344"})
            Eleves.push_back(Eleve(QString::fromLatin1(tel)));
    }
    void TearDown() override
    {
        // The base lets go of the proxy list before it is emptied, so it never points to a list
        // being cleared. The global options and settings roots are reset for the next test.
        TSetupBaseXi::SetListeProxies(F.Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
        OptionsCommunProduits() = {};
        TMagasinReglages::DefinirRacines(QString(), QString());
    }

    uint32_t Eleve(const QString& APortable)
    {
        TypeEleve e;
        B.XiEleve()->InitialiserArticle(e);
        e.Nom = QStringLiteral("Eleve ") + APortable;
        e.Telephone.Portable = {QStringLiteral("33"), APortable};
        // Together with the mobile number, this makes the student someone an SMS can be prepared
        // for.
        e.AvecReceptionSMS = true;
        return B.XiEleve()->CreerCS(e);
    }
    uint32_t ModeleSMS(const QString& ATexte)
    {
        TypeSMSType m;
        B.XiSMSType()->InitialiserArticle(m);
        // The label is built from the text, so templates with different texts also have different
        // labels.
        m.Libelle = QStringLiteral("Modèle ") + ATexte;
        m.Texte = ATexte;
        m._GenreDestinataire = EnumEnEntierStocke(TypeGenreIndividuMessage::GIM_Etudiant);
        return B.XiSMSType()->CreerCS(m);
    }
    // The sending of one SMS per student, the gateway on the loopback, posts of one SMS.
    TResultatEnvoiSMS Envoyer(uint16_t APort, const std::vector<uint32_t>& AModeles)
    {
        // These options are global to the process, which is why SetUp and TearDown both reset
        // them.
        TypeOptionsSMS& o = OptionsCommunProduits().SMS;
        o.ModeTest = true;
        o.NomServeurTest = QStringLiteral("127.0.0.1");
        o.PortServeurTest = APort;
        o.VersionGestionnaireSMS = 30;
        TContexteEnvoiSMS c;
        c.Base = &B;
        c.NoClient = QStringLiteral("4242");
        c.Alerter = [this](const QString&, const QString& X) { Alertes.push_back(X); };
        c.IpLocale = [] { return QStringLiteral("127.0.0.1"); };
        // One SMS per post lets the gateway accept one student and refuse the next; in a single
        // post the three would share one answer.
        c.Limites.SMSParEnvoi = 1;
        TDemandeEnvoiSMS demande;
        // An empty list of templates means one common text for all; otherwise the text stays empty
        // and each recipient brings his own template.
        demande.Texte = AModeles.empty() ? QStringLiteral("Réunion lundi") : QString();
        demande.ModelesPropres = !AModeles.empty();
        for (size_t i = 0; i < Eleves.size(); ++i) {
            auto* d = static_cast<TDestinataireEtudiant*>(Run.AjouterDestinataire(FairePossede<TDestinataireEtudiant>(&Run, Eleves[i])));
            // Templates are matched to students by index, so the list must be empty or at least as
            // long as Eleves.
            if (!AModeles.empty())
                d->SetNumeroSupportType(AModeles[i]);
            demande.Destinataires.push_back(d);
        }
        return EnvoyerSMSParDestinataire(std::move(c), demande);
    }
    size_t NombreEnregistres() const { return B.XiSMSEnvoye()->NumerosArticles().size(); }

    QTemporaryDir Dossier;
    // The order of these members matters: B refers to the base held by F, and Run is built from B.
    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    TInfosEssai Run{&B};
    std::vector<uint32_t> Eleves;
    QStringList Alertes;
};

TEST_F(EnvoiSMSParDestinataire, UnPostRefuseApresLePremierNeCompteQueLePremier)
{
    int posts = 0;
    // The counter rises at each post, so the first gets "0", the second "7" with the message,
    // which the job treats as a refusal.
    test::TPasserelleSMSEssai passerelle([&posts](const QDomDocument&) {
        return test::ReponseSMSSimple("3.0", ++posts == 2 ? "7" : "0", QStringLiteral("Crédit bloqué"));
    });
    ASSERT_TRUE(passerelle.Demarrer());
    const TResultatEnvoiSMS r = Envoyer(passerelle.Port(), {});
    EXPECT_FALSE(r.Succes);
    EXPECT_EQ(r.NombreEnvoyes, 1);
    // The first SMS was taken, the second refused and the third never posted, as the two requests
    // counted below confirm.
    EXPECT_EQ(r.Acceptes, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(passerelle.Requetes().size(), 2) << "the sending stops at the refused post";
    EXPECT_EQ(NombreEnregistres(), 1u) << "the SMS that left stays recorded";
    // One refusal raises one alert, which must carry the gateway's own message.
    ASSERT_EQ(Alertes.size(), 1);
    EXPECT_TRUE(Alertes[0].contains(QStringLiteral("Crédit bloqué"))) << Alertes[0].toStdString();
}

TEST_F(EnvoiSMSParDestinataire, UnDestinataireSansSMSNeDecalePasLesAutres)
{
    // The first student's own template has no text: nothing is merged for him, and the SMS of
    // the second and third, first and second in the job's table, are told as theirs.
    test::TPasserelleSMSEssai passerelle([](const QDomDocument&) { return test::ReponseSMSSimple("3.0", "0"); });
    ASSERT_TRUE(passerelle.Demarrer());
    // The empty template goes to the first student, so the places kept for the three are 0, 1 and
    // 2: without the 0, the second student would be read at the wrong place.
    const uint32_t vide = ModeleSMS(QString()), plein = ModeleSMS(QStringLiteral("Absence relevée"));
    const TResultatEnvoiSMS r = Envoyer(passerelle.Port(), {vide, plein, plein});
    // A recipient with nothing to send does not make the sending fail; he is only told as not
    // accepted.
    EXPECT_TRUE(r.Succes);
    EXPECT_EQ(r.NombreEnvoyes, 2);
    EXPECT_EQ(r.Acceptes, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(NombreEnregistres(), 2u);
    EXPECT_TRUE(Alertes.isEmpty()) << Alertes.join('|').toStdString();
}

} // namespace
} // namespace orv
