// Opening the dialog for a sheet's rubric, offscreen: from an extraction form it offers the row
// of no resource; from a one-course sheet the caller's families and protections become the
// genre's; the caption follows the genre; the columns follow the genre and the context, and the
// rooms' cells are compared with a committed picture (references/).

#include "screens/selection/OuvertureDialogueFiche.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "data/selection/ListeSelection.h"
#include "screens/selection/FicheSelection.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/fiche/ColonnesSelectionFiche.h"
#include "rules/fiche/OuvertureSelectionFiche.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

using namespace orv;
using R = TypeGenreRessource;

namespace {

class OuvertureDialogueFiche : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EtatEditionFiche() = TEtatEditionFiche();
        Fiche.DefinirSource(&Base);
        Fiche.DefinirEntreeFiche(&Sheet);
        Base.Salle(QStringLiteral("101"), 30);
        Base.Salle(QStringLiteral("102"), 20);
    }
    void TearDown() override { EtatEditionFiche() = TEtatEditionFiche(); }
    // Opens, notes the first displayed row and the caption, and leaves.
    int32_t Ouvrir(const TParametresOuvertureFiche& AP)
    {
        QTimer::singleShot(0, Fiche.Fenetre(), [this] {
            Premiere = Etat.Table().LigneDeRang(1);
            Caption = Fiche.Caption();
            test::CliquerBouton(*Fiche.BoutonAnnuler());
        });
        return OuvrirSelectionPourFiche(Fiche, AP);
    }

    test::TSourceSelectionEssai Base;
    test::TFicheSelectionEssai Sheet;
    test::TEnregistreurMessages Messages;
    // The test's own dialog over its own state.
    TEtatSelection Etat;
    TFicheSelection Fiche{Etat};
    TypeSelection Premiere;
    QString Caption;
};

} // namespace

TEST_F(OuvertureDialogueFiche, LeFormulaireDExtractionOffreAucune)
{
    Sheet.Mode = ModeFicheExtraction;
    Sheet.Libre[Base.RessourcesDuGenre(R::Salle)[1]] = {1};
    TParametresOuvertureFiche p;
    p.Genre = R::Salle;
    p.Mode = ModeFicheExtraction;
    EXPECT_EQ(Ouvrir(p), mrCancel);
    EXPECT_FALSE(Premiere.EstInfo);
    EXPECT_EQ(Premiere.NumeroPointeur, Base.RessourcesDuGenre(R::Salle).front()); // the empty room
    EXPECT_EQ(Caption, Txt_(u"SupConstSalles1"));
}

TEST_F(OuvertureDialogueFiche, FicheDUnCoursPreselectionneLesFamilles)
{
    TParametresOuvertureFiche p;
    p.Genre = R::Salle;
    p.Mode = ModeFicheCoursExistants;
    p.NombreCoursFiche = 1;
    p.Familles = {12, 14};
    p.Selectionnable = Protection(TypeParamProtection::pp_NonProteger);
    EtatEditionFiche().RessourceARemplacer = 9;
    p.ReinitialiserRessource = true;
    Ouvrir(p);
    const TypeSelectionDuGenre& salles = Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)];
    EXPECT_EQ(salles.ListeFamille, (std::vector<uint32_t>{12, 14}));
    EXPECT_EQ(salles.ParamProtectionSelectionnable, Protection(TypeParamProtection::pp_NonProteger));
    EXPECT_EQ(EtatEditionFiche().RessourceARemplacer, 0u);

    // Two courses: no preselection.
    Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].ListeFamille.clear();
    p.NombreCoursFiche = 2;
    p.Genre = R::Professeur;
    Ouvrir(p);
    EXPECT_TRUE(Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionProfesseurs)].ListeFamille.empty());
    EXPECT_EQ(Fiche.Caption(), Txt_(u"SupConstEnseignants1"));
}

namespace {

// Site names and colours the cells read.
QString NomSiteEssai(uint32_t ASite)
{
    return ASite == 1 ? QStringLiteral("Nord") : QStringLiteral("Sud");
}

} // namespace

