// The grid frames over the test base, offscreen with real frames and a spy for what they reach
// outside: the layout of one to four frames, titles and messages without a resource or a week,
// the linked-resource and unplaced-courses buttons, selections, course notifications, drops, the
// configuration command; the tabbed frames' lazy grids, per day and per week.
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/cadres/FrameGrilleAvecOnglet.h"

#include "screens/planning/grille/DepotRessourceGrille.h"
#include "screens/planning/grille/FournisseurPopupGrilleCours.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/mobilier/SXbsSkinTabControl.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/cours/Cours.h"
#include "grid/standard/DetailSelectionGrille.h"
#include "grid/standard/InfoGrilleStd.h"
#include "grid/testing/GrilleStdEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/grille/testing/JeuCouleursGrilleEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using B = TBaseEssaiRelations;

TypeRessourceEx Classe(uint32_t n) { return CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, n); }

class TMondeCadresEssai : public IMondeCadresGrille
{
public:
    bool OuvrirConfiguration(const TypeParametrageFicheConfigurationGrille&) override
    {
        ++Configurations;
        // The display shown again once the dialog is accepted.
        if (Valider)
            ++Rafraichissements;
        return Valider;
    }
    // A selection controller stands for the course grid controller.
    void InstallerActionneur(TInfoGrille& AModele) override
    {
        (void)orv::InstallerActionneur<TActionneurGrilleSelec>(AModele, TypeModeSelection::cSelecCours);
    }
    void ImprimerFeuillePresence(const TDetailSelectionGrille& ADetail) override { CoursImprimes = ADetail.Numeros(); }
    void AfficherCoursNonPlaces(const std::vector<uint32_t>& ARessources, const TypeDomaine&) override
    {
        RessourcesNonPlaces = ARessources;
    }
    TJeuxCouleurs JeuCouleurs() override { return test::JeuCouleursGrilleEssai(); }
    void AfficherCoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                        const TypeDomaine&) override
    {
        RessourcesALaPlace = ARessources;
        PlaceDemandee = APlace;
    }
    bool Valider = false;
    int Configurations = 0;
    std::vector<uint32_t> RessourcesALaPlace;
    uint32_t PlaceDemandee = UINT32_MAX;
    int Rafraichissements = 0;
    std::vector<uint32_t> RessourcesNonPlaces;
    std::vector<uint32_t> CoursImprimes;
};

void DimensionnerJours(TInfoGrille& AModele, const std::vector<int32_t>& AJours)
{
    (void)AModele.Dimensionner({0}, {0}, AJours, AModele.InfoCommune()->FNbHorairesMaster, 0);
}

// A resource's week by days, with the unplaced-courses button; drops allowed on demand.
class TFrameJoursEssai : public TFrameGrille
{
public:
    TFrameJoursEssai(TFrameEnsembleGrille* AOwner, bool ADragAndDrop = false)
        : TFrameGrille(AOwner, TypeGenreElementGrille::geg_Professeur), FDragAndDrop(ADragAndDrop)
    {
        AjouterBoutonCoursNonPlaces();
        CreerGrille();
    }
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& AVerticales, bool& AHint) override
    {
        AOptions = CreerOptionsGrille();
        AVerticales = true;
        AHint = false;
    }
    bool JoursVerticaux() const override { return true; }
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t) override { DimensionnerJours(AModele, {1, 2, 3, 4, 5, 6}); }
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override
    {
        return FairePossede<TInfoGrilleCoursEmploiJourNormal>(AInfoCommune);
    }
    void PreparerActualisation() override { ++Actualisations; }
    bool DragAndDropAutoriser() const override { return FDragAndDrop; }
    int Actualisations = 0;

private:
    bool FDragAndDrop;
};

