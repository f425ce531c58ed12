/*
 * Tests the module functions against fakes: a service that journals its calls, a neighbour object
 * that stands for the layers above, and dialogues that record what is shown. The fixture writes a
 * small language file in which each key is translated as itself between brackets, so an expected
 * message names the exact key used. Two dialogue objects are in play: one is handed to the
 * functions, the other is installed as the program's own and must stay silent until the end of
 * each test. Most tests run a table of cases and compare messages, service calls and neighbour
 * calls after each one, so the journals have to be cleared between cases.
 */
#include "data/acces/FonctionsModules.h"

#include "runtime/application/Dialogues.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "data/testing/AccesEssai.h"
#include "data/acces/InterfacesClient.h"

#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace orv {
namespace {

using namespace test;

// The keys of the module functions, each translated as itself between brackets.
const char* const KClesModules[] = {
    "SupAffModuleErreurSurDuplication", "SupConstArticleNExistePlus", "SupConstArticlesNExistentPlus",
    "SupAffModuleSuppressionImpossible", "SupAffModuleUnModuleSur", "SupAffModuleModulesSur",
    "SupConstEst_utilisé_!4", "SupConstSont_utilisés_!4", "SupConstVoulez-vous_supprimer_les_autres_?7",
    "SupConstVoulez-vous_supprimer3", "SupAffModuleVoulezVousSupprimerLeModuleSelec",
    "SupAffModuleVoulezVousSupprimerLesModulesSelec", "SupAffModuleErreurSuppressionSimple",
    "SupAffModuleErreurSuppressionMultiple", "SupAffModuleLApportMatiereSelec", "SupAffModuleLesApportsMatieresSelec",
    "SupConstSuppression_impossible_:4", "SupAffModuleSuppressionEchouePour1", "SupAffModuleSuppressionEchouePourPlusieurs",
    "SupAffModuleSuppressionMatiereDuModuleImpossible", "SupConstMatière2", "SupConstNature", "SupConstECTS"};

// Builds the text that the fixture's language file gives for the key. The keys hold accented
// letters, hence the UTF-8 conversion; the brackets make a translated text differ from the bare
// key.
QString T(const char* ACle)
{
    return QLatin1Char('[') + QString::fromUtf8(ACle) + QLatin1Char(']');
}

// Dialogs that answer the questions as the test says.
class TDialoguesReponse : public test::TFauxDialogues
{
public:
    // Given to confirmation questions and to nothing else; a test sets mrNo to play a user who
    // refuses.
    int32_t Reponse = mrYes;
    int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                       TOzMMsgDlgButtons ABoutons) override
    {
        // The base class records the box in Messages, which the tests read back; its own answer is
        // dropped in favour of the one below.
        test::TFauxDialogues::OzmMessage(AMessage, ATitre, AType, ABoutons);
        // Error and information boxes get mrOk whatever Reponse holds, so a refusal can only come
        // from a question.
        return AType == TOzMMsgDlgType::MDTConfirmation ? Reponse : mrOk;
    }
};

