#include "storage/base/StructuresNet.h"
#include "storage/testing/BasePersonnesEssai.h"
#include "storage/testing/OctetsStockesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

TypeVersion VersionReferentiel(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

QStringList NomsCivilites(TBasePersonnesEssai& ABase)
{
    QStringList r;
    for (uint32_t n : ABase.BaseXi->Civilites->ListeArticlesParIdent()) {
        TypeCivilite c;
        ABase.BaseXi->Civilites->TryGet(n, c);
        r.append(QStringLiteral("%1:%2").arg(c.Ident).arg(c.Nom.EnChaine()));
    }
    return r;
}

TypePays PaysLu(TBasePersonnesEssai& ABase, uint32_t ANumero)
{
    TypePays p;
    EXPECT_TRUE(ABase.BaseXi->Pays->TryGet(ANumero, p));
    return p;
}

} // namespace

// A new base receives the blank civility, then M., Mlle, Mme when the table was empty; a base
// that held civilities only the blank one; searching only creates nothing.
TEST(NetCivilite, LesCivilitesInitiales)
{
    TBasePersonnesEssai neuve(VersionReferentiel(9, 0, 0));
    EXPECT_FALSE(neuve.GererArticlesInitiaux(&TXiCivilite::MetaClasse(), false));
    EXPECT_EQ(NomsCivilites(neuve), (QStringList{QStringLiteral("1:"), QStringLiteral("2:M."), QStringLiteral("3:Mlle"),
                                                 QStringLiteral("4:Mme")}));
    EXPECT_EQ(neuve.BaseXi->Civilites->FNumeroArticleVide, neuve.BaseXi->Civilites->IdentEnNumero(1));

    TBasePersonnesEssai garnie(VersionReferentiel(9, 0, 0));
    TypeCivilite dr;
    garnie.BaseXi->Civilites->InitialiserArticle(dr);
    dr.Nom.DepuisChaine(QStringLiteral("Dr"));
    ASSERT_NE(garnie.BaseXi->Civilites->CreerCS(dr), 0u);
    EXPECT_FALSE(garnie.GererArticlesInitiaux(&TXiCivilite::MetaClasse(), false));
    EXPECT_EQ(NomsCivilites(garnie), (QStringList{QStringLiteral("1:Dr"), QStringLiteral("2:")}));

    TBasePersonnesEssai recherche(VersionReferentiel(9, 0, 0));
    EXPECT_FALSE(recherche.GererArticlesInitiaux(&TXiCivilite::MetaClasse(), true));
    EXPECT_TRUE(NomsCivilites(recherche).isEmpty());
    EXPECT_EQ(recherche.BaseXi->Civilites->FNumeroArticleVide, 0u);
}

// A failing civility service leaves the civilities uncreated and says so in the result.
TEST(NetCivilite, UnEchecDuServiceEstSignale)
{
    TBasePersonnesEssai b(VersionReferentiel(9, 0, 0));
    b.Service->Refuser = true;
    IPtr<IErreur> e = b.GererArticlesInitiaux(&TXiCivilite::MetaClasse(), false);
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("création refusée"))) << TexteErreur(e.get()).toStdString();
    EXPECT_EQ(b.BaseXi->Civilites->FNumeroArticleVide, 0u);
    EXPECT_EQ(b.BaseXi->Civilites->NombreArticles(), 0u);
}

