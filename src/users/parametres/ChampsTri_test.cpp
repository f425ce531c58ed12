/*
 * Exercises the sort-field rules in memory, then the stored form of sort fields and labels. Tests
 * that depend on labels override one category and genre pair of the defaults, because a field's
 * validity and its default both follow from the labels shown. The storage tests write to a
 * QBuffer, then read the bytes back as a raw property tree, to count and look up flags, and
 * through the record's own reader, to compare entries.
 */
#include "users/parametres/ChampsTri.h"
#include "users/parametres/StockageLibellesEtChampsTri.h"

#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurTLV.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using CR = TypeCategorieRessource;
using GA = TypeGenreAffichage;
using CT = TypeParamChampTri;
using PA = TypeParametreAffichage;

TypeLibellesAffichage LibellesParDefaut()
{
    TypeLibellesAffichage l;
    InitialiserLibellesAffichage(l);
    return l;
}

// Writes the set straight into FPreferences as its cardinal, without going through
// EcrireChampsLibelleAffichage, so a case can show whatever labels it needs; the other pairs keep
// their defaults.
TypeLibellesAffichage AvecLibelles(CR ACategorie, GA AGenre, const TypeParametresAffichage& AChamps)
{
    TypeLibellesAffichage l = LibellesParDefaut();
    l.FPreferences[size_t(ACategorie)][size_t(AGenre)] = ParametresAffichageEnCardinal(AChamps);
    return l;
}

TEST(ChampsTri, ValiditeSelonLesRegles)
{
    struct Cas
    {
        const char* Nom;
        CR Categorie;
        GA Genre;
        TypeParametresAffichage Libelles;
        TypeParamsChampTri Valeur;
        bool SitesActifs;
        bool Valide;
    };
    // Several rows differ from a neighbour in one point. The two site rows differ in SitesActifs
    // and go from refused to accepted. For classes, Nom with CodeTDOpt has the right count of two
    // and is still refused, because the labels show the part's name and not its code.
    const Cas cas[] = {
        {"un champ montre", CR::CR_Matieres, GA::GA_Liste, {PA::PAI_Code, PA::PAI_Nom}, {CT::CT_Code}, false, true},
        {"deux champs", CR::CR_Matieres, GA::GA_Liste, {PA::PAI_Code, PA::PAI_Nom}, {CT::CT_Code, CT::CT_Nom}, false,
         false},
        {"code non montre", CR::CR_Matieres, GA::GA_Liste, {PA::PAI_Nom}, {CT::CT_Code}, false, false},
        {"la couleur ne demande rien", CR::CR_Matieres, GA::GA_Liste, {PA::PAI_Nom}, {CT::CT_Couleur}, false, true},
        {"vide", CR::CR_Matieres, GA::GA_Liste, {PA::PAI_Nom}, {}, false, false},
        {"la grille ne porte pas de tri", CR::CR_Matieres, GA::GA_Grille, {PA::PAI_Nom}, {CT::CT_Nom}, false, false},
        {"enseignant par code", CR::CR_Enseignants, GA::GA_FicheCours, {PA::PAI_Code}, {CT::CT_Code}, false, true},
        {"enseignant par libelle long", CR::CR_Enseignants, GA::GA_Liste, {PA::PAI_Nom}, {CT::CT_LibelleLong}, false,
         false},
        {"classes: deux champs", CR::CR_Diplomes, GA::GA_Liste, {PA::PAI_NomDiplome, PA::PAI_NomTDOpt},
         {CT::CT_Nom, CT::CT_NomTDOpt}, false, true},
        {"classes: un seul champ", CR::CR_Diplomes, GA::GA_Liste, {PA::PAI_NomDiplome, PA::PAI_NomTDOpt},
         {CT::CT_Nom}, false, false},
        {"classes: partie non montree", CR::CR_Diplomes, GA::GA_Liste, {PA::PAI_NomDiplome, PA::PAI_NomTDOpt},
         {CT::CT_Nom, CT::CT_CodeTDOpt}, false, false},
        {"etudiants sans libelle requis", CR::CR_Etudiants, GA::GA_Liste, {PA::PAI_Prenom}, {CT::CT_Nom}, false, true},
        {"etudiants hors liste", CR::CR_Etudiants, GA::GA_FicheCours, {PA::PAI_Nom}, {CT::CT_Nom}, false, false},
        {"site sans sites actifs", CR::CR_Salles, GA::GA_Liste, {PA::PAI_Nom, PA::PAI_Site}, {CT::CT_Site}, false,
         false},
        {"site avec sites actifs", CR::CR_Salles, GA::GA_Liste, {PA::PAI_Nom, PA::PAI_Site}, {CT::CT_Site}, true, true},
        {"cursus sur la fiche", CR::CR_Cursus, GA::GA_FicheCours, {PA::PAI_Nom}, {CT::CT_Nom}, false, false},
        {"module par code", CR::CR_Modules, GA::GA_Liste, {PA::PAI_Code}, {CT::CT_Code}, false, true},
    };
    for (const Cas& c : cas) {
        const TypeLibellesAffichage l = AvecLibelles(c.Categorie, c.Genre, c.Libelles);
        EXPECT_EQ(ChampsTriEstValide(c.Categorie, c.Genre, l, c.Valeur, c.SitesActifs), c.Valide) << c.Nom;
    }
}

