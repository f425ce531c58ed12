// The list operations and the boolean properties of the main menu on a base the program opened,
// as a table of (list current, its selection, command and item, the dialog's choice) → the
// change read back from the base: the publication of subjects, teachers and students, the SMS
// reception of teachers and students, a student's sex, a TD's counted hours, the subjects'
// daily maximum chosen in the selection dialog and their colour chosen in the colour window, the
// duplication of a class (the copy selected), of a module and of a cursus, and the rooms of a
// booking request given to its course; none says its work is missing. A change the students
// service refuses is told once, with its reason, and leaves the base as it was.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"
#include "app/testing/ServiceRemplaceEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "data/testing/AccesEssai.h"
#include "platform/rtl/Exception.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/FenetreCouleur.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/acces/ServicesEleves.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orv;

namespace {

// Null both when there is no application object and when it is not a TApplicationRiredivod, as
// dynamic_cast of a null pointer gives null. The caller checks the result before it runs a command
// through it.
TFicheMenus* MenusOperationsListes()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// The list of that kind made current with that selection.
void ListeCourante(TypeGenreListe AGenre, const std::vector<uint32_t>& ASelection)
{
    // The kind and the selection are set together because a command acts on the current list and
    // reads that list's own entry. Both live outside the test, so they hold until the next call;
    // the entries of other kinds are left as they were.
    DefinirGenreListeCourant(AGenre);
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    selection.AffecterValeurs(ASelection);
    // The entry is found by the numeric value of the kind, and its selection is replaced whole,
    // not added to: an empty vector clears it.
    InfosListes()[size_t(AGenre)].Selection = selection;
}

// Runs a menu command as if its item had been clicked, with the tag carried as a property of the
// item. The item is a local that dies on return, and the callers read the base straight after, so
// the command's work must be finished by then.
void Executer(TFicheMenus& AMenus, TypeCommandeMenu ACommande, int32_t ATag)
{
    QAction item;
    item.setProperty(ProprieteTagItem, ATag);
    AMenus.Executer(ACommande, &item);
}

// Writes a student in a transaction of its own and returns it with the number the base gave. The
// three flags start at the opposite of what the rows check for, so a true read later can only come
// from a command.
TypeEleve Eleve(TNetBaseTrans& ANet, TBaseXiOV& ABase, const QString& ANom)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeEleve e;
    ABase.XiEleve()->InitialiserArticle(e);
    e.Nom = ANom;
    e.Prenom = QStringLiteral("Essai");
    // Unpublished, male, without SMS, with a mobile phone (SMS go to mobiles only).
    e.EstPublie = false;
    e.AvecReceptionSMS = false;
    e.InfoNaissance.Sexe = false;
    e.Telephone.Portable = {QStringLiteral("33"), QStringLiteral("612345678")};
    // The number is known only once the article is created; callers read it from the returned copy
    // to build their selection.
    e.Ident = ABase.XiEleve()->CreerCS(e);
    t->Commit();
    return e;
}

// One row: what the list holds, the command and its item, the dialog's choice, the change.
struct TCasOperationListe
{
    // UTF-8 text that opens each discrepancy of the row, so that a failure names the operation it
    // comes from.
    const char* Nom;
    TypeGenreListe Genre;
    TypeCommandeMenu Commande;
    // Passed to the command through the item; 0 in every row except the daily maximum, which uses
    // 1.
    int32_t Tag;
    // Makes the articles of the case; the list's selection.
    std::function<std::vector<uint32_t>()> Preparer;
    // What the dialog that opens does (none: no dialog is expected).
    std::function<void(QWidget&)> Dialogue;
    // The row chosen in the shared selection dialog (-1: it does not open).
    int32_t LigneSelection;
    // Called once the command has returned; true when the expected change is read back from the
    // base. It shares the numbers set by Preparer, so it means nothing before that has run.
    std::function<bool()> Verifier;
};

// A students service that refuses the publication of students with its own reason.
class TServiceEleveRefusPublication : public test::TServiceEleveEssai
{
public:
    // Only this operation is replaced; the others keep the behaviour of the base class. Both
    // arguments are ignored, so the refusal does not depend on which students are selected or on
    // the value asked.
    IPtr<IResultat> ModifierPublicationTableau(const TTableauNumeros&, bool, TypeOptionOperationTableau) override
    {
        throw EInvalidOperation(QStringLiteral("Publication fermée par l'établissement"));
    }
};

} // namespace