// A planning of one tab per day shown (or one for the week); a tab's grid shows its day.
class TFramePlanningEssai : public TFrameGrilleAvecOngletEtRadioBouton
{
public:
    explicit TFramePlanningEssai(TFrameEnsembleGrille* AOwner)
        : TFrameGrilleAvecOngletEtRadioBouton(AOwner, TypeGenreElementGrille::geg_Professeur)
    {
        CreerGrille();
    }
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& AVerticales, bool& AHint) override
    {
        AOptions = CreerOptionsGrille();
        AVerticales = false;
        AHint = false;
    }
    bool JoursVerticaux() const override { return false; }
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag) override
    {
        if (ATag >= 1 && ATag <= 7)
            DimensionnerJours(AModele, {ATag});
        else
            DimensionnerJours(AModele, {1, 2, 3, 4, 5, 6});
    }
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override
    {
        return FairePossede<TInfoGrilleCoursEmploiJourNormal>(AInfoCommune);
    }
    QStringList GetLibellesOnglets() const override
    {
        QStringList l;
        for (int32_t tag : GetTagsOnglets())
            l << (tag == cTagSemaine ? QStringLiteral("Semaine") : QStringLiteral("Jour %1").arg(tag));
        return l;
    }
    // The grids made so far, by tab.
    int NbGrilles() const
    {
        int n = 0;
        for (const TGrilleTag& e : Grilles())
            n += e.Grille != nullptr;
        return n;
    }
};

class FrameEnsembleGrilleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        Ecran.resize(806, 600);
        Ensemble = test::CreerEnfant<TFrameEnsembleGrille>(&Ecran, FairePossede<TInfoCommuneGrilleCoursEmploiJour>(f.Base, TypeAbonnes{}, nullptr),
                                            f.Base, &Parametres, Contexte);
        Ensemble->resize(806, 600);
    }

    TBaseEssaiRelations f;
    TParametresUtilisateur Parametres{*f.Base};
    TMondeCadresEssai Contexte;
    QWidget Ecran;
    TFrameEnsembleGrille* Ensemble = nullptr;
};

