// The main tree built over a fake context: which work groups, tabs and displays exist, which
// the base switches and the rights show, their names and colours, and activation during an
// in-place input.

#include "display/principal/groupes/ArbrePrincipal.h"
#include "display/principal/groupes/GroupeDeTravailEtatsRecapitulatifs.h"
#include "display/principal/onglets/MondeArbreFactice.h"
#include "display/principal/onglets/ListeEtAffichageOV.h"
#include "display/principal/onglets/Messages.h"
#include "display/principal/onglets/Module.h"

#include "controls/listes/SaisieDynamique.h"
#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace orv {
namespace {

using test::TMondeArbreFactice;
using D = TypeDroitArbre;

// Common ground of the tests: a fake context whose switches and rights a test sets freely, and the
// real tree built over it. GoogleTest makes a new fixture for each test, so the context starts
// from its defaults every time.
class ArbrePrincipal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The input hook and its flags are shared by the whole program, not held by the fixture,
        // so they are cleared before the test as well as after it.
        DefinirSaisieDynamiqueEnCours({});
        IndicateursSaisieDynamique() = 0;
    }
    void TearDown() override
    {
        // Drops a hook that may capture a local of the test body, which no longer exists when
        // TearDown runs. It runs even after a failed ASSERT.
        DefinirSaisieDynamiqueEnCours({});
        IndicateursSaisieDynamique() = 0;
    }

    // Builds the tree over the context as it stands.
    TGroupesDeTravailClientGraphiqueOV& Construire()
    {
        // Replaces the former tree, so nodes obtained from an earlier call must not be used
        // afterwards.
        FRacine = FairePossede<TGroupesDeTravailClientGraphiqueOV>();
        RemplirArbrePrincipal(*FRacine, FMonde);
        return *FRacine;
    }
    // Runs one update over the whole tree; this is when texts, rights and base switches reach the
    // nodes. A tree just built has not had it yet.
    bool MettreAJour()
    {
        bool change = false;
        FRacine->Update(nullptr, change);
        return change;
    }
    TOnglet* Onglet(const char* AAdresse) const { return FRacine->OngletFromAdresse(QString::fromLatin1(AAdresse)); }
    TListeEtAffichageOV* Affichage(const char* AAdresse) const
    {
        // The cast yields nullptr for a display of another class as well as for a null result of
        // the search, so tests check the pointer where the address is in doubt.
        return dynamic_cast<TListeEtAffichageOV*>(FRacine->AffichageFromAdresse(QString::fromLatin1(AAdresse)));
    }
    // Lists the display keys in the tab's order; with AVisiblesSeulement the hidden ones are left
    // out, otherwise what was built is listed whatever its visibility.
    static QStringList Cles(const TOnglet* AOnglet, bool AVisiblesSeulement = false)
    {
        QStringList cles;
        for (int i = 0; i < AOnglet->Affichages().Nombre(); ++i) {
            const TObjetAffichage* a = AOnglet->Affichages().Objet(i);
            if (!AVisiblesSeulement || a->Visible)
                cles << a->ID();
        }
        return cles;
    }
    static QString Courant(const TOnglet* AOnglet)
    {
        const TAffichage* a = AOnglet->Affichages().AffichageCourant();
        // An empty string stands for a tab without a current display, so a comparison fails
        // cleanly instead of following a null pointer.
        return a ? a->ID() : QString();
    }

    // Declared before FRacine, hence destroyed after it: the tree keeps references to this context
    // and must go first.
    TMondeArbreFactice FMonde;
    Possede<TGroupesDeTravailClientGraphiqueOV> FRacine;
};

