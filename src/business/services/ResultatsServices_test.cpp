/*
 * Checks the service results from four sides: the message and flags of a fresh instance, the
 * exception a raised result turns into, the articles a partial result records, and what survives a
 * binary write and read. The suite first initialises the services module once, so that the classes
 * made by name are registered before a test needs them. Each test then builds its own results and
 * reaches them through interfaces, asking for others with Supports, as client code does. No state
 * passes from one test to the next.
 */
#include "business/services/Module.h"
#include "business/services/ResultatsServices.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/Stream.h"

#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// One row of the table of expectations: how to make a result and what it must answer.
struct TCasResultat
{
    // Labels the row in failure traces and also selects the one row expected to answer
    // IResultatDroitsInsuffisant, so renaming "DroitsInsuffisants" breaks that check.
    const char* Nom;
    // A factory rather than an instance, so that the result is made inside the loop, under the
    // trace of its row.
    std::function<IPtr<IResultat>()> Creer;
    QString Message;
    bool Erreur;
    bool Annulation;
};

// Gives every class a maker of one signature, converting the pointer to IPtr<IResultat>, so that
// classes with different bases fit the same table column.
template <class T>
IPtr<IResultat> ResultatDe()
{
    return CreerPartage<T>();
}

class ResultatsServices : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite; the serialisation test depends on the
    // registration done here.
    static void SetUpTestSuite() { InitialiserModule_business_services(); }
};

