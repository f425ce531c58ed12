// The e-mail of the lists, the course sheet and the teacher identity view in the program, on a
// copy of the reference base and of the school-size base:
// - the teachers' list with two teachers selected: the mail button (MailBtnClick) opens the
//   e-mail window in the teachers' mode; there the selection is chosen, a subject and a body typed
//   and a file attached through the file dialog, and "Envoyer" sends one mail that reaches a real
//   SMTP server on the loopback (aiosmtpd) with both addresses, in hidden copy or not as the mail
//   settings say, read back by Python's mail reader, and the user is told how many teachers had an
//   address;
// - a selection whose teacher has no address tells "SupMailAucunDestinataireAvecAdresse" and
//   opens nothing;
// - the course sheet's e-mail opens the window on the people of its course, the course tags
//   valued from the base;
// - the teacher and student identity views' e-mail request runs the list's e-mail command;
// - the e-mail templates go through the service's routines.
// Where a case reads what the window is handed, the test's opener stands in for the program's.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/EmailProgrammeEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/messagerie/EcransMessagerie.h"
#include "app/mondes/messagerie/MondeEmailProgramme.h"
#include "app/mondes/messagerie/OuvertureFenetreEmail.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "business/services/EnveloppesRessources.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/InterfacesAffichage.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/publipostage/ListeDestinataires.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "operations/fiche/FicheCours.h"
#include "platform/system/MagasinReglages.h"
#include "printing/aides/BalisesImpression.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/messagerie/email/FicheEnvoiEmail.h"
#include "screens/messagerie/email/ListeDestinatairesFicheCours.h"
#include "screens/messagerie/email/MondeEmail.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QJsonDocument>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TMode = TFrameChoixDestinataires::TMode;

// What the test's opener was handed.
struct TOuvertureVue
{
    // Stays 0 when the opener is not called, which is how a case tells that no window was asked
    // for. The cases that expect a window check for exactly 1 before they read the other fields.
    int Nombre = 0;
    TMode Mode = TMode::eModeAucun;
    std::vector<uint32_t> Selection;
    // Every row's recipients, whether they are the teaching people, how many have an address,
    // and the promotions among the rows.
    std::vector<uint32_t> Tout;
    bool Intervenants = false;
    uint32_t AvecAdresse = 0;
    uint32_t Promotions = 0;
    // Filled by appending, while the other fields are overwritten at each opening, so a second
    // opening would add its teachers to those of the first.
    std::vector<uint32_t> Professeurs;
    std::vector<uint32_t> Cours;
    QString Matiere;
    QString ProfesseursCours;
    QString Place;
    QString CoursComplet;
};

// Keeps the settings of each case in a directory of its own, so that mail settings written by one
// case do not reach the real settings or the next case. The directory is a member: it exists
// before SetUp and is removed after TearDown.
class EmailListesBaseOuverte : public ::testing::Test
{
protected:
    QTemporaryDir FReglages;
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override
    {
        // The settings roots are global, so they must stop pointing into the temporary directory
        // before the fixture deletes it.
        TMagasinReglages::DefinirRacines(QString(), QString());
        // The current list kind outlives a case too; without this the next one would start with
        // the kind left by the last mail command.
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }

};

// Two teachers of the base with an address each (made on a base that has fewer), their list rows
// there; the teachers' list shows them both selected.
std::vector<uint32_t> SelectionnerDeuxProfesseurs(TNetBaseTrans& ANet, TBaseXiOV& ABase, const QStringList& AAdresses)
{
    // Takes the first two teachers with a name, in the order of the article numbers, so that a
    // base gives the same pair at each run.
    std::vector<uint32_t> professeurs;
    for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource r = ABase.XiRessource()->Get(n);
        if (r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty() && professeurs.size() < 2)
            professeurs.push_back(n);
    }
    // With one teacher found, the loop runs once and makes "PM1" / "MAIL1"; with none it makes 0
    // then 1. The suffix is the current size, so the two labels differ.
    while (professeurs.size() < 2)
        professeurs.push_back(CreerProfesseurViaService(ABase, QStringLiteral("PM%1").arg(professeurs.size()),
                                                        QStringLiteral("MAIL%1").arg(professeurs.size()),
                                                        QStringLiteral("Essai"), 0).Valeur());
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    // A reference into the selections shared by the lists of the program, not tied to ABase. It is
    // emptied first because a former selection may still be there.
    TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
    infos.Selection.Vider();
    for (size_t i = 0; i < professeurs.size(); ++i) {
        // The whole record is read, one field changed and the whole record written back, so the
        // teacher's other fields are kept.
        TypeRessource r = ABase.XiRessource()->Get(professeurs[i]);
        // QStringList::value gives an empty string past the end, so a list of fewer than two
        // addresses leaves the remaining teacher without one.
        r.Email = AAdresses.value(int(i));
        ABase.XiRessource()->ModifierCS(professeurs[i], r);
        (void)infos.Selection.Ajouter(test::RelierRessourcesImpression(ABase, professeurs[i], professeurs[i]));
    }
    // Both addresses and both list rows go in with one commit, before the caller runs the mail
    // command.
    t->Commit();
    // The focused element is one of the two selected, given by its teacher number.
    infos.NoElementSelectionne = professeurs.front();
    return professeurs;
}

