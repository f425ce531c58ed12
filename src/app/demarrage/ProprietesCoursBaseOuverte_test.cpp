// The course-property commands of the menus on a base the program opened, through the menu
// form's handlers and the program's own dialogs: a course of the test's own is put on the main
// sheet, the shared selection dialog is driven as the planner would, and the base is read back.
// - the duration, the weighting, the course type and the site (then the "none" line) reach the
//   course;
// - the subject chosen for the sheet's courses becomes that of its parent course; a simple
//   course keeps its own (the command is the parents');
// - "Nommer le regroupement" makes the group of the name typed in the group-name dialog, holding
//   the sheet's class, and puts it on the course;
// - "Affecter un mémo" writes the memo typed in the memo form;
// - a selection dialog left without a choice changes nothing;
// - the menu-state pass enables the call, session-count, grouping, room-search and unplacing items as the
//   sheet's course, the list shown and the user's lock setting allow.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/sites/Sites.h"
#include "controls/boutons/SXbsSkinButton.h"
// The memo's header needs its scroll bar and menu complete.
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/FicheMemo.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "data/xi/IndexXi.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Gives null when no program is registered or when it is of another class, so the tests assert the
// result before using it. The form belongs to the application and is to be used while Executer
// runs.
TFicheMenus* MenusProprietesCours()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// A subject, a class and one course of theirs on the processing weeks, loaded into the main
// sheet, with the values the commands choose among: a second weighting, a course type, a site.
struct TDonneesProprietesCours
{
    // Article numbers, 0 meaning "none". Cours is 0 when the course could not be created, which
    // the tests check right after construction because a constructor cannot use ASSERT.
    uint32_t Matiere = 0, AutreMatiere = 0, Classe = 0, Cours = 0;
    uint32_t Ponderation = 0, Typologie = 0, Site = 0;

    // Works in two steps: the subjects, class, weighting, type and site are committed first, then
    // the course that refers to them is created and loaded into the sheet. It needs the running
    // program's operations context, so it is built inside Executer.
    TDonneesProprietesCours(TNetBaseTrans& ANet, TBaseXiOV& ABase, TContexteOperationsCoursProgramme& AOperations)
    {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        // Pairs the address of a member with its label, so one loop body creates both subjects and
        // stores each number in its own field.
        for (auto [numero, libelle] : {std::pair{&Matiere, "Matière des propriétés"}, std::pair{&AutreMatiere, "Autre matière"}}) {
            TypeMatiere m;
            ABase.XiMatiere()->InitialiserArticle(m);
            m.Libelle = QString::fromUtf8(libelle);
            *numero = ABase.XiMatiere()->CreerCS(m);
        }
        TypeRessource r;
        ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Classe);
        r.Nom = QStringLiteral("Classe des propriétés");
        r.NombreSalles = 1;
        Classe = ABase.XiRessource()->CreerCS(r);
        TypePonderation p;
        ABase.XiPonderation()->InitialiserArticle(p);
        p.Valeur = 3 * ValeurPonderationUnite + 7; // a value no other weighting has
        Ponderation = ABase.XiPonderation()->CreerCS(p);
        TypeTypologieCours ty;
        ABase.XiTypologieCours()->InitialiserArticle(ty);
        ty.Nom = QStringLiteral("Type des propriétés");
        Typologie = ABase.XiTypologieCours()->CreerCS(ty);
        TypeSite s;
        s.Nom = QStringLiteral("Site des propriétés");
        Site = ABase.XiSite()->CreerCS(s);
        t->Commit();
        // Taken from the same context the menu commands work with, so the course lies on the weeks
        // they process.
        const TypeDomaine semaines = AOperations.Contexte().Parametres.DomaineTraitement();
        // A failure is turned into 0 instead of being raised, and the sheet is then left
        // untouched.
        Cours = CreerCoursExtrait(ABase, Matiere, 1, {Classe}, semaines).ValeurOu(0);
        if (TypeFicheCours* fiche = AOperations.FicheCours(); fiche && Cours != 0)
            fiche->AjouterLesCours({Cours});
    }
};

