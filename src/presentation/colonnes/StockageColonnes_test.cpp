/*
 * Checks the storage of the column catalogue from both ends. Current blocks are made by the writer
 * itself, from a catalogue the test has changed, then read into a second one freshly built with
 * the defaults, so that a changed value found there comes from the block. Older blocks are put
 * together byte by byte and end with a few extra bytes, which show where the reader leaves the
 * stream. The last test drives the section object, its access mode and its error message.
 */
#include "presentation/colonnes/StockageColonnes.h"

#include "business/relations/AccesUtilisateur.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Encodage.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "timetable/testing/GlobalesEssai.h"
#include "users/fichierparametres/VersionFichierParametres.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using A = TypeAttributColonne;
using L = TypeEnumereListe;

// The debug options are global: they are reset before and after each test so that none inherits
// what another set.
class StockageColonnesEssai : public ::testing::Test
{
protected:
    StockageColonnesEssai()
    {
        OptionsDebug() = TypeOptionsDebug();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    }
    ~StockageColonnesEssai() override { OptionsDebug() = TypeOptionsDebug(); }

    // Returns a copy of the current entry, which the search has just set. EXPECT does not stop:
    // with an unknown name the test is marked failed and goes on with whatever Courant() gives.
    TypeInfosColonne Entree(TCatalogueColonnes& ACatalogue, L AListe, const char* ANom)
    {
        EXPECT_TRUE(ACatalogue.ChercherInfosColonneParNom(AListe, QLatin1StringView(ANom))) << ANom;
        return ACatalogue.Courant();
    }
    // Follows the same order as Fusionner: search, change, save. ASSERT needs a function returning
    // void and leaves only this one; the calling test goes on.
    void Changer(L AListe, const char* ANom, const std::function<void(TypeInfosColonne&)>& AChangement)
    {
        ASSERT_TRUE(Catalogue.ChercherInfosColonneParNom(AListe, QLatin1StringView(ANom))) << ANom;
        AChangement(Catalogue.Courant());
        Catalogue.EnregistrerCourant();
    }
    QByteArray Ecrire(const std::function<uint32_t(uint32_t)>& AIdent = nullptr)
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        EXPECT_TRUE(EcrireInfosColonnes(Catalogue, &f, AIdent));
        return flux.Donnees();
    }
    TStatut Lire(TCatalogueColonnes& ACatalogue, const QByteArray& AOctets)
    {
        TMemoryStream flux(AOctets);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        return LireInfosColonnes(ACatalogue, &f);
    }

    // Declared before the catalogue, hence built before it and destroyed after it.
    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
};

TEST_F(StockageColonnesEssai, EcritureEtRelectureRendentLeCatalogue)
{
    Changer(L::ListeAffichageSalle, "ColSalleSite", [](TypeInfosColonne& e) {
        e.Attributs.Inclure(A::ColVisible);
        e.Taille[3] = 123;
        e.Rang = 25;
    });
    Changer(L::ListeAffichageSalle, "ColSalleEff", [](TypeInfosColonne& e) { e.Attributs.Exclure(A::ColVisible); });
    const QByteArray octets = Ecrire();

    TCatalogueColonnes relu;
    relu.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    ASSERT_TRUE(Lire(relu, octets));
    const TypeInfosColonne site = Entree(relu, L::ListeAffichageSalle, "ColSalleSite");
    EXPECT_TRUE(site.Attributs.Contient(A::ColVisible));
    EXPECT_EQ(site.Taille[3], 123u);
    EXPECT_EQ(site.Rang, 25u);
    EXPECT_FALSE(Entree(relu, L::ListeAffichageSalle, "ColSalleEff").Attributs.Contient(A::ColVisible));
    // Everything else as written (the service lists aside, which are never read back).
    for (uint32_t n : Catalogue.Table().NumerosArticles()) {
        const TypeInfosColonne e = Catalogue.Table().Get(n);
        if (e.Liste >= L::ListeAffichageServiceMatiere && e.Liste <= L::ListeImpressionServiceSalle)
            continue;
        ASSERT_TRUE(relu.ChercherInfosColonneParNom(e.Liste, e.NomColonne)) << qPrintable(e.NomColonne);
        EXPECT_EQ(relu.Courant().Attributs, e.Attributs) << qPrintable(e.NomColonne);
        EXPECT_EQ(relu.Courant().Taille, e.Taille) << qPrintable(e.NomColonne);
        // Titles are equal because both catalogues build the same ones; the merge ignores the
        // stored titles of a column it finds.
        EXPECT_EQ(relu.Courant().LibelleLong, e.LibelleLong) << qPrintable(e.NomColonne);
    }
    // Equal counts show that the entries updated their columns in place and that none was added
    // twice.
    EXPECT_EQ(relu.NombreEntrees(), Catalogue.NombreEntrees());
}