TEST(ChampsTri, EcritureRefuseeMarqueToutDeMeme)
{
    const TypeLibellesAffichage l = AvecLibelles(CR::CR_Matieres, GA::GA_Liste, {PA::PAI_Nom});
    TypeChampsTri t;
    // With Nom the one label shown, the default stored here is CT_Nom. Storing it also sets the
    // mark, which must be cleared before the refused write or the check on it would prove nothing.
    InitialiserChampsTri(t, l, false);
    t.FSontModifies = false;
    EXPECT_FALSE(EcrireChampsTri(t, CR::CR_Matieres, GA::GA_Liste, l, {CT::CT_Code}, false));
    EXPECT_TRUE(t.FSontModifies) << "a refused value that differs still marks";
    EXPECT_EQ(DonnerChampsTri(t, CR::CR_Matieres, GA::GA_Liste), TypeParamsChampTri{CT::CT_Nom});

    t.FSontModifies = false;
    EXPECT_TRUE(EcrireChampsTri(t, CR::CR_Matieres, GA::GA_Liste, l, {CT::CT_Nom}, false));
    EXPECT_FALSE(t.FSontModifies) << "the same value does not mark";
}

TEST(ChampsTri, DefautsSelonLesLibelles)
{
    struct Cas
    {
        CR Categorie;
        TypeParametresAffichage Libelles;
        TypeParamsChampTri Attendu;
    };
    // The rows fix the preference when several labels are shown: subjects take the name before the
    // code and the colour before the long label, rooms the long label before the site. Classes
    // choose twice, for the class and for its part: with NomTDOpt and CodeTDOpt both shown, the
    // part takes NomTDOpt.
    const Cas cas[] = {
        {CR::CR_Matieres, {PA::PAI_Code}, {CT::CT_Code}},
        {CR::CR_Matieres, {PA::PAI_Code, PA::PAI_Nom}, {CT::CT_Nom}},
        {CR::CR_Matieres, {PA::PAI_Couleur, PA::PAI_LibelleLong}, {CT::CT_Couleur}},
        {CR::CR_Matieres, {PA::PAI_LibelleLong}, {CT::CT_LibelleLong}},
        {CR::CR_Enseignants, {PA::PAI_Code, PA::PAI_Prenom}, {CT::CT_Code}},
        {CR::CR_Diplomes, {PA::PAI_CodeDiplome, PA::PAI_CodeTDOpt}, {CT::CT_Code, CT::CT_CodeTDOpt}},
        {CR::CR_Diplomes, {PA::PAI_LibelleLongDiplome, PA::PAI_LibelleLongTDOpt},
         {CT::CT_LibelleLong, CT::CT_LibelleLongTDOpt}},
        {CR::CR_Diplomes, {PA::PAI_NomDiplome, PA::PAI_NomTDOpt, PA::PAI_CodeTDOpt}, {CT::CT_Nom, CT::CT_NomTDOpt}},
        {CR::CR_Salles, {PA::PAI_LibelleLong, PA::PAI_Site}, {CT::CT_LibelleLong}},
        {CR::CR_Salles, {PA::PAI_Site}, {CT::CT_Site}},
    };
    for (const Cas& c : cas) {
        const TypeLibellesAffichage l = AvecLibelles(c.Categorie, GA::GA_Liste, c.Libelles);
        TypeChampsTri t;
        // Sites are on because the last row expects CT_Site; with sites off that default would be
        // refused and the entry would stay empty.
        InitialiserChampsTri(t, l, true);
        EXPECT_EQ(DonnerChampsTri(t, c.Categorie, GA::GA_Liste), c.Attendu)
            << int(c.Categorie) << " labels " << ParametresAffichageEnCardinal(c.Libelles);
        EXPECT_TRUE(t.FSontModifies) << "defaults written mark the record";
    }
}