// Returns a copy, so a record read before a command can be compared with one read after it. A
// course that cannot be read gives a default record, which then shows up as a wrong value in the
// expectations.
TypeCours LireCours(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    (void)ABase.XiCours()->TryGet(ACours, c);
    return c;
}

} // namespace

// Runs five commands in a row on the same course. The record is read back from the base after each
// one into a variable of its own, so a later command cannot hide the result of an earlier one.
TEST(ProprietesCoursBaseOuverte, LesValeursChoisiesAtteignentLeCours)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    TypeCours duree, ponderation, typologie, site, sansSite;
    // Declared outside the lambda because the expectations after the run compare the course with
    // its numbers. It stays empty when the lambda did not get that far, hence the check on it
    // before it is read.
    Possede<TDonneesProprietesCours> d;
    test::TChoixSelectionEssai choixDuree, choixPonderation, choixTypologie, choixSite, choixAucun;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusProprietesCours();
        // A failed ASSERT leaves just the lambda: Executer still ends the program in order, and
        // the test goes on with the values gathered so far.
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        d = FairePossede<TDonneesProprietesCours>(ANet, ABase, *programme.Operations());
        ASSERT_NE(d->Cours, 0u);
        // Line 1 of the durations: two places.
        choixDuree.Ligne = [](TFicheSelection&) { return 1; };
        // The choice has to be armed before the command: the command opens the selection dialog
        // and the test gets control back after it has closed.
        choixDuree.Programmer();
        menus->Executer(TypeCommandeMenu::CmdModifierDureeClick);
        duree = LireCours(ABase, d->Cours);

        // The weightings in the order of their values.
        choixPonderation.Ligne = [&](TFicheSelection&) {
            // The dialog's line is the place of the weighting in the index sorted by value. If the
            // index gives the numbers 4, 9, 7 and the test's weighting is 9, the line is 1. The
            // answer is -1, no choice, when it is absent.
            const std::vector<uint32_t> n = ABase.XiPonderation()->FIndexParPONParValeur->NumerosArticles();
            const auto i = std::find(n.begin(), n.end(), d->Ponderation);
            return i == n.end() ? -1 : int32_t(i - n.begin());
        };
        choixPonderation.Programmer();
        menus->Executer(TypeCommandeMenu::CmdModifierPonderationClick);
        ponderation = LireCours(ABase, d->Cours);

        // Here the line is looked up in the dialog itself by article number, so the test does not
        // rely on how the types are sorted.
        choixTypologie.Ligne = [&](TFicheSelection& f) { return test::LigneArticleSelection(f, d->Typologie); };
        choixTypologie.Programmer();
        menus->Executer(TypeCommandeMenu::CmdModifierUneTypologieClick);
        typologie = LireCours(ABase, d->Cours);

        // The sites by name after the "none" line.
        choixSite.Ligne = [&](TFicheSelection&) { return int32_t(TSites(ABase).GetOrdreDansTri(d->Site)); };
        choixSite.Programmer();
        menus->Executer(TypeCommandeMenu::CmdModifierUnSiteCoursClick);
        site = LireCours(ABase, d->Cours);
        // Picks the "none" line. It comes after a site has been set and read back, so the 0
        // expected at the end means the site was removed and not that it was absent from the
        // start.
        choixAucun.Ligne = [](TFicheSelection&) { return 0; };
        choixAucun.Programmer();
        menus->Executer(TypeCommandeMenu::CmdModifierUnSiteCoursClick);
        sansSite = LireCours(ABase, d->Cours);

    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(d);
    // Checking that the dialog was seen and validated separates a command that opened nothing from
    // one whose choice did not reach the course.
    EXPECT_TRUE(choixDuree.Vu && choixDuree.Valide);
    EXPECT_EQ(duree.Duree, 2u) << messages;
    EXPECT_TRUE(choixPonderation.Vu && choixPonderation.Valide);
    EXPECT_EQ(ponderation.NumeroPonderation, d->Ponderation) << messages;
    EXPECT_TRUE(choixTypologie.Vu && choixTypologie.Valide);
    EXPECT_EQ(typologie.NumeroTypologie, d->Typologie) << messages;
    EXPECT_TRUE(choixSite.Vu && choixSite.Valide);
    EXPECT_EQ(site.NumeroSite, d->Site) << messages;
    EXPECT_TRUE(choixAucun.Vu && choixAucun.Valide);
    EXPECT_EQ(sansSite.NumeroSite, 0u) << messages;
    // No command said its work was missing.
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}

