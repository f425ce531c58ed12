/*
 * Checks the resources table together with the tables it refers to: what a new record receives for
 * each kind, how rows are listed and looked up, and which changes are refused. Each test starts by
 * putting rows into the fixture's tables, then compares the numbers returned at creation with the
 * answers of the table's queries. Defaults are read from the other tables and the configuration
 * when a record is initialised, so a test sets them up before that call. Lists are compared as
 * whole vectors, so their order counts too, and it follows creation. A result of 0 stands for no
 * article throughout.
 */
#include "domain/ressources/CleRessource.h"
#include "domain/ressources/Ressource.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

// googletest builds a new fixture object for each TEST_F, and T with it, so a default status or a
// connected user set by one test has to be set again by another that needs it.
class Ressources : public ::testing::Test
{
protected:
    // Creates a status and returns its number. T2 is not a parameter, because the tests ask the
    // status table for it, and the two T1 maxima are fixed at 2500 and 9000, the values the
    // teacher test expects to find in the record.
    uint32_t Statut(const char* ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, bool ADefaut)
    {
        TypeStatutProfesseur s;
        T.Statuts.InitialiserArticle(s);
        s.Nom = TypeChaineCourte<30>(QString::fromUtf8(ANom));
        s.Quotite = AQuotite;
        s.T1 = AT1;
        s.T3 = AT3;
        s.Defaut = ADefaut;
        s.MaxT1ParSemaine = 2500;
        s.MaxT1ParCycle = 9000;
        return T.Statuts.CreerCS(s);
    }
    // Returns the number of the new row, which the tests use as its identity. The texts go through
    // fromUtf8, so accented literals such as "Lefèvre" keep their letters.
    uint32_t Ressource(TypeGenreRessource AGenre, const char* ANom, const char* APrenom = "")
    {
        return T.Ressource(AGenre, QString::fromUtf8(ANom), QString::fromUtf8(APrenom));
    }
    // Reads a row into a local copy, lets the callback change it and hands it back to ModifierCS,
    // without which nothing would be stored. An exception from ModifierCS leaves this helper
    // uncaught, and the EXPECT_THROW checks on refused changes depend on that.
    void Modifier(uint32_t ANumero, const std::function<void(TypeRessource&)>& AChangement)
    {
        TypeRessource r = T.Ressources->Get(ANumero);
        AChangement(r);
        T.Ressources->ModifierCS(ANumero, r);
    }

    TTablesRessourcesEssai T;
};

} // namespace

TEST_F(Ressources, NouvelleSalle)
{
    TypeSite s;
    T.Sites.InitialiserArticle(s);
    s.Nom = TypeChaineCourte<30>(QStringLiteral("Campus"));
    s.EstParDefaut = true;
    // The site must exist and be marked as default before the room is initialised, since its
    // number is expected in NumeroSite below.
    const uint32_t campus = T.Sites.CreerCS(s);

    TypeRessource r;
    // Leftover content, put there to prove that initialisation clears the record it is given
    // instead of only filling in the gaps.
    r.Nom = QStringLiteral("reste");
    T.Ressources->InitialiserRessource(r, TypeGenreRessource::Salle);
    EXPECT_EQ(r.Genre, TypeGenreRessource::Salle);
    EXPECT_TRUE(r.Nom.isEmpty());
    EXPECT_EQ(r.NombreSalles, 1u);
    EXPECT_EQ(r.Protection, TypeProtectionAcces::AccesLibre);
    EXPECT_EQ(r.NumeroSite, campus);
    EXPECT_TRUE(r.AccessibleALAReservation);
    EXPECT_TRUE(r.EstPublie);
    EXPECT_EQ(r.DomaineModifie, DomainePlein);
    EXPECT_TRUE(r.Telephone.Portable.Indicatif.isEmpty()) << "teachers only";
}

TEST_F(Ressources, NouvelleClasseEtGroupe)
{
    TypeCalendrier c;
    T.Calendriers->InitialiserArticle(c);
    c.Libelle = QStringLiteral("Année");
    c.EstParDefaut = true;
    const uint32_t annee = T.Calendriers->CreerCS(c);

    // The same record serves for both kinds, so the second half also proves that the class's
    // calendar and its LiensSelonEleves do not survive into the group.
    TypeRessource r;
    T.Ressources->InitialiserRessource(r, TypeGenreRessource::Classe);
    EXPECT_EQ(r.NumeroCalendrier, annee);
    EXPECT_TRUE(r.LiensSelonEleves);
    T.Ressources->InitialiserRessource(r, TypeGenreRessource::Groupe);
    EXPECT_EQ(r.NumeroCalendrier, 0u);
    EXPECT_FALSE(r.LiensSelonEleves);
    EXPECT_EQ(r.NombreSalles, 0u);
}

