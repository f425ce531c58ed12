// The selection dialog's filters on a base the program opened: a copy of the reference base, a
// guest connected, a course of a class on the shared sheet, a teacher of that class in another
// course and a second teacher outside its team, two rooms of which the user hides one, three
// subjects of which one is extracted and one hidden. Each filter of the dialog, as a table,
// offers exactly what the user's settings and the class's teaching team say. Every article is
// made during the session: its visibility record comes with its creation, so data filtering
// hides only what the user hid.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "editing/choixrubriques/FicheEditeeCours.h"
#include "operations/fiche/FicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "rules/fiche/ChoixRubriqueFiche.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "runtime/testing/ApplicationEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

#include <map>

using namespace orv;

namespace {

void LierAuCours(TBaseXiOV& ABase, uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre)
{
    TypeRelationCours relation;
    ABase.XiRelationCours()->InitialiserArticle(relation);
    relation.NumeroCours = ACours;
    relation.NumeroRessource = ARessource;
    relation.Genre = AGenre;
    relation.DomaineRelation = test::Intervalle(1, 10);
    (void)ABase.XiRelationCours()->CreerCS(relation);
}

struct TCasFiltre
{
    const char* Nom;
    TypeGenreSelection Genre;
    bool PourFiche;
    // The filter ticked in the kind's record.
    void (*Cocher)(TypeSelectionDuGenre&);
    // Named articles offered (true) or not (false).
    std::map<QString, bool> Attendus;
};

} // namespace

