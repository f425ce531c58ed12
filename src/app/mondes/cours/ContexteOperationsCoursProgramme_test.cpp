// The program's collaborators of the course operations over the small test base: the course
// list's sort reorders the list behind the program's waiting box and keeps the course sheet, the
// placeable-lessons cells are the program-wide cache's, the week editor keeps every course, and
// the boxes and dialogs answer the operations through the program's message box and the real
// dialogs, offscreen.

#include "app/mondes/cours/CacheSeancesPlacablesProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/DialoguesOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/cours/EditionSemainesCoursSansEffet.h"
#include "app/mondes/cours/MondeTriCoursProgramme.h"
#include "app/mondes/cours/ParametresOperationsCoursProgramme.h"
#include "app/mondes/cours/TriListeCoursProgramme.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
// The memo's header needs its scroll bar and menu complete.
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/FicheMemo.h"
#include "controls/saisie/SXSkinMemo.h"
#include "business/testing/DialoguesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "editing/semaines/EditionSemainesCours.h"
#include "timetable/testing/BaseOVEssai.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/ReferentielEssai.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "operations/cours/EtatsCoursMenus.h"
#include "operations/cours/NombreSeancesCours.h"
#include "operations/cours/SeancesPlacablesCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "presentation/confirmations/EcrConfi.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>

namespace orv {
namespace {

using E = TypeEtatCours;
using P = TypeParenteCours;
using K = TypeColonneCours;

class ContexteOperationsCoursProgrammeEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(M.Cles);
        TCacheSeancesPlacables::Reinitialiser();
        Parametres = &RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*F.Base));
    }
    void TearDown() override
    {
        LibererParametresUtilisateurDeLaBase(F.Base);
        TCacheSeancesPlacables::Reinitialiser();
    }

    // A course shown in the course list (extracted, visible).
    uint32_t CoursListe(E AEtat, uint32_t APlace)
    {
        const uint32_t c = F.Cours(P::CoursSimple, AEtat, APlace, 1, test::TBaseEssaiVide::Semaines(1, 52));
        Montrer(c);
        return c;
    }
    void Montrer(uint32_t ACours)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.EstExtrait = c.EstVisualisable = true;
        (void)F.Base->XiCours()->ModifierArticle(ACours, c);
    }
    std::vector<size_t> Positions(std::initializer_list<uint32_t> ACours) const
    {
        const std::vector<uint32_t> ordre = F.Base->XiCours()->FIndexParValeurTri1EtValeurTri2->NumerosArticles();
        std::vector<size_t> p;
        for (uint32_t c : ACours)
            p.push_back(size_t(std::find(ordre.begin(), ordre.end(), c) - ordre.begin()));
        return p;
    }

    test::TMondeOperationsCoursEssai M;
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
    TParametresUtilisateur* Parametres = nullptr;
    TContexteOperationsCoursProgramme Programme{
        {.FicheCours = [this] { return &O.Fiche; }, .Base = [this] { return F.Base; }}};
};

TEST_F(ContexteOperationsCoursProgrammeEssai, LeTriSuitLesColonnesDeLUtilisateurEtReordonneLaListe)
{
    Parametres->TriAffichage.ChampsListeCours1 = uint8_t(K::ColCoursEtat);
    Parametres->TriAffichage.ChampsListeCours2 = uint8_t(K::ColCoursBidon);
    const uint32_t nonPlacable = CoursListe(E::NonPlacable, 0);
    const uint32_t pose = CoursListe(E::Pose, 12);
    const uint32_t echec = CoursListe(E::EnEchec, 0);
    const uint32_t aPoser = CoursListe(E::APoser, 0);
    const uint32_t impose = CoursListe(E::Impose, 20);

    test::TDialoguesEssai dialogues;
    TContexteOperationsCours ctx = Programme.Contexte();
    EXPECT_EQ(ctx.Tri.PremiereColonneTri(), K::ColCoursEtat);
    EXPECT_EQ(ctx.Tri.SecondeColonneTri(), K::ColCoursBidon);
    ctx.Tri.TrierLesCours(0, false);
    const std::vector<size_t> avant = Positions({echec, aPoser, pose, impose, nonPlacable});
    EXPECT_FALSE(std::is_sorted(avant.begin(), avant.end())) << "flag 0 sorts nothing";
    EXPECT_TRUE(dialogues.Patience.isEmpty()) << "nor shows a waiting box";

    ctx.Tri.TrierLesCours(2, false);
    const std::vector<size_t> apres = Positions({echec, aPoser, pose, impose, nonPlacable});
    EXPECT_TRUE(std::is_sorted(apres.begin(), apres.end()));
    EXPECT_EQ(Programme.Tri().Etat().EnVigueur1, K::ColCoursEtat);
    // The program hands its waiting box to the sort, shown once and hidden after it.
    EXPECT_EQ(dialogues.Patience,
              (QStringList{Txt_(u"SupTriEnCours"), QStringLiteral("afficher"), QStringLiteral("masquer")}));
}