// The opener of the test, in the program's place while it lives: notes what the window would be
// handed, and puts the program's opener back as it goes.
class TOuvreurEssai
{
public:
    // The initialiser list saves the program's opener before the body replaces it; the other way
    // round, the destructor would put the test's own opener back.
    TOuvreurEssai(TEcransMessagerie& AEcrans, TOuvertureVue& AVue)
        : FEcrans(AEcrans), FProgramme(AEcrans.OuvreurFenetreEmail())
    {
        FEcrans.DefinirOuvreurFenetreEmail(Noter(AVue));
    }
    // Also runs when an ASSERT leaves the enclosing lambda early, so the recording opener, which
    // refers to a local of the case, does not stay installed.
    ~TOuvreurEssai() { FEcrans.DefinirOuvreurFenetreEmail(FProgramme); }
    // A copy would restore the opener a second time, possibly while the first object is still in
    // use.
    TOuvreurEssai(const TOuvreurEssai&) = delete;
    TOuvreurEssai& operator=(const TOuvreurEssai&) = delete;

private:
    static TOuvreurFenetreEmail Noter(TOuvertureVue& AVue);

    // Held by reference: the object must be destroyed while the program is still running, which is
    // why the cases build it inside the lambda given to Executer.
    TEcransMessagerie& FEcrans;
    TOuvreurFenetreEmail FProgramme;
};

TOuvreurFenetreEmail TOuvreurEssai::Noter(TOuvertureVue& AVue)
{
    // AVue is captured by reference and must outlive the opener. The cases declare it outside the
    // Executer lambda, which also lets them check it after the program has ended.
    return [&AVue](const TOuvertureFenetreEmail& A) {
        ++AVue.Nombre;
        AVue.Mode = A.Mode;
        AVue.Cours = A.Cours;
        // Present for the course sheet's window. In the list modes it is not set, and the course
        // fields keep their empty defaults.
        if (A.DestinatairesFicheCours) {
            const TListeDestinataires& l = A.DestinatairesFicheCours->FListeProfesseur;
            for (int i = 0; i < l.NombreDestinataire(); ++i)
                AVue.Professeurs.push_back(l.NumeroDestinataire(i));
            // Protects the calls to front() below, which are undefined on an empty vector. The
            // tags are valued on the first course alone.
            if (!A.Cours.empty()) {
                // The tags are read here, during the opening, while the base is open; after
                // Executer only the strings noted are needed.
                AVue.Matiere = A.Monde->ValeurBalise(TypeGenreBalise::GenreCoursImp, TypeImpBalise::BaliseImpMatiere,
                                                     A.Cours.front());
                AVue.ProfesseursCours = A.Monde->ValeurBalise(TypeGenreBalise::GenreCoursImp,
                                                              TypeImpBalise::BaliseMelProfesseursCours, A.Cours.front());
                AVue.Place = A.Monde->ValeurBalise(TypeGenreBalise::GenreCoursImp, TypeImpBalise::BaliseMelPlace,
                                                   A.Cours.front());
                AVue.CoursComplet = A.Monde->ValeurBalise(TypeGenreBalise::GenreCoursImp, TypeImpBalise::BaliseMelCours,
                                                          A.Cours.front());
            }
        }
        // Without mailing data the selection, the counts and Intervenants keep their defaults.
        // What precedes is already noted, so the mode and the courses can still be checked.
        if (!A.Donnees)
            return;
        // The chosen rows and the whole list are noted apart: the identity view cases check the
        // first, the teaching team case the second.
        AVue.Selection = A.Donnees->GetListeAPubliposter(TypeFiltresPublipostage::eListeSelection);
        AVue.Tout = A.Donnees->GetListeAPubliposter(TypeFiltresPublipostage::eListeTout);
        AVue.Intervenants = A.Donnees->EstPourIntervenants();
        // Counted over the whole list and not over the selection, so it is to be compared with
        // Tout.
        AVue.AvecAdresse = A.Donnees->GetNombreDestinatairesAvecEmail(TypeFiltresPublipostage::eListeTout);
        AVue.Promotions = A.Donnees->GetRepartitionClasses(2);
    };
}

