// The course creation dialog offscreen over a fake world: the week editor's value box over
// several lines, the week edits, the validation's refusals and question, consultation mode and
// the refusal of a resource without subject lines.

#include "screens/cursus/creation/EcrLstCreationCoursDuCursus.h"
#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"
#include "screens/cursus/creation/MondeCreationCoursDuCursus.h"

#include "business/testing/BaseEssaiCursus.h"
#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BullesEssai.h"
#include "controls/testing/ClicCelluleListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/testing/HoteEcranEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace orv {
namespace {

class TMondeCreationEssai : public test::THoteEcranEssai<IMondeCreationCoursDuCursus>
{
public:
    explicit TMondeCreationEssai(test::TBaseEssaiCursus& ABase) : F(ABase) { BaseOuverte = F.Base; }

    const TContexteCursus& Cursus() override { return C; }
    uint32_t IdentModeleCoursCourant() override { return 0; }
    bool ConfirmerMessages() override { return true; }
    void Information(const QString& AMessage, const QString&) override { Messages << AMessage; }
    bool QuestionOuiNonAnnuler(const QString& AMessage) override
    {
        Questions << AMessage;
        return Oui;
    }
    std::optional<int32_t> SaisirNombre(const QString&, const QString&, int32_t, int32_t) override { return Nombre; }
    std::optional<int32_t> ChoisirDuree(QWidget*) override { return Duree; }
    bool ChoisirProprietesPlacement(bool&, int32_t&) override { return false; }
    bool ChoisirModeleCours(uint32_t& ANumero) override
    {
        if (!Modele)
            return false;
        ANumero = *Modele;
        return true;
    }
    void ExecuterAvecAttente(const std::function<void()>& ATravail) override
    {
        ++Attentes;
        ATravail();
    }
    void SelectionnerCours(const std::vector<uint32_t>& ACours) override { Selectionnes = ACours; }

