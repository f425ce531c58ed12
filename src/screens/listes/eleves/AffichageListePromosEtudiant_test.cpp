// The rows of the promotions of selected students over a small world: where the students stand
// (all, some, none), what ticking and marking a row does and what is read back for the student
// service, the entry and leaving dates of a single student, the order of the rows flat and under
// the rubrics of a family, and what a rebuild keeps.

#include "screens/listes/eleves/AffichageListePromosEtudiant.h"

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/SourcePromosEtudiant.h"
#include "screens/listes/eleves/testing/PresencesPromosEssai.h"
#include "screens/testing/LectureEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using EtatPromoEssai = TypeEtatCochePromoEtudiant;
using ChangementPromoEssai = TypeEtatChangementAffectation;
using GenrePromoEssai = TypeGenreRessource;

// Promotion 1 "TermA" (parts: TD 11 "G1" and TD 12 "G2" of the partition "Groupes", option 13
// "Latin" of an unnamed partition), promotion 2 "SecondeB" (TD 21), promotion 3 "PremiereC" not
// extracted, without parts. Students 101 to 103; family 50 of rubrics 500 "Lycée" (promotion 1)
// and 501 "Atelier" (TD 11).
class TSourcePromosEssai : public test::TPresencesPromosEssai
{
public:
    TSourcePromosEssai()
    {
        const auto ressource = [this](uint32_t N, GenrePromoEssai AGenre, const char* ANom, uint32_t AClasse, uint32_t APartition,
                                      const char* APartie) {
            TypeRessourcePromoEtudiant r;
            r.Genre = AGenre;
            r.Nom = QString::fromUtf8(ANom);
            r.Code = r.Nom.left(2);
            r.NumeroClasse = AClasse;
            r.NumeroRelation = 1000 + N;
            r.EstExtrait = N != 3;
            r.NumeroPartition = APartition;
            r.NomPartition = QString::fromUtf8(APartie);
            r.AvecParties = AGenre == GenrePromoEssai::Classe && N != 3;
            Ressources[N] = r;
        };
        ressource(1, GenrePromoEssai::Classe, "TermA", 1, 0, "");
        ressource(11, GenrePromoEssai::TD, "G1", 1, 100, "Groupes");
        ressource(12, GenrePromoEssai::TD, "G2", 1, 100, "Groupes");
        ressource(13, GenrePromoEssai::Option, "Latin", 1, 200, "");
        ressource(2, GenrePromoEssai::Classe, "SecondeB", 2, 0, "");
        ressource(21, GenrePromoEssai::TD, "H1", 2, 300, "Demi");
        ressource(3, GenrePromoEssai::Classe, "PremiereC", 3, 0, "");
        Presents = {{1, {101, 102}}, {11, {101}}, {12, {}}, {13, {101, 102, 103}}, {2, {101, 102, 103}},
                    {21, {101, 102, 103}}, {3, {}}};
        Rubriques = {{1, {500}}, {11, {501}}};
    }