TEST_F(ContexteOperationsCoursProgrammeEssai, SeulsLesCoursExistantsDesSemainesAfficheesSontGardes)
{
    Parametres->SetDomaineAffichage(test::TBaseEssaiVide::Semaines(1, 10));
    const TListeCours gardes =
        Programme.Contexte().Tri.GarderCoursDansDomaine({F.AllemandCours, F.LatinCours, 999999, F.LatinCours});
    EXPECT_EQ(gardes, TListeCours{F.LatinCours});
    EXPECT_TRUE(F.Base->XiCours()->Get(F.LatinCours).DansDomaine);
    EXPECT_FALSE(F.Base->XiCours()->Get(F.AllemandCours).DansDomaine) << "its in-period flag is brought up to date";
}

// The context's own sort keeps the sheet through the world it makes: nothing is installed
// process-wide, so two contexts never answer for each other.
TEST_F(ContexteOperationsCoursProgrammeEssai, LeTriGardeLaFicheParSonMonde)
{
    TMondeTriCoursProgramme environnement(Programme);
    Montrer(F.MathsA);
    Montrer(F.FrancaisB);
    O.Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    EXPECT_EQ(environnement.ListerCoursFicheSansFilsRedondants(), (std::vector<uint32_t>{F.MathsA, F.FrancaisB}));

    Programme.Contexte().Tri.TrierLesCours(4, true);
    EXPECT_EQ(O.Fiche.Cours, (std::set<uint32_t>{F.MathsA, F.FrancaisB})) << "the sheet is loaded back";
    EXPECT_EQ(Programme.Ecrans().SelectionListeCours(), (std::set<uint32_t>{F.MathsA, F.FrancaisB}))
        << "and its courses selected in the list";
}

TEST_F(ContexteOperationsCoursProgrammeEssai, UnContexteSansSourceNAPasDeFiche)
{
    TContexteOperationsCoursProgramme autre({});
    EXPECT_EQ(autre.Contexte().Fiche, nullptr) << "no sheet without a source";
}

TEST_F(ContexteOperationsCoursProgrammeEssai, LesCellulesSontCellesDuCacheDuProgramme)
{
    TypeResultNbSeancesPlacables tenue;
    tenue.OrdreAffichage = 2;
    tenue.NbSeancesPlacables = 3;
    tenue.Libelle = QStringLiteral("3/5");
    tenue.AvecCouleur = true;
    tenue.Couleur = 6737151;
    TCacheSeancesPlacables::SetCache(*F.Base, F.MathsA, tenue);

    TContexteOperationsCours ctx = Programme.Contexte();
    ASSERT_NE(ctx.CacheSeancesPlacables, nullptr);
    TypeResultNbSeancesPlacables lu;
    ASSERT_TRUE(ctx.CacheSeancesPlacables->Lire(*F.Base, F.MathsA, lu));
    EXPECT_EQ(lu.Libelle, tenue.Libelle);
    EXPECT_EQ(lu.Couleur, tenue.Couleur);
    EXPECT_FALSE(ctx.CacheSeancesPlacables->Lire(*F.Base, F.FrancaisB, lu)) << "no cell for a course never evaluated";

    // A held cell is answered without evaluating; another is evaluated once and kept.
    int evaluations = 0;
    const TEvaluateurSeancesPlacables evaluer = [&evaluations](uint32_t, const TypeDomaine&) {
        ++evaluations;
        return TypeEvaluationSeancesPlacables{TypeVerdictSeancesPlacables::NonEvaluable, 0, 0, 0};
    };
    TypeResultNbSeancesPlacables r;
    CalculerSeancesPlacables(ctx, F.MathsA, DomainePlein, r, evaluer);
    EXPECT_EQ(r.Libelle, QStringLiteral("3/5"));
    EXPECT_EQ(evaluations, 0);
    CalculerSeancesPlacables(ctx, F.FrancaisB, DomainePlein, r, evaluer);
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(TCacheSeancesPlacables::Get(*F.Base, F.FrancaisB).Libelle, QStringLiteral("-"));
}