// Runs the whole sending once, from the typed text to the mail read back. It returns void because
// the ASSERT macros need it, and a failed one leaves this function without ending the calling
// test.
void EnvoyerAuxDeuxProfesseurs(const QString& ASource, bool ACopieCachee)
{
    // Declared before the server, so it is destroyed after it: the server's mail directory is
    // still there while the server stops.
    QTemporaryDir boite;
    test::TServeurAiosmtpdEssai serveur({});
    QString erreur;
    ASSERT_TRUE(serveur.Demarrer(boite.path(), &erreur)) << erreur.toStdString();
    test::ParametrerServeurEmail(serveur, ACopieCachee);
    const QString piece = boite.filePath(QStringLiteral("ordre-du-jour.txt"));
    {
        QFile f(piece);
        // Opened without the Text flag, so "\n" is written as it is on any platform and the 22
        // bytes can be compared exactly after the journey. The enclosing block closes the file,
        // and so flushes it, before the window attaches it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1. Bilan\n2. Questions\n");
    }
    const QStringList adresses{QStringLiteral("prof.un@lycee.fr"), QStringLiteral("prof.deux@lycee.fr")};

    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ASource));
    std::vector<uint32_t> professeurs;
    // What the window showed and was given through its widgets.
    bool montree = false, envoiPossible = false;
    TMode mode = TMode::eModeAucun;
    QStringList pieces;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        professeurs = SelectionnerDeuxProfesseurs(ANet, ABase, adresses);
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")),
                  nullptr);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        // Drops what was said while the program and the list were opening, so that the messages
        // checked at the end come from the sending.
        programme.Messages.clear();
        // The three steps are queued before the mail button is run because they act while its
        // windows are up. They are taken in the order given: the e-mail window, the file dialog,
        // then the e-mail window again.
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // The subject and the body typed, the selection chosen, then the file asked for.
        pilote.PuisBoite<TFicheEnvoiEmail>([&](TFicheEnvoiEmail& AFiche) {
            montree = AFiche.isVisible();
            mode = AFiche.Mode();
            // Restricts the mail to the two selected teachers. The list may hold others, and the
            // check on the received addresses accepts these two and nobody else.
            QTest::mouseClick(AFiche.FrameChoixDest()->RadioButtonSelection, Qt::LeftButton);
            AFiche.EditObjet->setFocus();
            test::TaperTexte(*AFiche.EditObjet, QStringLiteral("Conseil de classe"));
            AFiche.MemoCorpsMessage->Memo()->setFocus();
            test::TaperTexte(*AFiche.MemoCorpsMessage->Memo(), QStringLiteral("Bonjour, réunion à 17 h."));
            // Must be the last action of this step: it asks for the file dialog, which the next
            // step answers.
            test::CliquerBouton(*AFiche.BtnPieceJointe);
        });
        pilote.PuisChoisirFichier(piece);
        // Sent, then closed.
        pilote.PuisBoite<TFicheEnvoiEmail>([&](TFicheEnvoiEmail& AFiche) {
            // Read in this step and not in the first one, since the file is attached once the
            // dialog has been answered.
            pieces = AFiche.PiecesJointes();
            // Noted before the click, as sending may change the state of the button.
            envoiPossible = AFiche.ButtonEnvoyerProfesseurEleve->isEnabled();
            test::CliquerBouton(*AFiche.ButtonEnvoyerProfesseurEleve);
            // The window may have closed itself once the mail was sent; if it is still up it has
            // to be closed for the command to come back.
            if (AFiche.isVisible())
                test::CliquerBouton(*AFiche.ButtonFermer);
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::MailBtnClick);
    });
    // Put together before the checks so that a failure shows what the program told the user, often
    // the reason why no window or no mail came.
    const std::string messages = programme.Messages.join(u'|').toStdString();
    // Checked first: if the base did not open, the lambda's results say nothing, and the later
    // failures would mislead.
    ASSERT_TRUE(programme.BaseOuverte) << messages;
    ASSERT_TRUE(montree) << "the mail button opens the window: " << messages;
    EXPECT_EQ(mode, TMode::eModeProfesseur);
    EXPECT_TRUE(envoiPossible);
    EXPECT_EQ(pieces, QStringList{piece}) << "the file chosen in the dialog is attached";

    const QList<test::TMessageAiosmtpd> recus = serveur.Messages();
    // One mail carries both recipients; a mail for each teacher would give 2 here.
    ASSERT_EQ(recus.size(), 1) << messages;
    QStringList pour = recus.front().Pour;
    // Both lists are sorted because the order of the recipients is not part of what is checked.
    pour.sort();
    QStringList attendues = adresses;
    attendues.sort();
    // These are the addresses the server was given for delivery, not those of the headers. They
    // must be the same two in hidden copy, where the headers do not name them.
    EXPECT_EQ(pour, attendues);
    const QJsonObject lu = test::LireCourrierAvecPython(recus.front().Contenu);
    // A missing key reads as an empty string in Qt's JSON classes, so no error and no "erreur"
    // entry are both taken as a successful reading.
    ASSERT_TRUE(lu.value(QStringLiteral("erreur")).toString().isEmpty()) << lu.value(QStringLiteral("erreur")).toString().toStdString();
    EXPECT_EQ(lu.value(QStringLiteral("sujet")).toString(), QStringLiteral("Conseil de classe"));
    // Nested lookups on absent keys give empty values instead of failing, so a mail without this
    // body ends in the check below with an empty text.
    const QString texte = lu.value(QStringLiteral("html")).toObject().value(QStringLiteral("texte")).toString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Bonjour, réunion à 17 h."))) << texte.toStdString();
    // In hidden copy, neither address shows in the headers; in direct, both are in "To".
    const QString a = QJsonDocument(lu.value(QStringLiteral("a")).toArray()).toJson();
    // With ACopieCachee true, contains must be false for each address; with it false, contains
    // must be true for each. A mail showing one address out of two therefore fails in both modes.
    for (const QString& adresse : adresses)
        EXPECT_EQ(a.contains(adresse), !ACopieCachee) << a.toStdString();
    // The content check sits inside the loop and would be silently skipped if no part had the
    // file's name; this flag makes that a failure.
    bool piecevue = false;
    for (const QJsonValue v : lu.value(QStringLiteral("parties")).toArray()) {
        const QJsonObject partie = v.toObject();
        if (partie.value(QStringLiteral("nom")).toString() == QStringLiteral("ordre-du-jour.txt")) {
            piecevue = true;
            // The bytes come in base64 because JSON strings are text. Once decoded they must equal
            // what was written to the file, line ends included.
            EXPECT_EQ(QByteArray::fromBase64(partie.value(QStringLiteral("octets")).toString().toLatin1()),
                      QByteArray("1. Bilan\n2. Questions\n"));
        }
    }
    EXPECT_TRUE(piecevue) << "the attached file travels with the mail";
    // The user is told how many of the teachers had an address.
    EXPECT_FALSE(programme.Messages.filter(QStringLiteral(" : 2 / 2")).isEmpty()) << messages;
}