TEST_F(ArbrePrincipal, GroupesEtOngletsDansLOrdreDesBarres)
{
    TGroupesDeTravail& racine = Construire();
    struct Cas { const char* groupe; QStringList onglets; };
    const Cas cas[] = {
        {"PLANNINGS", {"MATIERES", "MODULESCURSUS", "PROFESSEURS", "CLASSES", "ETUDIANTS", "GROUPES", "SALLES", "COURS", "DEMANDE"}},
        {"ETATS", {"MATIERES", "PROFESSEURS", "CLASSES", "ETUDIANTS", "SALLES"}},
        {"ABSENCES", {"ABSENCEELEVE", "ETUDIANTS", "PARENTS", "GESTIONAPPELS"}},
        {"COURRIERSSMS", {"PROFESSEURS", "ETUDIANTS", "PARENTS", "COURRIERS"}},
    };
    // Fatal on purpose: the loop below indexes both the root and the table up to 3.
    ASSERT_EQ(racine.Nombre(), 4);
    for (int g = 0; g < 4; ++g) {
        TGroupeDeTravail* groupe = racine.GetGroupeDeTravail(g);
        EXPECT_EQ(groupe->ID(), cas[g].groupe);
        QStringList onglets;
        for (int o = 0; o < groupe->Onglets().Nombre(); ++o)
            onglets << groupe->Onglets().Objet(o)->ID();
        // List equality takes order into account, so two tabs swapped in a constructor fail here,
        // not only a missing one.
        EXPECT_EQ(onglets, cas[g].onglets) << cas[g].groupe;
    }
}

