// The room-group screen offscreen over a scripted world: what it shows for a selection that is
// no single room group, the missing rooms' red lines and the spreading button, moves by button,
// double-click and drag and drop with the ghost, the full group's alert, the rights and the
// protection, and the needed width by width class.
#include "screens/listes/salles/generation/FicheGeneration.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/MimeGlisserListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/OzMStringList.h"
#include "controls/testing/ClicsEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/salles/generation/MondeGenerationGroupeSalles.h"
#include "screens/listes/salles/generation/ObjetFantome.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace orv {
namespace {

// A base of rooms in memory: the group's rooms in the base, the rooms of its slots during the
// editing, the rooms the group still needs, the rooms free for it.
struct TMondeGenerationEssai : test::THoteEcranEssai<IMondeGenerationGroupeSalles>
{
    std::vector<uint32_t> SallesSelectionnees() override { return Selection; }
    TSalleGeneration Salle(uint32_t ASalle) override
    {
        const auto it = Salles.find(ASalle);
        return it == Salles.end() ? TSalleGeneration{} : it->second;
    }
    bool Consultation() override { return EnConsultation; }
    bool DroitModificationSalle() override { return DroitSalle; }
    bool DroitRepartirSalles() override { return DroitRepartir; }
    void EntrerGestion(uint32_t AGroupe) override
    {
        Groupe = AGroupe;
        Dans = Membres;
        ++Entrees;
    }
    void SortirGestion() override { ++Sorties; }
    int32_t Manquantes() const { return std::max(0, Besoin - int32_t(Dans.size())); }
    TEtatGroupeSalles Etat() override
    {
        TEtatGroupeSalles e;
        e.NombreSallesDuGroupe = Salle(Groupe).NombreSalles;
        e.NbSallesManquantes = Manquantes();
        e.Emplacements.assign(size_t(e.NbSallesManquantes), 0);
        for (uint32_t s : Dans) {
            e.Emplacements.push_back(s);
            ++(std::count(Membres.begin(), Membres.end(), s) ? e.NbSallesMembres : e.NbSallesAjoutees);
        }
        e.AucunCoursARepartir = AucunCours;
        return e;
    }
    void SallesDisponibles(bool AExtraites, std::vector<uint32_t>& ATotales, std::vector<uint32_t>& APartielles) override
    {
        const auto libres = [&](const std::vector<uint32_t>& ASalles) {
            std::vector<uint32_t> r;
            for (uint32_t s : ASalles)
                if (std::count(Dans.begin(), Dans.end(), s) == 0 && (!AExtraites || std::count(Extraites.begin(), Extraites.end(), s)))
                    r.push_back(s);
            return r;
        };
        ATotales = libres(Totales);
        APartielles = libres(Partielles);
    }
    uint32_t NombreSallesVisibles(bool AExtraites) override { return AExtraites ? uint32_t(Extraites.size()) : 10; }
    bool AjouterSalle(uint32_t ASalle) override
    {
        if (Dans.size() >= Salle(Groupe).NombreSalles)
            return false;
        Dans.push_back(ASalle);
        return true;
    }
    bool RetirerSalle(int32_t AEmplacement) override
    {
        const int32_t i = AEmplacement - Manquantes() - 1;
        if (i < 0 || i >= int32_t(Dans.size()))
            return false;
        Dans.erase(Dans.begin() + i);
        return true;
    }
    TStatut Enregistrer() override
    {
        Membres = Dans;
        ++Enregistrements;
        return Refus.isEmpty() ? TStatut::Succes() : TStatut::Echec(Refus);
    }
    QString PeriodeTraitement() override { return QStringLiteral("du 1 au 30 juin 2027"); }
    TStatut Repartir() override
    {
        ++Repartitions;
        Suite << QStringLiteral("Repartir");
        return Refus.isEmpty() ? TStatut::Succes() : TStatut::Echec(Refus);
    }
    // The reason the service refuses with (none: it accepts).
    QString Refus;
    void TrierSalles() override { Suite << QStringLiteral("Trier"); }
    void ReactualiserFicheCours() override { Suite << QStringLiteral("Fiche"); }
    void SauverArticlesCourants() override { ++Sauvegardes; }
    void RestaurerArticlesCourants() override { ++Restaurations; }
    void Alerte(const QString& AMessage) override { Alertes << AMessage; }
    void ExecuterAvecPatience(const QString&, const std::function<void()>& ATravail) override { ATravail(); }
    // As the program's display does: the frame is refreshed, its editing restarted from the base.
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override
    {
        THoteEcranEssai::RafraichirAffichageCourant(AAvecListePrimaire);
        Suite << (AAvecListePrimaire ? QStringLiteral("Rafraichir+liste") : QStringLiteral("Rafraichir"));
        if (Fiche)
            Fiche->Actualiser();
    }

