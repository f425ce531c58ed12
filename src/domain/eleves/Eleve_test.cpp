// The students table: identity uniqueness, the partial login index, age, unique logins, the
// defaults of a new student, the display order and the lookups by reference.

#include "data/xi/ExceptionsXi.h"
#include "domain/eleves/Module.h"
#include "domain/testing/ElevesEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using test::TTablesElevesEssai;

class Eleves : public ::testing::Test
{
protected:
    void SetUp() override { InitialiserModule_domain_eleves(); }

    void Modifier(uint32_t ANumero, const std::function<void(TypeEleve&)>& AChangement)
    {
        TypeEleve e = T.Eleves->Get(ANumero);
        AChangement(e);
        T.Eleves->ModifierCS(ANumero, e);
    }

    TTablesElevesEssai T;
};

TEST_F(Eleves, HomonymesDistinguesParLaDateDeNaissance)
{
    const TDateTime le3Mai2008 = EncodeDate(2008, 5, 3);
    const uint32_t premier = T.Eleve(QStringLiteral("Martin"), QStringLiteral("Léa"), le3Mai2008);
    const uint32_t second = T.Eleve(QStringLiteral("Martin"), QStringLiteral("Léa"), EncodeDate(2009, 1, 17));
    EXPECT_NE(premier, second);
    EXPECT_EQ(T.Eleves->NombreArticles(), 2u);

    EXPECT_THROW(T.Eleve(QStringLiteral("Martin"), QStringLiteral("Léa"), le3Mai2008), Exception);
    EXPECT_EQ(T.Eleves->NombreArticles(), 2u) << "the refused write leaves the table unchanged";
    EXPECT_EQ(T.Eleves->NumeroArticleDeNomPrenomEtDateNaissance(QStringLiteral("Martin"), QStringLiteral("Léa"),
                                                                le3Mai2008),
              premier);
    EXPECT_EQ(T.Eleves->NumeroArticleDeNomPrenomEtDateNaissance(QStringLiteral("Martin"), QStringLiteral("Léa"),
                                                                EncodeDate(2010, 1, 1)),
              0u);

    // Homonyms without a birth date share the unknown date: the second one is refused too.
    T.Eleve(QStringLiteral("Durand"), QStringLiteral("Tom"));
    EXPECT_THROW(T.Eleve(QStringLiteral("Durand"), QStringLiteral("Tom")), Exception);
}

TEST_F(Eleves, IdentifiantDeConnexionVideAbsentDeLIndex)
{
    for (int i = 0; i < 5; ++i)
        T.Eleve(QStringLiteral("Sans"), QString::number(i));
    const uint32_t alice = T.Eleve(QStringLiteral("Petit"), QStringLiteral("Alice"), TDateTime(), QStringLiteral("apetit"));
    T.Eleve(QStringLiteral("Petit"), QStringLiteral("Paul"), TDateTime(), QStringLiteral("ppetit"));

    EXPECT_EQ(T.Eleves->NumeroArticleDIdentifiantConnexion(QString()), 0u);
    EXPECT_EQ(T.Eleves->FIndexParIdentifiantConnexion->NombreArticles(), 2u);
    EXPECT_EQ(T.Eleves->NumeroArticleDIdentifiantConnexion(QStringLiteral("apetit")), alice);
    EXPECT_EQ(T.Eleves->NumeroArticleDIdentifiantConnexion(QStringLiteral("inconnu")), 0u);

    // A second student with a taken login is refused; clearing a login takes it out.
    EXPECT_THROW(T.Eleve(QStringLiteral("Autre"), QStringLiteral("Alice"), TDateTime(), QStringLiteral("apetit")),
                 Exception);
    Modifier(alice, [](TypeEleve& e) { e.IdentifiantConnexion.clear(); });
    EXPECT_EQ(T.Eleves->FIndexParIdentifiantConnexion->NombreArticles(), 1u);
    EXPECT_EQ(T.Eleves->NumeroArticleDIdentifiantConnexion(QStringLiteral("apetit")), 0u);
}