TEST_F(OuvertureDialogueFiche, LesColonnesDuGenreSelonLeContexte)
{
    for (uint32_t s : Base.RessourcesDuGenre(R::Salle))
        if (s != Base.RessourcesDuGenre(R::Salle).front())
            Sheet.Libre[s] = {1};
    Base.R(Base.RessourcesDuGenre(R::Salle)[1]).Site = 1;
    const uint32_t multiple = Base.Salle(QStringLiteral("Amphis"), 0);
    Base.R(multiple).NombreSalles = 3;
    Sheet.Libre[multiple] = {1};
    Base.SitesAffiches = true;
    TInfosColonnesSelectionSource infos(Base, Etat);
    infos.NomSite = NomSiteEssai;
    infos.CouleurSite = [](uint32_t) { return 0x0000C000; };
    infos.NombreSallesDisponibles = [](uint32_t) { return 2; };

    const struct
    {
        R genre;
        int32_t mode;
        std::vector<int32_t> largeurs;
    } cas[] = {
        {R::Salle, ModeFicheCoursExistants, {220, 80, 60, 40, 60}},
        {R::Professeur, ModeFicheCoursExistants, {360, 140}},
        {R::Professeur, ModeFicheExtraction, {360}},
        {R::Classe, ModeFicheCreation, {360, 60, 140}},
        {R::TD, ModeFicheCoursExistants, {400, 60, 140}},
        {R::Groupe, ModeFicheCoursExistants, {360}},
    };
    for (const auto& c : cas) {
        Base.AjouterRessource(c.genre, QStringLiteral("Essai"));
        Sheet.Libre[Base.RessourcesDuGenre(c.genre).back()] = {1};
        // The creation form offers only what still has weeks to take.
        Sheet.AAjouter.insert(Base.RessourcesDuGenre(c.genre).back());
        Sheet.Mode = c.mode;
        TParametresOuvertureFiche p;
        p.Genre = c.genre;
        p.Mode = c.mode;
        p.Colonnes = &infos;
        std::vector<int32_t> largeurs;
        QTimer::singleShot(0, Fiche.Fenetre(), [&] {
            for (int32_t i = 0; i < Fiche.ListeSelection()->NombreColonnes(); ++i)
                largeurs.push_back(Fiche.ListeSelection()->LargeurColonne(i));
            test::CliquerBouton(*Fiche.BoutonAnnuler());
        });
        OuvrirSelectionPourFiche(Fiche, p);
        EXPECT_EQ(largeurs, c.largeurs) << int(c.genre) << " " << c.mode;
    }
}

TEST_F(OuvertureDialogueFiche, LesSallesRenduesCommeLaReference)
{
    // Rooms from the sheet: a room on site "Nord" with 30 places, one without site or head count,
    // a room standing for 3 rooms of which 2 are free; sites shown, the first line selected.
    const std::vector<uint32_t> salles = Base.RessourcesDuGenre(R::Salle);
    Base.R(salles[1]).Site = 1;
    Base.R(salles[1]).Taux = 750;
    const uint32_t multiple = Base.Salle(QStringLiteral("Amphis"), 0);
    Base.R(multiple).NombreSalles = 3;
    Base.R(multiple).Taux = 90;
    for (uint32_t s : {salles[1], salles[2], multiple})
        Sheet.Libre[s] = {1};
    Base.SitesAffiches = true;
    TInfosColonnesSelectionSource infos(Base, Etat);
    infos.NomSite = NomSiteEssai;
    infos.CouleurSite = [](uint32_t) { return 0x0000C000; };
    infos.NombreSallesDisponibles = [](uint32_t) { return 2; };
    TParametresOuvertureFiche p;
    p.Genre = R::Salle;
    p.Colonnes = &infos;
    QImage image;
    QTimer::singleShot(0, Fiche.Fenetre(), [&] {
        IListeSelection& liste = *Fiche.ListeSelection();
        // The picture's set-up, kept as it stands: selected in code.
        liste.SelectionnerLigne(0);
        QWidget* w = liste.Controle();
        w->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        image = w->grab(QRect(0, 0, 465, 3 * (liste.HauteurLigneParDefaut() + 1))).toImage();
        test::CliquerBouton(*Fiche.BoutonAnnuler());
    });
    OuvrirSelectionPourFiche(Fiche, p);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(image, ::orv::test::DossierReferencesEssai(), QStringLiteral("salles_selection")));
}