// Plays each row in turn on a single open base: prepare, select, run the command, read back.
// Discrepancies are gathered in a list rather than asserted on the spot, so a failing row does not
// hide the ones after it, and they are all reported together once the program has ended.
TEST(OperationsListesBaseOuverte, ChaqueOperationChangeLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QStringList ecarts;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusOperationsListes();
        // Inside the lambda this assertion leaves only the lambda: the failure is recorded, and
        // the checks placed after the run still take place.
        ASSERT_NE(menus, nullptr);
        // Declared outside the table and captured by reference, since a row fills them when it is
        // prepared and later rows use them again: the subject serves three rows, the student
        // three, the teacher two. Zero means not made yet, which the loop reports as nothing to
        // select.
        uint32_t matiere = 0, prof = 0, eleve = 0, td = 0, classe = 0, module = 0, cursus = 0, demande = 0, coursDemande = 0,
                 salleDemandee = 0;
        // Counts taken just before a duplication, once its source exists, so that the check can
        // ask for exactly one article more.
        size_t classes = 0, modules = 0, lesCursus = 0;
        // The teacher and class lists select rows of the resource relations, not resource numbers:
        // a selection goes through this lambda, while the checks read the resource by its own
        // number.
        const auto relation = [&](uint32_t R) { return test::RelationDeRessourceEssai(ABase, R); };
        const auto ressource = [&](uint32_t R) { return ABase.XiRessource()->Get(R); };
        const auto nombreDeGenre = [&](TypeGenreRessource G) {
            return ABase.XiRessource()->NumerosArticlesDeGenre(G, false, false).size();
        };
        // The order of the rows matters. Publication of subjects, teachers and students creates
        // the articles that the SMS, sex, daily maximum and colour rows select again; moved ahead
        // of it, those would find a zero number.
        const TCasOperationListe cas[] = {
            {"publication des matières", TypeGenreListe::GL_Matiere, TypeCommandeMenu::CmdModifierPublicationSurClick, 0,
             [&] {
                 IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                 matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Matière publiée"), QStringLiteral("MPUB"));
                 TypeMatiere m = ABase.XiMatiere()->Get(matiere);
                 // Forced to false rather than left to the creation's default, so that the check
                 // cannot pass without the command.
                 m.EstPublie = false;
                 ABase.XiMatiere()->ModifierCS(matiere, m);
                 // Committed before the command runs, so that the command finds the article as
                 // recorded and no transaction of the test's is still open around its own work.
                 t->Commit();
                 return std::vector<uint32_t>{matiere};
             },
             {}, -1, [&] { return ABase.XiMatiere()->Get(matiere).EstPublie; }},
            {"publication des enseignants", TypeGenreListe::GL_Professeur,
             TypeCommandeMenu::CmdModifierPublicationSurClick, 0,
             [&] {
                 // The service makes the teacher first; the transaction opened after it covers
                 // only the change of flags and phone.
                 prof = CreerProfesseurViaService(ABase, QStringLiteral("PPUB"), QStringLiteral("PROF PUBLIE"), QString(), 0).Valeur();
                 IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                 TypeRessource r = ressource(prof);
                 // The SMS flag is cleared here as well, for the next row, which takes the same
                 // teacher and expects to see it turn true.
                 r.EstPublie = r.AvecReceptionSMS = false;
                 // The next row needs a mobile number, as SMS go to mobiles only.
                 r.Telephone.Portable = {QStringLiteral("33"), QStringLiteral("698765432")};
                 ABase.XiRessource()->ModifierCS(prof, r);
                 t->Commit();
                 return std::vector<uint32_t>{relation(prof)};
             },
             {}, -1, [&] { return ressource(prof).EstPublie; }},
            {"réception des SMS des enseignants", TypeGenreListe::GL_Professeur,
             TypeCommandeMenu::CmdModifierReceptionSMSClick, 0, [&] { return std::vector<uint32_t>{relation(prof)}; }, {},
             -1, [&] { return ressource(prof).AvecReceptionSMS; }},
            {"publication des étudiants", TypeGenreListe::GL_Eleve, TypeCommandeMenu::CmdModifierPublicationSurClick, 0,
             [&] {
                 eleve = Eleve(ANet, ABase, QStringLiteral("PUBLIE")).Ident;
                 return std::vector<uint32_t>{eleve};
             },
             {}, -1, [&] { return ABase.XiEleve()->Get(eleve).EstPublie; }},
            {"réception des SMS des étudiants", TypeGenreListe::GL_Eleve, TypeCommandeMenu::CmdModifierReceptionSMSClick,
             0, [&] { return std::vector<uint32_t>{eleve}; }, {}, -1,
             [&] { return ABase.XiEleve()->Get(eleve).AvecReceptionSMS; }},
            {"sexe féminin", TypeGenreListe::GL_Eleve, TypeCommandeMenu::CmdModifierSexeClick, 0,
             [&] { return std::vector<uint32_t>{eleve}; }, {}, -1,
             [&] { return ABase.XiEleve()->Get(eleve).InfoNaissance.Sexe; }},
            {"heures d'un TD", TypeGenreListe::GL_Classe, TypeCommandeMenu::CmdModifierHDClick, 0,
             [&] {
                 // A TD of a class, counted, with the class list's row of it.
                 const uint32_t mere = CreerClasseViaService(ABase, QStringLiteral("CTD"), QStringLiteral("Classe du TD"), 12).Valeur();
                 IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                 TypeRessource r;
                 ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::TD);
                 r.Nom = QStringLiteral("TD compté");
                 r.HorsEnseignement = false;
                 td = ABase.XiRessource()->CreerCS(r);
                 TypeRelationRessources rr;
                 ABase.XiRelationRessources()->InitialiserArticle(rr);
                 // The class stands first and the TD second.
                 rr.GenreRessource1 = TypeGenreRessource::Classe;
                 rr.NumeroRessource1 = mere;
                 rr.GenreRessource2 = TypeGenreRessource::TD;
                 rr.NumeroRessource2 = td;
                 rr.NomRessource2 = r.Nom;
                 rr.EstExtrait = rr.EstVisualisable = true;
                 // This row of the relation is what the class list selects, whereas the check
                 // reads the TD itself: HorsEnseignement must have gone from false to true.
                 const uint32_t ligne = ABase.XiRelationRessources()->CreerCS(rr);
                 t->Commit();
                 return std::vector<uint32_t>{ligne};
             },
             {}, -1, [&] { return td != 0 && ressource(td).HorsEnseignement; }},
            {"maximum journalier des matières", TypeGenreListe::GL_Matiere, TypeCommandeMenu::CmdAffecterMaxHeuresClick, 1,
             [&] { return std::vector<uint32_t>{matiere}; }, {}, 3,
             [&] { return ABase.XiMatiere()->Get(matiere).MaxHeuresJour == 3; }},
            {"couleur des matières", TypeGenreListe::GL_Matiere, TypeCommandeMenu::CmdAffecterCouleurClick, 0,
             [&] { return std::vector<uint32_t>{matiere}; },
             [](QWidget& ABoite) {
                 auto* fenetre = dynamic_cast<TFenetreCouleur*>(&ABoite);
                 if (!fenetre)
                     return;
                 // The colour holds red in its low byte, then green, then blue: 0, 128, 255 gives
                 // 255 << 16 | 128 << 8, that is 16744448, the value the check expects. Three
                 // different components make a swapped channel visible.
                 fenetre->ChampR()->SetValue(0);
                 fenetre->ChampG()->SetValue(128);
                 fenetre->ChampB()->SetValue(255);
                 test::CliquerBouton(*fenetre->BoutonValider());
             },
             -1, [&] { return ABase.XiMatiere()->Get(matiere).CouleurMatiere == TColor(255 << 16 | 128 << 8); }},
            {"dupliquer une promotion", TypeGenreListe::GL_Classe, TypeCommandeMenu::CmdDupliquerSelectionRessourceClick,
             0,
             [&] {
                 classe = CreerClasseViaService(ABase, QStringLiteral("CDUP"), QStringLiteral("Classe dupliquée"), 12).Valeur();
                 // Counted after the source is created: with 5 classes here, the check wants 6.
                 classes = nombreDeGenre(TypeGenreRessource::Classe);
                 return std::vector<uint32_t>{relation(classe)};
             },
             {}, -1,
             [&] {
                 // The copy is selected instead of the class.
                 const std::vector<uint32_t> choisie =
                     InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection.CopierVersTableau();
                 // The count alone would not show which class is selected, hence the other two
                 // conditions. The size is tested before front(), which must not be called on an
                 // empty vector.
                 return nombreDeGenre(TypeGenreRessource::Classe) == classes + 1 && choisie.size() == 1
                        && choisie.front() != relation(classe);
             }},
            {"dupliquer un module", TypeGenreListe::GL_Module, TypeCommandeMenu::CmdDupliquerModuleClick, 0,
             [&] {
                 IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                 TypeModule m;
                 ABase.XiModule()->InitialiserArticle(m);
                 m.Libelle = QStringLiteral("Module dupliqué");
                 module = ABase.XiModule()->CreerCS(m);
                 t->Commit();
                 // Read after the commit so that the source is included; the copy must then bring
                 // exactly one more.
                 modules = ABase.XiModule()->NumerosArticles().size();
                 return std::vector<uint32_t>{module};
             },
             {}, -1, [&] { return ABase.XiModule()->NumerosArticles().size() == modules + 1; }},
            {"dupliquer un cursus", TypeGenreListe::GL_Cursus, TypeCommandeMenu::CmdDupliquerCursusClick, 0,
             [&] {
                 IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                 TypeCursus c;
                 ABase.XiCursus()->InitialiserArticle(c);
                 c.Libelle = QStringLiteral("Cursus dupliqué");
                 c.Code = QStringLiteral("CDUPL");
                 cursus = ABase.XiCursus()->CreerCS(c);
                 t->Commit();
                 lesCursus = ABase.XiCursus()->NumerosArticles().size();
                 return std::vector<uint32_t>{cursus};
             },
             {}, -1, [&] { return ABase.XiCursus()->NumerosArticles().size() == lesCursus + 1; }},
            {"salles de la demande", TypeGenreListe::GL_DemandeReservation, TypeCommandeMenu::CmdAffecterSalleDeLaDemandeClick,
             0,
             [&] {
                 // The reference base's request, made pending for an unplaced course of the test's
                 // own and asking for a room of the test's own, which the course does not have yet.
                 const std::vector<uint32_t> demandes = ABase.XiDemandeReservation()->NumerosArticles();
                 // Without a request in the base there is nothing to work on: the empty selection
                 // makes the loop report the row and pass to the next.
                 if (demandes.empty())
                     return std::vector<uint32_t>{};
                 demande = demandes.front();
                 salleDemandee = CreerSalleViaService(ABase, QStringLiteral("SDEM"), QStringLiteral("Salle demandée"), 30).Valeur();
                 IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                 TypeDomaine semaines;
                 semaines.AjouterIntervalle(10, 11);
                 TypeCours c;
                 ABase.XiCours()->InitialiserArticle(c);
                 c.ParenteCours = TypeParenteCours::CoursSimple;
                 c.Etat = TypeEtatCours::APoser;
                 // The place that stands for unplaced comes from the base's own time parameters,
                 // and goes with the state APoser set above.
                 c.Place = ABase.ParametresTemps()->NONPLACE();
                 c.Duree = 2;
                 c.DomaineCours = c.DomainePotentiel = semaines;
                 // Derived from the domain so that the count and the weeks of the course cannot
                 // disagree.
                 c.NombreSemaines = semaines.NombreSemaines();
                 c.EstVisualisable = c.DansDomaine = true;
                 coursDemande = ABase.XiCours()->CreerCS(c);
                 TypeDemandeReservation r = ABase.XiDemandeReservation()->Get(demande);
                 r.EtatDemande = TypeEtatDemandeReservation::tdrDemandeAttente;
                 r.NumeroCours = coursDemande;
                 // The request bears on the same weeks as its course.
                 r.DomaineDemande = semaines;
                 ABase.XiDemandeReservation()->ModifierCS(demande, r);
                 TXiRelationDemandeReservationRelationCours* donnees = ABase.XiRelationDemandeReservationRelationCours();
                 // Links left from the request's earlier life are removed: the check looks for a
                 // non-empty list, which they would satisfy without the command.
                 for (const uint32_t n : donnees->NumerosArticlesDeDemandeReservationNumero(demande))
                     donnees->DetruireCS(n);
                 TXiRelationDemandeReservationSalleInitiale* initiales = ABase.XiRelationDemandeReservationSalleInitiale();
                 // The request's former rooms go too, leaving the test's room as the only one it
                 // asks for.
                 for (const uint32_t n : initiales->NumerosArticlesDeDemandeReservationNumero(demande))
                     initiales->DetruireCS(n);
                 TypeRelationDemandeReservationSalleInitiale salle;
                 initiales->InitialiserArticle(salle);
                 salle.NumeroDemandeReservation = demande;
                 salle.NumeroRessource = salleDemandee;
                 (void)initiales->CreerCS(salle);
                 t->Commit();
                 return std::vector<uint32_t>{demande};
             },
             {}, -1,
             [&] {
                 // Two records are expected: the room among the course's resources, and the link
                 // from the request to that course relation.
                 return !ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(coursDemande, salleDemandee).empty()
                        && !ABase.XiRelationDemandeReservationRelationCours()->ListeRelationCours(demande).empty();
             }},
        };
        for (const TCasOperationListe& k : cas) {
            const QString nom = QString::fromUtf8(k.Nom);
            const std::vector<uint32_t> selection = k.Preparer();
            // The row is skipped before its command runs, which would otherwise act on the
            // selection left by the row before.
            if (selection.empty() || selection.front() == 0) {
                ecarts << nom + QStringLiteral(" : rien à sélectionner");
                continue;
            }
            ListeCourante(k.Genre, selection);
            test::TPiloteBoites pilote;
            bool dialogueVu = false;
            // The answer is set up before the command, since a modal window opens and closes
            // within the call to Executer and nothing here could reach it afterwards.
            if (k.Dialogue)
                pilote.Puis([&](QWidget& ABoite) {
                    dialogueVu = true;
                    k.Dialogue(ABoite);
                });
            test::TChoixSelectionEssai choix;
            if (k.LigneSelection >= 0) {
                // The row number is given as it stands in the table: for the daily maximum, row 3
                // must leave MaxHeuresJour at 3.
                choix.Ligne = [&k](TFicheSelection&) { return k.LigneSelection; };
                choix.Programmer();
            }
            Executer(*menus, k.Commande, k.Tag);
            // Reported apart from the base check below, so a row whose window stays shut can give
            // two discrepancies: the cause and its effect.
            if (k.Dialogue && !dialogueVu)
                ecarts << nom + QStringLiteral(" : la fenêtre ne s'est pas ouverte");
            if (k.LigneSelection >= 0 && !(choix.Vu && choix.Valide))
                ecarts << nom + QStringLiteral(" : rien choisi dans le dialogue");
            if (!k.Verifier())
                ecarts << nom + QStringLiteral(" : la base n'a pas changé");
        }

        // The students service refuses the publication: its reason is told once, the student
        // stays unpublished.
        const uint32_t refuse = Eleve(ANet, ABase, QStringLiteral("REFUSE")).Ident;
        ListeCourante(TypeGenreListe::GL_Eleve, {refuse});
        {
            const IPtr<TServiceEleveRefusPublication> faux = CreerPartage<TServiceEleveRefusPublication>();
            // Declared after the service it puts in place, so it is destroyed first. The block
            // ends the replacement before the student is read back.
            const test::TServiceRemplaceEssai remplace(ABase, IServiceEleve::IID, *faux);
            // The rows above may already have left messages; only those from this position on
            // belong to the refusal. With 2 before and 3 after, mid(2) keeps one.
            const qsizetype avant = programme.Messages.size();
            Executer(*menus, TypeCommandeMenu::CmdModifierPublicationSurClick, 0);
            const QStringList dits = programme.Messages.mid(avant);
            // Silence and a repeated message both fail here, and front() is reached only when
            // there is exactly one.
            if (dits.size() != 1 || !dits.front().contains(QStringLiteral("Publication fermée par l'établissement")))
                ecarts << QStringLiteral("refus : ") + dits.join(QStringLiteral(" | "));
        }
        if (ABase.XiEleve()->Get(refuse).EstPublie)
            ecarts << QStringLiteral("refus : l'étudiant est publié");
        // The current kind outlives this run, so it is put back to none rather than left on the
        // students.
        ListeCourante(TypeGenreListe::GL_Aucune, {});
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    // Stops here if the base did not open: the operations would not have been played, and an empty
    // list of discrepancies would prove nothing.
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char('\n')).toStdString() << "\n" << messages;
    // Looks through everything the program said, the refusal included, for the announcement of an
    // operation that is not available yet.
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
