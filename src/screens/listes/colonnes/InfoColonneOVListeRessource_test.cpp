// The common resource-list columns through a spy of the services' wrappers and a scripted
// world: consultation touches nothing; protection ends an edit (with its message only when the
// user started it on the cell); the creation row's name; a group's components; the password's
// minimum; the maximum hours' choices; the calendar of a resource used by a cursus; a room
// capacity below its group's; refusals and abandoned inputs; and the painting of a promotion
// with its unfolding button.

#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"
#include "screens/listes/colonnes/InfoColonneOVListeRessource.h"
#include "screens/listes/colonnes/Messages.h"

#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/testing/CanevasEssai.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>


namespace orv {

namespace {

using E = TypeEditeurRessource;
using G = TypeGenreRessource;
using T = TypeToucheDeValidation;

using test::TEnveloppesEspion;
using TMondeEssai = test::TMondeColonnesEssai;

class ColonnesRessourceTest : public ::testing::Test
{
protected:
    ColonnesRessourceTest()
    {
        Traductions.Charger({{QStringLiteral("EcrProfMotDePasseMini"), QStringLiteral("Au moins %d caractères")},
                             {QStringLiteral("SupConstLaccès_à_la_salle6"), QStringLiteral("L'accès à")},
                             {QStringLiteral("SupConstEst_protégé._seul_lutilisateur7"), QStringLiteral("est protégé, seul")},
                             {QStringLiteral("SupConstPeut_léditer_!4"), QStringLiteral("peut l'éditer !")}});
        Ressource(5, G::Salle, QStringLiteral("101"));
    }
    TypeRessource& Ressource(uint32_t ANumero, G AGenre, const QString& ANom)
    {
        TypeRessource& r = Monde.Ressources[ANumero];
        r.Genre = AGenre;
        r.Nom = ANom;
        r.Code = QStringLiteral("C") + ANom;
        r.NumeroCalendrier = 1;
        return r;
    }
    // A case of a table starts afresh: the world as new with room 5 "101" and teacher 8
    // "Martin", the service's calls forgotten, then the case's own settings.
    void Recommencer(const std::function<void(TMondeEssai&)>& APreparer)
    {
        Monde = TMondeEssai();
        Ressource(5, G::Salle, QStringLiteral("101"));
        Ressource(8, G::Professeur, QStringLiteral("Martin"));
        Espion.Appels.clear();
        APreparer(Monde);
    }
    // Runs one editor on resource 5 with the edit's state marked, and answers it.
    TypeInfosEdition Editer(E AEditeur, uint32_t ARessource = 5)
    {
        TypeInfosEdition e;
        e.ToucheFinale = T::tvFlecheBas;
        e.ContinuerEdition = true;
        Saisie = Monde.Ressources[ARessource];
        Colonne.Editer(AEditeur, ARessource, e, Saisie);
        return e;
    }

    test::TTraductionsEssai Traductions;
    TMondeEssai Monde;
    TEnveloppesEspion Espion;
    int Proprietaires = 0;
    TInfoColonneOVListeRessource Colonne{QStringLiteral("ColSalleNom"), 120, Monde, Espion,
                                         TDialoguesColonnesRessource{[this] { ++Proprietaires; }, {}, {}, {}, {}, {}, {}}};
    TypeRessource Saisie;
};

TEST_F(ColonnesRessourceTest, EnConsultationRienNeChange)
{
    Monde.AccesSession = TypeAcces::Consultation;
    Monde.Texte = QStringLiteral("X");
    Monde.Entier = 3;
    Monde.Choix = 1;
    for (int i = 0; i <= int(E::ReceptionSMS); ++i) {
        const E editeur = E(i);
        if (editeur == E::Visibilite)
            continue;
        const TypeInfosEdition e = Editer(editeur);
        EXPECT_EQ(e.ToucheFinale, T::tvFlecheBas) << i;
        EXPECT_TRUE(e.ContinuerEdition) << i;
    }
    EXPECT_EQ(Monde.Saisies, 0);
    EXPECT_TRUE(Espion.Appels.isEmpty());
    EXPECT_EQ(Proprietaires, 0);
    // The visible flag of data filtering is the user's own: it changes in consultation too.
    const TypeInfosEdition e = Editer(E::Visibilite);
    EXPECT_FALSE(e.ContinuerEdition);
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("visibilite")});
}

