/*
 * Runs the week-set editor against a fake service, fake dialogs and a fake widget, and checks
 * three traces: the questions and messages shown, the service operations called, and the editor's
 * own state. A test lays courses in the test base, puts them on the sheet, describes a widget row
 * or a prepared change, then drives the editor. Dialog texts are recorded with a prefix, Q: for a
 * question and I: for an information, and the service keeps a journal of its calls. Row edits go
 * through memorise, change, apply in that order; other tests enter directly with a finished row
 * state or a change parameter. The answer 6 stands for Yes and 7 for No throughout.
 */
#include "editing/semaines/EditionSemainesCours.h"

#include "business/rubriques/Rubrique.h"
#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "operations/testing/OperationsCoursEssai.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

// The widget's rows by kind (rows 1 to 4), the sheet window's rubric selection, and the user's
// display weeks written into the operations' fake settings.
class TEnvironnementSemainesEssai : public IMondeSemainesCours
{
public:
    // Keeps a reference to the settings, not a copy, so display weeks written through this object
    // are seen by the operations context built on the same settings.
    explicit TEnvironnementSemainesEssai(test::TParametresOperationsCoursEssai& AParametres)
        : FParametres(AParametres)
    {
    }
    // The rank of a row is its kind, which lets the tests index Lignes directly with a GED_
    // constant. Kinds outside 1 to 4 have no row: 0 or 9 gives -1.
    int32_t RangLigne(uint8_t AGenre) const override { return AGenre >= 1 && AGenre <= 4 ? AGenre : -1; }
    // A row that no test has described is reported as unreadable, and AEtat is then left
    // untouched.
    bool LireLigne(int32_t ARang, TypeEtatLigneDomaine& AEtat) const override
    {
        const auto it = Lignes.find(ARang);
        if (it == Lignes.end())
            return false;
        AEtat = it->second;
        return true;
    }
    // The map's operator[] creates a missing row, so a write by the editor leaves an entry even
    // where the test described none. The display-weeks test relies on this to prove that no such
    // write took place.
    void DefinirValeurLigne(int32_t ARang, int32_t AValeur) override { Lignes[ARang].Valeur = AValeur; }
    void DefinirDomaineLigne(int32_t ARang, const TypeDomaine& ADomaine) override
    {
        Lignes[ARang].DomaineSaisi = ADomaine;
    }
    // Read from the current base at each call, so a dragged place always counts as "not placed"
    // here.
    uint32_t PlaceDrag() const override { return BaseOVCourante().ParametresTemps()->NONPLACE(); }
    void ForcerMiseAJourDomaines() override { ++Rechargements; }
    bool DroitAccesSallesDesCoursProteges() const override { return true; }
    void DefinirDomaineAffichage(const TypeDomaine& ADomaine) override { FParametres.Affichage = ADomaine; }
    std::vector<uint32_t> RubriquesSelectionnees() const override { return Rubriques; }
    bool FenetreFicheCoursVisible() const override { return true; }
    bool EstAffichagePlanningHebdo() const override { return false; }
    bool EstAffichageGrilleEmploiDuTemps() const override { return false; }
    void MarquerRessourcesAActualiser() override {}
    void ActualiserExtractionApresChangementDomaine(const QString&) override { ++Extractions; }

    std::map<int32_t, TypeEtatLigneDomaine> Lignes;
    std::vector<uint32_t> Rubriques;
    int Rechargements = 0, Extractions = 0;

private:
    test::TParametresOperationsCoursEssai& FParametres;
};

// Notes the display weeks the event carried.
struct TAbonneDomaine
{
    // The values are copied in order of arrival, so a test can compare the whole sequence of
    // notifications, repeats included.
    void SurDomaine(const TypeDomaine& ADomaine) { Recus.push_back(ADomaine); }
    std::vector<TypeDomaine> Recus;
};

