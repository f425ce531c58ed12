// The weekly grid model over small bases built here: the week headers (dates, calendar numbers,
// the padlock of a locked week, the duration suffix), the week totals of a teacher's and a room's
// grid, the week colourings, the weeks a selection concerns, the weeks a move may not take and
// the weeks the diagnosis adds and removes.
#include "screens/planning/hebdo/InfoGrilleCoursEmploiHebdo.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/DiagnosticGrilleCours.h"
#include "grid/testing/GrilleStdEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using V = TBaseEssaiVide;

// A Monday-to-Friday base (20 places a day, 2 an hour, week 1 from Monday 31 August 2026) with a
// teacher and a room.
struct TBaseHebdo
{
    TBaseHebdo()
    {
        B.Base->ParametresTemps()->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        Prof = B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Hebdo"));
        Salle = B.Salle(QStringLiteral("S1"));
        Parametres = FairePossede<TParametresUtilisateur>(*B.Base);
        Parametres->SetAfficherSemainesCalendaires(false);
    }
    // A placed course of the teacher on Tuesday's row AHoraire, over those weeks.
    uint32_t CoursProf(TypeHoraire AHoraire, uint32_t ADuree, const TypeDomaine& ASemaines)
    {
        const uint32_t c = B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 20 + uint32_t(AHoraire), ADuree, ASemaines);
        B.RelationCours(c, Prof, ASemaines);
        return c;
    }
    Possede<TInfoCommuneGrilleCoursHebdo> Commune()
    {
        return FairePossede<TInfoCommuneGrilleCoursHebdo>(B.Base, TypeAbonnes{}, nullptr, Parametres.get());
    }
    static Possede<TInfoGrilleCoursEmploiHebdoNormal> Grille(TInfoCommuneGrilleCoursHebdo& ACommune,
                                                                      const TypeRessourceEx& ARessource,
                                                                      const TypeDomaine& ASemaines, bool ABlocs = true)
    {
        auto g = FairePossede<TInfoGrilleCoursEmploiHebdoNormal>(&ACommune);
        g->Vider();
        EXPECT_TRUE(g->Dimensionner({1, 2, 3, 4, 5}, {0}, {}, ACommune.FNbHorairesMaster, 0));
        g->SetRessourceGrille({ARessource}, ASemaines);
        if (ABlocs)
            g->RecalculerBlocs(false, false);
        return g;
    }

    V B;
    uint32_t Prof = 0, Salle = 0;
    Possede<TParametresUtilisateur> Parametres;
};

TInfoBloc* BlocDe(const TInfoGrille& AGrille, uint32_t ACours, int32_t ASemaine)
{
    for (TInfoBloc* b : AGrille.Blocs())
        if (b->InfoCours != nullptr && b->InfoCours->NumeroRef == ACours && b->Tranche == ASemaine)
            return b;
    return nullptr;
}

