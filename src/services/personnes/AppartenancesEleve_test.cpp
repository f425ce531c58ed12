// The memberships of students: insertion, changes of dates and their merges, the year's bounds,
// the removal outside a new year, the change of memberships over arrays, and the links between
// parts that follow the students they share.

#include "services/testing/ServicesPersonnesEssai.h"

#include <gtest/gtest.h>

#include "data/base/ResultatsBase.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv::test {
namespace essai_appartenances {

// gtest builds a new fixture object for each TEST_F, so the world inherited here is fresh for
// every test, while the rows looped over inside one test share it and have to keep out of each
// other's way.
class BasePersonnes : public ::testing::Test, public TMondePersonnesEssai
{
};

// With this option the array call hands back a result whose successes can be counted. The calls
// made with Continuer are expected to give back an empty pointer when nothing failed.
constexpr auto RetourSucces = TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces;
// An open bound (the date 0), and the days just outside the year, in the cases below.
constexpr int Ouvert = -10000;
// Needs no branch in Date: it goes through Jour as the plain offset -1.
constexpr int VeilleAnnee = -1;
// A marker and not a real offset, so that the constant tables can name the last day before the
// length of the year is known. Date and JourDe translate it through DernierJour.
constexpr int Dernier = 10000;   // the year's last correct date
constexpr int ApresAnnee = 10001;     // the day after it

using Periode = std::pair<int, int>;

// Sets up one class with two partitions, and helpers that let the tests write periods as pairs of
// day offsets instead of dates. Both bounds of a pair belong to the period, so {10, 20} and {21,
// 30} touch without sharing a day.
class AppartenancesEleve : public BasePersonnes
{
protected:
    void SetUp() override
    {
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        G1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
        Anglais = F.Ressource(TypeGenreRessource::TD, QStringLiteral("Anglais"));
        // G1 and Anglais sit in two separate partitions of the class, which lets one student
        // belong to both. The tests on links between parts depend on this.
        F.Partition(Classe, QStringLiteral("Groupes"), {G1});
        F.Partition(Classe, QStringLiteral("Langues"), {Anglais});
        // The difference of two dates is a floating-point number of days. Rounding absorbs a tiny
        // error that a plain cast to int would turn into a lost day.
        DernierJour = int(std::lround(B.ParametresTemps()->DerniereDateCorrecte().Valeur() - Jour(0).Valeur()));
    }

    // Turns a day of the tables into a date. The markers are caught before the general case, since
    // 10000 would otherwise be passed to Jour as an ordinary offset: 40 gives Jour(40), Ouvert
    // gives 0 and ApresAnnee gives Jour(DernierJour + 1).
    TDateTime Date(int AJour) const
    {
        if (AJour == Ouvert)
            return 0;
        if (AJour == Dernier)
            return Jour(DernierJour);
        if (AJour == ApresAnnee)
            return Jour(DernierJour + 1);
        return Jour(AJour);
    }
    // The inverse of Date, used to read stored periods back. Zero is tested first because
    // subtracting Jour(0) from it would give a meaningless offset.
    int JourDe(TDateTime ADate) const
    {
        if (ADate == 0)
            return Ouvert;
        const int j = int(std::lround(ADate.Valeur() - Jour(0).Valeur()));
        // The last correct day goes back to its marker, so that a stored period compares equal to
        // a row written with Dernier. A stored day after the end would come back as DernierJour +
        // 1.
        return j == DernierJour ? Dernier : j;
    }
    // Writes a period straight into the table, without going through Eleves, so that a test can
    // start from any state without the service merging or refusing it. The returned article number
    // is what the changes of entry and exit dates take.
    uint32_t Periode_(uint32_t AEleve, uint32_t ARessource, int AEntree, int ASortie)
    {
        TypeRelationRessourceEleve p;
        B.XiRelationRessourceEleve()->InitialiserArticle(p);
        p.NumeroEleve = AEleve;
        p.NumeroRessource = ARessource;
        p.GenreRessource = B.XiRessource()->Get(ARessource).Genre;
        p.DateEntree = Date(AEntree);
        p.DateSortie = Date(ASortie);
        return B.XiRelationRessourceEleve()->CreerCS(p);
    }
    // Reads the periods of one student in one resource as sorted pairs, so that comparisons don't
    // depend on the order in which the table lists them. Ouvert, being -10000, puts a period with
    // an open entry first. No period gives an empty vector.
    std::vector<Periode> Periodes(uint32_t AEleve, uint32_t ARessource)
    {
        std::vector<Periode> resultat;
        TXiRelationRessourceEleve* t = B.XiRelationRessourceEleve();
        for (uint32_t n : t->NumerosArticlesDEleveEtRessourceNumero(AEleve, ARessource))
            resultat.emplace_back(JourDe(t->Get(n).DateEntree), JourDe(t->Get(n).DateSortie));
        std::sort(resultat.begin(), resultat.end());
        return resultat;
    }
    // Looks for the link in both orders, because the pair may be stored either way round; 0 means
    // there is none. The underscore in B_ keeps the parameter from hiding B, which the body needs.
    uint32_t Lien(uint32_t A, uint32_t B_) const
    {
        if (const uint32_t n = B.XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(A, B_))
            return n;
        return B.XiLiensPartie()->NumeroArticleDeRessource1EtRessource2(B_, A);
    }

