#include "storage/baseov/NetBaseOV.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/BaseEssaiNet.h"
#include "data/monofichier/BaseFichierEssai.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/referentiel/TestReferentiel.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "storage/cours/NetPonderation.h"
#include "storage/cours/NetTypologieCours.h"
#include "storage/parametres/NetFichierParametresOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace orv;

namespace {

class TNetBaseOVEssai : public TNetBaseOV
{
public:
    using TNetBaseOV::TNetBaseOV;
    TypeVersion GetVersionEcriture() override { return VersionCouranteParametres(); }
};

// A timetable base and its stored base, registered in a version read from a file of this
// program.
class TBaseOVEssai
{
public:
    TBaseOVEssai()
        : Connecte(CreerPartage<test::TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get())),
          Net(Creer<TNetBaseOVEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr))
    {
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<essaifichier::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
    }
    ~TBaseOVEssai()
    {
        Net.reset();
        BaseXi.reset();
    }
    TBaseOVEssai(const TBaseOVEssai&) = delete;
    TBaseOVEssai& operator=(const TBaseOVEssai&) = delete;

    QByteArray Image()
    {
        Net->SetIdentifiantBase(essaifichier::IdentifiantEssai);
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        IPtr<IErreur> e;
        Net->GetNetFichier(0)->Ecrire(&f, nullptr, e, false);
        if (e)
            e->DeclencherException();
        return flux.Donnees().mid(4);
    }
    IPtr<IErreur> LireImage(const QByteArray& AImage)
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        f.WriteInteger(int32_t(AImage.size()));
        f.WriteBuffer(AImage.constData(), int32_t(AImage.size()));
        flux.SetPosition(0);
        IPtr<IErreur> e;
        Net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
        try {
            Net->GetNetFichier(0)->Lire(&f, nullptr, e, nullptr);
        } catch (...) {
            Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
            throw;
        }
        Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
        return e;
    }

    IPtr<test::TUtilisateurConnecteFactice> Connecte;
    std::unique_ptr<TBaseXiOV> BaseXi;
    std::unique_ptr<TNetBaseOVEssai> Net;
};

int32_t RangDe(const char* ANom)
{
    const std::vector<TypeLigneNetTableOV>& lignes = RegistreNetTablesOV();
    for (size_t i = 0; i < lignes.size(); ++i)
        if (QString::fromLatin1(lignes[i].Nom) == QString::fromLatin1(ANom))
            return int32_t(i);
    return -1;
}

TypeVersion VersionOV(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

} // namespace

// 82 tables, named once each, in an order that puts referenced tables first.
TEST(NetBaseOV, LeRegistreNommeChaqueTableUneFois)
{
    const std::vector<TypeLigneNetTableOV>& lignes = RegistreNetTablesOV();
    ASSERT_EQ(lignes.size(), 82u);
    EXPECT_EQ(RangDe("CopieGroupeUtilisateur"), 2);
    EXPECT_EQ(RangDe("COPIEUTILISATEUR"), 3);
    EXPECT_EQ(RangDe(".ABE"), 78);
    EXPECT_EQ(RangDe("MAILTYPE"), 81);
    EXPECT_LT(RangDe("TYPOLOGIECOURS"), RangDe("COURS"));
    EXPECT_LT(RangDe("PONDERATION"), RangDe("COURS"));

    // Every table of the timetable base has its row (tables still to come keep theirs).
    QSet<QString> noms;
    QSet<QString> classes;
    for (const TypeLigneNetTableOV& l : lignes) {
        noms.insert(QString::fromLatin1(l.Nom));
        classes.insert(QString::fromLatin1(l.ClasseXi));
    }
    TBaseOVEssai b;
    for (int32_t i = 0; i < b.BaseXi->NombreTables(); ++i)
        EXPECT_TRUE(classes.contains(b.BaseXi->Table(i)->ClassType().Nom()))
            << b.BaseXi->Table(i)->ClassType().Nom().toStdString();
    EXPECT_EQ(noms.size(), 82);
}

