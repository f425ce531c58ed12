#include "business/effectifs/EffectifCalcule.h"

#include "business/effectifs/Module.h"
#include "business/effectifs/OuvertureFermetureBase.h"
#include "business/testing/BaseEssaiRelations.h"
#include "runtime/testing/ApplicationEssai.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;

class EffectifsCalcules : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_effectifs(); }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    test::TFauxDialogues Dialogues;
    TXiEffectifCalcule& T = TCacheEffectifCalcule::Table(B);
    const double Debut = B.ParametresTemps()->PremiereDate().Valeur();
    const double Fin = B.ParametresTemps()->DerniereDateCorrecte().Valeur();

    static uint32_t Eleve(TBaseXiOV& ABase, const QString& ANom)
    {
        TypeEleve e;
        ABase.XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        return ABase.XiEleve()->CreerCS(e);
    }
    // A student of the resource of that base between the two dates (0: no bound).
    uint32_t InscrireDans(TBaseXiOV& ABase, uint32_t ARessource, double AEntree = 0, double ASortie = 0)
    {
        TypeRelationRessourceEleve r;
        ABase.XiRelationRessourceEleve()->InitialiserArticle(r);
        r.GenreRessource = ABase.XiRessource()->GenreRessourceNumero(ARessource);
        r.NumeroRessource = ARessource;
        r.NumeroEleve = Eleve(ABase, QStringLiteral("E%1").arg(++FEleves));
        r.DateEntree = AEntree;
        r.DateSortie = ASortie;
        return ABase.XiRelationRessourceEleve()->CreerCS(r);
    }
    uint32_t Inscrire(uint32_t ARessource, double AEntree = 0, double ASortie = 0)
    {
        return InscrireDans(B, ARessource, AEntree, ASortie);
    }
    uint32_t Ressource(G AGenre, const QString& ANom, uint32_t AEffectifSaisi = 0)
    {
        const uint32_t n = F.Ressource(AGenre, ANom);
        TypeRessource r = B.XiRessource()->Get(n);
        r.EffectifSaisi = AEffectifSaisi;
        B.XiRessource()->ModifierArticle(n, r);
        return n;
    }
    // The stored tables publish their changes before and after; the in-memory test base does not,
    // so the tests publish as they would.
    void Publier(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle)
    {
        PublierDans(B, ATable, AOperation, AArticle);
    }
    static void PublierDans(TBaseXiOV& ABase, const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle)
    {
        ABase.Publisher()->NotifierXiCS(ATable, AOperation, AArticle, nullptr);
    }
    uint32_t InscrireEtPublier(uint32_t ARessource)
    {
        const uint32_t r = Inscrire(ARessource);
        Publier(B.XiRelationRessourceEleve(), TypeOperation::cNotifApresCreation, r);
        return r;
    }
    // The caller's waiting box: notes its text and the intervals before and after the work it
    // wraps.
    QStringList Boites;
    const TAvecPatience Patience = [this](const QString& ATexte, const std::function<void()>& ATravail) {
        Boites << ATexte << QStringLiteral("avant %1").arg(T.NombreIntervalles());
        ATravail();
        Boites << QStringLiteral("après %1").arg(T.NombreIntervalles());
    };

    void Ouvrir() { TCacheEffectifCalcule::SurOuvertureFermetureBase(&B, TypeOperationOuverture::cNotifApresOuverture); }

    struct TypeIntervalle
    {
        double Entree, Sortie;
        uint32_t Effectif;
        bool operator==(const TypeIntervalle&) const = default;
    };
    std::vector<TypeIntervalle> Intervalles(uint32_t ARessource)
    {
        std::vector<TypeIntervalle> r;
        for (const TypeEffectifCalculeDuJour& i : T.Intervalles(ARessource))
            r.push_back({i.DateEntree.Valeur(), i.DateSortie.Valeur(), i.EffectifCalcule});
        return r;
    }

private:
    int FEleves = 0;
};