TEST_F(FrameEnsembleGrilleTest, TroisPuisQuatreFrames)
{
    for (int i = 0; i < 3; ++i)
        test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    EXPECT_EQ(Ensemble->Frame(0)->geometry(), QRect(0, 0, 400, 600));
    EXPECT_EQ(Ensemble->Frame(1)->geometry(), QRect(406, 0, 400, 300));
    EXPECT_EQ(Ensemble->Frame(2)->geometry(), QRect(406, 300, 400, 300));
    test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    EXPECT_EQ(Ensemble->Frame(0)->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(Ensemble->Frame(3)->geometry(), QRect(0, 300, 400, 300));
    Ensemble->SupprimerDerniereFrameGrille();
    EXPECT_EQ(Ensemble->NombreGrille(), 3);
    EXPECT_EQ(Ensemble->Frame(0)->geometry(), QRect(0, 0, 400, 600));
}

TEST_F(FrameEnsembleGrilleTest, LesRessourcesDuPremierEtLesSemainesDesAutres)
{
    auto* premiere = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    auto* seconde = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    auto* vide = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    seconde->SetRessourcesEtDomaine({test::Prof(f.Martin)}, B::Semaines(1, 4));
    const int avant = vide->Actualisations;
    Ensemble->ActualiserRessourcesEtDomaine({test::Prof(f.Durand)}, {}, B::Semaines(5, 8));
    // Each frame is refreshed once for the whole change.
    EXPECT_EQ(vide->Actualisations, avant + 1);
    ASSERT_EQ(premiere->GetRessources().size(), 1u);
    EXPECT_EQ(premiere->GetRessources()[0].Numero, f.Durand);
    ASSERT_EQ(seconde->GetRessources().size(), 1u);
    EXPECT_EQ(seconde->GetRessources()[0].Numero, f.Martin);
    EXPECT_EQ(dynamic_cast<TInfoGrilleStd&>(seconde->Grille()->InfoGrille()).GetDomaineGrille(), B::Semaines(5, 8));
    EXPECT_TRUE(vide->GetRessources().empty());
    EXPECT_EQ(Ensemble->GetRessources().size(), 2u);
}

TEST_F(FrameEnsembleGrilleTest, SansRessourceNiSemaine)
{
    auto* frame = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    auto* seconde = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    Ensemble->Actualiser();
    EXPECT_TRUE(frame->GetTitre().startsWith(QStringLiteral("??? - ")));
    EXPECT_TRUE(frame->LabelMessageAucuneSelection()->isVisibleTo(frame));
    EXPECT_FALSE(frame->Grille()->isVisibleTo(frame));
    Ensemble->SetMessageAucuneSelection(QStringLiteral("Sélectionnez un professeur"));
    Ensemble->Actualiser();
    EXPECT_EQ(frame->LabelMessageAucuneSelection()->text(), QStringLiteral("Sélectionnez un professeur"));
    // A resource shown: the grid replaces the message.
    Ensemble->ActualiserRessourcesEtDomaine({test::Prof(f.Durand)}, {}, B::Semaines(1, 10));
    EXPECT_FALSE(frame->LabelMessageAucuneSelection()->isVisibleTo(frame));
    EXPECT_TRUE(frame->Grille()->isVisibleTo(frame));
    EXPECT_TRUE(frame->TitrePlanning()->Caption().startsWith(QStringLiteral("Durand - ")));
    frame->FTitreFrame = QStringLiteral("Emploi du temps");
    EXPECT_EQ(frame->GetTitre(), QStringLiteral("Durand - Emploi du temps "));
    // No week shown: every grid hidden, the week message on the first frame only.
    Ensemble->SetMessageAucuneSelection(QString());
    Parametres.SetDomaineAffichage(DomaineVide);
    Ensemble->Actualiser();
    EXPECT_FALSE(frame->Grille()->isVisibleTo(frame));
    EXPECT_FALSE(seconde->Grille()->isVisibleTo(seconde));
    EXPECT_TRUE(frame->LabelMessageAucuneSelection()->isVisibleTo(frame));
    EXPECT_FALSE(seconde->LabelMessageAucuneSelection()->isVisibleTo(seconde));
    EXPECT_TRUE(frame->LabelMessageAucuneSelection()->text().contains(
        QStringLiteral("Sélectionnez au moins une semaine dans la période active")));
}

TEST_F(FrameEnsembleGrilleTest, BoutonsDesRessourcesLiees)
{
    auto* classes = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    auto* salles = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    classes->SetRessourcesEtDomaine({Classe(f.Classe6A)}, DomainePlein);
    salles->SetRessourcesEtDomaine({test::Salle(f.Salle101)}, DomainePlein);
    // Rooms without a group: the booking-request button only.
    for (uint8_t bit : {1, 2, 4, 8, 16})
        EXPECT_EQ(salles->BoutonRessourceLiee(bit), nullptr) << int(bit);
    ASSERT_NE(salles->BoutonRessourceLiee(cBoutonSalleAjoutDemande), nullptr);
    salles->SetRessourcesEtDomaine({test::Salle(f.Salle101), test::Salle(f.Labo)}, DomainePlein);
    EXPECT_NE(salles->BoutonRessourceLiee(cBoutonGroupeSalleAjoutSalle), nullptr);
    // A class's button changes the user's setting and refreshes every frame.
    TSXFlatBoutonImage* parties = classes->BoutonRessourceLiee(cBoutonClasseAjoutPartie);
    ASSERT_NE(parties, nullptr);
    EXPECT_FALSE(parties->Down());
    const int avant = salles->Actualisations;
    Ecran.show();
    QApplication::processEvents();
    test::CliquerBouton(*parties);
    EXPECT_TRUE(Parametres.CoursAAfficherRessourceLiee().Contient(TypeParametreCoursAAfficherRessourceLiee::carl_ClasseAvecParties));
    EXPECT_TRUE(parties->Down());
    EXPECT_GT(salles->Actualisations, avant);
    // Parts show their own two buttons, and the class's one only when asked, disabled.
    classes->FEtendreBoutonSelectionCours = true;
    classes->SetRessourcesEtDomaine({CreerRessourceEx(TypeGenreRessourceEx::PartieEx, f.TD6AG1)}, DomainePlein);
    ASSERT_NE(classes->BoutonRessourceLiee(cBoutonClasseAjoutPartie), nullptr);
    EXPECT_FALSE(classes->BoutonRessourceLiee(cBoutonClasseAjoutPartie)->isEnabled());
    EXPECT_TRUE(classes->BoutonRessourceLiee(cBoutonPartieAjoutPartieLiee)->isEnabled());
}

TEST_F(FrameEnsembleGrilleTest, BoutonDesCoursNonPlaces)
{
    auto* frame = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    Ensemble->Actualiser();
    ASSERT_NE(frame->BoutonCoursNonPlaces(), nullptr);
    EXPECT_FALSE(frame->BoutonCoursNonPlaces()->isEnabled());
    EXPECT_EQ(frame->BoutonCoursNonPlaces()->toolTip(), QStringLiteral("Aucun cours non placés"));
    // The disabled button's handler reached in code, where no click can, to show it asks nothing.
    frame->AfficherCoursNonPlaceClick();
    EXPECT_TRUE(Contexte.RessourcesNonPlaces.empty());
    // Durand has a course to place.
    Ensemble->ActualiserRessourcesEtDomaine({test::Prof(f.Durand)}, {}, DomainePlein);
    EXPECT_TRUE(frame->BoutonCoursNonPlaces()->isEnabled());
    Ecran.show();
    QApplication::processEvents();
    test::CliquerBouton(*frame->BoutonCoursNonPlaces());
    EXPECT_EQ(Contexte.RessourcesNonPlaces, std::vector<uint32_t>{f.Durand});
    // Room 102 has none.
    Ensemble->ActualiserRessourcesEtDomaine({test::Salle(f.Salle102)}, {}, DomainePlein);
    EXPECT_FALSE(frame->BoutonCoursNonPlaces()->isEnabled());
}

TEST_F(FrameEnsembleGrilleTest, UnDepotSurUneFrameSansDragAndDrop)
{
    auto* sans = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    auto* avec = test::CreerEnfant<TFrameJoursEssai>(Ensemble, true);
    EXPECT_FALSE(sans->OnDragAndDrop(test::Prof(f.Durand), DomainePlein));
    EXPECT_TRUE(sans->GetRessources().empty());
    EXPECT_TRUE(avec->OnDragAndDrop(test::Prof(f.Martin), DomainePlein));
    EXPECT_EQ(avec->GetRessources().size(), 1u);
    QColor fond, police;
    avec->GetCouleurFantomeDragAndDropGrille({}, TypeObjetGraphiqueEmetteur::oge_Liste, fond, police);
    EXPECT_EQ(fond, QColor(0, 0x80, 0));
    sans->GetCouleurFantomeDragAndDropGrille({}, TypeObjetGraphiqueEmetteur::oge_Liste, fond, police);
    EXPECT_EQ(fond, QColor(0xFF, 0, 0));
}

// The frame answers the grid menus for the item they were opened on.
TEST_F(FrameEnsembleGrilleTest, LesMenusDeLaGrilleAgissentSurLElementDuMenu)
{
    auto* frame = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    Ensemble->ActualiserRessourcesEtDomaine({test::Salle(f.Salle102)}, {}, DomainePlein);
    IFrameGrillePopup& popup = *frame;

    // Durand has a course to place, room 102 none: the item's resource wins over the grid's.
    EXPECT_TRUE(popup.CoursNonPlacesAAfficher(test::Prof(f.Durand), DomainePlein));
    EXPECT_FALSE(popup.CoursNonPlacesAAfficher(test::Salle(f.Salle102), DomainePlein));
    EXPECT_FALSE(popup.CoursNonPlacesAAfficher(CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0), DomainePlein));
    TMenuItemGrilleOV item(nullptr);
    item.FRessourceEx = test::Prof(f.Durand);
    popup.AfficherCoursNonPlaceClick(&item);
    EXPECT_EQ(Contexte.RessourcesNonPlaces, std::vector<uint32_t>{f.Durand});
    // Without a resource on the item, the grid's single resource.
    TMenuItemGrilleOV sansRessource(nullptr);
    popup.AfficherCoursNonPlaceClick(&sansRessource);
    EXPECT_EQ(Contexte.RessourcesNonPlaces, std::vector<uint32_t>{f.Salle102});

    // The courses that could take the cell: the item's resource and the cell's place.
    item.FCellule.Plage = 0;
    item.FCellule.Tranche = 0;
    item.FCellule.Horaire = 2;
    frame->AfficherCoursNonPlacerALaPlaceClick(&item);
    EXPECT_EQ(Contexte.RessourcesALaPlace, std::vector<uint32_t>{f.Durand});
    EXPECT_NE(Contexte.PlaceDemandee, UINT32_MAX);
    Contexte.PlaceDemandee = UINT32_MAX;
    frame->AfficherCoursNonPlacerALaPlaceClick(&sansRessource);
    EXPECT_EQ(Contexte.PlaceDemandee, UINT32_MAX);

    // Configuration through the menu; no booking request on the base's courses; commands on an
    // item without block or template do nothing.
    popup.ConfigurationClick(&item);
    EXPECT_EQ(Contexte.Configurations, 1);
    EXPECT_FALSE(popup.EstLieAUneDemandeDeReservation(f.MathsA));
    EXPECT_FALSE(popup.CoursEnSelectionPartiel());
    popup.CoursPermutableClick(&item);
    popup.PlacerClick(&item);
}