    std::map<uint32_t, TSalleGeneration> Salles;
    std::vector<uint32_t> Selection, Membres, Dans, Totales, Partielles, Extraites;
    uint32_t Groupe = 0;
    int32_t Besoin = 0;
    bool AucunCours = false, EnConsultation = false, DroitSalle = true, DroitRepartir = true;
    int Entrees = 0, Sorties = 0, Enregistrements = 0, Repartitions = 0, Sauvegardes = 0,
        Restaurations = 0;
    QStringList Alertes, Suite;
    QPointer<TFicheGeneration> Fiche;
};

// Rooms 1 and 2 are groups of 3 and 2 rooms; rooms 10 to 14 single rooms.
class EcranGeneration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QHash<QString, QString> t;
        for (const char* cle : {"EcrGenerSelectionnezUnGroupeDeSalles", "EcrGenerSalleNecessaire", "EcrGenerDepassementNBSalles",
                                "EcrGenerInserablesDansGroupe", "EcrGenerTitreGestionGroupeSalle", "EcrGenerVoulezVousRepartirCours",
                                "EcrGenerEnregistrementRefuse"})
            t.insert(QString::fromLatin1(cle), QString::fromLatin1(cle));
        ASSERT_TRUE(Traductions.Charger(t));
        M.Salles[1] = {QStringLiteral("Amphis"), {}, 3, 40, {}, false, false, QStringLiteral("Durand")};
        M.Salles[2] = {QStringLiteral("Labos"), {}, 2, 20, {}, false, false, {}};
        for (uint32_t s = 10; s <= 14; ++s)
            M.Salles[s] = {QStringLiteral("Salle %1").arg(s), {}, 1, 40, QStringLiteral("12 %"), false, false, {}};
        M.Salles[10].NomGroupe = QStringLiteral("Amphis");
        M.Membres = {10};
        M.Besoin = 3;
        M.Totales = {11, 12, 13};
        M.Partielles = {14};
        M.Selection = {1};
    }
    void TearDown() override { Possede<QWidget> fin(M.Fiche.data()); }

    TFicheGeneration& Ecran()
    {
        if (!M.Fiche) {
            M.Fiche = TImplFrameAffichage::Construire<TFicheGeneration>(nullptr, M);
            M.Fiche->resize(700, 500);
            M.Fiche->show();
            M.Fiche->Actualiser();
        }
        return *M.Fiche;
    }
    QStringList Noms(TSXSkinListe* AListe)
    {
        QStringList r;
        for (int32_t i = 1; i <= AListe->RowCount() - AListe->FixedRows(); ++i)
            r << Ecran().TexteCellule(AListe, QStringLiteral("1"), i);
        return r;
    }
    // The row clicked, as a user picks a room.
    void Selectionner(TSXSkinListe* AListe, int32_t ALigne)
    {
        Ecran();
        test::CliquerLigne(*AListe, uint32_t(ALigne));
    }
    // A drag of this source over the target list as a user makes it: it enters, then moves
    // while the list takes it; true when the list takes it.
    bool Survoler(TSXSkinListe* ASource, TSXSkinListe* ACible)
    {
        TMimeGlisserListe mime(ASource->Liste()->viewport());
        const QPoint p(20, 30);
        QDragEnterEvent entree(p, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ACible, &entree);
        if (!entree.isAccepted())
            return false;
        QDragMoveEvent deplacement(p, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ACible, &deplacement);
        return deplacement.isAccepted();
    }
    // The same drag dropped on the target list; false when the list did not take it.
    bool Deposer(TSXSkinListe* ASource, TSXSkinListe* ACible)
    {
        if (!Survoler(ASource, ACible))
            return false;
        TMimeGlisserListe mime(ASource->Liste()->viewport());
        QDropEvent depot(QPoint(20, 30), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ACible, &depot);
        return depot.isAccepted();
    }

    test::TTraductionsEssai Traductions;
    TMondeGenerationEssai M;
};