// One object plays four interfaces, so a single Journal keeps the order of calls across them. The
// sets below decide its answers, and a test changes them directly.
class TVoisinsModules : public TObjetInterfacable,
                        public virtual IModulesExtraitsUtilisateur,
                        public virtual IAffichageCourantClient,
                        public virtual IVisibiliteUtilisateurClient,
                        public virtual IRequetesModulesClient
{
public:
    // The fixture registers the same pointer under four GUIDs, so the object has to be reachable
    // as each of these interfaces.
    ORV_INTERFACES(TObjetInterfacable, IModulesExtraitsUtilisateur, IAffichageCourantClient,
                   IVisibiliteUtilisateurClient, IRequetesModulesClient)

    QStringList Journal;
    // Differs from the name of the modules and cursus display, so a duplication leaves the lists
    // alone until a test changes it.
    QString Affichage = QStringLiteral("COURS");
    // A number outside this set plays a module deleted meanwhile, such as 8 or 9 in the deletion
    // cases.
    QSet<uint32_t> Existants{1, 2, 3, 4, 5};
    // Modules held by a cursus; they still exist, which is what separates "used" from "vanished"
    // in the deletion.
    QSet<uint32_t> Utilises;
    // Empty by default, so every module is visible until a test adds one.
    QSet<uint32_t> Invisibles;

    void AjouterModuleExtrait(uint32_t n) override { Journal << QStringLiteral("extrait %1").arg(n); }
    // No expected journal holds this line, so an unwanted removal makes the comparison of the
    // journals fail.
    void EnleverModuleExtrait(uint32_t n) override { Journal << QStringLiteral("plus extrait %1").arg(n); }
    QString NomAffichageCourant() override { return Affichage; }
    void AjouterALaSelectionDesListes(const std::vector<uint32_t>& n) override
    {
        // The numbers are written as one list, for example "selection [10,11]", which shows that
        // they came in a single call.
        Journal << QStringLiteral("selection ") + TexteArgument(n);
    }
    // The flag is written too: "rafraichir vrai" means the primary list was refreshed with the
    // display.
    void RafraichirAffichageCourant(bool p) override { Journal << QStringLiteral("rafraichir ") + TexteArgument(p); }
    bool ModuleVisible(uint32_t n) override { return !Invisibles.contains(n); }
    bool ModuleExiste(uint32_t n) override { return Existants.contains(n); }
    bool ModuleUtiliseParUnCursus(uint32_t n) override { return Utilises.contains(n); }
    // Module 1 has no owner (0); the others get ten times their number, so module 2 is owned by
    // copy 20 and module 3 by copy 30. Module 9 would get 90 here although it does not exist, so
    // an empty name for it has to come from the existence check.
    uint32_t CopieUtilisateurProprietaireModule(uint32_t n) override { return n == 1 ? 0 : n * 10; }
    QString NomCopieGroupeDeCopieUtilisateur(uint32_t c) override
    {
        // Copy 30, the owner of module 3, is the one without a group; copy 20 gives "Groupe 20".
        return c == 30 ? QString() : QStringLiteral("Groupe %1").arg(c);
    }
    // Ident 7 is the single course type known here.
    QString LibelleTypologieCoursDIdent(uint32_t i) override { return i == 7 ? QStringLiteral("TD") : QString(); }
};

// Shares the language file, the registered neighbours and the fake module service between the
// tests. What it registers is process-wide, so TearDown has to take it out again or the next test
// would start with it.
class FonctionsModules : public AccesEssai
{
protected:
    void SetUp() override
    {
        // Clears language state left by an earlier test before this one loads its own file.
        ReinitialiserLangue();
        ASSERT_TRUE(FDossier.isValid());
        TChangementDeLangue::DefinirDossierProgramme(FDossier.path());
        QString chaines = QStringLiteral("<chaines>\n");
        // One entry per key of KClesModules; a key a function uses but that is absent there has no
        // bracketed translation, so add new keys to that array first.
        for (const char* c : KClesModules)
            chaines += QStringLiteral("<chaine cle=\"%1\">[%1]</chaine>\n").arg(QString::fromUtf8(c));
        chaines += QStringLiteral("</chaines>");
        const QString chemin = QDir(FDossier.path()).filePath(QStringLiteral("essai.lng"));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TLangueFichier::Ecrire({{QStringLiteral("CHAINES"), chaines.toUtf8()}}));
        // Closing flushes the buffered bytes; the load below opens the file by its path and could
        // otherwise read an incomplete one.
        f.close();
        ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(chemin));

        // The cast picks one interface of the object, since a bare TVoisinsModules pointer could
        // convert to IInterface along several bases.
        for (const TGUID& g : Guids())
            TSingletonDictionnaireExtensions::AjouterExtension(g, IPtr<IInterface>(static_cast<IRequetesModulesClient*>(FVoisins)));
        // The program's dialogues are not the ones handed in: nothing may reach them.
        DefinirDialoguesApplication(&FDialogues);
    }
    void TearDown() override
    {
        // Checked here so that the rule covers each test of the fixture without being repeated in
        // it.
        EXPECT_TRUE(FDialogues.Messages.isEmpty()) << "a box opened without the dialogues handed in";
        for (const TGUID& g : Guids())
            TSingletonDictionnaireExtensions::SupprimerExtension(g);
        ReinitialiserLangue();
    }
    // Used by both SetUp and TearDown, so that what is registered and what is removed cannot drift
    // apart.
    static QList<TGUID> Guids()
    {
        return {IModulesExtraitsUtilisateur::IID, IAffichageCourantClient::IID, IVisibiliteUtilisateurClient::IID,
                IRequetesModulesClient::IID};
    }
    // Called at both ends of a test: the loaded language belongs to the process, not to the
    // fixture.
    static void ReinitialiserLangue()
    {
        TDictionnaire::Reinitialiser();
        TChangementDeLangue::Reinitialiser();
        TModulesProcessus::Reinitialiser();
    }
    // Flattens the recorded boxes into lines, "title | message" or the message alone when the
    // title is empty, so one comparison checks both.
    QStringList Messages() const
    {
        QStringList l;
        for (const auto& m : FDialogues2.Messages)
            l << (m.Titre.isEmpty() ? QString() : m.Titre + QStringLiteral(" | ")) + m.Message;
        return l;
    }

    // The folder and the language file in it are removed when the fixture is destroyed.
    QTemporaryDir FDossier;
    // Holds the neighbours for the whole test, even after an extension is removed from the
    // registry. It must stay declared before FVoisins, which is initialised from it.
    IPtr<TVoisinsModules> FVoisinsRef = CreerPartage<TVoisinsModules>();
    TVoisinsModules* FVoisins = FVoisinsRef.get();
    TDialoguesReponse FDialogues2;
    // The service the functions reach through FBase; the raw pointer lets the tests set its
    // answers and read its journal.
    TServiceModuleEssai* FModules = Enregistrer<IServiceModule>(CreerPartage<TServiceModuleEssai>());
};