// Follows the quotas of a new teacher through three set-ups: default status without the option,
// default status with it, and no default status. T3 is what remains of the service once T1 and T2
// are taken off, so it may be negative.
TEST_F(Ressources, NouveauProfesseurSelonLeStatutParDefaut)
{
    TypeCivilite vide;
    const uint32_t civiliteVide = T.Civilites.CreerCS(vide);
    // The row has to be declared as the empty civility as well as created; a new teacher then
    // refers to it and not to 0.
    T.Civilites.FNumeroArticleVide = civiliteVide;
    const uint32_t peg = Statut("PEG", 143500, 84000, 18450, true);
    T.ParametresStatuts->FNbMoisParDefaut = 10;
    T.Configuration->FIndicatifSMSDefaut = QStringLiteral("32");
    // Asked from the status table instead of written as a number, so the test checks that the
    // record uses this result and does not depend on the formula behind it.
    const int32_t t2 = T.Statuts.ValeurT2Theorique(peg, 84000);

    // Without the apprenticeship-centre option, the service stays 0.
    TypeRessource r;
    // Set to true first, so that the false expected below can only come from the initialisation.
    r.AvecReceptionSMS = true;
    T.Ressources->InitialiserRessource(r, TypeGenreRessource::Professeur);
    EXPECT_EQ(r.NumeroCivilite, civiliteVide);
    EXPECT_EQ(r.NumeroStatut, peg);
    EXPECT_EQ(r.NombreMoisDeTravail, 10);
    EXPECT_EQ(r.QuotiteService, 0);
    EXPECT_EQ(r.QuotiteT1, 84000);
    EXPECT_EQ(r.QuotiteT2, t2);
    // With a service of 0 the remainder is 0 - 84000 - t2, a negative number that is stored as it
    // is.
    EXPECT_EQ(r.QuotiteT3, -(84000 + t2));
    EXPECT_EQ(r.QuotiteT1MaxHebdo, 2500);
    EXPECT_EQ(r.QuotiteT1MaxCycle, 9000);
    EXPECT_EQ(r.Telephone.Portable.Indicatif, QStringLiteral("32"));
    EXPECT_FALSE(r.AvecReceptionSMS);
    EXPECT_FALSE(r.AvecReceptionEMAIL);

    // The option alone changes the outcome: the service now comes from the status, 143500, and T3
    // becomes 59500 - t2.
    T.Configuration->FActivationCFA = true;
    T.Ressources->InitialiserRessource(r, TypeGenreRessource::Professeur);
    EXPECT_EQ(r.QuotiteService, 143500);
    EXPECT_EQ(r.QuotiteT3, 143500 - 84000 - t2);

    // Without a default status: no status, every quota 0.
    TypeStatutProfesseur s = T.Statuts.Get(peg);
    // The status stays in the table and only loses its default mark, which shows that a new
    // teacher takes the default status and not just an existing one.
    s.Defaut = false;
    T.Statuts.ModifierCS(peg, s);
    T.Ressources->InitialiserRessource(r, TypeGenreRessource::Professeur);
    EXPECT_EQ(r.NumeroStatut, 0u);
    EXPECT_EQ(r.QuotiteService, 0);
    EXPECT_EQ(r.QuotiteT2, 0);
    EXPECT_EQ(r.QuotiteT3, 0);
}

TEST_F(Ressources, ProprietaireDuConnecte)
{
    // The 12 is what ties this copy to the connected user, whose Numero is set to the same value
    // further down.
    TypeCopieUtilisateur alice{0, 12, QStringLiteral("Alice"), 0};
    const uint32_t copie = T.Copies->CreerCS(alice);
    TypeRessource r;
    T.Ressources->InitialiserRessource(r, TypeGenreRessource::Groupe);
    // The copy already exists here, but nobody with its number is connected yet, so the group has
    // no owner.
    EXPECT_EQ(r.Proprietaire, 0u);
    T.Connecte->Numero = 12;
    T.Ressources->InitialiserRessource(r, TypeGenreRessource::Groupe);
    // The owner is the number of the row in Copies, not the user number 12.
    EXPECT_EQ(r.Proprietaire, copie);
    r.Nom = QStringLiteral("G1");
    const uint32_t g1 = T.Ressources->CreerCS(r);
    EXPECT_EQ(T.Ressources->NumerosArticlesDeProprietaireNumero(copie), Numeros{g1});
}

