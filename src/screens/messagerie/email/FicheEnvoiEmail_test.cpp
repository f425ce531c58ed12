// The e-mail window offscreen on its real widgets, sending to a real SMTP server (aiosmtpd on the
// loopback): a list's students in hidden copy or direct, those without an address left out; the
// course sheet's one mail per course with its tags replaced and the empty-subject question asked
// per course; booking requests mailed to their requesters; the attachment field (a file once, the
// deletion after a name removing only it); the origin's subject and body emptied on closing; the
// preview, the body's context menu and the window's set-up by mode, and its picture.
#include "screens/messagerie/email/FicheEnvoiEmail.h"
#include "screens/messagerie/email/testing/EnvoiEmailEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "mail/donnees/testing/SourceDonneesPublipostageEssai.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "printing/aides/BalisesImpression.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/email/FicheApercuEmail.h"
#include "screens/messagerie/email/FrameInsererBalises.h"
#include "screens/messagerie/email/FrameModeleEmail.h"
#include "screens/messagerie/email/ListeDestinatairesFicheCours.h"
#include "screens/messagerie/email/FichiersJointsEmail.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TGenreDestinataire;
using GL = TypeGenreListe;
using R = TypeReponseEmail;
using M = TFicheEnvoiEmail::TMode;
using O = TOptionsEmailCommun::TypeOrigineEnvoiMail;
using B = TypeImpBalise;
using GB = TypeGenreBalise;

QString Tag(B AType)
{
    return TImpBalise::GetTexteBaliseType(AType);
}

class FicheEnvoiEmailEssai : public test::TEnvoiEmailEssai
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstMatière2", "Matière"},
                                         {"SupMailAucunDestinataireAvecAdresse", "Personne n'a d'adresse."},
                                         {"EcrEnvoiMessAlerteInserer", "Insérer une rubrique"}}));
        TEnvoiEmailEssai::SetUp();
        if (HasFatalFailure())
            return;
        Monde.DossierPDF = FDossier.path();
        Monde.Personnes[{G::DestProfesseur, 10}] = {true, QStringLiteral("Martin"), QStringLiteral("Paul"),
                                                    QStringLiteral("paul.martin@ecole.fr")};
        Monde.Personnes[{G::DestProfesseur, 11}] = {true, QStringLiteral("Durand"), QStringLiteral("Léa"),
                                                    QStringLiteral("lea.durand@ecole.fr")};
        Monde.Personnes[{G::DestResponsableSalle, 20}] = {true, QString(), QString(), QString()};
        Monde.Personnes[{G::DestUtilisateur, 5}] = {true, QStringLiteral("Admin"), QStringLiteral("Anne"),
                                                    QStringLiteral("anne@ecole.fr")};
        Source.L.Lignes[TypeListeImp::Eleves] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
        // The addresses the list's data count, as the world gives them.
        for (const auto& [personne, p] : Monde.Personnes) {
            if (personne.first == G::DestEleve) {
                Source.Adresses[{TypeAdressePublipostage::Eleve, personne.second}] = p.Email;
            } else if (personne.first == G::DestProfesseur) {
                Source.Adresses[{TypeAdressePublipostage::Professeur, personne.second}] = p.Email;
            }
        }
    }

    Possede<TDonneesPublipostage> DonneesEleves(const std::vector<uint32_t>& ASelection)
    {
        Source.L.Selections[GL::GL_Eleve] = ASelection;
        return TDonneesPublipostageListe::Creer(Source, GL::GL_Eleve, false);
    }

    // Two courses: teacher 10 and room 20 (no address) teach course 7, teacher 11 course 8.
    void PreparerFicheCours(TFicheEnvoiEmail& AFiche, const std::vector<uint32_t>& ACours)
    {
        Destinataires.FListeProfesseur.AjouterListeDestinataires({10, 11});
        Destinataires.FListeRespSalle.AjouterDestinataire(20);
        Monde.Membres[7] = {{10}, {20}, {}};
        Monde.Membres[8] = {{11}, {}, {}};
        Monde.Valeurs[{GB::GenreCoursImp, B::BaliseMelSallesCours, 7}] = QStringLiteral("B12");
        Monde.Valeurs[{GB::GenreCoursImp, B::BaliseMelSallesCours, 8}] = QStringLiteral("C3");
        AFiche.SetMode(M::eModeFicheCours);
        AFiche.SetDonneesFicheCours(&Destinataires);
        AFiche.SetCoursFiche(ACours);
        AFiche.Preparer();
    }

    // The subject and the body typed in the window on show, as the user writes the mail.
    static void Ecrire(TFicheEnvoiEmail& AFiche, const QString& AObjet, const QString& ACorps)
    {
        if (!AFiche.isVisible())
            AFiche.show();
        test::TaperDansLeMemo(*AFiche.EditObjet, AObjet);
        test::TaperDansLeMemo(*AFiche.MemoCorpsMessage->Memo(), ACorps);
    }

    QString CreerFichier(const QString& ANom, const QByteArray& AOctets)
    {
        const QString chemin = FDossier.filePath(ANom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
        return chemin;
    }

    static QStringList Tries(QStringList AListe)
    {
        AListe.sort();
        return AListe;
    }

    test::TTraductionsEssai Traductions;
    test::TSourceEssai Source;
    TListeDestinatairesFicheCours Destinataires;
};