// A drop of a list resource reaches the frame through the drop routine of the grids.
TEST_F(FrameEnsembleGrilleTest, UnDepotDeListeParLaRoutineDesGrilles)
{
    auto* premiere = test::CreerEnfant<TFrameJoursEssai>(Ensemble, true);
    auto* seconde = test::CreerEnfant<TFrameJoursEssai>(Ensemble, true);
    EXPECT_TRUE(static_cast<IFrameGrilleDepot&>(*premiere).EstPremiereFrame());
    EXPECT_FALSE(static_cast<IFrameGrilleDepot&>(*seconde).EstPremiereFrame());
    TContexteDepotRessource contexte;
    contexte.OngletCourant = QStringLiteral("Cours");
    EXPECT_TRUE(DeposerRessourceSurGrille(*seconde, test::Prof(f.Martin), DomainePlein, contexte));
    const std::vector<TypeRessourceEx> affichees = static_cast<IFrameGrilleDepot&>(*seconde).RessourcesAffichees();
    ASSERT_EQ(affichees.size(), 1u);
    EXPECT_EQ(affichees.front().Numero, f.Martin);
    // The ghost over the second frame: green, the resource replaces its own.
    QColor fond, police;
    seconde->GetCouleurFantomeDragAndDrop({}, TypeObjetGraphiqueEmetteur::oge_Liste, fond, police);
    EXPECT_EQ(fond, QColor(0, 0x80, 0));
}

