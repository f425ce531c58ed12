/*
 * Checks the collector from the filing of one article to its serialised form. The first test feeds
 * results straight to TraiterResultat and compares the flags, lists and count with a table of
 * cases. The next ones go through Operation, which plays a whole loop over articles with
 * exceptions, and look at what comes back or is raised. The last ones write and read the binary
 * form, with two made-up tables giving the same articles different numbers, then with counts that
 * cannot be true.
 */
#include "values/conteneurs/ResultatOperationTableau.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orv {
namespace {

using Option = TypeOptionOperationTableau;
using V = std::vector<uint32_t>;

// A cancellation that is not an error (the usual cancellation, TErreurAnnulation, is both).
class TAnnulationSeule : public TResultat
{
public:
    // Only the cancellation flag is overridden; the error flag stays that of TResultat, so such an
    // article lands in the cancellations and not in the failures.
    bool GetEstAnnulation() override { return true; }
};

// The kinds of outcome one article can have: no result object at all, a result that is a success,
// an error, a cancellation that is also an error, and a cancellation alone.
enum class Issue { Rien, Succes, Erreur, AnnulationErreur, AnnulationSeule };

// Rien gives a null pointer, which TraiterResultat counts as a success without adding a child.
IPtr<IResultat> Resultat(Issue AIssue)
{
    switch (AIssue) {
    case Issue::Rien: return {};
    case Issue::Succes: return CreerPartage<TResultat>();
    case Issue::Erreur: return CreerPartage<TErreur>(QStringLiteral("échec"));
    case Issue::AnnulationErreur: return CreerPartage<TErreurAnnulation>(QStringLiteral("annulé"));
    case Issue::AnnulationSeule: return CreerPartage<TAnnulationSeule>();
    }
    return {};
}

// The concrete type is kept so that a test can call the methods of both interfaces on the same
// object.
IPtr<TResultatOperationTableau> Nouveau()
{
    return IPtr<TResultatOperationTableau>(CreerPartage<TResultatOperationTableau>());
}

TEST(ResultatOperationTableau, TableDeVeriteErreurEtAnnulation)
{
    struct Cas
    {
        const char* nom;
        std::vector<Issue> articles; // article n+1 has the issue at index n
        bool erreur, annulation;
        int32_t succes;
        V echecs, annulations;
        bool rendu; // DonnerResultat with OOT_ContinuerSiErreur
    };
    // The cases turn on two distinctions. A success with a result object leaves a child, so the
    // collector is returned, whereas successes without one return nothing. A single success rules
    // out the cancellation flag, and so does one failure missing from the cancellations, as in
    // failures {1, 2} against cancellations {1}.
    const std::vector<Cas> cas = {
        {"aucun article", {}, false, false, 0, {}, {}, false},
        {"succès sans résultat", {Issue::Rien, Issue::Rien}, false, false, 2, {}, {}, false},
        {"résultat de succès", {Issue::Succes}, false, false, 1, {}, {}, true},
        {"erreur et annulation à la fois", {Issue::AnnulationErreur}, true, true, 0, {1}, {1}, true},
        {"annulations seules, sans succès", {Issue::AnnulationSeule, Issue::AnnulationSeule}, false, true, 0, {}, {1, 2}, true},
        {"annulations qui sont des erreurs", {Issue::AnnulationErreur, Issue::AnnulationErreur}, true, true, 0, {1, 2}, {1, 2}, true},
        {"un succès et une annulation", {Issue::Rien, Issue::AnnulationSeule}, false, false, 1, {}, {2}, true},
        {"un échec qui n'est pas une annulation", {Issue::AnnulationErreur, Issue::Erreur}, true, false, 0, {1, 2}, {1}, true},
        {"un échec et un succès", {Issue::Erreur, Issue::Rien}, true, false, 1, {1}, {}, true},
    };
    for (const Cas& c : cas) {
        auto r = Nouveau();
        uint32_t n = 0;
        for (Issue i : c.articles) {
            // Articles are numbered from 1 because the number is incremented before the call; the
            // expected lists hold these numbers and not indices.
            const bool succes = r->TraiterResultat(Resultat(i).get(), ++n, Option::OOT_ContinuerSiErreur);
            EXPECT_EQ(succes, i == Issue::Rien || i == Issue::Succes) << c.nom;
        }
        EXPECT_EQ(r->GetEstUneErreur(), c.erreur) << c.nom;
        EXPECT_EQ(r->GetEstAnnulation(), c.annulation) << c.nom;
        EXPECT_EQ(r->NombreSucces(), c.succes) << c.nom;
        EXPECT_EQ(r->Echecs(), c.echecs) << c.nom;
        EXPECT_EQ(r->NombreEchecs(), static_cast<int32_t>(c.echecs.size())) << c.nom;
        EXPECT_EQ(r->Annulations(), c.annulations) << c.nom;

        IPtr<IResultat> rendu;
        EXPECT_EQ(r->DonnerResultat(rendu, Option::OOT_ContinuerSiErreur), c.rendu) << c.nom;
        EXPECT_EQ(rendu.get() != nullptr, c.rendu) << c.nom;
        // With this option the collector is returned even for the case with no article, and it
        // must still answer to the reading interface.
        EXPECT_TRUE(r->DonnerResultat(rendu, Option::OOT_ContinuerSiErreurRetourSucces)) << c.nom;
        EXPECT_NE(Supports<IResultatOperationTableau>(rendu), nullptr) << c.nom;
    }
}

// Runs an operation over the articles the way the data services do.
IPtr<IResultat> Operation(const V& articles, Option option, const std::function<void(uint32_t)>& traiter)
{
    auto collecteur = Nouveau();
    // The loop works through the editing interface alone, obtained by Supports, and so also checks
    // that the class declares it.
    IPtr<IEditionResultatOperationTableau> e = Supports<IEditionResultatOperationTableau>(
        static_cast<IInterface*>(static_cast<TResultat*>(collecteur.get())));
    for (uint32_t n : articles) {
        try {
            traiter(n);
            e->AjouterSucces(n);
        } catch (Exception& x) {
            // After a true answer the loop goes on to the next article. With OOT_AnnulerSiErreur
            // the collector's own exception leaves from this call, so the remaining articles and
            // DonnerResultat are skipped.
            if (!e->TraiterException(x, n, option))
                throw;
        }
    }
    IPtr<IResultat> r;
    e->DonnerResultat(r, option);
    return r;
}

TEST(ResultatOperationTableau, ExceptionsDesArticles)
{
    const IPtr<IResultat> r = Operation({1, 2, 3}, Option::OOT_ContinuerSiErreur, [](uint32_t n) {
        // A plain exception has no result to give, so the collector must build an error from its
        // text.
        if (n == 2)
            throw EConvertError(QStringLiteral("valeur incorrecte"));
        if (n == 3) {
            IPtr<IResultat> annulation = CreerPartage<TErreurAnnulation>(QStringLiteral("abandon"));
            // The carried cancellation is an error too, so article 3 is expected in both lists
            // while article 2 is in the failures alone.
            throw EResultat(annulation.get());
        }
    });
    auto lu = Supports<IResultatOperationTableau>(r);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NombreSucces(), 1);
    EXPECT_EQ(lu->Echecs(), (V{2, 3}));
    EXPECT_EQ(lu->Annulations(), (V{3}));
    // Article 1 succeeded without a result, so only articles 2 and 3 leave children, in the order
    // they were met.
    ASSERT_EQ(lu->NombreFils(), 2);
    EXPECT_EQ(lu->Fils()[0]->GetStrMessage(), QStringLiteral("valeur incorrecte")); // a plain exception
    EXPECT_TRUE(lu->Fils()[0]->GetEstUneErreur());
    EXPECT_EQ(lu->Fils()[1]->GetStrMessage(), QStringLiteral("abandon")); // the carried result itself

