// The number serialisers between two copies of a base whose numbers differ: a number written in
// one copy is read back as the same article's number in the other; a genre without table travels
// raw; an ident the reader does not hold is refused; a serialiser's description finds its table
// again by name. The stream dictionary: its size and its round trip.

#include "data/proxies/DictionnaireFlux.h"
#include "data/proxies/SerialisateurNumeroArticle.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/testing/BaseXiEssai.h"
#include "data/xi/ExceptionsXi.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssai;
using test::TypeSalleTableEssai;

class SerialisateurNumeroArticle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy holds one more room first, kept outside the idents' numbering: its rooms have
        // the origin's idents under other numbers.
        Copie->Salles->SetPersistance({});
        TypeSalleTableEssai autre{900, QStringLiteral("Autre")};
        Copie->Salles->CreerCS(autre);
        for (const char* nom : {"S1", "S2", "S3"}) {
            TypeSalleTableEssai s{0, QString::fromLatin1(nom)};
            const uint32_t n = Origine->Salles->CreerCS(s);
            TypeSalleTableEssai copie = Origine->Salles->Get(n);
            NumerosOrigine.push_back(n);
            NumerosCopie.push_back(Copie->Salles->CreerCS(copie));
        }
    }

    // AValeur written by AEcrivain, read back by ALecteur; AGenre (or none) rides along.
    template <class C>
    uint32_t Transmettre(ISerialisateurParametre* AEcrivain, ISerialisateurParametre* ALecteur, uint32_t AValeur,
                         uint8_t* AGenre = nullptr)
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        IPtr<ISerialisateurParametre> genre(CreerPartage<TSerialisateurParametreRaw>(1));
        TConteneurParametre g(QStringLiteral("AGenre"), genre.get());
        if (AGenre)
            g.Valeur<uint8_t>() = *AGenre;
        C ecrit(QStringLiteral("ANumero"), AEcrivain);
        ecrit.template Valeur<uint32_t>() = AValeur;
        if constexpr (std::is_same_v<C, TConteneurNumeroEtGenreArticle>)
            ecrit.ConteneurGenreArticle = &g;
        AEcrivain->ConteneurVersFormateur(&ecrit, &f, false);
        flux.SetPosition(0);
        C lu(QStringLiteral("ANumero"), ALecteur);
        ALecteur->FormateurVersConteneur(&lu, &f, false);
        return lu.template Valeur<uint32_t>();
    }

    Possede<TBaseEssai> Origine = TBaseXi::CreerBase<TBaseEssai>(0);
    Possede<TBaseEssai> Copie = TBaseXi::CreerBase<TBaseEssai>(1);
    std::vector<uint32_t> NumerosOrigine, NumerosCopie;
};

TEST_F(SerialisateurNumeroArticle, UnNumeroAtteintLeMemeArticleDansUneAutreCopie)
{
    ASSERT_NE(NumerosOrigine, NumerosCopie);
    IPtr<ISerialisateurParametre> origine(CreerPartage<TSerialisateurNumeroArticle>(Origine->Salles));
    IPtr<ISerialisateurParametre> copie(CreerPartage<TSerialisateurNumeroArticle>(Copie->Salles));
    for (size_t i = 0; i < NumerosOrigine.size(); ++i)
        EXPECT_EQ(Transmettre<TConteneurParametre>(origine.get(), copie.get(), NumerosOrigine[i]), NumerosCopie[i]);
    // An ident the reader does not hold.
    Copie->Salles->DetruireCS(NumerosCopie[2]);
    EXPECT_THROW(Transmettre<TConteneurParametre>(origine.get(), copie.get(), NumerosOrigine[2]),
                 EExceptionArticleInexistant);
}

TEST_F(SerialisateurNumeroArticle, UnGenreSansTableVoyageBrut)
{
    // Genre 0: the rooms; genre 1: no table.
    IPtr<ISerialisateurParametre> origine(CreerPartage<TSerialisateurNumeroEtGenreArticle>(
        std::vector<TXiClientServeur_*>{Origine->Salles, nullptr}, QStringLiteral("AGenre")));
    IPtr<ISerialisateurParametre> copie(CreerPartage<TSerialisateurNumeroEtGenreArticle>(
        std::vector<TXiClientServeur_*>{Copie->Salles, nullptr}, QStringLiteral("AGenre")));
    uint8_t salle = 0, sansTable = 1;
    EXPECT_EQ(Transmettre<TConteneurNumeroEtGenreArticle>(origine.get(), copie.get(), NumerosOrigine[1], &salle),
              NumerosCopie[1]);
    EXPECT_EQ(Transmettre<TConteneurNumeroEtGenreArticle>(origine.get(), copie.get(), 4242, &sansTable), 4242u);
}

TEST_F(SerialisateurNumeroArticle, LaDescriptionRetrouveSaTableParSonNom)
{
    const auto ecrivain = CreerPartage<TSerialisateurNumeroArticle>(Origine->Salles);
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    ecrivain->SerialiserTout(&f, TypeClasseFormatSerialisation{});
    flux.SetPosition(0);
    IPtr<IContexteSerialisation> contexte(CreerPartage<TContexteSerialisation>());
    // The reader's base knows its tables by their stored names (the copy here keeps no stored
    // form, so its table is named as the origin's).
    contexte->SetObjetConnu(Origine->Salles->NomDonnees(), Copie->Salles);
    f.SetContexte(contexte.get());
    const auto lecteur = CreerPartage<TSerialisateurNumeroArticle>();
    lecteur->DeserialiserTout(&f, TypeClasseFormatSerialisation{});
    EXPECT_EQ(lecteur->Table(), Copie->Salles);
}

TEST(DictionnaireFlux, TailleEtAllerRetour)
{
    TDictionnaireFlux d;
    EXPECT_EQ(d.GetTaille(), 0);
    TFluxSerialisable garde;
    garde.SetDonnees(QByteArray("abc"));
    d.AjouterCopie(QStringLiteral("b"), garde);
    auto donne = FairePossede<TFluxSerialisable>();
    donne->SetDonnees(QByteArray("12345"));
    d.Ajouter(QStringLiteral("a"), std::move(donne));
    EXPECT_NE(d.Get(QStringLiteral("b")), &garde);
    EXPECT_EQ(d.GetTaille(), 8);

    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    d.SerialiserTout(&f, TypeClasseFormatSerialisation{});
    flux.SetPosition(0);
    TDictionnaireFlux lu;
    lu.AjouterCopie(QStringLiteral("vieux"), garde);
    lu.DeserialiserTout(&f, TypeClasseFormatSerialisation{});
    EXPECT_EQ(lu.Nombre(), 2);
    EXPECT_EQ(lu.Get(QStringLiteral("vieux")), nullptr);
    ASSERT_NE(lu.Get(QStringLiteral("a")), nullptr);
    EXPECT_EQ(lu.Get(QStringLiteral("a"))->Donnees(), QByteArray("12345"));
    EXPECT_EQ(lu.Get(QStringLiteral("a"))->GetPosition(), 0);
    lu.Supprimer(QStringLiteral("a"));
    EXPECT_EQ(lu.GetTaille(), 3);
}

} // namespace
} // namespace orv