// Crosses the two bases with the two ways of addressing, one pairing each, rather than running the
// four combinations.
TEST_F(EmailListesBaseOuverte, LeBoutonMailDeLaListeDesEnseignantsEnvoieAuxDeuxSelectionnes)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    // An absent variable fails the case instead of skipping it, so a run without the school-size
    // base does not pass unnoticed.
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    struct TCas
    {
        const char* Nom;
        // Empty: the reference base.
        QString Source;
        bool CopieCachee;
    };
    const TCas cas[] = {
        {"base de référence, copie cachée", QString(), true},
        {"base de taille réelle, destinataires directs", ecole, false},
    };
    for (const TCas& c : cas) {
        // The checks are in a shared function, so their line numbers alone would not tell which
        // case failed.
        SCOPED_TRACE(c.Nom);
        // Each call has its own server, mail directory and program, so the count of one received
        // mail starts from zero in the second case.
        EnvoyerAuxDeuxProfesseurs(c.Source, c.CopieCachee);
    }
}

// On the school-size base, the promotions' teaching team: the mail button gathers the teachers
// who teach the listed promotions, each once, and counts the promotions.
TEST_F(EmailListesBaseOuverte, LEquipePedagogiqueDesPromotionsReunitLeursEnseignants)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    TOuvertureVue vue;
    QStringList promotions;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // Only the number of promotions is used afterwards: it shows that the base has some, and
        // gives the lower bound for the count made by the window.
        promotions = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Classe);
        {
            // Every teacher has an address.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
                TypeRessource r = ABase.XiRessource()->Get(n);
                if (r.Genre == TypeGenreRessource::Professeur) {
                    r.Email = QStringLiteral("prof%1@lycee.fr").arg(n);
                    ABase.XiRessource()->ModifierCS(n, r);
                }
            }
            t->Commit();
        }
        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.CLASSES.INTERVENANT"));
        // The rows of the list are promotions, yet the recipients expected are teachers; the kind
        // set here is that of the rows.
        DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
        const TOuvreurEssai ouvreur(*programme.Application->EcransMessagerie(), vue);
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::MailBtnClick);
        // Done inside the lambda because ABase is available here and not after Executer. On an
        // empty list the loop checks nothing, which the ASSERT on Tout covers later.
        for (const uint32_t p : vue.Tout) {
            const TypeRessource r = ABase.XiRessource()->Get(p);
            EXPECT_EQ(r.Genre, TypeGenreRessource::Professeur) << p;
        }
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_FALSE(promotions.isEmpty());
    // The opener appends nothing and leaves defaults when it is not called, so this comes before
    // the fields are read.
    ASSERT_EQ(vue.Nombre, 1) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(vue.Mode, TMode::eModeDiplomeIntervenant);
    EXPECT_TRUE(vue.Intervenants);
    // On an empty list the uniqueness check and the count of addresses (0 against 0) would both
    // pass without proving anything.
    ASSERT_FALSE(vue.Tout.empty()) << "the promotions of the school have teachers";
    std::vector<uint32_t> uniques = vue.Tout;
    // std::unique brings together neighbouring equals only, hence the sort: {7, 9, 7} becomes {7,
    // 7, 9} and unique then returns an iterator before the end.
    std::sort(uniques.begin(), uniques.end());
    EXPECT_EQ(std::unique(uniques.begin(), uniques.end()), uniques.end()) << "each teacher once";
    EXPECT_EQ(vue.AvecAdresse, uint32_t(vue.Tout.size()));
    // A lower bound: the count may exceed the number of promotions listed from the base, but none
    // of them may be left out.
    EXPECT_GE(vue.Promotions, uint32_t(promotions.size()));
}

