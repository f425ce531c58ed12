// The print-or-mail dialog on its real controls: the kinds offered and chosen, the modes by the
// print right, OK writing the choices and Cancel leaving the options as they were.

#include "screens/messagerie/impression/FicheEmailEmploi.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "screens/messagerie/impression/ChoixProfesseursEmail.h"
#include "screens/messagerie/impression/FicheEmailSelecProfesseur.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "printing/cibleemail/GestionnaireEmailRessource.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibleemail/testing/EnvoiCourrielsEnregistreur.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The options of a mail of the timetables over a printer list of their own: AOfferts offered,
// AChoisis chosen.
struct TOptionsOffertesEssai
{
    TOptionsOffertesEssai(TypeEmailDestinatairesImp AOfferts, TypeEmailDestinatairesImp AChoisis)
    {
        Options.DestinatairesDisponibles = AOfferts;
        Options.Destinataires = AChoisis;
    }
    test::TImprimantesEssai Imprimantes;
    TOptionsEmailOV Options{Imprimantes};
};

constexpr TypeEmailDestinatairesImp Etudiants = BitDestinataire(impDestEleve);
constexpr TypeEmailDestinatairesImp Enseignants = BitDestinataire(impDestProfesseur);

using TEquipes = std::map<uint32_t, std::vector<uint32_t>>;

// Class 10 (rank 2) with teachers 1 and 2, class 11 (rank 1) with teacher 3, option 12 (rank 3,
// in italics) without teacher; each teacher ranked by his number.
TDescriptionRessourceEmail Decrire(uint32_t ARessource)
{
    TDescriptionRessourceEmail d;
    switch (ARessource) {
    case 10: d = {QStringLiteral("Seconde A"), 2, true, false}; break;
    case 11: d = {QStringLiteral("Première B"), 1, true, false}; break;
    case 12: d = {QStringLiteral("Latin"), 3, true, true}; break;
    default: d = {QStringLiteral("Prof %1").arg(ARessource), ARessource, true, false}; break;
    }
    return d;
}

// The rows as "[x] name" lines, in their order.
QStringList Textes(const TChoixProfesseursEmail& AChoix)
{
    QStringList t;
    for (const TLigneChoixProfesseur& l : AChoix.Lignes())
        t << (l.Selectionne ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + l.Nom;
    return t;
}

// A click on the row of the shown teacher choice, as the list hands it (below its title rows).
void Cliquer(TFicheEmailSelecProfesseur& AFiche, int32_t ALigne)
{
    TSXSkinListe* liste = AFiche.ListeSelection();
    ASSERT_TRUE(liste->SurRequeteSelection(liste, {1, ALigne + liste->Liste()->FixedRows()}));
    liste->SurSelection(liste);
}

} // namespace