// Between bases (no sheet) the context hands out the editor that keeps every course; while a
// base is open, the week edits of the course screens.
TEST_F(ContexteOperationsCoursProgrammeEssai, LEditeurDeSemainesEstLeReelTantQuUneBaseEstOuverte)
{
    TContexteOperationsCoursProgramme entreDeuxBases{
        {.FicheCours = [] { return static_cast<TypeFicheCours*>(nullptr); }, .Base = [this] { return F.Base; }}};
    TContexteOperationsCours sansBase = entreDeuxBases.Contexte();
    ASSERT_NE(dynamic_cast<TEditionSemainesCoursSansEffet*>(sansBase.EditionSemaines), nullptr);
    EXPECT_EQ(Programme.Contexte().EditionSemaines, &Programme.EditionSemaines());

    TypeCours c = F.Base->XiCours()->Get(F.Mobile);
    const uint32_t avant = c.NombreSemaines;
    // The default editor, the fakes' settings (no right is needed to reach the editor).
    TContexteOperationsCours melange{O.Parametres, O.Dialogues, O.Ecrans, O.Tri, &O.Fiche, sansBase.EditionSemaines, nullptr};
    EXPECT_FALSE(ModifierNombreSeancesCours(melange, {F.Mobile}, int32_t(avant) + 3));
    EXPECT_FALSE(ModifierNombreSeancesCours(melange, {F.Mobile}, KNombreSeancesEditeur));
    EXPECT_EQ(F.Base->XiCours()->Get(F.Mobile).NombreSemaines, avant);
    EXPECT_TRUE(O.Tri.Tris.empty());
}

// The operations read the base they are handed: over a second base, while the fixture's base is
// the process's open one, each answer is the second base's and the open base's cursors stay.
TEST_F(ContexteOperationsCoursProgrammeEssai, LesOperationsLisentLaBaseQuiLeurEstDonnee)
{
    test::TBaseEssaiSeconde seconde(F);
    TBaseXiOV* autre = seconde.Base;
    // The names are written as the connected user's settings of the second base say.
    RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*autre));
    struct TLiberation
    {
        TBaseXiOV* Base;
        ~TLiberation() { LibererParametresUtilisateurDeLaBase(Base); }
    } liberation{autre};
    test::TRemplissageBaseEssai& remplir = seconde;
    const uint32_t amphi = remplir.Ressource(TypeGenreRessource::Salle, QStringLiteral("Amphi de l'autre base"));
    const uint32_t cours = remplir.Cours(P::CoursSimple, E::APoser, 0, 2, test::TBaseEssaiVide::Semaines(3, 7));
    ASSERT_TRUE(autre->XiCours()->_Courant()->Acceder(cours));
    TypeRegroupementCours tpx;
    autre->XiRegroupementCours()->InitialiserArticle(tpx);
    tpx.Nom = TypeNomRegroupementCours(QStringLiteral("TPX"));
    const uint32_t regroupement = autre->XiRegroupementCours()->CreerCS(tpx);
    ASSERT_EQ(F.Base->XiRegroupementCours()->NumeroRegroupementCoursDeNom(QStringLiteral("TPX")), 0u);
    const uint32_t coursOuvert = F.Base->XiCours()->_Courant()->Numero();
    const uint32_t ressourceOuverte = F.Base->XiRessource()->_Courant()->Numero();

    TContexteOperationsCoursProgramme surAutre{
        {.FicheCours = [] { return static_cast<TypeFicheCours*>(nullptr); }, .Base = [autre] { return autre; }}};
    const struct
    {
        const char* Cas;
        std::function<QString()> Lire;
        QString Attendu;
    } cas[] = {
        {"the name of a resource", [&] { return surAutre.Parametres().NomRessource(amphi); },
         QStringLiteral("Amphi de - Amphi de l'autre base")},
        {"the lessons of the current course, as the week editor between sheets bounds them",
         [&] { return QString::number(surAutre.Contexte().EditionSemaines->Valeur()); }, QStringLiteral("5")},
        {"the grouping of a name", [&] { return QString::number(surAutre.Ecrans().RegroupementDeNom(QStringLiteral("TPX"))); },
         QString::number(regroupement)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Lire(), c.Attendu);
        EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), coursOuvert) << "the open base's cursors stay";
        EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), ressourceOuverte);
    }
    EXPECT_EQ(autre->XiCours()->_Courant()->Numero(), cours) << "nor does the second base's current course move";
}