// A selection of teachers without address: the information, and no window.
TEST_F(EmailListesBaseOuverte, SansAdresseLaFenetreNeSOuvrePas)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TOuvertureVue vue;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // One address of blanks only: no address either.
        (void)SelectionnerDeuxProfesseurs(ANet, ABase, {QString(), QStringLiteral("   ")});
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")),
                  nullptr);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        const TOuvreurEssai ouvreur(*programme.Application->EcransMessagerie(), vue);
        // Needed for the exact comparison below: a message left from the opening would make the
        // list differ.
        programme.Messages.clear();
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::MailBtnClick);
    });
    // Without this, a program that did not start would also leave Nombre at 0 and look like a
    // success.
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(vue.Nombre, 0);
    // Compares the whole list, so the information must be given once and alone. The text comes
    // from the dictionary, which keeps the check independent of the language.
    EXPECT_EQ(programme.Messages, QStringList{Txt_(u"SupMailAucunDestinataireAvecAdresse")});
}

// The course sheet's e-mail: the window on the people of its course, the course's tags valued.
TEST_F(EmailListesBaseOuverte, LaFicheCoursOuvreLaFenetreSurSesPersonnes)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TOuvertureVue vue;
    uint32_t cours = 0, prof = 0;
    QString matiere;
    bool disponible = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // A subject with its name.
            std::vector<uint32_t> matieres;
            // An unnamed subject would give an empty matiere, and the checks on the subject tag
            // would then prove little.
            for (const uint32_t m : ABase.XiMatiere()->NumerosArticles())
                if (!ABase.XiMatiere()->Get(m).Libelle.isEmpty())
                    matieres.push_back(m);
            // Protects both uses of front() below.
            ASSERT_FALSE(matieres.empty());
            matiere = ABase.XiMatiere()->Get(matieres.front()).Libelle;
            TypeCours c;
            // Sets the default fields first; called after the assignments it could undo them.
            ABase.XiCours()->InitialiserArticle(c);
            c.ParenteCours = TypeParenteCours::CoursSimple;
            // The course is given as placed, with a place and a duration, because the day and
            // hours tag checked at the end has to have something to say.
            c.Etat = TypeEtatCours::Pose;
            c.Place = 0;
            c.Duree = 2;
            c.NumeroMatiere = matieres.front();
            c.DomaineCours = c.DomainePotentiel = DomainePlein;
            // Derived from the domain given just above; the two must agree, so a change of domain
            // here needs the count changed with it.
            c.NombreSemaines = DomainePlein.NombreSemaines();
            c.EstVisualisable = true;
            c.DansDomaine = true;
            cours = ABase.XiCours()->CreerCS(c);
            TypeRessource r;
            ABase.XiRessource()->InitialiserArticle(r);
            r.Genre = TypeGenreRessource::Professeur;
            r.Nom = QStringLiteral("ESSAI-MAIL");
            r.Prenom = QStringLiteral("Paul");
            r.Email = QStringLiteral("paul@lycee.fr");
            prof = ABase.XiRessource()->CreerCS(r);
            TypeRelationCours rc;
            ABase.XiRelationCours()->InitialiserArticle(rc);
            // The relation is created last because it needs the numbers that the two creations
            // returned. It is what makes the teacher one of the people of the course.
            rc.NumeroCours = cours;
            rc.NumeroRessource = prof;
            rc.Genre = TypeGenreRessource::Professeur;
            rc.DomaineRelation = DomainePlein;
            ABase.XiRelationCours()->CreerCS(rc);
            // Committed before the sheet is asked to show the course.
            t->Commit();
        }
        TGestionFicheCours* gestion = operations->Ecrans().FicheCours();
        TypeFicheCours* fiche = operations->FicheCours();
        ASSERT_TRUE(gestion && fiche);
        // Passes a copy of the numbers, since removing courses changes the very container being
        // read. The sheet then holds the new course alone, and the expected lists have one element
        // each.
        fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
        fiche->AjouterLesCours({cours});
        gestion->AfficherFicheCours(false);
        // Lets the pending events of the display run before the window is asked for and its
        // handlers are used.
        QApplication::processEvents();
        TFicheCours* fenetre = gestion->Fenetre();
        ASSERT_NE(fenetre, nullptr);
        // The callback is tested before it is called, so an unbound one gives false and a clear
        // failure instead of an exception.
        disponible = fenetre->DestinatairesMail && fenetre->DestinatairesMail();
        const TOuvreurEssai ouvreur(*programme.Application->EcransMessagerie(), vue);
        ASSERT_TRUE(fenetre->SurEnvoyerMail);
        // Calls the request bound to the sheet directly, so the case covers the way from the sheet
        // to the opener without depending on the button's place on screen.
        fenetre->SurEnvoyerMail();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(disponible) << "the sheet's teacher has an address";
    ASSERT_EQ(vue.Nombre, 1) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(vue.Mode, TMode::eModeFicheCours);
    EXPECT_EQ(vue.Cours, std::vector<uint32_t>{cours});
    // Exactly the teacher linked above: the other teachers of the base must not be among the
    // recipients.
    EXPECT_EQ(vue.Professeurs, std::vector<uint32_t>{prof});
    EXPECT_EQ(vue.Matiere, matiere);
    EXPECT_TRUE(vue.ProfesseursCours.contains(QStringLiteral("ESSAI-MAIL Paul"))) << vue.ProfesseursCours.toStdString();
    // The placed course has its day and hours; the whole course joins its parts line by line,
    // the subject first.
    EXPECT_FALSE(vue.Place.isEmpty());
    // The expected text has the form: subject, "\r\n", lines among which "ESSAI-MAIL Paul",
    // "\r\n", then the place with no line end after it.
    EXPECT_TRUE(vue.CoursComplet.startsWith(matiere + QStringLiteral("\r\n"))) << vue.CoursComplet.toStdString();
    EXPECT_TRUE(vue.CoursComplet.contains(QStringLiteral("ESSAI-MAIL Paul\r\n"))) << vue.CoursComplet.toStdString();
    EXPECT_TRUE(vue.CoursComplet.endsWith(vue.Place)) << vue.CoursComplet.toStdString();
}