TEST(FicheEmailEmploi, LesDestinatairesOffertsEtChoisisFontLaLigneEtLeBoutonValider)
{
    struct TCas
    {
        const char* Nom;
        TypeEmailDestinatairesImp Offerts, Choisis;
        bool Ligne, EtudiantsCoches, EnseignantsCoches, Valider;
    };
    const TCas cas[] = {
        {"promotions: les deux offerts et choisis", TypeEmailDestinatairesImp(Etudiants | Enseignants),
         TypeEmailDestinatairesImp(Etudiants | Enseignants), true, true, true, true},
        {"enseignants seuls: pas de ligne", Enseignants, Enseignants, false, false, true, true},
        {"étudiants seuls, non choisis: rien à valider", Etudiants, Enseignants, false, false, false, false},
        {"un choix hors de l'offre ne compte pas", Enseignants, TypeEmailDestinatairesImp(Etudiants | Enseignants), false,
         false, true, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOptionsOffertesEssai offertes(c.Offerts, c.Choisis);
        TOptionsEmailOV& options = offertes.Options;
        TFicheEmailEmploi fiche(true);
        fiche.Init(options, true, false);
        EXPECT_EQ(fiche.GroupBoxDestinataires->isVisibleTo(&fiche), c.Ligne);
        EXPECT_EQ(fiche.CBEtudiants->Checked(), c.EtudiantsCoches);
        EXPECT_EQ(fiche.CBEnseignants->Checked(), c.EnseignantsCoches);
        EXPECT_EQ(fiche.ButtonValider->isEnabled(), c.Valider);
    }
}

// The five kinds on the row, from left to right room managers, students, legal guardians,
// teachers and others (a kind going to the next line only when the row is full); a kind not
// offered is hidden; each box follows the saved choice and writes it back.
TEST(FicheEmailEmploi, LesCinqGenresDeDestinatairesDansLeurOrdre)
{
    constexpr TypeEmailDestinatairesImp Salles = BitDestinataire(impDestResponsableSalle);
    constexpr TypeEmailDestinatairesImp Parents = BitDestinataire(impDestResponsableEtudiant);
    constexpr TypeEmailDestinatairesImp Autres = BitDestinataire(impDestAutre);
    TOptionsOffertesEssai offertes(TousLesDestinataires, TypeEmailDestinatairesImp(Salles | Enseignants));
    TOptionsEmailOV& options = offertes.Options;
    options.SetAdressesParType(TypeDestinataireEmailImp::Direct, QStringLiteral("vie.scolaire@lycee.fr"));
    options.TableRessourceProfsSelectionnes = TEquipes{{10, {1, 2}}};
    TFicheEmailEmploi fiche(true);
    fiche.Init(options, true, true);
    const std::vector<TSXSkinCheckBox*> ordre{fiche.CBResponsablesSalle, fiche.CBEtudiants, fiche.CBResponsablesLegaux,
                                              fiche.CBEnseignants, fiche.CBAutres};
    for (size_t i = 0; i < ordre.size(); ++i) {
        SCOPED_TRACE(ordre[i]->objectName().toStdString());
        EXPECT_TRUE(ordre[i]->isVisibleTo(&fiche));
        if (i == 0)
            continue;
        const QRect avant = ordre[i - 1]->geometry(), apres = ordre[i]->geometry();
        EXPECT_TRUE(apres.top() > avant.top() || (apres.top() == avant.top() && apres.left() >= avant.right()))
            << "after the kind before it";
    }
    EXPECT_EQ(fiche.LabelDestinataires->text(), QStringLiteral("Destinataires :"));
    EXPECT_TRUE(fiche.CBResponsablesSalle->Checked());
    EXPECT_FALSE(fiche.CBResponsablesLegaux->Checked());
    EXPECT_FALSE(fiche.CBAutres->Checked()) << "others not chosen in the options";
    EXPECT_TRUE(fiche.CBAutres->isEnabled()) << "an address is typed";
    // A person checks the row's layout, the teachers' button and count, the others' button.
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("imprimer-mailer-cinq-genres")));
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) {
        test::CocherCase(*fiche.CBResponsablesSalle, false);
        test::CocherCase(*fiche.CBResponsablesLegaux, true);
        test::CocherCase(*fiche.CBAutres, true);
        test::CliquerBouton(*fiche.ButtonValider);
    });
    EXPECT_EQ(fiche.Executer(), mrOk);
    EXPECT_EQ(options.Destinataires, TypeEmailDestinatairesImp(Parents | Enseignants | Autres));
}