    uint32_t Classe = 0, G1 = 0, Anglais = 0;
    // Offset in days from Jour(0) to the last correct date. SetUp must fill it before Date or
    // JourDe meets Dernier or ApresAnnee.
    int DernierJour = 0;
};

enum class Operation
{
    Inserer,
    Entree, // of the period given
    Sortie,
};

// One row: the periods of Avant are written directly, one operation is run on them, and the
// periods left are compared with Apres. A refused row repeats Avant in Apres, which also proves
// that the refusal changed nothing.
struct CasPeriodes
{
    const char* Nom;
    std::vector<Periode> Avant;
    Operation Quoi;
    // Not read for Inserer, whose rows leave it at 0.
    size_t Indice; // the period changed, in the order of Avant
    int Date;
    std::vector<Periode> Apres;
    bool Refuse;
    bool Creee; // an insertion that makes a new period
};

// Starting from {Ouvert, 30} and {60, 90}, the rows show the three outcomes of moving the second
// entry: 31 is the day after 30, so both merge into {Ouvert, 90}; 40 leaves a gap, so the period
// just becomes {40, 90}; 20 would share days 20 to 30 with the first, so it is refused.
TEST_F(AppartenancesEleve, LesPeriodesRestentDisjointesEtSeFondentQuandEllesSeTouchent)
{
    // An insertion has an entry date but no exit. Alone, it makes a period with an open exit;
    // before a later period it pulls that one's entry back, as 40 turns {60, 90} into {40, 90}; on
    // the day after an earlier one it extends that one, up to the end of the next if there is one.
    // Only the first of these sets Creee.
    const CasPeriodes cas[] = {
        {"entree 0 sur une periode depuis le debut", {{Ouvert, 30}}, Operation::Inserer, 0, Ouvert, {{Ouvert, 30}}, true, false},
        {"le lendemain prolonge jusqu'a la fin", {{Ouvert, 30}}, Operation::Inserer, 0, 31, {{Ouvert, Ouvert}}, false, false},
        {"le lendemain avale la suivante", {{Ouvert, 30}, {60, 90}}, Operation::Inserer, 0, 31, {{Ouvert, 90}}, false, false},
        {"une date avant une periode la recule", {{60, 90}}, Operation::Inserer, 0, 40, {{40, 90}}, false, false},
        {"une date dans une periode refusee", {{10, 90}}, Operation::Inserer, 0, 40, {{10, 90}}, true, false},
        {"le premier jour de l'annee accepte", {}, Operation::Inserer, 0, 0, {{0, Ouvert}}, false, true},
        {"le dernier jour correct accepte", {}, Operation::Inserer, 0, Dernier, {{Dernier, Ouvert}}, false, true},
        {"la veille de l'annee refusee", {}, Operation::Inserer, 0, VeilleAnnee, {}, true, false},
        {"le lendemain de l'annee refuse", {}, Operation::Inserer, 0, ApresAnnee, {}, true, false},
        {"une entree au lendemain d'une autre les fond", {{Ouvert, 30}, {60, 90}}, Operation::Entree, 1, 31, {{Ouvert, 90}}, false, false},
        {"une entree deplacee seule", {{Ouvert, 30}, {60, 90}}, Operation::Entree, 1, 40, {{Ouvert, 30}, {40, 90}}, false, false},
        {"une entree qui chevauche refusee", {{Ouvert, 30}, {60, 90}}, Operation::Entree, 1, 20, {{Ouvert, 30}, {60, 90}}, true, false},
        {"une entree 0 qui chevauche refusee", {{Ouvert, 30}, {60, 90}}, Operation::Entree, 1, Ouvert, {{Ouvert, 30}, {60, 90}}, true, false},
        {"une entree apres la sortie refusee", {{60, 90}}, Operation::Entree, 0, 95, {{60, 90}}, true, false},
        {"une entree hors de l'annee refusee", {{60, 90}}, Operation::Entree, 0, VeilleAnnee, {{60, 90}}, true, false},
        {"une sortie a la veille d'une autre les fond", {{Ouvert, 30}, {60, 90}}, Operation::Sortie, 0, 59, {{Ouvert, 90}}, false, false},
        {"une sortie qui chevauche refusee", {{Ouvert, 30}, {60, 90}}, Operation::Sortie, 0, 70, {{Ouvert, 30}, {60, 90}}, true, false},
        {"une sortie ouverte qui chevauche refusee", {{Ouvert, 30}, {60, 90}}, Operation::Sortie, 0, Ouvert, {{Ouvert, 30}, {60, 90}}, true, false},
        {"une sortie au dernier jour acceptee", {{60, 90}}, Operation::Sortie, 0, Dernier, {{60, Dernier}}, false, false},
        {"une sortie hors de l'annee refusee", {{60, 90}}, Operation::Sortie, 0, ApresAnnee, {{60, 90}}, true, false},
        {"une sortie avant l'entree refusee", {{60, 90}}, Operation::Sortie, 0, 50, {{60, 90}}, true, false},
    };
    int i = 0;
    for (const CasPeriodes& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each row gets its own student, so periods left by earlier rows in the same class can't
        // overlap or merge with those of this one.
        const uint32_t e = F.Eleve(QStringLiteral("E%1").arg(++i));
        std::vector<uint32_t> numeros;
        for (const Periode& p : c.Avant)
            numeros.push_back(Periode_(e, Classe, p.first, p.second));
        // Stays 0 when an insertion is refused or only extends an existing period, and for the two
        // date changes, which don't receive it.
        uint32_t cree = 0;
        // Refus runs the call and gives the text of its refusal, or an empty string when it went
        // through. This lets accepted and refused rows share one path.
        const QString refus = Refus([&] {
            switch (c.Quoi) {
            case Operation::Inserer:
                Eleves->InsererDansLaRessource(e, Classe, Date(c.Date), cree);
                break;
            case Operation::Entree:
                Eleves->ModifierDateEntreeDansLaPromoEleve(numeros[c.Indice], Date(c.Date));
                break;
            case Operation::Sortie:
                Eleves->ModifierDateSortieDansLaPromoEleve(numeros[c.Indice], Date(c.Date));
                break;
            }
        });
        if (c.Refuse) {
            // A refused insertion reports an impossible creation, a refused change of date an
            // impossible modification.
            EXPECT_EQ(refus, c.Quoi == Operation::Inserer ? Message<TResultatBaseCreationImpossible>()
                                                           : Message<TResultatBaseModificationImpossible>());
        } else {
            EXPECT_TRUE(refus.isEmpty()) << refus.toStdString();
        }
        // Compared for refused rows too, not just for accepted ones.
        EXPECT_EQ(Periodes(e, Classe), c.Apres);
        EXPECT_EQ(cree != 0, c.Creee);
    }
}

// The array form checks the date once, before it goes through the periods. A day outside the year
// is therefore refused by the call itself, even with Continuer, and not reported as the failure of
// one element.
TEST_F(AppartenancesEleve, LesTableauxDeDatesRefusentUneDateHorsDeLAnnee)
{
    const uint32_t e = F.Eleve(QStringLiteral("E"));
    const uint32_t p = Periode_(e, Classe, 10, 20);
    EXPECT_EQ(Refus([&] { (void)Eleves->ModifierDateSortieDansTableauPromoEleve({p}, Date(ApresAnnee), Continuer); }),
              Message<TResultatBaseModificationImpossible>());
    // An empty pointer means that no element failed.
    EXPECT_FALSE(Eleves->ModifierDateSortieDansTableauPromoEleve({p}, Date(30), Continuer));
    EXPECT_EQ(Periodes(e, Classe), (std::vector<Periode>{{10, 30}}));
}

// The new year runs from day 20 to day 100. {Ouvert, 10} ended before it and goes; {5, Ouvert}
// began before it, so its entry opens; {25, 200} ends after it, so its exit opens while the entry
// at 25 stays. Each resource holds one period, so each rule shows alone.
TEST_F(AppartenancesEleve, LaRemiseAUneNouvelleAnneeRetireEtOuvreLesPeriodes)
{
    const uint32_t e = F.Eleve(QStringLiteral("E"));
    Periode_(e, Classe, Ouvert, 10);
    Periode_(e, G1, 5, Ouvert);
    Periode_(e, Anglais, 25, 200);
    Eleves->SupprimerPromotionsAffecteesHorsDate(Date(20), Date(100));
    EXPECT_TRUE(Periodes(e, Classe).empty());
    EXPECT_EQ(Periodes(e, G1), (std::vector<Periode>{{Ouvert, Ouvert}}));
    EXPECT_EQ(Periodes(e, Anglais), (std::vector<Periode>{{25, Ouvert}}));
}

// With nothing to add or remove, each student still counts as a success, so two students give 2
// and not 0.
TEST_F(AppartenancesEleve, QuatreTableauxVidesComptentChaqueEleve)
{
    const uint32_t a = F.Eleve(QStringLiteral("A"));
    const uint32_t b = F.Eleve(QStringLiteral("B"));
    const IPtr<IResultat> r = Eleves->ModifierPromotionsTableau({a, b}, Date(40), {}, {}, {}, {}, RetourSucces);
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    // Stops the test here if the result lacks the interface, since the next lines dereference it.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(t->NombreEchecs(), 0);
    // The date is checked even though the four empty arrays leave nothing to apply it to.
    EXPECT_EQ(Refus([&] { (void)Eleves->ModifierPromotionsTableau({a}, Date(ApresAnnee), {}, {}, {}, {}, Continuer); }),
              Message<TResultatBaseModificationImpossible>());
}

// Runs the two modes of the call one after the other on the same student, the second starting from
// the periods left by the first.
TEST_F(AppartenancesEleve, UnChangementDeClasseALaDate)
{
    const uint32_t classe6B = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    const uint32_t e = F.Eleve(QStringLiteral("E"));
    Periode_(e, Classe, Ouvert, Ouvert);
    // For a dated change, the fifth argument lists the resources entered and the sixth those left.
    // The date is the first day in the new class, so leaving at 40 ends the old period on 39 and
    // no day is shared or lost.
    EXPECT_FALSE(Eleves->ModifierPromotionsTableau({e}, Date(40), {}, {}, {classe6B}, {Classe}, Continuer));
    EXPECT_EQ(Periodes(e, Classe), (std::vector<Periode>{{Ouvert, 39}}));
    EXPECT_EQ(Periodes(e, classe6B), (std::vector<Periode>{{40, Ouvert}}));
    // For the whole year: the periods of the resource are replaced by one.
    EXPECT_FALSE(Eleves->ModifierPromotionsTableau({e}, 0, {Classe}, {classe6B}, {}, {}, Continuer));
    // The class of the third argument now has one open period in place of {Ouvert, 39}, and that
    // of the fourth has lost {40, Ouvert}.
    EXPECT_EQ(Periodes(e, Classe), (std::vector<Periode>{{Ouvert, Ouvert}}));
    EXPECT_TRUE(Periodes(e, classe6B).empty());
}

// The link appears only when a second insertion gives the two parts a student in common, and it is
// then obligatory.
TEST_F(AppartenancesEleve, LInsertionDansUnePartieLaLieAuxPartiesDeSesEleves)
{
    TypeRessource c = B.XiRessource()->Get(Classe);
    // Set on the class that holds both partitions, not on the parts themselves.
    c.LiensSelonEleves = true;
    B.XiRessource()->ModifierCS(Classe, c);
    const uint32_t e = F.Eleve(QStringLiteral("E"));
    uint32_t cree = 0;
    Eleves->InsererDansLaRessource(e, G1, 0, cree);
    // The student is only in G1 so far, so the parts share nobody.
    EXPECT_EQ(Lien(G1, Anglais), 0u);
    Eleves->InsererDansLaRessource(e, Anglais, 0, cree);
    // Stops the test if there is no link, so that the next line doesn't read article 0.
    ASSERT_NE(Lien(G1, Anglais), 0u);
    EXPECT_TRUE(B.XiLiensPartie()->Get(Lien(G1, Anglais)).Obligatoire);
}

// Once both parts are tied to one group, the insertion that would give them a common student is
// refused as an impossible creation, and it leaves neither a period nor a link behind.
TEST_F(AppartenancesEleve, DeuxPartiesDUnMemeGroupeNeSePartagentPasUnEleve)
{
    TypeRessource c = B.XiRessource()->Get(Classe);
    c.LiensSelonEleves = true;
    B.XiRessource()->ModifierCS(Classe, c);
    const uint32_t groupe = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    F.Relier(groupe, G1);
    F.Relier(groupe, Anglais);
    const uint32_t e = F.Eleve(QStringLiteral("E"));
    uint32_t cree = 0;
    Eleves->InsererDansLaRessource(e, G1, 0, cree);
    EXPECT_EQ(Refus([&] { Eleves->InsererDansLaRessource(e, Anglais, 0, cree); }),
              Message<TResultatBaseCreationImpossible>());
    EXPECT_TRUE(Periodes(e, Anglais).empty());
    EXPECT_EQ(Lien(G1, Anglais), 0u);
}

// The student leaves G1 but stays in Anglais, so the parts lose that common student. What becomes
// of the link depends on whether another student is still in both, and on SupprimerLiensAuto.
TEST_F(AppartenancesEleve, LeDernierEleveCommunQuiPartAffaiblitOuSupprimeLeLien)
{
    struct Cas
    {
        const char* Nom;
        bool AutreEleveCommun;
        bool SupprimerLiensAuto;
        bool LienReste;
        // Read only when LienReste is true; the value in the second row has no effect.
        bool Obligatoire;
    };
    const Cas cas[] = {
        {"sans suppression: le lien devient facultatif", false, false, true, false},
        {"avec suppression: le lien obligatoire part", false, true, false, false},
        {"un autre eleve commun: le lien reste tel quel", true, true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The link is written directly as obligatory, so that a link made optional can be told
        // from one left alone.
        F.LienPartie(G1, Anglais, true);
        const uint32_t e = F.Eleve(QStringLiteral("E"));
        F.Inscrire(e, G1);
        F.Inscrire(e, Anglais);
        uint32_t autre = 0;
        if (c.AutreEleveCommun) {
            autre = F.Eleve(QStringLiteral("Autre"));
            F.Inscrire(autre, G1);
            F.Inscrire(autre, Anglais);
        }
        EXPECT_FALSE(Eleves->RetirerDeLaRessource(e, G1, c.SupprimerLiensAuto, Continuer));
        EXPECT_TRUE(Periodes(e, G1).empty());
        // Must hold before the link is read: without a link, Lien gives 0.
        ASSERT_EQ(Lien(G1, Anglais) != 0, c.LienReste);
        if (c.LienReste) {
            EXPECT_EQ(B.XiLiensPartie()->Get(Lien(G1, Anglais)).Obligatoire, c.Obligatoire);
        }
        // Clean up for the next case.
        if (Lien(G1, Anglais) != 0)
            B.XiLiensPartie()->DetruireCS(Lien(G1, Anglais));
        // The rows share G1 and Anglais, so each one's students and periods are removed before the
        // next. Periods go before the student they point to, and autre is 0 in rows without a
        // second student.
        for (uint32_t x : {e, autre}) {
            if (x == 0)
                continue;
            for (uint32_t p : B.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(x))
                B.XiRelationRessourceEleve()->DetruireCS(p);
            B.XiEleve()->DetruireCS(x);
        }
    }
}

// Student b was never in Classe, yet that pair doesn't count as a failure: the result is still
// empty and both students end without periods.
TEST_F(AppartenancesEleve, RetirerDesEleveDeRessourcesEnUneTransaction)
{
    const uint32_t a = F.Eleve(QStringLiteral("A"));
    const uint32_t b = F.Eleve(QStringLiteral("B"));
    F.Inscrire(a, Classe);
    F.Inscrire(a, G1);
    F.Inscrire(b, G1);
    EXPECT_FALSE(Eleves->RetirerTableauDuTableauRessources({a, b}, {Classe, G1}, Continuer));
    EXPECT_TRUE(B.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(a).empty());
    EXPECT_TRUE(B.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(b).empty());
}

} // namespace essai_appartenances
} // namespace orv::test