TEST_F(EffectifsCalcules, IntervallesCoupesAuxEntreesEtAuxLendemainsDesSorties)
{
    const uint32_t sansDates = Ressource(G::Classe, QStringLiteral("6A"));
    for (int i = 0; i < 3; ++i)
        Inscrire(sansDates);
    const double e = Debut + 30, l = Debut + 60;
    const uint32_t entreeSortie = Ressource(G::TD, QStringLiteral("6A G1"));
    Inscrire(entreeSortie, e, 0);
    Inscrire(entreeSortie, 0, l);
    const uint32_t unJour = Ressource(G::Option, QStringLiteral("Latin"));
    Inscrire(unJour, e, 0);
    Inscrire(unJour, 0, e);
    TCacheEffectifCalcule::Initialiser(B, Patience);
    Ouvrir();
    // The full computation ran inside the box handed in; the table opened none of its own.
    EXPECT_EQ(Boites, (QStringList{QStringLiteral("Calcul de l'effectif en cours"), QStringLiteral("avant 0"),
                                   QStringLiteral("après 7")}));
    EXPECT_TRUE(Dialogues.Traces.isEmpty()) << Dialogues.Traces.join(u'|').toStdString();

    EXPECT_EQ(Intervalles(sansDates), (std::vector<TypeIntervalle>{{Debut, Fin, 3}}));
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, sansDates, TDateTime(Debut + 100)), 3u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, sansDates, TDateTime(Fin + 1)), 0u);
    // A time of day on the last day still counts that day.
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, sansDates, TDateTime(Fin + 0.5)), 3u);

    EXPECT_EQ(Intervalles(entreeSortie),
              (std::vector<TypeIntervalle>{{Debut, e - 1, 1}, {e, l, 2}, {l + 1, Fin, 1}}));
    EXPECT_EQ(Intervalles(unJour), (std::vector<TypeIntervalle>{{Debut, e - 1, 1}, {e, e, 2}, {e + 1, Fin, 1}}));

    // Over weeks: the largest of the intervals met.
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, entreeSortie, test::TBaseEssaiVide::Semaines(1, 2)), 1u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, entreeSortie, test::TBaseEssaiVide::Semaines(1, 6)), 2u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, entreeSortie, DomaineVide), 0u);
    EXPECT_EQ(TCacheEffectifCalcule::StrEffectifCalcule(B, entreeSortie, DomainePlein), QStringLiteral("2"));

    const uint32_t vide = Ressource(G::Classe, QStringLiteral("Vide"));
    EXPECT_TRUE(TCacheEffectifCalcule::StrEffectifCalcule(B, vide, TDateTime(Debut)).isEmpty());
}

TEST_F(EffectifsCalcules, UneRessourceRecalculeeNeToucheQueSesIntervalles)
{
    const double e = Debut + 30, l = Debut + 60;
    const uint32_t a = Ressource(G::Classe, QStringLiteral("A"));
    const uint32_t b = Ressource(G::TD, QStringLiteral("B"));
    Inscrire(a);
    Inscrire(b, e, 0);
    Inscrire(b);
    Ouvrir();
    ASSERT_EQ(T.NombreIntervalles(), 3u);
    const auto intervallesB = Intervalles(b);

    // A's single interval goes and three come, in freed articles and new ones: the lookups still
    // read them in date order, and B's are untouched.
    Inscrire(a, e, l);
    T.Actualiser(a);
    EXPECT_EQ(Intervalles(a), (std::vector<TypeIntervalle>{{Debut, e - 1, 1}, {e, l, 2}, {l + 1, Fin, 1}}));
    EXPECT_EQ(Intervalles(b), intervallesB);
    EXPECT_EQ(T.NombreIntervalles(), 5u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, a, TDateTime(l)), 2u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, a, TDateTime(l + 1)), 1u);

    // The ordering by resource reads every interval of a resource before the next resource.
    std::vector<uint32_t> ordre;
    for (auto it = T.FIndexParNoRessource->FromStart(); it.Avancer() && it.FArticle;)
        ordre.push_back(it.FArticle->Contenu.NumeroRessource);
    const std::vector<uint32_t> attendu =
        a < b ? std::vector<uint32_t>{a, a, a, b, b} : std::vector<uint32_t>{b, b, a, a, a};
    EXPECT_EQ(ordre, attendu);

    // A class that is no longer a class of students keeps nothing.
    TypeRessource r = B.XiRessource()->Get(a);
    r.Genre = G::Professeur;
    B.XiRessource()->ModifierArticle(a, r);
    T.Actualiser(a);
    EXPECT_TRUE(Intervalles(a).empty());
    EXPECT_EQ(T.NombreIntervalles(), 2u);
}