// The list's students: several in hidden copy, one alone in direct; the student whose address is
// spaces gets nothing.
TEST_F(FicheEnvoiEmailEssai, ListeEtudiantsEnCopieCacheeOuDirect)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Selection;
        QStringList Enveloppe;
        int NombreEnA;
    };
    const std::vector<Cas> cas = {
        {"trois étudiants et un sans adresse", {1, 2, 3, 4},
         {"eleve1@ecole.fr", "eleve2@ecole.fr", "eleve3@ecole.fr"}, 0},
        {"un étudiant", {2}, {"eleve2@ecole.fr"}, 1},
    };
    int attendus = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const Possede<TDonneesPublipostage> donnees = DonneesEleves(c.Selection);
        TFicheEnvoiEmail fiche(Monde);
        fiche.SetMode(M::eModeEleve);
        fiche.SetDonneesPublipostage(donnees.get());
        fiche.Preparer();
        EXPECT_TRUE(fiche.ButtonEnvoyerProfesseurEleve->isEnabled());
        Ecrire(fiche, QStringLiteral("Réunion"), QStringLiteral("Bonjour à tous"));
        fiche.show();
        test::CliquerBouton(*fiche.ButtonEnvoyerProfesseurEleve);
        ASSERT_EQ(Recus().size(), ++attendus);
        const test::TMessageAiosmtpd recu = Recus().back();
        EXPECT_EQ(Tries(recu.Pour), c.Enveloppe);
        const QJsonObject lu = test::LireCourrierAvecPython(recu.Contenu);
        EXPECT_EQ(lu["sujet"].toString(), QStringLiteral("Réunion"));
        EXPECT_EQ(lu["a"].toArray().size(), c.NombreEnA);
        EXPECT_TRUE(lu["html"].toObject()["texte"].toString().contains(QStringLiteral("Bonjour à tous")));
    }
    // One result told per sending.
    EXPECT_EQ(Monde.Informations.size(), int(cas.size()));
    EXPECT_TRUE(Monde.Alertes.isEmpty());
}