    // No article means no child: the plain option returns null, and the option that asks for a
    // result on success returns an empty collector that is neither an error nor a cancellation.
    EXPECT_EQ(Operation({}, Option::OOT_ContinuerSiErreur, [](uint32_t) {}), nullptr);
    const IPtr<IResultat> vide = Operation({}, Option::OOT_ContinuerSiErreurRetourSucces, [](uint32_t) {});
    ASSERT_NE(vide, nullptr);
    EXPECT_FALSE(vide->GetEstUneErreur());
    EXPECT_FALSE(vide->GetEstAnnulation());
}

// Articles 10 and 11 succeed and 12 raises, so the collector comes out inside an EResultat with
// two successes and one failure; 13 is never started, hence three calls.
TEST(ResultatOperationTableau, AnnulerSiErreurLeveLeCollecteur)
{
    int traites = 0;
    try {
        Operation({10, 11, 12, 13}, Option::OOT_AnnulerSiErreur, [&](uint32_t n) {
            ++traites;
            if (n == 12)
                throw EConvertError(QStringLiteral("non"));
        });
        FAIL() << "the collector should have been raised";
    } catch (EResultat& x) {
        // The account must be complete at the moment of the raise, with the article that caused it
        // already in the failures.
        auto r = Supports<IResultatOperationTableau>(x.GetResultat());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->NombreSucces(), 2);
        EXPECT_EQ(r->Echecs(), (V{12}));
        EXPECT_TRUE(r->GetEstUneErreur());
    }
    EXPECT_EQ(traites, 3);

    // Objects that are not of the exception family are not caught.
    EXPECT_THROW(Operation({1}, Option::OOT_ContinuerSiErreur, [](uint32_t) { throw std::runtime_error("x"); }),
                 std::runtime_error);
}