// Follows the created numbers from the service to the extracted modules and the selection, then
// checks that a reported error does not lose them.
TEST_F(FonctionsModules, LaDuplicationExtraitEtSelectionneLesNouveauxModules)
{
    FModules->Crees = {10, 11};
    EXPECT_EQ(DupliquerModules(*FBase, FDialogues2, {1, 2}), (std::vector<uint32_t>{10, 11}));
    EXPECT_EQ(FModules->Journal, QStringList{"DupliquerTableau([1,2],o1)"});
    EXPECT_EQ(FVoisins->Journal, (QStringList{"extrait 10", "extrait 11"}));
    EXPECT_TRUE(Messages().isEmpty());

    // On the display of modules and cursus, the new modules are selected in its lists.
    FVoisins->Journal.clear();
    // The display's name alone decides whether the selection is extended; the extraction happens
    // on either display.
    FVoisins->Affichage = NomAffichageModulesCursus();
    DupliquerModules(*FBase, FDialogues2, {1});
    EXPECT_EQ(FVoisins->Journal, (QStringList{"extrait 10", "extrait 11", "selection [10,11]"}));

    // A result, or a failure (with its reason), is shown; what was created is still extracted.
    FModules->Resultat = IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("partiel")));
    // An error result together with a created module plays a partial success: 12 is still
    // returned, extracted and selected.
    FModules->Crees = {12};
    FVoisins->Journal.clear();
    EXPECT_EQ(DupliquerModules(*FBase, FDialogues2, {1, 2}), std::vector<uint32_t>{12});
    EXPECT_EQ(FVoisins->Journal, (QStringList{"extrait 12", "selection [12]"}));
    // Here the service raises instead, so no created numbers come back and the reason "refusé" is
    // added on its own line.
    FModules->Lever = true;
    EXPECT_TRUE(DupliquerModules(*FBase, FDialogues2, {1}).empty());
    // Messages were not cleared in between, so the list holds both boxes in order and also proves
    // that the earlier calls showed none.
    EXPECT_EQ(Messages(),
              (QStringList{T("SupAffModuleErreurSurDuplication"), T("SupAffModuleErreurSurDuplication") + "\nrefusé"}));

    FModules->Journal.clear();
    // With nothing to duplicate, the service is not even called.
    EXPECT_TRUE(DupliquerModules(*FBase, FDialogues2, {}).empty());
    EXPECT_TRUE(FModules->Journal.isEmpty());
}