// Compares the course before and after three dialogs that are closed without a choice. One reading
// at the end is enough, since the three commands write different fields and a change made by one
// of them would still be there.
TEST(ProprietesCoursBaseOuverte, UnChoixAbandonneNeChangeRien)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    TypeCours avant, apres;
    // One object for each command, kept outside the lambda so that they can still be checked once
    // the program has ended.
    test::TChoixSelectionEssai abandons[3];
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusProprietesCours();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        const TDonneesProprietesCours d(ANet, ABase, *programme.Operations());
        ASSERT_NE(d.Cours, 0u);
        avant = LireCours(ABase, d.Cours);
        const TypeCommandeMenu commandes[] = {TypeCommandeMenu::CmdModifierDureeClick, TypeCommandeMenu::CmdModifierPonderationClick,
                                              TypeCommandeMenu::CmdModifierUnSiteCoursClick};
        for (size_t i = 0; i < std::size(commandes); ++i) {
            // A negative line means that no line is chosen, and the dialog is left without
            // validation.
            abandons[i].Ligne = [](TFicheSelection&) { return -1; };
            abandons[i].Programmer();
            menus->Executer(commandes[i]);
        }
        apres = LireCours(ABase, d.Cours);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    // Without this check the test would also pass if the commands opened no dialog, as the course
    // would then be unchanged as well.
    for (const test::TChoixSelectionEssai& a : abandons)
        EXPECT_TRUE(a.Vu);
    EXPECT_EQ(apres.Duree, avant.Duree);
    EXPECT_EQ(apres.NumeroPonderation, avant.NumeroPonderation);
    EXPECT_EQ(apres.NumeroSite, avant.NumeroSite);
}

// The command returns nothing to the test, so its effect is looked up in the base: first a
// resource with the typed name, then its link to the class, then its presence on the course.
TEST(ProprietesCoursBaseOuverte, NommerLeRegroupementCreeLeGroupeDuCours)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString nom = QStringLiteral("Groupe nommé par le menu");
    bool saisie = false, groupeSurLeCours = false, classeDansLeGroupe = false;
    uint32_t groupe = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusProprietesCours();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        const TDonneesProprietesCours d(ANet, ABase, *programme.Operations());
        ASSERT_NE(d.Cours, 0u);
        test::TPiloteBoites pilote;
        // Queued before the command runs, because the group-name box is modal and holds up the
        // code below until it closes.
        pilote.Puis([&](QWidget& ABoite) {
            // The skinned controls carry no meta-object of their own: found by their C++ type.
            TSXbsSkinEdit* edit = nullptr;
            TSXbsSkinButton* ok = nullptr;
            for (QWidget* w : ABoite.findChildren<QWidget*>()) {
                if (auto* e = dynamic_cast<TSXbsSkinEdit*>(w))
                    edit = e;
                // The button is recognised by its caption, taken from the dictionary under the
                // same key, so the search does not depend on the language of the run.
                if (auto* b = dynamic_cast<TSXbsSkinButton*>(w); b && b->Caption() == Txt_(u"SupConstValider"))
                    ok = b;
            }
            // Noted before the click, since the controls must not be touched once the box has
            // closed.
            saisie = edit != nullptr;
            if (edit)
                test::TaperDansLaZone(*edit, nom);
            // The click closes and frees the box: nothing of it is read afterwards.
            if (ok)
                test::CliquerBouton(*ok);
        });
        menus->Executer(TypeCommandeMenu::CmdNommerRegroupementClick);
        // Goes through the resources of every kind and compares names. The number stays 0 when
        // nothing matches, and the two link checks are then skipped and left false.
        for (auto it = ABase.XiRessource()->Numeros(); it.Suivant();) {
            TypeRessource r;
            if (ABase.XiRessource()->TryGet(it.Courant(), r) && r.Nom == nom)
                groupe = it.Courant();
        }
        // The sheet's class is the group's component, and the group is on the course.
        if (groupe != 0) {
            // The order of the arguments counts: the group is the first resource of the relation
            // and the class its component. A relation number other than 0 means the link exists.
            classeDansLeGroupe = ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(groupe, d.Classe) != 0;
            // The weeks on which the group attends the course: an empty domain would mean it is
            // not on the course.
            groupeSurLeCours = !ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(d.Cours, groupe).EstVide();
        }

    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(saisie);
    EXPECT_NE(groupe, 0u) << messages;
    EXPECT_TRUE(classeDansLeGroupe) << messages;
    EXPECT_TRUE(groupeSurLeCours) << messages;
}