// What "Valider" waits for with the kinds of rooms and students' families: a kind counts once
// offered and ticked, hidden or not.
TEST(FicheEmailEmploi, LesResponsablesComptentPourValider)
{
    constexpr TypeEmailDestinatairesImp Salles = BitDestinataire(impDestResponsableSalle);
    constexpr TypeEmailDestinatairesImp Parents = BitDestinataire(impDestResponsableEtudiant);
    struct TCas
    {
        const char* Nom;
        TypeEmailDestinatairesImp Offerts, Choisis;
        bool Ligne, Valider;
    };
    const TCas cas[] = {
        {"responsables de salle seuls et choisis: pas de ligne", Salles, Salles, false, true},
        {"responsables de salle seuls, non choisis", Salles, 0, false, false},
        {"parents et étudiants, parents choisis", TypeEmailDestinatairesImp(Parents | Etudiants), Parents, true, true},
        {"parents non offerts mais choisis", Etudiants, Parents, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOptionsOffertesEssai offertes(c.Offerts, c.Choisis);
        TOptionsEmailOV& options = offertes.Options;
        TFicheEmailEmploi fiche(true);
        fiche.Init(options, true, false);
        EXPECT_EQ(fiche.GroupBoxDestinataires->isVisibleTo(&fiche), c.Ligne);
        EXPECT_EQ(fiche.CBResponsablesSalle->isVisibleTo(&fiche), c.Ligne && (c.Offerts & Salles) != 0);
        EXPECT_EQ(fiche.CBResponsablesLegaux->isVisibleTo(&fiche), c.Ligne && (c.Offerts & Parents) != 0);
        EXPECT_EQ(fiche.ButtonValider->isEnabled(), c.Valider);
    }
}

// With the teacher choice, the teachers that may be chosen are the options' teams per class: their
// count reads "Tous" when every one is chosen, "aucun" when there is none, and then teachers
// cannot be mailed.
TEST(FicheEmailEmploi, LeChoixDesEnseignantsParClasseCompteLesEquipes)
{
    struct TCas
    {
        const char* Nom;
        TypeEmailDestinatairesImp Offerts;
        bool AvecChoix;
        TEquipes Equipes;
        QString Compte;
        bool CompteVisible, EnseignantsActifs, Valider;
    };
    const TCas cas[] = {
        {"deux classes et leurs équipes", TypeEmailDestinatairesImp(Etudiants | Enseignants), true,
         TEquipes{{10, {1, 2}}, {11, {3}}}, QStringLiteral("Tous"), true, true, true},
        {"une classe sans enseignant, les étudiants restent", TypeEmailDestinatairesImp(Etudiants | Enseignants), true,
         TEquipes{{10, {}}}, QStringLiteral("aucun"), true, false, true},
        {"aucune équipe et les enseignants seuls: rien à valider", Enseignants, true, TEquipes{}, QStringLiteral("aucun"),
         false, false, false},
        {"sans le choix des enseignants", TypeEmailDestinatairesImp(Etudiants | Enseignants), false, TEquipes{},
         QString(), false, true, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOptionsOffertesEssai offertes(c.Offerts, c.Offerts);
        TOptionsEmailOV& options = offertes.Options;
        options.TableRessourceProfsSelectionnes = c.Equipes;
        TFicheEmailEmploi fiche(true);
        fiche.Init(options, true, c.AvecChoix);
        EXPECT_EQ(fiche.LabelNombreProfesseurs->isVisibleTo(&fiche), c.CompteVisible);
        if (c.AvecChoix) {
            EXPECT_EQ(fiche.LabelNombreProfesseurs->text(), c.Compte);
        }
        EXPECT_EQ(fiche.CBEnseignants->isEnabled(), c.EnseignantsActifs);
        EXPECT_EQ(fiche.ButtonValider->isEnabled(), c.Valider);
        // The teams are left as they were.
        EXPECT_EQ(options.TableRessourceProfsSelectionnes, c.Equipes);
    }
}

// The choices clicked on the dialog as a user makes them: validated, they are written; cancelled,
// the options stay as they were. The class has a teacher chosen, so the teachers' box can be
// unticked.
TEST(FicheEmailEmploi, ValiderEcritLesChoixAnnulerLesLaisse)
{
    TOptionsOffertesEssai offertes(TypeEmailDestinatairesImp(Etudiants | Enseignants), Enseignants);
    TOptionsEmailOV& options = offertes.Options;
    options.Mode = TypeModeEmail::impMail;
    options.TexteImpression = false;
    options.TableRessourceProfsSelectionnes = TEquipes{{10, {1}}};
    // The dialog opened over the options, the choices made, then that button clicked; its caption.
    const auto choisirPuisCliquer = [&](TSXbsSkinButton* TFicheEmailEmploi::*ABouton, int AResultat) {
        TFicheEmailEmploi fiche(true);
        fiche.Init(options, true, true);
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto& boite = dynamic_cast<TFicheEmailEmploi&>(ABoite);
            test::CocherCase(*boite.CBEtudiants, true);
            test::CocherCase(*boite.CBEnseignants, false);
            test::CocherCase(*boite.RBImprimerDoubleMail, true);
            test::CocherCase(*boite.CBTexteImpression, true);
            test::CliquerBouton(*(fiche.*ABouton));
        });
        EXPECT_EQ(fiche.Executer(), AResultat);
        return fiche.Caption();
    };
    choisirPuisCliquer(&TFicheEmailEmploi::ButtonAnnuler, mrCancel);
    EXPECT_EQ(options.Destinataires, Enseignants);
    EXPECT_EQ(options.Mode, TypeModeEmail::impMail);
    EXPECT_FALSE(options.TexteImpression);
    EXPECT_EQ(choisirPuisCliquer(&TFicheEmailEmploi::ButtonValider, mrOk), QStringLiteral("Imprimer/Mailer"));
    EXPECT_EQ(options.Destinataires, Etudiants);
    EXPECT_EQ(options.Mode, TypeModeEmail::impImprimerDoubleMail);
    EXPECT_TRUE(options.TexteImpression);
}