TEST_F(ColonnesRessourceTest, RessourceProtegee)
{
    Monde.Protegee = true;
    Monde.Texte = QStringLiteral("Nouveau");
    // Started by the program: the edit ends without a word.
    Monde.EditionDirecte = false;
    TypeInfosEdition e = Editer(E::Nom);
    EXPECT_EQ(e.ToucheFinale, T::tvFlecheBas);
    EXPECT_TRUE(Monde.Alertes.isEmpty());
    // Started on the cell: one line names the resource and its owner.
    Monde.EditionDirecte = true;
    e = Editer(E::Code);
    ASSERT_EQ(Monde.Alertes.size(), 1);
    EXPECT_EQ(Monde.Alertes[0], QStringLiteral("L'accès à 101 est protégé, seul Dupont peut l'éditer !"));
    EXPECT_EQ(Monde.Saisies, 0);
    EXPECT_TRUE(Espion.Appels.isEmpty());
}

TEST_F(ColonnesRessourceTest, LigneDeCreation)
{
    Monde.Creation = true;
    Monde.Texte = QStringLiteral("  Salle neuve ");
    TypeInfosEdition e = Editer(E::Nom);
    EXPECT_EQ(Monde.TexteInitial, QString()) << "the name starts empty";
    EXPECT_EQ(Saisie.Nom, QStringLiteral("Salle neuve"));
    EXPECT_EQ(e.ToucheFinale, T::tvRetour);
    EXPECT_TRUE(Espion.Appels.isEmpty()) << "the entered name is not sent";
    // An empty name beeps and is refused.
    Monde.Texte = QStringLiteral("   ");
    e = Editer(E::Nom);
    EXPECT_EQ(e.ToucheFinale, T::tvAucune);
    EXPECT_EQ(Monde.Bips, 1);
    // The other columns are not edited on the creation row.
    const int saisies = Monde.Saisies;
    for (const E editeur : {E::Code, E::EffectifSaisi, E::Calendrier, E::MotDePasse}) {
        e = Editer(editeur);
        EXPECT_EQ(e.ToucheFinale, T::tvFlecheBas) << int(editeur);
    }
    EXPECT_EQ(Monde.Saisies, saisies);
}

TEST_F(ColonnesRessourceTest, ComposantesDUnGroupe)
{
    Monde.Genre = G::Groupe;
    Ressource(6, G::Classe, QStringLiteral("6A"));
    Ressource(7, G::Groupe, QStringLiteral("Langues"));
    Monde.Texte = QStringLiteral("Autre");
    Monde.Entier = 30;
    for (const E editeur : {E::Code, E::Nom, E::EffectifSaisi})
        EXPECT_EQ(Editer(editeur, 6).ToucheFinale, T::tvFlecheBas) << int(editeur);
    EXPECT_EQ(Monde.Saisies, 0);
    EXPECT_TRUE(Espion.Appels.isEmpty());
    // The group itself is edited.
    EXPECT_EQ(Editer(E::Nom, 7).ToucheFinale, T::tvRetour);
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("Nom 7 Autre")});
}

