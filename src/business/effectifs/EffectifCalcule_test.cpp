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
    TXiEffectifCalcule& T = TCacheEffectifCalcule::Table();
    const double Debut = B.ParametresTemps()->PremiereDate().Valeur();
    const double Fin = B.ParametresTemps()->DerniereDateCorrecte().Valeur();

    uint32_t Eleve(const QString& ANom)
    {
        TypeEleve e;
        B.XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        return B.XiEleve()->CreerCS(e);
    }
    // A student of the resource between the two dates (0: no bound).
    uint32_t Inscrire(uint32_t ARessource, double AEntree = 0, double ASortie = 0)
    {
        TypeRelationRessourceEleve r;
        B.XiRelationRessourceEleve()->InitialiserArticle(r);
        r.GenreRessource = B.XiRessource()->GenreRessourceNumero(ARessource);
        r.NumeroRessource = ARessource;
        r.NumeroEleve = Eleve(QStringLiteral("E%1").arg(++FEleves));
        r.DateEntree = AEntree;
        r.DateSortie = ASortie;
        return B.XiRelationRessourceEleve()->CreerCS(r);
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
        B.Publisher()->NotifierXiCS(ATable, AOperation, AArticle, nullptr);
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
    void Fermer() { TCacheEffectifCalcule::SurOuvertureFermetureBase(&B, TypeOperationOuverture::cNotifAvantFermeture); }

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
    TCacheEffectifCalcule::Initialiser(&B, Patience);
    Ouvrir();
    // The full computation ran inside the box handed in; the table opened none of its own.
    EXPECT_EQ(Boites, (QStringList{QStringLiteral("Calcul de l'effectif en cours"), QStringLiteral("avant 0"),
                                   QStringLiteral("après 7")}));
    EXPECT_TRUE(Dialogues.Traces.isEmpty()) << Dialogues.Traces.join(u'|').toStdString();

    EXPECT_EQ(Intervalles(sansDates), (std::vector<TypeIntervalle>{{Debut, Fin, 3}}));
    EXPECT_EQ(TCacheEffectifCalcule::Get(sansDates, TDateTime(Debut + 100)), 3u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(sansDates, TDateTime(Fin + 1)), 0u);
    // A time of day on the last day still counts that day.
    EXPECT_EQ(TCacheEffectifCalcule::Get(sansDates, TDateTime(Fin + 0.5)), 3u);

    EXPECT_EQ(Intervalles(entreeSortie),
              (std::vector<TypeIntervalle>{{Debut, e - 1, 1}, {e, l, 2}, {l + 1, Fin, 1}}));
    EXPECT_EQ(Intervalles(unJour), (std::vector<TypeIntervalle>{{Debut, e - 1, 1}, {e, e, 2}, {e + 1, Fin, 1}}));

    // Over weeks: the largest of the intervals met.
    EXPECT_EQ(TCacheEffectifCalcule::Get(entreeSortie, test::TBaseEssaiVide::Semaines(1, 2)), 1u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(entreeSortie, test::TBaseEssaiVide::Semaines(1, 6)), 2u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(entreeSortie, DomaineVide), 0u);
    EXPECT_EQ(TCacheEffectifCalcule::StrEffectifCalcule(entreeSortie, DomainePlein), QStringLiteral("2"));

    const uint32_t vide = Ressource(G::Classe, QStringLiteral("Vide"));
    EXPECT_TRUE(TCacheEffectifCalcule::StrEffectifCalcule(vide, TDateTime(Debut)).isEmpty());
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
    EXPECT_EQ(TCacheEffectifCalcule::Get(a, TDateTime(l)), 2u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(a, TDateTime(l + 1)), 1u);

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
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(groupe, DomainePlein), 37u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(groupe, TDateTime(Debut)), 37u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(a, DomainePlein), 25u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(prof, DomainePlein), 7u);
    // With the computed head-counts managed, the entered ones are not read.
    B.ParametresConfiguration()->FGestionEffectifSaisi = true;
    EXPECT_EQ(TCacheEffectifCalcule::Get(groupe, DomainePlein), 12u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(a, DomainePlein), 0u);

    // A group reaching itself through another group: each component once, and an end.
    const uint32_t autre = Ressource(G::Groupe, QStringLiteral("Boucle"));
    F.Relier(groupe, autre);
    F.Relier(autre, groupe);
    F.Relier(autre, b);
    EXPECT_EQ(TCacheEffectifCalcule::Get(groupe, DomainePlein), 12u);
    EXPECT_EQ(TCacheEffectifCalcule::Get(autre, TDateTime(Debut)), 12u);
    B.ParametresConfiguration()->FGestionEffectifSaisi = false;
    EXPECT_EQ(TCacheEffectifCalcule::Get(groupe, DomainePlein), 37u);

    // Students not managed one by one: nothing computed; classes give what was entered, a
    // group its own entered head-count only.
    B.ParametresConfiguration()->FGestionParEleves = false;
    EXPECT_EQ(TCacheEffectifCalcule::Get(b, DomainePlein), 0u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(a, DomainePlein), 25u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(groupe, DomainePlein), 0u);
    TypeRessource g = B.XiRessource()->Get(groupe);
    g.EffectifSaisi = 40;
    B.XiRessource()->ModifierArticle(groupe, g);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(groupe, DomainePlein), 40u);
    EXPECT_EQ(TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(9999, DomainePlein), 0u);
}

