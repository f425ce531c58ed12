// The course templates and default availability pages in the program, on a copy of the reference
// base with the guest connected: both pages are registered for real; a template is typed in the
// creation row, its weighting and type chosen in the detail and its access limited to the guest
// alone (the personalised list, its access-rights dialog validated, then the list written through
// the template service); a course created through the main menu's creation form with that
// template takes its weighting, type and protection; one
// unavailability stroke is painted with the mouse on the standard teacher's week, and a teacher
// then created through the resource service starts with it; the base opened again reads all of
// it back.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/UtilisateurModifiantEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"
#include "runtime/testing/ApplicationEssai.h"

#include "app/mondes/modelescours/MondeDisponibiliteStandardProgramme.h"
#include "app/mondes/modelescours/MondeModelesCoursProgramme.h"
#include "business/occupation/Occupation.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/MenusEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "platform/rtl/Possede.h"
#include "rules/selection/EtatSelection.h"
#include "business/services/ServiceModeleCours.h"
#include "data/acces/ServiceRessource.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Administre.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/parametres/disponibilites/FicheStandard.h"
#include "screens/parametres/modeles/AffichageListeModeleCours.h"
#include "screens/parametres/modeles/FicheParametresModeleCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <tuple>

using namespace orv;

namespace {

const QString NomModeleEssai = QStringLiteral("Modèle essai");

// The program's world with the names typed in place taken from a queue and the boxes recorded.
class TMondeModelesCoursSaisies final : public TMondeModelesCoursProgramme
{
public:
    using TMondeModelesCoursProgramme::TMondeModelesCoursProgramme;
    using TMondeModelesCoursProgramme::SaisirTexte;
    void Message(const QString& AMessage, const QString&) override { Messages << AMessage; }
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t, bool, TypeToucheDeValidation& ATouche,
                     QString& ATexte) override
    {
        return test::SaisirDepuisFile(Saisies, ATouche, ATexte);
    }
    std::deque<QString> Saisies;
    QStringList Messages;
};

// The place (from 0) among the list's columns on show of the column of that name; -1: none.
int32_t PlaceDeColonne(TOzMStringList& AListe, const char* ANom)
{
    for (int32_t p = 1; p <= AListe.ColCount(); ++p)
        if (AListe.NomColonneAffichee(p) == QLatin1String(ANom))
            return p - 1;
    return -1;
}

// The standard page's world telling its messages to the test.
class TMondeDisponibiliteStandardMessages final : public TMondeDisponibiliteStandardProgramme
{
public:
    using TMondeDisponibiliteStandardProgramme::TMondeDisponibiliteStandardProgramme;
    void Message(const QString& AMessage, const QString&) override { Messages << AMessage; }
    QStringList Messages;
};

// Whether the resource is unavailable every week at that place.
bool IndisponibleEnPlace(TBaseXiOV& ABase, uint32_t ARessource, uint32_t APlace)
{
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    for (uint32_t d : ABase.XiDisponibiliteRessource()->ListeDisponibilitesDeRessource(ARessource, annee)) {
        const TypeDisponibiliteRessource r = ABase.XiDisponibiliteRessource()->Get(d);
        if (r.Genre == TypeGenreDisponibilite::GRDisponibilite && r.PlaceDebut <= APlace && APlace <= r.PlaceFin)
            return true;
    }
    return false;
}