TEST_F(ColonnesRessourceTest, SaisiesEtServices)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TMondeEssai&)> Preparer;
        E Editeur;
        uint32_t Ressource;
        QStringList Appels;
        T Touche;
        int Alertes;
    };
    const Cas cas[] = {
        {"short password refused with the length", [](TMondeEssai& m) { m.Texte = "abc"; }, E::MotDePasse, 8, {}, T::tvRetour, 1},
        {"password of the settings' length", [](TMondeEssai& m) { m.Texte = "abcdefghij"; m.LongueurMotDePasse = 10; },
         E::MotDePasse, 8, {"MotDePasse 8 abcdefghij"}, T::tvRetour, 0},
        {"daily maximum, first row: none", [](TMondeEssai& m) { m.Choix = 0; }, E::MaxHeuresJour, 5, {"MaxJour 5 0"}, T::tvRetour, 0},
        {"weekly maximum, fourth row, 2 places an hour", [](TMondeEssai& m) { m.Choix = 3; }, E::MaxHeuresHebdo, 5,
         {"MaxHebdo 5 6"}, T::tvRetour, 0},
        {"maximum without a row", [](TMondeEssai& m) { m.Choix = -1; }, E::MaxHeuresJour, 5, {}, T::tvAucune, 0},
        {"calendar of a cursus resource, answered No", [](TMondeEssai& m) { m.Choix = 1; m.UtiliseeParCursus = true; },
         E::Calendrier, 5, {}, T::tvFlecheBas, 0},
        {"calendar of a cursus resource, answered Yes",
         [](TMondeEssai& m) { m.Choix = 1; m.UtiliseeParCursus = true; m.Reponse = true; }, E::Calendrier, 5,
         {"Calendrier 5 2"}, T::tvRetour, 0},
        {"the same calendar changes nothing", [](TMondeEssai& m) { m.Choix = 0; }, E::Calendrier, 5, {}, T::tvFlecheBas, 0},
        {"room capacity below its group's", [](TMondeEssai& m) { m.Entier = 10; m.CapaciteGroupe = 20; }, E::EffectifSaisi, 5,
         {}, T::tvAucune, 1},
        {"room capacity at its group's", [](TMondeEssai& m) { m.Entier = 20; m.CapaciteGroupe = 20; }, E::EffectifSaisi, 5,
         {"Effectif 5 20"}, T::tvRetour, 0},
        {"quota in centi-hours", [](TMondeEssai& m) { m.Entier = 90; }, E::Quotite, 8, {"Quotite 8 150"}, T::tvRetour, 0},
        {"presence days of a room: teachers only", [](TMondeEssai& m) { m.Entier = 3; }, E::JoursParSemaineMaximum, 5, {},
         T::tvFlecheBas, 0},
        {"presence days of a teacher", [](TMondeEssai& m) { m.Entier = 3; }, E::JoursParSemaineMaximum, 8,
         {"JoursSemaine 8 3"}, T::tvRetour, 0},
        {"site: the empty choice", [](TMondeEssai& m) { m.Choix = 0; }, E::SiteSalle, 5, {"Site 5 0"}, T::tvRetour, 0},
        {"site of a room of a group: nothing", [](TMondeEssai& m) { m.Choix = 1; m.CapaciteGroupe = 5; }, E::SiteSalle, 5, {},
         T::tvFlecheBas, 0},
    };
    for (const Cas& c : cas) {
        Recommencer(c.Preparer);
        const TypeInfosEdition e = Editer(c.Editeur, c.Ressource);
        EXPECT_EQ(Espion.Appels, c.Appels) << c.Nom;
        EXPECT_EQ(e.ToucheFinale, c.Touche) << c.Nom;
        EXPECT_EQ(Monde.Alertes.size(), c.Alertes) << c.Nom;
    }
    // The refused short password names the minimum: 8 when the settings set none.
    Monde = TMondeEssai();
    Ressource(8, G::Professeur, QStringLiteral("Martin"));
    Monde.Texte = QStringLiteral("abc");
    (void)Editer(E::MotDePasse, 8);
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("Au moins 8 caractères")});
}

// The quota input shows the stored centi-hours as the nearest minute, and a validated value
// goes back as the nearest centi-hour: a quota typed as 18h02 opens as 18h02 again, and
// validating it unchanged stores it unchanged.
TEST_F(ColonnesRessourceTest, LaQuotiteSaisieEnMinutesRevientInchangee)
{
    const struct
    {
        int32_t Centiemes;
        int32_t Minutes;
    } cas[] = {{1803, 1082}, {1850, 1110}, {3, 2}, {1, 1}, {0, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Centiemes);
        Recommencer([&](TMondeEssai& m) { m.Entier = c.Minutes; });
        Monde.Ressources[8].QuotiteService = c.Centiemes;
        (void)Editer(E::Quotite, 8);
        EXPECT_EQ(Monde.DureeInitiale, c.Minutes);
        if (c.Centiemes != 1) {
            EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("Quotite 8 %1").arg(c.Centiemes)});
        }
    }
}

TEST_F(ColonnesRessourceTest, RefusEtAbandon)
{
    Monde.Texte = QStringLiteral("102");
    Espion.Accepter = false;
    // A name the service refuses as held by another resource: the column's text alone (the
    // service's duplicate text would tell it twice), the stored name back, tvAucune.
    Espion.EchecDoublon = true;
    TypeInfosEdition e = Editer(E::Nom);
    EXPECT_EQ(e.ToucheFinale, T::tvAucune);
    EXPECT_EQ(Saisie.Nom, QStringLiteral("101"));
    EXPECT_EQ(Monde.Alertes, QStringList{Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10")});
    // Any other refusal: the reason alone, the input stays on the cell.
    Espion.EchecDoublon = false;
    Monde.Alertes.clear();
    e = Editer(E::Nom);
    EXPECT_EQ(e.ToucheFinale, T::tvAucune);
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("refusé")});
    // Refused for lack of rights: the reason alone, once, and the edit ends.
    Espion.EchecDroits = true;
    Espion.RaisonRefus = QStringLiteral("Droits insuffisants");
    Monde.Alertes.clear();
    e = Editer(E::Nom);
    EXPECT_EQ(e.ToucheFinale, T::tvFlecheBas);
    EXPECT_EQ(Monde.Alertes, QStringList{QStringLiteral("Droits insuffisants")});
    Espion.EchecDroits = false;
    // An abandoned input stops the list's editing and stores nothing.
    Espion.Accepter = true;
    Espion.Appels.clear();
    Monde.Abandon = true;
    e = Editer(E::Code);
    EXPECT_FALSE(e.ContinuerEdition);
    EXPECT_TRUE(Espion.Appels.isEmpty());
    // Rights: a promotion's name needs the diploma right.
    Monde.Abandon = false;
    Monde.Droits = false;
    Ressource(6, G::Classe, QStringLiteral("6A"));
    e = Editer(E::Nom, 6);
    EXPECT_EQ(Monde.Saisies, 4);
    EXPECT_TRUE(Espion.Appels.isEmpty());
    // The owner's dialog goes on for every row, and the list stops editing after it.
    e = Editer(E::Proprio);
    EXPECT_EQ(Proprietaires, 1);
    EXPECT_FALSE(e.ContinuerEdition);
    EXPECT_EQ(e.ToucheFinale, T::tvRetour);
}