TEST(FicheEmailEmploi, SansDroitDImpressionSeulLEnvoiEstOffert)
{
    test::TImprimantesEssai imprimantes;
    TOptionsEmailOV options(imprimantes);
    options.Mode = TypeModeEmail::impImprimerDoubleMail;
    options.TexteImpression = true;
    options.DestinatairesDisponibles = options.Destinataires = BitDestinataire(impDestProfesseur);
    TFicheEmailEmploi fiche(false);
    fiche.Init(options, true, false);
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Mailer"));
    EXPECT_TRUE(fiche.RBMail->Checked());
    EXPECT_FALSE(fiche.RBMailSinonImprimer->isEnabled());
    EXPECT_FALSE(fiche.RBImprimerDoubleMail->isEnabled());
    EXPECT_FALSE(fiche.CBTexteImpression->isVisibleTo(&fiche));
    // Validated, the mail-only mode is written; nothing goes to paper.
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) { test::CliquerBouton(*fiche.ButtonValider); });
    EXPECT_EQ(fiche.Executer(), mrOk);
    EXPECT_EQ(options.Mode, TypeModeEmail::impMail);
    EXPECT_TRUE(options.TexteImpression);
}

// The rows of the teacher choice: each class before its teachers in the resources' order, a class
// ticked only when all its teachers are, a class without teacher named so and never ticked;
// clicks on a teacher, a class and the title; validating rewrites the chosen teachers only then.
TEST(FicheEmailEmploi, LeChoixDesEnseignantsCocheParClasse)
{
    const TEquipes disponibles{{10, {1, 2}}, {11, {3}}, {12, {}}};
    TEquipes choisis{{10, {2}}, {11, {3}}};
    TChoixProfesseursEmail choix(disponibles, choisis, Decrire);
    EXPECT_EQ(Textes(choix), QStringList({QStringLiteral("[x] Première B"), QStringLiteral("[x]   Prof 3"),
                                          QStringLiteral("[ ] Seconde A"), QStringLiteral("[ ]   Prof 1"),
                                          QStringLiteral("[x]   Prof 2"), QStringLiteral("[ ] Latin (Aucun enseignant)")}));
    struct TCas
    {
        const char* Nom;
        int32_t Ligne; // -1: the title
        QString Attendu;
    };
    const TCas cas[] = {
        {"un enseignant coché complète sa classe", 3, QStringLiteral("xxxxx-")},
        {"un enseignant décoché décoche sa classe", 1, QStringLiteral("--xxx-")},
        {"une classe cochée coche ses enseignants", 0, QStringLiteral("xxxxx-")},
        {"une classe décochée décoche ses enseignants", 2, QStringLiteral("xx----")},
        {"une classe sans enseignant reste décochée", 5, QStringLiteral("xx----")},
        {"le titre décoche tout quand une ligne est cochée", -1, QStringLiteral("------")},
        {"le titre coche tout quand aucune ne l'est", -1, QStringLiteral("xxxxx-")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        if (c.Ligne < 0)
            choix.BasculerTout();
        else
            choix.BasculerLigne(size_t(c.Ligne));
        QString etat;
        for (const TLigneChoixProfesseur& l : choix.Lignes())
            etat += l.Selectionne ? u'x' : u'-';
        EXPECT_EQ(etat, c.Attendu);
    }
    EXPECT_EQ(choisis, (TEquipes{{10, {2}}, {11, {3}}})) << "nothing written before validating";
    choix.BasculerLigne(1);
    EXPECT_TRUE(choix.Valider());
    // Every set emptied first: the class whose teachers are all unticked keeps an empty one.
    EXPECT_EQ(choisis, (TEquipes{{10, {1, 2}}, {11, {}}}));
}

// The teacher choice's title row, clicked as the user does: every row ticked when none is, then
// every row unticked; the classes follow their teachers.
TEST(FicheEmailEmploi, LeTitreDuChoixDesEnseignantsCocheOuDecocheTout)
{
    const TEquipes disponibles{{10, {1, 2}}, {11, {3}}};
    TEquipes choisis;
    TChoixProfesseursEmail choix(disponibles, choisis, Decrire);
    TFicheEmailSelecProfesseur fiche(choix);
    QStringList etats;
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) {
        TOzMStringList& g = *fiche.ListeSelection()->Liste();
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 0).center());
            QString etat;
            for (const TLigneChoixProfesseur& l : choix.Lignes())
                etat += l.Selectionne ? u'x' : u'-';
            etats << etat;
        }
        test::CliquerBouton(*fiche.BoutonValider());
    });
    (void)fiche.Executer();
    EXPECT_EQ(etats, (QStringList{QStringLiteral("xxxxx"), QStringLiteral("-----")}));
    EXPECT_EQ(choisis, (TEquipes{})) << "validated with every teacher unticked: nothing chosen";
}