// Loading courses into the sheet empties the course list's family filter: what the list then
// selects is those courses, no longer a choice by families.
TEST_F(ContexteOperationsCoursProgrammeEssai, LaSelectionDansLaFicheVideLeFiltreParFamilleDeLaListeDesCours)
{
    TypeInfosListe& entree = InfosListes()[size_t(TypeGenreListe::GL_Cours)];
    struct TRemise
    {
        TypeInfosListe& Entree;
        ~TRemise() { Entree.SelectionParFamille = nullptr; }
    } remise{entree};
    entree.SelectionParFamille = CreerSelectionFamille();
    entree.SelectionParFamille->AjouterUnArticleALaRubrique(7, F.MathsA);
    ASSERT_FALSE(entree.SelectionParFamille->EstVide());
    Montrer(F.MathsA);

    TContexteOperationsCours contexte = Programme.Contexte();
    SelectionnerCoursDansFicheCours(contexte, {F.MathsA}, true, false);
    EXPECT_TRUE(entree.SelectionParFamille->EstVide());
    EXPECT_TRUE(O.Fiche.Cours.contains(F.MathsA)) << "the courses are still loaded";

    // No family selection (no user information loaded): nothing to empty, nothing fails.
    entree.SelectionParFamille = nullptr;
    SelectionnerCoursDansFicheCours(contexte, {F.MathsA}, true, false);
}

// A course created for a teacher of a resource list gets the teacher's first subject; a resource
// that does not exist gives the course no subject.
TEST_F(ContexteOperationsCoursProgrammeEssai, UnCoursCreePourUnEnseignantPrendSaMatiere)
{
    const uint32_t physique = F.Matiere(QStringLiteral("Physique"));
    (void)F.RelationMatiere(F.Durand, physique, 0);
    EXPECT_EQ(Programme.Ecrans().MatierePourRessource(F.Durand), physique);
    EXPECT_EQ(Programme.Ecrans().MatierePourRessource(999999), 0u);

    // The program's screens with the fake confirmation, which answers yes.
    M.Services.Cours->Journal.clear();
    M.Services.Cours->Creation = [this] { return F.Cours(P::CoursSimple, E::APoser, 0, 2, DomainePlein); };
    TContexteOperationsCours contexte{O.Parametres, O.Dialogues, Programme.Ecrans(), O.Tri, &O.Fiche, &O.Edition, &O.Cache};
    const TListeCours crees = CreerCoursParRessource(contexte, {F.Durand});
    ASSERT_EQ(crees.size(), 1u);
    ASSERT_EQ(M.Services.Cours->Journal.size(), 1);
    EXPECT_TRUE(M.Services.Cours->Journal[0].startsWith(QStringLiteral("Creer(%1,").arg(physique)))
        << M.Services.Cours->Journal[0].toStdString();
}

// The program's boxes: each kind of question reaches the message box with its buttons, and the
// box's answer comes back.
TEST_F(ContexteOperationsCoursProgrammeEssai, LesBoitesPassentParLaBoiteDeMessagesDuProgramme)
{
    TDialoguesOperationsCoursProgramme d([this] { return F.Base; });
    test::TEnregistreurMessages messages;
    int32_t reponse = mrYes;
    messages.Reponse = [&reponse](const test::TMessageEnregistre&) { return reponse; };
    struct
    {
        const char* Nom;
        std::function<int32_t()> Poser;
        TOzMMsgDlgButtons Boutons;
        int32_t Reponse;
    } cas[] = {
        {"information", [&d] { d.Information(QStringLiteral("I")); return mrOk; }, MDBOK, mrOk},
        {"confirmation", [&d] { return d.Confirmation(QStringLiteral("C")); }, MDBYes | MDBCancel, mrCancel},
        {"oui-non", [&d] { return d.QuestionOuiNon(QStringLiteral("Q")); }, MDBYes | MDBNo, mrNo},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        messages.Messages.clear();
        reponse = k.Reponse;
        EXPECT_EQ(k.Poser(), k.Reponse);
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].Boutons, k.Boutons);
    }

    // The confirmation the user's settings may skip: skipped, it answers yes.
    messages.Messages.clear();
    Parametres->SetConfirmerMessages(false);
    EXPECT_EQ(d.ConfirmationAvecCase(QStringLiteral("S")), mrYes);
    EXPECT_TRUE(messages.Messages.isEmpty() || !messages.Messages[0].Confirme);
    Parametres->SetConfirmerMessages(true);
    reponse = mrCancel;
    EXPECT_EQ(d.ConfirmationAvecCase(QStringLiteral("S")), mrCancel);
}