TEST(ChampsTri, LaGrilleGardeCeQuElleTient)
{
    const TypeLibellesAffichage l = LibellesParDefaut();
    TypeChampsTri t;
    InitialiserChampsTri(t, l, false);
    EXPECT_TRUE(DonnerChampsTri(t, CR::CR_Matieres, GA::GA_Grille).EstVide());
    // Stored directly, as EcrireChampsTri refuses a genre without a field. Two fields, one of them
    // a site, would be invalid for a subject list too, so keeping them shows that the grid is
    // skipped, not judged.
    t.FPreferences[size_t(CR::CR_Matieres)][size_t(GA::GA_Grille)] = {CT::CT_Code, CT::CT_Site};
    t.FSontModifies = false;
    AjusterChampsTriSelonLibelles(t, l, false);
    EXPECT_EQ(DonnerChampsTri(t, CR::CR_Matieres, GA::GA_Grille), (TypeParamsChampTri{CT::CT_Code, CT::CT_Site}));
    EXPECT_FALSE(t.FSontModifies) << "valid entries are kept without a mark";

    // A change of labels hides the sort field: adjusting brings the default back and marks.
    TypeLibellesAffichage codes = AvecLibelles(CR::CR_Enseignants, GA::GA_Liste, {PA::PAI_Code});
    // The mark is still false from the check above, so it can come from this call alone. The
    // teacher list now shows just the code, which makes Code its default.
    AjusterChampsTriSelonLibelles(t, codes, false);
    EXPECT_EQ(DonnerChampsTri(t, CR::CR_Enseignants, GA::GA_Liste), TypeParamsChampTri{CT::CT_Code});
    EXPECT_TRUE(t.FSontModifies);
}

TEST(ChampsTri, ChampsPrincipaux)
{
    TypeChampsTri t;
    // Filled by hand because the main-field readers take what is stored without checking validity.
    // Rooms hold two fields, which EcrireChampsTri would refuse, to make the choice between them
    // visible.
    auto& p = t.FPreferences;
    p[size_t(CR::CR_Matieres)][size_t(GA::GA_Liste)] = {CT::CT_Code};
    p[size_t(CR::CR_Salles)][size_t(GA::GA_Liste)] = {CT::CT_Code, CT::CT_Site};
    p[size_t(CR::CR_Diplomes)][size_t(GA::GA_Liste)] = {CT::CT_Code, CT::CT_LibelleLongTDOpt};
    EXPECT_EQ(ChampTriMatiere(t, GA::GA_Liste), CT::CT_Code);
    EXPECT_EQ(ChampTriSalle(t, GA::GA_Liste), CT::CT_Site) << "the highest-numbered field";
    EXPECT_EQ(ChampTriEnseignant(t, GA::GA_Liste), CT::CT_Nom) << "empty entry: the default";
    // One entry serves two readers: this one picks among the class fields and finds Code, the next
    // among the part fields and finds LibelleLongTDOpt.
    EXPECT_EQ(ChampTriDiplome(t, GA::GA_Liste), CT::CT_Code);
    EXPECT_EQ(ChampTriTDOptionDiplome(t, GA::GA_Liste), CT::CT_LibelleLongTDOpt);
    EXPECT_EQ(ChampTriTDOptionDiplome(t, GA::GA_FicheCours), CT::CT_NomTDOpt);
    EXPECT_EQ(ChampTriDiplome(t, GA::GA_FicheCours), CT::CT_Nom);
}

// ---- stored form

QByteArray Ecrit(const TypeChampsTri& ATri)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    EcrireChampsTriDansFlux(ATri, b);
    return b.data();
}

// Takes the bytes by value because QBuffer needs a non-const array that outlives it. The record
// starts empty, so its entries come from the bytes or from the defaults.
TypeChampsTri Lu(QByteArray AOctets, const TypeLibellesAffichage& ALibelles)
{
    QBuffer b(&AOctets);
    b.open(QIODevice::ReadOnly);
    TypeChampsTri t;
    LireChampsTriDuFlux(t, b, ALibelles, false);
    return t;
}

