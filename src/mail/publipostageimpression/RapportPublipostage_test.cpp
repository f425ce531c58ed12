// The mail-merge report over the reference base with the real letter-template service: no
// recipient is the engine's failure for missing data; a two-page letter is two pages of one
// document entry and the PDF output read back with pdftotext names every recipient; through the
// mail target to a loopback aiosmtpd (the mails parsed back by Python's mail reader), the mode
// that prints those without an address mails the others and prints that one letter only, a mail
// the server refused is not a letter sent, and the mail-only mode prints nothing.

#include "mail/publipostageimpression/RapportPublipostage.h"

#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/services/ServicesBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/messages/LettreType.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/publipostageimpression/CibleImprimanteMailPublipostage.h"
#include "mail/rubriques/RubriqueItem.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/messages/ServicesMessagesOV.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextDocument>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;

// Stands in for the control object that the external file service asks for. It answers that
// modifications are to be saved and ignores requests to change that, so a test cannot switch
// saving off halfway.
class TControleBaseEssai : public TObjetInterfacable, public virtual IControleBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IControleBase)
    bool GetSauverModifications() override { return true; }
    void SetSauverModifications(bool) override {}
};

// A run that fills in nothing by itself: its recipients are those the fixture's Destinataires
// adds, which keeps the expected counts and positions exact.
class TInfosEssai : public TInfosPublipostage
{
public:
    using TInfosPublipostage::TInfosPublipostage;
    void RemplirDonnees() override {}
};

// Takes the place of the settings dialog in front of a batch of mails. A test prepares Parametres
// beforehand; Accepter set to false plays a user who gives up. The parameters are copied out in
// both cases, so the returned value alone tells the two apart.
class TDemandeEssai : public IDemandeParametresSmtp
{
public:
    TypeParametresSmtp Parametres;
    bool Accepter = true;
    bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) override
    {
        AParametres = Parametres;
        return Accepter;
    }
};