// A change the service refuses is told once, with the service's reason, and does not validate
// the cell; before, these refusals ended quietly as if stored.
TEST_F(ColonnesRessourceTest, UnChangementRefuseDitLaRaisonDuService)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TMondeEssai&)> Preparer;
        E Editeur;
        uint32_t Ressource;
        QString Alerte;
        // The service refuses the value as held by another resource: the column's "already" text
        // alone, without the service's own duplicate text.
        bool Doublon = false;
    };
    const QString raison = QStringLiteral("Droits insuffisants");
    const Cas cas[] = {
        {"daily maximum", [](TMondeEssai& m) { m.Choix = 2; }, E::MaxHeuresJour, 5, raison},
        {"site", [](TMondeEssai& m) { m.Choix = 1; }, E::SiteSalle, 5, raison},
        {"calendar", [](TMondeEssai& m) { m.Choix = 1; }, E::Calendrier, 5, raison},
        {"civility", [](TMondeEssai& m) { m.Choix = 0; }, E::Civilite, 8, raison},
        {"e-mail", [](TMondeEssai& m) { m.Texte = "a@b.fr"; }, E::Email, 8, raison},
        {"quota", [](TMondeEssai& m) { m.Entier = 90; }, E::Quotite, 8, raison},
        {"publication", [](TMondeEssai&) {}, E::Publication, 8, raison},
        {"password", [](TMondeEssai& m) { m.Texte = "abcdefghij"; }, E::MotDePasse, 8, raison},
        {"presence days", [](TMondeEssai& m) { m.Entier = 3; }, E::JoursParSemaineMaximum, 8, raison},
        {"room capacity", [](TMondeEssai& m) { m.Entier = 20; }, E::EffectifSaisi, 5, raison},
        {"first name", [](TMondeEssai& m) { m.Texte = "Jean"; }, E::Prenom, 8, raison},
        {"first name held by another", [](TMondeEssai& m) { m.Texte = "Jean"; }, E::Prenom, 8,
         Txt_(u"SupConstEnseignantDejaDansListe"), true},
        {"connection identifier", [](TMondeEssai& m) { m.Texte = "jmartin"; }, E::IdentifiantConnexion, 8, raison},
        {"connection identifier held by another", [](TMondeEssai& m) { m.Texte = "jmartin"; }, E::IdentifiantConnexion,
         8, colonnesressource::MsgIdentifiantDejaUtilise(), true},
        {"text messages", [](TMondeEssai&) {}, E::ReceptionSMS, 8, raison},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Espion.Accepter = false;
        Espion.RaisonRefus = raison;
        Espion.EchecDoublon = c.Doublon;
        Recommencer(c.Preparer);
        const TypeInfosEdition e = Editer(c.Editeur, c.Ressource);
        EXPECT_EQ(Espion.Appels.size(), 1);
        EXPECT_EQ(Monde.Alertes, QStringList{c.Alerte});
        if (c.Editeur != E::MotDePasse && c.Editeur != E::IdentifiantConnexion && c.Editeur != E::ReceptionSMS) {
            EXPECT_NE(e.ToucheFinale, T::tvRetour) << "the refused value is not validated";
        }
    }
}