TEST_F(EcranGeneration, SansGroupeSeulSelectionneLeMessageRemplaceLesListes)
{
    struct TCas
    {
        const char* Nom;
        std::vector<uint32_t> Selection;
        bool Listes;
    };
    const TCas cas[] = {{"un groupe", {1}, true},
                        {"deux salles", {1, 2}, false},
                        {"une salle simple", {11}, false},
                        {"rien", {}, false}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.Selection = c.Selection;
        Ecran().Actualiser();
        EXPECT_EQ(Ecran().PanelGenererSalle->isVisibleTo(&Ecran()), c.Listes);
        EXPECT_EQ(Ecran().PanelNomGroupe->isVisibleTo(&Ecran()), c.Listes);
        EXPECT_EQ(Ecran().LabelMessageAucuneSelection->isVisibleTo(&Ecran()), !c.Listes);
        EXPECT_EQ(Ecran().LabelMessageAucuneSelection->text(), QStringLiteral("EcrGenerSelectionnezUnGroupeDeSalles"));
    }
    // Each editing started was ended.
    EXPECT_EQ(M.Entrees, M.Sorties);
}

TEST_F(EcranGeneration, LesSallesManquantesSontEnRougeEtRepartirAttendQuElleSoientLa)
{
    TFicheGeneration& E = Ecran();
    EXPECT_EQ(E.PanelNomGroupe->Caption(), QStringLiteral("Amphis - EcrGenerTitreGestionGroupeSalle"));
    EXPECT_EQ(E.PanelProtection->text(), QStringLiteral("Durand "));
    EXPECT_EQ(Noms(E.ListeSallesDuGroupe),
              (QStringList{QStringLiteral("EcrGenerSalleNecessaire"), QStringLiteral("EcrGenerSalleNecessaire"),
                           QStringLiteral("Salle 10 (Amphis)")}));
    EXPECT_TRUE(E.LigneManquante(1));
    EXPECT_FALSE(E.LigneManquante(3));
    // Painting the three lists' rows keeps the current articles: each save has its restore.
    for (TSXSkinListe* L : {E.ListeSallesDuGroupe, E.ListeSallesTotales, E.ListeSallesPartielles}) {
        const int avant = M.Sauvegardes;
        (void)L->Liste()->viewport()->grab();
        EXPECT_GT(M.Sauvegardes, avant) << L->objectName().toStdString();
    }
    EXPECT_EQ(M.Sauvegardes, M.Restaurations);
    EXPECT_EQ(Noms(E.ListeSallesTotales), (QStringList{QStringLiteral("Salle 11"), QStringLiteral("Salle 12"),
                                                       QStringLiteral("Salle 13")}));
    EXPECT_EQ(E.ListeSallesDuGroupe->LibelleExtraction().Caption(), QStringLiteral("1 / 3"));
    EXPECT_EQ(E.ListeSallesTotales->LibelleExtraction().Caption(), QStringLiteral("3 / 10"));
    EXPECT_FALSE(E.BtnGenerer->isEnabled());

    Selectionner(E.ListeSallesTotales, 1);
    test::CliquerBouton(*E.BtnAjouterSalleTotale);
    EXPECT_FALSE(E.BtnGenerer->isEnabled());
    Selectionner(E.ListeSallesTotales, 1);
    test::CliquerBouton(*E.BtnAjouterSalleTotale);
    EXPECT_EQ(Noms(E.ListeSallesDuGroupe),
              (QStringList{QStringLiteral("Salle 10 (Amphis)"), QStringLiteral("Salle 11"), QStringLiteral("Salle 12")}));
    EXPECT_TRUE(E.BtnGenerer->isEnabled());
    // Each move was written at once and the display refreshed.
    EXPECT_EQ(M.Enregistrements, 2);
    EXPECT_EQ(M.Membres, (std::vector<uint32_t>{10, 11, 12}));

    // Spreading asks with the period, then spreads; the rooms are sorted again before the
    // display is refreshed, the course sheet reloaded between the two refreshes.
    M.Suite.clear();
    test::CliquerBouton(*E.BtnGenerer);
    ASSERT_EQ(M.Questions.size(), 1);
    EXPECT_EQ(M.Questions[0], QStringLiteral("EcrGenerVoulezVousRepartirCours du 1 au 30 juin 2027 ?"));
    EXPECT_EQ(M.Repartitions, 1);
    EXPECT_EQ(M.Suite, (QStringList{QStringLiteral("Repartir"), QStringLiteral("Trier"), QStringLiteral("Rafraichir+liste"),
                                    QStringLiteral("Fiche"), QStringLiteral("Rafraichir")}));
    M.ReponseConfirmation = false;
    test::CliquerBouton(*E.BtnGenerer);
    EXPECT_EQ(M.Repartitions, 1);

    // Without a course in the period there is nothing to spread.
    M.AucunCours = true;
    E.Actualiser();
    EXPECT_FALSE(E.BtnGenerer->isEnabled());
}