    test::TBaseEssaiCursus& F;
    test::TParametresUtilisateurEssai P;
    TContexteCursus C{*F.Base, P, {}};
    bool Oui = true;
    std::optional<int32_t> Nombre, Duree;
    std::optional<uint32_t> Modele;
    int Attentes = 0;
    std::vector<uint32_t> Selectionnes;
};

class FicheCreationCoursDuCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({
            {"EcrLstCreationCoursDuCursusDomaineEgalNbSeance", "Determine"},
            {"EcrLibreDomaineDoitPasEtreVide", "EcrLibreDomaineDoitPasEtreVide"},
            {"EcrLstCreationCoursDuCursusAlerte1", "Alerte1"},
            {"EcrLstCreationCoursDuCursusAucuneLigneCochee", "EcrLstCreationCoursDuCursusAucuneLigneCochee"},
            {"EcrLstCreationCoursDuCursusLigneSansDomaine", "LigneSansDomaine"},
            {"EcrLstCreationCoursDuCursusAucuneMatiereAffectee", "Aucune matière"},
            {"EcrLstCreationCoursDuCursusAuDiplomeSelectionne", "au diplôme"},
            {"EcrLstCreationCoursDuCursusCocheHint", "Cocher pour créer"},
            {"EcrLstCreationCoursDuCursusHintNbSeance", "Nombre de séances"},
            {"EcrLstCreationCoursDuCursusHintDureeSeance", "Durée d'une séance"},
            {"EcrLstCreationCoursDuCursus", "Ajouter un cours"},
            {"EcrMenusSupprimerCours", "Supprimer"},
        }));
        CM = F.Type(QStringLiteral("CM"), 3);
    }
    // Maths 30 h (20 sessions) and Physique 18 h (12 sessions), both whole-year Mobile lines.
    void DeuxMatieres()
    {
        F.Suivre(F.Promo, F.Cursus(QStringLiteral("L1")), 0, {{F.Maths, CM, 3000}, {F.Physique, CM, 1800}});
        ASSERT_TRUE(Fiche.Preparer());
        for (int32_t i = 0; i < Fiche.Lignes().Liste().NbElement(); ++i)
            if (Fiche.Lignes().Liste().AccederAuIemeElement(i)->EstLigneDeCours())
                Cours.push_back(i);
        ASSERT_EQ(Cours.size(), 2u);
    }
    TAffichageCreationCoursDuCursus& Ligne(size_t ACours)
    {
        return *Fiche.Lignes().Liste().AccederAuIemeElement(Cours[ACours]);
    }
    // A number typed in the week editor's value box.
    void TaperNombre(int32_t AValeur)
    {
        Fiche.DomainePotentielSurPreModificationDomaine();
        Fiche.EditeurSemaines().SetValeur(AValeur);
        Fiche.DomainePotentielSurPostModificationDomaine();
    }
    // Weeks entered in the week editor.
    void SaisirSemaines(const TypeDomaine& ASemaines)
    {
        Fiche.DomainePotentielSurPreModificationDomaine();
        Fiche.EditeurSemaines().SetDomaine(ASemaines);
        Fiche.DomainePotentielSurPostModificationDomaine();
    }

    // The dialog on show, as its run shows it, for the clicks on its buttons.
    void Montrer()
    {
        Fiche.show();
        QApplication::processEvents();
    }
    // The course lines of those places clicked in the list on show, the first alone and the
    // others with Ctrl, as a user selects them: on their subject's name, as a click on the first
    // column ticks the line.
    void CliquerCours(const std::vector<size_t>& ACours)
    {
        Montrer();
        std::vector<uint32_t> lignes;
        for (const size_t c : ACours)
            lignes.push_back(uint32_t(Cours[c]) + 1);
        const int32_t nom = Colonne("2");
        ASSERT_GE(nom, 0) << "no subject name column";
        test::CliquerLignes(*Fiche.ListeCreationCoursDuCursus(), lignes, nom);
    }
    // The place of the column of that name in the list (-1 when it is not shown).
    int32_t Colonne(const char* ANom) const
    {
        const TOzMStringList& grille = *Fiche.ListeCreationCoursDuCursus()->Liste();
        for (int32_t c = 0; c < grille.ColCount(); ++c)
            if (grille.NomColonneAffichee(c + 1) == QLatin1String(ANom))
                return c;
        return -1;
    }
    // The pencil over the column of that name, clicked.
    void CliquerCrayon(const char* AColonne)
    {
        QWidget* crayon = Fiche.findChild<QWidget*>(QStringLiteral("BtnCrayon") + QLatin1String(AColonne));
        ASSERT_NE(crayon, nullptr) << "no pencil over column " << AColonne;
        test::CliquerBouton(*crayon);
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiCursus F;
    TMondeCreationEssai Monde{F};
    TFicheListeCreationCoursDuCursus Fiche{nullptr, Monde, F.Promo};
    uint32_t CM = 0;
    std::vector<int32_t> Cours;
};

TEST_F(FicheCreationCoursDuCursus, ValeurMultipleEtNombreTapeSelonLaMobilite)
{
    DeuxMatieres();
    Ligne(0).MB = MobiliteCumulable;
    ASSERT_EQ(Ligne(0).NbSeance, 20);
    ASSERT_EQ(Ligne(1).NbSeance, 12);
    CliquerCours({0, 1});
    EXPECT_EQ(Fiche.EditeurSemaines().Valeur(), -1);
    EXPECT_TRUE(Fiche.EditeurSemaines().ValeurEditable());

    TaperNombre(15);
    EXPECT_EQ(Ligne(0).NbSeance, 15);
    EXPECT_EQ(Ligne(1).NbSeance, 15) << "Mobile on 52 weeks";
    EXPECT_EQ(Ligne(0).Total, 15 * 150);
    EXPECT_TRUE(Monde.Messages.isEmpty());

    // A Determine line keeps its sessions and the planner is told.
    Ligne(1).MB = MobiliteDetermine;
    CliquerCours({0, 1});
    EXPECT_EQ(Fiche.EditeurSemaines().Valeur(), 15);
    TaperNombre(18);
    EXPECT_EQ(Ligne(0).NbSeance, 18);
    EXPECT_EQ(Ligne(1).NbSeance, 15);
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Determine")});
}