TEST_F(StockageColonnesEssai, RangsEnDoubleEcritsCroissants)
{
    // Gives this column the rank that ColGroupeOccAnnuelle already has, so the writer meets 3
    // twice in one list.
    Changer(L::ListeAffichageGroupe, "ColGroupeEffSaisi", [](TypeInfosColonne& e) { e.Rang = 3; });
    const QByteArray octets = Ecrire();
    TCatalogueColonnes relu;
    relu.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    ASSERT_TRUE(Lire(relu, octets));
    // ColGroupeOccAnnuelle (3) was created first: it keeps 3, the moved column gets 4; the
    // columns after follow on.
    EXPECT_EQ(Entree(relu, L::ListeAffichageGroupe, "ColGroupeOccAnnuelle").Rang, 3u);
    EXPECT_EQ(Entree(relu, L::ListeAffichageGroupe, "ColGroupeEffSaisi").Rang, 4u);
    EXPECT_EQ(Entree(relu, L::ListeAffichageGroupe, "ColGroupeOccPeriode").Rang, 5u);
}

TEST_F(StockageColonnesEssai, ReglesDeFusion)
{
    // The writer stores the hidden state as it stands; the rule for mandatory columns is applied
    // on reading, in Fusionner.
    Changer(L::ListeAffichageSalle, "ColSalleNom", [](TypeInfosColonne& e) { e.Attributs.Exclure(A::ColVisible); });
    Changer(L::ListeAffichageSalle, "ColSalleCode", [](TypeInfosColonne& e) {
        e.Rang = 0;
        e.LibelleCourt = QStringLiteral("titre stocké");
    });
    const QByteArray octets = Ecrire();
    TCatalogueColonnes relu;
    relu.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    ASSERT_TRUE(Lire(relu, octets));
    // A mandatory column stored hidden is read back shown.
    EXPECT_TRUE(Entree(relu, L::ListeAffichageSalle, "ColSalleNom").Attributs.Contient(A::ColVisible));
    // A stored rank 0 keeps the default; the stored titles are not used.
    EXPECT_EQ(Entree(relu, L::ListeAffichageSalle, "ColSalleCode").Rang, 1u);
    EXPECT_EQ(Entree(relu, L::ListeAffichageSalle, "ColSalleCode").LibelleCourt, QStringLiteral("Code"));

    // An empty block leaves the defaults.
    TCatalogueColonnes vide;
    vide.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    // Four zero bytes are a count of 0: no entry is merged, yet the call succeeds.
    ASSERT_TRUE(Lire(vide, QByteArray(4, '\0')));
    EXPECT_EQ(Entree(vide, L::ListeAffichageSalle, "ColSalleNom").Rang, 2u);
}

TEST_F(StockageColonnesEssai, ColonnesInconnuesEtListesDeServices)
{
    // A catalogue that lacks a set column gets it from the block; a stored column that no set
    // knows is dropped; a service entry is written with its family's Ident and not read back.
    Changer(L::ListeAffichageServiceMatiere, "ColMatiereSM", [](TypeInfosColonne& e) {
        // Family 5 becomes Ident 5005 in the block, and a service entry with a family is passed
        // over on reading; the width 321 is lost with it and the default 70 stays.
        e.NumeroFamille = 5;
        e.Taille[0] = 321;
    });
    // The function below answers 0 for family 6, so this entry is stored without a family and read
    // as an ordinary column.
    Changer(L::ListeAffichageServiceProf, "ColMatiereSP", [](TypeInfosColonne& e) { e.NumeroFamille = 6; });
    Changer(L::ListeAffichageSalle, "ColSalleNb", [](TypeInfosColonne& e) { e.Taille[0] = 77; });
    // Renamed in the source catalogue only: the block carries ColSalleX in place of ColSalleSite,
    // and relu keeps its own ColSalleSite.
    Changer(L::ListeAffichageSalle, "ColSalleSite", [](TypeInfosColonne& e) { e.NomColonne = QStringLiteral("ColSalleX"); });
    const QByteArray octets = Ecrire([](uint32_t ANumero) { return ANumero == 5 ? 5005u : 0u; });
    EXPECT_TRUE(octets.contains(QByteArray::fromHex("8d130000"))); // 5005

    TCatalogueColonnes relu;
    relu.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    const uint32_t avant = relu.NombreEntrees();
    for (uint32_t n : relu.Table().NumerosArticles())
        if (relu.Table().Get(n).NomColonne == QStringLiteral("ColSalleNb") && relu.Table().Get(n).Liste == L::ListeAffichageSalle)
            relu.Table().DetruireArticle(n);
    ASSERT_EQ(relu.NombreEntrees(), avant - 1);
    ASSERT_TRUE(Lire(relu, octets));
    EXPECT_EQ(Entree(relu, L::ListeAffichageSalle, "ColSalleNb").Taille[0], 77u);
    EXPECT_EQ(Entree(relu, L::ListeAffichageSalle, "ColSalleNb").NumeroFamille, 0u);
    EXPECT_FALSE(relu.ChercherInfosColonneParNom(L::ListeAffichageSalle, QStringLiteral("ColSalleX")));
    EXPECT_EQ(Entree(relu, L::ListeAffichageServiceMatiere, "ColMatiereSM").Taille[0], 70u);
    EXPECT_EQ(Entree(relu, L::ListeAffichageServiceMatiere, "ColMatiereSM").NumeroFamille, 0u);
    // Back to the first count: ColSalleNb was added again and ColSalleX was not.
    EXPECT_EQ(relu.NombreEntrees(), avant);
}