// Sorts each request into vanished, used and deletable modules, and checks that the wording, the
// service call and the refresh follow from that split.
TEST_F(FonctionsModules, LaSuppressionDeModulesSelonCeQuiResteASupprimer)
{
    FVoisins->Existants = {1, 2, 3, 4};
    FVoisins->Utilises = {3, 4};
    // In {1, 3, 4, 9}, 9 has vanished and 3 and 4 are used, so the question says 2 out of 4 and
    // the service receives [1]: the total counts what was asked for, vanished module included. In
    // {1, 9} one module is left, yet the question is plural, because two were handed in.
    const struct
    {
        const char* Nom;
        std::vector<uint32_t> Modules;
        int32_t Reponse;
        bool Attendu;
        QStringList Messages;
        QStringList Appels;
        QStringList Voisins;
    } cas[] = {
        {"aucun module", {}, mrYes, false, {}, {}, {}},
        {"un module disparu", {8}, mrYes, false, {T("SupConstArticleNExistePlus")}, {}, {"rafraichir vrai"}},
        {"des modules disparus", {8, 9}, mrYes, false, {T("SupConstArticlesNExistentPlus")}, {}, {"rafraichir vrai"}},
        {"tous utilises", {3, 4}, mrYes, false, {T("SupAffModuleSuppressionImpossible")}, {}, {}},
        {"un utilise sur trois",
         {1, 2, 3},
         mrYes,
         true,
         {T("SupAffModuleUnModuleSur") + " 3 " + T("SupConstEst_utilisé_!4") + "\n"
          + T("SupConstVoulez-vous_supprimer_les_autres_?7")},
         {"SupprimerTableau([1,2],o1)"},
         {}},
        {"deux utilises et un disparu sur quatre",
         {1, 3, 4, 9},
         mrYes,
         true,
         {"2 " + T("SupAffModuleModulesSur") + " 4 " + T("SupConstSont_utilisés_!4") + "\n"
          + T("SupConstVoulez-vous_supprimer_les_autres_?7")},
         {"SupprimerTableau([1],o1)"},
         {}},
        {"un disparu et un a supprimer, aucun utilise",
         {1, 9},
         mrYes,
         true,
         {T("SupConstVoulez-vous_supprimer3") + " " + T("SupAffModuleVoulezVousSupprimerLesModulesSelec")},
         {"SupprimerTableau([1],o1)"},
         {}},
        {"un module refuse par l'utilisateur",
         {2},
         mrNo,
         false,
         {T("SupConstVoulez-vous_supprimer3") + " " + T("SupAffModuleVoulezVousSupprimerLeModuleSelec")},
         {},
         {}},
        {"des modules",
         {1, 2},
         mrYes,
         true,
         {T("SupConstVoulez-vous_supprimer3") + " " + T("SupAffModuleVoulezVousSupprimerLesModulesSelec")},
         {"SupprimerTableau([1,2],o1)"},
         {}},
    };
    for (const auto& c : cas) {
        // Each case compares whole lists, so nothing recorded by the previous one may remain.
        FDialogues2.Messages.clear();
        FModules->Journal.clear();
        FVoisins->Journal.clear();
        FDialogues2.Reponse = c.Reponse;
        EXPECT_EQ(SupprimerModules(*FBase, FDialogues2, c.Modules), c.Attendu) << c.Nom;
        EXPECT_EQ(Messages(), c.Messages) << c.Nom;
        EXPECT_EQ(FModules->Journal, c.Appels) << c.Nom;
        // A refresh is expected only where every requested module has vanished.
        EXPECT_EQ(FVoisins->Journal, c.Voisins) << c.Nom;
    }
}

// Covers what is said after the user's yes when the service reports or raises a failure.
TEST_F(FonctionsModules, LesEchecsDeLaSuppressionDeModulesSontMontres)
{
    // An array result picks its text by the number of modules, singular for {1} and plural for {1,
    // 2}; a raised failure uses the plural text even for one module.
    const struct
    {
        std::vector<uint32_t> Modules;
        bool Lever;
        bool ResultatTableau;
        QStringList Messages;
    } cas[] = {
        {{1}, false, true, {T("SupAffModuleErreurSuppressionSimple")}},
        {{1, 2}, false, true, {T("SupAffModuleErreurSuppressionMultiple")}},
        {{1}, true, false, {T("SupAffModuleErreurSuppressionMultiple") + "\nrefusé"}},
        // A plain error result is not an array result: nothing more is said.
        {{1}, false, false, {}},
    };
    for (const auto& c : cas) {
        FDialogues2.Messages.clear();
        FModules->Lever = c.Lever;
        FModules->Resultat = c.ResultatTableau ? IPtr<IResultat>(CreerPartage<TResultatOperationTableau>())
                                               : IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("non")));
        // True in each case: the value tells that the user agreed, not that the deletion worked.
        EXPECT_TRUE(SupprimerModules(*FBase, FDialogues2, c.Modules));
        // Stops the test before removeFirst would run on an empty list.
        ASSERT_GE(FDialogues2.Messages.size(), 1);
        FDialogues2.Messages.removeFirst(); // the question
        EXPECT_EQ(Messages(), c.Messages);
    }
}