// Types into the real memo form and reads the text back from the base, not from the form, so the
// whole path from the menu to the stored memo is covered.
TEST(ProprietesCoursBaseOuverte, AffecterUnMemoEcritLeMemoSaisi)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Contains accented letters, so the comparison also covers their passage through the form and
    // the base.
    const QString memo = QStringLiteral("Salle informatique réservée");
    bool saisie = false;
    QString lu;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusProprietesCours();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        const TDonneesProprietesCours d(ANet, ABase, *programme.Operations());
        ASSERT_NE(d.Cours, 0u);
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheMemo*>(&ABoite);
            // Another box than the memo form is left alone here. The flag then stays false and the
            // test reports that the form was not filled.
            if (!fiche)
                return;
            saisie = true;
            test::TaperDansLeMemo(*fiche->MemoTexte(), memo);
            // The click closes the form: nothing of it is read afterwards.
            test::CliquerBouton(*fiche->BtnValider());
        });
        menus->Executer(TypeCommandeMenu::CmdAffecterUnMemoClick);
        lu = ABase.XiCours()->GetTexteMemo(d.Cours);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(saisie);
    EXPECT_EQ(lu, memo) << messages;
}

// Puts a parent course and a simple course of the same subject on one sheet and runs the command
// once. As both start from the same subject, a difference between them afterwards comes from the
// command.
TEST(ProprietesCoursBaseOuverte, LaMatiereChoisieVaAuCoursPere)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    TypeCours pere, simple;
    uint32_t numeroPere = 0;
    Possede<TDonneesProprietesCours> d;
    test::TChoixSelectionEssai choix;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusProprietesCours();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        d = FairePossede<TDonneesProprietesCours>(ANet, ABase, *programme.Operations());
        ASSERT_NE(d->Cours, 0u);
        {
            // The parent course is written as a record of its own, in a separate transaction, and
            // committed before the sheet is asked to load it.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCours c;
            ABase.XiCours()->InitialiserArticle(c);
            c.ParenteCours = TypeParenteCours::CoursPere;
            c.Etat = TypeEtatCours::APoser;
            c.Duree = 1;
            c.NumeroMatiere = d->Matiere;
            // Both domains get the processing weeks, as for the simple course, so the parent is
            // not set aside for lying on other weeks.
            c.DomaineCours = c.DomainePotentiel =
                programme.Operations()->Contexte().Parametres.DomaineTraitement();
            c.EstVisualisable = true;
            c.DansDomaine = true;
            numeroPere = ABase.XiCours()->CreerCS(c);
            t->Commit();
        }
        // Added to the sheet that already holds the simple course: the command has to pick the
        // parent out of the two.
        programme.Operations()->FicheCours()->AjouterLesCours({numeroPere});
        // The list of subjects can be restricted to the extracted ones. The restriction is lifted
        // so that the other subject, which the test has not extracted, is among the lines to
        // choose from.
        programme.Selection()->Etat().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionMatieres)].UniquementExtraites = false;
        choix.Ligne = [&](TFicheSelection& f) { return test::LigneArticleSelection(f, d->AutreMatiere); };
        choix.Programmer();
        menus->Executer(TypeCommandeMenu::CmdModifierMatiereCoursPereClick);
        pere = LireCours(ABase, numeroPere);
        simple = LireCours(ABase, d->Cours);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(choix.Vu && choix.Valide);
    EXPECT_EQ(pere.NumeroMatiere, d->AutreMatiere) << messages;
    // The simple course is on the sheet too and must come out with its first subject.
    EXPECT_EQ(simple.NumeroMatiere, d->Matiere) << messages;
}