TEST_F(FrameEnsembleGrilleTest, ConfigurationAnnuleeOuValidee)
{
    auto* frame = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    // The title's configuration button, as the displays' frames turn it on.
    frame->ActiverBoutonConfiguration(QStringLiteral("Configurer"));
    Ecran.show();
    QApplication::processEvents();
    TSXFlatBoutonImage* configurer = frame->TitrePlanning()->ControleBouton(EnumBoutonTitre::Configuration);
    ASSERT_NE(configurer, nullptr);
    test::CliquerBouton(*configurer);
    EXPECT_EQ(Contexte.Configurations, 1);
    EXPECT_EQ(Contexte.Rafraichissements, 0);
    Contexte.Valider = true;
    test::CliquerBouton(*configurer);
    EXPECT_EQ(Contexte.Rafraichissements, 1);
}

TEST_F(FrameEnsembleGrilleTest, UneModificationNeReconstruitQueLesGrillesConcernees)
{
    auto* durand = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    auto* martin = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    durand->SetRessourcesEtDomaine({test::Prof(f.Durand)}, DomainePlein);
    martin->SetRessourcesEtDomaine({test::Prof(f.Martin)}, DomainePlein);
    const auto marquee = [](TFrameGrille* F) {
        return F->Grille()->AReconstruire() != TypeReconstruction::cReconstruireInutile;
    };
    durand->Grille()->AnnulerReconstruction();
    martin->Grille()->AnnulerReconstruction();
    // A modification as the transactional layer publishes it around the write.
    const auto modifier = [&](uint32_t ACours, TypeEtatCours AEtat) {
        TPublisherBaseXi& p = *f.Base->Publisher();
        p.NotifierXiCS(f.Base->XiCours(), TypeOperation::cNotifAvantModification, ACours, nullptr);
        TypeCours c = f.Base->XiCours()->Get(ACours);
        c.Etat = AEtat;
        f.Base->XiCours()->ModifierCS(ACours, c);
        p.NotifierXiCS(f.Base->XiCours(), TypeOperation::cNotifApresModification, ACours, nullptr);
    };
    // Still unplaced after its modification: nothing to rebuild.
    modifier(f.NonPlace, TypeEtatCours::EnEchec);
    EXPECT_FALSE(marquee(durand));
    EXPECT_FALSE(marquee(martin));
    // A placed course of Durand: his grid only.
    modifier(f.MathsA, TypeEtatCours::Pose);
    EXPECT_TRUE(marquee(durand));
    EXPECT_FALSE(marquee(martin));
}

