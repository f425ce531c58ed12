/*
 * Runs the deletion rule on filled tables rather than mocks. A type is created, found deletable,
 * used by one article, then found not deletable, once for each kind of article that can refer to
 * it.
 */
#include "timetable/requetes/RequetesTypologieCours.h"

#include "domain/cours/ModeleCours.h"
#include "domain/cours/Module.h"
#include "domain/testing/CursusEssai.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/Module.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;
using namespace orv::test;

TEST(TypologiesSupprimables, SelonLeursUtilisations)
{
    InitialiserModule_domain_cours();
    InitialiserModule_domain_reservations();
    TTablesCursusEssai k;
    TTablesCoursEssai& c = k.C;
    TXiModeleCours modeles{c.R.Copies.get(), &c.Ponderations, &c.R.Sites, c.Types.get()};
    TXiDemandeReservationHistoriqueCours historiques{c.Matieres.get(), c.Types.get()};
    // The two tables built here join those of the fixture before the first query or creation.
    c.Preparer({&modeles, &historiques});
    TRequetesTypologieCours q{c.Types.get(), c.Cours.get(), &k.Apports, &modeles, &historiques};

    // The type standing for none is never deletable, even unused.
    ASSERT_TRUE(c.Cours->NumerosArticlesDeTypologieNumero(c.Types->FNumeroTypologieAucun).empty());
    EXPECT_FALSE(q.EstSupprimable(c.Types->FNumeroTypologieAucun));

    // Creates a type that nothing refers to yet and returns its number.
    auto typologie = [&](const char* ANom) {
        TypeTypologieCours t;
        c.Types->InitialiserArticle(t);
        t.Nom = QString::fromUtf8(ANom);
        return c.Types->CreerCS(t);
    };
    // Pairs a label with an action that adds one article carrying the type's number.
    struct Cas
    {
        const char* Nom;
        std::function<void(uint32_t)> Utiliser;
    };
    const Cas cas[] = {
        {"cours", [&](uint32_t t) { c.UnCours([&](TypeCours& x) { x.NumeroTypologie = t; }); }},
        {"apport de cursus",
         [&](uint32_t t) {
             // The contribution hangs on a subject of a cursus, so the subject, the cursus and the
             // link between them are made first.
             const uint32_t mc = k.UneMatiereCursus(k.UneMatiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus,
                                                    k.UnCursus(QStringLiteral("BTS")));
             TypeApportCursus a;
             a.NumeroMatiereCursus = mc;
             a.NumeroType = t;
             k.Apports.CreerCS(a);
         }},
        {"modèle de cours",
         [&](uint32_t t) {
             TypeModeleCours m;
             modeles.InitialiserArticle(m);
             m.Nom = QStringLiteral("Modèle");
             m.NumeroTypologie = t;
             modeles.CreerCS(m);
         }},
        {"historique de demande",
         [&](uint32_t t) {
             TypeDemandeReservationHistoriqueCours h;
             historiques.InitialiserArticle(h);
             h.NumeroTypologie = t;
             // The history article takes the subject table's empty article, so no subject has to
             // be created.
             h.NumeroMatiere = c.Matieres->FNumeroArticleVide;
             historiques.CreerCS(h);
         }},
    };
    // Articles of earlier cases stay in the tables, hence a new type at each turn. The check
    // before use shows that the refusal afterwards comes from the article just added.
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.Nom);
        const uint32_t t = typologie(x.Nom);
        EXPECT_TRUE(q.EstSupprimable(t));
        x.Utiliser(t);
        EXPECT_FALSE(q.EstSupprimable(t));
    }
}
