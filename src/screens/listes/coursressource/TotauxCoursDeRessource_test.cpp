/*
 * Builds small tables from a few courses and checks the totals, texts and displayed lines that
 * come out. A test sets the user's parameters and the data first, constructs the table, then reads
 * its lines by level; the order matters, since the totals are made during the construction and not
 * when a line is read. Durations are easy to follow because a course lasts one hour a week, so
 * weeks 1 to 4 are worth 4 h. The last test checks rules over many combinations of lists and
 * settings rather than fixed figures.
 */
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"

#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/coursressource/CoursDeRessourceBase.h"
#include "screens/listes/coursressource/TextesCoursDeRessource.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <map>

namespace orv {
namespace {

using namespace orv::test;

// Adds to the base fixture the translated texts that the assertions quote, a switch for the cursus
// column, and a way to get line numbers, which AccederLigne needs and which the lines themselves
// do not give.
class TotauxCoursDeRessourceEssai : public CoursDeRessourceEssai
{
protected:
    void SetUp() override
    {
        CoursDeRessourceEssai::SetUp();
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupColonHSCourt"), QStringLiteral("H. él.")},
                                         {QStringLiteral("EcrAffCoursDeRessourceHorsDecompte"), QStringLiteral("Hors décompte")},
                                         {QStringLiteral("SupAffCoursDeRessourceEtSesParties"), QStringLiteral("et ses parties")},
                                         {QStringLiteral("SupConstAucun1"), QStringLiteral("aucun")}}));
    }

    void AvecColonneCursus()
    {
        // Replaces the whole choice of columns by this single one. The choice is read while the
        // totals are made, so a call after Construire would not change the lines.
        Parametres->SetChoixColonneAffCoursDeRessource({TypeParametreChoixColonneAffCoursDeRessource::CACR_ColCursus});
    }

    // The numbers of the lines of a level, in creation order.
    std::vector<uint32_t> NumerosDuNiveau(uint32_t ANiveau) const
    {
        std::vector<uint32_t> n;
        for (uint32_t numero : Table()->NumerosArticles())
            if (Table()->Get(numero).Niveau == ANiveau)
                n.push_back(numero);
        return n;
    }

    TTraductionsEssai Traductions;
};

// No course is created here, so a level-0 line can only come from AjouterLigneRessourceSansCours.
// The cases cover both presentations, a quota of 0 and the column turned off.
TEST_F(TotauxCoursDeRessourceEssai, UnEnseignantSansCoursAvecUneQuotiteAUneLigneDeQuotite)
{
    struct Cas
    {
        const char* Nom;
        A Presentation;
        bool ColonneCursus;
        uint32_t Professeur;
        size_t Lignes;
    };
    const Cas cas[] = {
        {"chronological, quota", A::OrdreChronologique, true, Durand, 1},
        {"cumulated, quota", A::CumulRessource, true, Durand, 1},
        {"quota 0", A::CumulRessource, true, Martin, 0},
        {"no cursus column", A::OrdreChronologique, false, Durand, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The parameters outlive a turn of the loop: without this reset the last case would still
        // have the column switched on by the cases before it.
        Parametres->SetChoixColonneAffCoursDeRessource({});
        if (c.ColonneCursus)
            AvecColonneCursus();
        ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {c.Professeur}, c.Presentation));
        const std::vector<L> lignes = Lignes(0);
        ASSERT_EQ(lignes.size(), c.Lignes);
        if (c.Lignes == 0)
            continue;
        // No hours against a quota of 18 h leave a gap of -18 h.
        EXPECT_EQ(lignes.front().CursusDuree, 18 * Heure);
        EXPECT_EQ(lignes.front().CursusEcart, -18 * Heure);
        EXPECT_TRUE(lignes.front().AuMoinsUneLigneSansCours);
        EXPECT_EQ(lignes.front().RangRelRessource, RangRelation(Durand, Durand));
    }
}