// Two courses whose subject tag gives nothing: the question is asked course after course; No
// stops before that course's mail, the mails made before it still leave; a stopped sending keeps
// the window open whatever its closing box says.
TEST_F(FicheEnvoiEmailEssai, FicheCoursObjetVideDemandeParCours)
{
    struct Cas
    {
        const char* Nom;
        std::vector<R> Reponses;
        bool Coche;
        int Questions;
        QStringList Adresses; // of the mails, in order
        bool Ferme;
    };
    const std::vector<Cas> cas = {
        {"oui puis non", {R::Oui, R::Non}, false, 2, {"paul.martin@ecole.fr"}, false},
        {"non d'emblée", {R::Non}, false, 1, {}, false},
        {"oui deux fois", {R::Oui, R::Oui}, false, 2, {"paul.martin@ecole.fr", "lea.durand@ecole.fr"}, true},
        {"oui avec la case cochée", {R::Oui}, true, 1, {"paul.martin@ecole.fr", "lea.durand@ecole.fr"}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const int avant = int(Recus().size());
        Monde.TestObjetVide = true;
        Monde.Reponses = c.Reponses;
        Monde.CocherCase = c.Coche;
        Monde.Confirmations.clear();
        Monde.Informations.clear();
        Monde.FermerApresEnvoi = true;
        Destinataires.ViderDestinataires();
        TFicheEnvoiEmail fiche(Monde);
        PreparerFicheCours(fiche, {7, 8});
        ASSERT_TRUE(fiche.CheckBoxFermerFenetre->Checked());
        Ecrire(fiche, Tag(B::BaliseImpMatiere), QStringLiteral("Salle : ") + Tag(B::BaliseMelSallesCours));
        fiche.show();
        test::CliquerBouton(*fiche.ButtonEnvoyerProfesseurEleve);
        EXPECT_EQ(Monde.Confirmations.size(), c.Questions);
        const QList<test::TMessageAiosmtpd> recus = Recus().mid(avant);
        ASSERT_EQ(recus.size(), c.Adresses.size());
        const QStringList salles{QStringLiteral("Salle : B12"), QStringLiteral("Salle : C3")};
        for (int i = 0; i < int(recus.size()); ++i) {
            EXPECT_EQ(recus[i].Pour, QStringList{c.Adresses[i]});
            const QJsonObject lu = test::LireCourrierAvecPython(recus[i].Contenu);
            EXPECT_TRUE(lu["sujet"].toString().isEmpty());
            // The body's tags replaced for that mail's course.
            EXPECT_TRUE(lu["html"].toObject()["texte"].toString().contains(salles[i]));
        }
        // A result is told only for a batch that left; a batch left empty is not sent, so no
        // error follows a No.
        EXPECT_EQ(Monde.Informations.size(), recus.isEmpty() ? 0 : 1);
        EXPECT_TRUE(Monde.Alertes.isEmpty());
        EXPECT_EQ(fiche.isVisible(), !c.Ferme);
        EXPECT_EQ(Monde.TestObjetVide, !c.Coche);
    }
}

// Several courses and nobody of any course with an address: no batch, the user is told so once;
// a server that does not answer: one alert, no other message.
TEST_F(FicheEnvoiEmailEssai, FicheCoursSansDestinataireOuSansServeur)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> ProfesseursDuCours7;
        bool ServeurAbsent;
        int Informations;
        int Alertes;
    };
    const std::vector<Cas> cas = {
        {"personne dans les cours", {}, false, 1, 0},
        {"serveur absent", {10}, true, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Informations.clear();
        Monde.Alertes.clear();
        Monde.Parametres.PortIpServeur = c.ServeurAbsent ? 1 : FServeur->Port();
        Monde.Parametres.TimeOut = 2000;
        Destinataires.ViderDestinataires();
        TFicheEnvoiEmail fiche(Monde);
        PreparerFicheCours(fiche, {7, 8});
        Monde.Membres[7].Professeurs = c.ProfesseursDuCours7;
        Monde.Membres[8].Professeurs.clear();
        Ecrire(fiche, QStringLiteral("Objet"), QStringLiteral("Corps"));
        fiche.show();
        test::CliquerBouton(*fiche.ButtonEnvoyerProfesseurEleve);
        EXPECT_EQ(Monde.Informations.size(), c.Informations);
        EXPECT_EQ(Monde.Alertes.size(), c.Alertes);
        EXPECT_EQ(Monde.Progressions.size(), Monde.Masquages);
        EXPECT_TRUE(Recus().isEmpty());
    }
}

// One course: one mail to the checked people; the room without an address has its box disabled,
// with the reason as its hint; students are offered only when the base manages them.
TEST_F(FicheEnvoiEmailEssai, FicheCoursUnCoursEtSesCases)
{
    Monde.AvecElevesGeres = false;
    TFicheEnvoiEmail fiche(Monde);
    PreparerFicheCours(fiche, {7});
    EXPECT_TRUE(fiche.DestinataireValideDisponible());
    EXPECT_EQ(fiche.Caption(),
              QStringLiteral("E-mail destiné aux personnes concernées par le(s) cours sur la période active"));
    EXPECT_TRUE(fiche.CBDestEnseignant->isEnabled());
    EXPECT_TRUE(fiche.CBDestEnseignant->Checked());
    EXPECT_FALSE(fiche.CBDestResponsableSalle->isEnabled());
    EXPECT_EQ(fiche.CBDestResponsableSalle->toolTip(), QStringLiteral("Aucun responsable de salle avec un e-mail"));
    EXPECT_TRUE(fiche.CBDestEtudiant->isHidden());
    EXPECT_TRUE(fiche.PanelSelection->isHidden());
    EXPECT_FALSE(fiche.ButtonApercu->isHidden());
    EXPECT_EQ(fiche.Origine(), O::OrigineFicheCours);
    // No box checked: nothing to send.
    fiche.show();
    test::CocherCase(*fiche.CBDestEnseignant, false);
    EXPECT_FALSE(fiche.ButtonEnvoyerProfesseurEleve->isEnabled());
    test::CocherCase(*fiche.CBDestEnseignant, true);
    ASSERT_TRUE(fiche.ButtonEnvoyerProfesseurEleve->isEnabled());
    Ecrire(fiche, QStringLiteral("Cours en ") + Tag(B::BaliseMelSallesCours), QStringLiteral("Bonjour"));
    test::CliquerBouton(*fiche.ButtonEnvoyerProfesseurEleve);
    ASSERT_EQ(Recus().size(), 1);
    EXPECT_EQ(Tries(Recus().front().Pour), (QStringList{"lea.durand@ecole.fr", "paul.martin@ecole.fr"}));
    EXPECT_EQ(test::LireCourrierAvecPython(Recus().front().Contenu)["sujet"].toString(), QStringLiteral("Cours en B12"));
    ASSERT_EQ(Monde.Informations.size(), 1);
}