// The menu-state pass over the sheet of the test's course, as the record of the course, the list
// shown and the user's lock setting make it: each item enabled exactly when its course says so.
TEST(ProprietesCoursBaseOuverte, LesItemsDeLaFicheSuiventSesCours)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // One row of the table: the state to set up and whether the item must be enabled in it. The
    // defaults describe the course with one class, no list shown and no lock on imposed courses,
    // so a row spells out just what differs.
    struct TCas
    {
        const char* Nom;
        const char16_t* Item;
        bool Actif;
        TypeGenreListe Genre = TypeGenreListe::GL_Aucune;
        // Changes the course record once it has been put back to its initial values. An empty
        // function leaves it as it was created.
        std::function<void(TypeCours&)> Cours = {};
        bool DeuxClasses = false;
        // Adds the imposed state to those the user's setting locks. The two "non place" rows have
        // the same course and list and differ by this flag alone.
        bool VerrouillageSurImpose = false;
    };
    const auto simple = [](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursSimple; };
    // The rows go mostly in pairs that change one condition, so a wrong result points to the rule
    // at fault. For the room search, a course over the full year expects a greyed item and a
    // course on week 10 alone an enabled one.
    const TCas cas[] = {
        {"sans appel: rendre obligatoire", u"CmdModifierAppelObligatoire", true, TypeGenreListe::GL_Aucune,
         [](TypeCours& c) { c.AppelOblig = false; }},
        {"sans appel: rendre non obligatoire", u"CmdModifierAppelNonObligatoire", false, TypeGenreListe::GL_Aucune,
         [](TypeCours& c) { c.AppelOblig = false; }},
        {"avec appel: rendre obligatoire", u"CmdModifierAppelObligatoire", false, TypeGenreListe::GL_Aucune,
         [](TypeCours& c) { c.AppelOblig = true; }},
        {"avec appel: rendre non obligatoire", u"CmdModifierAppelNonObligatoire", true, TypeGenreListe::GL_Aucune,
         [](TypeCours& c) { c.AppelOblig = true; }},
        {"fils mobile", u"CmdModifierNbSeance", true, TypeGenreListe::GL_Aucune,
         [](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursFils; c.CoursMobile = true; }},
        {"cours simple mobile", u"CmdModifierNbSeance", false, TypeGenreListe::GL_Aucune,
         [](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursSimple; c.CoursMobile = true; }},
        {"une classe: pas de regroupement", u"CmdNommerRegroupement", false, TypeGenreListe::GL_Cours, simple},
        {"deux classes: regroupement", u"CmdNommerRegroupement", true, TypeGenreListe::GL_Cours, simple, true},
        {"cours de toute l'année: pas de recherche de salle", u"CmdCoursTrouverSalle", false, TypeGenreListe::GL_Cours,
         [](TypeCours& c) { c.DomaineCours = DomainePlein; }},
        {"cours d'une semaine: recherche de salle", u"CmdCoursTrouverSalle", true, TypeGenreListe::GL_Cours,
         [](TypeCours& c) { c.DomaineCours = TypeDomaine(); c.DomaineCours.Ajouter(10); }},
        {"non place, imposés libres", u"CmdDepositionnerSelection", true, TypeGenreListe::GL_Cours,
         [](TypeCours& c) { c.Etat = TypeEtatCours::APoser; }},
        {"non place, imposés verrouillés", u"CmdDepositionnerSelection", false, TypeGenreListe::GL_Cours,
         [](TypeCours& c) { c.Etat = TypeEtatCours::APoser; }, false, true},
    };
    // Differences are gathered instead of asserted inside the loop: one wrong row does not hide
    // the following ones, and the user's settings are still restored at the end.
    std::vector<std::string> ecarts;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusProprietesCours();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        // The pass is a callable the form holds, which may be unset, so it is checked before the
        // loop calls it.
        ASSERT_NE(menus->PasseEtatMenus, nullptr);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        // The lock setting and the display weeks belong to the connected user. Both are read
        // before the test changes them and put back after the loop.
        const TypeEnsembleEtatCours verrouillageAvant = parametres->EtatsOuLeVerrouillageEstActif(false);
        // Display weeks over the whole year: the session is then every week the base leaves open.
        const TypeDomaine affichageAvant = parametres->DomaineAffichage();
        parametres->SetDomaineAffichage(DomainePlein);
        const TDonneesProprietesCours d(ANet, ABase, *programme.Operations());
        ASSERT_NE(d.Cours, 0u);
        TypeFicheCours* fiche = programme.Operations()->FicheCours();
        const TypeDomaine semaines = programme.Operations()->Contexte().Parametres.DomaineTraitement();
        uint32_t autreClasse = 0;
        {
            // The second class has to be in the base before the course that names it is created.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeRessource r;
            ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Classe);
            r.Nom = QStringLiteral("Autre classe des propriétés");
            r.NombreSalles = 1;
            autreClasse = ABase.XiRessource()->CreerCS(r);
            t->Commit();
        }
        // Both courses are made once, before the loop, and each row picks one of them. The number
        // of classes is thus fixed by the course and is not rewritten between rows.
        const uint32_t coursDeuxClasses = CreerCoursExtrait(ABase, d.Matiere, 1, {d.Classe, autreClasse}, semaines).ValeurOu(0);
        ASSERT_NE(coursDeuxClasses, 0u);
        // The reference values for both courses, taken from the one with a single class before a
        // row has altered it.
        const TypeCours initial = LireCours(ABase, d.Cours);
        for (const TCas& c : cas) {
            const uint32_t numero = c.DeuxClasses ? coursDeuxClasses : d.Cours;
            {
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                TypeCours cours = LireCours(ABase, numero);
                // The five fields the rows may alter go back to their initial values first, so the
                // rows do not depend on their order. Without this, the child and mobile values of
                // "fils mobile" would still be on the course in later rows that do not set them.
                cours.AppelOblig = initial.AppelOblig;
                cours.CoursMobile = initial.CoursMobile;
                cours.ParenteCours = initial.ParenteCours;
                cours.Etat = initial.Etat;
                cours.DomaineCours = initial.DomaineCours;
                if (c.Cours)
                    c.Cours(cours);
                ABase.XiCours()->ModifierCS(numero, cours);
                t->Commit();
            }
            // Starts empty for each row and is written even when nothing is locked, which clears
            // the lock a previous row may have left.
            TypeEnsembleEtatCours verrouillage;
            if (c.VerrouillageSurImpose)
                verrouillage.Inclure(TypeEtatCours::Impose);
            parametres->SetEtatsOuLeVerrouillageEstActifEnMutli(verrouillage);
            DefinirGenreListeCourant(c.Genre);
            // The sheet is emptied and loaded again after the record has been committed, so that
            // it holds this row's course alone, with its new values. The menu pass comes last,
            // once the record, the lock, the list and the sheet are in place.
            fiche->Reinitialiser(semaines);
            fiche->AjouterLesCours({numero});
            menus->PasseEtatMenus();
            const QAction* item = menus->Item(c.Item);
            // An item the form does not know is reported in its own words, so a misspelt or
            // removed item is not mistaken for a greyed one.
            if (!item)
                ecarts.push_back(std::string(c.Nom) + ": no item");
            else if (item->isEnabled() != c.Actif)
                ecarts.push_back(std::string(c.Nom) + (c.Actif ? ": greyed" : ": enabled"));
        }
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
        parametres->SetEtatsOuLeVerrouillageEstActifEnMutli(verrouillageAvant);
        parametres->SetDomaineAffichage(affichageAvant);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    // Prints the collected differences, each with its row's name and what was found: "greyed"
    // where the item should be enabled, "enabled" where it should be greyed.
    EXPECT_TRUE(ecarts.empty()) << ::testing::PrintToString(ecarts);
}