TEST(StockageChampsTri, UnDrapeauParCheminEtRelectureEgale)
{
    const TypeLibellesAffichage l = AvecLibelles(CR::CR_Matieres, GA::GA_Liste, {PA::PAI_Code, PA::PAI_Nom});
    TypeChampsTri t;
    InitialiserChampsTri(t, l, false);
    // Code and Nom are both shown, so the default is Nom. Writing Code makes the entry differ from
    // it; otherwise a reader that returned plain defaults would pass the final comparison.
    ASSERT_TRUE(EcrireChampsTri(t, CR::CR_Matieres, GA::GA_Liste, l, {CT::CT_Code}, false));

    QByteArray octets = Ecrit(t);
    QBuffer b(&octets);
    b.open(QIODevice::ReadOnly);
    TProprietes arbre;
    TSauvegardeurTLV(&b).Lire(arbre);
    int feuilles = 0;
    for (auto e = arbre.GetEnumerator(); e.MoveNext();)
        ++feuilles;
    // One boolean per category, genre and field, whether set or not: 8 × 3 × 8 = 192.
    EXPECT_EQ(feuilles, 192);
    // The second argument is the reverse of the expected flag, so a missing path cannot pass
    // through the fallback.
    EXPECT_TRUE(arbre.Get(QStringLiteral("CR_Matieres.GA_Liste.CT_Code"), false));
    EXPECT_FALSE(arbre.Get(QStringLiteral("CR_Matieres.GA_Liste.CT_Nom"), true));

    const TypeChampsTri relu = Lu(octets, l);
    EXPECT_EQ(relu.FPreferences, t.FPreferences);
}

TEST(StockageChampsTri, CheminsManquantsEtBlocCorrompu)
{
    const TypeLibellesAffichage l = AvecLibelles(CR::CR_Enseignants, GA::GA_Liste, {PA::PAI_Code, PA::PAI_Nom});
    TypeChampsTri defauts;
    InitialiserChampsTri(defauts, l, false);

    // A block holding only the teachers' code: that entry is read, the others get defaults.
    TProprietes partiel;
    partiel.Affecter(QStringLiteral("CR_Enseignants.GA_Liste.CT_Code"), TypeValeurProp::DepuisBoolean(true));
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    TSauvegardeurTLV(&b).Ecrire(&partiel);
    const TypeChampsTri t = Lu(b.data(), l);
    EXPECT_EQ(DonnerChampsTri(t, CR::CR_Enseignants, GA::GA_Liste), TypeParamsChampTri{CT::CT_Code});
    EXPECT_EQ(DonnerChampsTri(t, CR::CR_Salles, GA::GA_FicheCours),
              DonnerChampsTri(defauts, CR::CR_Salles, GA::GA_FicheCours));

    // A flag stored as an integer, then bytes that are no block: the defaults of the labels.
    TProprietes mauvaisType;
    mauvaisType.Affecter(QStringLiteral("CR_Enseignants.GA_Liste.CT_Code"), TypeValeurProp::DepuisInteger(1));
    QBuffer m;
    m.open(QIODevice::ReadWrite);
    TSauvegardeurTLV(&m).Ecrire(&mauvaisType);
    // The integer 1 is not accepted as a set flag, and the mark shows that defaults were written
    // in place of the stored value.
    for (const QByteArray& octets : {m.data(), QByteArray("pas un bloc TLV")}) {
        const TypeChampsTri c = Lu(octets, l);
        EXPECT_EQ(c.FPreferences, defauts.FPreferences);
        EXPECT_TRUE(c.FSontModifies);
    }
}

TEST(StockageLibelles, RelectureEgaleEtDefautsSiCorrompu)
{
    TypeLibellesAffichage l = LibellesParDefaut();
    ASSERT_TRUE(EcrireChampsLibelleAffichage(l, CR::CR_Salles, GA::GA_FicheCours, {PA::PAI_Code, PA::PAI_Site}));
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    EcrireLibellesAffichageDansFlux(l, b);
    // Writing leaves the position at the end, so the reader would find nothing without this return
    // to 0; the same holds before the tree is read below.
    b.seek(0);
    TypeLibellesAffichage relu;
    LireLibellesAffichageDuFlux(relu, b);
    EXPECT_EQ(relu.FPreferences, l.FPreferences);

    TProprietes arbre;
    b.seek(0);
    TSauvegardeurTLV(&b).Lire(arbre);
    int feuilles = 0;
    for (auto e = arbre.GetEnumerator(); e.MoveNext();)
        ++feuilles;
    // 24 pairs of category and genre with 20 label flags each make 480.
    EXPECT_EQ(feuilles, 480);
    EXPECT_TRUE(arbre.Get(QStringLiteral("CR_Salles.GA_FicheCours.PAI_Site"), false));

    QByteArray corrompu("TLVtlv\xff\xff\xff\x7f");
    QBuffer c(&corrompu);
    c.open(QIODevice::ReadOnly);
    // Starts as a copy of l, so the failed read has to replace labels already held.
    TypeLibellesAffichage apres = l;
    LireLibellesAffichageDuFlux(apres, c);
    EXPECT_EQ(apres.FPreferences, LibellesParDefaut().FPreferences);
}

} // namespace