// The e-mail templates of the window through the program's world: made, a label already used
// refused, subject and text written and read back, deleted, each kind of template kept apart.
TEST_F(EmailListesBaseOuverte, LesModelesEmailPassentParLesRoutinesDuService)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // Becomes true on the last line of the lambda. An ASSERT inside leaves only the lambda, so
    // this tells a complete run from one cut short.
    bool fait = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        // Built directly on the open base and the user's parameters: the routines are exercised
        // without opening a window.
        TMondeEmailProgramme monde(ABase, *parametres, {});
        const TypeCategorieModeleMail divers = TypeCategorieModeleMail::CMM_Divers;
        const TStatutOu<uint32_t> cree = monde.CreerModeleEmail(divers, QStringLiteral("Réunion"));
        ASSERT_TRUE(cree) << cree.Message().toStdString();
        // Read once the status is known to be good; a refusal carries a message in place of a
        // number.
        const uint32_t modele = cree.Valeur();
        ASSERT_NE(modele, 0u);
        // Same category and same label as the template just made. The refusal must come back as a
        // status with a text that can be shown.
        const TStatutOu<uint32_t> refuse = monde.CreerModeleEmail(divers, QStringLiteral("Réunion"));
        EXPECT_FALSE(refuse) << "a label already used";
        EXPECT_FALSE(refuse.Message().isEmpty());
        const std::vector<uint32_t> divers1 = monde.ModelesEmail(divers);
        // Counts the new number rather than comparing the whole list, as the base may already hold
        // templates of its own.
        EXPECT_EQ(std::count(divers1.begin(), divers1.end(), modele), 1);
        const std::vector<uint32_t> cours = monde.ModelesEmail(TypeCategorieModeleMail::CMM_FicheCours);
        EXPECT_EQ(std::count(cours.begin(), cours.end(), modele), 0);
        ASSERT_TRUE(monde.ModifierObjetModeleEmail(modele, QStringLiteral("Conseil")));
        ASSERT_TRUE(monde.ModifierTexteModeleEmail(modele, QStringLiteral("Bonjour")));
        // Read back after both changes, so it also shows that writing the text kept the subject
        // and that neither touched the label.
        const std::optional<TModeleEmail> lu = monde.ModeleEmail(modele);
        ASSERT_TRUE(lu.has_value());
        EXPECT_EQ(lu->Libelle, QStringLiteral("Réunion"));
        EXPECT_EQ(lu->Objet, QStringLiteral("Conseil"));
        EXPECT_EQ(lu->Texte, QStringLiteral("Bonjour"));
        ASSERT_TRUE(monde.SupprimerModeleEmail(modele));
        // Reading a deleted template gives an empty optional, not an old or blank template.
        EXPECT_FALSE(monde.ModeleEmail(modele).has_value());
        fait = true;
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(fait);
}

