// The connected user's data filter and rights on a base the program opened (a copy of the
// reference base, the guest connected), through the screens the program registered: with the
// filter on, a hidden teacher has no row in the teachers' services and a hidden student is not on
// the call sheet; a user who may not consult teachers sees none in the classes' services; the
// occupancy by subject lists the subjects in the user's subject order.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/appels/EcransAppels.h"
#include "app/testing/CoursProgrammeEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "data/basexi/ListeNetBases.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"
#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TableServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/base/OperationsGroupesUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

#include <QWidget>

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Weeks 1 to 30, in every year's weeks.
TypeDomaine SemainesFiltrage()
{
    // One domain shared by several tests, so the courses they compare occupy the same weeks and
    // differ only in their resources or subject.
    TypeDomaine d;
    d.AjouterIntervalle(1, 30);
    return d;
}

// The user's network base, taken from the program's list of bases. The cast gives null when the
// entry is of another class, so callers check the result before using it.
TSupNetBaseUtilisateur* NetUtilisateurFiltrage()
{
    return dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
}

// The resource hidden from the user's data (its record made when it has none).
void CacherRessourceFiltrage(uint32_t ARessource)
{
    TSupNetBaseUtilisateur* net = NetUtilisateurFiltrage();
    ASSERT_NE(net, nullptr);
    TVisibilites* v = net->Visibilites();
    ASSERT_NE(v, nullptr);
    // Changing comes first and creating second: a false result is taken to mean that the resource
    // has no record yet. Both calls pass false, which is the hidden state.
    if (!v->ModifierVisibilite(TypeArticleVisible::Ressource, ARessource, false)) {
        ASSERT_TRUE(v->CreerVisibilite(TypeArticleVisible::Ressource, ARessource, false));
    }
}

// A course of those resources placed on Tuesday's second row over the weeks; the caller holds
// the transaction.
uint32_t CreerCoursFiltrage(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources, const TypeDomaine& ASemaines)
{
    // The first resource comes with the course itself, so the list must not be empty. With
    // {teacher, class}, the teacher is attached here and the loop adds a relation for the class
    // only.
    const uint32_t cours = test::CreerCoursPoseEssai(ABase, ARessources.front(), ASemaines);
    for (size_t i = 1; i < ARessources.size(); ++i) {
        TypeRelationCours rel;
        ABase.XiRelationCours()->InitialiserArticle(rel);
        rel.NumeroCours = cours;
        rel.NumeroRessource = ARessources[i];
        // The kind is read from the resource, so that a relation cannot disagree with the resource
        // it names.
        rel.Genre = ABase.XiRessource()->GenreRessourceNumero(ARessources[i]);
        // The relation covers the same weeks as the course, so the added resources take part in
        // all of it.
        rel.DomaineRelation = ASemaines;
        (void)ABase.XiRelationCours()->CreerCS(rel);
    }
    return cours;
}

// The services display of that tab made through the class the program registered and entered.
struct TServicesFiltrageEssai
{
    // Declared before Cadre, and so destroyed after it. The frame is a child of this widget, and a
    // Qt parent that goes first deletes its children, which Cadre would then delete again.
    QWidget Ecran;
    Possede<QWidget> Cadre;
    // A typed view of what Cadre owns, not a second owner. It stays null when the registry makes a
    // widget of another class, and the tests assert it before calling Ressources().
    TFicheAffichageServices* Fiche = nullptr;

