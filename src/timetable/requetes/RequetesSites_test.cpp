/*
 * Checks the site queries on courses and rooms, then whether places, countries and provinces can
 * be deleted while other records refer to them. The site tests run through tables of cases, with
 * SCOPED_TRACE naming the case that fails. The deletion test is one long sequence on a single
 * base: it adds and removes references step by step, so the order of its statements matters.
 */
#include "timetable/requetes/RequetesSites.h"

#include "domain/eleves/Module.h"
#include "timetable/requetes/RequetesLieu.h"
#include "timetable/requetes/RequetesPays.h"
#include "timetable/requetes/RequetesProvince.h"
#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using B = TBaseRequetesEssai;

// Creates a site with nothing but a name and returns its number.
uint32_t UnSite(B& ABase, const QString& ANom)
{
    TypeSite s;
    s.Nom = ANom;
    return ABase.C.R.Sites.CreerCS(s);
}

} // namespace

TEST(RequetesSites, SitesDUnCoursSelonSesSalles)
{
    // One situation for a course with its own site S1 and a room on S2, always queried over weeks
    // 1 to 3.
    struct Cas
    {
        const char* Nom;
        TypeDomaine Potentiel, SemainesSalle;
        bool AussiHorsPotentiel;
        TypeDomaine AttenduS2; // empty: S2 absent
    };
    // Week 5 lies outside the query and drops out. In the second case week 3 is outside the
    // potential and joins week 2. In the third the room is not used in weeks 1 to 3, so the flag
    // adds nothing and S2 has no key.
    const Cas cas[] = {
        {"salle en semaines 2 et 5", B::Semaines(1, 52), B::SemainesDe({2, 5}), false, B::SemainesDe({2})},
        {"hors potentiel ajouté", B::Semaines(1, 2), B::SemainesDe({2, 5}), true, B::SemainesDe({2, 3})},
        {"salle hors des semaines demandées", B::Semaines(1, 2), B::SemainesDe({5}), true, DomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case keeps the sites and relations of one from reaching the next.
        B b;
        const uint32_t s1 = UnSite(b, QStringLiteral("S1"));
        const uint32_t s2 = UnSite(b, QStringLiteral("S2"));
        const uint32_t salle = b.Salle(QStringLiteral("A12"), 1, s2);
        const uint32_t cours = b.C.UnCours([&](TypeCours& ACours) {
            ACours.NumeroSite = s1;
            ACours.DomainePotentiel = c.Potentiel;
        });
        b.Lier(cours, salle, c.SemainesSalle);
        TAssociationCardinalDomaine sites;
        EXPECT_TRUE(b.RequetesSites->GetSitesConcernesParCours(cours, B::Semaines(1, 3), sites, c.AussiHorsPotentiel));
        // The course's own site covers the whole query, including week 3 where the potential stops
        // at week 2.
        EXPECT_EQ(sites.GetValeur(s1), B::Semaines(1, 3));
        EXPECT_EQ(sites.GetValeur(s2), c.AttenduS2);
        EXPECT_EQ(sites.NombreCles(), c.AttenduS2.EstVide() ? 1 : 2);
    }
}

TEST(RequetesSites, CoursSansSite)
{
    B b;
    const uint32_t cours = b.C.UnCours();
    b.Lier(cours, b.Salle(QStringLiteral("A12")), B::Semaines(1, 3));
    TAssociationCardinalDomaine sites;
    // An entry left from earlier use, to show that the query empties its output even when it finds
    // no site.
    sites.SetValeur(7, B::Semaines(1, 1));
    EXPECT_FALSE(b.RequetesSites->GetSitesConcernesParCours(cours, B::Semaines(1, 3), sites, true));
    EXPECT_EQ(sites.NombreCles(), 0);
    // An unknown course answers false, as does one without sites.
    EXPECT_FALSE(b.RequetesSites->GetSitesConcernesParCours(999, B::Semaines(1, 3), sites, true));
}

TEST(RequetesSites, SiteDUneSalle)
{
    B b;
    const uint32_t s3 = UnSite(b, QStringLiteral("S3"));
    const uint32_t s4 = UnSite(b, QStringLiteral("S4"));
    const uint32_t groupeS4 = b.Salle(QStringLiteral("Labos"), 2, s4);
    // A group whose site is 0, so its rooms fall back on their own: s3 for the first and 0 for the
    // second.
    const uint32_t groupeSansSite = b.Salle(QStringLiteral("Amphis"), 2, 0);
    // The room's own site differs from its group's, so the answer shows which of the two wins.
    const uint32_t dansGroupeS4 = b.Salle(QStringLiteral("L1"), 1, s3);
    const uint32_t dansGroupeSansSite = b.Salle(QStringLiteral("A1"), 1, s3);
    const uint32_t dansGroupeSansSiteNiSite = b.Salle(QStringLiteral("A2"), 1, 0);
    const uint32_t seule = b.Salle(QStringLiteral("S"), 1, s3);
    b.Contenir(groupeS4, dansGroupeS4);
    b.Contenir(groupeSansSite, dansGroupeSansSite);
    b.Contenir(groupeSansSite, dansGroupeSansSiteNiSite);
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource, Site;
    };
    // The group's site, the room's own and 0 are each expected at least once; the teacher, the
    // class and the unknown number must give 0 without an error.
    for (const Cas& c : {Cas{"salle d'un groupe situé", dansGroupeS4, s4},
                         Cas{"groupe sans site: le site de la salle", dansGroupeSansSite, s3},
                         Cas{"ni l'un ni l'autre", dansGroupeSansSiteNiSite, 0}, Cas{"salle seule", seule, s3},
                         Cas{"groupe de salles", groupeS4, s4},
                         Cas{"professeur", b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P")), 0},
                         Cas{"classe", b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A")), 0},
                         Cas{"inconnue", 999, 0}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(b.RequetesSites->NumeroSiteDeRessourceNumero(c.Ressource), c.Site);
    }
}

TEST(RequetesReferentiel, LieuxPaysEtProvincesSupprimables)
{
    InitialiserModule_domain_eleves();
    B b;
    // The same places and countries on both sides of the fixture (persons and resources).
    TypePays pays;
    pays.Code = QStringLiteral("FR");
    pays.Nom = QStringLiteral("France");
    pays.Nationalite = QStringLiteral("française");
    const uint32_t france = b.E.Pays.CreerCS(pays);
    // The fixture keeps separate tables for persons and for resources. The numbers must agree,
    // since a single number is later used to refer to the same country on both sides.
    ASSERT_EQ(b.C.R.Pays.CreerCS(pays), france);
    pays.Code = QStringLiteral("BE");
    pays.Nom = QStringLiteral("Belgique");
    pays.Nationalite = QStringLiteral("belge");
    const uint32_t belgique = b.E.Pays.CreerCS(pays);
    TypeLieu lieu;
    lieu.Libelle = QStringLiteral("Lyon");
    lieu.NumeroPays = france;
    const uint32_t lyon = b.E.Lieux->CreerCS(lieu);
    ASSERT_EQ(b.C.R.Lieux->CreerCS(lieu), lyon);
    TypeProvince province;
    province.Nom = QStringLiteral("Rhône");
    const uint32_t rhone = b.E.Provinces.CreerCS(province);
    ASSERT_EQ(b.C.R.Provinces.CreerCS(province), rhone);

    EXPECT_TRUE(b.RequetesLieu->EstSupprimable(lyon));
    // A country used only by a place is kept; a province is never checked against places.
    EXPECT_FALSE(b.RequetesPays->EstSupprimable(france));
    // Nothing refers to this country yet, unlike the first, which the place uses.
    EXPECT_TRUE(b.RequetesPays->EstSupprimable(belgique));
    EXPECT_TRUE(b.RequetesProvince->EstSupprimable(rhone));
    // An unknown number counts as deletable.
    EXPECT_TRUE(b.RequetesPays->EstSupprimable(999));

    const uint32_t eleve = b.Eleve(QStringLiteral("Martin"));
    TypeEleve e = b.E.Eleves->Get(eleve);
    // The birth details carry two separate references, one to the place and one to the country
    // through the nationality, and each blocks its own deletion.
    e.InfoNaissance.NumeroLieu = lyon;
    e.InfoNaissance.Nationalite = belgique;
    b.E.Eleves->ModifierCS(eleve, e);
    EXPECT_FALSE(b.RequetesLieu->EstSupprimable(lyon));
    EXPECT_FALSE(b.RequetesPays->EstSupprimable(belgique));
    // Releasing the place is enough to make it deletable again; the nationality stays as it was.
    e.InfoNaissance.NumeroLieu = 0;
    b.E.Eleves->ModifierCS(eleve, e);
    EXPECT_TRUE(b.RequetesLieu->EstSupprimable(lyon));

    const uint32_t parent = b.P.Responsable(QStringLiteral("Martin"), QStringLiteral("Paul"));
    TypeResponsable r = b.P.Responsables.Get(parent);
    // The address of a parent holds the province, which is what blocks its deletion here.
    r.Adresse.NumeroProvince = rhone;
    b.P.Responsables.ModifierCS(parent, r);
    EXPECT_FALSE(b.RequetesProvince->EstSupprimable(rhone));

    // Get returns the content without its number. The number is recovered below from the count of
    // articles, which works because this teacher is the last resource created and none has been
    // deleted.
    TypeRessource prof = b.C.R.Ressources->Get(b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P")));
    // The town of an address is a place number, so a resource blocks the deletion just as a
    // student's birthplace did.
    prof.Adresse.Ville = lyon;
    b.C.R.Ressources->ModifierCS(b.C.R.Ressources->NombreArticles(), prof);
    EXPECT_FALSE(b.RequetesLieu->EstSupprimable(lyon));
}