TEST_F(EffectifsCalcules, ReglesDesGroupesEtDuModeDeGestion)
{
    const uint32_t a = Ressource(G::Classe, QStringLiteral("A"), 25);
    const uint32_t b = Ressource(G::Classe, QStringLiteral("B"), 0);
    for (int i = 0; i < 12; ++i)
        Inscrire(b);
    const uint32_t groupe = Ressource(G::Groupe, QStringLiteral("AB"));
    F.Relier(groupe, a);
    F.Relier(groupe, b);
    const uint32_t prof = Ressource(G::Professeur, QStringLiteral("Durand"), 7);
    Ouvrir();

    B.ParametresConfiguration()->FGestionEffectifSaisi = false;
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(B, groupe, DomainePlein), 37u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, groupe, TDateTime(Debut)), 37u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(B, a, DomainePlein), 25u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(B, prof, DomainePlein), 7u);
    // With the computed head-counts managed, the entered ones are not read.
    B.ParametresConfiguration()->FGestionEffectifSaisi = true;
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, groupe, DomainePlein), 12u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(B, a, DomainePlein), 0u);

    // A group reaching itself through another group: each component once, and an end.
    const uint32_t autre = Ressource(G::Groupe, QStringLiteral("Boucle"));
    F.Relier(groupe, autre);
    F.Relier(autre, groupe);
    F.Relier(autre, b);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, groupe, DomainePlein), 12u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, autre, TDateTime(Debut)), 12u);
    B.ParametresConfiguration()->FGestionEffectifSaisi = false;
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, groupe, DomainePlein), 37u);

    // Students not managed one by one: nothing computed; classes give what was entered, a
    // group its own entered head-count only.
    B.ParametresConfiguration()->FGestionParEleves = false;
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, b, DomainePlein), 0u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(B, a, DomainePlein), 25u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(B, groupe, DomainePlein), 0u);
    TypeRessource g = B.XiRessource()->Get(groupe);
    g.EffectifSaisi = 40;
    B.XiRessource()->ModifierArticle(groupe, g);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(B, groupe, DomainePlein), 40u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(B, 9999, DomainePlein), 0u);
}