TEST(GrillesHebdo, UneTrancheParSemaineEtLesCoursDansLeursSemaines)
{
    TBaseHebdo f;
    const uint32_t c = f.CoursProf(2, 2, V::Semaines(2, 3));
    auto commune = f.Commune();
    EXPECT_EQ(commune->FNbPlagesMaster, 5);
    auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 4));
    EXPECT_EQ(g->Tranches(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(BlocDe(*g, c, 1), nullptr);
    ASSERT_NE(BlocDe(*g, c, 2), nullptr);
    ASSERT_NE(BlocDe(*g, c, 3), nullptr);
    const TypePosition& p = BlocDe(*g, c, 2)->InfoCours->Position;
    EXPECT_EQ(p.Plage, 2); // Tuesday
    EXPECT_EQ(p.HoraireDebut, 2);
    // The slice of a week holds that week; a set lacking one of the grid's weeks gives its weeks.
    EXPECT_EQ(g->GetDomaineTranche(3), V::Semaines(3, 3));
    EXPECT_TRUE(g->GetDomaineTranche(54).EstVide());
    EXPECT_EQ(g->GetTranchesDomaine(V::Semaines(2, 3)), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(g->GetTranchesDomaine(V::Semaines(1, 4)), (std::vector<int32_t>{-1}));
    EXPECT_EQ(g->GetDomaineConcerne(p), V::Semaines(2, 3));
    EXPECT_EQ(g->GetInfoPlageGrille(0), TJourOV::JourToStr(1, true, false, true));
    EXPECT_EQ(commune->GetInfoPlage(5), TJourOV::JourToStr(5, true, false, true));
}

TEST(GrillesHebdo, EntetesDesSemaines)
{
    struct Cas
    {
        const char* Nom;
        bool Calendaires;
        bool Verrouillee;
        int32_t Semaine;
        const char* Court;
        const char* Long;
    };
    // Week 1 runs from Monday 31 August to Friday 4 September 2026 (calendar week 36); week 6
    // from 5 to 9 October (calendar week 41).
    const Cas cas[] = {
        {"rang", false, false, 1, "1", "Semaine 1 (du 31/08/2026 au 04/09/2026)"},
        {"calendaire", true, false, 1, "36", "Semaine 36 (du 31/08/2026 au 04/09/2026)"},
        {"verrouillée", false, true, 6, "6", "Semaine 6 (du 05/10/2026 au 09/10/2026)"},
        {"verrouillée calendaire", true, true, 6, "41", "Semaine 41 (du 05/10/2026 au 09/10/2026)"},
    };
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{QStringLiteral("SupConstSemaine1"), QStringLiteral("Semaine")},
                           {QStringLiteral("SupConstDuDate"), QStringLiteral("du")},
                           {QStringLiteral("SupConstAuDate"), QStringLiteral("au")}}));
    for (const Cas& c : cas) {
        TBaseHebdo f;
        f.Parametres->SetAfficherSemainesCalendaires(c.Calendaires);
        if (c.Verrouillee)
            f.B.Base->ParametresTemps()->SetDomaineVerrouillage(V::Semaines(uint32_t(c.Semaine), uint32_t(c.Semaine)));
        auto commune = f.Commune();
        const TypeInfoTranche info = commune->GetInfoTranche(c.Semaine);
        EXPECT_EQ(info.TexteCourt, QString::fromUtf8(c.Court)) << c.Nom;
        EXPECT_EQ(info.TexteLong, QString::fromUtf8(c.Long)) << c.Nom;
        EXPECT_EQ(info.AlignementSiHorizontal, Qt::AlignRight) << c.Nom;
        EXPECT_EQ(info.NomIcone, c.Verrouillee ? QStringLiteral("VerrouPeriodeActiveGris") : QString()) << c.Nom;
        // The same header through the grid, without durations.
        auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(uint32_t(c.Semaine), uint32_t(c.Semaine)));
        EXPECT_EQ(g->GetInfoTrancheGrille(0).TexteCourt, QString::fromUtf8(c.Court)) << c.Nom;
    }
}

TEST(GrillesHebdo, UneSemaineVerrouilleeQuitteLesSemainesDeChaqueCoursDiagnostique)
{
    TBaseHebdo f;
    f.B.Base->ParametresTemps()->SetDomaineVerrouillage(V::SemainesDe({3, 7}));
    // A mobile course to place needing two weeks among five (its trial position holds four).
    const uint32_t mobile = f.B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, V::Semaines(1, 5));
    TypeCours c;
    ASSERT_TRUE(f.B.Base->XiCours()->TryGet(mobile, c));
    c.CoursMobile = true;
    c.NombreSemaines = 2;
    c.DomaineCours = V::SemainesDe({1});
    f.B.Base->XiCours()->ModifierCS(mobile, c);
    const uint32_t fixe = f.CoursProf(1, 2, V::Semaines(1, 2));
    auto commune = f.Commune();
    auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 8));

    std::vector<int32_t> plus, moins;
    TypePosition p;
    ConstruirePosition(p, {1, 2, 4, 5}, 2, 0, 2, Couloir(0));
    Possede<TInfoCours> infoMobile = g->CreerInfoCours(mobile, p);
    commune->ImposerTranchesSuppDiagnostic(infoMobile.get(), plus, moins);
    EXPECT_EQ(plus, (std::vector<int32_t>{2, 3, 4, 5})); // potential less its own weeks
    EXPECT_EQ(moins, (std::vector<int32_t>{3, 4, 5, 7})); // beyond its two weeks, then the locked ones

    ConstruirePosition(p, {1, 2}, 2, 1, 2, Couloir(0));
    Possede<TInfoCours> infoFixe = g->CreerInfoCours(fixe, p);
    commune->ImposerTranchesSuppDiagnostic(infoFixe.get(), plus, moins);
    EXPECT_TRUE(plus.empty());
    EXPECT_EQ(moins, (std::vector<int32_t>{3, 7}));
}