    explicit TServicesFiltrageEssai(const QString& AOnglet)
    {
        Ecran.resize(1000, 700);
        // Goes through the program's registry by class name, so the test exercises the display
        // that the program itself registered and the context attached to it.
        Cadre.reset(TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageServices::NomClasse),
                                                              &Ecran));
        Fiche = dynamic_cast<TFicheAffichageServices*>(Cadre.get());
        if (!Fiche)
            return;
        // The tab is replaced before the display is shown and refreshed, since it decides which
        // services are computed. The name is captured by value because the function outlives the
        // constructor's argument.
        Fiche->Monde().OngletCourant = [AOnglet] { return AOnglet; };
        Fiche->setGeometry(Ecran.rect());
        static_cast<TImplFrameAffichage*>(Fiche)->AfficherDansParent(&Ecran);
        Fiche->Actualiser();
    }
    // The resources of the rows: main and secondary.
    std::set<uint32_t> Ressources() const
    {
        // Main and secondary resources go into one set, so a test can ask whether a resource
        // appears anywhere in the rows without knowing its role.
        std::set<uint32_t> r;
        const TModeleServices& m = Fiche->Monde().Modele;
        for (uint32_t n : m.TableServices()->OrdreAffichage()) {
            const TypeService& s = m.TableServices()->Get(n);
            // The rows hold positions, not resource numbers; the model translates them. The set
            // can then be compared with the numbers returned when the resources were created.
            r.insert(m.RessourceDePosition(s.RangRelRessPrincipal));
            for (uint32_t p : s.TableRessSecondaire)
                r.insert(m.RessourceDePosition(p));
        }
        // Zero stands for no resource, so it is dropped; callers that walk through the set look
        // each number up in the resource table.
        r.erase(0);
        return r;
    }
};

} // namespace

// Gives two teachers each a course with the same class, hides one, and reads the teachers'
// services with the filter off and then on. The visible teacher is the control: an empty table
// would not pass.
TEST(FiltrageDonneesBaseOuverte, LesServicesNeComptentPasLEnseignantCache)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Set at the very end of the callback. A failed assertion leaves only the callback, and a base
    // that never opened would skip it altogether, so the check after the run proves that
    // everything was executed.
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t cache = 0, visible = 0, classe = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            cache = test::CreerProfesseurEssai(ABase, QStringLiteral("Caché des services"));
            visible = test::CreerProfesseurEssai(ABase, QStringLiteral("Visible des services"));
            classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe filtrée"));
            const TypeDomaine semaines = SemainesFiltrage();
            (void)CreerCoursFiltrage(ABase, {cache, classe}, semaines);
            (void)CreerCoursFiltrage(ABase, {visible, classe}, semaines);
            // Committed before any display is made, so that the services are computed over the
            // finished courses.
            t->Commit();
        }
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        // Hidden before both readings, so the filter switch is the only thing that differs between
        // them.
        CacherRessourceFiltrage(cache);

        parametres->SetFiltrageDonneesActif(false);
        {
            TServicesFiltrageEssai services(QStringLiteral("PROFESSEURS"));
            ASSERT_NE(services.Fiche, nullptr);
            EXPECT_TRUE(services.Ressources().contains(cache)) << "without the filter every teacher counts";
        }
        parametres->SetFiltrageDonneesActif(true);
        {
            // A new display for each state, made after the switch, so its rows are computed under
            // the filter now in force and not left over from the first one.
            TServicesFiltrageEssai services(QStringLiteral("PROFESSEURS"));
            ASSERT_NE(services.Fiche, nullptr);
            const std::set<uint32_t> ressources = services.Ressources();
            EXPECT_FALSE(ressources.contains(cache)) << "the hidden teacher has no row";
            EXPECT_TRUE(ressources.contains(visible));
        }
        // Turned off again so that the filter does not stay active for what runs next in the
        // program.
        parametres->SetFiltrageDonneesActif(false);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// Puts three students in a class, hides the second, and compares the call sheet's students with