// The stored class and the file of each table follow the version; a file before 6.0.99 gets a
// position-keyed manager shared by every stored table.
TEST(NetBaseOV, LesTablesSuiventLaVersionDeLaBase)
{
    struct Cas
    {
        const char* Nom;
        TypeVersion Version;
        bool Positions;
        bool FichiersPropres;
        bool Copies;
        bool TypesAvant8;
        const char* Ressources;
    };
    const Cas cas[] = {
        {"6.0.3", VersionOV(6, 0, 3), true, true, false, true, "TNetRessourceAvant7_0_0"},
        {"6.0.5", VersionOV(6, 0, 5), true, true, false, true, "TNetRessourceAvant7_0_0"},
        {"6.1.0", VersionOV(6, 1, 0), false, true, false, true, "TNetRessourceAvant7_0_2"},
        {"7.0.0", VersionOV(7, 0, 0), false, false, false, true, "TNetRessourceAvant7_0_2"},
        {"8.0.4", VersionOV(8, 0, 4), false, false, true, false, "TNetRessourceAvant_8_0_5"},
        {"9.0.0", VersionOV(9, 0, 0), false, false, true, false, "TNetRessource"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseOVEssai b;
        b.Net->SetVersion(c.Version, true);
        EXPECT_EQ(b.Net->GestionnairePositions() != nullptr, c.Positions);
        EXPECT_EQ(b.Net->ChercherNetFichier(QStringLiteral(".pon")) != nullptr, c.FichiersPropres);
        EXPECT_EQ(b.Net->ChercherNetFichier(QStringLiteral(".TYP")) != nullptr, c.FichiersPropres);
        EXPECT_EQ(b.Net->NetTableOV(RangDe("COPIEUTILISATEUR")) != nullptr, c.Copies);
        TNetXi* types = b.Net->NetTableOV(RangDe("TYPOLOGIECOURS"));
        ASSERT_TRUE(types);
        EXPECT_EQ(dynamic_cast<TNetTypologieCours*>(types) == nullptr, c.TypesAvant8);
        TNetXi* ressources = b.Net->NetTableOV(RangDe("RESSOURCE"));
        ASSERT_TRUE(ressources);
        EXPECT_EQ(NomDeClasse(ressources), QString::fromLatin1(c.Ressources));
        // A table without a stored class still numbers its idents.
        EXPECT_EQ(b.Net->NetTableOV(RangDe("COURS")), nullptr);
    }
}

TEST(NetBaseOV, LesBasesDe7_0_99A8_0_0SontRefusees)
{
    for (const TypeVersion& v : {VersionOV(7, 0, 99), VersionOV(7, 5, 0)}) {
        TBaseOVEssai b;
        EXPECT_THROW(b.Net->SetVersion(v, true), EExceptionLectureFichier);
    }
    TBaseOVEssai b;
    EXPECT_NO_THROW(b.Net->SetVersion(VersionOV(8, 0, 0), true));
    EXPECT_TRUE(dynamic_cast<TNetPonderation*>(b.Net->NetTableOV(RangDe("PONDERATION"))));
}

TEST(NetBaseOV, SeuleUneBaseDEmploiDuTempsSAttache)
{
    std::unique_ptr<essainet::TBaseXiEssaiNet> autre = TBaseXi::CreerBase<essainet::TBaseXiEssaiNet>(0u);
    EXPECT_THROW((void)Creer<TNetBaseOVEssai>(0u, autre.get(), 0u, nullptr, nullptr, nullptr), EInvalidCast);
}

// A current base of the stored tables built so far is written, read back and written again
// byte for byte.
TEST(NetBaseOV, UneBaseCouranteSeRelitALIdentique)
{
    TBaseOVEssai b;
    b.Net->SetVersion(b.Net->GetVersionEcriture(), false);
    InitialiserParametresBase(BlocsParametresOV(b.Net.get()), false);
    // The articles every base holds, found again when the base is read.
    for (uint32_t valeur : {36000u, 18000u}) {
        TypePonderation p;
        b.BaseXi->XiPonderation()->InitialiserArticle(p);
        p.Valeur = valeur;
        b.BaseXi->XiPonderation()->CreerCS(p);
    }
    for (const QString& nom : {QStringLiteral("Aucun"), QStringLiteral("Travaux dirigés")}) {
        TypeTypologieCours t;
        b.BaseXi->XiTypologieCours()->InitialiserArticle(t);
        t.Nom = nom;
        b.BaseXi->XiTypologieCours()->CreerCS(t);
    }
    TypeCopieGroupeUtilisateur g;
    b.BaseXi->XiCopieGroupeUtilisateur()->InitialiserArticle(g);
    g.Nom = QStringLiteral("Direction");
    const uint32_t groupe = b.BaseXi->XiCopieGroupeUtilisateur()->CreerCS(g);
    TypeCopieUtilisateur u;
    b.BaseXi->XiCopieUtilisateur()->InitialiserArticle(u);
    u.Nom = QStringLiteral("MARTIN");
    u.NoCopieGroupe = groupe;
    b.BaseXi->XiCopieUtilisateur()->CreerCS(u);
    // The blank resource of each kind, and a teacher with its class, protection, availability
    // and quotas. The civility of the teachers and the site of the rooms are in tables this base
    // does not store yet: both bases get them alike before the reading.
    const auto referentiel = [](TBaseOVEssai& ABase) {
        TypeCivilite c;
        ABase.BaseXi->XiCivilite()->InitialiserArticle(c);
        c.Nom = QStringLiteral("M.");
        TypeSite s;
        ABase.BaseXi->XiSite()->InitialiserArticle(s);
        s.Nom = QStringLiteral("Principal");
        return std::pair{ABase.BaseXi->XiCivilite()->CreerCS(c), ABase.BaseXi->XiSite()->CreerCS(s)};
    };
    const auto [civilite, site] = referentiel(b);
    TXiRessource* ressources = b.BaseXi->XiRessource();
    const auto creerRessource = [&](TypeGenreRessource AGenre, const QString& ANom) {
        TypeRessource r;
        ressources->InitialiserRessource(r, AGenre);
        r.Nom = ANom;
        r.Code = ANom.left(3);
        if (AGenre == TypeGenreRessource::Professeur)
            r.NumeroCivilite = civilite;
        if (AGenre == TypeGenreRessource::Salle)
            r.NumeroSite = site;
        return ressources->CreerCS(r);
    };
    for (uint8_t genre = uint8_t(TypeGenreRessource::Professeur); genre <= uint8_t(TypeGenreRessource::Salle); ++genre)
        creerRessource(TypeGenreRessource(genre), QString());
    const uint32_t prof = creerRessource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    const uint32_t classe = creerRessource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    TypeRelationRessources rel;
    rel.Obligatoire = true;
    rel.GenreRessource1 = TypeGenreRessource::Professeur;
    rel.NumeroRessource1 = prof;
    rel.GenreRessource2 = TypeGenreRessource::Classe;
    rel.NumeroRessource2 = classe;
    b.BaseXi->XiRelationRessources()->CreerCS(rel);
    TypeProtectionRessource protection;
    protection.NumeroRessource = prof;
    protection.Administre.Genre = TypeGenreAdministre::Grp;
    protection.Administre.NumeroAdministre = groupe;
    b.BaseXi->XiProtectionRessource()->CreerCS(protection);
    TypeDisponibiliteRessource dispo;
    dispo.Genre = TypeGenreDisponibilite::GRDisponibilite;
    dispo.NumeroRessource = prof;
    dispo.PlaceDebut = 2;
    dispo.PlaceFin = 5;
    dispo.DomaineDisponibilite = TypeDomaine(0x0F);
    b.BaseXi->XiDisponibiliteRessource()->CreerCS(dispo);
    TypeQuotitesProfesseur quotites;
    quotites.NumeroProfesseur = prof;
    quotites.Quotites.SetValeur(52, 18);
    b.BaseXi->XiQuotitesProfesseur()->CreerCS(quotites);
    const QByteArray image = b.Image();

    TBaseOVEssai relue;
    relue.Net->SetVersion(relue.Net->GetVersionEcriture(), true);
    referentiel(relue);
    IPtr<IErreur> e = relue.LireImage(image);
    EXPECT_FALSE(e) << (e ? MessageErreurComplet(e.get(), QStringLiteral(" / ")).toStdString() : "");
    EXPECT_NE(relue.BaseXi->XiTypologieCours()->NumeroArticleDeNom(QStringLiteral("Travaux dirigés")), 0u);
    EXPECT_EQ(relue.BaseXi->XiTypologieCours()->FNumeroTypologieAucun,
              relue.BaseXi->XiTypologieCours()->NumeroArticleDeNom(QStringLiteral("Aucun")));
    EXPECT_EQ(relue.BaseXi->XiPonderation()->Get(relue.BaseXi->XiPonderation()->FNumeroArticleDefaut).Valeur, 36000u);
    EXPECT_EQ(relue.BaseXi->XiCopieUtilisateur()
                  ->Get(relue.BaseXi->XiCopieUtilisateur()->GetCopieUtilisateurDeNom(QStringLiteral("MARTIN")))
                  .NoCopieGroupe,
              relue.BaseXi->XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNom(QStringLiteral("Direction")));
    TXiRessource* relues = relue.BaseXi->XiRessource();
    for (uint8_t genre = uint8_t(TypeGenreRessource::Professeur); genre <= uint8_t(TypeGenreRessource::Salle); ++genre)
        EXPECT_NE(relues->NumeroArticleVide(TypeGenreRessource(genre)), 0u) << int(genre);
    ASSERT_EQ(relue.BaseXi->XiRelationRessources()->NombreArticles(), 1u);
    ASSERT_EQ(relue.BaseXi->XiProtectionRessource()->NombreArticles(), 1u);
    ASSERT_EQ(relue.BaseXi->XiDisponibiliteRessource()->NombreArticles(), 1u);
    ASSERT_EQ(relue.BaseXi->XiQuotitesProfesseur()->NombreArticles(), 1u);
    TXiQuotitesProfesseur* q = relue.BaseXi->XiQuotitesProfesseur();
    const TypeQuotitesProfesseur lue = q->Get(q->NumerosArticles().front());
    EXPECT_EQ(relues->Get(lue.NumeroProfesseur).Nom, QStringLiteral("Martin"));
    EXPECT_EQ(lue.Quotites.GetValeur(52), 18);
    const QByteArray reecrite = relue.Image();
    qsizetype ecart = 0;
    while (ecart < std::min(reecrite.size(), image.size()) && reecrite[ecart] == image[ecart])
        ++ecart;
    EXPECT_EQ(reecrite.size(), image.size());
    EXPECT_EQ(ecart, image.size()) << image.mid(std::max<qsizetype>(0, ecart - 16), 48).toHex().toStdString() << " / "
                                   << reecrite.mid(std::max<qsizetype>(0, ecart - 16), 48).toHex().toStdString();
}