TEST_F(FicheCreationCoursDuCursus, SemainesDeDeuxLignes)
{
    DeuxMatieres();
    Ligne(0).DomainePot = test::TBaseEssaiVide::Semaines(1, 30);
    Ligne(0).NbSemaine = 30;
    Ligne(1).DomainePot = test::TBaseEssaiVide::Semaines(1, 31);
    Ligne(1).NbSemaine = 31;
    CliquerCours({0, 1});
    EXPECT_EQ(Fiche.EditeurSemaines().Domaine(), test::TBaseEssaiVide::Semaines(1, 31));
    EXPECT_EQ(Fiche.EditeurSemaines().DomaineGrise(), test::TBaseEssaiVide::SemainesDe({31}));

    // Week 31, only on the second line, is cleared: it goes from that line; the others stay.
    SaisirSemaines(test::TBaseEssaiVide::Semaines(1, 30));
    EXPECT_EQ(Ligne(0).DomainePot, test::TBaseEssaiVide::Semaines(1, 30));
    EXPECT_EQ(Ligne(1).DomainePot, test::TBaseEssaiVide::Semaines(1, 30));
    EXPECT_EQ(Ligne(1).NbSemaine, 30);

    // Emptying the weeks is refused and the lines keep theirs.
    Ligne(0).MB = Ligne(1).MB = MobiliteCumulable;
    SaisirSemaines(DomaineVide);
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("EcrLibreDomaineDoitPasEtreVide")});
    EXPECT_EQ(Ligne(0).DomainePot, test::TBaseEssaiVide::Semaines(1, 30));
}

TEST_F(FicheCreationCoursDuCursus, LigneDetermineSuitSesSemaines)
{
    DeuxMatieres();
    TAffichageCreationCoursDuCursus& l = Ligne(0);
    l.MB = MobiliteDetermine;
    l.DomainePot = test::TBaseEssaiVide::Semaines(1, 30);
    l.NbSemaine = l.NbSeance = 30;
    CliquerCours({0});
    EXPECT_FALSE(Fiche.EditeurSemaines().ValeurEditable()) << "a Determine line takes its sessions from its weeks";
    SaisirSemaines(test::TBaseEssaiVide::Semaines(1, 25));
    EXPECT_EQ(l.NbSeance, 25);
    EXPECT_EQ(l.Total, 25 * 150);
}

// The week editor shows potential weeks, unless every selected line is Determine: then they are
// the courses' own weeks, in the course colours and with the course-weeks button; a Mobile line
// among them brings the potential weeks back.
TEST_F(FicheCreationCoursDuCursus, SemainesDeCoursPourLesLignesDetermine)
{
    ASSERT_TRUE(Traductions.Charger({{"SupConstPotentiel1", "Potentiel"}, {"SupConstPeriodeCours", "Cours"}}));
    DeuxMatieres();
    Ligne(0).MB = MobiliteDetermine;
    struct Cas
    {
        const char* Nom;
        std::vector<size_t> Lignes;
        int32_t Couleur;
        const char* Image;
        const char* Libelle;
    };
    for (const Cas& c : {Cas{"Determine", {0}, 9501584, "BtnPeriodeCours", "Cours"},
                         Cas{"Mobile", {1}, 16758675, "BtnPeriodePotentiel", "Potentiel"},
                         Cas{"les deux", {0, 1}, 16758675, "BtnPeriodePotentiel", "Potentiel"}}) {
        SCOPED_TRACE(c.Nom);
        CliquerCours(c.Lignes);
        const TSXSkinCustomDomaine& e = Fiche.EditeurSemaines();
        EXPECT_EQ(e.CouleurSelection(), c.Couleur);
        EXPECT_EQ(e.NomImageBoutonEdition(), QLatin1String(c.Image));
        EXPECT_EQ(e.Libelle(), QLatin1String(c.Libelle));
    }
}