TEST_F(Ressources, ArticlesVides)
{
    // These two rows are ordinary ones with an empty name until SetNumeroArticleVide designates
    // them; the name alone does not make a row the empty article of its kind.
    const uint32_t profVide = Ressource(TypeGenreRessource::Professeur, "");
    const uint32_t salleVide = Ressource(TypeGenreRessource::Salle, "");
    const uint32_t dupont = Ressource(TypeGenreRessource::Professeur, "Dupont");
    const uint32_t td = Ressource(TypeGenreRessource::TD, "TD1");
    const uint32_t option = Ressource(TypeGenreRessource::Option, "Latin");
    const uint32_t salle = Ressource(TypeGenreRessource::Salle, "B12");
    T.Ressources->SetNumeroArticleVide(TypeGenreRessource::Professeur, profVide);
    T.Ressources->SetNumeroArticleVide(TypeGenreRessource::Salle, salleVide);

    EXPECT_EQ(T.Ressources->NumeroArticleVide(TypeGenreRessource::Salle), salleVide);
    EXPECT_EQ(T.Ressources->NumeroArticleVide(TypeGenreRessource::Groupe), 0u);
    for (uint32_t vide : {profVide, salleVide}) {
        EXPECT_TRUE(T.Ressources->EstUnNumeroArticleVide(vide));
        EXPECT_FALSE(T.Ressources->EstModifiable(vide));
        EXPECT_FALSE(T.Ressources->EstSupprimable(vide));
    }
    EXPECT_FALSE(T.Ressources->EstUnNumeroArticleVide(0)) << "0 is no article, even while kinds have none";
    EXPECT_TRUE(T.Ressources->EstModifiable(dupont));

    // The first flag decides whether the empty article is listed: false gives dupont alone, true
    // puts profVide in front of it.
    EXPECT_EQ(T.Ressources->NumerosArticlesDeGenre(TypeGenreRessource::Professeur, false, false), Numeros{dupont});
    EXPECT_EQ(T.Ressources->NumerosArticlesDeGenre(TypeGenreRessource::Professeur, true, false),
              (Numeros{profVide, dupont}));
    // With the second flag, a request for rooms also returns the TD and the option. The empty room
    // is still left out, because the first flag is false.
    EXPECT_EQ(T.Ressources->NumerosArticlesDeGenre(TypeGenreRessource::Salle, false, true), (Numeros{td, option, salle}));
    // The result follows the order of creation and not that of the kinds asked for: Salle is named
    // first, yet profVide comes before salleVide.
    EXPECT_EQ(T.Ressources->NumerosArticlesDeGenres({TypeGenreRessource::Salle, TypeGenreRessource::Professeur}, true),
              (Numeros{profVide, salleVide, dupont, salle}));
    EXPECT_TRUE(T.Ressources->NumerosArticlesDeGenres({}, true).empty());

    // Emptying the table must also forget the designated empty articles, otherwise their numbers
    // would point at rows that are gone.
    T.Ressources->Vider();
    EXPECT_EQ(T.Ressources->NumeroArticleVide(TypeGenreRessource::Professeur), 0u);
}