// An older fixed record, built by hand from the offsets of its layout.
QByteArray EnregistrementFixe(bool A124, uint8_t AGenre, uint8_t AListe, const QByteArray& ANom, uint8_t AAttributs,
                              uint32_t ARang, const std::array<int32_t, 8>& ATailles, uint8_t ALongueurNom = 0xFF)
{
    QByteArray r(A124 ? 124 : 108, '\0');
    r[0] = char(AGenre);
    r[1] = char(AListe);
    // 0xFF asks for the true length; another value forges the length byte without changing the
    // characters, as 31 does for a field of 30.
    r[2] = char(ALongueurNom == 0xFF ? uint8_t(ANom.size()) : ALongueurNom);
    r.replace(3, ANom.size(), ANom);
    r[33] = char(AAttributs);
    const QByteArray court = "Court";
    r[34] = char(court.size());
    r.replace(35, court.size(), court);
    const auto cardinal = [&](int ADecalage, uint32_t AValeur) {
        for (int i = 0; i < 4; ++i)
            r[ADecalage + i] = char((AValeur >> (8 * i)) & 0xFF);
    };
    const int rang = A124 ? 84 : 68;
    cardinal(rang, ARang);
    // A family other than 0, which the merge must clear.
    cardinal(rang + 4, 9);
    for (int i = 0; i < 8; ++i)
        cardinal(rang + 8 + 4 * i, uint32_t(ATailles[size_t(i)]));
    return r;
}

// The low byte first form that the reader decodes: 108 becomes 6c 00 00 00.
QByteArray Cardinal(uint32_t AValeur)
{
    QByteArray r(4, '\0');
    for (int i = 0; i < 4; ++i)
        r[i] = char((AValeur >> (8 * i)) & 0xFF);
    return r;
}

TEST_F(StockageColonnesEssai, AnciensEnregistrementsFixes)
{
    const std::array<int32_t, 8> tailles{11, 12, 13, 14, 15, 16, 17, 18};
    const uint8_t salle = uint8_t(L::ListeImpressionSalle);
    struct Cas
    {
        TypeVersionParametres Version;
        bool Long124;
        uint32_t TailleImpAttendue;
    };
    // 6.0.99 itself is no longer before the limit, so its stored width 18 is kept; 750 is expected
    // only where 18 is replaced.
    const Cas cas[] = {
        {{6, 0, 5, 0}, false, 750},  // before 6.0.99: default printed widths
        {{6, 0, 99, 0}, false, 18},
        {{7, 0, 50, 0}, true, 18},   // 7.0.1 to 7.0.98: 124 bytes
    };
    for (const Cas& c : cas) {
        // Count, then record size. The whole block takes 8 + 2 x 108 = 224 bytes, or 8 + 2 x 124 =
        // 256, and the stream must stop there, before SUITE.
        QByteArray bloc = Cardinal(2) + Cardinal(c.Long124 ? 124 : 108);
        bloc += EnregistrementFixe(c.Long124, 1, salle, "ColSalleNom", 0, 4, tailles);
        bloc += EnregistrementFixe(c.Long124, 1, salle, "ColSalleSite", 0x02, 0, tailles);
        bloc += "SUITE";
        TMemoryStream flux(bloc);
        TCatalogueColonnes relu;
        relu.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        const TStatut lu = LireInfosColonnesAncienFormat(relu, &flux, c.Version);
        ASSERT_TRUE(lu) << qPrintable(lu.Message());
        EXPECT_EQ(flux.GetPosition(), bloc.size() - 5);
        const TypeInfosColonne nom = Entree(relu, L::ListeImpressionSalle, "ColSalleNom");
        EXPECT_EQ(nom.Rang, 4u);
        EXPECT_EQ(nom.Taille[0], 11u);
        EXPECT_EQ(nom.Taille[7], c.TailleImpAttendue) << c.Version.EnTexte().toStdString();
        EXPECT_EQ(nom.NumeroFamille, 0u);
        EXPECT_TRUE(Entree(relu, L::ListeImpressionSalle, "ColSalleSite").Attributs.Contient(A::ColVisible));
    }
}