// Displays built from the key sets, in each class's order, and the display each tab opens on.
TEST_F(ArbrePrincipal, AffichagesEtAffichageCourantParOnglet)
{
    // One row gives the switch to set before building, the tab's address, the displays expected in
    // order, and the one it opens on, which need not be the first: PLANNINGS.ETUDIANTS opens on
    // COMPOSANTE, its third.
    struct Cas { bool ancienneGrille; const char* onglet; QStringList cles; const char* courant; };
    const Cas cas[] = {
        {false, "PLANNINGS.COURS", {"LISTE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGGENERALNG", "RESERVATIONSALLE"}, "GRILLEOZMNG"},
        {true, "PLANNINGS.COURS", {"LISTE", "GRILLEINDISPO", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGGENERALNG", "RESERVATIONSALLE"}, "GRILLEOZMNG"},
        {false, "ABSENCES.ETUDIANTS", {"IDENTITE", "RELEVEABSENCES", "COURSMANQUES"}, "COURSMANQUES"},
        {false, "ABSENCES.ABSENCEELEVE", {"GRILLEABSENCES", "FEUILLEAPPEL", "ABSENCEELEVE"}, "GRILLEABSENCES"},
        {false, "PLANNINGS.SALLES", {"LISTE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGHEBDONG", "PLANNINGRESSNG", "INTERVENANT", "GROUPESALLE", "RESERVATIONSALLE"}, "GRILLEOZMNG"},
        {false, "PLANNINGS.PROFESSEURS", {"LISTE", "IDENTITE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGHEBDONG", "PLANNINGRESSNG", "COURSRESSOURCE", "PROGRAMME", "CFABASESTATUTAIRE"}, "CFABASESTATUTAIRE"},
        {false, "PLANNINGS.ETUDIANTS", {"LISTE", "IDENTITE", "COMPOSANTE", "GRILLEOZMNG", "COURSRESSOURCE"}, "COMPOSANTE"},
        {false, "PLANNINGS.GROUPES", {"LISTE", "COMPOSANTE", "GRILLEINDISPONG", "GRILLEOZMNG", "COURSRESSOURCE", "LISTEELEVES"}, "COMPOSANTE"},
        {false, "PLANNINGS.DEMANDE", {"LISTE", "RESERVATIONSALLE", "GRILLEOZMNG", "HISTORIQUE"}, "GRILLEOZMNG"},
        {false, "ETATS.MATIERES", {"SERVICE"}, "SERVICE"},
        {false, "COURRIERSSMS.PARENTS", {"ARCHIVELETTRETYPE", "ARCHIVESMSTYPE"}, "ARCHIVELETTRETYPE"},
        {false, "COURRIERSSMS.COURRIERS", {"LETTRETYPE", "SMSTYPE"}, "LETTRETYPE"},
        {false, "PLANNINGS.MODULESCURSUS", {"MODULES", "CURSUS"}, "MODULES"},
        {false, "ABSENCES.GESTIONAPPELS", {"GESTIONAPPELS", "APPELSNONFAITS"}, "GESTIONAPPELS"},
    };
    for (const Cas& c : cas) {
        // Set before Construire, because the work group reads it only while building. The two
        // PLANNINGS.COURS rows differ by this alone: five displays without it, six with it.
        FMonde.AncienneGrille = c.ancienneGrille;
        Construire();
        const TOnglet* onglet = Onglet(c.onglet);
        ASSERT_NE(onglet, nullptr) << c.onglet;
        // No update has run, so this checks what was built, before any right or base switch can
        // hide a display.
        EXPECT_EQ(Cles(onglet), c.cles) << c.onglet;
        EXPECT_EQ(Courant(onglet), c.courant) << c.onglet;
    }
}

// The absences follow the base first: without students they stay hidden whatever the rights,
// and the right is not even asked; with students they follow the right, and the update reports
// a change only when the visibility flips.
TEST_F(ArbrePrincipal, AbsencesSelonBaseEtDroit)
{
    // The steps run on one tree, each starting from the state the previous one left; the change
    // column therefore depends on their order.
    struct Etape { bool eleves; bool droit; bool visible; bool change; };
    // A group is built visible, so the first step, on a base without students, hides it and
    // reports a change. The next two find it hidden already. The fourth has both students and the
    // right and shows it, the fifth alters nothing, and the last removes the right and hides it
    // again.
    const Etape etapes[] = {
        {false, true, false, true}, {false, false, false, false}, {true, false, false, false},
        {true, true, true, true},   {true, true, true, false},    {true, false, false, true},
    };
    Construire();
    TObjetAffichage* absences = FRacine->GroupeDeTravailDeID("ABSENCES");
    int etape = 0;
    for (const Etape& e : etapes) {
        FMonde.Eleves = e.eleves;
        if (e.droit)
            FMonde.Droits.insert(D::AutoriserAccesAbsences);
        else
            FMonde.Droits.erase(D::AutoriserAccesAbsences);
        bool change = false;
        // Calls the group's own handler rather than a full update, so that change reflects this
        // node alone.
        absences->OnUpdate(nullptr, *absences, change);
        EXPECT_EQ(absences->Visible, e.visible) << etape;
        EXPECT_EQ(absences->Actif, e.visible) << etape;
        EXPECT_EQ(change, e.change) << etape;
        ++etape;
    }
    FMonde.Eleves = false;
    // Resets the fake's counter of rights asked. With Eleves false the condition stops at its
    // first operand, so the counter must still be 0 afterwards; swapping the two operands would
    // break this.
    FMonde.DroitsDemandes = 0;
    bool change = false;
    absences->OnUpdate(nullptr, *absences, change);
    EXPECT_EQ(FMonde.DroitsDemandes, 0);
}

TEST_F(ArbrePrincipal, ModulesEtCursusSelonLaBase)
{
    Construire();
    TObjetAffichage* onglet = Onglet("PLANNINGS.MODULESCURSUS");
    struct Etape { bool actives; bool change; };
    // The tab is built visible, so the first step, with modules in use, reports no change. Then it
    // hides (change), stays hidden (none) and comes back (change).
    for (const Etape e : {Etape{true, false}, Etape{false, true}, Etape{false, false}, Etape{true, true}}) {
        FMonde.Modules = e.actives;
        bool change = false;
        onglet->OnUpdate(nullptr, *onglet, change);
        EXPECT_EQ(onglet->Visible, e.actives);
        EXPECT_EQ(onglet->Actif, e.actives);
        EXPECT_EQ(change, e.change);
    }
}

TEST_F(ArbrePrincipal, ProfesseursSansCFA)
{
    FMonde.CFA = false;
    Construire();
    const TOnglet* plannings = Onglet("PLANNINGS.PROFESSEURS");
    // Before the update the tab still opens on a display that this base does not offer: building
    // looks at neither CFA nor rights to choose it.
    EXPECT_EQ(Courant(plannings), "CFABASESTATUTAIRE");
    MettreAJour();
    EXPECT_FALSE(Affichage("PLANNINGS.PROFESSEURS.CFABASESTATUTAIRE")->Visible);
    // Hiding the current display moves the tab to LISTE, its first one, instead of leaving it on a
    // hidden node.
    EXPECT_EQ(Courant(plannings), "LISTE");

    // Only visible keys are asked for: the four CFA displays still exist in the tab, but hidden.
    const QStringList etats = Cles(Onglet("ETATS.PROFESSEURS"), true);
    EXPECT_EQ(etats, QStringList({"COURSRESSOURCE", "SERVICE", "DEBUTCOURS", "OCCUPATION", "PRESENCE"}));
}

// Rights: which tabs and displays a user sees.
TEST_F(ArbrePrincipal, VisibiliteSelonDroits)
{
    struct Cas { const char* nom; std::set<D> droits; const char* adresse; bool visible; };
    // The rows come in contrasting groups. Either printing or mail is enough for the letters
    // archive, SMS alone is not. Without ServicesMatiereConsult the whole ETATS.MATIERES tab goes,
    // since SERVICE is its only display, while ETATS.SALLES keeps OCCUPATION and loses just
    // SERVICE. The same RechercheDeSalle right shows RESERVATIONSALLE under COURS but not under
    // SALLES.
    const Cas cas[] = {
        {"consultation sans envoi", {D::EnseignantsConsult}, "COURRIERSSMS.PROFESSEURS", false},
        {"consultation et SMS", {D::EnseignantsConsult, D::ActivationEmissionSMS}, "COURRIERSSMS.PROFESSEURS", true},
        {"sans consultation", {D::ActivationImpressions}, "COURRIERSSMS.PROFESSEURS", false},
        {"matières sans décompte", {}, "ETATS.MATIERES", false},
        {"matières avec décompte", {D::ServicesMatiereConsult}, "ETATS.MATIERES", true},
        {"salles sans décompte", {}, "ETATS.SALLES.OCCUPATION", true},
        {"salles sans décompte", {}, "ETATS.SALLES.SERVICE", false},
        {"impression seule", {D::EnseignantsConsult, D::ActivationImpressions}, "COURRIERSSMS.PROFESSEURS.ARCHIVELETTRETYPE", true},
        {"courriel seul", {D::EnseignantsConsult, D::ActivationEnvoiMails}, "COURRIERSSMS.PROFESSEURS.ARCHIVELETTRETYPE", true},
        {"ni l'un ni l'autre", {D::EnseignantsConsult, D::ActivationEmissionSMS}, "COURRIERSSMS.PROFESSEURS.ARCHIVELETTRETYPE", false},
        {"cours sans consultation", {}, "PLANNINGS.COURS", false},
        {"salle libre sans réservation", {D::RechercheDeSalle}, "PLANNINGS.SALLES.RESERVATIONSALLE", false},
        {"salle libre des cours", {D::RechercheDeSalle}, "PLANNINGS.COURS.RESERVATIONSALLE", true},
    };
    for (const Cas& c : cas) {
        // The whole set is replaced, so no right is carried over from the previous row.
        FMonde.Droits = c.droits;
        Construire();
        MettreAJour();
        const QString adresse = QString::fromLatin1(c.adresse);
        // One dot means a tab, as in ETATS.MATIERES; two mean a display, as in
        // ETATS.SALLES.SERVICE. The cast gives both branches of the conditional a common type.
        const TObjetAffichage* noeud = adresse.count('.') == 1 ? static_cast<const TObjetAffichage*>(Onglet(c.adresse))
                                                                : Affichage(c.adresse);
        ASSERT_NE(noeud, nullptr) << c.nom;
        EXPECT_EQ(noeud->Visible, c.visible) << c.nom;
    }
}

TEST_F(ArbrePrincipal, DemandesSelonLaGestionDesDemandes)
{
    for (const bool demandes : {false, true}) {
        FMonde.Demandes = demandes;
        Construire();
        // Needed before reading Visible: the base switch takes effect at the update, not when the
        // tab is built.
        MettreAJour();
        EXPECT_EQ(Onglet("PLANNINGS.DEMANDE")->Visible, demandes);
    }
}

// The student selection list joins the promotions' and groups' timetables on a base that
// manages students, from the next update on.
TEST_F(ArbrePrincipal, ListeSecondaireDesEmploisDuTemps)
{
    Construire();
    // Going back to false and then to true on the same tree shows that the update withdraws the
    // list as well as adding it.
    for (const bool eleves : {true, false, true}) {
        FMonde.Eleves = eleves;
        MettreAJour();
        for (const char* adresse : {"PLANNINGS.CLASSES.GRILLEOZMNG", "PLANNINGS.GROUPES.GRILLEOZMNG"}) {
            const TListeEtAffichageOV* a = Affichage(adresse);
            // "PLANNINGS." is ten characters long, so index 10 is the first letter of the tab: C
            // for CLASSES, G for GROUPES.
            EXPECT_EQ(a->ClassListePrimaire, adresse[10] == 'C' ? "TFicheListeClasse" : "TFicheListeGroupe");
            EXPECT_TRUE(a->ClassListe().isEmpty());
            EXPECT_EQ(a->ClassListeSecondaire, eleves ? "TFicheListeElevesSelection" : "") << adresse;
        }
    }
}

TEST_F(ArbrePrincipal, CouleursParDefaut)
{
    TGroupesDeTravail& racine = Construire();
    struct Cas { const char* groupe; const char* nom; TJeuxCouleurs couleurs; };
    const Cas cas[] = {
        {"PLANNINGS", "Caramel", {0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99, {}}},
        {"ETATS", "Chocolat", {0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73, {}}},
        {"ABSENCES", "Violette", {0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D, {}}},
        {"COURRIERSSMS", "Azur", {0xFFF2E6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300, {}}},
    };
    // The same tree is switched to grey after being seen in colour, to show that greying changes
    // only what GetJeuxCouleurs returns and leaves the stored default alone.
    for (const bool gris : {false, true}) {
        racine.AffichageEnGris = gris;
        for (const Cas& c : cas) {
            auto* groupe = dynamic_cast<TSXGroupeDeTravail*>(racine.GroupeDeTravailDeID(c.groupe));
            ASSERT_NE(groupe, nullptr);
            EXPECT_EQ(groupe->JeuxCouleursDefaut().Nom, c.nom);
            // Names and colours are checked apart, since a right name could go with a wrong
            // palette.
            EXPECT_TRUE(groupe->JeuxCouleursDefaut().MemesCouleurs(c.couleurs)) << c.groupe;
            EXPECT_EQ(groupe->GetJeuxCouleurs().Nom, gris ? JeuCouleursGris().Nom : QString::fromLatin1(c.nom));
        }
    }
    // Built while greyed, the default is kept all the same.
    TGroupesDeTravailClientGraphiqueOV grise;
    grise.AffichageEnGris = true;
    auto cree = FairePossede<TGroupeDeTravailEtatsRecapitulatifs>(&grise, "ETATS", FMonde);
    // The group must have been accepted before release: if this fails, the local pointer still
    // owns it and frees it.
    ASSERT_EQ(cree->Parent(), &grise);
    auto* etats = cree.release(); // the root owns it
    // The fourth colour of the ETATS row above, read here from a group created under a root that
    // was already grey.
    EXPECT_EQ(etats->JeuxCouleursDefaut().CouleurMoyen1, 0x7FA4D7);
}

// Every display shows a picture of the program: a strip of six square cells, never the
// loader's stand-in for a missing name.
TEST_F(ArbrePrincipal, ImagesDesAffichages)
{
    // Turned on before building so that the extra display of PLANNINGS.COURS is checked too;
    // without it the total below would be one less.
    FMonde.AncienneGrille = true;
    TGroupesDeTravail& racine = Construire();
    int affichages = 0;
    for (int g = 0; g < racine.Nombre(); ++g)
        for (int o = 0; o < racine.GetGroupeDeTravail(g)->Onglets().Nombre(); ++o) {
            const TOnglet* onglet = racine.GetGroupeDeTravail(g)->Onglets().GetOnglet(o);
            for (int a = 0; a < onglet->Affichages().Nombre(); ++a, ++affichages) {
                const TAffichage* affichage = onglet->Affichages().GetAffichage(a);
                EXPECT_EQ(affichage->Graphic().height(), 24) << affichage->IDComplet().toStdString();
                // Six cells of 24 pixels side by side: 144 wide for a height of 24.
                EXPECT_EQ(affichage->Graphic().width(), 6 * 24) << affichage->IDComplet().toStdString();
                EXPECT_FALSE(affichage->ImageMenu().isNull());
            }
        }
    // Proves that the loops met the full tree and did not pass over empty lists. Adding or
    // removing a display in a work group changes this number.
    EXPECT_EQ(affichages, 91);
}

// Names are read again at every update; the parents' tab of the absences keeps the text it was
// built with.
TEST_F(ArbrePrincipal, NomsSelonLaLangue)
{
    test::TTraductionsEssai traductions;
    DeclarerResourceStringsOnglets();
    // Loaded before the tree is built, because the parents' tab of the absences takes its text at
    // that moment.
    ASSERT_TRUE(traductions.Charger({{"SupGroupeDeTravailPlanningsTitre", "Plannings"},
                                     {"SupGroupeDeTravailEtatsRecapitulatifsTitre", "États récapitulatifs"},
                                     {"SupGroupeDeTravailRecapitulatifsTitre", "Récap."},
                                     {"SupConstModelesTypes", "Modèles types"},
                                     {"Onglets_RS_Parents", "Parents"},
                                     {"Onglets_RS_SaisieDesAbsences", "Saisie des absences"}}));
    Construire();
    MettreAJour();
    EXPECT_EQ(FRacine->GroupeDeTravailDeID("PLANNINGS")->Nom, "Plannings");
    // ETATS has two keys: the second one fills NomCourt, while the first fills Nom, checked after
    // the second load.
    EXPECT_EQ(FRacine->GroupeDeTravailDeID("ETATS")->NomCourt, "Récap.");
    EXPECT_EQ(Onglet("COURRIERSSMS.COURRIERS")->Nom, "Modèles types");
    EXPECT_EQ(Onglet("ABSENCES.PARENTS")->Nom, "Parents");

    DeclarerResourceStringsOnglets();
    ASSERT_TRUE(traductions.Charger({{"SupGroupeDeTravailPlanningsTitre", "Schedules"},
                                     {"SupGroupeDeTravailEtatsRecapitulatifsTitre", "Summaries"},
                                     {"SupGroupeDeTravailRecapitulatifsTitre", "Sum."},
                                     {"SupConstModelesTypes", "Templates"},
                                     {"Onglets_RS_Parents", "Relatives"},
                                     {"Onglets_RS_SaisieDesAbsences", "Absence entry"}}));
    // The tree is not rebuilt after the new texts are loaded; this update alone must bring them to
    // the nodes.
    MettreAJour();
    EXPECT_EQ(FRacine->GroupeDeTravailDeID("PLANNINGS")->Nom, "Schedules");
    EXPECT_EQ(FRacine->GroupeDeTravailDeID("ETATS")->Nom, "Summaries");
    EXPECT_EQ(Onglet("COURRIERSSMS.COURRIERS")->Nom, "Templates");
    EXPECT_EQ(Onglet("ABSENCES.ABSENCEELEVE")->Nom, "Absence entry");
    // Still the first text, although the key now reads "Relatives": a change of language reaches
    // this tab only when the tree is built again.
    EXPECT_EQ(Onglet("ABSENCES.PARENTS")->Nom, "Parents");
}

// While an in-place input is open, activating a work group, a tab or a display fails, ends the
// input as cancelled and leaves the current nodes as they were.
TEST_F(ArbrePrincipal, ActivationRefuseePendantUneSaisie)
{
    Construire();
    // Gives the tree a current group before any input opens, so there is a state to compare with
    // at the end.
    ASSERT_TRUE(FRacine->GroupeDeTravailDeID("PLANNINGS")->Activer(false, true));
    bool saisie = true;
    // The hook reads the local through a reference, so changing saisie below closes the input
    // without installing another hook.
    DefinirSaisieDynamiqueEnCours([&saisie] { return saisie; });
    // One node of each level, none of them current beforehand: another group, another tab of the
    // current group, and a display of a tab that is not open.
    for (const char* adresse : {"ETATS", "PLANNINGS.SALLES", "PLANNINGS.COURS.LISTE"}) {
        // Cleared for each node, so that the cancelled flag found below was set by this very
        // activation.
        IndicateursSaisieDynamique() = 0;
        const QString a = QString::fromLatin1(adresse);
        TObjetAffichage* noeud = a.count('.') == 0   ? static_cast<TObjetAffichage*>(FRacine->GroupeDeTravailDeID(a))
                                 : a.count('.') == 1 ? static_cast<TObjetAffichage*>(Onglet(adresse))
                                                     : Affichage(adresse);
        EXPECT_FALSE(noeud->Activer(false, true)) << adresse;
        EXPECT_TRUE(IndicateursSaisieDynamique() & SaisieAnnulee) << adresse;
        EXPECT_FALSE(noeud->EstCourant()) << adresse;
    }
    EXPECT_EQ(FRacine->GroupeDeTravailCourant()->ID(), "PLANNINGS");
    saisie = false;
    // The group refused at the start of the loop is accepted once the input has ended, so the
    // refusal came from the input and nothing else.
    EXPECT_TRUE(FRacine->GroupeDeTravailDeID("ETATS")->Activer(false, true));
}

} // namespace
} // namespace orv