// The mail dialog's teacher button opens the choice: a teacher unticked there and validated
// makes the count read "(k/n)"; a cancelled choice leaves the teachers and the count as they
// were.
TEST(FicheEmailEmploi, LeBoutonDesEnseignantsOuvreLeurChoixEtRecompte)
{
    TOptionsOffertesEssai offertes(TypeEmailDestinatairesImp(Etudiants | Enseignants), Enseignants);
    TOptionsEmailOV& options = offertes.Options;
    options.TableRessourceProfsSelectionnes = TEquipes{{10, {1, 2}}, {11, {3}}};
    TFicheEmailEmploi fiche(true);
    fiche.SetDescriptionsRessources(Decrire);
    fiche.Init(options, true, true);
    ASSERT_TRUE(fiche.ButtonProfesseurs->isVisibleTo(&fiche));
    EXPECT_EQ(fiche.LabelNombreProfesseurs->text(), QStringLiteral("Tous"));
    fiche.show();
    struct TCas
    {
        const char* Nom;
        bool Valider;
        QString Compte;
        TEquipes Choisis;
    };
    const TCas cas[] = {
        {"annulé", false, QStringLiteral("Tous"), TEquipes{{10, {1, 2}}, {11, {3}}}},
        {"validé", true, QStringLiteral("(2/3)"), TEquipes{{10, {2}}, {11, {3}}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        bool vue = false;
        QString titre;
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            auto* choix = dynamic_cast<TFicheEmailSelecProfesseur*>(&ABoite);
            vue = choix != nullptr;
            if (!choix) {
                ABoite.close();
                return;
            }
            titre = choix->Caption();
            // "Première B", "Prof 3", "Seconde A", "Prof 1": Prof 1 unticked.
            Cliquer(*choix, 3);
            test::CliquerBouton(*(c.Valider ? choix->BoutonValider() : choix->BoutonAnnuler()));
        });
        test::CliquerBouton(*fiche.ButtonProfesseurs);
        EXPECT_TRUE(vue);
        EXPECT_EQ(titre, QStringLiteral("Choix des enseignants"));
        EXPECT_EQ(fiche.LabelNombreProfesseurs->text(), c.Compte);
        EXPECT_EQ(options.TableRessourceProfsSelectionnes, c.Choisis);
        EXPECT_TRUE(fiche.CBEnseignants->isEnabled());
    }
}