// the filter off and on. The sheet needs a date, a selected teacher and a selected course, so much
// of the test sets these up.
TEST(FiltrageDonneesBaseOuverte, LaFeuilleDAppelNeMontrePasLEtudiantCache)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TypeDomaine semaine;
        // Week 3 only; the date given to the call sheet further down is computed for the same
        // week, and the two must agree for the course to be found.
        semaine.Ajouter(3);
        uint32_t prof = 0, cours = 0;
        std::vector<uint32_t> eleves;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            prof = test::CreerProfesseurEssai(ABase, QStringLiteral("Prof de l'appel filtré"));
            const uint32_t classe =
                test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe de l'appel filtré"));
            cours = CreerCoursFiltrage(ABase, {prof, classe}, semaine);
            for (const char* nom : {"Appel Premier", "Appel Second", "Appel Troisième"}) {
                TypeEleve e;
                ABase.XiEleve()->InitialiserArticle(e);
                e.Nom = QString::fromUtf8(nom);
                e.Prenom = QStringLiteral("Essai");
                eleves.push_back(ABase.XiEleve()->CreerCS(e));
                TypeRelationRessourceEleve re;
                ABase.XiRelationRessourceEleve()->InitialiserArticle(re);
                // Students reach the course through their class: each is linked to the class, and
                // the class is attached to the course. No student is attached to the course
                // directly.
                re.NumeroEleve = eleves.back();
                re.NumeroRessource = classe;
                re.GenreRessource = TypeGenreRessource::Classe;
                (void)ABase.XiRelationRessourceEleve()->CreerCS(re);
            }
            t->Commit();
        }
        TSupNetBaseUtilisateur* net = NetUtilisateurFiltrage();
        ASSERT_NE(net, nullptr);
        TVisibiliteElements* visibilite = TableVisibiliteElements(*net, TypeElementVisible::Eleve);
        ASSERT_NE(visibilite, nullptr);
        // The middle one of the three, so that rows are expected on both sides of the hidden one.
        const uint32_t cache = eleves[1];
        // The same change-then-create order as for resources, but on the table for students.
        if (!visibilite->ModifierVisibilite(cache, false)) {
            ASSERT_TRUE(visibilite->CreerVisibilite(cache, false));
        }
        // The other two get an explicit visible record where they have none, so their presence
        // with the filter on does not depend on how a missing record is read.
        for (uint32_t e : {eleves[0], eleves[2]})
            if (!visibilite->ExisteVisibilite(e))
                (void)visibilite->CreerVisibilite(e, true);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);

        const TypeCours c = ABase.XiCours()->Get(cours);
        // The course's place in the grid is turned into a day, then into a date by counting week 3
        // from the first date of the base. This gives the date of the course whatever year the
        // base covers.
        const TypeJourOV jour = ABase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place);
        programme.Application->EtatAppels()->DefinirDateFeuilleAppel(
            TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, 3, ABase.ParametresTemps()->PremiereDate()));
        // The list selects relation numbers, not resource numbers, so the teacher's number is
        // converted first.
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.AffecterValeurs({test::RelationProfesseurEssai(ABase, prof)});

        // Sets the filter, makes a new sheet and returns the student numbers it shows. If the
        // registered class is not the expected one it returns an empty set, which fails both
        // comparisons below.
        const auto lus = [&](bool AFiltrage) {
            parametres->SetFiltrageDonneesActif(AFiltrage);
            QWidget ecran;
            ecran.resize(1200, 700);
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
                QString::fromLatin1(TFicheAffichageFeuilleAppel::NomClasse), &ecran));
            auto* feuille = dynamic_cast<TFicheAffichageFeuilleAppel*>(cadre.get());
            std::set<uint32_t> r;
            if (!feuille)
                return r;
            feuille->resize(1100, 650);
            feuille->Actualiser();
            // Comes after the refresh, which fills the grid, and before the table is read, since
            // the students listed are those of the selected course.
            feuille->SelectionnerSurLaGrille(cours);
            // Ranks run from 1 to Count() inclusive; starting at 0 would ask for a row that does
            // not exist.
            for (int32_t rang = 1; rang <= feuille->Modele().Table().Count(); ++rang)
                r.insert(feuille->Modele().Table().NumeroDuRang(rang));
            return r;
        };
        // Equality of whole sets, so an extra student fails the test as surely as a missing one.
        EXPECT_EQ(lus(false), std::set<uint32_t>(eleves.begin(), eleves.end())) << "without the filter, every student";
        EXPECT_EQ(lus(true), (std::set<uint32_t>{eleves[0], eleves[2]})) << "every student but the hidden one";
        parametres->SetFiltrageDonneesActif(false);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// Takes from the connected user the right to consult teachers and checks that the classes'