TEST(SelectionFiltresBaseOuverte, ChaqueFiltreProposeCeQueDisentLEquipeEtLesReglagesDeLUtilisateur)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QStringList ecarts;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        ASSERT_TRUE(net && net->Visibilites() && net->ParametresUtilisateur());
        std::map<QString, uint32_t> articles;
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const QString intervenant = QStringLiteral("Filtre intervenant");
        const QString autre = QStringLiteral("Filtre non intervenant");
        const QString visible = QStringLiteral("Filtre salle visible");
        const QString masquee = QStringLiteral("Filtre salle masquée");
        const QString extraite = QStringLiteral("Filtre matière extraite");
        const QString nonExtraite = QStringLiteral("Filtre matière non extraite");
        const QString matiereMasquee = QStringLiteral("Filtre matière masquée");
        const uint32_t classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Filtre classe"));
        articles[intervenant] = test::CreerRessourceEssai(ABase, TypeGenreRessource::Professeur, intervenant);
        articles[autre] = test::CreerRessourceEssai(ABase, TypeGenreRessource::Professeur, autre);
        articles[visible] = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, visible);
        articles[masquee] = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, masquee);
        articles[extraite] = test::CreerMatiereEssai(ABase, extraite, extraite.left(3).toUpper());
        articles[nonExtraite] = test::CreerMatiereEssai(ABase, nonExtraite, nonExtraite.left(3).toUpper());
        articles[matiereMasquee] = test::CreerMatiereEssai(ABase, matiereMasquee, QStringLiteral("FMM"));
        TypeCours c;
        ABase.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Etat = TypeEtatCours::Pose;
        c.Place = 3;
        c.Duree = 1;
        c.DomaineCours = test::Intervalle(1, 10);
        c.DomainePotentiel = test::Intervalle(1, 10);
        c.NombreSemaines = 10;
        c.EstVisualisable = true;
        c.DansDomaine = true;
        // The sheet's course, of the class alone; another course of the class, at another time,
        // with the teacher who is then of its team and free for the first.
        const uint32_t cours = ABase.XiCours()->CreerCS(c);
        LierAuCours(ABase, cours, classe, TypeGenreRessource::Classe);
        c.Place = 40;
        const uint32_t coursEquipe = ABase.XiCours()->CreerCS(c);
        LierAuCours(ABase, coursEquipe, classe, TypeGenreRessource::Classe);
        LierAuCours(ABase, coursEquipe, articles[intervenant], TypeGenreRessource::Professeur);
        t->Commit();

        // The user hides one room and one subject with data filtering on, and extracts one
        // subject. Their records are there already: the creations made them.
        TVisibilites& visibilites = *net->Visibilites();
        for (const QString& nom : {visible, intervenant, autre})
            EXPECT_TRUE(visibilites.EstVisible(TypeArticleVisible::Ressource, articles[nom])) << nom.toStdString();
        EXPECT_TRUE(visibilites.ModifierVisibilite(TypeArticleVisible::Ressource, articles[masquee], false));
        TVisibiliteElements* matieres = TableVisibiliteElements(*net, TypeElementVisible::Matiere);
        ASSERT_NE(matieres, nullptr);
        for (const QString& nom : {extraite, nonExtraite})
            EXPECT_TRUE(matieres->EstVisible(articles[nom])) << nom.toStdString();
        EXPECT_TRUE(matieres->ModifierVisibilite(articles[matiereMasquee], false));
        TParametresUtilisateur& parametres = *net->ParametresUtilisateur();
        parametres.SetFiltrageDonneesActif(true);
        parametres.MatieresExtraites.Enlever(articles[nonExtraite]);
        parametres.MatieresExtraites.Ajouter(articles[extraite]);
        parametres.MatieresExtraites.Ajouter(articles[matiereMasquee]);

        auto* editee = dynamic_cast<TFicheEditeeCours*>(FicheEditeeChoix());
        ASSERT_NE(editee, nullptr);
        TypeFicheCours* fiche = editee->FicheCourante();
        ASSERT_NE(fiche, nullptr);
        fiche->AjouterLesCours({cours});
        TFicheSelection* dialogue = programme.Selection();
        ASSERT_NE(dialogue, nullptr);

        const TCasFiltre cas[] = {
            {"uniquement les intervenants", TypeGenreSelection::SelectionProfesseurs, true,
             [](TypeSelectionDuGenre& o) { o.UniquementIntervenant = true; },
             {{intervenant, true}, {autre, false}}},
            {"uniquement les non intervenants", TypeGenreSelection::SelectionProfesseurs, true,
             [](TypeSelectionDuGenre& o) { o.UniquementNonIntervenant = true; },
             {{intervenant, false}, {autre, true}}},
            {"sans filtre d'équipe", TypeGenreSelection::SelectionProfesseurs, true, [](TypeSelectionDuGenre&) {},
             {{intervenant, true}, {autre, true}}},
            {"salles, une masquée par l'utilisateur", TypeGenreSelection::SelectionSalles, false,
             [](TypeSelectionDuGenre&) {}, {{visible, true}, {masquee, false}}},
            {"matières, uniquement les extraites", TypeGenreSelection::SelectionMatieres, false,
             [](TypeSelectionDuGenre& o) { o.UniquementExtraites = true; },
             {{extraite, true}, {nonExtraite, false}, {matiereMasquee, false}}},
            {"matières, toutes", TypeGenreSelection::SelectionMatieres, false, [](TypeSelectionDuGenre&) {},
             {{extraite, true}, {nonExtraite, true}, {matiereMasquee, false}}},
        };
        for (const TCasFiltre& k : cas) {
            ReinitialiserOptionsSelection(dialogue->Etat());
            TypeSelectionDuGenre& o = dialogue->Etat().OptionsSelectionParGenre[size_t(k.Genre)];
            // The articles made here are in no extraction of the lists, and the teachers are free
            // on some weeks only: neither filter is the one under test.
            o.UniquementExtraites = false;
            o.UniquementLibres = false;
            k.Cocher(o);
            dialogue->ReInitialiserSelection(k.Genre, false, false, k.PourFiche, 1, true, false);
            for (const auto& [nom, attendu] : k.Attendus)
                if ((dialogue->Etat().Table().NumeroLigneDe(articles.at(nom)) != 0) != attendu)
                    ecarts << QStringLiteral("%1 : %2 %3").arg(QString::fromUtf8(k.Nom), nom,
                                                               attendu ? QStringLiteral("absent") : QStringLiteral("proposé"));
        }
        ReinitialiserOptionsSelection(dialogue->Etat());
        parametres.SetFiltrageDonneesActif(false);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char('\n')).toStdString();
}