// The state dialog's widgets in the order it makes them: the five actions (unplace, lock,
// unlock, make not placeable, make placeable), then Valider and Annuler.
// The skinned controls carry no meta-object of their own: they are told apart by their C++ type.
template <class T>
QList<T*> EnfantsDuType(QWidget& ABoite)
{
    QList<T*> r;
    for (QWidget* w : ABoite.findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w))
            r << t;
    return r;
}

QList<TSXSkinRadioButton*> ActionsDialogue(QWidget& ABoite)
{
    return EnfantsDuType<TSXSkinRadioButton>(ABoite);
}

// Valider and Annuler, the last two buttons made (the title bar's come first).
TSXbsSkinButton* BoutonDialogue(QWidget& ABoite, bool AValider)
{
    const QList<TSXbsSkinButton*> boutons = EnfantsDuType<TSXbsSkinButton>(ABoite);
    return boutons.size() >= 2 ? boutons[boutons.size() - (AValider ? 2 : 1)] : nullptr;
}

// The state dialog's answer reaches the course service through the state worker; Cancel
// changes nothing.
TEST_F(ContexteOperationsCoursProgrammeEssai, LaReponseDuDialogueDEtatArriveAuTravailleur)
{
    TContexteOperationsCours ctx = Programme.Contexte();
    TContexteOperationsCours melange{O.Parametres, ctx.Dialogues, ctx.Ecrans, O.Tri, &O.Fiche, nullptr, nullptr};
    test::TEnregistreurMessages messages;
    messages.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    {
        test::TPiloteBoites pilote;
        pilote.Puis([](QWidget& ABoite) {
            if (TSXbsSkinButton* annuler = BoutonDialogue(ABoite, false))
                test::CliquerBouton(*annuler);
        });
        EXPECT_FALSE(ModifierEtatUnCours(melange, F.MathsA, true));
        EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    }
    EXPECT_TRUE(M.Services.Cours->Journal.isEmpty());
    {
        test::TPiloteBoites pilote;
        bool deuxOffertes = false;
        pilote.Puis([&deuxOffertes](QWidget& ABoite) {
            const QList<TSXSkinRadioButton*> actions = ActionsDialogue(ABoite);
            TSXbsSkinButton* valider = BoutonDialogue(ABoite, true);
            if (actions.size() != 5 || !valider)
                return;
            // A placed course offers unplace and lock, unplace checked.
            deuxOffertes = actions[0]->isEnabled() && actions[1]->isEnabled() && !actions[2]->isEnabled() &&
                           actions[0]->Checked();
            test::CliquerCase(*actions[1]);
            test::CliquerBouton(*valider);
        });
        (void)ModifierEtatUnCours(melange, F.MathsA, true);
        EXPECT_TRUE(deuxOffertes);
    }
    EXPECT_EQ(M.Services.Cours->Operations(), QStringList{QStringLiteral("VerrouillerTableau")});
}