TEST(GrillesHebdo, DureesDesSemaines)
{
    TBaseHebdo f;
    f.Parametres->SetAffichageDureePlanningHebdommadaire(true);
    // Week 1: 2 + 3 places; week 2: 2 places; week 3: nothing.
    f.CoursProf(0, 2, V::Semaines(1, 2));
    f.CoursProf(4, 3, V::Semaines(1, 1));
    // The room is booked twice by one course in week 1, once in week 2.
    const uint32_t salle = f.CoursProf(10, 2, V::Semaines(1, 2));
    f.B.RelationCours(salle, f.Salle, V::Semaines(1, 2));
    f.B.RelationCours(salle, f.Salle, V::Semaines(1, 1));
    auto commune = f.Commune();

    struct Cas
    {
        const char* Nom;
        TypeRessourceEx Ressource;
        uint32_t Semaine1, Semaine2, Semaine3;
        const char* Suffixe1;
        const char* Suffixe3;
    };
    const Cas cas[] = {
        // A teacher's block counts once: 2 + 3 + 2 places.
        {"professeur", test::Prof(f.Prof), 7, 4, 0, " [3h30]", "   [  -  ]"},
        // A room booked twice in a week counts twice.
        {"salle", test::Salle(f.Salle), 4, 2, 0, " [2h00]", "   [  -  ]"},
    };
    for (const Cas& c : cas) {
        auto g = TBaseHebdo::Grille(*commune, c.Ressource, V::Semaines(1, 3));
        uint32_t d1 = 0, d2 = 0, d3 = 99;
        ASSERT_TRUE(g->DureeSemaine(1, d1)) << c.Nom;
        ASSERT_TRUE(g->DureeSemaine(2, d2)) << c.Nom;
        ASSERT_TRUE(g->DureeSemaine(3, d3)) << c.Nom;
        EXPECT_EQ(d1, c.Semaine1) << c.Nom;
        EXPECT_EQ(d2, c.Semaine2) << c.Nom;
        EXPECT_EQ(d3, c.Semaine3) << c.Nom;
        EXPECT_EQ(g->GetInfoTrancheGrille(0).TexteCourt, QStringLiteral("1") + QString::fromUtf8(c.Suffixe1)) << c.Nom;
        EXPECT_TRUE(g->GetInfoTrancheGrille(0).TexteLong.endsWith(QString::fromUtf8(c.Suffixe1))) << c.Nom;
        EXPECT_EQ(g->GetInfoTrancheGrille(2).TexteCourt, QStringLiteral("3") + QString::fromUtf8(c.Suffixe3)) << c.Nom;
    }
    // Before the blocks are counted a week has no total, and no suffix.
    auto sansBlocs = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 3), false);
    uint32_t d = 0;
    EXPECT_FALSE(sansBlocs->DureeSemaine(1, d));
    EXPECT_EQ(sansBlocs->GetInfoTrancheGrille(0).TexteCourt, QStringLiteral("1"));
    // Without the user's setting, no suffix at all.
    f.Parametres->SetAffichageDureePlanningHebdommadaire(false);
    auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 3));
    EXPECT_EQ(g->GetInfoTrancheGrille(0).TexteCourt, QStringLiteral("1"));
}

TEST(GrillesHebdo, ChaqueSemaineASesIndisponibilites)
{
    TBaseHebdo f;
    // Tuesday row 3 unavailable in week 2 only.
    TypeDisponibiliteRessource d;
    f.B.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
    d.NumeroRessource = f.Prof;
    d.PlaceDebut = 20 + 3;
    d.PlaceFin = 20 + 3;
    d.DomaineDisponibilite = V::Semaines(2, 2);
    d.Genre = TypeGenreDisponibilite::GRDisponibilite;
    f.B.Base->XiDisponibiliteRessource()->CreerCS(d);
    auto commune = f.Commune();
    auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 3));
    const auto code = [&](int32_t ASemaine, TypeHoraire AHoraire) {
        TypeCelluleMaster c;
        c.Tranche = ASemaine;
        c.Plage = 2;
        c.Horaire = AHoraire;
        return g->GetIndispo(c);
    };
    // Unavailable on every week of its own week's grid, not in the others.
    EXPECT_EQ(code(2, 3), cIndispoPeriodeTotale);
    EXPECT_EQ(code(1, 3), -1);
    EXPECT_EQ(code(3, 3), -1);
    EXPECT_EQ(code(2, 4), -1);
    // A week the grid does not show has no colouring.
    EXPECT_EQ(code(9, 3), -1);
}