// Four weeks of one hour against a quota of 18 h give 4 - 18 = -14 h, the same in both
// presentations. A teacher who has a total from courses must not receive a quota line as well,
// hence the single line at level 0.
TEST_F(TotauxCoursDeRessourceEssai, LeTotalDUnEnseignantCompareSesHeuresASaQuotite)
{
    AvecColonneCursus();
    Cours(E::Pose, Lundi, V::Semaines(1, 4), {Durand, F.Promo});
    for (A presentation : {A::OrdreChronologique, A::CumulRessource}) {
        ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {Durand}, presentation));
        const std::vector<L> total = Lignes(0);
        ASSERT_EQ(total.size(), 1u) << "the quota joins the line of the courses";
        EXPECT_EQ(total.front().Duree, 4 * Heure);
        EXPECT_EQ(total.front().CursusDuree, 18 * Heure);
        EXPECT_EQ(total.front().CursusEcart, -14 * Heure);
        EXPECT_FALSE(total.front().AuMoinsUneLigneSansCours);
    }
}

// A TD out of the hour count: while every summed line is its, the totals are out of count and
// show so; one course of the promotion in the same totals clears the flag.
TEST_F(TotauxCoursDeRessourceEssai, UnTotalHorsDecompteTantQueToutesSesLignesLeSont)
{
    TypeRessource td = F.Base->XiRessource()->Get(G1);
    td.HorsEnseignement = true;
    F.Base->XiRessource()->ModifierCS(G1, td);
    Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, G1});
    const TContexteCoursDeRessource contexte = Contexte(TypeGenreListe::GL_Classe);
    // Holds a reference to Donnees, so this one object serves both constructions below; line
    // numbers do not carry over and are fetched anew after each.
    TTextesCoursDeRessource textes(Donnees, contexte, {}, A::CumulRessource, TypeDeploiementCoursDeRessource::TypologieDeCours);

    ASSERT_TRUE(Construire(contexte, {F.Promo}, A::CumulRessource));
    // The flag climbs from the week lines to every total, and each total drops the hours, so two
    // weeks of course leave a duration of 0. The short gap text shows the out-of-count mark except
    // at level 0, where it is empty.
    for (uint32_t niveau : {3u, 2u, 1u, 0u}) {
        SCOPED_TRACE(niveau);
        const std::vector<uint32_t> n = NumerosDuNiveau(niveau);
        ASSERT_EQ(n.size(), 1u);
        EXPECT_TRUE(Table()->Get(n.front()).HorsDecompteHoraire);
        EXPECT_EQ(Table()->Get(n.front()).Duree, 0);
        ASSERT_TRUE(textes.AccederLigne(n.front()));
        EXPECT_EQ(textes.TexteDureeCursusCourt(), QStringLiteral("H. él."));
        EXPECT_EQ(textes.TexteDureeCursus(), QStringLiteral("Hors décompte"));
        EXPECT_EQ(textes.TexteEcartCursusCourt(), niveau == 0 ? QString() : QStringLiteral("H. él."));
        EXPECT_EQ(textes.TexteDuree(), QString());
    }
    // The week line carries the flag too, since the totals took it from there; only its text stays
    // empty.
    ASSERT_TRUE(textes.AccederLigne(NumerosDuNiveau(4).front()));
    EXPECT_EQ(textes.TexteDureeCursus(), QString()) << "a week of a course is never shown out of count";

    // Both courses fall under the same key at each level, so one line remains per level. The
    // counted course clears the flag, and the 2 h are its own; adding both courses would give 4 h.
    Cours(E::Pose, Mardi, V::Semaines(1, 2), {Durand, F.Promo});
    ASSERT_TRUE(Construire(contexte, {F.Promo}, A::CumulRessource));
    for (uint32_t niveau : {3u, 2u, 1u, 0u}) {
        SCOPED_TRACE(niveau);
        const std::vector<L> l = Lignes(niveau);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_FALSE(l.front().HorsDecompteHoraire);
        EXPECT_EQ(l.front().Duree, 2 * Heure) << "the TD's weeks add nothing";
    }
    ASSERT_TRUE(textes.AccederLigne(NumerosDuNiveau(0).front()));
    EXPECT_EQ(textes.TexteRessources(), QStringLiteral("L1 Info et ses parties"));
}