// Subject entries and choice labels are counted together for the question, while the failure text
// depends on the number of failures the service reports.
TEST_F(FonctionsModules, LaSuppressionDesApportsDeMatieres)
{
    TServiceMatiereCursusEssai* matieres = Enregistrer<IServiceMatiereCursus>(CreerPartage<TServiceMatiereCursusEssai>());
    // The failure boxes carry this title, whereas the question has none; Messages() joins the two
    // with the same separator.
    const QString titre = T("SupConstSuppression_impossible_:4") + " | ";
    const QString une = T("SupConstVoulez-vous_supprimer3") + " " + T("SupAffModuleLApportMatiereSelec");
    const QString plusieurs = T("SupConstVoulez-vous_supprimer3") + " " + T("SupAffModuleLesApportsMatieresSelec");
    // One entry and one label make two items, so {5} with {2} asks in the plural, but its single
    // failure is told in the singular.
    const struct
    {
        std::vector<uint32_t> Entrees;
        std::vector<uint32_t> Libelles;
        int32_t Reponse;
        uint32_t Echecs;
        bool Lever;
        QStringList Messages;
    } cas[] = {
        {{5}, {}, mrNo, 0, false, {une}},
        {{5}, {}, mrYes, 0, false, {une}},
        {{5}, {2}, mrYes, 1, false, {plusieurs, titre + T("SupAffModuleSuppressionEchouePour1")}},
        {{5, 6}, {}, mrYes, 2, false, {plusieurs, titre + T("SupAffModuleSuppressionEchouePourPlusieurs")}},
        {{5, 6}, {}, mrYes, 0, true, {plusieurs, titre + T("SupAffModuleSuppressionMatiereDuModuleImpossible") + "\nrefusé"}},
    };
    for (const auto& c : cas) {
        FDialogues2.Messages.clear();
        matieres->Journal.clear();
        FDialogues2.Reponse = c.Reponse;
        matieres->Echecs = c.Echecs;
        matieres->Lever = c.Lever;
        EXPECT_EQ(SupprimerApportsMatieres(*FBase, FDialogues2, c.Entrees, c.Libelles), c.Reponse == mrYes);
        EXPECT_EQ(Messages(), c.Messages);
        // A refusal must leave the service untouched; a yes makes exactly one call for both
        // arrays.
        EXPECT_EQ(matieres->Journal.size(), c.Reponse == mrYes ? 1 : 0);
    }
    // The journal is cleared per case, so this is the call of the last one, recorded although the
    // service raised.
    EXPECT_EQ(matieres->Journal, QStringList{"SupprimerMatieresPourTableau([5,6],[],o1)"});
}

// Checks the lookups that open no box, each with the inputs for which it has nothing to answer.
TEST_F(FonctionsModules, ProprietaireTitresEtVisibilite)
{
    // Module 1 has no owner, module 3's owner has no group, module 9 does not exist.
    EXPECT_EQ(NomProfilProprietaireModule(2), QStringLiteral("Groupe 20"));
    EXPECT_EQ(NomProfilProprietaireModule(1), QString());
    EXPECT_EQ(NomProfilProprietaireModule(3), QString());
    EXPECT_EQ(NomProfilProprietaireModule(9), QString());

    // The names are case-sensitive, so "Ects" gets no title. Other names are read as an unsigned
    // ident: "7" finds a course type, "8" finds none, and "-7" is not accepted.
    const struct
    {
        const char* Colonne;
        QString Titre;
    } cas[] = {{"Matiere", T("SupConstMatière2")}, {"Nature", T("SupConstNature")}, {"ECTS", T("SupConstECTS")},
               {"7", QStringLiteral("TD")},        {"8", QString()},                {"Ects", QString()},
               {"-7", QString()},                  {"", QString()}};
    for (const auto& c : cas)
        EXPECT_EQ(TitreColonneApport(QString::fromUtf8(c.Colonne)), c.Titre) << c.Colonne;

    FVoisins->Invisibles = {4};
    EXPECT_TRUE(ModuleVisiblePourUtilisateur(3));
    EXPECT_FALSE(ModuleVisiblePourUtilisateur(4));
    // Without a provider module 4 counts as visible, although the neighbours still list it as
    // invisible.
    TSingletonDictionnaireExtensions::SupprimerExtension(IVisibiliteUtilisateurClient::IID);
    EXPECT_TRUE(ModuleVisiblePourUtilisateur(4));
}

} // namespace
} // namespace orv