TEST_F(Ressources, GenresDesArticles)
{
    const uint32_t prof = Ressource(TypeGenreRessource::Professeur, "Martin");
    const uint32_t td = Ressource(TypeGenreRessource::TD, "TD");
    EXPECT_EQ(T.Ressources->GenreRessourceNumero(prof), TypeGenreRessource::Professeur);
    // Salle is also the answer for a number without a row, so this result alone does not prove
    // that the article exists.
    EXPECT_EQ(T.Ressources->GenreRessourceNumero(99), TypeGenreRessource::Salle) << "a missing article";
    EXPECT_TRUE(T.Ressources->ArticleNumeroEstDeGenre(td, {TypeGenreRessource::TD, TypeGenreRessource::Option}));
    EXPECT_FALSE(T.Ressources->ArticleNumeroEstDeGenre(prof, {TypeGenreRessource::TD}));
    // The counterpart of that fallback: a missing article belongs to no kind, not even to Salle.
    // GetRessourceEx is stricter and throws for the same number.
    EXPECT_FALSE(T.Ressources->ArticleNumeroEstDeGenre(99, {TypeGenreRessource::Salle}));

    const TypeRessourceEx ex = T.Ressources->GetRessourceEx(td);
    EXPECT_EQ(ex.Genre, TypeGenreRessourceEx::PartieEx);
    EXPECT_EQ(ex.Numero, td);
    EXPECT_THROW((void)T.Ressources->GetRessourceEx(99), EExceptionArticleInexistant);

    EXPECT_FALSE(T.Ressources->AvecContrainteInterSemaines(prof));
    // One field is enough to turn the answer from false to true for a teacher; the TD below gets a
    // value in the same field and stays false.
    Modifier(prof, [](TypeRessource& r) { r.JoursParAnMaximum = 1; });
    EXPECT_TRUE(T.Ressources->AvecContrainteInterSemaines(prof));
    Modifier(td, [](TypeRessource& r) { r.JoursParAnMaximum = 3; });
    EXPECT_FALSE(T.Ressources->AvecContrainteInterSemaines(td)) << "teachers only";
}

TEST_F(Ressources, ConversionsDeGenres)
{
    // The conversion is not reversible: EleveEx and ClasseEx both give Classe, and InvalideEx
    // falls back on Professeur just like ResponsableEx.
    struct Cas { TypeGenreRessourceEx Ex; TypeGenreRessource Attendu; };
    for (const Cas& c : {Cas{TypeGenreRessourceEx::GroupeEx, TypeGenreRessource::Groupe},
                         Cas{TypeGenreRessourceEx::ClasseEx, TypeGenreRessource::Classe},
                         Cas{TypeGenreRessourceEx::EleveEx, TypeGenreRessource::Classe},
                         Cas{TypeGenreRessourceEx::PartieEx, TypeGenreRessource::TD},
                         Cas{TypeGenreRessourceEx::SalleEx, TypeGenreRessource::Salle},
                         Cas{TypeGenreRessourceEx::ResponsableEx, TypeGenreRessource::Professeur},
                         Cas{TypeGenreRessourceEx::InvalideEx, TypeGenreRessource::Professeur}})
        EXPECT_EQ(GenreRessourceExEnGenreRessource(c.Ex), c.Attendu) << int(c.Ex);

    // TD and Option share PartieEx, so three kinds in the list give a set of only two.
    const TypeGenresRessourcesEx ex =
        ListeGenreRessourceEnGenresRessourcesEx({TypeGenreRessource::TD, TypeGenreRessource::Option,
                                                 TypeGenreRessource::Salle});
    TypeGenresRessourcesEx attendu;
    attendu.Inclure(TypeGenreRessourceEx::PartieEx);
    attendu.Inclure(TypeGenreRessourceEx::SalleEx);
    EXPECT_EQ(ex.Bits, attendu.Bits);
}

TEST_F(Ressources, NomAffiche)
{
    TypeCivilite m;
    m.Nom = TypeChaineCourte<5>(QStringLiteral("M."));
    const uint32_t civilite = T.Civilites.CreerCS(m);
    const uint32_t prof = Ressource(TypeGenreRessource::Professeur, "Durand", "Paul");
    const uint32_t salle = Ressource(TypeGenreRessource::Salle, "B12", "ignoré");

    struct Cas { bool Civilite; bool Prenom; const char* Attendu; };
    // The third case asks for a civility the teacher does not have yet, and the name must then
    // start without a stray space.
    for (const Cas& c : {Cas{false, false, "Durand"}, Cas{false, true, "Durand Paul"}, Cas{true, true, "Durand Paul"}})
        EXPECT_EQ(T.Ressources->StrNomRessourceDeNumero(prof, c.Civilite, c.Prenom), QString::fromUtf8(c.Attendu));
    Modifier(prof, [&](TypeRessource& r) { r.NumeroCivilite = civilite; });
    EXPECT_EQ(T.Ressources->StrNomRessourceDeNumero(prof, true, true), QStringLiteral("M. Durand Paul"));
    EXPECT_EQ(T.Ressources->StrNomRessourceDeNumero(prof, true, false), QStringLiteral("M. Durand"));
    // A room shows its name only: the first name stored with it and both flags are ignored. A
    // missing article gives an empty text.
    EXPECT_EQ(T.Ressources->StrNomRessourceDeNumero(salle, true, true), QStringLiteral("B12"));
    EXPECT_EQ(T.Ressources->StrNomRessourceDeNumero(99, true, true), QString());
}