// 30 h of Maths are expected and none taught, as the only course is in Physics. Maths must get its
// own level-2 line from AjouterLigneApportCursus and still count in the level-0 total.
TEST_F(TotauxCoursDeRessourceEssai, UnApportDeCursusSansCoursAUneLigneDeNiveau2)
{
    AvecColonneCursus();
    F.Suivre(F.Promo, F.Cursus(QStringLiteral("L1")), 0, {{F.Maths, CM, 3000}});
    const uint32_t physique = Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    // The course is created with the fixture's usual subject, Maths, and moved to Physics before
    // the construction; left in Maths it would fill the contribution, and no line would be added
    // for it.
    TypeCours c = F.Base->XiCours()->Get(physique);
    c.NumeroMatiere = F.Physique;
    F.Base->XiCours()->ModifierCS(physique, c);

    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Classe), {F.Promo}, A::CumulRessource));
    // Lines hold the rank of a subject in this index, not its number, so the number is converted
    // before the comparison.
    const uint32_t rangMaths = F.Base->XiMatiere()->FIndexParLibelleEtCodeMatiere->RangDuNumero(F.Maths);
    const std::vector<L> niveau2 = Lignes(2);
    ASSERT_EQ(niveau2.size(), 2u) << "Physics taught, Maths expected";
    const auto maths = std::find_if(niveau2.begin(), niveau2.end(), [&](const L& l) { return l.RangMatiere == rangMaths; });
    ASSERT_NE(maths, niveau2.end());
    EXPECT_EQ(maths->CursusDuree, 30 * Heure);
    EXPECT_EQ(maths->CursusEcart, -30 * Heure);
    EXPECT_EQ(maths->Duree, 0);
    EXPECT_TRUE(maths->AuMoinsUneLigneSansCours);
    const std::vector<L> niveau0 = Lignes(0);
    ASSERT_EQ(niveau0.size(), 1u);
    EXPECT_EQ(niveau0.front().CursusDuree, 30 * Heure);
    EXPECT_EQ(niveau0.front().Duree, 2 * Heure);
}

// Promotion, subject and type are the same, so only the teachers tell the courses apart: level 3
// has a line of 2 h and one of 3 h, which meet from level 2 upwards in a single line of 5 h.
TEST_F(TotauxCoursDeRessourceEssai, DeuxEnseignantsDUneMatiereDonnentDeuxTotauxDeNiveau3EtUnDeNiveau2)
{
    Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    Cours(E::Pose, Mardi, V::Semaines(1, 3), {Martin, F.Promo});
    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Classe), {F.Promo}, A::CumulRessource));
    const std::vector<L> niveau3 = Lignes(3);
    ASSERT_EQ(niveau3.size(), 2u);
    EXPECT_NE(niveau3[0].RangResourceSecond, niveau3[1].RangResourceSecond);
    const std::vector<L> niveau2 = Lignes(2);
    ASSERT_EQ(niveau2.size(), 1u);
    EXPECT_EQ(niveau2.front().Duree, 5 * Heure);
    ASSERT_EQ(Lignes(1).size(), 1u);
    ASSERT_EQ(Lignes(0).size(), 1u);
    EXPECT_EQ(Lignes(0).front().Duree, 5 * Heure);
}

// The choice of the other resources before the subject groups level 2 by teacher only in the
// tree by course types, and not with a class list's curriculum columns; elsewhere by subject.
TEST_F(TotauxCoursDeRessourceEssai, LesAutresRessourcesAvantLaMatiereSeulementDansLArbreParTypes)
{
    using D = TypeDeploiementCoursDeRessource;
    using CC = TypeParametreChoixColonneAffCoursDeRessource;
    Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    Cours(E::Pose, Mardi, V::Semaines(1, 3), {Martin, F.Promo});
    struct Cas
    {
        const char* Nom;
        D Deploiement;
        bool Cursus;
        size_t Niveau2;
        bool ParEnseignant;
    };
    // Two level-2 lines are expected when each teacher has one (2 h and 3 h), one when the subject
    // gathers them (5 h).
    const Cas cas[] = {{"course types", D::TypologieDeCours, false, 2, true},
                       {"subject families", D::FamilleDeMatieres, false, 1, false},
                       {"class curriculum", D::TypologieDeCours, true, 1, false}};
    // The user's choice stays on for every case; only the deployment and the cursus column change,
    // and they decide whether it takes effect.
    Parametres->SetCoursDeRessColRessSecondAvantMatiere(true);
    Parametres->SetGenreAffichageCoursDeRessource(A::CumulRessource);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Parametres->SetDeploiementCoursDeRessource(c.Deploiement);
        Parametres->SetChoixColonneAffCoursDeRessource(c.Cursus ? TypeParametresChoixColonneAffCoursDeRessource{CC::CACR_ColCursus}
                                                                : TypeParametresChoixColonneAffCoursDeRessource{});
        // The deployment is passed here and also set in the parameters above: the lines are built
        // from the one, the rules of the totals read the other, and the two must agree.
        ASSERT_TRUE(ConstruireCoursDeRessource(Donnees, Contexte(TypeGenreListe::GL_Classe), {F.Promo}, A::CumulRessource, 4,
                                               c.Deploiement, DomainePlein, PremiereDate(), DerniereDate()));
        const std::vector<L> niveau2 = Lignes(2);
        ASSERT_EQ(niveau2.size(), c.Niveau2);
        // CumulerCoursDeRessource clears the subject when level 2 groups by other resources, so a
        // RangMatiere of 0 tells a line by teacher from a line by subject.
        for (const L& l : niveau2)
            EXPECT_EQ(l.RangMatiere == 0, c.ParEnseignant) << "grouped by teacher, not by subject";
        EXPECT_EQ(RessourcesAvantMatiereCoursDeRessource(*Parametres, TypeGenreListe::GL_Classe), c.ParEnseignant);
    }
    // Relies on the parameters left by the last case, course types with the cursus column: they
    // give false for a class list and must give true for a teacher list.
    EXPECT_TRUE(RessourcesAvantMatiereCoursDeRessource(*Parametres, TypeGenreListe::GL_Professeur))
        << "the curriculum columns of a teacher list keep the choice";
}

