// The application's letter against the real letter-template and sent-letter services over the
// reference base made the open base: a template read by number takes its label, category and
// kind from the base's table, an archived letter likewise, a missing number reads nothing, and
// a student's letter merged through the timetable data's catalogue.

#include "mail/courrier/CourrierOV.h"

#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/services/ServicesBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "mail/modeles/ClientLettresEnvoyees.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/rubriques/RubriqueItem.h"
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
#include <QTextDocument>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;

// Minimal IControleBase handed to the external-file service: it reports that modifications are
// saved and ignores attempts to change that.
class TControleBaseCourrierEssai : public TObjetInterfacable, public virtual IControleBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IControleBase)
    bool GetSauverModifications() override { return true; }
    void SetSauverModifications(bool) override {}
};

// Publication data with the filling step disabled, so a test can build its recipient by hand and
// attach it to this run.
class TInfosEssai : public TInfosPublipostage
{
public:
    using TInfosPublipostage::TInfosPublipostage;
    void RemplirDonnees() override {}
};

// Needs a letter that has a body, since Document() is dereferenced unchecked. Formatting is
// dropped, so comparisons bear on the text alone.
QString TexteLettre(const TCourrier& ALettre)
{
    return ALettre.Document()->toPlainText();
}

// Builds a working base from a stored image, then puts the test's own transactions, external-file
// folder and service list behind it. The client functions called by the letters therefore reach
// real services without a network server.
class CourrierOVBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_storage_baseov();
        const QByteArray image = test::LireFichierEssai(QDir(qEnvironmentVariable("ORV_TEST_DATA"))
                                                            .filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv")));
        ASSERT_FALSE(image.isEmpty());
        // A true result means failure here. The assertion leaves SetUp at once, with Globales
        // still null, which TearDown relies on.
        ASSERT_FALSE(Source.LireImage(image));
        TBaseXiOV& b = *Source.BaseXi;
        // Makes this base the open one before the services are created over it.
        Globales = CreerPartage<TMajGlobalesTablesXiOV>();
        Globales->MettreAJourGlobales(0, &b);
        Transactions = CreerPartage<test::TBaseTransEssai>(&b);
        TSetupBaseXi::SetBaseTrans(&b, IPtr<IBaseTrans>(Transactions.get()));
        Dossier.Configurer(*b.XiFichierExterne(), &b);
        (void)CreerPartage<TServiceFichierExterne>(&Liste, &b, Controle.get(), b.XiFichierExterne());
        CreerServicesMessages(&Liste, &b);
        // Done once the services exist: from here the base finds its proxies in Liste, no longer
        // in Source's own list.
        TSetupBaseXi::SetListeProxies(&b, &Liste);
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion stopped SetUp; a null Globales means that nothing
        // was attached and nothing has to be undone.
        if (Globales) {
            TBaseXiOV& b = *Source.BaseXi;
            // The base gets its original list back before Liste is emptied, so it does not keep
            // pointing at a list without services. The transactions and the globals are detached
            // next, while the base still exists.
            TSetupBaseXi::SetListeProxies(&b, &Source.Liste);
            Liste.Vider();
            TSetupBaseXi::SetBaseTrans(&b, nullptr);
            Globales->MettreAJourGlobales(0, nullptr);
        }
    }
    TBaseXiOV& B() { return *Source.BaseXi; }
    // The date is fixed at 14 September 2026, so a merged date would not depend on the day the
    // test runs.
    TContexteRubriques Contexte() { return {&B(), [] { return false; }, [] { return QDate(2026, 9, 14); }}; }

    // A letter of that text written as a stream.
    Possede<TFluxSerialisable> Flux(const QString& ATexte, const QString& ALibelle = QStringLiteral("dans le flux"))
    {
        // The letter is only a means to fill the stream; it is destroyed on return, and the caller
        // owns the stream.
        TCourrierOV l(Contexte());
        l.Document()->setPlainText(ATexte);
        l.SetLibelle(ALibelle);
        // Kind, category and default label are chosen to differ from what the tests store in the
        // tables for at least one field, so a value left over from the stream shows up in the
        // expectations.
        l.SetGenreDestinataire(int32_t(G::GIM_Enseignant));
        l.SetCategorie(int32_t(C::CM_MotDePasse));
        l.SetEnteteEtablissement(true);
        auto flux = FairePossede<TFluxSerialisable>();
        // Writing leaves the position past the start, which does no harm to a later read by a
        // letter: LireCourrier goes back to position 0 for the version.
        l.EcrireCourrier(flux.get());
        return flux;
    }

    // Members are destroyed in reverse order, so Liste goes first, and Source and FGlobales
    // outlive everything built over the base.
    test::TGlobalesBaseOVEssai FGlobales;
    test::TBaseOVNetEssai Source;
    IPtr<TMajGlobalesTablesXiOV> Globales;
    test::TDossierBaseEssai Dossier;
    IPtr<test::TBaseTransEssai> Transactions;
    // Created with the fixture, because SetUp passes it to the external-file service.
    IPtr<TControleBaseCourrierEssai> Controle = CreerPartage<TControleBaseCourrierEssai>();
    TListeProxiesServicesInvocables Liste;
};