TEST_F(EffectifsCalcules, SuiviDesNotificationsDeLaBase)
{
    const uint32_t a = Ressource(G::Classe, QStringLiteral("A"));
    const uint32_t b = Ressource(G::Classe, QStringLiteral("B"));
    Inscrire(a);
    TCacheEffectifCalcule::Initialiser(&B, Patience);
    // Initialising does not fill: the opening does.
    EXPECT_EQ(T.NombreIntervalles(), 0u);
    DonnerEvenementOuvertureFermetureBase().Invoquer(static_cast<TBaseXi*>(&B), TypeOperationOuverture::cNotifApresOuverture);
    EXPECT_EQ(TCacheEffectifCalcule::Get(a, DomainePlein), 1u);

    // A new relation, a relation moved to another class, a deleted one.
    TXiRelationRessourceEleve* relations = B.XiRelationRessourceEleve();
    const uint32_t r = InscrireEtPublier(a);
    EXPECT_EQ(TCacheEffectifCalcule::Get(a, DomainePlein), 2u);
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
    EXPECT_EQ(TCacheEffectifCalcule::Get(b, DomainePlein), 1u);

    // The mode switched off then on: everything computed again behind the box handed in.
    Boites.clear();
    B.ParametresConfiguration()->SetGestionParEleves(false);
    EXPECT_EQ(T.NombreIntervalles(), 0u);
    EXPECT_TRUE(Boites.isEmpty()) << "nothing to compute, no box";
    B.ParametresConfiguration()->SetGestionParEleves(true);
    EXPECT_EQ(TCacheEffectifCalcule::Get(b, DomainePlein), 1u);
    EXPECT_EQ(Boites, (QStringList{QStringLiteral("Calcul de l'effectif en cours"), QStringLiteral("avant 0"),
                                   QStringLiteral("après 1")}));
    EXPECT_TRUE(Dialogues.Traces.isEmpty()) << Dialogues.Traces.join(u'|').toStdString();

    // Closed: emptied, and no longer following the base.
    DonnerEvenementOuvertureFermetureBase().Invoquer(static_cast<TBaseXi*>(&B), TypeOperationOuverture::cNotifAvantFermeture);
    EXPECT_EQ(T.NombreIntervalles(), 0u);
    InscrireEtPublier(b);
    EXPECT_EQ(T.NombreIntervalles(), 0u);
}

} // namespace
} // namespace orv