// A chosen template: its subject and body fill the message; "Enregistrer et envoyer" writes the
// typed subject back into it and sends; a template gone meanwhile is not saved and nothing leaves.
TEST_F(FicheEnvoiEmailEssai, ModeleEnregistreEtEnvoye)
{
    Monde.Modeles[1] = {TypeCategorieModeleMail::CMM_Divers,
                        TModeleEmail{QStringLiteral("Rentrée"), QStringLiteral("Ancien objet"), QStringLiteral("Texte")}};
    Monde.Modeles[2] = {TypeCategorieModeleMail::CMM_FicheCours, TModeleEmail{QStringLiteral("Cours"), {}, {}}};
    const Possede<TDonneesPublipostage> donnees = DonneesEleves({1});
    TFicheEnvoiEmail fiche(Monde);
    fiche.SetMode(M::eModeEleve);
    fiche.SetDonneesPublipostage(donnees.get());
    fiche.Preparer();
    // Only the templates of the lists' category.
    ASSERT_EQ(fiche.FrameModeles()->Modeles(), std::vector<uint32_t>{1});
    EXPECT_FALSE(fiche.ButtonEnregistrerEtEnvoyer->isEnabled());
    fiche.show();
    test::CliquerLigne(*fiche.FrameModeles()->ListeMail, 1);
    EXPECT_EQ(fiche.EditObjet->toPlainText(), QStringLiteral("Ancien objet"));
    EXPECT_EQ(fiche.MemoCorpsMessage->Text(), QStringLiteral("Texte"));
    EXPECT_TRUE(fiche.ButtonEnregistrer->isEnabled());
    EXPECT_TRUE(fiche.ButtonEnregistrerEtEnvoyer->isEnabled());
    test::TaperDansLeMemo(*fiche.EditObjet, QStringLiteral("Nouvel objet"));
    test::CliquerBouton(*fiche.ButtonEnregistrerEtEnvoyer);
    EXPECT_EQ(Monde.Modeles.at(1).second.Objet, QStringLiteral("Nouvel objet"));
    EXPECT_EQ(Monde.ModificationsTexte, 0) << "the body did not change";
    ASSERT_EQ(Recus().size(), 1);
    EXPECT_EQ(test::LireCourrierAvecPython(Recus().front().Contenu)["sujet"].toString(), QStringLiteral("Nouvel objet"));
    Monde.Modeles.erase(1);
    test::CliquerBouton(*fiche.ButtonEnregistrerEtEnvoyer);
    EXPECT_EQ(Recus().size(), 1);
}

// Booking requests: one mail per request to its requester, a user or a teacher, with its tags.
TEST_F(FicheEnvoiEmailEssai, DemandesAuxDemandeurs)
{
    Source.L.Selections[GL::GL_DemandeReservation] = {30, 31, 32};
    Monde.Demandeurs[30] = {true, 5};
    Monde.Demandeurs[31] = {false, 11};
    // 32 is no request.
    Monde.Valeurs[{GB::GenreDemandeResa, B::BaliseMelCreneau, 30}] = QStringLiteral("Lundi 8h");
    Monde.Valeurs[{GB::GenreDemandeResa, B::BaliseMelCreneau, 31}] = QStringLiteral("Mardi 9h");
    const Possede<TDonneesPublipostage> donnees = TDonneesPublipostageListe::Creer(Source, GL::GL_DemandeReservation, false);
    TFicheEnvoiEmail fiche(Monde);
    fiche.SetMode(M::eModeDemandeResaChoisie);
    fiche.SetDonneesPublipostage(donnees.get());
    fiche.Preparer();
    EXPECT_TRUE(fiche.PanelSelection->isHidden());
    EXPECT_TRUE(fiche.PanelDestinataires->isHidden());
    EXPECT_EQ(fiche.Origine(), O::OrigineListeEtudiant);
    Ecrire(fiche, QStringLiteral("Demande du ") + Tag(B::BaliseMelCreneau), QStringLiteral("Bonjour"));
    fiche.show();
    test::CliquerBouton(*fiche.ButtonEnvoyerProfesseurEleve);
    const QList<test::TMessageAiosmtpd> recus = Recus();
    ASSERT_EQ(recus.size(), 2);
    EXPECT_EQ(recus[0].Pour, QStringList{"anne@ecole.fr"});
    EXPECT_EQ(test::LireCourrierAvecPython(recus[0].Contenu)["sujet"].toString(), QStringLiteral("Demande du Lundi 8h"));
    EXPECT_EQ(recus[1].Pour, QStringList{"lea.durand@ecole.fr"});
    EXPECT_EQ(test::LireCourrierAvecPython(recus[1].Contenu)["sujet"].toString(), QStringLiteral("Demande du Mardi 9h"));
    ASSERT_EQ(Monde.Informations.size(), 1);
    EXPECT_TRUE(Monde.Informations.front().contains(QStringLiteral("Utilisateur(s) : 1 / 1")));
}