// Shared world of the tests: one test base, one fake service and one sheet, with an editor wired
// to them. googletest builds a new fixture for each test, so journals, texts and rows never pass
// from one test to the next; cases looped inside a single test must clear them themselves.
class EditionSemainesCoursEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(M.Cles);
        // Each key is loaded as its own text, so the expected messages below are written with keys
        // and do not depend on a translation. A failed ASSERT here stops the test before its body
        // runs.
        ASSERT_TRUE(test::ChargerClesCommeTextes(
            M.Traductions,
            {"SupAffDomaineOrvanelVa", "SupAffDomaineOrvanelVaRemplacer", "SupAffDomaineAjouterUneSeanceNonPlacee",
             "SupAffDomaineAjouterDesSeancesNonPlacees", "SupConstConfirmez-vous_cette_modification_?6",
             "SupAffDomaineAucunCoursAModifier", "SupAffDomaineNbSeancesEntre", "SupAffDomainePasvaleurInferieure",
             "SupAffCoursCoursModifies", "SupAffCoursCoursSupprimes", "SupAffCoursAucunCoursEtreModifie"}));
    }

    // Lays a simple course on ASemaines and gives the same weeks to the resource Petit. APotentiel
    // is set apart: with weeks 1 to 3 laid and 1 to 10 potential, the number of lessons can grow
    // beyond those already laid; with equal domains there is no such room.
    uint32_t CoursPose(const TypeDomaine& ASemaines, const TypeDomaine& APotentiel)
    {
        const uint32_t c = M.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 1, ASemaines);
        // The change is made on a local copy, so ModifierCS must write it back or the base would
        // keep the old potential weeks.
        TypeCours k = M.Base.Base->XiCours()->Get(c);
        k.DomainePotentiel = APotentiel;
        M.Base.Base->XiCours()->ModifierCS(c, k);
        M.Base.RelationCours(c, M.Base.Petit, ASemaines);
        return c;
    }
    // Resets the sheet before adding, so a second call in the same test replaces its courses
    // instead of piling them up.
    void Fiche(const std::vector<uint32_t>& ACours)
    {
        M.Ops.Fiche.Reinitialiser(DomainePlein);
        M.Ops.Fiche.AjouterLesCours(ACours);
    }
    // Keeps the recorded questions only, in the order asked, and drops the two characters of the
    // prefix so that tests compare the bare message.
    QStringList Questions() const
    {
        QStringList q;
        for (const QString& t : M.Ops.Dialogues.Textes)
            if (t.startsWith(QStringLiteral("Q:")))
                q << t.mid(2);
        return q;
    }
    QStringList Operations() const { return M.Services.Cours->Operations(); }
    // A mobile child to place on weeks 1 and 2 of a parent of six lessons: adding week 3 makes
    // the parent cumulable (first question) and leaves one lesson unplaced (second question).
    uint32_t FilsMobileAGrouperEnCumul()
    {
        // Reads a copy of the course, lets the caller change it and stores it again; without the
        // last step the change would be lost with the copy.
        const auto modifier = [&](uint32_t ACours, const std::function<void(TypeCours&)>& AChangement) {
            TypeCours c = M.Base.Base->XiCours()->Get(ACours);
            AChangement(c);
            M.Base.Base->XiCours()->ModifierCS(ACours, c);
        };
        // The parent covers weeks 1 to 6, the children 1 to 2 and 4 to 6, so week 3 is the only
        // one no child holds. That is the week the tests add to the first child.
        const uint32_t pere = M.Base.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 6));
        const uint32_t fils = M.Base.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 2));
        const uint32_t frere = M.Base.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 1, B::Semaines(4, 6));
        M.Base.Parente(pere, fils);
        M.Base.Parente(pere, frere);
        for (uint32_t c : {pere, fils, frere})
            modifier(c, [](TypeCours& k) { k.CoursMobile = true; });
        // The parent's own weeks are emptied while its count stays at 6, so its number of lessons
        // no longer follows from a set of weeks.
        modifier(pere, [](TypeCours& k) {
            k.NombreSemaines = 6;
            k.DomaineCours = TypeDomaine();
        });
        // Week 3 must be among the child's potential weeks, although it is not among its current
        // ones.
        modifier(fils, [](TypeCours& k) { k.DomainePotentiel = B::Semaines(1, 3); });
        return fils;
    }

    // The order of these three members matters: Env and Edition keep references into M, and
    // Edition also refers to Env. Members are built in this order and destroyed in reverse, so
    // each reference stays valid for as long as it is held.
    test::TMondeOperationsCoursEssai M;
    TEnvironnementSemainesEssai Env{M.Ops.Parametres};
    TEditionSemainesCours Edition{M.Ops.Contexte, Env};
};

