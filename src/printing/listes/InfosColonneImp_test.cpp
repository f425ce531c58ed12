// The printed columns of a print kind between the list-column catalogue and a dialog's saved
// settings: nothing read without "impListeColonne", unknown names ignored, ties kept in the
// catalogue's order, sort columns reset to their defaults then read when not negative, the
// printed columns with their widths in pixels of the current target, and the booking follow-up's
// sort never saved.

#include "printing/listes/InfosColonneImp.h"

#include "business/relations/AccesUtilisateur.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/TrisImpression.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QSize>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using A = TypeAttributColonne;
using L = TypeEnumereListe;

// Taille holds widths by resolution kind; this slot is the one "tailleCol" is read into and saved
// from, so the tests set and check print widths through it.
constexpr size_t TailleImp = size_t(TypeGenreResolution::TailleImp);

// Each test gets its own catalogue and sort table, so a change made to a column or a sort in one
// test can't reach the next. The helpers work by column name, since article numbers depend on how
// the catalogue was built.
class InfosColonneImpEssai : public ::testing::Test
{
protected:
    InfosColonneImpEssai()
    {
        // OptionsDebug() gives access to state that outlives the test, so it is reset here before
        // the catalogue is built, and again in the destructor for whatever test runs next.
        OptionsDebug() = TypeOptionsDebug();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    }
    ~InfosColonneImpEssai() override { OptionsDebug() = TypeOptionsDebug(); }

    // Gives a copy of the record: changing it leaves the catalogue alone until Ecrire puts it
    // back. An unknown name fails the test but doesn't stop it, as EXPECT_TRUE goes on.
    TypeInfosColonne Colonne(L AListe, const char* ANom)
    {
        TypeInfosColonne infos;
        EXPECT_TRUE(TInfosColonneImp::GetByNom(Catalogue, AListe, QString::fromLatin1(ANom), infos)) << ANom;
        return infos;
    }
    // Replaces the whole article, so callers start from the record Colonne gave them and change
    // only the fields they need. The lookup is there for the article number; the record it reads
    // is dropped. A failed ASSERT leaves this helper only, not the calling test.
    void Ecrire(L AListe, const TypeInfosColonne& AInfos)
    {
        uint32_t numero = 0;
        TypeInfosColonne lu;
        ASSERT_TRUE(TInfosColonneImp::GetByNom(Catalogue, AListe, AInfos.NomColonne, lu, numero));
        ASSERT_TRUE(Catalogue.Table().ModifierArticle(numero, AInfos));
    }
    // Column names in the order the ranks give, ties already settled by ListeParRang.
    QStringList NomsParRang(L AListe)
    {
        QStringList noms;
        for (uint32_t n : TInfosColonneImp::ListeParRang(Catalogue, AListe))
            noms << TInfosColonneImp::Get(Catalogue, n).NomColonne;
        return noms;
    }

    // Declared first, hence built before the catalogue and destroyed after it.
    test::TGlobalesBaseOVEssai Globales;
    TCatalogueColonnes Catalogue;
    TTrisImpression Tris;
};

} // namespace

TEST_F(InfosColonneImpEssai, SansColonnesSauveesRienNeChange)
{
    // 5 is not the default of this kind, which is 3: had the sort been reset although no columns
    // were saved, the check below would see 3.
    Tris[L::ListeImpressionProf].Tri1 = 5;
    const TypeInfosColonne avant = Colonne(L::ListeImpressionProf, "ColProfCode");
    TProprietes reglages;
    // The tree is not empty on purpose: what stops the reading is the absence of
    // "impListeColonne", not an empty tree.
    reglages.Affecter(QStringLiteral("Orientation"), TypeValeurProp::DepuisInteger(1));
    TInfosColonneImp::ColonnesDeProprietesVersTable(Catalogue, Tris, L::ListeImpressionProf, reglages);
    EXPECT_EQ(Tris[L::ListeImpressionProf].Tri1, 5);
    EXPECT_EQ(Colonne(L::ListeImpressionProf, "ColProfCode").Rang, avant.Rang);
}