    std::vector<uint32_t> Promotions(bool AExtraites) override
    {
        return AExtraites ? std::vector<uint32_t>{1, 2} : std::vector<uint32_t>{3};
    }
    std::vector<uint32_t> TDsOptionsDePromotion(uint32_t APromotion) override
    {
        if (APromotion == 1)
            return {11, 12, 13};
        if (APromotion == 2)
            return {21};
        return {};
    }
    bool Ressource(uint32_t ANumero, TypeRessourcePromoEtudiant& ARessource) override
    {
        return test::LireDans(Ressources, ANumero, ARessource);
    }
    bool UnePartieAffectee(const std::vector<uint32_t>& AEleves, uint32_t APromotion, TDateTime ADate) override
    {
        for (const uint32_t p : TDsOptionsDePromotion(APromotion))
            if (AuMoinsUnPresent(AEleves, p, ADate))
                return true;
        return false;
    }
    QString DateEntree(uint32_t AEleve, uint32_t ARessource, TDateTime) override
    {
        return QStringLiteral("E%1-%2").arg(AEleve).arg(ARessource);
    }
    QString DateSortie(uint32_t AEleve, uint32_t ARessource, TDateTime) override
    {
        return QStringLiteral("S%1-%2").arg(AEleve).arg(ARessource);
    }
    // Over the display weeks the order of the head-counts is the reverse of the names'.
    int32_t EffectifSemainesAffichees(uint32_t ARessource) override { return ARessource == 3 ? 1 : ARessource == 2 ? 5 : 9; }
    bool FamilleDePromotionsExiste(uint32_t AFamille) override { return AFamille == 50; }
    std::vector<uint32_t> RubriquesDeRessource(uint32_t AFamille, uint32_t ARessource) override
    {
        const auto it = Rubriques.find(ARessource);
        return AFamille == 50 && it != Rubriques.end() ? it->second : std::vector<uint32_t>{};
    }
    uint32_t RelationFamille(uint32_t ARubrique, uint32_t ARessource) override { return ARubrique * 100 + ARessource; }
    QString NomRubrique(uint32_t ARubrique) override
    {
        return ARubrique == 500 ? QStringLiteral("Lycée") : ARubrique == 501 ? QStringLiteral("Atelier") : QString();
    }
    bool RubriqueDeployee(uint32_t) override { return true; }
    bool RessourceVisible(uint32_t) override { return true; }
    bool PromotionDeployeeDansBase(uint32_t) override { return true; }

    std::map<uint32_t, TypeRessourcePromoEtudiant> Ressources;
    std::map<uint32_t, std::vector<uint32_t>> Rubriques;
};

const TDateTime KDatePromosEssai = EncodeDate(2027, 3, 1);

class AffichageListePromosEtudiant : public testing::Test
{
protected:
    Possede<TAffichageListePromosEtudiant> Table(std::vector<uint32_t> AEleves = {101, 102, 103},
                                                 const char16_t* ATri = KColCocheVerte, uint32_t AFamille = 0,
                                                 bool AAvecNonExtrait = true)
    {
        auto t = FairePossede<TAffichageListePromosEtudiant>(Source, std::move(AEleves));
        t->Initialiser(AAvecNonExtrait, QString::fromUtf16(ATri), AFamille, KDatePromosEssai, false);
        return t;
    }
    // Each shown row as "name" (a heading as "[title]"), in display order.
    static QStringList Affiches(TAffichageListePromosEtudiant& ATable)
    {
        QStringList l;
        for (uint32_t r = 1; r <= ATable.NombreArticlesAffiches(); ++r) {
            TypeAffichageListePromosEtudiant ligne;
            EXPECT_TRUE(ATable.GetElementDeRang(r, false, ligne));
            l << (ligne.NiveauCumul == 1 ? QStringLiteral("[%1]").arg(ligne.Rubriques) : ligne.NomPromo);
        }
        return l;
    }
    // The first row of a resource, whatever its level.
    static TypeAffichageListePromosEtudiant LigneDe(TAffichageListePromosEtudiant& ATable, uint32_t ARessource)
    {
        for (auto it = ATable.Numeros(); it.Suivant();) {
            TypeAffichageListePromosEtudiant l;
            if (ATable.TryGet(it.Courant(), l) && l.NiveauCumul != 1 && l.NumeroRessource == ARessource)
                return l;
        }
        ADD_FAILURE() << "pas de ligne pour " << ARessource;
        return {};
    }

    TSourcePromosEssai Source;
};

TEST_F(AffichageListePromosEtudiant, CocheDeDepartSelonLesEtudiantsPresents)
{
    auto t = Table();
    const std::pair<uint32_t, EtatPromoEssai> attendus[] = {{1, EtatPromoEssai::Mixte}, {11, EtatPromoEssai::Mixte}, {12, EtatPromoEssai::Decoche}, {13, EtatPromoEssai::Coche},
                                               {2, EtatPromoEssai::Coche}, {21, EtatPromoEssai::Coche},  {3, EtatPromoEssai::Decoche}};
    for (const auto& [ressource, etat] : attendus) {
        const TypeAffichageListePromosEtudiant l = LigneDe(*t, ressource);
        EXPECT_EQ(l.EtatCocheDepart, etat) << ressource;
        EXPECT_EQ(l.EtatCoche, etat) << ressource;
        EXPECT_EQ(l.EtatChangement, ChangementPromoEssai::ECA_Aucun) << ressource;
    }
    // A TD's part name, an unnamed part's the options' text (none without a language module).
    EXPECT_EQ(LigneDe(*t, 11).NomPartition, QStringLiteral("Groupes"));
    EXPECT_EQ(LigneDe(*t, 1).NumeroClasse, 1u);
    EXPECT_EQ(LigneDe(*t, 12).NumeroClasse, 1u);
}