TEST_F(FicheCreationCoursDuCursus, ValidationSansLigneCochee)
{
    DeuxMatieres();
    for (const int32_t i : Cours)
        Fiche.Lignes().BasculerCoche(i);
    Montrer();
    test::CliquerBouton(*Fiche.BtnValider());
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("EcrLstCreationCoursDuCursusAucuneLigneCochee")});
    EXPECT_EQ(Monde.Attentes, 0);
    EXPECT_EQ(Fiche.ResultatModal(), 0) << "the dialog stays open";
}

TEST_F(FicheCreationCoursDuCursus, LigneSansSemaineDemandeEtCreeLesAutres)
{
    DeuxMatieres();
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(F.Base);
    services.Cours->Creation = [this] {
        return F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 3, DomainePlein);
    };
    Ligne(1).NbSemaine = 0;
    Montrer();

    // No: nothing is created.
    Monde.Oui = false;
    test::CliquerBouton(*Fiche.BtnValider());
    EXPECT_EQ(Monde.Questions, QStringList{QStringLiteral("LigneSansDomaine")});
    EXPECT_TRUE(services.Cours->Journal.isEmpty());

    Monde.Oui = true;
    test::CliquerBouton(*Fiche.BtnValider());
    EXPECT_EQ(Monde.Attentes, 1);
    EXPECT_EQ(services.Cours->Operations().count(QStringLiteral("Creer")), 1);
    EXPECT_EQ(Monde.Selectionnes.size(), 1u) << "the created course is selected";
    EXPECT_EQ(Fiche.ResultatModal(), ResultatCreationCoursOk);
}

// A click on a line's subject selects it and leaves its tick; a click in the tick column ticks
// or unticks it.
TEST_F(FicheCreationCoursDuCursus, LeClicSurLeNomSelectionneEtLaCaseBascule)
{
    DeuxMatieres();
    const bool coche = Ligne(0).EstCoche;
    CliquerCours({0});
    EXPECT_EQ(Ligne(0).EstCoche, coche) << "a click on the subject only selects the line";
    ASSERT_EQ(Fiche.LignesSelectionnees().size(), 1u);
    EXPECT_EQ(Fiche.LignesSelectionnees().front(), &Ligne(0));
    test::CliquerCellule(*Fiche.ListeCreationCoursDuCursus(), Colonne("1"), uint32_t(Cours[0]) + 1);
    EXPECT_EQ(Ligne(0).EstCoche, !coche);
    test::CliquerCellule(*Fiche.ListeCreationCoursDuCursus(), Colonne("1"), uint32_t(Cours[0]) + 1);
    EXPECT_EQ(Ligne(0).EstCoche, coche);
}

// The pointer over a cell shows its column's hint and the text of that cell, on its own line.
TEST_F(FicheCreationCoursDuCursus, LaBulleDUneCelluleDitSaColonneEtSonTexte)
{
    DeuxMatieres();
    Montrer();
    TSXSkinListe& liste = *Fiche.ListeCreationCoursDuCursus();
    const auto bulle = [&](const char* AColonne, size_t ACours) {
        return test::BulleDeCellule(liste, Colonne(AColonne), uint32_t(Cours[ACours]) + 1);
    };
    EXPECT_EQ(bulle("5", 1), QStringLiteral("Nombre de séances\n12"));
    EXPECT_EQ(bulle("5", 0), QStringLiteral("Nombre de séances\n20"));
    EXPECT_EQ(bulle("6", 0), QStringLiteral("Durée d'une séance\n") + Fiche.TexteCellule(Cours[0], QStringLiteral("6")));
    EXPECT_EQ(bulle("2", 0), QString()) << "a subject's name that fits has no hint";
}