// All these blocks are read as version 6.0.50, where a record has 108 bytes and the header holds
// count and size. Each case gives the position expected after the failure: the end of the block
// when count x size fits in the stream, else just after the header.
TEST_F(StockageColonnesEssai, AnciensBlocsDefectueux)
{
    const std::array<int32_t, 8> tailles{11, 12, 13, 14, 15, 16, 17, 18};
    const uint8_t salle = uint8_t(L::ListeAffichageSalle);
    const QByteArray bon = EnregistrementFixe(false, 0, salle, "ColSalleSite", 0x02, 0, tailles);
    struct Cas
    {
        const char* Nom;
        QByteArray Bloc;
        int64_t FinAttendue;
        QString Message;
    };
    const QByteArray suite = "SUITE";
    std::vector<Cas> cas;
    {
        // The size of a 7.0.x record in a 6.x file.
        QByteArray b = Cardinal(1) + Cardinal(124) + EnregistrementFixe(true, 0, salle, "ColSalleNom", 0, 1, tailles);
        // The size is wrong but fits: the stream is moved to 8 + 124 = 132, past a record that was
        // never decoded.
        cas.push_back({"taille", b + suite, b.size(), QStringLiteral("Erreur de lecture du flux")});
    }
    {
        QByteArray b = Cardinal(1000) + Cardinal(108) + bon;
        // 1000 x 108 = 108000 bytes do not fit in the 113 that are left, so the end is unknown and
        // the position stays at 8.
        cas.push_back({"nombre", b + suite, 8, QStringLiteral("plus de colonnes")});
    }
    {
        QByteArray b = Cardinal(2) + Cardinal(108) + bon +
                       EnregistrementFixe(false, 0, salle, "ColSalleNom", 0, 1, tailles, 31);
        // 31 is one above the capacity of the name field. The first record is good, the second
        // fails, and the stream is moved to 8 + 2 x 108 = 224.
        cas.push_back({"longueur", b + suite, b.size(), QStringLiteral("longueur de son champ")});
    }
    {
        // List 45 must lie past the last one for this case to hold. An older block fails on it,
        // whereas the current layout would drop the entry.
        QByteArray b = Cardinal(2) + Cardinal(108) + bon + EnregistrementFixe(false, 0, 45, "ColSalleNom", 0, 1, tailles);
        cas.push_back({"liste", b + suite, b.size(), QStringLiteral("liste inconnue")});
    }
    for (const Cas& c : cas) {
        TMemoryStream flux(c.Bloc);
        TCatalogueColonnes relu;
        relu.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        const TStatut lu = LireInfosColonnesAncienFormat(relu, &flux, {6, 0, 50, 0});
        EXPECT_FALSE(lu) << c.Nom;
        EXPECT_TRUE(lu.Message().contains(c.Message)) << c.Nom << " " << qPrintable(lu.Message());
        EXPECT_EQ(flux.GetPosition(), c.FinAttendue) << c.Nom;
    }
    // Entries read before the fault stay merged (the reader of the settings file then builds
    // the defaults again).
    TMemoryStream flux(cas[2].Bloc);
    TCatalogueColonnes relu;
    relu.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    EXPECT_FALSE(LireInfosColonnesAncienFormat(relu, &flux, {6, 0, 50, 0}).EstSucces());
    // The block at index 2 is the case "longueur", whose first record is good: the flag merged
    // from it is still there after the second has failed.
    EXPECT_TRUE(Entree(relu, L::ListeAffichageSalle, "ColSalleSite").Attributs.Contient(A::ColVisible));
}

TEST_F(StockageColonnesEssai, SectionDuFichierDeParametres)
{
    TContexteCatalogueColonnes contexte;
    TypeAcces acces = TypeAcces::Consultation;
    // Captured by reference, so a later change of acces reaches the section, though only when it
    // builds its catalogue again.
    contexte.Acces = [&] { return acces; };
    TSectionColonnesListes section(contexte);
    EXPECT_FALSE(Entree(section.Catalogue(), L::ListeAffichageGroupe, "ColGroupeCode").Attributs.Contient(A::ColEditable));
    acces = TypeAcces::Modification;
    section.Reinitialiser();
    EXPECT_TRUE(Entree(section.Catalogue(), L::ListeAffichageGroupe, "ColGroupeCode").Attributs.Contient(A::ColEditable));

    // A truncated current block: false with the message.
    TMemoryStream flux(Cardinal(5) + QByteArray(10, '\0'));
    // A count of 5 needs at least 5 x 61 = 305 bytes where 10 are left, so the read is refused
    // before the first entry.
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    EXPECT_FALSE(section.Lire(&f, VersionEcritureParametres));
    EXPECT_FALSE(section.MessageErreur().isEmpty());
}

} // namespace
} // namespace orv