TEST_F(AffichageListePromosEtudiant, TransitionsDesCochesEtCeQuiEstLu)
{
    // After n ticks: the tick, and the list the marks are read into ('+' added over the year,
    // '-' removed, ' ' none).
    struct Cas
    {
        uint32_t Ressource;
        int Clics;
        EtatPromoEssai Etat;
        char Liste;
    };
    const Cas cas[] = {
        {1, 1, EtatPromoEssai::Coche, '+'},   {1, 2, EtatPromoEssai::Decoche, '-'}, {1, 3, EtatPromoEssai::Coche, '+'}, {1, 4, EtatPromoEssai::Decoche, '-'},
        {2, 1, EtatPromoEssai::Decoche, '-'}, {2, 2, EtatPromoEssai::Coche, ' '},   {3, 1, EtatPromoEssai::Coche, '+'}, {3, 2, EtatPromoEssai::Decoche, ' '},
        {11, 1, EtatPromoEssai::Coche, '+'},  {12, 2, EtatPromoEssai::Decoche, ' '},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "ressource " << c.Ressource << ", " << c.Clics << " clics");
        auto t = Table();
        for (int i = 0; i < c.Clics; ++i)
            t->CocherOuDecocherLaPromoNumero(c.Ressource);
        EXPECT_EQ(LigneDe(*t, c.Ressource).EtatCoche, c.Etat);
        const TypeEtatCochesPromos m = t->GetEtatCoches();
        EXPECT_EQ(m.PromosAAjouterSurAnnee, c.Liste == '+' ? std::set<uint32_t>{c.Ressource} : std::set<uint32_t>{});
        EXPECT_EQ(m.PromosASupprimerSurAnnee, c.Liste == '-' ? std::set<uint32_t>{c.Ressource} : std::set<uint32_t>{});
        EXPECT_TRUE(m.PromosEntree.empty());
        EXPECT_TRUE(m.PromosSortie.empty());
    }
}

TEST_F(AffichageListePromosEtudiant, EntreesEtSortiesALaDate)
{
    auto t = Table();
    int demandes = 0;
    bool reponse = true, entrer = true;
    const TAffichageListePromosEtudiant::TChoixChangement choix = [&](TDateTime ADate, bool& AEntrer) {
        ++demandes;
        EXPECT_EQ(double(ADate), double(KDatePromosEssai));
        AEntrer = entrer;
        return reponse;
    };
    // All in it: a leaving; none: an entry; each undone by a second edit, without a question.
    t->EditerEntreeouSortie(2, choix);
    t->EditerEntreeouSortie(3, choix);
    EXPECT_EQ(LigneDe(*t, 2).EtatChangement, ChangementPromoEssai::ECA_Sortie);
    EXPECT_EQ(LigneDe(*t, 3).EtatChangement, ChangementPromoEssai::ECA_Entree);
    t->EditerEntreeouSortie(12, choix);
    t->EditerEntreeouSortie(12, choix);
    EXPECT_EQ(LigneDe(*t, 12).EtatChangement, ChangementPromoEssai::ECA_Aucun);
    EXPECT_EQ(demandes, 0);
    // Some in it: the dialog decides; cancelled, nothing is marked; a mark is removed without it.
    reponse = false;
    t->EditerEntreeouSortie(1, choix);
    EXPECT_EQ(LigneDe(*t, 1).EtatChangement, ChangementPromoEssai::ECA_Aucun);
    reponse = true;
    entrer = false;
    t->EditerEntreeouSortie(1, choix);
    EXPECT_EQ(LigneDe(*t, 1).EtatChangement, ChangementPromoEssai::ECA_Sortie);
    t->EditerEntreeouSortie(1, choix);
    EXPECT_EQ(LigneDe(*t, 1).EtatChangement, ChangementPromoEssai::ECA_Aucun);
    entrer = true;
    t->EditerEntreeouSortie(1, choix);
    EXPECT_EQ(LigneDe(*t, 1).EtatChangement, ChangementPromoEssai::ECA_Entree);
    EXPECT_EQ(demandes, 3);

    // A marked row keeps its tick; a ticked row takes no mark.
    t->CocherOuDecocherLaPromoNumero(2);
    EXPECT_EQ(LigneDe(*t, 2).EtatCoche, EtatPromoEssai::Coche);
    t->CocherOuDecocherLaPromoNumero(21);
    t->EditerEntreeouSortie(21, choix);
    EXPECT_EQ(LigneDe(*t, 21).EtatChangement, ChangementPromoEssai::ECA_Aucun);

    const TypeEtatCochesPromos m = t->GetEtatCoches();
    EXPECT_EQ(m.PromosEntree, (std::set<uint32_t>{1, 3}));
    EXPECT_EQ(m.PromosSortie, (std::set<uint32_t>{2}));
    EXPECT_EQ(m.PromosASupprimerSurAnnee, (std::set<uint32_t>{21}));
    EXPECT_TRUE(m.PromosAAjouterSurAnnee.empty());
}