TEST(GrillesHebdo, SemainesDeLaSelection)
{
    TBaseHebdo f;
    const uint32_t a = f.CoursProf(0, 2, V::Semaines(1, 3));
    const uint32_t b = f.CoursProf(6, 2, V::Semaines(2, 2));
    auto commune = f.Commune();
    auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 4));
    const TypeDomaine defaut = V::Semaines(1, 4);
    const auto selectionner = [&](std::vector<std::pair<uint32_t, int32_t>> ABlocs) {
        (void)commune->DeselectionnerTousBlocs();
        for (const auto& [cours, semaine] : ABlocs) {
            TInfoBloc* bloc = BlocDe(*g, cours, semaine);
            EXPECT_NE(bloc, nullptr);
            if (bloc != nullptr)
                bloc->Marquer(TypeMarqueBloc::cBlocSelectionne);
        }
        return commune->GetDomaineSelection(defaut);
    };
    // Locked weeks are kept in the default weeks.
    f.B.Base->ParametresTemps()->SetDomaineVerrouillage(V::Semaines(4, 4));
    EXPECT_EQ(selectionner({}), defaut);
    EXPECT_EQ(selectionner({{a, 1}, {b, 2}}), defaut);              // two courses
    EXPECT_EQ(selectionner({{a, 1}, {a, 2}, {a, 3}}), defaut);      // every week of the course
    EXPECT_EQ(selectionner({{a, 2}}), V::Semaines(2, 2));           // one week of three
    EXPECT_EQ(selectionner({{a, 1}, {a, 3}}), V::SemainesDe({1, 3})); // two weeks of three
    EXPECT_EQ(selectionner({{b, 2}}), V::Semaines(2, 2));           // a one-week course
}

TEST(GrillesHebdo, LeDiagnosticEvalueChaqueSemaineDeLaGrille)
{
    // Course a over weeks 1 to 3; the grid shows weeks 1 to 4. A course grid over the same weeks
    // would leave out the locked weeks and the course's weeks outside the selection; the weekly
    // grid evaluates every week it shows, whatever is locked or selected.
    struct Cas
    {
        const char* Nom;
        TypeDomaine Verrouillees;
        std::vector<int32_t> SemainesSelectionnees;
        TypeDomaine SansRedefinition;
    };
    const Cas cas[] = {
        {"rien de verrouillé ni sélectionné", DomaineVide, {}, V::Semaines(1, 4)},
        {"une semaine verrouillée", V::SemainesDe({2}), {}, V::SemainesDe({1, 3, 4})},
        {"une semaine du cours sélectionnée", DomaineVide, {2}, V::SemainesDe({2, 4})},
        {"verrouillée et sélectionnée", V::SemainesDe({4}), {1}, V::SemainesDe({1})},
    };
    for (const Cas& c : cas) {
        TBaseHebdo f;
        const uint32_t a = f.CoursProf(0, 2, V::Semaines(1, 3));
        f.B.Base->ParametresTemps()->SetDomaineVerrouillage(c.Verrouillees);
        auto commune = f.Commune();
        auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 4));
        for (int32_t s : c.SemainesSelectionnees) {
            TInfoBloc* bloc = BlocDe(*g, a, s);
            ASSERT_NE(bloc, nullptr) << c.Nom;
            bloc->Marquer(TypeMarqueBloc::cBlocSelectionne);
        }
        TInfoBloc* bloc = BlocDe(*g, a, 1);
        ASSERT_NE(bloc, nullptr) << c.Nom;
        const TDiagnosticGrilleCours d(g.get());
        EXPECT_EQ(d.DomaineAEvaluer(bloc->InfoCours), V::Semaines(1, 4)) << c.Nom;
        EXPECT_EQ(g->TInfoGrilleCoursEmploi::GetDomaineEvaluation(g->GetDomaineGrille(), bloc->InfoCours),
                  c.SansRedefinition)
            << c.Nom;
        EXPECT_EQ(g->GetDomaineEvaluation(V::SemainesDe({2, 9}), bloc->InfoCours), V::SemainesDe({2, 9})) << c.Nom;
    }
}