TEST_F(EffectifsCalcules, SuiviDesNotificationsDeLaBase)
{
    const uint32_t a = Ressource(G::Classe, QStringLiteral("A"));
    const uint32_t b = Ressource(G::Classe, QStringLiteral("B"));
    Inscrire(a);
    TCacheEffectifCalcule::Initialiser(B, Patience);
    // Initialising does not fill: the opening does.
    EXPECT_EQ(T.NombreIntervalles(), 0u);
    DonnerEvenementOuvertureFermetureBase().Invoquer(static_cast<TBaseXi*>(&B), TypeOperationOuverture::cNotifApresOuverture);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, a, DomainePlein), 1u);

    // A new relation, a relation moved to another class, a deleted one.
    TXiRelationRessourceEleve* relations = B.XiRelationRessourceEleve();
    const uint32_t r = InscrireEtPublier(a);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, a, DomainePlein), 2u);
    TypeRelationRessourceEleve rel = relations->Get(r);
    rel.NumeroRessource = b;
    Publier(relations, TypeOperation::cNotifAvantModification, r);
    relations->ModifierArticle(r, rel);
    Publier(relations, TypeOperation::cNotifApresModification, r);
    EXPECT_EQ(Intervalles(a).front().Effectif, 1u);
    EXPECT_EQ(Intervalles(b).front().Effectif, 1u);
    Publier(relations, TypeOperation::cNotifAvantSuppression, r);
    relations->DetruireCS(r);
    Publier(relations, TypeOperation::cNotifApresSuppression, 0);
    EXPECT_TRUE(Intervalles(b).empty());
    EXPECT_EQ(T.FNoRessSuppr, 0u);

    // A deleted class loses its intervals.
    for (uint32_t n : relations->NumerosArticlesDeRessourceNumero(a))
        relations->DetruireCS(n);
    Publier(B.XiRessource(), TypeOperation::cNotifAvantSuppression, a);
    B.XiRessource()->DetruireCS(a);
    Publier(B.XiRessource(), TypeOperation::cNotifApresSuppression, 0);
    EXPECT_TRUE(T.Intervalles(a).empty());

    // A rollback of the relations: everything again.
    Inscrire(b);
    Publier(relations, TypeOperation::cNotifGenerique, 0);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, b, DomainePlein), 1u);

    // The mode switched off then on: everything computed again behind the box handed in.
    Boites.clear();
    B.ParametresConfiguration()->SetGestionParEleves(false);
    EXPECT_EQ(T.NombreIntervalles(), 0u);
    EXPECT_TRUE(Boites.isEmpty()) << "nothing to compute, no box";
    B.ParametresConfiguration()->SetGestionParEleves(true);
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, b, DomainePlein), 1u);
    EXPECT_EQ(Boites, (QStringList{QStringLiteral("Calcul de l'effectif en cours"), QStringLiteral("avant 0"),
                                   QStringLiteral("après 1")}));
    EXPECT_TRUE(Dialogues.Traces.isEmpty()) << Dialogues.Traces.join(u'|').toStdString();

    // Closed: the base lets go of its table (T is freed) and no notification brings it back; the
    // next question makes a new one over the rows as they are.
    DonnerEvenementOuvertureFermetureBase().Invoquer(static_cast<TBaseXi*>(&B), TypeOperationOuverture::cNotifAvantFermeture);
    EXPECT_FALSE(TCacheEffectifCalcule::TableTenue(B));
    InscrireEtPublier(b);
    EXPECT_FALSE(TCacheEffectifCalcule::TableTenue(B));
    EXPECT_EQ(TCacheEffectifCalcule::Get(B, b, DomainePlein), 2u);
    EXPECT_TRUE(TCacheEffectifCalcule::TableTenue(B));
}