TEST_F(ResultatsServices, ChaqueClasseASonMessageEtSesDrapeaux)
{
    const TCasResultat cas[] = {
        {"AnnulationAvecErreur", ResultatDe<TResultatBaseAnnulationTraitementAvecErreur>,
         QStringLiteral("Erreur sur traitement comptabilisée dans les Echecs"), true, true},
        {"AnnulationSansErreur", ResultatDe<TResultatBaseAnnulationTraitementSansErreur>,
         QStringLiteral("Erreur sur traitement comptabilisée dans les Succes"), false, true},
        {"DroitsInsuffisants", ResultatDe<TResultatBaseDroitsInsuffisants>, QStringLiteral("Droits insuffisants"),
         true, true},
        {"SuppressionElement", ResultatDe<TResultatBaseSuppressionElementImpossible>,
         QStringLiteral("Erreur(s) lors de la suppression d'un article"), true, false},
        {"ModificationElement", ResultatDe<TResultatBaseModificationElementImpossible>,
         QStringLiteral("Modification impossible"), true, false},
        {"ElementParDefaut", ResultatDe<TResultatBaseModificationElementParDefautImpossible>,
         QStringLiteral("C'est un article par défaut !!"), true, false},
        {"LettreOriginale", ResultatDe<TResultatLettreOriginaleInexistante>,
         QStringLiteral("Le modèle original de la lettre type est introuvable sur le disque."), true, false},
        {"RepertoireLettres", ResultatDe<TResultatRepertoireLettresOriginalesInexistant>,
         QStringLiteral("Le répertoire contenant les lettres types originales n'existe pas."), true, false},
        {"LoginDejaUtilise", ResultatDe<TResultatBaseLoginDejaUtilise>,
         QStringLiteral("Cet identifiant est déjà utilisé !"), true, false},
        // Empty partial results: neither an error nor a cancellation, as their base.
        {"SuppressionTableau", ResultatDe<TResultatBaseSuppressionTableauPartielle>,
         QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"), false, false},
        {"ModificationTableau", ResultatDe<TResultatBaseModificationTableauPartielle>,
         QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles"), false, false},
        {"CreationTableau", ResultatDe<TResultatBaseCreationTableauPartielle>,
         QStringLiteral("Erreur(s) lors de la création d'un tableau d'articles"), false, false},
    };
    for (const TCasResultat& c : cas) {
        // The expectations below do not stop the loop, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(c.Nom);
        const IPtr<IResultat> r = c.Creer();
        EXPECT_EQ(r->GetStrMessage(), c.Message);
        EXPECT_EQ(r->GetEstUneErreur(), c.Erreur);
        EXPECT_EQ(r->GetEstAnnulation(), c.Annulation);
        // Only the refusal for lack of rights answers the marker interface.
        EXPECT_EQ(Supports<IResultatDroitsInsuffisant>(r.get()) != nullptr, QString::fromLatin1(c.Nom) == "DroitsInsuffisants");
    }
}

TEST_F(ResultatsServices, UnRefusLeveSeReconnaitParLeResultatQuIlPorte)
{
    // An error result raises the error exception, a cancellation the cancellation exception; the
    // client finds the refusal for lack of rights through the carried result.
    try {
        // The temporary pointer is gone once the handler runs; the result is then reached through
        // the exception.
        CreerPartage<TResultatBaseDroitsInsuffisants>()->DeclencherException();
        // Reached only when nothing was raised.
        FAIL();
    } catch (EResultatAnnulation& e) {
        EXPECT_NE(Supports<IResultatDroitsInsuffisant>(e.GetResultat().get()), nullptr);
        EXPECT_EQ(e.Message(), QStringLiteral("Droits insuffisants"));
    }
    try {
        CreerPartage<TResultatBaseModificationElementImpossible>()->DeclencherException();
        FAIL();
    } catch (EResultatAnnulation&) {
        // This handler stands before the one for EResultat, so that a cancellation fails the test
        // instead of passing as a plain error.
        FAIL() << "an error that is no cancellation";
    } catch (EResultat& e) {
        EXPECT_EQ(Supports<IResultatDroitsInsuffisant>(e.GetResultat().get()), nullptr);
    }
}

TEST_F(ResultatsServices, LesResultatsPartielsRapportentLesArticlesEnregistres)
{
    const std::function<IPtr<IEditionResultatOperationTableau>()> fabriques[] = {
        CreerResultatSuppressionTableauPartielle, CreerResultatModificationTableauPartielle,
        CreerResultatCreationTableauPartielle};
    for (const auto& fabrique : fabriques) {
        const IPtr<IEditionResultatOperationTableau> e = fabrique();
        // Read while the result is still empty, to be compared once articles are recorded.
        const QString messageVide = Supports<IResultat>(e.get())->GetStrMessage();
        // Successes are checked by count and the others by number: 4 gives a count of 1, 7 and 9
        // come back as failures in that order, and 11 stays apart among the cancellations.
        e->AjouterSucces(4);
        e->AjouterEchec(7);
        e->AjouterEchec(9);
        e->AjouterAnnulation(11);
        const IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(e.get());
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->NombreSucces(), 1);
        EXPECT_EQ(r->Echecs(), (std::vector<uint32_t>{7, 9}));
        EXPECT_EQ(r->Annulations(), (std::vector<uint32_t>{11}));
        // The same classes answer false while empty, as the table of the first test expects; the
        // recorded articles make the difference.
        EXPECT_TRUE(r->GetEstUneErreur());
        // The message is the class's whatever the articles.
        EXPECT_EQ(r->GetStrMessage(), messageVide);
        EXPECT_TRUE(messageVide.startsWith(QStringLiteral("Erreur(s) lors de la ")));
    }
}

TEST_F(ResultatsServices, LesResultatsTraversentLaSerialisation)
{
    // A refusal read back on the other side is still a refusal for lack of rights, and a
    // cancellation counted among the successes keeps its flags.
    const IPtr<IResultat> envoyes[] = {CreerPartage<TResultatBaseDroitsInsuffisants>(),
                                       CreerPartage<TResultatBaseAnnulationTraitementSansErreur>(),
                                       CreerPartage<TResultatBaseLoginDejaUtilise>()};
    for (const IPtr<IResultat>& envoye : envoyes) {
        // A new stream for each result, so that position 0 is the start of the one just written.
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        f.SerialiserInterface(envoye.get(), TFSComplet::Classe());
        // Writing leaves the position after the data; without the rewind the read would start at
        // the end.
        flux.SetPosition(0);
        const IPtr<IResultat> lu = Supports<IResultat>(f.DeserialiserInterface(TFSComplet::Classe()));
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->GetStrMessage(), envoye->GetStrMessage());
        EXPECT_EQ(lu->GetEstUneErreur(), envoye->GetEstUneErreur());
        EXPECT_EQ(lu->GetEstAnnulation(), envoye->GetEstAnnulation());
        // Compares presence on both sides, so the two results without the marker must also come
        // back without it.
        EXPECT_EQ(Supports<IResultatDroitsInsuffisant>(lu.get()) != nullptr,
                  Supports<IResultatDroitsInsuffisant>(envoye.get()) != nullptr);
    }
}

} // namespace
} // namespace orv