// The teacher identity view's e-mail request: the list's e-mail command, on the selected teachers.
TEST_F(EmailListesBaseOuverte, LaDemandeDeLaVueIdentiteOuvreLaFenetre)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    TOuvertureVue vue;
    std::vector<uint32_t> professeurs;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        professeurs = SelectionnerDeuxProfesseurs(ANet, ABase, {QStringLiteral("a@lycee.fr"), QStringLiteral("b@lycee.fr")});
        (void)test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.IDENTITE"));
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        // A plain parent for the frame. It is declared before the owning pointer so that the frame
        // goes first; a parent destroyed earlier would delete its child, and the pointer would
        // delete it again.
        QWidget ecran;
        ecran.resize(700, 600);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageInfosProfIdent::NomClasse), &ecran));
        // Also covers a registry that returned nothing: the cast of a null pointer is null, and
        // the next line stops the case.
        auto* identite = dynamic_cast<TFicheAffichageInfosProfIdent*>(cadre.get());
        ASSERT_NE(identite, nullptr);
        // Checks that the frame created through the registry has its request bound, before calling
        // it.
        ASSERT_TRUE(identite->PanelEmail->SurEnvoieEMail);
        const TOuvreurEssai ouvreur(*programme.Application->EcransMessagerie(), vue);
        identite->PanelEmail->SurEnvoieEMail(*identite->PanelEmail);
        // Destroys the frame while its parent, the base and the program are still alive.
        cadre.reset();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_EQ(vue.Nombre, 1) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(vue.Mode, TMode::eModeProfesseur);
    // Both sides are sorted because the order of the recipients is free; the two teachers are
    // compared as a set.
    std::sort(professeurs.begin(), professeurs.end());
    std::sort(vue.Selection.begin(), vue.Selection.end());
    EXPECT_EQ(vue.Selection, professeurs);
}