// services stop showing them. The data filter is not touched: here the right alone removes the
// teacher.
TEST(FiltrageDonneesBaseOuverte, SansLeDroitDeConsulterLesEnseignantsLesServicesDesClassesNEnMontrentAucun)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t prof = 0, classe = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            prof = test::CreerProfesseurEssai(ABase, QStringLiteral("Prof des services de classes"));
            classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe sans enseignant vu"));
            (void)CreerCoursFiltrage(ABase, {prof, classe}, SemainesFiltrage());
            t->Commit();
        }
        // The starting point is checked, along with the teacher's presence below, so the later
        // absence can only come from the change of rights.
        ASSERT_TRUE(DroitUtilisateurEnseignantsConsult(ABase)) << "the guest may consult teachers at first";
        {
            TServicesFiltrageEssai services(QStringLiteral("CLASSES"));
            ASSERT_NE(services.Fiche, nullptr);
            EXPECT_TRUE(services.Ressources().contains(prof));
        }
        // The guest made a standard user of a new consultation group without the right.
        TBaseXiUtilisateursOV* utilisateurs = DonnerBaseUtilisateurs();
        ASSERT_NE(utilisateurs, nullptr);
        const TypeContexteDroits contexte = ContexteDroits(ABase);
        const uint32_t invite = utilisateurs->FXiUtilisateur->IdentEnNumero(contexte.IdentConnecte);
        // Zero means that the connected identifier matched no user; the number is used to change
        // the user's record and assignments.
        ASSERT_NE(invite, 0u);
        TypeUtilisateur u = utilisateurs->FXiUtilisateur->Get(invite);
        // Done before the group is assigned, so that the user's rights are those of the group and
        // not those of a super user.
        if (TXiUtilisateur::EstSuperUtilisateur(u)) {
            u.GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
            utilisateurs->FXiUtilisateur->ModifierCS(invite, u);
        }
        uint32_t groupe = 0;
        // Created with the default rights of a consultation group; its number comes back through
        // the groupe argument.
        ASSERT_TRUE(CreerGroupeUtilisateurs(QStringLiteral("Lecteurs sans enseignants"), TypeGenreAutorisation::GA_Consult,
                                            EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Consult)),
                                            groupe, utilisateurs));
        // The group's rights are read, one flag is cleared and the whole set is written back, so
        // the other rights keep their default values.
        TypeDroitsFonctionnels fonctionnels = DonnerDroitsFonctionnelsGroupe(contexte, groupe);
        fonctionnels.EnseignantsConsult = false;
        (void)ModifierDroitsFonctionnelsGroupe(groupe, fonctionnels, utilisateurs);
        TXiAffectationUtilisateur& affectations = *utilisateurs->FXiAffectationUtilisateur;
        // The numbers are taken as a list of their own before the loop, which modifies the same
        // table.
        const std::vector<uint32_t> existantes = affectations.NumerosArticlesDUtilisateurNumero(invite);
        bool affecte = false;
        for (uint32_t n : existantes) {
            TypeAffectationUtilisateur a = affectations.Get(n);
            // Rights depend on the profile the user is connected under, so assignments for other
            // profiles are left as they are.
            if (a.NumeroProfilServeur != contexte.NumeroProfil)
                continue;
            a.NumeroGroupeUtilisateurs = groupe;
            affectations.ModifierCS(n, a);
            affecte = true;
        }
        // A user with no assignment for this profile gets one; otherwise the new group would have
        // no effect on them.
        if (!affecte) {
            TypeAffectationUtilisateur a;
            a.NumeroUtilisateur = invite;
            a.NumeroProfilServeur = contexte.NumeroProfil;
            a.NumeroGroupeUtilisateurs = groupe;
            (void)affectations.CreerCS(a);
        }
        // Confirms that the right is really gone before a display is made, so a failure further on
        // points to the display and not to the setup.
        ASSERT_FALSE(DroitUtilisateurEnseignantsConsult(ABase));
        {
            TServicesFiltrageEssai services(QStringLiteral("CLASSES"));
            ASSERT_NE(services.Fiche, nullptr);
            const std::set<uint32_t> ressources = services.Ressources();
            // Without this, an empty table would pass the loop below, which has nothing to check
            // when there are no resources.
            EXPECT_TRUE(ressources.contains(classe)) << "the class's services are there";
            for (uint32_t r : ressources)
                EXPECT_NE(ABase.XiRessource()->GenreRessourceNumero(r), TypeGenreRessource::Professeur) << r;
        }
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