// Wires the reference base to in-memory services, a recording printer and recording dialogs, then
// creates one template shared by the tests. The reports are locals of the tests and hold pointers
// into this fixture, which outlives them.
class RapportPublipostageEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fonts come first because the page counts expected below depend on the line heights
        // of the letters.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // The text of the merge tag must be known before CreerModele runs, since the template is
        // built with the tag that this translation gives.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("RubriqueCourrierOV_BaliseNomProf"), QStringLiteral("NomProf")}}));
        InitialiserModule_storage_baseov();
        const QByteArray image = test::LireFichierEssai(QDir(qEnvironmentVariable("ORV_TEST_DATA"))
                                                            .filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv")));
        ASSERT_FALSE(image.isEmpty());
        // A false result means the image was read; the base is used only after this check.
        ASSERT_FALSE(Source.LireImage(image));
        TBaseXiOV& b = *Source.BaseXi;
        Globales = CreerPartage<TMajGlobalesTablesXiOV>();
        Globales->MettreAJourGlobales(0, &b);
        Transactions = CreerPartage<test::TBaseTransEssai>(&b);
        TSetupBaseXi::SetBaseTrans(&b, IPtr<IBaseTrans>(Transactions.get()));
        Dossier.Configurer(*b.XiFichierExterne(), &b);
        (void)CreerPartage<TServiceFichierExterne>(&Liste, &b, Controle.get(), b.XiFichierExterne());
        CreerServicesMessages(&Liste, &b);
        TSetupBaseXi::SetListeProxies(&b, &Liste);
        // An A4 sheet at 300 dots per inch: 210 mm / 25.4 * 300 gives 2480 and 297 mm gives 3508.
        // The printable area leaves 50 dots on each side, hence 2430 and 3458.
        Imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
        Run = FairePossede<TInfosEssai>(&b);
        // The template is created last because writing it needs the base, its services and the
        // translation above. Zero means that the creation failed.
        Modele = CreerModele();
        ASSERT_NE(Modele, 0u);
    }
    void TearDown() override
    {
        // The run was built on the base, so it goes before the base is unwired.
        Run.reset();
        // Globales is still null when SetUp stopped before the base was wired; there is then
        // nothing to undo.
        if (Globales) {
            TBaseXiOV& b = *Source.BaseXi;
            // The base gets its first list back before the fixture's list is emptied. Liste is
            // declared after Source and so is destroyed before it: the base must not keep a
            // pointer to it.
            TSetupBaseXi::SetListeProxies(&b, &Source.Liste);
            Liste.Vider();
            TSetupBaseXi::SetBaseTrans(&b, nullptr);
            Globales->MettreAJourGlobales(0, nullptr);
        }
    }
    TBaseXiOV& B() { return *Source.BaseXi; }

    // A teachers' template of two pages: the teacher's name on the first line.
    uint32_t CreerModele()
    {
        TCourrierOV l(TContexteRubriques{&B(), {}, {}});
        QString texte = QStringLiteral("Bonjour ") + TRubriqueItem::GetBaliseAInsererSimple(Txt_(u"RubriqueCourrierOV_BaliseNomProf"));
        // With the greeting this makes 81 lines, enough to run over onto a second page without
        // reaching a third. Changing the count, the fonts or the sheet size changes the page
        // numbers the tests expect.
        for (int i = 0; i < 80; ++i)
            texte += QStringLiteral("\nligne %1").arg(i);
        l.Document()->setPlainText(texte);
        auto flux = FairePossede<TFluxSerialisable>();
        l.EcrireCourrier(flux.get());
        return CreerLettreType(B(), QStringLiteral("convocation.cou"), flux.get(), TypeOrigineCreationLettreType::OCLT_Utilisateur,
                               QStringLiteral("Convocation"), C::CM_Divers, 46000.0, G::GIM_Enseignant, G::GIM_Enseignant, {})
            .ValeurOu(0);
    }

    // Adds a teacher to the base and returns the result of the creation, which the recipient is
    // built from. Each call adds a new record, even for a name already used.
    uint32_t Enseignant(const QString& ANom, const QString& AEmail)
    {
        TypeRessource r;
        B().XiRessource()->InitialiserArticle(r);
        r.Genre = TypeGenreRessource::Professeur;
        r.Nom = ANom;
        r.Email = AEmail;
        return B().XiRessource()->CreerCS(r);
    }

    // A run of teachers, the template chosen for their kind.
    void Destinataires(const std::vector<std::pair<QString, QString>>& ANomsEtAdresses)
    {
        // Emptying the run first lets a test replace the recipients its fixture has set. The
        // teachers created for the earlier run stay in the base but are no longer recipients.
        Run->ViderDestinataires();
        Run->SetArticleMessageChoisi(G::GIM_Enseignant, Modele);
        for (const auto& [nom, adresse] : ANomsEtAdresses)
            Run->AjouterDestinataire(FairePossede<TDestinataireEnseignant>(Run.get(), Enseignant(nom, adresse)));
    }

    // Hands over every service, so that the report has its printer, PDF and mail targets. The
    // current date is fixed, and results are collected in Resultats because the program's message
    // box would wait for a user.
    TServicesRapportPublipostage Services()
    {
        TServicesRapportPublipostage s;
        s.Identite = TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")};
        s.Contexte = TContexteRubriques{&B(), [] { return false; }, [] { return QDate(2026, 9, 14); }};
        s.Imprimante = &Imprimante;
        s.OptionsCommunes = &Communes;
        // The same object plays both the current printer and the list of printers, so whatever is
        // printed ends up in the one Travaux list the tests look at.
        s.Imprimantes = &Imprimante;
        s.Dialogues = &Dialogues;
        s.DemandeSmtp = &Demande;
        s.AfficherResultat = [this](const QString& ATexte, bool) { Resultats << ATexte; };
        return s;
    }

    test::TGlobalesBaseOVEssai FGlobales;
    test::TTraductionsEssai Traductions;
    test::TBaseOVNetEssai Source;
    // These members are destroyed in the reverse of this order, so the services, the run and the
    // template's users go before Source, which owns the base.
    IPtr<TMajGlobalesTablesXiOV> Globales;
    test::TDossierBaseEssai Dossier;
    IPtr<test::TBaseTransEssai> Transactions;
    IPtr<TControleBaseEssai> Controle = CreerPartage<TControleBaseEssai>();
    TListeProxiesServicesInvocables Liste;
    test::TImprimanteEssai Imprimante;
    TOptionsImpressionCommunOV Communes;
    test::TDialoguesCibleEssai Dialogues;
    TDemandeEssai Demande;
    Possede<TInfosEssai> Run;
    uint32_t Modele = 0;
    QStringList Resultats;
};