// Two bases managing students one by one, the same classes with other students: each answers
// from its own table whichever is the open one, a change of one recomputes that one only, and
// closing one forgets its table and leaves the other's.
TEST_F(EffectifsCalcules, ChaqueBaseSaTable)
{
    test::TBaseEssaiSeconde seconde(F);
    TBaseXiOV& S = *seconde.Base;
    B.ParametresConfiguration()->FGestionParEleves = true;
    S.ParametresConfiguration()->FGestionParEleves = true;
    const double e = Debut + 30;
    // Made in the same order in both bases, the classes may well share their numbers.
    const uint32_t a = F.Ressource(G::Classe, QStringLiteral("6A"));
    const uint32_t b = F.Ressource(G::TD, QStringLiteral("6A G1"));
    const uint32_t sa = seconde.Ressource(G::Classe, QStringLiteral("6A"));
    const uint32_t sb = seconde.Ressource(G::TD, QStringLiteral("6A G1"));
    for (int i = 0; i < 3; ++i)
        Inscrire(a);
    Inscrire(b);
    InscrireDans(S, sa);
    InscrireDans(S, sa, e, 0);
    for (int i = 0; i < 4; ++i)
        InscrireDans(S, sb);
    QStringList boites, boitesSeconde;
    const auto boite = [](QStringList& ABoites) {
        return [&ABoites](const QString& ATexte, const std::function<void()>& ATravail) {
            ABoites << ATexte;
            ATravail();
        };
    };
    TCacheEffectifCalcule::Initialiser(B, boite(boites));
    TCacheEffectifCalcule::Initialiser(S, boite(boitesSeconde));

    struct TypeCas
    {
        const char* Nom;
        TBaseXiOV* Base;
        uint32_t Ressource;
        TDateTime Date;       // 0: asked over every week
        uint32_t Attendu;
    };
    const auto verifier = [](const std::vector<TypeCas>& ACas) {
        for (const TypeCas& c : ACas) {
            const uint32_t lu = c.Date.Valeur() == 0 ? TCacheEffectifCalcule::Get(*c.Base, c.Ressource, DomainePlein)
                                                      : TCacheEffectifCalcule::Get(*c.Base, c.Ressource, c.Date);
            EXPECT_EQ(lu, c.Attendu) << c.Nom;
        }
    };
    verifier({
        {"open base, class, first day", &B, a, TDateTime(Debut), 3},
        {"second base, class, first day", &S, sa, TDateTime(Debut), 1},
        {"second base, class, after the entry", &S, sa, TDateTime(e), 2},
        {"open base, class, after the second's entry", &B, a, TDateTime(e), 3},
        {"second base, part, every week", &S, sb, TDateTime(), 4},
        {"open base, part, every week", &B, b, TDateTime(), 1},
        {"second base, class, every week", &S, sa, TDateTime(), 2},
    });
    // Each table was computed once, behind its own base's box.
    EXPECT_EQ(boites, QStringList{QStringLiteral("Calcul de l'effectif en cours")});
    EXPECT_EQ(boitesSeconde, QStringList{QStringLiteral("Calcul de l'effectif en cours")});
    const auto intervallesOuverte = Intervalles(a);

    // A student more in the second base's class, published there: that table follows; the open
    // base's is untouched. A rollback of the second base's relations: only its table again.
    PublierDans(S, S.XiRelationRessourceEleve(), TypeOperation::cNotifApresCreation, InscrireDans(S, sa));
    PublierDans(S, S.XiRelationRessourceEleve(), TypeOperation::cNotifGenerique, 0);
    EXPECT_EQ(boites.size(), 1);
    EXPECT_EQ(boitesSeconde.size(), 2);
    EXPECT_EQ(Intervalles(a), intervallesOuverte);
    verifier({
        {"second base, class, followed", &S, sa, TDateTime(Debut), 2},
        {"open base, class, untouched", &B, a, TDateTime(Debut), 3},
    });

    // The second base closes: its table goes, the open base's stays and answers.
    TCacheEffectifCalcule::SurOuvertureFermetureBase(&S, TypeOperationOuverture::cNotifAvantFermeture);
    EXPECT_FALSE(TCacheEffectifCalcule::TableTenue(S));
    ASSERT_TRUE(TCacheEffectifCalcule::TableTenue(B));
    EXPECT_EQ(Intervalles(a), intervallesOuverte);
    PublierDans(S, S.XiRelationRessourceEleve(), TypeOperation::cNotifApresCreation, InscrireDans(S, sa));
    EXPECT_FALSE(TCacheEffectifCalcule::TableTenue(S));
    verifier({{"open base after the second closed", &B, a, TDateTime(Debut), 3}});
    // Asked again, the second base gets a new table over its rows as they are (no box: the one
    // handed in went with the table).
    verifier({{"second base reopened", &S, sa, TDateTime(Debut), 3}});
    EXPECT_EQ(boitesSeconde.size(), 2);
    // Freed at the end without a closing (as a base read beside the open one is), the second
    // base takes its table with it.
}

} // namespace
} // namespace orv
