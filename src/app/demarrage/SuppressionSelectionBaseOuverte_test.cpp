// "Supprimer la sélection" of the main menu on a base the program opened, as a table over the
// tab shown, the list current there and its selection: on the subjects, students, teachers,
// classes, groups and rooms lists, on the modules and on the cursus list of the modules tab and
// on the parents list, the selected articles of the test's own leave the base once the question
// is answered yes, and no command says its work is missing. With the modules list current, a
// cursus also selected in the cursus list stays.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orv;

namespace {

// One row of the table: the display shown, the list that must be current there, the articles
// made for the case (and what the list selects for them), what else stays selected elsewhere,
// and whether an article still exists in the base.
struct TCasSuppression
{
    const char* Nom;
    const char* Adresse;
    TypeGenreListe Genre;
    // The articles made; ASelection receives the numbers the list selects (relations for the
    // resource lists).
    std::function<std::vector<uint32_t>(TNetBaseTrans&, TBaseXiOV&, std::vector<uint32_t>& ASelection)> Creer;
    std::function<bool(TBaseXiOV&, uint32_t)> Existe;
};

bool RessourceExiste(TBaseXiOV& ABase, uint32_t ARessource)
{
    return ABase.XiRessource()->Existe(ARessource);
}

// A resource made by its service (which gives it its list row), and that row.
std::function<std::vector<uint32_t>(TNetBaseTrans&, TBaseXiOV&, std::vector<uint32_t>&)>
RessourceParService(std::function<uint32_t(TBaseXiOV&)> ACreer)
{
    return [ACreer](TNetBaseTrans&, TBaseXiOV& ABase, std::vector<uint32_t>& ASelection) {
        const uint32_t r = ACreer(ABase);
        ASelection = {test::RelationDeRessourceEssai(ABase, r)};
        return std::vector<uint32_t>{r};
    };
}

void Selectionner(TypeGenreListe AGenre, const std::vector<uint32_t>& ANumeros)
{
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    selection.AffecterValeurs(ANumeros);
    TypeInfosListe& entree = InfosListes()[size_t(AGenre)];
    entree.Selection = selection;
    // The list's shared selection, the world's, as the screen before left it.
    if (entree.FInfosListe)
        entree.FInfosListe->SetSelection(selection);
}

} // namespace