TEST(FichiersJointsEmail, EntreesSousLeCurseur)
{
    const QStringList fichiers = {QStringLiteral("/tmp/a.pdf"), QStringLiteral("/x/b c.pdf")};
    const QString texte = TexteFichiersJoints(fichiers);
    ASSERT_EQ(texte, QStringLiteral("a.pdf; b c.pdf;"));
    struct Cas
    {
        const char* Nom;
        int Debut, Fin;
        std::set<int> Entrees;
    };
    const int fin = int(texte.size());
    const std::vector<Cas> cas = {
        {"curseur au début", 0, 0, {}},
        {"après le premier et son séparateur", 6, 6, {0}},
        {"après le second et son séparateur", fin, fin, {1}},
        {"au milieu du second", 9, 9, {1}},
        {"le second sélectionné", 7, 14, {1}},
        {"tout sélectionné", 0, fin, {0, 1}},
        {"sélection à rebours", fin, 7, {1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(EntreesFichiersJointsSousCurseur(fichiers, c.Debut, c.Fin), c.Entrees);
    }
    // A ";" inside a name separates nothing: "a;b.pdf; c.pdf;".
    const QStringList avecPointVirgule = {QStringLiteral("/tmp/a;b.pdf"), QStringLiteral("/tmp/c.pdf")};
    EXPECT_EQ(EntreesFichiersJointsSousCurseur(avecPointVirgule, 8, 8), std::set<int>{0});
    EXPECT_EQ(EntreesFichiersJointsSousCurseur(avecPointVirgule, 3, 3), std::set<int>{0});
    EXPECT_EQ(EntreesFichiersJointsSousCurseur(avecPointVirgule, 15, 15), std::set<int>{1});
    EXPECT_EQ(EntreesFichiersJointsSousCurseur(avecPointVirgule, 0, 15), (std::set<int>{0, 1}));
    EXPECT_TRUE(EntreesFichiersJointsSousCurseur({}, 0, 3).empty());
}

// The same file attached twice is kept once; Backspace after the second name and its separator
// removes that file only, and the mail leaves with the other; a name holding a ";" is one entry.
TEST_F(FicheEnvoiEmailEssai, PiecesJointes)
{
    const QString a = CreerFichier(QStringLiteral("Programme.pdf"), "%PDF-1.4 programme");
    const QString b = CreerFichier(QStringLiteral("Plan.pdf"), "%PDF-1.4 plan");
    const Possede<TDonneesPublipostage> donnees = DonneesEleves({1});
    TFicheEnvoiEmail fiche(Monde);
    fiche.SetMode(M::eModeEleve);
    fiche.SetDonneesPublipostage(donnees.get());
    fiche.Preparer();
    EXPECT_FALSE(fiche.MemoPieceJointe->isEnabled());
    fiche.show();
    Monde.FichiersChoisis = {a, b, FDossier.filePath(QStringLiteral("absent.pdf"))};
    test::CliquerBouton(*fiche.BtnPieceJointe);
    Monde.FichiersChoisis = {a};
    test::CliquerBouton(*fiche.BtnPieceJointe);
    EXPECT_EQ(fiche.PiecesJointes(), (QStringList{a, b}));
    EXPECT_EQ(Monde.DossiersFichiers, (QStringList{FDossier.path(), FDossier.path()}));
    EXPECT_EQ(fiche.MemoPieceJointe->toPlainText(), QStringLiteral("Programme.pdf; Plan.pdf;"));
    EXPECT_TRUE(fiche.MemoPieceJointe->isEnabled());
    EXPECT_TRUE(fiche.MemoPieceJointe->isReadOnly());
    fiche.show();
    fiche.MemoPieceJointe->setFocus();
    QTextCursor curseur = fiche.MemoPieceJointe->textCursor();
    curseur.movePosition(QTextCursor::End);
    fiche.MemoPieceJointe->setTextCursor(curseur);
    QTest::keyClick(fiche.MemoPieceJointe, Qt::Key_Backspace);
    EXPECT_EQ(fiche.PiecesJointes(), QStringList{a});
    EXPECT_EQ(fiche.MemoPieceJointe->toPlainText(), QStringLiteral("Programme.pdf;"));
    Ecrire(fiche, QStringLiteral("Documents"), QStringLiteral("Ci-joint."));
    test::CliquerBouton(*fiche.ButtonEnvoyerProfesseurEleve);
    ASSERT_EQ(Recus().size(), 1);
    QStringList noms;
    for (const QJsonValue p : test::LireCourrierAvecPython(Recus().front().Contenu)["parties"].toArray()) {
        if (!p.toObject()["nom"].toString().isEmpty()) {
            noms.push_back(p.toObject()["nom"].toString());
        }
    }
    EXPECT_EQ(noms, QStringList{"Programme.pdf"});
    // A double click selects the whole text, and deleting it empties the field.
    QTest::mouseDClick(fiche.MemoPieceJointe->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(fiche.MemoPieceJointe->textCursor().selectedText(), fiche.MemoPieceJointe->toPlainText());
    QTest::keyClick(fiche.MemoPieceJointe, Qt::Key_Delete);
    EXPECT_TRUE(fiche.PiecesJointes().isEmpty());
    EXPECT_FALSE(fiche.MemoPieceJointe->isEnabled());
    // A file whose name holds a ";" is one entry: Backspace after it removes that file, not the next.
    const QString c = CreerFichier(QStringLiteral("Compte-rendu; version 2.pdf"), "%PDF-1.4 compte-rendu");
    Monde.FichiersChoisis = {c, b};
    test::CliquerBouton(*fiche.BtnPieceJointe);
    const QString texte = fiche.MemoPieceJointe->toPlainText();
    ASSERT_EQ(texte, QStringLiteral("Compte-rendu; version 2.pdf; Plan.pdf;"));
    fiche.MemoPieceJointe->setFocus();
    curseur = fiche.MemoPieceJointe->textCursor();
    curseur.setPosition(int(texte.indexOf(QStringLiteral("pdf;"))) + 4);
    fiche.MemoPieceJointe->setTextCursor(curseur);
    QTest::keyClick(fiche.MemoPieceJointe, Qt::Key_Backspace);
    EXPECT_EQ(fiche.PiecesJointes(), QStringList{b});
    EXPECT_EQ(fiche.MemoPieceJointe->toPlainText(), QStringLiteral("Plan.pdf;"));
}

// The window opens on the subject and body kept for its origin and empties them on closing,
// whatever closes it; the other origins keep theirs.
TEST_F(FicheEnvoiEmailEssai, FermetureVideObjetEtCorpsDeLOrigine)
{
    Monde.Options.SetObjet(O::OrigineListeEnseignant, QStringLiteral("Conseil de classe"));
    Monde.Options.SetContenu(O::OrigineListeEnseignant, QStringLiteral("Mardi à 18h"));
    Monde.Options.SetObjet(O::OrigineListeSalle, QStringLiteral("Travaux"));
    Source.L.Lignes[TypeListeImp::Professeurs] = {{10, 10}};
    Source.L.Selections[GL::GL_Professeur] = {10};
    const Possede<TDonneesPublipostage> donnees = TDonneesPublipostageListe::Creer(Source, GL::GL_Professeur, false);
    TFicheEnvoiEmail fiche(Monde);
    fiche.SetMode(M::eModeProfesseur);
    fiche.SetDonneesPublipostage(donnees.get());
    test::TPiloteBoites pilote;
    QString objetAffiche, corpsAffiche;
    pilote.PuisBoite<TFicheEnvoiEmail>([&](TFicheEnvoiEmail& AFiche) {
        objetAffiche = AFiche.EditObjet->toPlainText();
        corpsAffiche = AFiche.MemoCorpsMessage->Text();
        test::CliquerBouton(*AFiche.ButtonFermer);
    });
    EXPECT_EQ(fiche.Executer(), mrOk);
    EXPECT_EQ(objetAffiche, QStringLiteral("Conseil de classe"));
    EXPECT_EQ(corpsAffiche, QStringLiteral("Mardi à 18h"));
    EXPECT_TRUE(Monde.Options.Objet(O::OrigineListeEnseignant).isEmpty());
    EXPECT_TRUE(Monde.Options.Contenu(O::OrigineListeEnseignant).isEmpty());
    EXPECT_EQ(Monde.Options.Objet(O::OrigineListeSalle), QStringLiteral("Travaux"));
    EXPECT_EQ(Monde.EnregistrementsOptions, 1);
    // Closed by the title's button: emptied too, the answer is no OK.
    Monde.Options.SetObjet(O::OrigineListeEnseignant, QStringLiteral("Encore"));
    pilote.PuisBoite<TFicheEnvoiEmail>(
        [&](TFicheEnvoiEmail& AFiche) { test::CliquerBouton(*AFiche.Titre()->ControleBouton(EnumBoutonTitre::Fermer)); });
    EXPECT_EQ(fiche.Executer(), mrCancel);
    EXPECT_TRUE(Monde.Options.Objet(O::OrigineListeEnseignant).isEmpty());
}

// An empty subject from a list: Yes with the box checked sends and turns the warning off; No
// sends nothing and leaves it on even with the box checked.
TEST_F(FicheEnvoiEmailEssai, ObjetVideDepuisUneListe)
{
    struct Cas
    {
        const char* Nom;
        R Reponse;
        bool Coche;
        bool Envoye;
        bool AvertirApres;
    };
    const std::vector<Cas> cas = {
        {"oui avec la case cochée", R::Oui, true, true, false},
        {"non avec la case cochée", R::Non, true, false, true},
    };
    const Possede<TDonneesPublipostage> donnees = DonneesEleves({1});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const int avant = int(Recus().size());
        Monde.TestObjetVide = true;
        Monde.Reponses = {c.Reponse};
        Monde.CocherCase = c.Coche;
        Monde.FermerApresEnvoi = true;
        TFicheEnvoiEmail fiche(Monde);
        fiche.SetMode(M::eModeEleve);
        fiche.SetDonneesPublipostage(donnees.get());
        fiche.Preparer();
        Ecrire(fiche, QString(), QStringLiteral("Corps"));
        fiche.show();
        test::CliquerBouton(*fiche.ButtonEnvoyerProfesseurEleve);
        EXPECT_EQ(int(Recus().size()) - avant, c.Envoye ? 1 : 0);
        EXPECT_EQ(Monde.TestObjetVide, c.AvertirApres);
        // Refused, the window stays with what was typed.
        EXPECT_EQ(fiche.isVisible(), !c.Envoye);
        if (!c.Envoye) {
            EXPECT_EQ(fiche.MemoCorpsMessage->Text(), QStringLiteral("Corps"));
        }
    }
}

// The preview: one pair per course with its tags replaced; one mail shows no arrows.
TEST_F(FicheEnvoiEmailEssai, ApercuParCours)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Cours;
        bool Fleches;
    };
    const std::vector<Cas> cas = {{"un cours", {7}, false}, {"deux cours", {7, 8}, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Destinataires.ViderDestinataires();
        TFicheEnvoiEmail fiche(Monde);
        PreparerFicheCours(fiche, c.Cours);
        Ecrire(fiche, QStringLiteral("Salle ") + Tag(B::BaliseMelSallesCours), QStringLiteral("Rendez-vous en ") +
                                                                                    Tag(B::BaliseMelSallesCours));
        int nombre = 0;
        bool fleches = false;
        QString objet, corps;
        test::TPiloteBoites pilote;
        pilote.PuisBoite<TFicheApercuEmail>([&](TFicheApercuEmail& AApercu) {
            nombre = AApercu.Nombre();
            fleches = !AApercu.BtnPrec->isHidden() && !AApercu.BtnSuiv->isHidden();
            objet = AApercu.EditObjet->toPlainText();
            corps = AApercu.MemoCorpsMessage->Text();
            test::CliquerBouton(*AApercu.ButtonFermer);
        });
        fiche.show();
        test::CliquerBouton(*fiche.ButtonApercu);
        EXPECT_EQ(nombre, int(c.Cours.size()));
        EXPECT_EQ(fleches, c.Fleches);
        EXPECT_EQ(objet, QStringLiteral("Salle B12"));
        EXPECT_EQ(corps, QStringLiteral("Rendez-vous en B12"));
        EXPECT_TRUE(Recus().isEmpty());
    }
}

// The buttons by mode, laid from the right edge; the tag button follows the focus; the body's
// context menu ends with the tags when the tag panel shows.
TEST_F(FicheEnvoiEmailEssai, BoutonsMenuEtRubriquesSelonLeMode)
{
    const Possede<TDonneesPublipostage> donnees = DonneesEleves({1, 2});
    TFicheEnvoiEmail liste(Monde);
    liste.SetMode(M::eModeEleve);
    liste.SetDonneesPublipostage(donnees.get());
    liste.Preparer();
    EXPECT_EQ(liste.Caption(), QStringLiteral("Envoi d'un e-mail"));
    EXPECT_TRUE(liste.ButtonApercu->isHidden());
    EXPECT_TRUE(liste.PanelBalises->isHidden());
    EXPECT_FALSE(liste.PanelSelection->isHidden());
    EXPECT_FALSE(liste.ButtonEnregistrer->isEnabled()) << "no template chosen";
    const QMenu* menuListe = liste.MemoCorpsMessage->Memo()->ConstruireMenuContextuel();
    ASSERT_FALSE(menuListe->actions().isEmpty());
    EXPECT_EQ(menuListe->actions().back()->menu(), nullptr);

    TFicheEnvoiEmail cours(Monde);
    PreparerFicheCours(cours, {7});
    const int largeur = cours.Client()->width();
    const auto droite = [](const TSXbsSkinButton* ABouton) { return ABouton->x() + ABouton->width(); };
    EXPECT_EQ(droite(cours.ButtonEnvoyerProfesseurEleve), largeur - 10);
    EXPECT_EQ(droite(cours.ButtonEnregistrerEtEnvoyer), cours.ButtonEnvoyerProfesseurEleve->x() - 5);
    EXPECT_EQ(droite(cours.ButtonEnregistrer), cours.ButtonEnregistrerEtEnvoyer->x() - 5);
    EXPECT_EQ(droite(cours.ButtonApercu), cours.ButtonEnregistrer->x() - 5);
    EXPECT_EQ(droite(cours.ButtonFermer), cours.ButtonApercu->x() - 5);
    const QMenu* menuCours = cours.MemoCorpsMessage->Memo()->ConstruireMenuContextuel();
    ASSERT_NE(menuCours->actions().back()->menu(), nullptr);
    EXPECT_EQ(menuCours->actions().back()->menu()->title(), QStringLiteral("Insérer une rubrique"));

    cours.show();
    QApplication::setActiveWindow(&cours);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cours.isActiveWindow(); }));
    const TSXbsSkinButton* inserer = cours.FrameBalises()->ButtonInserer;
    EXPECT_FALSE(inserer->isEnabled());
    cours.EditObjet->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cours.EditObjet->hasFocus(); }));
    EXPECT_TRUE(inserer->isEnabled());
    cours.ButtonFermer->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cours.EditObjet->hasFocus(); }));
    EXPECT_FALSE(inserer->isEnabled());
    cours.MemoCorpsMessage->Memo()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cours.MemoCorpsMessage->Memo()->hasFocus(); }));
    EXPECT_TRUE(inserer->isEnabled());
    // A sheet without a course has no tag to fill.
    TFicheEnvoiEmail vide(Monde);
    vide.SetMode(M::eModeFicheCours);
    vide.SetDonneesFicheCours(&Destinataires);
    vide.Preparer();
    vide.show();
    QApplication::setActiveWindow(&vide);
    vide.EditObjet->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vide.EditObjet->hasFocus(); }));
    EXPECT_FALSE(vide.FrameBalises()->ButtonInserer->isEnabled());
}