// Civilities of a 6.0 base get fresh idents in file order, their names cut to 5 characters;
// those of a 7.0 base keep their idents.
TEST(NetCivilite, LesAnciennesDispositions)
{
    TBasePersonnesEssai b6(VersionReferentiel(6, 0, 3));
    TypeNetCiviliteAvant7_0_0 c1{}, c2{};
    c1.Nom = QStringLiteral("Mme");
    // A stored length above the capacity is read cut.
    c2.Nom = QStringLiteral("Maître");
    ASSERT_FALSE(b6.LireArticles(QStringLiteral("CIVILITE"), Image(c1) + Image(c2), 2, 0));
    EXPECT_EQ(NomsCivilites(b6), (QStringList{QStringLiteral("1:Mme"), QStringLiteral("2:Maîtr")}));

    TBasePersonnesEssai b7(VersionReferentiel(7, 0, 5));
    TypeNetCiviliteAvant8_0_0 c3{};
    c3.Ident = 7;
    c3.Nom = QStringLiteral("M");
    ASSERT_FALSE(b7.LireArticles(QStringLiteral("CIVILITE"), Image(c3), 1));
    EXPECT_EQ(NomsCivilites(b7), QStringList{QStringLiteral("7:M")});
}

// A 6.0 base: countries and places get fresh idents in file order, and each place finds its
// country by the position at which that country was read.
TEST(NetLieu, UneBase6_0RetrouveLesPaysParPosition)
{
    TBasePersonnesEssai b(VersionReferentiel(6, 0, 3));
    TypeNetPaysAvant7_0_0 fr{}, be{};
    fr.Code = QStringLiteral("FR");
    fr.Nom = QStringLiteral("France");
    fr.Nationalite = QStringLiteral("Française");
    be.Code = QStringLiteral("BE");
    be.Nom = QStringLiteral("Belgique");
    be.Nationalite = QStringLiteral("Belge");
    ASSERT_FALSE(b.LireArticles(QStringLiteral("PAYS"), Image(fr) + Image(be), 2, 0));
    TypeNetLieuAvant7_0_0 liege{}, lyon{}, nulle{}, perdue{};
    liege.Libelle = QStringLiteral("Liège");
    liege.PositionPays = 66;
    lyon.Libelle = QStringLiteral("Lyon");
    lyon.PositionPays = 0;
    nulle.Libelle = QStringLiteral("Nulle part");
    nulle.PositionPays = 0;
    perdue.Libelle = QStringLiteral("Perdue");
    perdue.PositionPays = 33;
    // Positions are where each country's record starts: France at 0, Belgium at 66.
    lyon.PositionPays = 0;
    IPtr<IErreur> e =
        b.LireArticles(QStringLiteral("LIEU"), Image(liege) + Image(lyon) + Image(perdue), 3, 0);
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("Position = 33"))) << TexteErreur(e.get()).toStdString();

    const uint32_t belgique = b.BaseXi->Pays->IdentEnNumero(2);
    EXPECT_EQ(PaysLu(b, belgique).Nationalite, QStringLiteral("Belge"));
    EXPECT_EQ(PaysLu(b, b.BaseXi->Pays->IdentEnNumero(1)).Nom, QStringLiteral("France"));
    std::vector<TypeLieu> lieux;
    for (uint32_t n : b.BaseXi->Lieux->ListeArticlesParIdent()) {
        TypeLieu l;
        b.BaseXi->Lieux->TryGet(n, l);
        lieux.push_back(l);
    }
    ASSERT_EQ(lieux.size(), 3u);
    EXPECT_EQ(lieux[0].Ident, 1u);
    EXPECT_EQ(lieux[0].NumeroPays, belgique);
    // Position 0 is "no country" in the places' layout: no error for it.
    EXPECT_EQ(lieux[1].NumeroPays, 0u);
    EXPECT_EQ(lieux[2].Libelle, QStringLiteral("Perdue"));
    EXPECT_EQ(lieux[2].NumeroPays, 0u);
}

// A place of a 7.0 base with country ident 0 has no country and no error; an unknown ident is
// an error and no country.
TEST(NetLieu, UnLieu7_0SansPays)
{
    TBasePersonnesEssai b(VersionReferentiel(7, 0, 5));
    TypeNetLieuAvant8_0_0 sans{}, inconnu{};
    sans.Ident = 1;
    sans.Libelle = QStringLiteral("Ici");
    inconnu.Ident = 2;
    inconnu.IdentPays = 9;
    inconnu.Libelle = QStringLiteral("Ailleurs");
    EXPECT_FALSE(b.LireArticles(QStringLiteral("LIEU"), Image(sans), 1));
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("LIEU"), Image(inconnu), 1);
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("Article inexistant TXiPays - IDENT = 9")));
    EXPECT_EQ(b.BaseXi->Lieux->NombreArticles(), 2u);
}