TEST_F(Ressources, IdentifiantsDeConnexion)
{
    const uint32_t sansIdentifiant1 = Ressource(TypeGenreRessource::Professeur, "A");
    Ressource(TypeGenreRessource::Professeur, "B");
    EXPECT_EQ(T.Ressources->NumeroArticleDIdentifiantConnexion(QString()), 0u)
        << "articles without identifier are not in the index";
    EXPECT_EQ(T.Ressources->FIndexParIdentifiantConnexion->NombreArticles(), 0u);

    const uint32_t premier = Ressource(TypeGenreRessource::Professeur, "Lefèvre");
    Modifier(premier, [](TypeRessource& r) { r.IdentifiantConnexion = QStringLiteral("JeanLefevre"); });
    const uint32_t second = Ressource(TypeGenreRessource::Professeur, "Lefèvre");
    Modifier(second, [](TypeRessource& r) { r.IdentifiantConnexion = QStringLiteral("JeanLefevre2"); });
    // The lookup ignores case, so "jeanlefevre" finds the row that holds "JeanLefevre".
    EXPECT_EQ(T.Ressources->NumeroArticleDIdentifiantConnexion(QStringLiteral("jeanlefevre")), premier);

    // The third login of a two-word name.
    EXPECT_EQ(T.Ressources->StrIdentifiantConnexionUniqueDeProfesseur(QStringLiteral("Jean Lefevre")),
              QStringLiteral("JeanLefevre3"));
    EXPECT_EQ(T.Ressources->StrIdentifiantConnexionUniqueDeProfesseur(QStringLiteral(" Marie  Curie ")),
              QStringLiteral("MarieCurie"));

    // A repeated identifier is refused; an empty one never is.
    EXPECT_THROW(Modifier(sansIdentifiant1, [](TypeRessource& r) { r.IdentifiantConnexion = QStringLiteral("JEANLEFEVRE"); }),
                 Exception);
    // Clearing the identifier takes the row out of the index: of the two entries only that of
    // premier remains, and the refused change has added none.
    Modifier(second, [](TypeRessource& r) { r.IdentifiantConnexion.clear(); });
    EXPECT_EQ(T.Ressources->FIndexParIdentifiantConnexion->NombreArticles(), 1u);
}

// The key a creation may not repeat: kind, name, first name and code together.
TEST_F(Ressources, ArticleDeCle)
{
    const uint32_t dupont = Ressource(TypeGenreRessource::Professeur, "Dupont");
    Modifier(dupont, [](TypeRessource& r) {
        r.Prenom = QStringLiteral("Jean");
        r.Code = QStringLiteral("DUP");
    });
    const uint32_t salle = Ressource(TypeGenreRessource::Salle, "Dupont");
    // The name stays "Dupont" in each call, so every expectation of 0 comes from the kind, the
    // first name or the code.
    const auto cle = [&](TypeGenreRessource AGenre, const char* APrenom, const char* ACode) {
        return NumeroRessourceDeCle(*T.Ressources, AGenre, QStringLiteral("Dupont"), QString::fromUtf8(APrenom),
                                                QString::fromUtf8(ACode));
    };
    EXPECT_EQ(cle(TypeGenreRessource::Professeur, "Jean", "DUP"), dupont);
    EXPECT_EQ(cle(TypeGenreRessource::Salle, "", ""), salle);
    EXPECT_EQ(cle(TypeGenreRessource::Professeur, "Paul", "DUP"), 0u) << "another first name";
    EXPECT_EQ(cle(TypeGenreRessource::Professeur, "Jean", "DPT"), 0u) << "another code";
    EXPECT_EQ(cle(TypeGenreRessource::Groupe, "", ""), 0u) << "another kind";
}