TEST_F(AffichageListePromosEtudiant, DatesDEntreeEtDeSortieDUnSeulEtudiant)
{
    for (const auto& [eleves, entree, sortie] :
         {std::tuple{std::vector<uint32_t>{102}, QStringLiteral("E102-2"), QStringLiteral("S102-2")},
          std::tuple{std::vector<uint32_t>{101, 102}, QString(), QString()}}) {
        auto t = Table(eleves);
        TypeAffichageListePromosEtudiant l;
        bool trouve = false;
        for (uint32_t r = 1; r <= t->NombreArticlesAffiches() && !trouve; ++r)
            trouve = t->GetElementDeRang(r, true, l) && l.NumeroRessource == 2;
        ASSERT_TRUE(trouve);
        EXPECT_EQ(l.StrDateEntree, entree);
        EXPECT_EQ(l.StrDateSortie, sortie);
        EXPECT_EQ(l.StrEffectifCalcule, QStringLiteral("3"));
        EXPECT_EQ(t->GetHint(QStringLiteral("ColEntree"), l), entree);
        EXPECT_EQ(t->GetHint(QStringLiteral("ColNbEtudiant"), l), QStringLiteral("3"));
        EXPECT_EQ(t->GetHint(QStringLiteral("ColPromotion"), l), QStringLiteral("SecondeB"));
    }
}

TEST_F(AffichageListePromosEtudiant, OrdreDesLignesSelonLeTri)
{
    // Promotion 1 shows its parts (student 101 is in TD 11), promotion 2 too (all in TD 21);
    // a promotion's TD come by part name, then its options.
    struct Cas
    {
        const char16_t* Tri;
        QStringList Attendu;
    };
    const Cas cas[] = {
        {KColCocheVerte, {"SecondeB", "H1", "TermA", "G1", "G2", "Latin", "PremiereC"}},
        {KColPromotion, {"PremiereC", "SecondeB", "H1", "TermA", "G1", "G2", "Latin"}},
        {KColNbEtudiant, {"PremiereC", "SecondeB", "H1", "TermA", "G1", "G2", "Latin"}},
    };
    for (const Cas& c : cas) {
        auto t = Table({101, 102, 103}, c.Tri);
        EXPECT_EQ(Affiches(*t), c.Attendu) << QString::fromUtf16(c.Tri).toStdString();
    }
    // Only the extracted promotions; a folded promotion hides its parts.
    auto t = Table({101, 102, 103}, KColCocheVerte, 0, false);
    t->PloyerOuDeployerRessourceNumero(1, false);
    EXPECT_EQ(Affiches(*t), (QStringList{"SecondeB", "H1", "TermA"}));
    // A tick moves the promotion with its parts; the remembered row follows it.
    t->PloyerOuDeployerRessourceNumero(1, true);
    t->SetRangElementSelectionne(3);
    t->CocherOuDecocherLaPromoNumero(2);
    EXPECT_EQ(Affiches(*t), (QStringList{"TermA", "G1", "G2", "Latin", "SecondeB", "H1"}));
    EXPECT_EQ(t->RangElementSelectionne(), 1u);
}