// A weighting of 1.5 (54,000 tenths of a second an hour) on a one-hour course: the weighted
// duration, its extra written with "+", and the teacher's gap to the quota on the weighted hours.
TEST_F(TotauxCoursDeRessourceEssai, LaPonderationEtLEcartALaQuotiteSeLisentDansLesTextes)
{
    AvecColonneCursus();
    const uint32_t cours = Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    TypePonderation p;
    F.Base->XiPonderation()->InitialiserArticle(p);
    p.Valeur = 54000;
    TypeCours c = F.Base->XiCours()->Get(cours);
    c.NumeroPonderation = F.Base->XiPonderation()->CreerCS(p);
    F.Base->XiCours()->ModifierCS(cours, c);

    const TContexteCoursDeRessource contexte = Contexte(TypeGenreListe::GL_Professeur);
    ASSERT_TRUE(Construire(contexte, {Durand}, A::OrdreChronologique));
    TTextesCoursDeRessource textes(Donnees, contexte, {}, A::OrdreChronologique, TypeDeploiementCoursDeRessource::TypologieDeCours);
    struct Cas
    {
        uint32_t Niveau;
        int32_t Duree, Ponderee, Ecart;
        const char *TexteEcartPonderation, *TexteEcartCursusCourt;
    };
    // An hour is 36,000 tenths of a second, so 54,000 is 1.5 hours. At level 4, 1 h becomes 1 h 30
    // with no gap to show. At level 0, 2 h become 3 h and the gap is 3 - 18 = -15 h; plain hours
    // would have given -16 h.
    const Cas cas[] = {
        {4, Heure, Heure * 3 / 2, 0, "+0h30", ""},
        {0, 2 * Heure, 3 * Heure, -15 * Heure, "+1h00", "-15h00"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Niveau);
        // Level 4 has two lines, one a week, with equal figures, so the first one is enough.
        const std::vector<uint32_t> n = NumerosDuNiveau(k.Niveau);
        ASSERT_FALSE(n.empty());
        const L l = Table()->Get(n.front());
        EXPECT_EQ(l.Duree, k.Duree);
        EXPECT_EQ(l.DureePonderee, k.Ponderee);
        EXPECT_EQ(l.CursusEcart, k.Ecart);
        ASSERT_TRUE(textes.AccederLigne(n.front()));
        EXPECT_EQ(textes.TexteEcartPonderation(), QString::fromUtf8(k.TexteEcartPonderation));
        EXPECT_EQ(textes.TexteEcartCursusCourt(), QString::fromUtf8(k.TexteEcartCursusCourt));
    }
}