TEST(FicheEmailEmploi, AutresSansAdresseDecochesEtGrisesPuisCochesApresSaisie)
{
    test::TImprimantesEssai imprimantes;
    TOptionsEmailOV options(imprimantes);
    options.DestinatairesDisponibles = TypeEmailDestinatairesImp(Enseignants | BitDestinataire(impDestAutre));
    // Others chosen in the saved options, but no address typed.
    options.Destinataires = BitDestinataire(impDestAutre);
    TFicheEmailEmploi fiche(true);
    int saisies = 0;
    fiche.SaisirAutresAdresses = [&](TOptionsEmailOV& AOptions) {
        ++saisies;
        AOptions.SetAdressesParType(TypeDestinataireEmailImp::EnCopie, QStringLiteral("cpe@lycee.fr"));
    };
    fiche.Init(options, true, false);
    EXPECT_TRUE(fiche.GroupBoxDestinataires->isVisibleTo(&fiche)) << "teachers and others offered: the row shows";
    EXPECT_TRUE(fiche.CBAutres->isVisibleTo(&fiche));
    EXPECT_FALSE(fiche.CBAutres->Checked());
    EXPECT_FALSE(fiche.CBAutres->isEnabled());
    EXPECT_TRUE(fiche.LabelAucunAutre->isVisibleTo(&fiche));
    EXPECT_FALSE(fiche.ButtonValider->isEnabled()) << "nothing countable is ticked";
    // An address typed through the button ticks and enables others.
    fiche.show();
    test::CliquerBouton(*fiche.ButtonAutres);
    EXPECT_EQ(saisies, 1);
    EXPECT_TRUE(fiche.CBAutres->Checked());
    EXPECT_TRUE(fiche.CBAutres->isEnabled());
    EXPECT_FALSE(fiche.LabelAucunAutre->isVisibleTo(&fiche));
    EXPECT_TRUE(fiche.ButtonValider->isEnabled());
    // The dialog as the user sees it then: the teachers and the other addresses on the recipient
    // row, others ticked beside their button, the modes below.
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("imprimer-mailer-autres-adresses")));
    fiche.hide();
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) { test::CliquerBouton(*fiche.ButtonValider); });
    EXPECT_EQ(fiche.Executer(), mrOk);
    EXPECT_EQ(options.Destinataires, BitDestinataire(impDestAutre));
}

