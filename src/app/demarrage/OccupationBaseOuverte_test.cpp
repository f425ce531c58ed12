// The occupancy display on a base the program opened: the program started on a copy of the
// reference base with the guest connected, the "OCCUPATION" frame the program registered is made
// on the rooms tab and shows a room's placed course, whose occurrence a double-click details;
// the Extract menu's "resources occupied beyond 100 %" keeps extracted, among the rooms, the
// room occupied beyond its capacity. The names column comes from the user's column catalogue and a
// paint keeps the program's current articles.

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/cumuls/ParametresOccupation.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/detail/AffichageDetailPlaceCours.h"
#include "screens/cours/detail/FicheDetailPlaceCours.h"
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"
#include "screens/occupation/ecran/MondeOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "controls/testing/ClicsEssai.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

TFicheMenus* FicheMenusProgramme()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// A room of its own with its list row, shown and extracted; the caller holds the transaction.
uint32_t CreerSalleEssai(TBaseXiOV& ABase, const QString& ANom)
{
    const uint32_t salle = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, ANom);
    TypeRelationRessources lien;
    ABase.XiRelationRessources()->InitialiserArticle(lien);
    lien.GenreRessource1 = lien.GenreRessource2 = TypeGenreRessource::Salle;
    lien.NumeroRessource1 = lien.NumeroRessource2 = salle;
    lien.NomRessource1 = lien.NomRessource2 = ANom;
    lien.EstExtrait = true;
    lien.EstVisualisable = true;
    (void)ABase.XiRelationRessources()->CreerCS(lien);
    return salle;
}

// A course of ADuree places in the room on Monday's first place over the weeks.
uint32_t CreerCoursSalleEssai(TBaseXiOV& ABase, uint32_t ASalle, uint32_t ADuree, const TypeDomaine& ASemaines)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.Place = 0;
    c.Duree = ADuree;
    c.DomaineCours = c.DomainePotentiel = ASemaines;
    c.NombreSemaines = ASemaines.NombreSemaines();
    c.EstVisualisable = c.EstExtrait = c.DansDomaine = true;
    const uint32_t cours = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = cours;
    rel.NumeroRessource = ASalle;
    rel.Genre = TypeGenreRessource::Salle;
    rel.DomaineRelation = ASemaines;
    (void)ABase.XiRelationCours()->CreerCS(rel);
    return cours;
}

// The room unavailable on every place of the weeks but the first AGardees.
void IndisponibleSaufEssai(TBaseXiOV& ABase, uint32_t ASalle, uint32_t AGardees, const TypeDomaine& ASemaines)
{
    TypeDisponibiliteRessource d;
    ABase.XiDisponibiliteRessource()->InitialiserArticle(d);
    d.Genre = TypeGenreDisponibilite::GRDisponibilite;
    d.NumeroRessource = ASalle;
    d.PlaceDebut = AGardees;
    d.PlaceFin = ABase.ParametresTemps()->PlacesParSemaine() - 1;
    d.DomaineDisponibilite = ASemaines;
    (void)ABase.XiDisponibiliteRessource()->CreerCS(d);
}

bool Extraite(TBaseXiOV& ABase, uint32_t ASalle)
{
    return ABase.XiRelationRessources()->Get(test::RelationDeRessourceEssai(ABase, ASalle)).EstExtrait;
}

} // namespace

TEST(OccupationBaseOuverte, LaSalleMontreSonCoursEtLaSurOccupeeEstExtraite)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TypeDomaine semaines;
        semaines.AjouterIntervalle(1, 4);
        uint32_t occupee = 0, surOccupee = 0, vide = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            occupee = CreerSalleEssai(ABase, QStringLiteral("Salle occupée"));
            surOccupee = CreerSalleEssai(ABase, QStringLiteral("Salle sur-occupée"));
            vide = CreerSalleEssai(ABase, QStringLiteral("Salle vide"));
            CreerCoursSalleEssai(ABase, occupee, 2, semaines);
            CreerCoursSalleEssai(ABase, surOccupee, 4, semaines);
            // Two places left a week for four places of course: 200 %.
            IndisponibleSaufEssai(ABase, surOccupee, 2, semaines);
            t->Commit();
        }
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(semaines);
        parametres->SetOccupationTotale(false);
        parametres->SetOccupationAffichageEnTaux(true);
        parametres->SetOccupationDureeBrute(false);

        // The rooms tab's "OCCUPATION" display.
        QWidget ecran;
        ecran.resize(1000, 700);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheListeSallesTauxOccupation::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheListeSallesTauxOccupation*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "the display still shows the placeholder frame";
        fiche->Monde().OngletCourant = [] { return QStringLiteral("SALLES"); };
        fiche->setGeometry(ecran.rect());
        static_cast<TImplFrameAffichage*>(fiche)->AfficherDansParent(&ecran);
        fiche->ActualiserListe();
        ASSERT_FALSE(fiche->PanelListes()->isHidden());
        // The names column is the rooms list's in the user's column catalogue; a paint keeps the
        // program's current articles.
        ASSERT_TRUE(fiche->Monde().ColonneNom);
        const std::optional<TColonneNomCatalogue> colonneNom = fiche->Monde().ColonneNom(TypeGenreListe::GL_Salle);
        ASSERT_TRUE(colonneNom.has_value());
        EXPECT_FALSE(colonneNom->TitreLong.isEmpty());
        EXPECT_GT(colonneNom->Largeurs.size(), 1u);
        EXPECT_TRUE(fiche->Monde().SauverArticlesCourants && fiche->Monde().RestaurerArticlesCourants);
        const uint32_t courante = ABase.XiRessource()->_Courant()->Numero();
        (void)fiche->grab();
        EXPECT_EQ(ABase.XiRessource()->_Courant()->Numero(), courante);
        uint32_t rang = 0;
        for (uint32_t r = 1; r <= fiche->NombreLignes(); ++r)
            if (fiche->RessourceDeRang(r) == occupee)
                rang = r;
        ASSERT_GT(rang, 0u) << "the room has its row";
        bool rouge = false;
        EXPECT_FALSE(fiche->TexteCellule(QStringLiteral("Occ1"), rang, rouge).isEmpty()) << "its placed course";
        EXPECT_FALSE(rouge);
        // A double-click on that week opens the detail of the course's occurrence in it.
        uint32_t lignesDetail = 0;
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            if (auto* detail = dynamic_cast<TFicheDetailPlaceCours*>(&ABoite)) {
                lignesDetail = detail->Table().NombreLignes();
                test::CliquerBouton(*detail->BtnFermer);
            }
        });
        EXPECT_TRUE(fiche->OuvrirDetail(QStringLiteral("Occ1"), rang));
        EXPECT_EQ(pilote.NombreBoitesVues(), 1);
        EXPECT_EQ(lignesDetail, 1u) << "the course's occurrence of week 1";
        // Left as the display engine leaves it: no longer the active list of the rooms.
        fiche->Retirer();
        cadre.reset();

        // The Extract menu's command on the rooms list.
        TFicheMenus* menus = FicheMenusProgramme();
        ASSERT_NE(menus, nullptr);
        DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
        menus->Executer(TypeCommandeMenu::CmdExtraireRessourcesOccupeesPlusDe100Click);
        EXPECT_TRUE(Extraite(ABase, surOccupee));
        EXPECT_FALSE(Extraite(ABase, occupee));
        EXPECT_FALSE(Extraite(ABase, vide));
        verifie = true;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(verifie);
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