// A course of a new subject and class created through the main menu's creation form with the
// template chosen in it; the course made, or 0.
uint32_t CreerCoursAvecModeleEssai(TNetBaseTrans& ANet, TBaseXiOV& ABase, const QString& AModele,
                                   TEtatSelection& AEtatSelection)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    const uint32_t matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Matière du modèle"));
    const uint32_t classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe du modèle"));
    t->Commit();
    for (TypeGenreSelection g : {TypeGenreSelection::SelectionMatieres, TypeGenreSelection::SelectionClasses})
        AEtatSelection.OptionsSelectionParGenre[size_t(g)].UniquementExtraites = false;
    test::TChoixSelectionEssai choixMatiere, choixClasse;
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(20000);
    pilote.Puis([&](QWidget& AFiche) {
        if (auto* modeles = AFiche.findChild<TSXbsSkinComboBox*>(QStringLiteral("CBModelesCours")))
            test::ChoisirDansLaListe(*modeles, modeles->FindItem(AModele));
        for (const auto& [choix, numero, liste] : {std::tuple{&choixMatiere, matiere, 1}, std::tuple{&choixClasse, classe, 4}}) {
            choix->Article = numero;
            choix->Programmer();
            if (QWidget* l = AFiche.findChild<QWidget*>(QStringLiteral("MultiListesCreation%1").arg(liste)))
                QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        }
        auto* creer = AFiche.findChild<TSXbsSkinButton*>(QStringLiteral("BtnCreer"));
        if (creer && creer->isEnabled())
            test::CliquerBouton(*creer);
        else if (auto* annuler = AFiche.findChild<TSXbsSkinButton*>(QStringLiteral("BtnAnnuler")))
            test::CliquerBouton(*annuler);
    });
    QAction* item = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!item)
            item = w->findChild<QAction*>(QStringLiteral("CmdNouveauCours"));
    if (!item)
        return 0;
    test::ChoisirItemDesBarres(QStringLiteral("CmdNouveauCours"));
    for (uint32_t n : ABase.XiCours()->FIndexParMatiere->NumerosArticles()) {
        TypeCours c;
        if (ABase.XiCours()->TryGet(n, c) && c.NumeroMatiere == matiere
            && !ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(n, classe).empty())
            return n;
    }
    return 0;
}

// The users and groups of the template's personalised list, in the table's order.
std::vector<TypeAdministre> AdministresDuModele(TBaseXiOV& ABase, uint32_t AModele)
{
    std::vector<TypeAdministre> administres;
    for (uint32_t d : ABase.XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(AModele))
        administres.push_back(ABase.XiProtectionModeleCours()->Get(d).Administre);
    return administres;
}

bool MemesAdministres(const std::vector<TypeAdministre>& A, const std::vector<TypeAdministre>& B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TypeAdministre& X, const TypeAdministre& Y) {
        return X.Genre == Y.Genre && X.NumeroAdministre == Y.NumeroAdministre;
    });
}

} // namespace