// The teachers' box follows the teachers chosen in the choice the user opens from the dialog: with
// one left it stays enabled and the user's click decides; with none left it is greyed and keeps
// its tick, which mails no teacher since none is chosen. What is sent is read from the mails built
// for the class with the options the dialog wrote.
TEST(FicheEmailEmploi, LaCaseDesEnseignantsSuitLeurChoixEtDecideDesCourriels)
{
    struct TCas
    {
        const char* Nom;
        // The row of the choice clicked (from 1: the class, Durand, Martin); 0: its title.
        uint32_t LigneCliquee;
        bool DecocherEnseignants;
        QString Compte;
        bool EnseignantsActifs;
        TypeEmailDestinatairesImp Destinataires;
        QStringList Courriels;
    };
    const TCas cas[] = {
        {"Martin décoché puis la case décochée: les étudiants seuls", 3, true, QStringLiteral("(1/2)"), true, Etudiants,
         {QStringLiteral("étudiants: alice@lycee.fr")}},
        {"Martin décoché, la case gardée: Durand aussi", 3, false, QStringLiteral("(1/2)"), true,
         TypeEmailDestinatairesImp(Etudiants | Enseignants),
         {QStringLiteral("étudiants: alice@lycee.fr"), QStringLiteral("enseignants: durand@lycee.fr")}},
        {"tous décochés: la case grisée reste cochée sans envoyer aux enseignants", 0, true, QStringLiteral("aucun"),
         false, TypeEmailDestinatairesImp(Etudiants | Enseignants), {QStringLiteral("étudiants: alice@lycee.fr")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseGrillesEssai f;
        for (const auto& [professeur, adresse] :
             {std::pair{f.Durand, QStringLiteral("durand@lycee.fr")}, std::pair{f.Martin, QStringLiteral("martin@lycee.fr")}}) {
            TypeRessource r = f.Base->XiRessource()->Get(professeur);
            r.Email = adresse;
            f.Base->XiRessource()->ModifierCS(professeur, r);
        }
        const uint32_t alice = f.Eleve(QStringLiteral("Alice"));
        TypeEleve eleve = f.Base->XiEleve()->Get(alice);
        eleve.Email = QStringLiteral("alice@lycee.fr");
        f.Base->XiEleve()->ModifierCS(alice, eleve);
        TOptionsOffertesEssai offertes(TypeEmailDestinatairesImp(Etudiants | Enseignants),
                                       TypeEmailDestinatairesImp(Etudiants | Enseignants));
        TOptionsEmailOV& options = offertes.Options;
        options.TableRessourceProfsSelectionnes = TEquipes{{f.Classe6A, {f.Durand, f.Martin}}};
        options.TableRessourceEleves = TEquipes{{f.Classe6A, {alice}}};
        TFicheEmailEmploi fiche(true);
        fiche.SetDescriptionsRessources([&f](uint32_t ARessource) {
            if (ARessource == f.Classe6A)
                return TDescriptionRessourceEmail{QStringLiteral("6A"), 1, true, false};
            return TDescriptionRessourceEmail{ARessource == f.Durand ? QStringLiteral("Durand") : QStringLiteral("Martin"),
                                              ARessource == f.Durand ? 1u : 2u, true, false};
        });
        fiche.Init(options, true, true);
        QString compte;
        bool actifs = true, cochee = false;
        test::TPiloteBoites pilote;
        pilote.PuisBoite<TFicheEmailEmploi>([&](TFicheEmailEmploi&) {
            EXPECT_EQ(fiche.LabelNombreProfesseurs->text(), QStringLiteral("Tous"));
            EXPECT_TRUE(fiche.CBEnseignants->isEnabled());
            test::CliquerBouton(*fiche.ButtonProfesseurs);
            compte = fiche.LabelNombreProfesseurs->text();
            actifs = fiche.CBEnseignants->isEnabled();
            if (c.DecocherEnseignants) {
                // Greyed, the box takes no click.
                test::CliquerCase(*fiche.CBEnseignants);
            }
            cochee = fiche.CBEnseignants->Checked();
            test::CliquerBouton(*fiche.ButtonValider);
        });
        pilote.PuisBoite<TFicheEmailSelecProfesseur>([&](TFicheEmailSelecProfesseur& AChoix) {
            if (c.LigneCliquee == 0) {
                TOzMStringList& g = *AChoix.ListeSelection()->Liste();
                QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 0).center());
            } else {
                test::CliquerLigne(*AChoix.ListeSelection(), c.LigneCliquee);
            }
            test::CliquerBouton(*AChoix.BoutonValider());
        });
        // The dialog back on top once the choice is closed is a new box to the pilot: it is left
        // to the first action, which goes on with it, instead of being closed by Escape.
        pilote.PuisBoite<TFicheEmailEmploi>([](TFicheEmailEmploi&) {});
        EXPECT_EQ(fiche.Executer(), mrOk);
        EXPECT_EQ(compte, c.Compte);
        EXPECT_EQ(actifs, c.EnseignantsActifs);
        EXPECT_EQ(cochee, !c.DecocherEnseignants || !c.EnseignantsActifs);
        EXPECT_EQ(options.Destinataires, c.Destinataires);
        test::TEnvoiCourrielsEnregistreur envoi;
        const std::map<QString, QString> carnet;
        TGestionnaireEmailRessource mails(*f.Base, options, TypeGenreRessourceGrilleImp::ClasseImp, carnet);
        mails.AjouterPieceJointeDeRessource(f.Classe6A, QByteArray("%PDF-6A"), QStringLiteral("6A.pdf"), QStringLiteral(".pdf"));
        ASSERT_TRUE(mails.ConstruireCourriers(envoi));
        QStringList courriels;
        for (const TCourrielImp& m : mails.Courriers()) {
            QStringList adresses;
            for (const TDestinataireCourrielImp& d : m.Destinataires)
                adresses << d.Adresse;
            courriels << (m.GenreDestinataire == impDestEleve ? QStringLiteral("étudiants: ") : QStringLiteral("enseignants: ")) +
                             adresses.join(QStringLiteral(", "));
        }
        EXPECT_EQ(courriels, c.Courriels);
    }
}