// Deployed by subject family: the totals group the courses under the rubric of their subject in
// the user's current family of subjects, and a subject without rubric under none.
TEST_F(TotauxCoursDeRessourceEssai, DeployeParFamilleLesTotauxSuiventLaRubriqueDeLaMatiere)
{
    TBaseXiOV& b = *F.Base;
    TypeFamille f;
    b.XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("Pôles");
    // The family is declared to be one of subjects, and the relation below repeats that genre when
    // it puts Maths under Sciences. Physics gets no relation and so has no rubric.
    f.Genres.Inclure(TypeGenreFamilles::GF_Matieres);
    const uint32_t poles = b.XiFamille()->CreerCS(f);
    TypeSousFamille sf;
    b.XiSousFamille()->InitialiserArticle(sf);
    sf.NumeroFamille = poles;
    sf.Nom = QStringLiteral("Sciences");
    const uint32_t sciences = b.XiSousFamille()->CreerCS(sf);
    TypeRelationFamille r;
    r.NumeroElement = F.Maths;
    r.GenreFamille = TypeGenreFamilles::GF_Matieres;
    r.NumeroFamille = poles;
    r.NumeroSousFamille = sciences;
    b.XiRelationFamille()->CreerCS(r);
    Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    const uint32_t physique = Cours(E::Pose, Mardi, V::Semaines(1, 3), {Durand, F.Promo});
    TypeCours c = b.XiCours()->Get(physique);
    c.NumeroMatiere = F.Physique;
    b.XiCours()->ModifierCS(physique, c);
    // SetUp loads the masculine word for none; the rubric text asks for this feminine one.
    ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstAucune1"), QStringLiteral("aucune")}}));

    const TContexteCoursDeRessource contexte = Contexte(TypeGenreListe::GL_Professeur);
    ASSERT_TRUE(ConstruireCoursDeRessource(Donnees, contexte, {Durand}, A::CumulRessource, 4,
                                           TypeDeploiementCoursDeRessource::FamilleDeMatieres, DomainePlein,
                                           PremiereDate(), DerniereDate()));
    TTextesCoursDeRessource textes(Donnees, contexte, {}, A::CumulRessource, TypeDeploiementCoursDeRessource::FamilleDeMatieres);
    const uint32_t rangSciences = b.XiSousFamille()->IndexParFamilleEtNom()->RangDuNumero(sciences);
    // Gathers the level-1 durations by rubric name, so that the comparison at the end fails on a
    // missing, extra or misnamed rubric alike.
    std::map<QString, int32_t> parRubrique;
    for (uint32_t n : NumerosDuNiveau(1)) {
        ASSERT_TRUE(textes.AccederLigne(n));
        TColor couleur = 0;
        const L l = Table()->Get(n);
        // Says that the rank is either 0 or that of Sciences: any other rubric would make the
        // first side true and the second false.
        EXPECT_EQ(l.RangDeploiement2 != 0, l.RangDeploiement2 == rangSciences);
        parRubrique[textes.TypeEtMatiere(couleur)] = l.Duree;
    }
    EXPECT_EQ(parRubrique, (std::map<QString, int32_t>{{QStringLiteral("Sciences"), 2 * Heure},
                                                       {QStringLiteral("aucune"), 3 * Heure}}));
}

// The display depth: the lines deeper than it are kept but shown after the others, which the
// shown lines leave out; level 0 is always shown.
TEST_F(TotauxCoursDeRessourceEssai, LaProfondeurDAffichageNeMontreQueLesNiveauxAuDessus)
{
    Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    TCoursDeRessourceBase table(Contexte(TypeGenreListe::GL_Professeur), {});
    // The same object is constructed again at each depth, so lines left from the turn before would
    // show in the counts.
    for (uint32_t profondeur : {0u, 1u, 2u, 4u}) {
        SCOPED_TRACE(profondeur);
        ASSERT_TRUE(table.Construire({Durand}, A::CumulRessource, profondeur,
                                     TypeDeploiementCoursDeRessource::TypologieDeCours, DomainePlein, PremiereDate(),
                                     DerniereDate()));
        std::vector<uint32_t> niveaux;
        for (uint32_t n : table.LignesAffichees(true)) {
            L l;
            ASSERT_TRUE(table.LireLigne(n, l));
            niveaux.push_back(l.Niveau);
        }
        // Level 0 is there from the start, then come levels 1 to the depth, capped at 3 because
        // the weeks are two lines and are added apart. Depth 0 gives 0; depth 2 gives 0, 1, 2;
        // depth 4 gives 0, 1, 2, 3, 4, 4.
        std::vector<uint32_t> attendus{0};
        for (uint32_t niveau = 1; niveau <= std::min(profondeur, 3u); ++niveau)
            attendus.push_back(niveau);
        if (profondeur >= 4)
            attendus.insert(attendus.end(), {4, 4});
        EXPECT_EQ(niveaux, attendus);
        // Four totals and two weeks, whatever the depth: it hides lines and removes none.
        EXPECT_EQ(table.LignesAffichees(false).size(), 6u);
    }
}