TEST_F(Eleves, MajoriteAuDixHuitiemeAnniversaire)
{
    struct Cas
    {
        const char* nom;
        TDateTime naissance;
        TDateTime aujourdhui;
        bool majeur;
    };
    const Cas cas[] = {
        {"le jour des 18 ans", EncodeDate(2008, 5, 3), EncodeDate(2026, 5, 3), true},
        {"la veille des 18 ans", EncodeDate(2008, 5, 3), EncodeDate(2026, 5, 2), false},
        {"mois précédent", EncodeDate(2008, 5, 3), EncodeDate(2026, 4, 30), false},
        {"mois suivant", EncodeDate(2008, 5, 3), EncodeDate(2026, 6, 1), true},
        {"19 ans", EncodeDate(2007, 12, 31), EncodeDate(2026, 1, 1), true},
        {"17 ans", EncodeDate(2009, 1, 1), EncodeDate(2026, 12, 31), false},
        {"29 février, année commune, 28 février", EncodeDate(2008, 2, 29), EncodeDate(2026, 2, 28), false},
        {"29 février, année commune, 1er mars", EncodeDate(2008, 2, 29), EncodeDate(2026, 3, 1), true},
        {"heure du jour ignorée", TDateTime(EncodeDate(2008, 5, 3).Valeur() + 0.9),
         TDateTime(EncodeDate(2026, 5, 3).Valeur() + 0.1), true},
        {"sans date de naissance", TDateTime(), EncodeDate(2090, 1, 1), false},
        {"date négative", TDateTime(-10.0), EncodeDate(2090, 1, 1), false},
    };
    int rang = 0;
    for (const Cas& c : cas) {
        const uint32_t e = T.Eleve(QStringLiteral("Élève"), QString::number(++rang), c.naissance);
        const TDateTime aujourdhui = c.aujourdhui;
        T.Eleves->SetHorloge([aujourdhui] { return aujourdhui; });
        EXPECT_EQ(T.Eleves->LEleveNumeroEstMajeur(e), c.majeur) << c.nom;
    }
    EXPECT_THROW((void)T.Eleves->LEleveNumeroEstMajeur(999), EExceptionArticleInexistant);
}

TEST_F(Eleves, IdentifiantDeConnexionUnique)
{
    EXPECT_EQ(T.Eleves->StrIdentifiantConnexionUniqueDEleve(QStringLiteral("ab cd")), QStringLiteral("abcd"));
    const uint32_t premier = T.Eleve(QStringLiteral("A"), QStringLiteral("1"), TDateTime(), QStringLiteral("abcd"));
    EXPECT_EQ(T.Eleves->StrIdentifiantConnexionUniqueDEleve(QStringLiteral("ab cd")), QStringLiteral("abcd2"));
    T.Eleve(QStringLiteral("A"), QStringLiteral("2"), TDateTime(), QStringLiteral("abcd2"));
    EXPECT_EQ(T.Eleves->StrIdentifiantConnexionUniqueDEleve(QStringLiteral(" a b c d ")), QStringLiteral("abcd3"));
    // The student who already has the login is not set aside.
    EXPECT_EQ(T.Eleves->StrIdentifiantConnexionUniqueDEleve(T.Eleves->Get(premier).IdentifiantConnexion),
              QStringLiteral("abcd3"));
    EXPECT_EQ(T.Eleves->StrIdentifiantConnexionUniqueDEleve(QStringLiteral("   ")), QString());
}

TEST_F(Eleves, ValeursInitiales)
{
    TypeCivilite vide;
    T.Civilites.FNumeroArticleVide = T.Civilites.CreerCS(vide);
    T.Connecte->Numero = 12;
    TypeCopieUtilisateur copie{0, 12, QStringLiteral("Alice"), 0};
    const uint32_t copieAlice = T.Copies->CreerCS(copie);
    T.Configuration->SetIndicatifSMSDefaut(QStringLiteral("+41"));

    TypeEleve e;
    e.Nom = QStringLiteral("restes d'une saisie");
    e.IdentifiantConnexion = QStringLiteral("x");
    T.Eleves->InitialiserArticle(e);
    EXPECT_EQ(e.NumeroCivilite, T.Civilites.FNumeroArticleVide);
    EXPECT_TRUE(e.EstVisualisable);
    EXPECT_TRUE(e.EstExtrait);
    EXPECT_TRUE(e.EstPublie);
    EXPECT_FALSE(e.AvecReceptionSMS);
    EXPECT_TRUE(e.DestinataireEnvoiInfo);
    EXPECT_EQ(e.Telephone.Portable.Indicatif, QStringLiteral("41"));
    EXPECT_EQ(e.Proprietaire, copieAlice);
    EXPECT_TRUE(e.Nom.isEmpty()) << "the record starts empty";
    EXPECT_TRUE(e.IdentifiantConnexion.isEmpty());

    T.Connecte->Numero = 0;
    TypeEleve sansUtilisateur;
    T.Eleves->InitialiserArticle(sansUtilisateur);
    EXPECT_EQ(sansUtilisateur.Proprietaire, 0u);

    const TypeRessourceEx r = TXiEleve::GetRessourceEx(7);
    EXPECT_EQ(r.Genre, TypeGenreRessourceEx::EleveEx);
    EXPECT_EQ(r.Numero, 7u);
}