// Ending an edit whose row is the same as when it was memorised asks nothing and sends nothing,
// but it must still reset the kind. An unknown row follows the same path: rank 9 gives the kind
// GED_Inconnu, then GED_Aucun once the edit ends.
TEST_F(EditionSemainesCoursEssai, UneEditionSansChangementRemetLeGenre)
{
    const uint32_t c = CoursPose(B::Semaines(1, 10), B::Semaines(1, 10));
    Fiche({c});
    Env.Lignes[GED_Cours] = {B::Semaines(1, 10), {}, DomainePlein, 10, 10, -1, true, true, false};
    Edition.MemoriserEtatEditionDomaine(GED_Cours);
    EXPECT_EQ(Edition.GenreEditionDomaine(), GED_Cours);
    Edition.AppliquerEditionDomaineCours();
    EXPECT_EQ(Edition.GenreEditionDomaine(), GED_Aucun);
    EXPECT_TRUE(M.Ops.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(Operations().isEmpty());
    // A row of no kind.
    Edition.MemoriserEtatEditionDomaine(9);
    EXPECT_EQ(Edition.GenreEditionDomaine(), GED_Inconnu);
    Edition.AppliquerEditionDomaineCours();
    EXPECT_EQ(Edition.GenreEditionDomaine(), GED_Aucun);
}

// The row is not touched between the two calls; the greyed weeks 5 and 6 present at the start are
// enough to make the edit count as a change. The single question proves that it was not dropped as
// unchanged.
TEST_F(EditionSemainesCoursEssai, LesSemainesGriseesCommencantComptentToujoursCommeChangement)
{
    const uint32_t c = CoursPose(B::Semaines(1, 10), B::Semaines(1, 10));
    Fiche({c});
    Env.Lignes[GED_Cours] = {B::Semaines(1, 10), B::Semaines(5, 6), DomainePlein, 10, 10, -1, true, false, false};
    Edition.MemoriserEtatEditionDomaine(GED_Cours);
    Edition.AppliquerEditionDomaineCours();
    EXPECT_EQ(Edition.GenreEditionDomaine(), GED_Aucun);
    // The change went as far as its confirmation.
    EXPECT_EQ(Questions().size(), 1);
}

TEST_F(EditionSemainesCoursEssai, UnNombreRefuseNeTermineRien)
{
    const uint32_t c = CoursPose(B::Semaines(1, 3), B::Semaines(1, 10));
    Fiche({c});
    Env.Lignes[GED_Cours] = {B::Semaines(1, 3), {}, DomainePlein, 3, 1, -1, false, true, false};
    Edition.MemoriserEtatEditionDomaine(GED_Cours);
    Env.Lignes[GED_Cours].Valeur = 1;
    Edition.SignalerValeurHorsIntervalle(GED_Cours);
    EXPECT_TRUE(Edition.SaisieRefusee());
    ASSERT_EQ(M.Ops.Dialogues.Textes.size(), 1);
    EXPECT_TRUE(M.Ops.Dialogues.Textes.front().startsWith(QStringLiteral("I:")));
    // The row now holds 1 where 3 was memorised, which would otherwise be a change. Since the
    // entry was refused, ending the edit only resets the kind: no second message and no service
    // call.
    Edition.AppliquerEditionDomaineCours();
    EXPECT_EQ(M.Ops.Dialogues.Textes.size(), 1);
    EXPECT_TRUE(Operations().isEmpty());
    EXPECT_EQ(Edition.GenreEditionDomaine(), GED_Aucun);
}

TEST_F(EditionSemainesCoursEssai, LibelleSelonLeNombreDeSeancesAjoutees)
{
    struct Cas
    {
        int32_t Nouveau;
        const char* Cle;
    };
    // Both cases start from 3 lessons. A new number of 4 adds one and takes the singular label; 5
    // adds two and takes the plural one.
    for (const Cas& cas : {Cas{4, "SupAffDomaineAjouterUneSeanceNonPlacee"}, Cas{5, "SupAffDomaineAjouterDesSeancesNonPlacees"}}) {
        SCOPED_TRACE(cas.Nouveau);
        // The fixture is shared by both passes, so the texts of the first would otherwise be
        // counted in the second.
        M.Ops.Dialogues.Textes.clear();
        const uint32_t c = CoursPose(B::Semaines(1, 3), B::Semaines(1, 10));
        Fiche({c});
        TypeEtatLigneDomaine etat{B::Semaines(1, 3), {}, DomainePlein, cas.Nouveau, 3, -1, false, true, false};
        uint8_t genre = GED_Cours;
        M.Ops.Dialogues.Reponse = 7;
        // The user answers No, hence false; the kind passed by reference is back to GED_Aucun even
        // so.
        EXPECT_FALSE(Edition.AppliquerModificationDomaine(true, genre, etat, BaseOVCourante().ParametresTemps()->NONPLACE()));
        EXPECT_EQ(genre, GED_Aucun);
        const QStringList q = Questions();
        ASSERT_EQ(q.size(), 1);
        EXPECT_EQ(q.front(), QStringLiteral("SupAffDomaineOrvanelVa ") + QString::fromUtf8(cas.Cle)
                                 + QStringLiteral("\r\nSupConstConfirmez-vous_cette_modification_?6"));
        EXPECT_FALSE(Operations().contains(QStringLiteral("ModifierDomainesTableau")));
    }
}

// Answers the questions in turn from a list (then No).
struct TDialoguesSuccessifsEssai : test::TDialoguesOperationsCoursEssai
{
    // Each question uses up one answer, from the front. An unexpected extra question finds the
    // list empty and gets a No, so it shows both in the recorded texts and in the result.
    int32_t QuestionOuiNon(const QString& AMessage, const QString& ATitre) override
    {
        Textes << QStringLiteral("Q:") + AMessage;
        if (Reponses.empty())
            return 7;
        const int32_t r = Reponses.front();
        Reponses.erase(Reponses.begin());
        return r;
    }
    std::vector<int32_t> Reponses;
};

// A No to either question leaves every course as it was: the course to delete stays, no
// placement property changes, and no summary counts anything.
TEST_F(EditionSemainesCoursEssai, UnNonAUneQuestionNeChangeAucunCours)
{
    const uint32_t nonPlace = BaseOVCourante().ParametresTemps()->NONPLACE();
    // A to place on weeks 1 to 4; B placed on weeks 5 and 6 only: taking weeks 5 and 6 away
    // deletes B (one question).
    const uint32_t a = M.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 4));
    M.Base.RelationCours(a, M.Base.Petit, B::Semaines(1, 4));
    const uint32_t b = CoursPose(B::Semaines(5, 6), B::Semaines(5, 6));
    const uint32_t fils = FilsMobileAGrouperEnCumul();

    // Taking weeks 5 and 6 away leaves B with nothing, while A keeps its weeks 1 to 4. The
    // expected operations therefore hold a deletion for B followed by a change of weeks, whereas a
    // sheet made only of courses like B gives the deletion alone.
    TypeParamModifExistenceCours suppression;
    suppression.Initialiser();
    suppression.DCAEnlever = B::Semaines(5, 6);
    suppression.PlaceFutur = nonPlace;
    TypeParamModifExistenceCours cumul;
    cumul.Initialiser();
    cumul.DCAAjouter = B::Semaines(3, 3);
    cumul.PlaceFutur = nonPlace;

    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Fiche;
        TypeParamModifExistenceCours Param;
        std::vector<int32_t> Reponses;
        int Questions;
        bool Resultat;
        QStringList Operations;
    };
    // The cumul cases need two answers. With 6 then 7 the first Yes must not already have sent the
    // placement properties: the expected list is empty, which shows that all questions come before
    // the first call.
    const std::vector<Cas> cas = {
        {"non à la suppression", {a, b}, suppression, {7}, 1, false, {}},
        {"oui à la suppression", {a, b}, suppression, {6}, 1, true,
         {QStringLiteral("SupprimerTableau"), QStringLiteral("ModifierDomainesTableau")}},
        {"non aux conséquences", {fils}, cumul, {6, 7}, 2, false, {}},
        {"oui aux deux", {fils}, cumul, {6, 6}, 2, true,
         {QStringLiteral("ModifierProprietesPlacementTableau"), QStringLiteral("ModifierDomainesTableau")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Fiche(c.Fiche);
        TDialoguesSuccessifsEssai dialogues;
        dialogues.Reponses = c.Reponses;
        // The fixture's editor is tied to the dialogs of M.Ops, which give one fixed answer. A
        // context and an editor are built here around the scripted dialogs, declared after them
        // because they hold references to them.
        TContexteOperationsCours contexte{M.Ops.Parametres, dialogues, M.Ops.Ecrans, M.Ops.Tri, &M.Ops.Fiche};
        TEditionSemainesCours edition{contexte, Env};
        M.Services.Cours->Journal.clear();
        // The editor takes the parameter by non-const reference, so each case hands over a copy
        // and the table stays as written.
        TypeParamModifExistenceCours p = c.Param;
        EXPECT_EQ(edition.ModifierDomainesCoursFiche(p), c.Resultat);
        int questions = 0;
        for (const QString& t : dialogues.Textes)
            questions += t.startsWith(QStringLiteral("Q:")) ? 1 : 0;
        EXPECT_EQ(questions, c.Questions) << dialogues.Textes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(M.Services.Cours->Operations(), c.Operations);
    }
}

// The service refuses to make the parent cumulable: the week change goes on, and the refusal's
// reason is told once.
TEST_F(EditionSemainesCoursEssai, UnRefusDesProprietesDePlacementEstDitUneFois)
{
    const uint32_t fils = FilsMobileAGrouperEnCumul();
    Fiche({fils});
    TypeParamModifExistenceCours p;
    p.Initialiser();
    p.DCAAjouter = B::Semaines(3, 3);
    p.PlaceFutur = BaseOVCourante().ParametresTemps()->NONPLACE();
    TDialoguesSuccessifsEssai dialogues;
    dialogues.Reponses = {6, 6};
    TContexteOperationsCours contexte{M.Ops.Parametres, dialogues, M.Ops.Ecrans, M.Ops.Tri, &M.Ops.Fiche};
    TEditionSemainesCours edition{contexte, Env};
    // Only the named operation is refused; the change of weeks that follows is left to succeed.
    // The refused call still appears in the journal, which is why both operations are expected
    // below.
    M.Services.Cours->Levee = test::TypeLevee::RefusDroits;
    M.Services.Cours->OperationLevee = QStringLiteral("ModifierProprietesPlacementTableau");
    EXPECT_TRUE(edition.ModifierDomainesCoursFiche(p));
    M.Services.Cours->Levee = test::TypeLevee::Aucune;
    M.Services.Cours->OperationLevee.clear();
    EXPECT_EQ(Operations(), (QStringList{QStringLiteral("ModifierProprietesPlacementTableau"),
                                         QStringLiteral("ModifierDomainesTableau")}));
    const QString raison = CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage();
    // The filter matches the reason anywhere inside a text, so it is found even when other lines
    // surround it. A size of 1 rules out both a silent refusal and one told twice.
    EXPECT_EQ(dialogues.Textes.filter(raison).size(), 1) << dialogues.Textes.join(QLatin1Char('|')).toStdString();
}

// Drives the edit through the interface that the course operations use, in its required order:
// start the edit, read the value and its bounds, set the new number, end the edit. Going from 3 to
// 4 adds one lesson, hence the singular label, and the Yes lets exactly one change of weeks
// through.
TEST_F(EditionSemainesCoursEssai, LeNombreDeSeancesParCommande)
{
    const uint32_t c = CoursPose(B::Semaines(1, 3), B::Semaines(1, 10));
    Fiche({c});
    // The row does not offer its number: the command edits it all the same.
    Env.Lignes[GED_Cours] = {B::Semaines(1, 3), {}, DomainePlein, 3, 3, 20, true, false, false};
    M.Ops.Dialogues.Reponse = 6;
    IEditionSemainesCours& editeur = Edition;
    editeur.MettreEnEdition();
    EXPECT_EQ(editeur.Valeur(), 3);
    EXPECT_EQ(editeur.Maximum(), 20);
    editeur.Definir(c, 4);
    editeur.TerminerEdition();
    const QStringList q = Questions();
    ASSERT_EQ(q.size(), 1);
    EXPECT_TRUE(q.front().contains(QStringLiteral("SupAffDomaineAjouterUneSeanceNonPlacee")));
    EXPECT_EQ(Operations(), QStringList{QStringLiteral("ModifierDomainesTableau")});
    EXPECT_EQ(Edition.GenreEditionDomaine(), GED_Aucun);
}

// Weeks the service refuses: the summary says none changed, then the service's reason, once.
TEST_F(EditionSemainesCoursEssai, DesSemainesRefuseesDisentLaRaisonDuService)
{
    const uint32_t c = CoursPose(B::Semaines(1, 3), B::Semaines(1, 10));
    Fiche({c});
    Env.Lignes[GED_Cours] = {B::Semaines(1, 3), {}, DomainePlein, 3, 3, 20, true, false, false};
    M.Ops.Dialogues.Reponse = 6;
    M.Services.Cours->Levee = test::TypeLevee::Refus;
    M.Services.Cours->OperationLevee = QStringLiteral("ModifierDomainesTableau");
    IEditionSemainesCours& editeur = Edition;
    editeur.MettreEnEdition();
    editeur.Definir(c, 4);
    editeur.TerminerEdition();
    EXPECT_EQ(Operations(), QStringList{QStringLiteral("ModifierDomainesTableau")});
    // The anchored pattern keeps the information messages and leaves out the question, which is
    // recorded in the same list.
    const QStringList infos = M.Ops.Dialogues.Textes.filter(QRegularExpression(QStringLiteral("^I:")));
    ASSERT_EQ(infos.size(), 1) << M.Ops.Dialogues.Textes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(infos.front(), QStringLiteral("I:SupAffCoursAucunCoursEtreModifie\r\n") +
                                 CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage());
}

// Courses left without weeks are deleted: the summary counts the ones the service refused (not
// the whole list), then says why, once.
TEST_F(EditionSemainesCoursEssai, UneSuppressionRefuseeGardeLeCompteEtDitSaRaison)
{
    const uint32_t b1 = CoursPose(B::Semaines(5, 6), B::Semaines(5, 6));
    const uint32_t b2 = CoursPose(B::Semaines(5, 6), B::Semaines(5, 6));
    const QString raison = CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage();
    // Two ways for a deletion to fail. In the first the service answers with a result, b1 done and
    // b2 refused, and the summary reads 1 / 2. In the second the call itself raises, nothing is
    // counted, and the summary says that no course was changed. Both end with the same reason.
    const struct
    {
        const char* Nom;
        std::function<void()> Service;
        QString Bilan;
    } cas[] = {
        {"un cours refusé sur deux",
         [&] {
             M.Services.Cours->Resultat =
                 test::CompteTableauAvecRefus({b1}, {{b2, CreerPartage<TResultatBaseDroitsInsuffisants>()}});
         },
         QStringLiteral("I:SupAffCoursCoursModifies (1 / 2).\r\n") + raison},
        {"l'appel refusé en entier",
         [&] {
             M.Services.Cours->Levee = test::TypeLevee::RefusDroits;
             M.Services.Cours->OperationLevee = QStringLiteral("SupprimerTableau");
         },
         QStringLiteral("I:SupAffCoursAucunCoursEtreModifie\r\n") + raison},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Fiche({b1, b2});
        M.Ops.Dialogues.Textes.clear();
        M.Ops.Dialogues.Reponse = 6;
        M.Services.Cours->Journal.clear();
        c.Service();
        TypeParamModifExistenceCours p;
        p.Initialiser();
        p.DCAEnlever = B::Semaines(5, 6);
        p.PlaceFutur = BaseOVCourante().ParametresTemps()->NONPLACE();
        // True in both cases, because the user said Yes: what the service refuses is told in the
        // summary and does not turn the result to false.
        EXPECT_TRUE(Edition.ModifierDomainesCoursFiche(p));
        // The prepared result and the raised refusal are separate settings of the fake service;
        // both are cleared so that the first case cannot shape the second.
        M.Services.Cours->Resultat = nullptr;
        M.Services.Cours->Levee = test::TypeLevee::Aucune;
        M.Services.Cours->OperationLevee.clear();
        EXPECT_EQ(Operations(), QStringList{QStringLiteral("SupprimerTableau")});
        const QStringList infos = M.Ops.Dialogues.Textes.filter(QRegularExpression(QStringLiteral("^I:")));
        EXPECT_EQ(infos, QStringList{c.Bilan}) << M.Ops.Dialogues.Textes.join(QLatin1Char('|')).toStdString();
    }
}

// With two rubrics selected the presence change has no single resource to act on. Weeks 1 to 5
// differ from the course's 1 to 10, yet the call returns true without a question or an operation.
TEST_F(EditionSemainesCoursEssai, DeuxRubriquesNeFontRien)
{
    const uint32_t c = CoursPose(B::Semaines(1, 10), B::Semaines(1, 10));
    Fiche({c});
    Env.Rubriques = {1, 2};
    TypeEtatLigneDomaine etat{B::Semaines(1, 5), {}, DomainePlein, 0, 0, -1, true, false, false};
    uint8_t genre = GED_Ressource;
    EXPECT_TRUE(Edition.AppliquerModificationDomaine(false, genre, etat, 0));
    EXPECT_TRUE(M.Ops.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(Operations().isEmpty());
}

TEST_F(EditionSemainesCoursEssai, UnChangementDePresenceDemandeToujours)
{
    const uint32_t c = CoursPose(B::Semaines(1, 10), B::Semaines(1, 10));
    Fiche({c});
    uint32_t rang = 0;
    const auto rubriques = M.Ops.Fiche.Rubriques();
    // Selected rubrics are numbered from 1, hence i + 1. This leaves 0 free to mean that Petit was
    // not found, which the assertion below catches.
    for (uint32_t i = 0; i < rubriques.size(); ++i)
        if (rubriques[i]->NumeroRessource() == M.Base.Petit)
            rang = i + 1;
    ASSERT_NE(rang, 0u);
    Env.Rubriques = {rang};
    // Petit leaves week 10 of the course: nothing unusual, the question is asked all the same.
    TypeEtatLigneDomaine etat{B::Semaines(1, 9), {}, DomainePlein, 0, 0, -1, true, false, false};
    uint8_t genre = GED_Ressource;
    M.Ops.Dialogues.Reponse = 7;
    EXPECT_FALSE(Edition.AppliquerModificationDomaine(false, genre, etat, 0));
    const QStringList q = Questions();
    ASSERT_EQ(q.size(), 1);
    // The message opens with the line break because no consequence text comes before it; only the
    // request to confirm is left.
    EXPECT_EQ(q.front(), QStringLiteral("\r\nSupConstConfirmez-vous_cette_modification_?6"));
    EXPECT_TRUE(Operations().isEmpty());
}

// Follows the kept courses through three changes of display weeks: empty weeks store the sheet's
// courses, empty weeks again must not overwrite them with the now empty sheet, and full weeks put
// them back on the sheet and clear the store.
TEST_F(EditionSemainesCoursEssai, SemainesAffichageVidesGardentLesCoursDeLaFiche)
{
    Fiche({M.Base.MathsA, M.Base.FrancaisB});
    TAbonneDomaine abonne;
    // The subscriber is bound by address, so it has to stay alive for as long as the editor may
    // raise the event.
    Edition.SurChangementDomaineAffichage().Add(TDomaineEvent::De<&TAbonneDomaine::SurDomaine>(&abonne));
    Edition.ChangerDomaineAffichage(TypeDomaine());
    EXPECT_EQ(Edition.CoursGardes(), (TListeCours{M.Base.MathsA, M.Base.FrancaisB}));
    M.Ops.Fiche.Reinitialiser(DomainePlein); // the sheet emptied meanwhile
    // Empty weeks again over the empty sheet: the kept courses stay.
    Edition.ChangerDomaineAffichage(TypeDomaine());
    EXPECT_EQ(Edition.CoursGardes(), (TListeCours{M.Base.MathsA, M.Base.FrancaisB}));
    Edition.ChangerDomaineAffichage(DomainePlein);
    EXPECT_TRUE(Edition.CoursGardes().empty());
    EXPECT_EQ(ListerCoursFicheSansFilsRedondants(M.Ops.Fiche), (TListeCours{M.Base.MathsA, M.Base.FrancaisB}));
    // The event is raised at each call, even when the weeks are the same as before: the two empty
    // domains both arrive.
    EXPECT_EQ(abonne.Recus, (std::vector<TypeDomaine>{TypeDomaine(), TypeDomaine(), DomainePlein}));
    // No row was described for the display weeks, and the fake creates one on any write, so a
    // count of 0 shows that the editor did not write to it.
    EXPECT_EQ(Env.Lignes.count(GED_Affichage), 0u);
    EXPECT_EQ(Env.Extractions, 3);
}

} // namespace
} // namespace orv