// Two sets each remember what their own notifications said: what another set is told between the
// notifications around a modification is no business of this one, which still knows its course
// was unplaced before and after (the other set is handed a notification of its own directly).
TEST_F(FrameEnsembleGrilleTest, DeuxEnsemblesSuiventChacunLeurCours)
{
    TParametresUtilisateur parametresAutre{*f.Base};
    TMondeCadresEssai contexteAutre;
    QWidget ecranAutre;
    auto* ensembleAutre = test::CreerEnfant<TFrameEnsembleGrille>(
        &ecranAutre, FairePossede<TInfoCommuneGrilleCoursEmploiJour>(f.Base, TypeAbonnes{}, nullptr), f.Base,
        &parametresAutre, contexteAutre);
    auto* durand = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    durand->SetRessourcesEtDomaine({test::Prof(f.Durand)}, DomainePlein);
    durand->Grille()->AnnulerReconstruction();
    TPublisherBaseXi& p = *f.Base->Publisher();
    p.NotifierXiCS(f.Base->XiCours(), TypeOperation::cNotifAvantModification, f.NonPlace, nullptr);
    // The other set hears of a placed course of its own base meanwhile.
    ensembleAutre->OnChangeCours_ClientServeur(
        {ComposanteEvenement(TypeOperation::cNotifAvantModification), QString::number(f.MathsA)});
    TypeCours c = f.Base->XiCours()->Get(f.NonPlace);
    c.Etat = TypeEtatCours::EnEchec;
    f.Base->XiCours()->ModifierCS(f.NonPlace, c);
    p.NotifierXiCS(f.Base->XiCours(), TypeOperation::cNotifApresModification, f.NonPlace, nullptr);
    EXPECT_EQ(durand->Grille()->AReconstruire(), TypeReconstruction::cReconstruireInutile)
        << "the set forgot its own unplaced course";
}

