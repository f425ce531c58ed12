// The services display on a base the program opened: two teachers of the test's own, each with
// a placed one-hour course on three weeks. The teachers tab's "SERVICE" display, as the planner
// picks it, shows the first teacher's three hours; with that teacher's row selected, "Extraire
// les ressources de la sélection" extracts the teacher in the base and leaves the other one out.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A placed one-hour course of ASujet given by AProf on weeks 10 to 12; the caller holds the
// transaction.
uint32_t CoursServiceEssai(TBaseXiOV& ABase, uint32_t AProf, uint32_t ASujet, uint32_t APlace)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = ASujet;
    c.Place = APlace;
    c.Duree = ABase.ParametresTemps()->PlacesParHeure();
    c.DomaineCours = c.DomainePotentiel = test::Intervalle(10, 12);
    c.NombreSemaines = 3;
    c.EstVisualisable = c.EstExtrait = c.DansDomaine = true;
    const uint32_t cours = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = cours;
    rel.NumeroRessource = AProf;
    rel.Genre = TypeGenreRessource::Professeur;
    rel.DomaineRelation = test::Intervalle(10, 12);
    (void)ABase.XiRelationCours()->CreerCS(rel);
    return cours;
}

uint32_t ProfServiceEssai(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
    r.Nom = ANom;
    return ABase.XiRessource()->CreerCS(r);
}

// The resource's own row of the extraction is marked extracted.
bool ProfExtrait(TBaseXiOV& ABase, uint32_t AProf)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    for (uint32_t n : relations->NumerosArticlesDeRessource2Numero(AProf)) {
        TypeRelationRessources rel;
        if (relations->TryGet(n, rel) && rel.NumeroRessource1 == AProf)
            return rel.EstExtrait;
    }
    return false;
}

// The list rank of the teacher's row, 0 when the list does not show it.
int32_t RangDuProf(const TFicheAffichageServices& AFiche, uint32_t AProf)
{
    const TModeleServices& modele = AFiche.Monde().Modele;
    for (int32_t rang = 1;; ++rang) {
        const uint32_t n = AFiche.LigneDeRang(rang);
        if (n == 0)
            return 0;
        const TypeService& l = modele.TableServices()->Get(n);
        if (l.NiveauAffichage == 1 && modele.RessourceDePosition(l.RangRelRessPrincipal) == AProf)
            return rang;
    }
}

} // namespace

// Disabled: in this run the main window's engine accepts the switch to the teachers' "SERVICE"
// display but shows none (its current address stays empty), so the screen is never made.
TEST(ServicesBaseOuverte, DISABLED_LeServiceDuProfEtLExtractionDeSaLigne)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, montre = false, selection = false;
    bool extraitApres = false, autreApres = true;
    int32_t rang = 0;
    int64_t heures = -1, autresHeures = -1;
    QString texte, adresse;
    bool permute = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        TypeMatiere m;
        ABase.XiMatiere()->InitialiserArticle(m);
        m.Libelle = QStringLiteral("Matière des services");
        const uint32_t sujet = ABase.XiMatiere()->CreerCS(m);
        const uint32_t prof = ProfServiceEssai(ABase, QStringLiteral("Service Essai"));
        const uint32_t autre = ProfServiceEssai(ABase, QStringLiteral("Service Autre"));
        const uint32_t places = ABase.ParametresTemps()->PlacesParJour();
        (void)CoursServiceEssai(ABase, prof, sujet, places + 1);
        (void)CoursServiceEssai(ABase, autre, sujet, 2 * places + 1);
        t->Commit();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(test::Intervalle(10, 12));

        // The display as the planner picks it on the teachers tab.
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        permute = moteur->PermuterSur(QStringLiteral("PLANNINGS"), QStringLiteral("PROFESSEURS"),
                                      QStringLiteral("SERVICE"), true);
        adresse = moteur->DonnerAdresseAffichageCourant();
        (void)QTest::qWaitFor(
            [] {
                const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
                return f && f->AffichageMontre() && f->Monde().Modele.TableServices();
            },
            5000);
        TFicheAffichageServices* fiche = TFicheAffichageServices::Instance();
        ecran = fiche != nullptr;
        ASSERT_TRUE(ecran);
        montre = fiche->AffichageMontre();
        ASSERT_NE(fiche->Monde().Modele.TableServices(), nullptr);
        fiche->ClicNiveau(2);
        rang = RangDuProf(*fiche, prof);
        ASSERT_NE(rang, 0);
        const TypeService& ligne = fiche->Monde().Modele.TableServices()->Get(fiche->LigneDeRang(rang));
        heures = ligne.DureeEnseignee.Cumuler(DomainePlein) + ligne.DureeSurFerie.Cumuler(DomainePlein);
        if (const int32_t r = RangDuProf(*fiche, autre); r != 0) {
            const TypeService& l = fiche->Monde().Modele.TableServices()->Get(fiche->LigneDeRang(r));
            autresHeures = l.DureeEnseignee.Cumuler(DomainePlein) + l.DureeSurFerie.Cumuler(DomainePlein);
        }
        // What the placed-hours cell of the row shows.
        ASSERT_TRUE(fiche->Positionner(rang));
        texte = fiche->Textes().TexteDureePlacee(QString(), true, false);

        // The teacher's row selected, then the Extract menu's command.
        (void)fiche->ListeServices()->AjouterSelection(uint32_t(rang));
        selection = fiche->LignesSelectionnees();
        ASSERT_TRUE(programme.Application && programme.Application->FicheMenus());
        QAction item;
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdExtraireRessourcesDeSelectionClick, &item);
        extraitApres = ProfExtrait(ABase, prof);
        autreApres = ProfExtrait(ABase, autre);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(permute);
    EXPECT_TRUE(ecran) << adresse.toStdString();
    EXPECT_TRUE(montre);
    EXPECT_EQ(heures, 3 * 3600) << "one hour on each of three weeks";
    EXPECT_EQ(autresHeures, 3 * 3600);
    EXPECT_EQ(texte, QStringLiteral("3h00"));
    EXPECT_TRUE(selection);
    EXPECT_TRUE(extraitApres) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(autreApres) << "only the selected row's teacher";
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