TEST_F(RapportPublipostageEssai, SansDestinataireAucuneDonnee)
{
    TRapportPublipostage rapport(Services());
    // Pages are generated directly here, without Imprimer, so that the exception reaches the test.
    EXPECT_THROW(rapport.GenererPages(), EExceptionImpressionAucuneDonnee) << "no run";
    rapport.SetInfosPublipostageOV(Run.get());
    EXPECT_THROW(rapport.GenererPages(), EExceptionImpressionAucuneDonnee) << "a run without recipient";
    EXPECT_EQ(rapport.NombreFluxCourriers(), 0);
    EXPECT_TRUE(Imprimante.Travaux.empty());
}

// Two recipients of a two-page letter: four pages, one document entry per recipient; the PDF
// written holds both names, and the letters kept read back merged.
TEST_F(RapportPublipostageEssai, UneLettreDeDeuxPagesEstUneEntreeDeDocument)
{
    // The addresses are empty on purpose: the PDF target has no use for them, and the letters must
    // still count as sent.
    Destinataires({{QStringLiteral("Durand"), QString()}, {QStringLiteral("Martin"), QString()}});
    TRapportPublipostage rapport(Services());
    rapport.SetInfosPublipostageOV(Run.get());
    ASSERT_TRUE(rapport.ChoisirCible(TypeCibleRapport::impCiblePDF));
    // The cast is valid because ChoisirCible has just answered true for the PDF kind.
    auto& pdf = static_cast<TCibleRapportPDF&>(*rapport.CibleRapport());
    rapport.GenererPages();
    ASSERT_EQ(rapport.NumeroDernierePage(), 4);
    const TListeDocuments& documents = pdf.ListeDocuments();
    ASSERT_EQ(documents.Count(), 2);
    for (int32_t d = 0; d < 2; ++d) {
        ASSERT_EQ(documents.GetDocument(d)->Pages().Count(), 2) << d;
        // Page numbers run on through the whole report: the first entry starts at page 1 and the
        // second at 2 * 1 + 1 = 3.
        EXPECT_EQ(documents.GetDocument(d)->Pages()[0].FNumeroPage, 2 * d + 1);
    }
    ASSERT_EQ(rapport.NombreFluxCourriers(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        TCourrierOV relue(TContexteRubriques{&B(), {}, {}});
        TFluxSerialisable* flux = rapport.FluxCourrier(i);
        ASSERT_NE(flux, nullptr);
        // Reading begins at the stream's current position, so it is put back to the start before
        // the letter is read.
        flux->SetPosition(0);
        ASSERT_TRUE(relue.LireCourrier(flux));
        EXPECT_TRUE(relue.Document()->toPlainText().startsWith(i == 0 ? QStringLiteral("Bonjour Durand") : QStringLiteral("Bonjour Martin")));
        EXPECT_TRUE(rapport.Lettres()[size_t(i)].NomArchive.endsWith(QStringLiteral(".ACP")));
    }
    // Two letters are kept, at positions 0 and 1; position 2 is just past the end and gives null.
    EXPECT_EQ(rapport.FluxCourrier(2), nullptr);
    // The pages generated by hand are released before Imprimer produces the real output.
    rapport.LibererPages();

    QTemporaryDir dossier;
    pdf.OptionsPDF().Repertoire = dossier.path();
    // Without this the target could ask for the folder to be confirmed, and the test is after the
    // written file only.
    pdf.OptionsPDF().ConfirmationRepertoire = false;
    ASSERT_TRUE(rapport.Imprimer());
    QStringList fichiers;
    // Subfolders are searched too, so the test does not depend on where below the chosen folder
    // the file is put.
    for (QDirIterator it(dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        fichiers << it.next();
    // One file holds both recipients: a document entry per recipient does not mean a file per
    // recipient.
    ASSERT_EQ(fichiers.size(), 1);
    const QString texte = test::TexteDuPdf(fichiers[0], test::TypeTextePdf::Flux);
    EXPECT_TRUE(texte.contains(QStringLiteral("Bonjour Durand"))) << texte.left(400).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Bonjour Martin")));
    // pdftotext ends each page with a form feed, so four of them are the two letters of two pages.
    EXPECT_EQ(texte.count(QLatin1Char('\f')), 4);
    EXPECT_EQ(rapport.LettresParties().size(), 2u);
}

// Adds a local mail server and three recipients with different fates. The server refuses one
// address, which gives an accepted mail, a missing address and a refused mail in a single run.
class RapportPublipostageMailEssai : public RapportPublipostageEssai
{
protected:
    void SetUp() override
    {
        RapportPublipostageEssai::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this test the
        // set-up would go on with a base that may not be ready.
        if (HasFatalFailure())
            return;
        Serveur = FairePossede<test::TServeurAiosmtpdEssai>(test::TServeurAiosmtpdEssai::TOptions{
            test::TServeurAiosmtpdEssai::TypeMode::Clair, {}, {}, {}, {}, {QStringLiteral("refuse@lycee.fr")}});
        QString erreur;
        ASSERT_TRUE(Serveur->Demarrer(FDossierSmtp.path(), &erreur)) << erreur.toStdString();
        TypeParametresSmtp& p = Demande.Parametres;
        p.Confirmes = true;
        p.NomServeur = QStringLiteral("127.0.0.1");
        p.PortIpServeur = Serveur->Port();
        p.NomExpediteur = QStringLiteral("Vie scolaire");
        p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
        // The server runs in its clear-text mode, so the client must not insist on STARTTLS.
        p.IgnorerStartTls = true;
        p.TimeOut = 10000;
        // Durand is mailed, Martin has no address, Petit's address is refused by the server.
        Destinataires({{QStringLiteral("Durand"), QStringLiteral("durand@lycee.fr")},
                       {QStringLiteral("Martin"), QStringLiteral("  ")},
                       {QStringLiteral("Petit"), QStringLiteral("refuse@lycee.fr")}});
    }

    QTemporaryDir FDossierSmtp;
    Possede<test::TServeurAiosmtpdEssai> Serveur;
};

// Follows the three recipients through the mode that prints when there is no address. Martin's
// address is two blanks, which counts as none, so his letter goes to paper. Petit has an address,
// so his refused mail is not replaced by a printed letter.
TEST_F(RapportPublipostageMailEssai, SansAdresseImprimeLesAutresSontMailesEtSeulsLesAcceptesSontPartis)
{
    TRapportPublipostage rapport(Services());
    rapport.SetInfosPublipostageOV(Run.get());
    ASSERT_TRUE(rapport.ChoisirCible(TypeCibleRapport::impCibleMail));
    rapport.GetOptionsMail().Mode = TypeModeEmail::impMailSinonImprimer;
    // One refusal makes the result false although a mail and a printed letter did go out. A caller
    // that wants to archive must therefore look at LettresParties even after false.
    EXPECT_FALSE(rapport.Imprimer()) << "a mail was refused";
    ASSERT_EQ(Resultats.size(), 1);
    EXPECT_TRUE(Resultats[0].contains(QStringLiteral("refuse@lycee.fr"))) << Resultats[0].toStdString();

    const QList<test::TMessageAiosmtpd> recus = Serveur->Messages();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_EQ(recus[0].Pour, QStringList{QStringLiteral("durand@lycee.fr")});
    const QJsonObject lu = test::LireCourrierAvecPython(recus[0].Contenu);
    ASSERT_TRUE(lu.value(QStringLiteral("erreur")).toString().isEmpty()) << lu.value(QStringLiteral("erreur")).toString().toStdString();
    EXPECT_EQ(lu[QStringLiteral("sujet")].toString(), QStringLiteral("Email OZM"));
    EXPECT_TRUE(lu[QStringLiteral("defauts")].toArray().isEmpty());
    EXPECT_TRUE(lu[QStringLiteral("html")].toObject()[QStringLiteral("texte")].toString().contains(QStringLiteral("Bonjour Durand")));

    // Martin's letter alone on paper, and alone kept as printed.
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    EXPECT_EQ(Imprimante.Travaux[0].Feuilles.size(), 2u);
    // Positions in FluxCourrier count the printed letters, not the recipients: Martin is at index
    // 1 in the run but at position 0 here.
    ASSERT_EQ(rapport.NombreFluxCourriers(), 1);
    TCourrierOV relue(TContexteRubriques{&B(), {}, {}});
    rapport.FluxCourrier(0)->SetPosition(0);
    ASSERT_TRUE(relue.LireCourrier(rapport.FluxCourrier(0)));
    EXPECT_TRUE(relue.Document()->toPlainText().startsWith(QStringLiteral("Bonjour Martin")));

    // Sent: Durand by mail, Martin on paper; Petit's refused mail is not a letter sent.
    const auto& lettres = rapport.Lettres();
    EXPECT_EQ(lettres[0].Envoi, TypeEnvoiLettre::elAcceptee);
    // Envoi concerns mail only. Martin's letter stays elNonEnvoyee and is counted as gone because
    // it was printed.
    EXPECT_EQ(lettres[1].Envoi, TypeEnvoiLettre::elNonEnvoyee);
    EXPECT_EQ(lettres[2].Envoi, TypeEnvoiLettre::elRefusee);
    std::vector<int32_t> parties;
    for (const TLettrePublipostage* l : rapport.LettresParties())
        parties.push_back(l->Indice);
    EXPECT_EQ(parties, (std::vector<int32_t>{0, 1}));
}

// Runs the same three recipients twice, once by mail alone and once with the settings request
// abandoned. Neither run may print.
TEST_F(RapportPublipostageMailEssai, LeMailSeulNImprimeRienEtLAbandonDesReglagesNEnvoieRien)
{
    struct TCas
    {
        const char* Nom;
        bool Accepter;
        size_t Recus;
        size_t Parties;
    };
    // In the first case Durand's mail is accepted, Martin has no address and Petit is refused, so
    // one mail arrives and one letter counts. In the second nothing leaves at all.
    const TCas cas[] = {{"mail seul", true, 1, 1}, {"réglages abandonnés", false, 0, 0}};
    size_t avant = 0;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Demande.Accepter = c.Accepter;
        TRapportPublipostage rapport(Services());
        rapport.SetInfosPublipostageOV(Run.get());
        ASSERT_TRUE(rapport.ChoisirCible(TypeCibleRapport::impCibleMail));
        // The abandoned case uses a mode that would also print, which shows that giving up the
        // settings stops the paper output as well as the mails.
        rapport.GetOptionsMail().Mode = c.Accepter ? TypeModeEmail::impMail : TypeModeEmail::impImprimerDoubleMail;
        EXPECT_FALSE(rapport.Imprimer());
        EXPECT_TRUE(Imprimante.Travaux.empty()) << "nothing on paper";
        EXPECT_EQ(rapport.NombreFluxCourriers(), 0);
        // The server keeps its messages from one case to the next, so only the difference counts:
        // 1 - 0 = 1, then 1 - 1 = 0.
        EXPECT_EQ(size_t(Serveur->Messages().size()) - avant, c.Recus);
        avant = size_t(Serveur->Messages().size());
        EXPECT_EQ(rapport.LettresParties().size(), c.Parties);
        // The mail-only mode generates no page for anybody.
        if (c.Accepter) {
            EXPECT_THROW(rapport.GenererPages(), EExceptionImpressionAucuneDonnee);
        }
    }
}

// Everybody has an address: the mails go and there is no paper copy to print (no failure for
// missing data once the mails are sent).
TEST_F(RapportPublipostageMailEssai, ToutLeMondeAdresseRienAImprimer)
{
    // Replaces the three recipients of the fixture by one who can be mailed, leaving nobody to
    // print for.
    Destinataires({{QStringLiteral("Durand"), QStringLiteral("durand@lycee.fr")}});
    TRapportPublipostage rapport(Services());
    rapport.SetInfosPublipostageOV(Run.get());
    ASSERT_TRUE(rapport.ChoisirCible(TypeCibleRapport::impCibleMail));
    rapport.GetOptionsMail().Mode = TypeModeEmail::impMailSinonImprimer;
    EXPECT_TRUE(rapport.Imprimer());
    EXPECT_EQ(Serveur->Messages().size(), 1);
    EXPECT_TRUE(Imprimante.Travaux.empty());
    ASSERT_EQ(rapport.LettresParties().size(), 1u);
    // Each call builds a new vector, but its pointers lead to letters held by the report, so they
    // outlast the temporary.
    EXPECT_EQ(rapport.LettresParties()[0]->Envoi, TypeEnvoiLettre::elAcceptee);
}

} // namespace
} // namespace orv