TEST_F(Eleves, OrdreVisualisableExtraitNomPrenom)
{
    struct Cas
    {
        const char* nom;
        const char* prenom;
        bool visualisable;
        bool extrait;
    };
    const Cas cas[] = {
        {"Zola", "Émile", false, false},   {"Balzac", "Honoré", false, true}, {"Zola", "Anne", true, false},
        {"Abel", "Jean", true, false},     {"Sand", "George", true, true},    {"Hugo", "Victor", true, true},
        {"Hugo", "Adèle", true, true},     {"Abel", "Marc", false, false},
    };
    for (const Cas& c : cas) {
        const uint32_t n = T.Eleve(QString::fromUtf8(c.nom), QString::fromUtf8(c.prenom));
        Modifier(n, [&c](TypeEleve& e) {
            e.EstVisualisable = c.visualisable;
            e.EstExtrait = c.extrait;
        });
    }
    QStringList ordre;
    TypeEleve e;
    for (TypeIter<TypeEleve> it = T.Eleves->FIndexParVisualisableExtraitNomEtPrenom->FromStart(); it.LireSuivant(e);)
        ordre.append(e.Nom + QLatin1Char(' ') + e.Prenom);
    EXPECT_EQ(ordre, QStringList({QStringLiteral("Hugo Adèle"), QStringLiteral("Hugo Victor"),
                                  QStringLiteral("Sand George"), QStringLiteral("Abel Jean"),
                                  QStringLiteral("Zola Anne"), QStringLiteral("Balzac Honoré"),
                                  QStringLiteral("Abel Marc"), QStringLiteral("Zola Émile")}));
}

TEST_F(Eleves, ReferencesEtRecherchesParReference)
{
    TypePays france;
    const uint32_t pays = T.Pays.CreerCS(france);
    TypeProvince p;
    const uint32_t province = T.Provinces.CreerCS(p);

    const uint32_t a = T.Eleve(QStringLiteral("A"), QStringLiteral("a"));
    const uint32_t b = T.Eleve(QStringLiteral("B"), QStringLiteral("b"));
    Modifier(b, [&](TypeEleve& e) {
        e.Adresse.NumeroPays = pays;
        e.InfoNaissance.Nationalite = pays;
    });
    Modifier(a, [&](TypeEleve& e) {
        e.InfoNaissance.Nationalite = pays;
        e.Adresse.NumeroProvince = province;
    });
    EXPECT_EQ(T.Eleves->NumerosArticlesDePaysAdresseNumero(pays), std::vector<uint32_t>({b}));
    EXPECT_EQ(T.Eleves->NumerosArticlesDeNationaliteNaissanceNumero(pays), std::vector<uint32_t>({a, b}));
    EXPECT_EQ(T.Eleves->NumerosArticlesDeProvinceAdresseNumero(province), std::vector<uint32_t>({a}));
    EXPECT_EQ(T.Eleves->NumerosArticlesDeProvinceAdresseNumero(0), std::vector<uint32_t>({b}));
    EXPECT_TRUE(T.Eleves->NumerosArticlesDeModaliteAdmissionNumero(42).empty());

    // A number naming nothing is refused; a country still named cannot go.
    EXPECT_THROW(Modifier(a, [](TypeEleve& e) { e.Adresse.Ville = 42; }), EExceptionReferencementInvalide);
    EXPECT_THROW(Modifier(a, [](TypeEleve& e) { e.InfoAnnee.NumeroModaliteAdmission = 42; }),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Modifier(a, [](TypeEleve& e) { e.Proprietaire = 42; }), EExceptionReferencementInvalide);
    EXPECT_THROW(T.Pays.DetruireCS(pays), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace orv