TEST(ModelesCoursBaseOuverte, UnModeleEtLaDisponibiliteStandardRelusApresReouverture)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t cours = 0;
    bool modelesEnregistres = false, standardEnregistre = false, standardAvant = true, nouveauIndisponible = false;
    uint32_t ponderation = 0, typologie = 0, nouveau = 0, invite = 0, proprietaireCours = 0;
    bool dialogueAcces = false;
    std::vector<TypeAdministre> accesModele;
    TypeProtectionAcces protectionCours = TypeProtectionAcces::AccesLibre;
    QStringList messages;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 650);
        for (const char* classe : {TFicheParametresModeleCours::NomClasse, TFicheStandard::NomClasse}) {
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(classe), &ecran));
            (QLatin1String(classe) == QLatin1String(TFicheStandard::NomClasse) ? standardEnregistre : modelesEnregistres) =
                cadre && cadre->objectName() == QLatin1String(classe);
        }
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TMondeModelesCoursSaisies monde(ABase, *parametres, nullptr);
        monde.Saisies = {NomModeleEssai};
        {
            Possede<TFicheParametresModeleCours> page(
                TImplFrameAffichage::Construire<TFicheParametresModeleCours>(&ecran, monde));
            page->resize(1000, 650);
            // On show, as the program's window shows the page, for the clicks to reach it.
            ecran.show();
            page->show();
            QApplication::processEvents();
            // The name's cell of the creation row clicked; the name comes from the world's input.
            const int32_t nom = PlaceDeColonne(*page->ListeModelesCours()->Liste(), "Nom");
            ASSERT_GE(nom, 0);
            test::CliquerLigneDeCreation(*page->ListeModelesCours(), nom);
            const uint32_t cree = ABase.XiModeleCours()->NumeroArticleDeNom(NomModeleEssai);
            ASSERT_NE(cree, 0u) << monde.Messages.join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(page->ModelesCoursSelectionnes(), std::vector<uint32_t>{cree});
            // The last weighting and the last type of the lists, other than the new template's.
            const TypeModeleCours avant = ABase.XiModeleCours()->Get(cree);
            test::ChoisirDansLaListe(*page->CBPonderation(), page->CBPonderation()->count() - 1);
            test::ChoisirDansLaListe(*page->CBTypologie(), page->CBTypologie()->count() - 1);
            test::CocherCase(*page->CBAccesLimite(), true);
            // Limited to one user, the guest: the personalised list, whose access-rights dialog is
            // validated as it opens. The reference base's dialog shows no user line (the guest's
            // group, which the page puts in the list, does not modify), so the list is then made
            // the guest alone through the template service the dialog writes through.
            {
                test::TPiloteBoites pilote;
                pilote.DefinirDelaiEchap(20000);
                pilote.Puis([&](QWidget& ABoite) {
                    auto* valider = ABoite.findChild<TSXbsSkinButton*>(QStringLiteral("BtnValider"));
                    dialogueAcces = valider != nullptr;
                    if (valider)
                        test::CliquerBouton(*valider);
                    else
                        ABoite.close();
                });
                test::CocherCase(*page->RbPersonnalise(), true);
            }
            invite = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
            const IPtr<IServiceModeleCours> service = DonnerServiceModeleCours(ABase.ListeProxies());
            ASSERT_TRUE(service);
            for (const TypeAdministre& a : AdministresDuModele(ABase, cree))
                service->EnleverAdministre(cree, a.Genre, a.NumeroAdministre);
            service->AjouterAdministre(cree, TypeGenreAdministre::User, invite);
            const TypeModeleCours apres = ABase.XiModeleCours()->Get(cree);
            ponderation = apres.NumeroPonderation;
            typologie = apres.NumeroTypologie;
            EXPECT_TRUE(ponderation != avant.NumeroPonderation || typologie != avant.NumeroTypologie);
            EXPECT_EQ(apres.ProtectionCours, TypeProtectionAcces::AccesProtege);
            EXPECT_FALSE(apres.AccesLimiteUtilProfil);
            accesModele = AdministresDuModele(ABase, cree);
            messages << monde.Messages;
        }
        // A course created through the creation form with the template takes its weighting, type
        // and protection.
        cours = CreerCoursAvecModeleEssai(ANet, ABase, NomModeleEssai, programme.Selection()->Etat());
        if (TypeCours c; cours != 0 && ABase.XiCours()->TryGet(cours, c)) {
            protectionCours = c.Protection;
            proprietaireCours = c.Proprietaire;
        }
        {
            TMondeDisponibiliteStandardMessages mondeStandard(ABase);
            const uint32_t standard = mondeStandard.RessourceStandard(TypeRessourceStandard::Enseignants);
            ASSERT_NE(standard, 0u);
            standardAvant = IndisponibleEnPlace(ABase, standard, 0);
            ecran.show();
            Possede<TFicheStandard> page(TImplFrameAffichage::Construire<TFicheStandard>(&ecran, mondeStandard));
            page->resize(1000, 650);
            page->show();
            QApplication::processEvents();
            page->ChoisirPinceau(TypeGenreDisponibilite::GRDisponibilite);
            QWidget* zone = page->GrilleStandard()->viewport();
            const QPoint cellule = page->GrilleStandard()->CoordToRect({0, 0}).center();
            QTest::mousePress(zone, Qt::LeftButton, {}, cellule);
            QTest::mouseRelease(zone, Qt::LeftButton, {}, cellule);
            messages << mondeStandard.Messages;
            // A teacher made now starts with the standard teacher's unavailability.
            const IPtr<IServiceRessource> service = DonnerServiceRessource(ABase.ListeProxies());
            ASSERT_TRUE(service);
            service->CreerRessource(uint8_t(TypeGenreRessource::Professeur), QStringLiteral("ESSAI"),
                                    QStringLiteral("Essai"), QStringLiteral("Anne"), 0, false, 0, false, 0, nouveau);
            nouveauIndisponible = nouveau != 0 && IndisponibleEnPlace(ABase, nouveau, 0);
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(modelesEnregistres) << "the templates page shows the placeholder";
    EXPECT_TRUE(standardEnregistre) << "the default availability page shows the placeholder";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(standardAvant) << "the reference base's standard teacher is free at the first place";
    EXPECT_TRUE(nouveauIndisponible);
    EXPECT_TRUE(dialogueAcces) << "the personalised access opens the access-rights dialog";
    ASSERT_NE(invite, 0u);
    EXPECT_TRUE(MemesAdministres(accesModele, {TypeAdministre{TypeGenreAdministre::User, invite}}))
        << "the template's access is limited to the guest";

    // The template limited to the guest is still his to apply: the form offered it.
    ASSERT_NE(cours, 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(protectionCours, TypeProtectionAcces::AccesProtege) << "the course takes the template's limited access";
    // The protected course is the guest's, and its protection was not refused.
    EXPECT_EQ(proprietaireCours, invite);
    for (const test::TMessageVu& m : dialogues.Messages)
        ADD_FAILURE() << m.Message.toStdString();

    bool modeleRelu = false, standardRelu = false, nouveauRelu = false, coursRelu = false;
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TypeModeleCours m;
        const uint32_t n = ABase.XiModeleCours()->NumeroArticleDeNom(NomModeleEssai);
        modeleRelu = n != 0 && ABase.XiModeleCours()->TryGet(n, m) && m.NumeroPonderation == ponderation
                     && m.NumeroTypologie == typologie && m.ProtectionCours == TypeProtectionAcces::AccesProtege
                     && !m.AccesLimiteUtilProfil && MemesAdministres(AdministresDuModele(ABase, n), accesModele);
        standardRelu = IndisponibleEnPlace(ABase, ABase.XiRessource()->NumeroArticleVide(TypeGenreRessource::Professeur), 0);
        nouveauRelu = nouveau != 0 && IndisponibleEnPlace(ABase, nouveau, 0);
        TypeCours c;
        coursRelu = ABase.XiCours()->TryGet(cours, c) && c.NumeroPonderation == ponderation
                    && c.NumeroTypologie == typologie && c.Protection == TypeProtectionAcces::AccesProtege
                    && c.Proprietaire == invite;
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(modeleRelu);
    EXPECT_TRUE(standardRelu);
    EXPECT_TRUE(nouveauRelu);
    EXPECT_TRUE(coursRelu) << "the course does not have the template's weighting, type and access";
}

namespace {

// The groups (administered entries of genre Grp) of the template's personalised list, increasing.
std::vector<uint32_t> GroupesDuModele(TBaseXiOV& ABase, uint32_t AModele)
{
    std::vector<uint32_t> groupes;
    for (uint32_t d : ABase.XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(AModele)) {
        const TypeAdministre a = ABase.XiProtectionModeleCours()->Get(d).Administre;
        if (a.Genre == TypeGenreAdministre::Grp)
            groupes.push_back(a.NumeroAdministre);
    }
    std::sort(groupes.begin(), groupes.end());
    return groupes;
}

uint32_t GroupeDeCopie(TBaseXiOV& ABase, uint32_t ACopie)
{
    TypeCopieUtilisateur u;
    return ABase.XiCopieUtilisateur()->TryGet(ACopie, u) ? u.NoCopieGroupe : 0;
}

} // namespace

// The access limited to a personalised list, then the owner changed through the owner column's
// dialog by the supervisor (an administrator of the profile, the only one the dialog lets
// choose), in the program: the list starts with the owner's group (the supervisor has none), the
// template takes the user of a group of his own chosen in the dialog and the list holds each
// owner's group once; all of it read back after the base is opened again.
TEST(ModelesCoursBaseOuverte, LeNouveauProprietaireEtSonGroupeRejoignentLAccesPersonnalise)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Only an administrator of the profile may hand the template to another user.
    programme.Login = QStringLiteral("ZIR");
    uint32_t modele = 0, avant = 0, apres = 0, groupeAvant = 0;
    bool dialogueProprio = false, dialogueAcces = false;
    std::vector<uint32_t> groupesAcces, groupesAttendus, groupesApres;
    QStringList messages;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // A second user allowed to modify, in a group of his own, for the dialog to offer.
        ASSERT_NE(test::AjouterUtilisateurModifiantEssai(ABase, QStringLiteral("Second modifiant des modèles")), 0u);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TMondeModelesCoursSaisies monde(ABase, *parametres, nullptr);
        monde.Saisies = {NomModeleEssai};
        QWidget ecran;
        ecran.resize(1000, 650);
        Possede<TFicheParametresModeleCours> page(
            TImplFrameAffichage::Construire<TFicheParametresModeleCours>(&ecran, monde));
        page->resize(1000, 650);
        // On show, as the program's window shows the page, for the clicks to reach it.
        ecran.show();
        page->show();
        QApplication::processEvents();
        TOzMStringList* liste = page->ListeModelesCours()->Liste();
        // The name's cell of the creation row clicked; the name comes from the world's input.
        const int32_t nom = PlaceDeColonne(*liste, "Nom");
        ASSERT_GE(nom, 0);
        test::CliquerLigneDeCreation(*page->ListeModelesCours(), nom);
        modele = ABase.XiModeleCours()->NumeroArticleDeNom(NomModeleEssai);
        ASSERT_NE(modele, 0u) << monde.Messages.join(QLatin1Char('|')).toStdString();
        avant = ABase.XiModeleCours()->Get(modele).ProprietaireModele;

        // Limited, then personalised: the owner's group joins the list before the access-rights
        // dialog opens, which is left by Escape.
        test::CocherCase(*page->CBAccesLimite(), true);
        {
            test::TPiloteBoites pilote;
            pilote.Puis([&](QWidget& ABoite) {
                dialogueAcces = true;
                ABoite.close();
            });
            test::CocherCase(*page->RbPersonnalise(), true);
        }
        groupesAcces = GroupesDuModele(ABase, modele);

        // The owner column's dialog: another user than the owner, of another group when the
        // base has one.
        const uint32_t groupeProprietaire = GroupeDeCopie(ABase, avant);
        {
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(20000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* f = dynamic_cast<TFicheProprio*>(&ABoite);
                dialogueProprio = f != nullptr;
                if (!f)
                    return;
                TSXbsSkinComboBox* combo = f->ComboBoxProprietaire();
                int choix = -1;
                for (int i = 0; i < combo->count(); ++i) {
                    if (i == combo->currentIndex())
                        continue;
                    const uint32_t copie = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDeNom(combo->itemText(i));
                    const bool autreGroupe = !monde.EstSuperviseur(copie) && GroupeDeCopie(ABase, copie) != 0
                                             && GroupeDeCopie(ABase, copie) != groupeProprietaire;
                    if (choix < 0 || autreGroupe)
                        choix = i;
                    if (autreGroupe)
                        break;
                }
                test::ChoisirDansLaListe(*combo, choix);
                test::CliquerBouton(*f->BtnValider());
            });
            // The template's owner cell double-clicked.
            const int32_t proprietaire = PlaceDeColonne(*liste, "Proprietaire");
            ASSERT_GE(proprietaire, 0);
            test::DoubleCliquerCellule(*page->ListeModelesCours(), proprietaire, page->TableAffichage().RangDuNumero(modele));
        }
        apres = ABase.XiModeleCours()->Get(modele).ProprietaireModele;
        groupeAvant = monde.EstSuperviseur(avant) ? 0 : GroupeDeCopie(ABase, avant);
        for (uint32_t proprietaire : {avant, apres})
            if (!monde.EstSuperviseur(proprietaire) && GroupeDeCopie(ABase, proprietaire) != 0)
                groupesAttendus.push_back(GroupeDeCopie(ABase, proprietaire));
        std::sort(groupesAttendus.begin(), groupesAttendus.end());
        groupesAttendus.erase(std::unique(groupesAttendus.begin(), groupesAttendus.end()), groupesAttendus.end());
        messages << monde.Messages;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogueAcces) << "the personalised access opens the access-rights dialog";
    ASSERT_TRUE(dialogueProprio);
    EXPECT_NE(apres, avant) << "the owner chosen reaches the base";
    ASSERT_FALSE(groupesAttendus.empty()) << "the reference base's users have groups";
    if (groupeAvant != 0) {
        EXPECT_EQ(groupesAcces, std::vector<uint32_t>{groupeAvant}) << "the first owner's group starts the list";
    }

    bool relu = false;
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TypeModeleCours m;
        relu = ABase.XiModeleCours()->TryGet(modele, m) && m.ProprietaireModele == apres
               && m.ProtectionCours == TypeProtectionAcces::AccesProtege && !m.AccesLimiteUtilProfil;
        groupesApres = GroupesDuModele(ABase, modele);
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(relu);
    EXPECT_EQ(groupesApres, groupesAttendus);
}