// The screen's texts of a teacher's lines through the interface; a line number from before a
// construction reads as no line.
TEST_F(TotauxCoursDeRessourceEssai, LesTextesDesLignesSeRelisentEtUnNumeroPerimeNeDonneRien)
{
    using C = TypeColonneCoursDeRessource;
    const uint32_t cours = Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    TypeTypologieCours type = F.Base->XiTypologieCours()->Get(CM);
    type.Couleur = 0x3366CC;
    F.Base->XiTypologieCours()->ModifierCS(CM, type);
    TCoursDeRessourceBase table(Contexte(TypeGenreListe::GL_Professeur), {});
    ASSERT_TRUE(table.Construire({Durand}, A::OrdreChronologique, 4, TypeDeploiementCoursDeRessource::TypologieDeCours,
                                 DomainePlein, PremiereDate(), DerniereDate()));
    const std::vector<uint32_t> lignes = table.LignesAffichees(true);
    ASSERT_EQ(lignes.size(), 3u) << "the total, then the two weeks";
    L total;
    ASSERT_TRUE(table.LireLigne(lignes[0], total));
    EXPECT_EQ(total.Niveau, 0u);
    for (uint32_t n : lignes) {
        L l;
        ASSERT_TRUE(table.LireLigne(n, l));
        EXPECT_EQ(table.Texte(n, C::Ressources), QStringLiteral("Durand"));
        EXPECT_FALSE(table.Texte(n, C::Duree).isEmpty());
        if (l.Niveau == 4) {
            EXPECT_EQ(l.NoCours, cours);
            EXPECT_EQ(table.Texte(n, C::AutresRessources), QStringLiteral("L1 Info"));
            EXPECT_EQ(table.Texte(n, C::Matiere), QStringLiteral("Maths"));
            EXPECT_EQ(table.Texte(n, C::TypeEtMatiere), QStringLiteral("CM"));
            EXPECT_EQ(table.CouleurType(n), TColor(0x3366CC));
            EXPECT_EQ(table.NumeroMatiere(n), F.Maths);
            EXPECT_EQ(table.Texte(n, C::EcartPonderation), QString());
        }
    }

    // A number past the count of lines names none, as the first check confirms; the readings must
    // then give false, 0 or an empty text.
    const uint32_t perime = table.Donnees().Table->NombreArticles() + 3;
    L l;
    EXPECT_FALSE(table.LireLigne(perime, l));
    EXPECT_EQ(table.CouleurType(perime), TColor(0));
    EXPECT_EQ(table.NumeroMatiere(perime), 0u);
    for (C colonne : {C::Ressources, C::Etudiants, C::TypeEtMatiere, C::Matiere, C::AutresRessources, C::Salles,
                      C::Duree, C::DureePonderee, C::DureeCursus, C::EcartCursus})
        EXPECT_EQ(table.Texte(perime, colonne), QString()) << int(colonne);

    // lignes[0] named the total until now; freeing the table must turn it into a number that names
    // no line.
    table.Liberer();
    EXPECT_EQ(table.Texte(lignes[0], C::Ressources), QString()) << "no line once the table is freed";
    EXPECT_TRUE(table.LignesAffichees(false).empty());
}