TEST_F(FrameEnsembleGrilleTest, SelectionDUnCoursNonPlaceCreeLesGrillesDesOnglets)
{
    auto* planning = test::CreerEnfant<TFramePlanningEssai>(Ensemble);
    Ensemble->ActualiserRessourcesEtDomaine({test::Prof(f.Durand)}, {}, DomainePlein);
    ASSERT_EQ(planning->GetTotalOnglets(), 6);
    EXPECT_EQ(planning->NbGrilles(), 1);
    // Two courses: only the external selection.
    Ensemble->SetCoursSelectionne({f.MathsA, f.LanguesCours});
    EXPECT_EQ(planning->NbGrilles(), 1);
    EXPECT_EQ(Ensemble->MultiGrille()->SelectionExterne(), (std::vector<uint32_t>{f.MathsA, f.LanguesCours}));
    // One unplaced course: every tab gets its grid.
    Ensemble->SetCoursSelectionne({f.NonPlace});
    EXPECT_EQ(planning->NbGrilles(), 6);
    EXPECT_EQ(Ensemble->MultiGrille()->SelectionExterne(), std::vector<uint32_t>{f.NonPlace});
    // The set shows the tab of the one view given.
    planning->MontrerGrilles({planning->Grilles()[4].Grille});
    EXPECT_EQ(planning->GetNumeroOnglet(), 4);
    EXPECT_EQ(planning->Grille(), planning->Grilles()[4].Grille);
}

TEST_F(FrameEnsembleGrilleTest, CommandesSurLaSelectionDesGrilles)
{
    auto* durand = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    durand->SetRessourcesEtDomaine({test::Prof(f.Durand)}, DomainePlein);
    EXPECT_TRUE(Ensemble->SelectionnerLesCoursDeLaPremiereGrilleEnabled());
    Ensemble->SetCoursSelectionne({f.MathsA});
    EXPECT_FALSE(Ensemble->PermuterDeuxSeancesEnabled());
    // Two blocks of two courses: their lessons may be swapped; the sheet lists both.
    Ensemble->SetCoursSelectionne({f.MathsA, f.LanguesCours});
    EXPECT_TRUE(Ensemble->PermuterDeuxSeancesEnabled());
    // The main menu's commands: the menus belong to the main window, not to the frame set.
    Ensemble->ImprimerFeuillePresenceClick();
    EXPECT_EQ(Contexte.CoursImprimes, (std::vector<uint32_t>{f.MathsA, f.LanguesCours}));
    // Without a world for the placement operations, the permutation does nothing.
    Ensemble->PermuterDeuxCoursClick();
    EXPECT_EQ(Ensemble->MultiGrille()->SelectionExterne(), (std::vector<uint32_t>{f.MathsA, f.LanguesCours}));
    // Every course of the first grid.
    Ensemble->SelectionnerLesCoursDeLaPremiereGrilleClick();
    EXPECT_EQ(Ensemble->MultiGrille()->SelectionExterne().size(), 3u);
}

// ---- tabs