TEST_F(CourrierOVBase, ModeleEtLettreEnvoyeeLusParNumero)
{
    // The temporary stream lives until the end of this full expression, long enough for the call.
    // The table is given Convocation, CM_Absence and GIM_Parent, while the stream says "dans le
    // flux", CM_MotDePasse and GIM_Enseignant.
    const TStatutOu<uint32_t> creeModele =
        CreerLettreType(B(), QStringLiteral("convocation.cou"), Flux(QStringLiteral("Corps du modèle")).get(),
                        TypeOrigineCreationLettreType::OCLT_Utilisateur, QStringLiteral("Convocation"), C::CM_Absence, 46000.0,
                        G::GIM_Parent, G::GIM_Etudiant, {});
    ASSERT_TRUE(creeModele) << creeModele.Message().toStdString();
    const uint32_t modele = creeModele.Valeur();
    ASSERT_NE(modele, 0u);
    TCourrierOV l(Contexte());
    ASSERT_TRUE(l.LireCourrierDeLettreTypeNumero(modele));
    EXPECT_EQ(TexteLettre(l), QStringLiteral("Corps du modèle"));
    EXPECT_EQ(l.Libelle(), QStringLiteral("Convocation")) << "the base's label, not the stream's";
    EXPECT_EQ(l.Categorie(), C::CM_Absence);
    EXPECT_EQ(l.GenreDestinataire(), G::GIM_Parent);
    // The layout flags are not among the values replaced from the table, so this one proves that
    // the stream's header was read.
    EXPECT_TRUE(l.EnteteEtablissement());

    const QString archive = TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(G::GIM_Etudiant);
    // The archive is stored under a generated name ending in .ACO and refers to the template
    // created above.
    const TStatutOu<uint32_t> creeEnvoyee =
        CreerLettreEnvoyee(B(), archive, Flux(QStringLiteral("Lettre envoyée")).get(), G::GIM_Etudiant,
                           QStringLiteral("Léa Bernard"), 1, G::GIM_Etudiant, QStringLiteral("Léa Bernard"), QStringLiteral("6A"), 1,
                           C::CM_Divers, 46001.0, QStringLiteral("Convocation"), modele);
    ASSERT_TRUE(creeEnvoyee) << creeEnvoyee.Message().toStdString();
    const uint32_t envoyee = creeEnvoyee.Valeur();
    TCourrierOV a(Contexte());
    ASSERT_TRUE(a.LireLettreDeLettreEnvoyeeNumero(envoyee));
    EXPECT_EQ(TexteLettre(a), QStringLiteral("Lettre envoyée"));
    // The stream was written with CM_MotDePasse, so CM_Divers can only come from the table of sent
    // letters.
    EXPECT_EQ(a.Categorie(), C::CM_Divers);
    EXPECT_EQ(a.GenreDestinataire(), G::GIM_Etudiant);

    // With an unknown number the fetch fails before LireCourrier is reached, so the text already
    // in the letter must survive both calls.
    TCourrierOV absente(Contexte());
    absente.Document()->setPlainText(QStringLiteral("intact"));
    EXPECT_FALSE(absente.LireCourrierDeLettreTypeNumero(987654));
    EXPECT_FALSE(absente.LireLettreDeLettreEnvoyeeNumero(987654));
    EXPECT_EQ(TexteLettre(absente), QStringLiteral("intact"));
}