// Each total is found by its key among the lines made, each occurrence of the chronological
// presentation too: whatever the list, the presentation, the column order and the cursus column,
// the table's own orders find exactly one line for each such key (the one a search there would
// have answered), and the totals add up the lines below them.
TEST_F(TotauxCoursDeRessourceEssai, ChaqueTotalEtChaqueOccurrenceSontSeulsDeLeurCle)
{
    using CC = TypeParametreChoixColonneAffCoursDeRessource;
    // The courses share weeks, teachers and promotions, so several lines meet in one total, and a
    // wrong key would show as a duplicate or a lost sum.
    Cours(E::Pose, Lundi, V::Semaines(1, 4), {Durand, F.Promo});
    Cours(E::Pose, Mardi, V::Semaines(2, 6), {Durand, G1});
    Cours(E::Pose, Lundi + 4, V::Semaines(1, 3), {Martin, F.Promo, G1});
    Cours(E::Pose, Mardi + 4, V::Semaines(3, 5), {Durand, Martin, Sport});
    Cours(E::APoser, Lundi, V::Semaines(1, 2), {Martin, G1});
    struct Cas
    {
        const char* Nom;
        TypeGenreListe Liste;
        std::vector<uint32_t> Numeros;
        bool AvantMatiere;
        bool Cursus;
    };
    const Cas cas[] = {
        {"two teachers", TypeGenreListe::GL_Professeur, {Durand, Martin}, false, false},
        {"two teachers, other resources first, quotas", TypeGenreListe::GL_Professeur, {Durand, Martin}, true, true},
        {"folded promotion and its TD", TypeGenreListe::GL_Classe, {F.Promo}, false, false},
        {"folded promotion, other resources first", TypeGenreListe::GL_Classe, {F.Promo}, true, false},
        {"promotion and TD listed, cursus", TypeGenreListe::GL_Classe, {F.Promo, G1}, false, true},
        {"a student of the promotion and its TD", TypeGenreListe::GL_Eleve, {Alice}, false, false},
        {"a group", TypeGenreListe::GL_Groupe, {Sport}, false, false},
    };
    // Leaves out the out-of-count lines, whose hours the totals do not add either.
    const auto sommeDurees = [this](uint32_t ANiveau) {
        int64_t s = 0;
        for (const L& l : Lignes(ANiveau))
            if (!l.HorsDecompteHoraire)
                s += l.Duree;
        return s;
    };
    for (const Cas& c : cas)
        for (A presentation : {A::OrdreChronologique, A::CumulRessource}) {
            SCOPED_TRACE(std::string(c.Nom) + (presentation == A::CumulRessource ? ", cumulated" : ", chronological"));
            // The settings are all written on every turn, because those of the previous case are
            // still in force.
            Parametres->SetCoursDeRessColRessSecondAvantMatiere(c.AvantMatiere);
            Parametres->SetGenreAffichageCoursDeRessource(presentation);
            Parametres->SetChoixColonneAffCoursDeRessource(c.Cursus ? TypeParametresChoixColonneAffCoursDeRessource{CC::CACR_ColCursus}
                                                                    : TypeParametresChoixColonneAffCoursDeRessource{});
            ASSERT_TRUE(Construire(Contexte(c.Liste), c.Numeros, presentation));
            // Asked from the rule and not copied from the case, since the rule can overrule the
            // user's choice; the order searched below must be the one that suits the construction.
            const bool avant = RessourcesAvantMatiereCoursDeRessource(*Parametres, c.Liste);
            // Without week lines the sums below would all be 0 and their comparisons would prove
            // nothing.
            ASSERT_FALSE(Lignes(4).empty());
            for (uint32_t n : Table()->NumerosArticles()) {
                const L l = Table()->Get(n);
                if (l.Niveau < NiveauCoursDeRessourceSemaine) {
                    // TrouverNumeros gives the lines of a key as a list, so a result of just n
                    // shows that no second total was created for it.
                    EXPECT_EQ(Table()->IndexTotaux(avant)->TrouverNumeros(l), std::vector<uint32_t>{n}) << "level " << l.Niveau;
                } else if (presentation == A::OrdreChronologique) {
                    EXPECT_EQ(Table()->FIndexParRangRelRessourceMere_Niveau_Date_Place_NoCours->TrouverNumeros(l),
                              std::vector<uint32_t>{n});
                }
            }
            // Quota and contribution lines hold no hours, so they do not disturb the equality.
            EXPECT_EQ(sommeDurees(0), sommeDurees(4));
            if (presentation == A::CumulRessource) {
                // The levels in between exist only in the cumulated presentation. Comparing them
                // one step at a time makes a failure point to the level that lost or doubled
                // hours.
                EXPECT_EQ(sommeDurees(3), sommeDurees(4));
                EXPECT_EQ(sommeDurees(2), sommeDurees(3));
                EXPECT_EQ(sommeDurees(1), sommeDurees(2));
            }
        }
}

} // namespace
} // namespace orv