TEST_F(AffichageListePromosEtudiant, SousLesRubriquesDUneFamille)
{
    auto t = Table({101, 102, 103}, KColPromotion, 50);
    EXPECT_TRUE(t->AffichageParCumulRubriques());
    // TD 11 holds "Atelier" only: its promotion stands under that heading too. The rows without a
    // rubric (promotion 2 and its TD, promotion 3) come last; the other parts of promotion 1 take
    // its rubric.
    EXPECT_EQ(Affiches(*t), (QStringList{"[Atelier]", "TermA", "G1", "[Lycée]", "TermA", "G2", "Latin", "[]",
                                         "PremiereC", "SecondeB", "H1"}));
    // A folded heading hides its rows, and the other headings keep theirs.
    t->PloyerOuDeployerLaRubriqueNumero(500, false);
    EXPECT_EQ(Affiches(*t), (QStringList{"[Atelier]", "TermA", "G1", "[Lycée]", "[]", "PremiereC", "SecondeB", "H1"}));
    // A tick reaches the promotion's row under every heading.
    t->CocherOuDecocherLaPromoNumero(1);
    EXPECT_EQ(t->GetEtatCoches().PromosAAjouterSurAnnee, (std::set<uint32_t>{1}));
    int lignes = 0;
    for (auto it = t->Numeros(); it.Suivant();) {
        TypeAffichageListePromosEtudiant l;
        if (t->TryGet(it.Courant(), l) && l.NumeroRessource == 1 && l.NiveauCumul == 2) {
            ++lignes;
            EXPECT_EQ(l.EtatCoche, EtatPromoEssai::Coche);
        }
    }
    EXPECT_EQ(lignes, 2);
    // An unknown family: the flat display.
    EXPECT_FALSE(Table({101}, KColPromotion, 49)->AffichageParCumulRubriques());
}

TEST_F(AffichageListePromosEtudiant, UneReconstructionGardeOuLaisseLesMarques)
{
    auto t = Table();
    t->CocherOuDecocherLaPromoNumero(3);
    t->EditerEntreeouSortie(2, {});
    const TypeEtatCochesPromos avant = t->GetEtatCoches();
    // Kept (a new sort, the extracted-only box).
    t->Initialiser(true, QString::fromUtf16(KColPromotion), 50, KDatePromosEssai, true);
    const TypeEtatCochesPromos gardees = t->GetEtatCoches();
    EXPECT_EQ(gardees.PromosAAjouterSurAnnee, avant.PromosAAjouterSurAnnee);
    EXPECT_EQ(gardees.PromosSortie, avant.PromosSortie);
    EXPECT_EQ(LigneDe(*t, 3).EtatCoche, EtatPromoEssai::Coche);
    // Dropped (a new date).
    t->Initialiser(true, QString::fromUtf16(KColPromotion), 0, KDatePromosEssai + 1, false);
    const TypeEtatCochesPromos perdues = t->GetEtatCoches();
    EXPECT_TRUE(perdues.PromosAAjouterSurAnnee.empty());
    EXPECT_TRUE(perdues.PromosSortie.empty());
    EXPECT_EQ(double(t->DateChoisie()), double(KDatePromosEssai + 1));
}

TEST_F(AffichageListePromosEtudiant, UneLongueMiseAJourPasseParLaPatience)
{
    TAffichageListePromosEtudiant t(Source, {101}, TypeLimitesPromosEtudiant{2});
    t.Initialiser(true, QString::fromUtf16(KColCocheVerte), 0, KDatePromosEssai, false);
    int patiences = 0;
    t.AvecPatience = [&patiences](const std::function<void()>& ATravail) {
        ++patiences;
        ATravail();
    };
    t.MettreAJourLignes({});
    t.MettreAJourLignes({1, 2});
    EXPECT_EQ(patiences, 0);
    t.MettreAJourLignes({1, 2, 3});
    EXPECT_EQ(patiences, 1);
    EXPECT_EQ(t.NombreArticlesAffiches(), 7u);
}

} // namespace
} // namespace orv