TEST(SuppressionSelectionBaseOuverte, LaSelectionDeChaqueListeQuitteLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QStringList ecarts;
    bool cursusGarde = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        // The modules tab shows once the modules and cursus are on.
        ASSERT_NE(ABase.ParametresConfiguration(), nullptr);
        ABase.ParametresConfiguration()->FModulesEtCursusActives = true;
        IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->MettreAJour(true, true);

        // A cursus of the test's own stays selected in the cursus list while the modules go.
        uint32_t cursusTemoin = 0;
        const auto creerCursus = [&](const QString& ALibelle) {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCursus c;
            ABase.XiCursus()->InitialiserArticle(c);
            c.Libelle = ALibelle;
            c.Code = ALibelle.left(6);
            const uint32_t n = ABase.XiCursus()->CreerCS(c);
            t->Commit();
            return n;
        };
        const TCasSuppression cas[] = {
            {"matières", "PLANNINGS.MATIERES.LISTE", TypeGenreListe::GL_Matiere,
             [](TNetBaseTrans& N, TBaseXiOV& B, std::vector<uint32_t>& S) {
                 IPtr<ITransactionBase> t = N.CreerTransaction(false);
                 S = {test::CreerMatiereEssai(B, QStringLiteral("Matière à supprimer"), QStringLiteral("MSUP"))};
                 t->Commit();
                 return S;
             },
             [](TBaseXiOV& B, uint32_t M) { return B.XiMatiere()->Existe(M); }},
            {"étudiants", "PLANNINGS.ETUDIANTS.LISTE", TypeGenreListe::GL_Eleve,
             [](TNetBaseTrans& N, TBaseXiOV& B, std::vector<uint32_t>& S) {
                 IPtr<ITransactionBase> t = N.CreerTransaction(false);
                 for (const char* nom : {"SUPPRIME UN", "SUPPRIME DEUX"}) {
                     TypeEleve e;
                     B.XiEleve()->InitialiserArticle(e);
                     e.Nom = QString::fromLatin1(nom);
                     e.Prenom = QStringLiteral("Essai");
                     e.EstExtrait = true;
                     S.push_back(B.XiEleve()->CreerCS(e));
                 }
                 t->Commit();
                 return S;
             },
             [](TBaseXiOV& B, uint32_t E) { return B.XiEleve()->Existe(E); }},
            {"enseignants", "PLANNINGS.PROFESSEURS.LISTE", TypeGenreListe::GL_Professeur,
             RessourceParService([](TBaseXiOV& B) { return CreerProfesseurViaService(B, QStringLiteral("PSUP"), QStringLiteral("PROF SUPPRIME"), QString(), 0).Valeur(); }),
             RessourceExiste},
            {"promotions", "PLANNINGS.CLASSES.LISTE", TypeGenreListe::GL_Classe,
             RessourceParService([](TBaseXiOV& B) { return CreerClasseViaService(B, QStringLiteral("CSUP"), QStringLiteral("Classe supprimée"), 12).Valeur(); }),
             RessourceExiste},
            {"regroupements", "PLANNINGS.GROUPES.LISTE", TypeGenreListe::GL_Groupe,
             RessourceParService([](TBaseXiOV& B) { return CreerGroupe(B, QStringLiteral("GSUP"), QStringLiteral("Groupe supprimé"), 12).Valeur(); }),
             RessourceExiste},
            {"salles", "PLANNINGS.SALLES.LISTE", TypeGenreListe::GL_Salle,
             RessourceParService([](TBaseXiOV& B) { return CreerSalleViaService(B, QStringLiteral("SSUP"), QStringLiteral("Salle supprimée"), 20).Valeur(); }),
             RessourceExiste},
            {"modules", "PLANNINGS.MODULESCURSUS.MODULES", TypeGenreListe::GL_Module,
             [&](TNetBaseTrans& N, TBaseXiOV& B, std::vector<uint32_t>& S) {
                 cursusTemoin = creerCursus(QStringLiteral("Cursus témoin"));
                 Selectionner(TypeGenreListe::GL_Cursus, {cursusTemoin});
                 IPtr<ITransactionBase> t = N.CreerTransaction(false);
                 TypeModule m;
                 B.XiModule()->InitialiserArticle(m);
                 m.Libelle = QStringLiteral("Module supprimé");
                 S = {B.XiModule()->CreerCS(m)};
                 t->Commit();
                 return S;
             },
             [](TBaseXiOV& B, uint32_t M) { return B.XiModule()->Existe(M); }},
            {"cursus", "PLANNINGS.MODULESCURSUS.CURSUS", TypeGenreListe::GL_Cursus,
             [&](TNetBaseTrans&, TBaseXiOV&, std::vector<uint32_t>& S) {
                 S = {creerCursus(QStringLiteral("Cursus supprimé"))};
                 return S;
             },
             [](TBaseXiOV& B, uint32_t C) { return B.XiCursus()->Existe(C); }},
            {"parents", "ABSENCES.PARENTS", TypeGenreListe::GL_Parents,
             [](TNetBaseTrans&, TBaseXiOV& B, std::vector<uint32_t>& S) {
                 const std::vector<uint32_t> parents = B.XiResponsable()->NumerosArticles();
                 if (parents.empty())
                     return S;
                 S = {parents.front()};
                 if (TParametresUtilisateur* p = DonnerParametresUtilisateur())
                     (void)p->ParentsExtraits.Ajouter(parents.front());
                 return S;
             },
             [](TBaseXiOV& B, uint32_t P) { return B.XiResponsable()->Existe(P); }},
        };
        for (const TCasSuppression& k : cas) {
            const QString nom = QString::fromUtf8(k.Nom);
            (void)test::AfficherListeProgrammeEssai<QWidget>(QString::fromLatin1(k.Adresse));
            std::vector<uint32_t> selection;
            const std::vector<uint32_t> articles = k.Creer(ANet, ABase, selection);
            if (articles.empty() || selection.empty() || selection.front() == 0) {
                ecarts << nom + QStringLiteral(" : rien à supprimer");
                continue;
            }
            if (GenreListeCourante() != k.Genre) {
                ecarts << nom + QStringLiteral(" : la liste n'est pas la liste courante (%1)").arg(int(GenreListeCourante()));
                continue;
            }
            // The list made again shows the new articles; its selection is theirs.
            if (IAffichageListeOV* liste = InfosListes()[size_t(k.Genre)].FInfosListe.get())
                liste->ActualiserListe();
            Selectionner(k.Genre, selection);
            QAction item;
            const qsizetype avant = programme.Messages.size();
            menus->Executer(TypeCommandeMenu::CmdSupprimerSelectionClick, &item);
            // The list's own deletion asked its question once.
            if (programme.Messages.size() != avant + 1)
                ecarts << nom + QStringLiteral(" : %1 messages").arg(programme.Messages.size() - avant);
            for (const uint32_t a : articles)
                if (k.Existe(ABase, a))
                    ecarts << nom + QStringLiteral(" : %1 est encore dans la base").arg(a);
            if (k.Genre == TypeGenreListe::GL_Module)
                cursusGarde = cursusTemoin != 0 && ABase.XiCursus()->Existe(cursusTemoin);
        }
        Selectionner(TypeGenreListe::GL_Cursus, {});
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char('\n')).toStdString() << "\n" << messages;
    EXPECT_TRUE(cursusGarde) << "the cursus list's selection went with the modules";
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