TEST_F(FrameEnsembleGrilleTest, LesOngletsGardentLeursGrillesEtSeCreentAuBesoin)
{
    auto* planning = test::CreerEnfant<TFramePlanningEssai>(Ensemble);
    Parametres.SetPremierJourPlanning(1);
    Parametres.SetDernierJourPlanning(5);
    Ensemble->ActualiserRessourcesEtDomaine({test::Prof(f.Durand)}, {}, DomainePlein);
    EXPECT_EQ(planning->GetTagsOnglets(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(planning->NbGrilles(), 1);
    Ecran.show();
    QApplication::processEvents();
    test::CliquerOnglet(*planning->ListeOnglet(), 2);
    EXPECT_EQ(planning->NbGrilles(), 2);
    TSXGrilleCours* mercredi = planning->Grilles()[2].Grille;
    ASSERT_NE(mercredi, nullptr);
    EXPECT_EQ(planning->Grille(), mercredi);
    // Monday removed: Wednesday keeps its grid, now the second tab; Saturday has none yet.
    Parametres.SetPremierJourPlanning(2);
    Parametres.SetDernierJourPlanning(6);
    planning->SetNumeroOnglet(1);
    Ensemble->Actualiser();
    EXPECT_EQ(planning->Grilles()[1].Grille, mercredi);
    EXPECT_EQ(planning->Grilles()[1].NumeroOnglet, 1);
    EXPECT_EQ(planning->Grilles()[1].Tag, 3);
    EXPECT_EQ(planning->Grilles()[4].Grille, nullptr);
    EXPECT_EQ(planning->NbGrilles(), 1);
    // A tab past the end activates the last.
    planning->ActiverOnglet(12);
    EXPECT_EQ(planning->Grille(), planning->Grilles()[4].Grille);
    EXPECT_NE(planning->Grille(), nullptr);
    EXPECT_TRUE(planning->ListeOnglet()->isVisibleTo(planning));
}

TEST_F(FrameEnsembleGrilleTest, ParSemaineUnSeulOngletSansBarre)
{
    auto* planning = test::CreerEnfant<TFramePlanningEssai>(Ensemble);
    Ensemble->ActualiserRessourcesEtDomaine({test::Prof(f.Durand)}, {}, DomainePlein);
    Ecran.show();
    QApplication::processEvents();
    test::CliquerOnglet(*planning->ListeOnglet(), 3);
    test::CocherCase(*planning->RbParSemaine, true);
    EXPECT_EQ(planning->GetBoutonCheck(), TypeFrameRadioBouton::frb_ParSemaine);
    EXPECT_EQ(planning->GetTagsOnglets(), std::vector<int32_t>{cTagSemaine});
    EXPECT_EQ(planning->GetTotalOnglets(), 1);
    EXPECT_FALSE(planning->ListeOnglet()->isVisibleTo(planning));
    ASSERT_NE(planning->Grille(), nullptr);
    EXPECT_EQ(planning->Grille()->InfoGrille().GetNbTranches(), 6);
    // Back to the days: the tab shown before.
    test::CocherCase(*planning->RbParJour, true);
    EXPECT_EQ(planning->GetTotalOnglets(), 6);
    EXPECT_EQ(planning->GetNumeroOnglet(), 3);
}

// ---- pictures

QImage Rendu(QWidget& AWidget)
{
    QImage image(AWidget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    AWidget.render(&image);
    return image;
}

TEST_F(FrameEnsembleGrilleTest, ReferenceTroisFrames)
{
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    QApplication::setFont(police);
    auto* durand = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    auto* martin = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    auto* petit = test::CreerEnfant<TFrameJoursEssai>(Ensemble);
    durand->SetRessourcesEtDomaine({test::Prof(f.Durand)}, B::Semaines(1, 1));
    martin->SetRessourcesEtDomaine({test::Prof(f.Martin)}, B::Semaines(1, 1));
    petit->SetRessourcesEtDomaine({test::Prof(f.Petit)}, B::Semaines(1, 1));
    EXPECT_TRUE(test::ComparerAvecReference(Rendu(*Ensemble), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("ensemble_trois_frames")));
}

TEST_F(FrameEnsembleGrilleTest, ReferencePlanningCinqOnglets)
{
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    QApplication::setFont(police);
    Parametres.SetPremierJourPlanning(1);
    Parametres.SetDernierJourPlanning(5);
    auto* planning = test::CreerEnfant<TFramePlanningEssai>(Ensemble);
    planning->SetRessourcesEtDomaine({test::Prof(f.Durand)}, B::Semaines(1, 1));
    ASSERT_EQ(planning->GetTotalOnglets(), 5);
    EXPECT_TRUE(test::ComparerAvecReference(Rendu(*Ensemble), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("planning_cinq_onglets")));
}

} // namespace
} // namespace orv