TEST_F(EcranGeneration, UneSalleManquanteNeSeSelectionnePasEtNeGlissePas)
{
    TFicheGeneration& E = Ecran();
    Selectionner(E.ListeSallesDuGroupe, 1);
    EXPECT_EQ(E.ListeSallesDuGroupe->NombreLignesSelectionnees(), 0);
    EXPECT_TRUE(E.IgnorerProchainGlisser);
    EXPECT_FALSE(E.BtnSupprimerSalleTotale->isEnabled());
    // The drag that click would start is refused and shows nothing.
    EXPECT_FALSE(Survoler(E.ListeSallesDuGroupe, E.ListeSallesTotales));
    EXPECT_FALSE(E.LabelFantome->isVisibleTo(&E));
    EXPECT_FALSE(E.IgnorerProchainGlisser);
    EXPECT_EQ(M.Enregistrements, 0);
}

TEST_F(EcranGeneration, GlisserUneSalleLibreSurLeGroupeRemplitLaPremiereSalleManquante)
{
    TFicheGeneration& E = Ecran();
    Selectionner(E.ListeSallesTotales, 2);
    EXPECT_EQ(E.LabelFantome->Caption(), QStringLiteral("Salle 12"));

    // Over its own list the ghost is navy and the drop refused; over the group's list, green.
    EXPECT_FALSE(Survoler(E.ListeSallesTotales, E.ListeSallesPartielles));
    EXPECT_TRUE(E.LabelFantome->isVisibleTo(&E));
    EXPECT_EQ(E.LabelFantome->Couleur(), QColor(0, 0, 0x80));
    EXPECT_TRUE(Survoler(E.ListeSallesTotales, E.ListeSallesDuGroupe));
    EXPECT_EQ(E.LabelFantome->Couleur(), QColor(0, 0x80, 0));
    EXPECT_TRUE(Deposer(E.ListeSallesTotales, E.ListeSallesDuGroupe));
    EXPECT_FALSE(E.LabelFantome->isVisibleTo(&E));
    EXPECT_EQ(Noms(E.ListeSallesDuGroupe), (QStringList{QStringLiteral("EcrGenerSalleNecessaire"),
                                                        QStringLiteral("Salle 10 (Amphis)"), QStringLiteral("Salle 12")}));
    EXPECT_EQ(Noms(E.ListeSallesTotales), (QStringList{QStringLiteral("Salle 11"), QStringLiteral("Salle 13")}));
    // The room moved stays selected in the group's list.
    ASSERT_EQ(E.ListeSallesDuGroupe->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(E.ListeSallesDuGroupe->LigneSelectionnee(1), 3u);

    // Dragged back onto a free-room list, it leaves the group.
    EXPECT_TRUE(Deposer(E.ListeSallesDuGroupe, E.ListeSallesTotales));
    EXPECT_EQ(M.Membres, (std::vector<uint32_t>{10}));
    EXPECT_EQ(Noms(E.ListeSallesTotales).size(), 3);
}

// Between the lists (their panels, titles and labels) the ghost follows the drag in navy and
// nothing can be dropped; a drag that is not one of the screen's lists shows no ghost.
TEST_F(EcranGeneration, EntreLesListesLeFantomeSuitEnBleuMarineEtRienNeSeDepose)
{
    TFicheGeneration& E = Ecran();
    Selectionner(E.ListeSallesTotales, 2);
    ASSERT_TRUE(Survoler(E.ListeSallesTotales, E.ListeSallesDuGroupe));
    ASSERT_EQ(E.LabelFantome->Couleur(), QColor(0, 0x80, 0));
    const QRect groupe = E.PanelSallesDuGroupe->geometry();
    const std::pair<QWidget*, QPoint> lieux[] = {
        {E.LabelLibreTotal, QPoint(5, 4)},
        {E.LabelLibrePartiel, QPoint(30, 6)},
        {E.PanelTitreListeSallesDuGroupe, QPoint(4, 4)},
        // The gutter between the two columns, above the buttons.
        {E.PanelGenererSalle, QPoint(groupe.right() + 4, groupe.top() + 2)},
    };
    for (const auto& [lieu, point] : lieux) {
        SCOPED_TRACE(lieu->objectName().toStdString());
        TMimeGlisserListe mime(E.ListeSallesTotales->Liste()->viewport());
        // Entering is taken, so the moves come; each move refuses the drop.
        QDragEnterEvent entree(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lieu, &entree);
        EXPECT_TRUE(entree.isAccepted());
        const QPoint ailleurs = point + QPoint(3, 1);
        QDragMoveEvent deplacement(ailleurs, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lieu, &deplacement);
        EXPECT_FALSE(deplacement.isAccepted());
        EXPECT_TRUE(E.LabelFantome->isVisibleTo(&E));
        EXPECT_EQ(E.LabelFantome->Couleur(), QColor(0, 0, 0x80));
        EXPECT_EQ(E.LabelFantome->pos(), lieu->mapTo(E.PanelGenererSalle, ailleurs) + QPoint(2, 2));
        QDropEvent depot(ailleurs, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lieu, &depot);
        EXPECT_FALSE(depot.isAccepted());
        EXPECT_FALSE(E.LabelFantome->isVisibleTo(&E));
    }
    EXPECT_EQ(M.Enregistrements, 0);
    EXPECT_EQ(M.Membres, (std::vector<uint32_t>{10}));

    QMimeData etranger; // the payload of a drag from another program, not a field typed in
    etranger.setText(QStringLiteral("Salle 12"));
    QDragEnterEvent entree(QPoint(5, 4), Qt::MoveAction, &etranger, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(E.LabelLibreTotal, &entree);
    EXPECT_FALSE(entree.isAccepted());
    EXPECT_FALSE(E.LabelFantome->isVisibleTo(&E));
}

TEST_F(EcranGeneration, UnDoubleClicDeplaceSansCommencerDeGlisser)
{
    TFicheGeneration& E = Ecran();
    test::DoubleCliquerCellule(*E.ListeSallesPartielles, 0, uint32_t(1));
    EXPECT_EQ(M.Membres, (std::vector<uint32_t>{10, 14}));
    EXPECT_TRUE(E.IgnorerProchainGlisser);
    // The press of the double-click starts no drag.
    const int32_t avant = E.ListeSallesDuGroupe->NombreLignesSelectionnees();
    E.ListeSallesDuGroupe->OnMouseDown(E.ListeSallesDuGroupe, Qt::LeftButton, Qt::NoModifier, 10, 60);
    EXPECT_FALSE(E.ListeSallesDuGroupe->GlissementEnAttente());
    EXPECT_EQ(E.ListeSallesDuGroupe->NombreLignesSelectionnees(), avant);

    // In the group's list it takes the room out.
    const int32_t ligne = int32_t(E.ListeSallesDuGroupe->RowCount() - E.ListeSallesDuGroupe->FixedRows());
    test::DoubleCliquerCellule(*E.ListeSallesDuGroupe, 0, uint32_t(ligne));
    EXPECT_EQ(M.Membres, (std::vector<uint32_t>{10}));
}

// A composition or a spreading the services refuse is told once, the screen's text then the
// service's reason.
TEST_F(EcranGeneration, UnEnregistrementRefuseDitLaRaisonDuService)
{
    TFicheGeneration& E = Ecran();
    M.Refus = QStringLiteral("Droits insuffisants");
    test::DoubleCliquerCellule(*E.ListeSallesPartielles, 0, uint32_t(1));
    EXPECT_EQ(M.Alertes, QStringList{QStringLiteral("EcrGenerEnregistrementRefuse\nDroits insuffisants")});
    M.Alertes.clear();
    // A group with all its rooms, so that the spreading is offered.
    M.Besoin = 1;
    E.Actualiser();
    test::CliquerBouton(*E.BtnGenerer);
    EXPECT_EQ(M.Alertes, QStringList{QStringLiteral("EcrGenerEnregistrementRefuse\nDroits insuffisants")});
}

TEST_F(EcranGeneration, UnGroupePleinRefuseAvecLAlerte)
{
    M.Selection = {2};
    M.Membres = {10, 11};
    M.Besoin = 2;
    TFicheGeneration& E = Ecran();
    Selectionner(E.ListeSallesTotales, 1);
    test::CliquerBouton(*E.BtnAjouterSalleTotale);
    ASSERT_EQ(M.Alertes.size(), 1);
    EXPECT_EQ(M.Alertes[0], QStringLiteral("EcrGenerDepassementNBSalles\r\nEcrGenerInserablesDansGroupe"));
    EXPECT_EQ(M.Membres, (std::vector<uint32_t>{10, 11}));
}

TEST_F(EcranGeneration, SansDroitOuSurUnGroupeProtegeRienNeSeDeplace)
{
    struct TCas
    {
        const char* Nom;
        bool Consultation, Droit, Protege;
    };
    const TCas cas[] = {{"consultation", true, true, false},
                        {"sans le droit", false, false, false},
                        {"groupe protege", false, true, true}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        M.EnConsultation = c.Consultation;
        M.DroitSalle = c.Droit;
        M.Salles[1].Protegee = c.Protege;
        TFicheGeneration& E = Ecran();
        E.Actualiser();
        EXPECT_EQ(E.ImageProtection->isVisibleTo(&E), c.Protege);
        Selectionner(E.ListeSallesTotales, 1);
        EXPECT_FALSE(E.BtnAjouterSalleTotale->isEnabled());
        // Called in code: no user reaches the disabled button; its handler must move nothing.
        E.BtnAjouterClick(E.ListeSallesTotales);
        test::DoubleCliquerCellule(*E.ListeSallesTotales, 0, uint32_t(1));
        // Drags are refused; a drop arriving all the same moves nothing.
        EXPECT_FALSE(Survoler(E.ListeSallesTotales, E.ListeSallesDuGroupe));
        E.DeposerSurListe(E.ListeSallesDuGroupe, E.ListeSallesTotales);
        EXPECT_EQ(M.Membres, (std::vector<uint32_t>{10}));
        EXPECT_EQ(M.Enregistrements, 0);
    }
    // With the right on an unprotected group the button works.
    M.EnConsultation = false;
    M.DroitSalle = true;
    M.Salles[1].Protegee = false;
    Ecran().Actualiser();
    Selectionner(Ecran().ListeSallesTotales, 1);
    EXPECT_TRUE(Ecran().BtnAjouterSalleTotale->isEnabled());
}

TEST_F(EcranGeneration, LaLargeurNecessaireSuitLaClasseDeLargeur)
{
    const std::pair<uint16_t, int> cas[] = {{1, 400}, {2, 540}, {3, 700}, {7, 700}};
    for (auto [classe, largeur] : cas) {
        QPoint taille(2000, 600);
        Ecran().CalculerTailleNecessaire(uint16_t(classe | (3 << 8)), taille);
        EXPECT_EQ(taille.x(), largeur) << classe;
    }
}

} // namespace
} // namespace orv