// Admission modes of a 6.0 base: fresh idents, ANSI labels.
TEST(NetModaliteAdmission, UneBase6_0)
{
    TBasePersonnesEssai b(VersionReferentiel(6, 0, 3));
    TypeNetModaliteAdmissionAvant7_0_0 m1{}, m2{};
    m1.Libelle = QStringLiteral("Concours");
    m2.Libelle = QStringLiteral("Dossier");
    ASSERT_FALSE(b.LireArticles(QStringLiteral("MODALITEADMISSION"), Image(m1) + Image(m2), 2, 0));
    TypeModaliteAdmission lu;
    ASSERT_TRUE(b.BaseXi->Modalites->TryGet(b.BaseXi->Modalites->IdentEnNumero(2), lu));
    EXPECT_EQ(lu.Libelle.EnChaine(), QStringLiteral("Dossier"));
}

// The export: every structure is declared, each foreign key to a table declared before it.
TEST(NetEleve, LesStructuresDesTablesDePersonnes)
{
    TBasePersonnesEssai b(VersionReferentiel(9, 0, 0));
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    auto* eleves = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiEleve")));
    ASSERT_TRUE(eleves);
    EXPECT_EQ(eleves->NomTable(), QStringLiteral("ORV_ETUDIANT"));
    EXPECT_EQ(eleves->NombreChamps(), 32);
    EXPECT_EQ(eleves->ContraintePK()->Nom(), QStringLiteral("PK_ORV_ETUDIANT"));
    QStringList cles;
    for (int32_t i = 0; i < eleves->NombreContraintesFK(); ++i)
        cles.append(eleves->GetContrainteFK(i)->Nom() + QLatin1Char('>') + eleves->GetContrainteFK(i)->TableFK()->NomTable());
    // No user-copy structure in this base: that key is left out.
    EXPECT_EQ(cles, (QStringList{QStringLiteral("FK_ETUDIANTCIVILITE>ORV_CIVILITE"), QStringLiteral("FK_ETUDIANTLIEU>ORV_LIEU"),
                                 QStringLiteral("FK_ETUDIANTPAYS>ORV_PAYS"), QStringLiteral("FK_ETUDIANTPROVINCE>ORV_PROVINCE"),
                                 QStringLiteral("FK_ETUDIANTNAISSANCELIEU>ORV_LIEU"),
                                 QStringLiteral("FK_ETUDIANTNAISSANCEPAYS>ORV_PAYS"),
                                 QStringLiteral("FK_ETUDIANTMODALITEADMISSION>ORV_MODALITEADMISSION")}));
    for (const char* classe : {"TXiCivilite", "TXiSituation", "TXiProfession", "TXiLienParente", "TXiModaliteAdmission",
                               "TXiPays", "TXiProvince", "TXiLieu", "TXiResponsable", "TXiRelationEleveResponsable"}) {
        auto* s = dynamic_cast<TStructureTable*>(structures.GetValeur(QString::fromLatin1(classe)));
        ASSERT_TRUE(s) << classe;
        EXPECT_EQ(s->NombreContraintesAlterFK(), 0) << classe;
        for (int32_t i = 0; i < s->NombreIndex(); ++i)
            for (int32_t j = 0; j < s->GetIndex(i)->NombreChamps(); ++j)
                EXPECT_TRUE(s->GetIndex(i)->GetChamp(j)) << classe;
    }
    auto* relations = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiRelationEleveResponsable")));
    EXPECT_EQ(relations->NomTable(), QStringLiteral("ORV_REL_ETUDIANTRESPONSABLE"));
    EXPECT_EQ(relations->NombreContraintesFK(), 3);
}