// Creates two subjects whose creation order is the reverse of their sort order, gives each a
// course of the same class, and reads the order of the occupancy's rows.
TEST(FiltrageDonneesBaseOuverte, LOccupationParMatiereSuitLOrdreDesMatieresDeLUtilisateur)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t classe = 0, premiere = 0, seconde = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe des matières"));
            // Its own row in the resource relations, as the class list selects it.
            TypeRelationRessources lien;
            ABase.XiRelationRessources()->InitialiserArticle(lien);
            // Both sides of the relation name the same class; this is the row whose number is
            // looked up below to select the class.
            lien.GenreRessource1 = lien.GenreRessource2 = TypeGenreRessource::Classe;
            lien.NumeroRessource1 = lien.NumeroRessource2 = classe;
            lien.NomRessource1 = lien.NomRessource2 = QStringLiteral("Classe des matières");
            lien.EstVisualisable = lien.EstExtrait = true;
            (void)ABase.XiRelationRessources()->CreerCS(lien);
            // Made first, sorted last: by code as by name.
            premiere = test::CreerMatiereEssai(ABase, QStringLiteral("Zzz dernière matière"), QStringLiteral("ZZZZ"));
            seconde = test::CreerMatiereEssai(ABase, QStringLiteral("Aaa première matière"), QStringLiteral("AAAA"));
            for (uint32_t matiere : {premiere, seconde}) {
                const uint32_t cours = CreerCoursFiltrage(ABase, {classe}, SemainesFiltrage());
                // The helper knows nothing of subjects, so the course is read back, given its
                // subject and saved. Without this the two courses could not be told apart by
                // subject.
                TypeCours c = ABase.XiCours()->Get(cours);
                c.NumeroMatiere = matiere;
                ABase.XiCours()->ModifierCS(cours, c);
            }
            t->Commit();
        }
        QWidget ecran;
        ecran.resize(1000, 700);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageOccupationMatiere::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageOccupationMatiere*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "the display still shows the placeholder";
        // The display's selection takes the number of the class's relation row, not that of the
        // class; zero would mean that the row was not found.
        const uint32_t ligne = test::RelationDeRessourceEssai(ABase, classe);
        ASSERT_NE(ligne, 0u);
        // Replaces the screen's selection before the refresh that reads it. The number is captured
        // by value because the function is kept and called later.
        fiche->Monde().Selection = [ligne] { return std::vector<uint32_t>{ligne}; };
        fiche->setGeometry(ecran.rect());
        fiche->Actualiser();
        std::vector<uint32_t> ordre;
        // ParRang() gives indexes into Lignes() in display order, so the subjects must be read
        // through it; walking Lignes() directly would give the storage order.
        for (uint32_t rang : fiche->Modele().ParRang())
            ordre.push_back(fiche->Modele().Lignes()[rang].NumeroMatiere);
        // Order by article number would give {premiere, seconde}, as the first was created
        // earlier. The expected {seconde, premiere} puts AAAA before ZZZZ, so the two orders
        // cannot be confused.
        EXPECT_EQ(ordre, (std::vector<uint32_t>{seconde, premiere})) << "the user's order, not the article numbers";
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