// A room count the room rules or the service refuse: its reason told once, the stored count
// kept; a refusal without text (not a room) tells nothing.
TEST_F(ColonnesRessourceTest, NombreDeSallesRefuseDitPourquoi)
{
    struct Cas
    {
        const char* Nom;
        bool Accepter;
        QString Raison;
        uint32_t NombreSaisi;
        QStringList Alertes;
    };
    const Cas cas[] = {
        {"accepted", true, QString(), 3, {}},
        {"refused with a reason", false, QStringLiteral("La salle appartient à un groupe."), 1,
         {QStringLiteral("La salle appartient à un groupe.")}},
        {"refused without text", false, QString(), 1, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde = TMondeEssai();
        Ressource(5, G::Salle, QStringLiteral("101")).NombreSalles = 1;
        Espion.Appels.clear();
        Espion.Accepter = c.Accepter;
        Espion.RaisonRefus = c.Raison;
        Monde.Entier = 3;
        const TypeInfosEdition e = Editer(E::NbSalles);
        EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("NbSalles 5 3")});
        EXPECT_EQ(Saisie.NombreSalles, c.NombreSaisi);
        EXPECT_EQ(Monde.Alertes, c.Alertes);
        EXPECT_EQ(e.ToucheFinale, T::tvRetour);
    }
}

// A long label of a room or a promotion the service refuses: its reason told once, the edit
// left without storing.
TEST_F(ColonnesRessourceTest, LibelleLongRefuseDitPourquoi)
{
    struct Cas
    {
        const char* Nom;
        G Genre;
        bool Accepter;
        QStringList Appels;
        QStringList Alertes;
        T Touche;
    };
    const Cas cas[] = {
        {"room, accepted", G::Salle, true, {"LibelleSalle 5 Salle de physique"}, {}, T::tvRetour},
        {"room, refused", G::Salle, false, {"LibelleSalle 5 Salle de physique"}, {"Droits insuffisants"}, T::tvAucune},
        {"promotion, refused", G::Classe, false, {"LibelleClasse 5 Salle de physique"}, {"Droits insuffisants"},
         T::tvAucune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde = TMondeEssai();
        Ressource(5, c.Genre, QStringLiteral("101"));
        Espion.Appels.clear();
        Espion.Accepter = c.Accepter;
        Espion.RaisonRefus = QStringLiteral("Droits insuffisants");
        Monde.Texte = QStringLiteral("Salle de physique");
        const TypeInfosEdition e = Editer(E::LibelleLong);
        EXPECT_EQ(Espion.Appels, c.Appels);
        EXPECT_EQ(Monde.Alertes, c.Alertes);
        EXPECT_EQ(e.ToucheFinale, c.Touche);
    }
}

TEST_F(ColonnesRessourceTest, BoutonDeDeploiementDUnePromotion)
{
    QImage image(200, 20, QImage::Format_RGB32);
    QPainter peintre(&image);
    test::TCanevasEnregistre canevas(peintre);
    for (const bool triangle : {false, true}) {
        canevas.Images.clear();
        canevas.Textes.clear();
        TypeInfosCelluleListe c;
        c.Rect = QRect(10, 0, 150, 19);
        Colonne.AfficherNomClasse(canevas, c, true, QStringLiteral("6A"), G::Classe, false, triangle, 0, nullptr);
        ASSERT_EQ(canevas.Textes.size(), 1u);
        if (!triangle) {
            EXPECT_TRUE(canevas.Images.empty());
            EXPECT_EQ(c.Rect.left(), 10);
            EXPECT_EQ(canevas.Textes[0].Rect.left(), 10 + 15 + 3);
            continue;
        }
        ASSERT_EQ(canevas.Images.size(), 1u);
        // The cell handed back is narrowed by the picture's width and 2.
        EXPECT_EQ(c.Rect.left(), 10 + canevas.Images[0].Taille.width() + 2);
        EXPECT_GE(canevas.Textes[0].Rect.left(), c.Rect.left());
    }
    // A part: italic, 35 pixels in with its colour mark when there are no partitions.
    canevas.Textes.clear();
    canevas.Remplissages.clear();
    TypeInfosCelluleListe c;
    c.Rect = QRect(0, 0, 150, 19);
    Colonne.AfficherNomClasse(canevas, c, false, QStringLiteral("6A G1"), G::TD, false, false, 0x0000FF, nullptr);
    ASSERT_EQ(canevas.Textes.size(), 1u);
    EXPECT_EQ(canevas.Textes[0].Rect.left(), 35);
    EXPECT_TRUE(canevas.Textes[0].Police.italic());
    ASSERT_EQ(canevas.Remplissages.size(), 2u);
    EXPECT_EQ(canevas.Remplissages[1].Rect, QRect(25, 5, 5, 7));
}

} // namespace

} // namespace orv
