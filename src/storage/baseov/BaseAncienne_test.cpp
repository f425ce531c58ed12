// A synthetic 6.0 base opened in the whole stored timetable base: its classes carry their cursus
// and their parts their partition in the resource records, its subject contributions name their
// cursus and course type by position; once read, the conversions of the opening turn them into
// resource-cursus links, resource-partition relations, subjects of cursus, contributions and
// personalisations.

#include "data/base/OutilsErreurs.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "storage/testing/ArticlesNetEssai.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "storage/referentiel/ApportMatiere.h"
#include "storage/ressources/NetRessource.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orv;
using namespace orv::test;

namespace {

class BaseAncienneEssai : public ::testing::Test
{
protected:
    test::TGlobalesBaseOVEssai FGlobales;
};

int32_t RangTableAncienne(const char* ANom)
{
    const std::vector<TypeLigneNetTableOV>& lignes = RegistreNetTablesOV();
    for (size_t i = 0; i < lignes.size(); ++i)
        if (QString::fromLatin1(lignes[i].Nom) == QString::fromLatin1(ANom))
            return int32_t(i);
    return -1;
}

QString TexteBaseAncienne(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

// A 560-byte resource record of a 6.0 base: name, ident, kind, partition ident, calendar and
// cursus positions at their offsets.
QByteArray Ressource6_0Brute(uint32_t AIdent, TypeGenreRessource AGenre, const QByteArray& ANom,
                             uint32_t AIdentPartition, uint32_t APositionCalendrier, uint32_t APositionCursus)
{
    QByteArray r(560, '\0');
    const auto u32 = [&](int AOffset, uint32_t AValeur) { std::memcpy(r.data() + AOffset, &AValeur, 4); };
    r[81] = char(ANom.size());
    std::memcpy(r.data() + 82, ANom.constData(), size_t(ANom.size()));
    u32(132, AIdentPartition);
    u32(176, AIdent);
    r[180] = char(uint8_t(AGenre));
    u32(184, APositionCalendrier);
    u32(188, APositionCursus);
    return r;
}

template <class T>
QByteArray ImageBrute(const T& ARecord)
{
    return QByteArray(reinterpret_cast<const char*>(&ARecord), sizeof(T));
}

} // namespace

TEST_F(BaseAncienneEssai, UneBase6_0OuvreAvecSesRelationsEtSesPersonnalisations)
{
    TBaseOVNetEssai b;
    b.Net->SetVersion(TypeVersion::FaireVersion(6, 0, 5, 0), true);
    IGestionCleEtrangereALaPosition* positions = b.Net->GestionnairePositions();
    ASSERT_TRUE(positions);
    TBaseXiOV& x = *b.BaseXi;

    // The tables read before the resources, at their positions in their files: the default
    // calendar and a second one, a subject, a cursus, a course type of classes and another.
    TypeCalendrier calendrier;
    x.XiCalendrier()->InitialiserArticle(calendrier);
    calendrier.Libelle = QStringLiteral("Année");
    calendrier.EstParDefaut = true;
    const uint32_t annee = x.XiCalendrier()->CreerCS(calendrier);
    calendrier.Libelle = QStringLiteral("Semestre 2");
    calendrier.EstParDefaut = false;
    const uint32_t semestre = x.XiCalendrier()->CreerCS(calendrier);
    positions->NotifierCreationArticle(x.XiCalendrier(), annee, 1);
    positions->NotifierCreationArticle(x.XiCalendrier(), semestre, 2);
    const uint32_t maths = b.Services->Creer(QStringLiteral("Mathématiques"), QStringLiteral("MATH"));
    positions->NotifierCreationArticle(x.XiMatiere(), maths, 1);
    TypeCursus cursus;
    x.XiCursus()->InitialiserArticle(cursus);
    cursus.Libelle = QStringLiteral("Bac pro");
    const uint32_t bac = x.XiCursus()->CreerCS(cursus);
    positions->NotifierCreationArticle(x.XiCursus(), bac, 1);
    uint32_t typeClasse = 0;
    uint32_t typeTD = 0;
    b.Services->Creer(QStringLiteral("Cours"), typeClasse);
    b.Services->Creer(QStringLiteral("TD"), typeTD);
    x.XiTypologieCours()->FTypesDeGenreClasse.Ajouter(typeClasse);
    positions->NotifierCreationArticle(x.XiTypologieCours(), typeClasse, 1);
    positions->NotifierCreationArticle(x.XiTypologieCours(), typeTD, 2);

    // Two classes of the cursus (the second on the second calendar), a class without cursus, a
    // TD of partition 40 and one whose partition is -1 (none in a 6.0 base).
    const QByteArray ressources =
        Ressource6_0Brute(1, TypeGenreRessource::Classe, "3A", 0, 0, 1)
        + Ressource6_0Brute(2, TypeGenreRessource::Classe, "3B", 0, 2, 1)
        + Ressource6_0Brute(3, TypeGenreRessource::Classe, "3C", 0, 0, 0)
        + Ressource6_0Brute(4, TypeGenreRessource::TD, "3A Anglais", 40, 0, 0)
        + Ressource6_0Brute(5, TypeGenreRessource::TD, "3A Latin", uint32_t(-1), 0, 0);
    IPtr<IErreur> e =
        test::LireArticlesNet(b.Net->NetTableOV(RangTableAncienne("RESSOURCE")), ressources, 5, 1000);
    EXPECT_FALSE(e) << TexteBaseAncienne(e).toStdString();
    TXiRessource* r = x.XiRessource();
    const uint32_t classeA = r->IdentEnNumero(1);
    const uint32_t classeB = r->IdentEnNumero(2);
    const uint32_t anglais = r->IdentEnNumero(4);
    ASSERT_NE(classeA, 0u);
    ASSERT_NE(anglais, 0u);
    EXPECT_EQ(r->Get(classeA).NumeroCalendrier, annee);
    EXPECT_EQ(r->Get(classeB).NumeroCalendrier, semestre);

    // The partition table, read after the resources: the partition of ident 40 of class 3A.
    TypePartition partition;
    x.XiPartition()->InitialiserArticle(partition);
    partition.Nom = QStringLiteral("Langues");
    partition.NumeroClasse = classeA;
    x.XiPartition()->DefinirCompteurIdent(39);
    const uint32_t langues = x.XiPartition()->CreerCS(partition);
    ASSERT_EQ(x.XiPartition()->NumeroEnIdent(langues), 40u);

    // The subject contributions of 6.0: 30 hours of the cursus in classes' courses, 10 in TDs.
    TypeNetApportMatiereAvant7_0_0 apport{};
    apport.Apport = 30;
    apport.PositionMatiere = 1;
    apport.GenreApport = uint8_t(TypeGenreApportAvant8_0_0::ApportCursus);
    apport.PositionElement = 1;
    apport.PositionType = 1;
    QByteArray apports = ImageBrute(apport);
    apport.Apport = 10;
    apport.PositionType = 2;
    apports += ImageBrute(apport);
    e = test::LireArticlesNet(b.Net->NetTableOV(RangTableAncienne("APPORTMATIERE")), apports, 2, 0);
    EXPECT_FALSE(e) << TexteBaseAncienne(e).toStdString();

    // The opening's conversions once the base is read.
    e = ConvertirPartitionsRessourcesAnciennes(*b.Net);
    EXPECT_FALSE(e) << TexteBaseAncienne(e).toStdString();
    e = ConvertirApportsAnciens(b.BaseXi.get());
    EXPECT_FALSE(e) << TexteBaseAncienne(e).toStdString();

    // The TD of partition 40 is in it; the TD of -1 in none.
    EXPECT_EQ(b.Ressources->AppelsPartitions, 1);
    ASSERT_EQ(x.XiRelationRessourcePartition()->NombreArticles(), 1u);
    const TypeRelationRessourcePartition rp =
        x.XiRelationRessourcePartition()->Get(x.XiRelationRessourcePartition()->NumerosArticles().at(0));
    EXPECT_EQ(rp.NumeroRessource, anglais);
    EXPECT_EQ(rp.NumeroPartition, langues);

    // Each class of the cursus follows it on its calendar; the class without cursus follows none.
    std::map<uint32_t, uint32_t> calendrierDeClasse;
    for (uint32_t n : x.XiRessourceCursus()->NumerosArticles()) {
        const TypeRessourceCursus rc = x.XiRessourceCursus()->Get(n);
        EXPECT_EQ(rc.NumeroCursus, bac);
        calendrierDeClasse[rc.NumeroRessource] = rc.NumeroCalendrier;
    }
    EXPECT_EQ(calendrierDeClasse, (std::map<uint32_t, uint32_t>{{classeA, annee}, {classeB, semestre}}));

    // One subject of the cursus, two contributions; the classes' one personalised for both
    // classes of the cursus.
    const uint32_t mc =
        x.XiMatiereCursus()->NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportCursus, bac, maths);
    ASSERT_NE(mc, 0u);
    EXPECT_EQ(x.XiMatiereCursus()->NombreArticles(), 1u);
    const uint32_t apportClasses = x.XiApportCursus()->NumeroArticleDeMatiereCursusEtType(mc, typeClasse);
    const uint32_t apportTD = x.XiApportCursus()->NumeroArticleDeMatiereCursusEtType(mc, typeTD);
    ASSERT_NE(apportClasses, 0u);
    ASSERT_NE(apportTD, 0u);
    EXPECT_EQ(x.XiApportCursus()->Get(apportClasses).QuotiteMatiere, 30);
    EXPECT_EQ(x.XiApportCursus()->Get(apportTD).QuotiteMatiere, 10);
    std::vector<uint32_t> personnalisees;
    for (uint32_t p : x.XiPersonnalisationCursus()->NumerosArticlesDApportCursusNumero(apportClasses))
        personnalisees.push_back(
            x.XiRessourceCursus()->Get(x.XiPersonnalisationCursus()->Get(p).NoRessourceCursus).NumeroRessource);
    std::sort(personnalisees.begin(), personnalisees.end());
    EXPECT_EQ(personnalisees, (std::vector<uint32_t>{std::min(classeA, classeB), std::max(classeA, classeB)}));

    // Saved in the current version, the converted base reads back with what the conversions made.
    b.Net->SetVersion(b.Net->GetVersionEcriture(), false);
    const QByteArray image = b.Image();
    EXPECT_FALSE(b.Erreurs) << TexteBaseAncienne(b.Erreurs).toStdString();
    TBaseOVNetEssai relue;
    e = relue.LireImage(image);
    EXPECT_FALSE(e) << TexteBaseAncienne(e).toStdString();
    TBaseXiOV& y = *relue.BaseXi;
    EXPECT_EQ(y.XiRelationRessourcePartition()->NombreArticles(), 1u);
    EXPECT_EQ(y.XiRessourceCursus()->NombreArticles(), 2u);
    EXPECT_EQ(y.XiMatiereCursus()->NombreArticles(), 1u);
    EXPECT_EQ(y.XiApportCursus()->NombreArticles(), 2u);
    EXPECT_EQ(y.XiPersonnalisationCursus()->NombreArticles(), x.XiPersonnalisationCursus()->NombreArticles());
}