TEST_F(InfosColonneImpEssai, ColonnesSauveesLuesDansLeCatalogue)
{
    const TypeInfosColonne prenom = Colonne(L::ListeImpressionProf, "ColProfPrenom");
    TProprietes reglages;
    // The dots are levels: "impListeColonne" holds one sub-tree for each column name, with its
    // rank, width and visibility, and the sort columns stand beside these sub-trees.
    reglages.Affecter(QStringLiteral("impListeColonne.ColProfCode.rangCol"), TypeValeurProp::DepuisCardinal(40));
    reglages.Affecter(QStringLiteral("impListeColonne.ColProfCode.tailleCol"), TypeValeurProp::DepuisInteger(333));
    reglages.Affecter(QStringLiteral("impListeColonne.ColProfCode.visibleCol"), TypeValeurProp::DepuisBoolean(false));
    // A column the teachers' print kind does not hold, and a rank of another kind of value.
    reglages.Affecter(QStringLiteral("impListeColonne.ColSalleNom.rangCol"), TypeValeurProp::DepuisCardinal(1));
    // The rank is a string where a cardinal is expected, so it is passed over and the column keeps
    // the rank noted in prenom.
    reglages.Affecter(QStringLiteral("impListeColonne.ColProfPrenom.rangCol"), TypeValeurProp::DepuisChaine(QStringLiteral("2")));
    reglages.Affecter(QStringLiteral("impListeColonne.colonneTri1"), TypeValeurProp::DepuisInteger(-1));
    // Neither the default 3 nor the saved -1, so the final 3 can only come from the reset.
    Tris[L::ListeImpressionProf].Tri1 = 9;
    TInfosColonneImp::ColonnesDeProprietesVersTable(Catalogue, Tris, L::ListeImpressionProf, reglages);

    const TypeInfosColonne code = Colonne(L::ListeImpressionProf, "ColProfCode");
    EXPECT_EQ(code.Rang, 40u);
    EXPECT_EQ(code.Taille[TailleImp], 333u);
    EXPECT_FALSE(code.Attributs.Contient(A::ColVisible));
    EXPECT_EQ(Colonne(L::ListeImpressionProf, "ColProfPrenom").Rang, prenom.Rang);
    TypeInfosColonne inconnue;
    // Starts at 1 so that the check for 0 proves that a failed search writes the number itself.
    uint32_t numero = 1;
    EXPECT_FALSE(TInfosColonneImp::GetByNom(Catalogue, L::ListeImpressionProf, QStringLiteral("ColSalleNom"), inconnue,
                                            numero));
    EXPECT_EQ(numero, 0u);
    // The sort went back to its default (ColProfNom), which -1 leaves.
    EXPECT_EQ(Tris[L::ListeImpressionProf].Tri1, 3);

    // Every reading resets the sort first: -7 is negative and leaves the default 3, then 6 is
    // taken in its place.
    for (const auto& [tri, attendu] : {std::pair{-7, 3}, std::pair{6, 6}}) {
        reglages.Affecter(QStringLiteral("impListeColonne.colonneTri1"), TypeValeurProp::DepuisInteger(tri));
        TInfosColonneImp::ColonnesDeProprietesVersTable(Catalogue, Tris, L::ListeImpressionProf, reglages);
        EXPECT_EQ(Tris[L::ListeImpressionProf].Tri1, attendu) << tri;
    }
    // A second sort column only for the students and the courses.
    reglages.Affecter(QStringLiteral("impListeColonne.colonneTri2"), TypeValeurProp::DepuisInteger(4));
    // colonneTri1 still holds 6 from the loop's last pass, which is what the students' sort shows
    // below. The same saved colonneTri2 of 4 is ignored for the teachers, whose second sort stays
    // at -1, and read for the students.
    TInfosColonneImp::ColonnesDeProprietesVersTable(Catalogue, Tris, L::ListeImpressionProf, reglages);
    EXPECT_EQ(Tris[L::ListeImpressionProf].Tri2, -1);
    TInfosColonneImp::ColonnesDeProprietesVersTable(Catalogue, Tris, L::ListeImpressionEleve, reglages);
    EXPECT_EQ(Tris[L::ListeImpressionEleve].Tri1, 6);
    EXPECT_EQ(Tris[L::ListeImpressionEleve].Tri2, 4);
}

TEST_F(InfosColonneImpEssai, RangsEgauxDansLOrdreDuCatalogue)
{
    const QStringList avant = NomsParRang(L::ListeImpressionProf);
    ASSERT_GE(avant.size(), 4);
    // The third and the second column saved with one rank: they keep the catalogue's order.
    TProprietes reglages;
    // The later column is written first, so an order that followed the saving would put them the
    // wrong way round and fail.
    for (const QString& nom : {avant[2], avant[1]})
        reglages.Affecter(QStringLiteral("impListeColonne.%1.rangCol").arg(nom), TypeValeurProp::DepuisCardinal(1));
    TInfosColonneImp::ColonnesDeProprietesVersTable(Catalogue, Tris, L::ListeImpressionProf, reglages);
    const QStringList apres = NomsParRang(L::ListeImpressionProf);
    const qsizetype i1 = apres.indexOf(avant[1]);
    const qsizetype i2 = apres.indexOf(avant[2]);
    EXPECT_LT(i1, i2);
    EXPECT_EQ(i2, i1 + 1);
}