// A person checks the course-sheet window: templates on the left, the tag button, the recipient
// boxes, the subject, the attachment field and the body, the buttons at the foot; and the list's
// window: the recipient choice above the subject, no tag, no preview.
TEST_F(FicheEnvoiEmailEssai, Images)
{
    ASSERT_TRUE(Traductions.Charger({{"SupConstMatière2", "Matière"},
                                     {"SupConstNouveau1", "Nouveau"},
                                     {"EcrListeSMSCliquez", "Cliquez ici pour créer un modèle"},
                                     {"FrameChoixDestinatairesSelectionnes", "Sélectionnés"},
                                     {"FrameChoixDestinatairesExtraits", "Extraits"},
                                     {"FrameChoixDestinatairesTous", "Tous"},
                                     {"FrameChoixDestinatairesEnvoiAuxEtudiants", "Envoi aux étudiants ..."}}));
    Monde.Modeles[1] = {TypeCategorieModeleMail::CMM_FicheCours, TModeleEmail{QStringLiteral("Absence"), {}, {}}};
    TFicheEnvoiEmail fiche(Monde);
    PreparerFicheCours(fiche, {7, 8});
    Ecrire(fiche, QStringLiteral("Changement de salle"), QStringLiteral("Bonjour,\nLe cours a lieu en ") +
                                                                   Tag(B::BaliseMelSallesCours) + QLatin1Char('.'));
    Monde.FichiersChoisis = {CreerFichier(QStringLiteral("Plan.pdf"), "%PDF")};
    fiche.show();
    QApplication::processEvents();
    test::CliquerBouton(*fiche.BtnPieceJointe);
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("envoi-email-fiche-cours")));
    const Possede<TDonneesPublipostage> donnees = DonneesEleves({1, 2});
    TFicheEnvoiEmail liste(Monde);
    liste.SetMode(M::eModeEleve);
    liste.SetDonneesPublipostage(donnees.get());
    liste.Preparer();
    Ecrire(liste, QStringLiteral("Réunion de rentrée"), QStringLiteral("Bonjour à tous,\nRendez-vous lundi."));
    EXPECT_TRUE(test::ComparerAvecReference(liste.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("envoi-email-liste-etudiants")));
}

} // namespace
} // namespace orv