// An in-memory table whose idents are its numbers plus an offset.
class TTableFactice : public TObject, public ITableArticlesXi
{
public:
    explicit TTableFactice(uint32_t ADecalage) : FDecalage(ADecalage) {}
    QString NomDonnees() const override { return QStringLiteral("COURS"); }
    uint32_t NumeroEnIdentEx(uint32_t ANumero) const override { return ANumero + FDecalage; }
    uint32_t IdentEnNumeroEx(uint32_t AIdent) const override { return AIdent - FDecalage; }

private:
    uint32_t FDecalage;
};

TEST(ResultatOperationTableau, FormeSerialiseeParIdents)
{
    TTableFactice ecriture(100); // number n has ident n + 100
    auto r = Nouveau();
    r->SetTableXi(&ecriture);
    r->AjouterSucces(1);
    r->AjouterEchec(5);
    // Number 0 must be written as 0 and not as 100, and must come back as 0 instead of passing
    // through the offset.
    r->AjouterEchec(0);
    r->AjouterAnnulation(7);

    TMemoryStream flux;
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
    r->SerialiserTout(f.get(), TFSComplet::Classe());
    // Integers are four bytes, lowest byte first, and the name is preceded by its length. Article
    // 5 is written as 105, which is 69 in hexadecimal, and article 7 as 107, which is 6B.
    EXPECT_EQ(flux.Donnees(), QByteArray::fromHex("00000000"           // no child result
                                                  "05000000" "434F555253" // "COURS"
                                                  "01000000"           // successes
                                                  "02000000" "69000000" "00000000" // failures: 105, 0
                                                  "01000000" "6B000000")); // cancellations: 107

    // Read in another copy of the base, where the same articles have other numbers.
    TTableFactice lecture(90); // ident i is number i - 90
    IPtr<IContexteSerialisation> contexte = CreerPartage<TContexteSerialisation>();
    // The name links both sides: the writer stored COURS from its table, and the reader looks up
    // that name in its context to find its own table.
    contexte->SetObjetConnu(QStringLiteral("COURS"), &lecture);
    flux.SetPosition(0);
    f->SetContexte(contexte.get());
    auto lu = Nouveau();
    lu->DeserialiserTout(f.get(), TFSComplet::Classe());
    EXPECT_EQ(lu->TableXi(), &lecture);
    EXPECT_EQ(lu->NombreSucces(), 1);
    // Ident 105 less 90 gives 15 and 107 less 90 gives 17, while 0 stays 0.
    EXPECT_EQ(lu->Echecs(), (V{15, 0}));
    EXPECT_EQ(lu->Annulations(), (V{17}));
}

TEST(ResultatOperationTableau, UnCompteImpossibleEstUneErreurDeLecture)
{
    // The first three groups are no child, an empty name and no success, so the fourth is the
    // count of failures: -1 in the first text, 2147483647 with no byte left behind it in the
    // second.
    for (const char* hex : {"00000000" "00000000" "00000000" "FFFFFFFF",      // negative count
                            "00000000" "00000000" "00000000" "FFFFFF7F"}) {   // beyond the data
        TMemoryStream flux(QByteArray::fromHex(hex));
        Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
        auto lu = Nouveau();
        EXPECT_THROW(lu->DeserialiserTout(f.get(), TFSComplet::Classe()), EReadError) << hex;
    }
}

} // namespace
} // namespace orv