// The student record's identity tab, its e-mail request: the list's e-mail command on the
// students selected in the students list, on both bases (two students of the base given an
// address, two made on a base that has fewer).
TEST_F(EmailListesBaseOuverte, LaDemandeDeLaVueIdentiteEtudiantOuvreLaFenetreSurLaSelection)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    // Each pass starts a program of its own. The ASSERTs that stand directly in this loop end the
    // whole test, so a failure on the first base keeps the second from running.
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "base de référence" : "base de taille réelle");
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        TOuvertureVue vue;
        std::vector<uint32_t> eleves;
        bool demandeLiee = false;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            {
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                // Takes the first two students by number and just passes over the others; a base
                // with fewer is completed by the next loop.
                for (const uint32_t n : ABase.XiEleve()->NumerosArticles())
                    if (eleves.size() < 2)
                        eleves.push_back(n);
                while (eleves.size() < 2) {
                    TypeEleve e;
                    ABase.XiEleve()->InitialiserArticle(e);
                    e.Nom = QStringLiteral("MAIL%1").arg(eleves.size());
                    e.Prenom = QStringLiteral("Essai");
                    eleves.push_back(ABase.XiEleve()->CreerCS(e));
                }
                for (size_t i = 0; i < eleves.size(); ++i) {
                    TypeEleve e = ABase.XiEleve()->Get(eleves[i]);
                    e.Email = QStringLiteral("etudiant%1@lycee.fr").arg(i);
                    ABase.XiEleve()->ModifierCS(eleves[i], e);
                }
                t->Commit();
            }
            ASSERT_NE(test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("PLANNINGS.ETUDIANTS.IDENTITE")), nullptr);
            DefinirGenreListeCourant(TypeGenreListe::GL_Eleve);
            TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
            // Replaces whatever was selected by the student numbers themselves, in one assignment.
            infos.Selection.AffecterValeurs(eleves);
            infos.NoElementSelectionne = eleves.front();
            QWidget ecran;
            ecran.resize(700, 600);
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
                QString::fromLatin1(TFicheAffichageInfosEleve::NomClasse), &ecran));
            auto* fiche = dynamic_cast<TFicheAffichageInfosEleve*>(cadre.get());
            ASSERT_NE(fiche, nullptr);
            // The panel belongs to the identity part held by the record view, so both levels are
            // checked before the panel is dereferenced.
            ASSERT_NE(fiche->InfosEleveIdent(), nullptr);
            TSXSkinPanelEMail& panneau = *fiche->InfosEleveIdent()->PanelEmail;
            demandeLiee = bool(panneau.SurEnvoieEMail);
            ASSERT_TRUE(demandeLiee);
            const TOuvreurEssai ouvreur(*programme.Application->EcransMessagerie(), vue);
            panneau.SurEnvoieEMail(panneau);
            cadre.reset();
            // The selection is shared state that survives this program: cleared here, it cannot
            // carry the student numbers of one base into the next pass or the next case.
            infos.Selection = {};
            infos.NoElementSelectionne = 0;
        });
        ASSERT_TRUE(programme.BaseOuverte);
        EXPECT_TRUE(demandeLiee);
        ASSERT_EQ(vue.Nombre, 1) << programme.Messages.join(u'|').toStdString();
        EXPECT_EQ(vue.Mode, TMode::eModeEleve);
        std::sort(eleves.begin(), eleves.end());
        std::sort(vue.Selection.begin(), vue.Selection.end());
        EXPECT_EQ(vue.Selection, eleves);
    }
}

} // namespace