TEST_F(CourrierOVBase, LettreDUnEtudiantPubliPostee)
{
    test::TTraductionsEssai traductions;
    // Tag names come from the dictionary. Loading them here fixes the tags the test writes and
    // those the catalogue looks for to the same words.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("RubriqueCourrierOV_BaliseNomEle"), QStringLiteral("NomEleve")},
                                     {QStringLiteral("RubriqueCourrierOV_BalisePrenomEle"), QStringLiteral("PrenomEleve")},
                                     {QStringLiteral("RubriqueCourrierOV_BaliseDate"), QStringLiteral("Date")}}));
    TypeEleve e;
    // The record is initialised before its names are set, so the other fields do not hold leftover
    // values.
    B().XiEleve()->InitialiserArticle(e);
    e.Nom = QStringLiteral("Bernard");
    e.Prenom = QStringLiteral("Léa");
    const uint32_t lea = B().XiEleve()->CreerCS(e);
    const QString nom = TRubriqueItem::GetBaliseAInsererSimple(Txt_(u"RubriqueCourrierOV_BaliseNomEle"));
    const QString prenom = TRubriqueItem::GetBaliseAInsererSimple(Txt_(u"RubriqueCourrierOV_BalisePrenomEle"));
    // The body reads "Bonjour «PrenomEleve» «NomEleve», «PrenomEleve» !". The first name appears
    // twice to check that every occurrence is replaced, not just the first.
    const TStatutOu<uint32_t> cree =
        CreerLettreType(B(), QStringLiteral("bienvenue.cou"),
                        Flux(QStringLiteral("Bonjour ") + prenom + u' ' + nom + QStringLiteral(", ") + prenom + QStringLiteral(" !"))
                            .get(),
                        TypeOrigineCreationLettreType::OCLT_Utilisateur, QStringLiteral("Bienvenue"), C::CM_Divers, 46000.0,
                        G::GIM_Etudiant, G::GIM_Etudiant, {});
    ASSERT_TRUE(cree) << cree.Message().toStdString();
    const uint32_t modele = cree.Valeur();
    // Declared before the recipient, which receives its address, so that it is destroyed after it.
    TInfosEssai run(&B());
    TDestinataireEtudiant d(&run, lea);
    // This number tells the merge which template to read for the recipient.
    d.SetNumeroSupportType(modele);
    TCourrierOV l(Contexte());
    ASSERT_TRUE(l.PubliposterDestinataire(d, true));
    // Pins the written form of a tag, the dictionary word between guillemets. Without it, a wrong
    // form used on both sides would go unnoticed.
    EXPECT_EQ(nom, QStringLiteral("«NomEleve»"));
    EXPECT_EQ(TexteLettre(l), QStringLiteral("Bonjour Léa Bernard, Léa !"));
    EXPECT_TRUE(l.Logo()) << "asked and the template has the header";
    // Merging again with the same letter reads the template afresh. The template still asks for
    // the header, so the false argument alone turns the logo off.
    ASSERT_TRUE(l.PubliposterDestinataire(d, false));
    EXPECT_FALSE(l.Logo());
    // A template that cannot be fetched must make the whole merge report failure, even on a letter
    // that was merged before.
    d.SetNumeroSupportType(987654);
    EXPECT_FALSE(l.PubliposterDestinataire(d, true)) << "no such template";
}

} // namespace
} // namespace orv