TEST_F(InfosColonneImpEssai, ColonnesImprimeesEnPixelsDeLaCible)
{
    TypeInfosColonne code = Colonne(L::ListeImpressionProf, "ColProfCode");
    // Two separate reasons to leave a column out: ColProfCode is allowed but not visible,
    // ColProfPrenom visible but not allowed. Both attributes are needed for a column to be
    // printed.
    code.Attributs.Exclure(A::ColVisible);
    Ecrire(L::ListeImpressionProf, code);
    TypeInfosColonne prenom = Colonne(L::ListeImpressionProf, "ColProfPrenom");
    prenom.Attributs.Inclure(A::ColVisible);
    prenom.Attributs.Exclure(A::ColAutorise);
    Ecrire(L::ListeImpressionProf, prenom);
    TypeInfosColonne nom = Colonne(L::ListeImpressionProf, "ColProfNom");
    // Widths are in tenths of a millimetre: 254 is 25.4 mm, which at 600 dots per inch makes 600
    // pixels.
    nom.Taille[TailleImp] = 254;
    Ecrire(L::ListeImpressionProf, nom);

    // InfosColonnesImpression takes no converter and uses the published one, so the publication
    // must stand before the call. The converter is declared first and so outlives its publication.
    const TConvertisseurUnitesImp imprimante(QSize(600, 600));
    const TPublicationConvertisseur publication(imprimante);
    const std::vector<TypeInfosTailleColonneImp> colonnes =
        TInfosColonneImp::InfosColonnesImpression(Catalogue, L::ListeImpressionProf);
    QStringList noms;
    for (const TypeInfosTailleColonneImp& c : colonnes) {
        noms << c.NomColonne;
        if (c.NomColonne == QLatin1StringView("ColProfNom")) {
            EXPECT_EQ(c.TailleEnPixels, 600); // 25.4 mm, one inch
        }
    }
    // Also guards the width check in the loop, which would be skipped without a word if the column
    // were missing.
    EXPECT_TRUE(noms.contains(QStringLiteral("ColProfNom")));
    EXPECT_FALSE(noms.contains(QStringLiteral("ColProfCode")));
    EXPECT_FALSE(noms.contains(QStringLiteral("ColProfPrenom")));
}

TEST_F(InfosColonneImpEssai, EnregistrementEtRelecture)
{
    TProprietes reglages;
    // No column of the catalogue bears this name; saving must update the existing tree rather than
    // replace it, or this entry would be lost.
    reglages.Affecter(QStringLiteral("impListeColonne.ColAncienne.rangCol"), TypeValeurProp::DepuisCardinal(2));
    TypeInfosColonne code = Colonne(L::ListeImpressionProf, "ColProfCode");
    code.Rang = 30;
    code.Taille[TailleImp] = 120;
    Ecrire(L::ListeImpressionProf, code);
    Tris[L::ListeImpressionProf].Tri1 = 5;
    TInfosColonneImp::ColonnesDeTableVersProprietes(Catalogue, Tris, L::ListeImpressionProf, reglages);
    // The second argument is the value given when the property is missing. It is 0, which no check
    // here expects, so an unwritten property fails; this matters above all for colonneTri2, where
    // -1 must really be saved.
    EXPECT_EQ(reglages.Get(QStringLiteral("impListeColonne.ColProfCode.rangCol"), uint32_t(0)), 30u);
    EXPECT_EQ(reglages.Get(QStringLiteral("impListeColonne.ColProfCode.tailleCol"), int32_t(0)), 120);
    EXPECT_EQ(reglages.Get(QStringLiteral("impListeColonne.colonneTri1"), int32_t(0)), 5);
    EXPECT_EQ(reglages.Get(QStringLiteral("impListeColonne.colonneTri2"), int32_t(0)), -1);
    EXPECT_TRUE(reglages.ProprieteExiste(QStringLiteral("impListeColonne.ColAncienne")));

    // A second catalogue and sort table, both at their defaults: the 30 and the 5 found in them
    // can only have come through the saved tree.
    TCatalogueColonnes autre;
    autre.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    TTrisImpression tris;
    TInfosColonneImp::ColonnesDeProprietesVersTable(autre, tris, L::ListeImpressionProf, reglages);
    TypeInfosColonne relu;
    ASSERT_TRUE(TInfosColonneImp::GetByNom(autre, L::ListeImpressionProf, QStringLiteral("ColProfCode"), relu));
    EXPECT_EQ(relu.Rang, 30u);
    EXPECT_EQ(tris[L::ListeImpressionProf].Tri1, 5);

    // The booking follow-up's sort is never saved.
    Tris[L::ListeImpressionSuiviDeDemandes].Tri1 = 2;
    TProprietes suivi;
    TInfosColonneImp::ColonnesDeTableVersProprietes(Catalogue, Tris, L::ListeImpressionSuiviDeDemandes, suivi);
    // The table holds 2, yet -1 is written, and a missing property would have given 0.
    EXPECT_EQ(suivi.Get(QStringLiteral("impListeColonne.colonneTri1"), int32_t(0)), -1);
    suivi.Affecter(QStringLiteral("impListeColonne.colonneTri1"), TypeValeurProp::DepuisInteger(4));
    TInfosColonneImp::ColonnesDeProprietesVersTable(Catalogue, Tris, L::ListeImpressionSuiviDeDemandes, suivi);
    // The reading passes over this sort too: neither the saved 4 nor a default takes the place of
    // the 2.
    EXPECT_EQ(Tris[L::ListeImpressionSuiviDeDemandes].Tri1, 2);
}