TEST_F(FicheCreationCoursDuCursus, ConsultationNOuvreAucunEditeur)
{
    Monde.AccesSession = TypeAcces::Consultation;
    DeuxMatieres();
    Monde.Nombre = 5;
    CliquerCours({0});
    for (const char* colonne : {"5", "6", "7", "8", "9"}) {
        SCOPED_TRACE(colonne);
        EXPECT_FALSE(Fiche.CliquerCellule(QString::fromLatin1(colonne)));
    }
    const TFicheListeCreationCoursDuCursus::TypeEtatMenu menu = Fiche.EtatMenu();
    EXPECT_TRUE(menu.AjouterVisible);
    EXPECT_TRUE(menu.SupprimerVisible);
    EXPECT_FALSE(menu.Actifs);
    const int32_t avant = Fiche.Lignes().Liste().NbElement();
    Fiche.AjouterCours();
    EXPECT_EQ(Fiche.Lignes().Liste().NbElement(), avant);
    // The check column still toggles.
    EXPECT_TRUE(Fiche.CliquerCellule(QStringLiteral("1")));
    EXPECT_FALSE(Ligne(0).EstCoche);
}

TEST_F(FicheCreationCoursDuCursus, MenuAjouteEtSupprimeUneLigne)
{
    // Both chosen by a right click on the selected line, as the planner does.
    DeuxMatieres();
    CliquerCours({0});
    TSXSkinListe& liste = *Fiche.ListeCreationCoursDuCursus();
    const int32_t avant = Fiche.Lignes().Liste().NbElement();
    test::ChoisirDansLeMenuDeLaLigne(liste, uint32_t(Cours[0]) + 1, QStringLiteral("Ajouter un cours"));
    EXPECT_EQ(Fiche.Lignes().Liste().NbElement(), avant + 1);
    ASSERT_EQ(Fiche.LignesSelectionnees().size(), 1u);
    EXPECT_EQ(Fiche.LignesSelectionnees().front()->Tri2, QStringLiteral("2"));
    const uint32_t nouvelle = uint32_t(Fiche.Lignes().Liste().RangDeLElement(Fiche.LignesSelectionnees().front()));
    test::ChoisirDansLeMenuDeLaLigne(liste, nouvelle, QStringLiteral("Supprimer"));
    EXPECT_EQ(Fiche.Lignes().Liste().NbElement(), avant);
    EXPECT_TRUE(Fiche.LignesSelectionnees().empty());
}

TEST_F(FicheCreationCoursDuCursus, PinceauDesExemplairesSurLesLignesCochees)
{
    DeuxMatieres();
    Fiche.Lignes().BasculerCoche(Cours[1]);
    CliquerCours({0, 1});
    Monde.Nombre = 3;
    Montrer();
    CliquerCrayon("9");
    EXPECT_EQ(Ligne(0).ExCours, 3);
    EXPECT_EQ(Ligne(1).ExCours, 1) << "an unchecked line keeps its copies";
    EXPECT_EQ(Ligne(0).Total, 3 * 20 * 150);
}

TEST_F(FicheCreationCoursDuCursus, PinceauxDeDureeEtDeModeleAussiSurLesLignesNonCochees)
{
    DeuxMatieres();
    Fiche.Lignes().BasculerCoche(Cours[1]);
    CliquerCours({0, 1});
    Monde.Duree = 4; // two hours at 2 places an hour
    Montrer();
    CliquerCrayon("6");
    EXPECT_EQ(Ligne(0).DureeSeance, 200);
    EXPECT_EQ(Ligne(1).DureeSeance, 200);
    EXPECT_EQ(Ligne(0).Total, 20 * 200);
    Monde.Modele = 7;
    CliquerCrayon("10");
    EXPECT_EQ(Ligne(0).NumeroModeleCours, 7u);
    EXPECT_EQ(Ligne(1).NumeroModeleCours, 7u);
    // Cancelled: the lines keep their template.
    Monde.Modele.reset();
    CliquerCrayon("10");
    EXPECT_EQ(Ligne(1).NumeroModeleCours, 7u);
}