TEST_F(Ressources, RecherchesParReference)
{
    const uint32_t statut = Statut("PEG", 143500, 84000, 18450, true);
    TypeSite s;
    T.Sites.InitialiserArticle(s);
    s.Nom = TypeChaineCourte<30>(QStringLiteral("Nord"));
    const uint32_t nord = T.Sites.CreerCS(s);
    TypeCalendrier c;
    T.Calendriers->InitialiserArticle(c);
    c.Libelle = QStringLiteral("Semestres");
    const uint32_t calendrier = T.Calendriers->CreerCS(c);

    const uint32_t prof = Ressource(TypeGenreRessource::Professeur, "Z");
    const uint32_t salle = Ressource(TypeGenreRessource::Salle, "S");
    const uint32_t classe = Ressource(TypeGenreRessource::Classe, "C");
    const uint32_t td = Ressource(TypeGenreRessource::TD, "T");
    const uint32_t groupe = Ressource(TypeGenreRessource::Groupe, "G");
    for (uint32_t n : {prof, salle})
        Modifier(n, [&](TypeRessource& r) { r.NumeroSite = nord; });
    for (uint32_t n : {classe, td, groupe})
        Modifier(n, [&](TypeRessource& r) { r.NumeroCalendrier = calendrier; });
    // A room with a status and, above, a teacher with a site give the filtered queries something
    // to leave out.
    Modifier(salle, [&](TypeRessource& r) { r.NumeroStatut = statut; });

    // The table's queries keep the kinds they are about; the lookups of the base keep them all.
    EXPECT_EQ(T.Ressources->NumerosArticlesDeSiteNumero(nord), Numeros{salle});
    // The qualified call bypasses the table's own version and reaches the unfiltered lookup of the
    // base class, which also returns the teacher.
    EXPECT_EQ(T.Ressources->TXiRessource_Base::NumerosArticlesDeSiteNumero(nord), (Numeros{prof, salle}));
    EXPECT_EQ(T.Ressources->NumerosArticlesDeCalendrierNumero(calendrier), (Numeros{classe, td}));
    EXPECT_EQ(T.Ressources->TXiRessource_Base::NumerosArticlesDeCalendrierNumero(calendrier).size(), 3u);
    // No line here gives the teacher its status: it has it from its creation, PEG being the
    // default one.
    EXPECT_EQ(T.Ressources->NumerosArticlesDeStatutNumero(statut), Numeros{prof});
    EXPECT_EQ(T.Ressources->TXiRessource_Base::NumerosArticlesDeStatutNumero(statut), (Numeros{prof, salle}));

    // References: a site that does not exist is refused, 0 is accepted.
    EXPECT_THROW(Modifier(salle, [](TypeRessource& r) { r.NumeroSite = 42; }), EExceptionReferencementInvalide);
    EXPECT_THROW(Modifier(prof, [](TypeRessource& r) { r.Adresse.Ville = 42; }), EExceptionReferencementInvalide);
    // Frees the room from the site, so that the teacher is the only one left to block the deletion
    // that follows.
    Modifier(salle, [](TypeRessource& r) { r.NumeroSite = 0; });
    EXPECT_THROW(T.Sites.DetruireCS(nord), EExceptionReferencementArticleSurSuppression) << "the teacher still uses it";
}

TEST_F(Ressources, AdresseEtTelephoneIndexes)
{
    TypePays p;
    const uint32_t france = T.Pays.CreerCS(p);
    const uint32_t a = Ressource(TypeGenreRessource::Professeur, "A");
    const uint32_t b = Ressource(TypeGenreRessource::Professeur, "B");
    // b is changed before a, yet a is expected first: the list does not depend on the order in
    // which rows received the country.
    Modifier(b, [&](TypeRessource& r) { r.Adresse.NumeroPays = france; });
    Modifier(a, [&](TypeRessource& r) { r.Adresse.NumeroPays = france; });
    EXPECT_EQ(T.Ressources->NumerosArticlesDePaysAdresseNumero(france), (Numeros{a, b}));
    EXPECT_TRUE(T.Ressources->NumerosArticlesDeVilleAdresseNumero(france).empty());

    // A record used as a search key: only the kind and the dialling code are filled in, and the
    // other fields need not match those of the rows found. Both teachers have had the code 33
    // since their creation.
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    masque.Telephone.Portable.Indicatif = QStringLiteral("33");
    EXPECT_EQ(T.Ressources->FIndexParGenreEtIndicatifPortable->TrouverNumeros(masque), (Numeros{a, b}));
}