TEST(GrillesHebdo, SemainesNonPlacablesPourLeCoursDeplace)
{
    TBaseHebdo f;
    const uint32_t a = f.CoursProf(0, 2, V::SemainesDe({1, 3}));
    // A parent with two children: the first on week 1, the second on week 2.
    const uint32_t pere = f.B.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 20, 2, V::Semaines(1, 2));
    const uint32_t fils1 = f.CoursProf(8, 2, V::Semaines(1, 1));
    const uint32_t fils2 = f.CoursProf(8, 2, V::Semaines(2, 2));
    for (uint32_t fils : {fils1, fils2}) {
        TypeCours c;
        ASSERT_TRUE(f.B.Base->XiCours()->TryGet(fils, c));
        c.ParenteCours = TypeParenteCours::CoursFils;
        f.B.Base->XiCours()->ModifierCS(fils, c);
        f.B.Parente(pere, fils);
    }
    auto commune = f.Commune();
    auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 4));
    const auto deplacer = [&](uint32_t ACours, int32_t ASemaine) {
        TInfoBloc* bloc = BlocDe(*g, ACours, ASemaine);
        EXPECT_NE(bloc, nullptr);
        auto m = FairePossede<TMarqueur>(bloc->InfoCours->Position);
        m->InfoCours = bloc->InfoCours;
        commune->SetMarqueurDeplacement(std::move(m));
    };
    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        int32_t Origine, Cible;
        bool NonPlacable;
    };
    const Cas cas[] = {
        {"semaine déjà prise", a, 1, 3, true},
        {"semaine libre", a, 1, 2, false},
        {"même semaine, sans diagnostic", a, 1, 1, false},
        {"semaine d'un frère", fils1, 1, 2, true},
        {"semaine libre d'un fils", fils1, 1, 4, false},
    };
    for (const Cas& c : cas) {
        deplacer(c.Cours, c.Origine);
        EXPECT_EQ(commune->EstSemaineNonPlacable(c.Cible, c.Origine), c.NonPlacable) << c.Nom;
    }
    // A week change is allowed towards the marker's weeks, or for a single-week marker.
    deplacer(a, 1);
    TMarqueur* m = commune->MarqueurDeplacement();
    EXPECT_EQ(g->ValiderChangementTranche({}, 1, m, 3), TypeChangementTranche::cTrancheAutoriser);
    EXPECT_EQ(g->ValiderChangementTranche({}, 1, m, 2), TypeChangementTranche::cTrancheBloquer);
    m->MonoTranche = 1;
    EXPECT_EQ(g->ValiderChangementTranche({}, 1, m, 2), TypeChangementTranche::cTrancheAutoriser);
    EXPECT_EQ(g->ValiderChangementTranche({}, 1, nullptr, 1), TypeChangementTranche::cTrancheBloquer);
    EXPECT_TRUE(g->AutoriserCreationManuelle(m->PositionFixe));
}

TEST(GrillesHebdo, LaSelectionSuitLaRecommandationSaufOptionDeveloppeur)
{
    const TypeOptionsDebug avant = OptionsDebug();
    TBaseHebdo f;
    auto commune = f.Commune();
    OptionsDebug().GrillesHebdoSelectionnentGabaritsCustom = false;
    EXPECT_TRUE(commune->SynchroniserSelectionSurRecommandation());
    OptionsDebug().GrillesHebdoSelectionnentGabaritsCustom = true;
    EXPECT_FALSE(commune->SynchroniserSelectionSurRecommandation());
    OptionsDebug() = avant;
    // Without a diagnosis nothing is recommended, and the selection follows.
    const uint32_t a = f.CoursProf(0, 2, V::Semaines(1, 3));
    auto g = TBaseHebdo::Grille(*commune, test::Prof(f.Prof), V::Semaines(1, 4));
    TInfoBloc* bloc = BlocDe(*g, a, 1);
    ASSERT_NE(bloc, nullptr);
    auto m = FairePossede<TMarqueur>(bloc->InfoCours->Position);
    m->InfoCours = bloc->InfoCours;
    m->TranchesRecommandees.Ajouter(2);
    commune->SetMarqueurDeplacement(std::move(m));
    commune->DoRecalculerSelection();
    EXPECT_EQ(commune->MarqueurDeplacement()->TranchesRecommandees.Count(), 0);
    EXPECT_EQ(commune->MarqueurDeplacement()->TranchesSelectionnees.Count(), 0);
}

} // namespace
} // namespace orv