// How the lines look (the place of each course line as its fixed or variable picture): the heading across the row, the subject lines in bold with their total,
// existing hours, cursus hours and gap (red total when the gap is not 0), a grey subject line
// over a checked and an unchecked course line, a course line without weeks (red period) and
// the selected line.
TEST_F(FicheCreationCoursDuCursus, ImageDesLignes)
{
    ASSERT_TRUE(Traductions.Charger({{"SupConstTouteLAnnee", "Toute l'année"},
                                     {"EcrLstCreationCoursDuCursusPerso", "Perso"},
                                     {"SupConstSemaine(s)", "semaine(s)"},
                                     {"SupConstAucun1", "Aucun"},
                                     {"SupConstMatière2", "Matière"},
                                     {"SupConstType1", "Type"},
                                     {"EcrLstCreationCoursDuCursusPeriodeDuCours", "Période"},
                                     {"SupConstDetailSeances", "Séances"},
                                     {"SupConstNb1", "Nb"},
                                     {"SupConstDurée", "Durée"},
                                     {"SupConstSp.3", "Sp."},
                                     {"SupConstMb.2", "Mb."},
                                     {"EcrLstCreationCoursDuCursusExCours", "Ex."},
                                     {"SupConstModeleCours", "Modèle"},
                                     {"SupConstTotal1", "Total"},
                                     {"EcrLstCreationCoursDuCursusCoursExistants", "Existants"},
                                     {"EcrLstCreationCoursDuCursusDureeCursus", "Cursus"},
                                     {"SupConstEcart1", "Ecart"}}));
    F.CoursExistant(F.Physique, CM, 3, test::TBaseEssaiVide::Semaines(1, 4));
    DeuxMatieres();
    ASSERT_GE(Fiche.Lignes().AjouterCours(Cours[0]), 0);
    Cours.clear();
    for (int32_t i = 0; i < Fiche.Lignes().Liste().NbElement(); ++i)
        if (Fiche.Lignes().Liste().AccederAuIemeElement(i)->EstLigneDeCours())
            Cours.push_back(i);
    ASSERT_EQ(Cours.size(), 3u);
    Fiche.Lignes().BasculerCoche(Cours[1]);
    Ligne(2).NbSemaine = 0;
    Ligne(2).ExCours = 0;
    Fiche.ActualiserFicheSelection();
    CliquerCours({0});
    (void)PrendreGraphiquesAbsents();
    Fiche.show();
    // Each cell on its own: a check or a place picture missing is most of its cell; and none of
    // the pictures the dialog draws is the placeholder of a missing one.
    TOzMStringList& grille = *Fiche.ListeCreationCoursDuCursus()->Liste();
    const QImage image = grille.viewport()->grab().toImage();
    EXPECT_TRUE(PrendreGraphiquesAbsents().isEmpty());
    std::vector<QRect> cellules;
    for (int32_t r = 0; r < grille.RowCount(); ++r)
        for (int32_t c = 0; c < grille.ColCount(); ++c)
            if (const QRect cellule = grille.CellRect(c, r); !cellule.isEmpty())
                cellules.push_back(cellule);
    EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(), QStringLiteral("lignes_creation_cours"),
                                            cellules));
}

TEST(OuvertureCreationCoursDuCursus, RefusSansLigneDeMatiere)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{"EcrLstCreationCoursDuCursusAucuneMatiereAffectee", "Aucune matière"},
                                     {"EcrLstCreationCoursDuCursusAuDiplomeSelectionne", "au diplôme"}}));
    test::TBaseEssaiCursus f;
    TMondeCreationEssai monde(f);
    EXPECT_EQ(AfficherCreationCoursDuCursus(monde, f.Promo, QStringLiteral("Créer")), ResultatCreationCoursAnnule);
    EXPECT_EQ(monde.Messages, QStringList{QStringLiteral("Aucune matière au diplôme")});
}

} // namespace
} // namespace orv