// The placement dialog offers the other mobilities only when the mobility may change: with a
// fixed course switched to a variable place, the unchecked mobility boxes follow that; its
// answer reaches the course service.
TEST_F(ContexteOperationsCoursProgrammeEssai, LeDialogueDePlacementOffreLesMobilitesPermisesEtArriveAuService)
{
    TContexteOperationsCours ctx = Programme.Contexte();
    TContexteOperationsCours melange{O.Parametres, ctx.Dialogues, ctx.Ecrans, O.Tri, &O.Fiche, nullptr, nullptr};
    test::TEnregistreurMessages messages;
    messages.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    O.Parametres.Fractionnable = false;
    O.Parametres.Mobilite = TypeMobiliteCours::Determine;
    for (const bool mobiliteLibre : {false, true}) {
        SCOPED_TRACE(mobiliteLibre);
        M.Services.Cours->Journal.clear();
        O.Parametres.MobiliteLibre = mobiliteLibre;
        bool vu = false, casesActives = !mobiliteLibre;
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            const QList<TSXSkinRadioButton*> places = ActionsDialogue(ABoite);
            const QList<TSXSkinCheckBox*> cases = EnfantsDuType<TSXSkinCheckBox>(ABoite);
            TSXbsSkinButton* valider = BoutonDialogue(ABoite, true);
            if (places.size() != 2 || cases.size() != 3 || !valider)
                return;
            vu = true;
            test::CliquerCase(*places[1]); // the variable place
            casesActives = cases[1]->isEnabled() && cases[2]->isEnabled();
            test::CliquerBouton(*valider);
        });
        (void)ModifierProprietesPlacementUnCours(melange, F.MathsA, true);
        EXPECT_TRUE(vu);
        EXPECT_EQ(casesActives, mobiliteLibre);
        EXPECT_EQ(M.Services.Cours->Operations(), QStringList{QStringLiteral("ModifierProprietesPlacementTableau")});
    }
}

// The memo input is the program's memo form: titled "Affecter", under the label the worker
// gives, holding the memo offered; what the planner types reaches the course service, and a
// cancelled form sends nothing. Without the right to change courses the memo is only shown.
TEST_F(ContexteOperationsCoursProgrammeEssai, LaSaisieDuMemoPasseParLaFicheMemo)
{
    TailleFicheMemo() = QSize();
    TContexteOperationsCours ctx = Programme.Contexte();
    TContexteOperationsCours melange{O.Parametres, O.Dialogues, ctx.Ecrans, O.Tri, &O.Fiche, nullptr, nullptr};
    O.Fiche.AjouterLesCours({F.MathsA});
    const QString tape = QStringLiteral("Apporter\nla calculatrice");
    struct
    {
        const char* Nom;
        bool Modification;
        bool Valider;
        bool Envoye;
    } cas[] = {
        {"validé", true, true, true},
        {"annulé", true, false, false},
        {"lecture seule", false, true, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        M.Services.Cours->Journal.clear();
        O.Parametres.Modification = k.Modification;
        bool vue = false, modifiable = false;
        QString titre, libelle;
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheMemo*>(&ABoite);
            if (!fiche)
                return;
            vue = true;
            titre = fiche->Caption();
            libelle = fiche->LabelMemo()->text();
            modifiable = fiche->MemoTexte()->isEnabled() && fiche->BtnValider()->isEnabled();
            if (modifiable) {
                // Enter validates the form: the line break is Shift+Enter.
                TSXSkinMemo& memo = *fiche->MemoTexte();
                ASSERT_TRUE(test::CliquerPourRetaper(memo, *memo.viewport()));
                QTest::keyClick(&memo, Qt::Key_Delete);
                const QStringList lignes = tape.split(QLatin1Char('\n'));
                for (qsizetype i = 0; i < lignes.size(); ++i) {
                    if (i > 0)
                        QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
                    test::TaperLesTouches(memo, lignes[i]);
                }
                EXPECT_EQ(memo.toPlainText(), tape);
            } else
                fiche->MemoTexte()->setPlainText(tape); // no key reaches a disabled memo: its text set, to show none is sent
            // A read-only form cannot be validated: the planner can only close it.
            test::CliquerBouton(*(k.Valider && modifiable ? fiche->BtnValider() : fiche->BtnAnnule()));
        });
        (void)AffecterMemoCoursFiche(melange, true);
        EXPECT_TRUE(vue);
        EXPECT_EQ(titre, Txt_(u"SupConstAffecter"));
        EXPECT_EQ(libelle, Txt_(u"SupAffCoursModificationMemoLabel"));
        EXPECT_EQ(modifiable, k.Modification);
        const QStringList operations = M.Services.Cours->Operations();
        if (k.Envoye) {
            ASSERT_EQ(operations, QStringList{QStringLiteral("ModifierMemoTableau")});
            EXPECT_TRUE(M.Services.Cours->Journal[0].contains(QStringLiteral("la calculatrice")))
                << M.Services.Cours->Journal[0].toStdString();
        } else {
            EXPECT_TRUE(operations.isEmpty());
        }
    }
    O.Parametres.Modification = true;
    TailleFicheMemo() = QSize();
}

} // namespace
} // namespace orv
