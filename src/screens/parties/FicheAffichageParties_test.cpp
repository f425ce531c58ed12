// The parts screen offscreen over a small base with the real services, driven through its lists'
// columns: the panel without a selection, a merged partition renamed in every promotion, a name
// every promotion has refused, a merged head-count entered for all, the check column of a mixed
// line, TDs created on the creation line, consultation, the columns without student management
// and the automatic creation opened from its button.

#include "screens/parties/FicheAffichageParties.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parties/FicheCreationComposant.h"
#include "screens/parties/testing/PartiesEssai.h"
#include "screens/testing/MenuContextuelCheminEssai.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

// The texts of the TD list's sub-menus, as the fixture's translations give them.
const QString Modifier = QStringLiteral("Modifier");
const QString HeuresEleves = QStringLiteral("Heures élèves");
const QString Compter = QStringLiteral("ne pas");
const QString NePasCompter = QStringLiteral("compta");

class EcranParties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QHash<QString, QString> t;
        t.insert(QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"));
        // The headers and the creation line, for the picture.
        t.insert(QStringLiteral("SupConstCode"), QStringLiteral("Code"));
        t.insert(QStringLiteral("SupConstNom"), QStringLiteral("Nom"));
        t.insert(QStringLiteral("SupConstEff.2"), QStringLiteral("Eff."));
        t.insert(QStringLiteral("SupConstEffCal"), QStringLiteral("Eff. cal."));
        t.insert(QStringLiteral("SupColonHSCourt"), QStringLiteral("H. él."));
        t.insert(QStringLiteral("SupConstNouveau1"), QStringLiteral("Nouveau"));
        t.insert(QStringLiteral("EcrAffPartiesCliquezTD"), QStringLiteral("Cliquez ici pour créer un TD"));
        // The lists' menus, chosen by their texts.
        t.insert(QStringLiteral("SupConstToutSelectionner"), QStringLiteral("Tout sélectionner"));
        t.insert(QStringLiteral("EcrMenusModifierLaSelection"), QStringLiteral("Modifier"));
        t.insert(QStringLiteral("EcrMenusAffecterEffectif"), QStringLiteral("Affecter un effectif"));
        t.insert(QStringLiteral("SupColonHSLong"), QStringLiteral("Heures élèves"));
        t.insert(QStringLiteral("EcrMenusHDComptabiliser"), QStringLiteral("ne pas"));
        t.insert(QStringLiteral("EcrCrComMessage3"), QStringLiteral("compta"));
        t.insert(QStringLiteral("SupConstSupprimer_la_sélection4"), QStringLiteral("&Supprimer la sélection"));
        ASSERT_TRUE(Traductions.Charger(t));
        P6A = B.Promotion(QStringLiteral("6A"));
        P6B = B.Promotion(QStringLiteral("6B"));
        Groupes6A = B.Partition(P6A, QStringLiteral("Groupes"));
        Groupes6B = B.Partition(P6B, QStringLiteral("Groupes"));
    }
    void TearDown() override { Liberer(); }
    void Liberer() { Possede<QWidget> fin(Fiche.data()); }

    TFicheAffichageParties& Ecran()
    {
        if (!Fiche) {
            Fiche = TImplFrameAffichage::Construire<TFicheAffichageParties>(nullptr, B.Monde);
            Fiche->resize(900, 600);
        }
        return *Fiche;
    }
    // Runs the edit procedure of the named column of a list on a row.
    // The cell of the named column on that grid row edited as a user does: a click on the
    // creation row, a double click on a data row; the world answers the input.
    void Editer(TSXSkinListe& AListe, const QString& AColonne, int32_t ARow)
    {
        TOzMStringList* grille = AListe.Liste();
        const int32_t n = grille->NumeroColonneParNom(AColonne);
        ASSERT_GT(n, 0);
        Ecran().show();
        const int32_t colonne = grille->PositionAfficheeColonne(n) - 1;
        if (ARow < grille->FixedRows())
            test::CliquerLigneDeCreation(AListe, colonne);
        else
            test::DoubleCliquerCellule(AListe, colonne, uint32_t(ARow - grille->FixedRows() + 1));
    }
    // The row of a data line (1-based).
    static int32_t Rang(TSXSkinListe& AListe, int32_t ALigne) { return AListe.Liste()->FixedRows() + ALigne - 1; }
    // The partition's row clicked, the screen on show.
    void ChoisirPartition(uint32_t ALigne)
    {
        Ecran().show();
        test::CliquerLigne(*Ecran().ListePartition, ALigne);
    }

    test::TTraductionsEssai Traductions;
    test::TBasePartiesEssai B;
    QPointer<TFicheAffichageParties> Fiche;
    uint32_t P6A = 0, P6B = 0, Groupes6A = 0, Groupes6B = 0;
};

TEST_F(EcranParties, SansSelectionLePanneauEstCache)
{
    EXPECT_TRUE(Ecran().PanelParties->isHidden());
    EXPECT_FALSE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_FALSE(Ecran().BtnCreerTD->isEnabled());
    EXPECT_FALSE(Ecran().BtnCreerOption->isEnabled());

    B.Monde.Promotions = {P6A};
    Ecran().ActualiserPartitions();
    EXPECT_FALSE(Ecran().PanelParties->isHidden());
    EXPECT_TRUE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_TRUE(Ecran().BtnCreerTD->isEnabled());
}

TEST_F(EcranParties, PartitionFusionneeRenommeeDansChaquePromotion)
{
    B.Monde.Promotions = {P6A, P6B};
    ASSERT_EQ(Ecran().Contexte().TablePartitions().size(), 1u);
    EXPECT_TRUE(Ecran().Contexte().PartitionDansToutesLesPromotions(QStringLiteral("Groupes")));
    B.Monde.SaisiesCellules = {{QStringLiteral("Demi-groupes"), true}};
    Editer(*Ecran().ListePartition, QStringLiteral("1"), Rang(*Ecran().ListePartition, 1));
    EXPECT_EQ(B.NomPartition(Groupes6A), QStringLiteral("Demi-groupes"));
    EXPECT_EQ(B.NomPartition(Groupes6B), QStringLiteral("Demi-groupes"));
    EXPECT_EQ(B.Monde.TextesInitiaux, QStringList{QStringLiteral("Groupes")});
}

TEST_F(EcranParties, NomQueToutesLesPromotionsOntRefuse)
{
    B.Monde.Promotions = {P6A, P6B};
    Ecran();
    B.Monde.SaisiesCellules = {{QStringLiteral("GROUPES"), true}};
    Editer(*Ecran().ListePartition, QStringLiteral("1"), Ecran().ListePartition->Liste()->FixedRows() - 1);
    EXPECT_EQ(B.Monde.Bips, 1);
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10")});
    EXPECT_EQ(Ecran().Contexte().TablePartitions().size(), 1u);

    // A new name is created in both and chosen: its TDs can be typed at once.
    B.Monde.SaisiesCellules = {{QStringLiteral("Langues"), true}};
    Editer(*Ecran().ListePartition, QStringLiteral("1"), Ecran().ListePartition->Liste()->FixedRows() - 1);
    EXPECT_EQ(Ecran().Contexte().PartitionsDeNom(QStringLiteral("Langues")).size(), 2u);
    EXPECT_EQ(Ecran().PartitionsSelectionnees().size(), 2u);
    EXPECT_EQ(Ecran().ListeTD->Liste()->FixedRows(), 2);
}

TEST_F(EcranParties, EffectifFusionneSaisiPourTous)
{
    const uint32_t p6C = B.Promotion(QStringLiteral("6C"));
    const uint32_t groupes6C = B.Partition(p6C, QStringLiteral("Groupes"));
    const uint32_t a = B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("G1"), 10);
    const uint32_t b = B.TD(Groupes6B, QStringLiteral("G1"), QStringLiteral("G1"), 10);
    const uint32_t c = B.TD(groupes6C, QStringLiteral("G1"), QStringLiteral("G1"), 12);
    B.Monde.Promotions = {P6A, P6B, p6C};
    ChoisirPartition(1);
    ASSERT_EQ(Ecran().Contexte().TableTD().size(), 1u);
    EXPECT_TRUE(Ecran().LigneTDEnGras(0));
    EXPECT_EQ(Ecran().TexteCelluleTD(QStringLiteral("3"), 0), QStringLiteral("*"));
    B.Monde.SaisiesCellules = {{QStringLiteral("15"), true}};
    Editer(*Ecran().ListeTD, QStringLiteral("3"), Rang(*Ecran().ListeTD, 1));
    EXPECT_EQ(B.Monde.TextesInitiaux, QStringList{QString()}); // the editor starts empty
    for (const uint32_t n : {a, b, c})
        EXPECT_EQ(B.Ressource_(n).EffectifSaisi, 15u);
    EXPECT_EQ(Ecran().TexteCelluleTD(QStringLiteral("3"), 0), QStringLiteral("15"));
}

TEST_F(EcranParties, CocheMixteMetToutHorsDecompte)
{
    const uint32_t a = B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("G1"));
    const uint32_t b = B.TD(Groupes6B, QStringLiteral("G1"), QStringLiteral("G1"), 0, true);
    B.Monde.Promotions = {P6A, P6B};
    ChoisirPartition(1);
    ASSERT_EQ(Ecran().Contexte().TableTD().size(), 1u);
    ASSERT_EQ(Ecran().Contexte().TableTD()[0].HorsEnseignement, TypeEtatCocheParties::Mixte);
    Editer(*Ecran().ListeTD, Ecran().ColonneHorsEnseignement(), Rang(*Ecran().ListeTD, 1));
    EXPECT_TRUE(B.Ressource_(a).HorsEnseignement);
    EXPECT_TRUE(B.Ressource_(b).HorsEnseignement);
    EXPECT_EQ(Ecran().Contexte().TableTD()[0].HorsEnseignement, TypeEtatCocheParties::Coche);
    // Checked: a click counts them again.
    Editer(*Ecran().ListeTD, Ecran().ColonneHorsEnseignement(), Rang(*Ecran().ListeTD, 1));
    EXPECT_FALSE(B.Ressource_(a).HorsEnseignement);
    EXPECT_FALSE(B.Ressource_(b).HorsEnseignement);
}

TEST_F(EcranParties, TDCreeSurLaLigneDeCreation)
{
    B.Monde.Promotions = {P6A, P6B};
    ChoisirPartition(1);
    ASSERT_EQ(Ecran().ListeTD->Liste()->FixedRows(), 2);
    B.Monde.SaisiesCellules = {{QStringLiteral("Gr 1"), true}};
    Editer(*Ecran().ListeTD, QStringLiteral("2"), 1);
    ASSERT_EQ(Ecran().Contexte().TableTD().size(), 1u);
    EXPECT_EQ(Ecran().Contexte().TableTD()[0].NumerosRessources.Count(), 2);
    EXPECT_EQ(B.Monde.Extraites.size(), 2u);
    // The same name again: every partition has it.
    B.Monde.SaisiesCellules = {{QStringLiteral("gr 1"), true}};
    Editer(*Ecran().ListeTD, QStringLiteral("2"), 1);
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10")});
}

// A TD renamed or recoded onto the key of another TD of its partition is told as a name already
// in the list, with the service's reason; a refusal for another reason by its reason alone, also
// when the name typed is another TD's (the service refuses for the rights first).
TEST_F(EcranParties, TDRenommeRefuseDitDoublonSeulementPourUnDoublon)
{
    const uint32_t a = B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("G1"));
    B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("G2"));
    B.Monde.Promotions = {P6A};
    ChoisirPartition(1);
    ASSERT_EQ(Ecran().Contexte().TableTD().size(), 2u);
    const struct
    {
        const char* Nom;
        bool Droits;
        QString Saisie;
        bool Doublon;
    } cas[] = {
        {"doublon", true, QStringLiteral("G2"), true},
        {"droits", false, QStringLiteral("G3"), false},
        {"droits sur un doublon", false, QStringLiteral("G2"), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        B.DroitsServices->ModificationDeTD = c.Droits;
        B.Monde.Messages.clear();
        B.Monde.SaisiesCellules = {{c.Saisie, true}};
        Editer(*Ecran().ListeTD, QStringLiteral("2"), Rang(*Ecran().ListeTD, 1));
        EXPECT_EQ(B.Ressource_(a).Nom, QStringLiteral("G1"));
        ASSERT_EQ(B.Monde.Messages.size(), 1);
        // A duplicate is told by the list's text alone, without the service's duplicate text.
        EXPECT_EQ(B.Monde.Messages[0] == QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), c.Doublon)
            << B.Monde.Messages[0].toStdString();
        EXPECT_FALSE(B.Monde.Messages[0].endsWith(QLatin1Char('\n')));
    }
}

// A TD the service refuses to create, for another reason than a name already taken, is told with
// the service's reason; nothing is made.
TEST_F(EcranParties, TDRefuseParLeServiceDitSaRaison)
{
    B.Monde.Promotions = {P6A, P6B};
    ChoisirPartition(1);
    B.DroitsServices->CreationDeTD = false;
    B.Monde.SaisiesCellules = {{QStringLiteral("Gr 1"), true}};
    Editer(*Ecran().ListeTD, QStringLiteral("2"), 1);
    EXPECT_TRUE(Ecran().Contexte().TableTD().empty());
    EXPECT_TRUE(B.Monde.Extraites.empty());
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("Droits insuffisants")});
}

// A partition made on the creation row becomes the chosen one and the TD list's creation row is
// entered at once: the next name typed is its first TD, in every promotion.
TEST_F(EcranParties, PartitionCreeeOuvreLaSaisieDeSonPremierTD)
{
    B.Monde.Promotions = {P6A, P6B};
    Ecran().show();
    Ecran().Actualiser();
    B.Monde.SaisiesCellules = {{QStringLiteral("Langues"), true}, {QStringLiteral("Anglais"), true}};
    // Run in code: a click processes the events, which would hide that the TD's input is posted.
    TOzMStringList* grille = Ecran().ListePartition->Liste();
    const int32_t n = grille->NumeroColonneParNom(QStringLiteral("1"));
    ASSERT_GT(n, 0);
    TypeToucheDeValidation touche{};
    bool continuer = false;
    grille->Colonne(n)->AppliquerProcedureEdition(n - 1, grille->FixedRows() - 1, touche, continuer);
    ASSERT_EQ(Ecran().PartitionsSelectionnees().size(), 2u);
    ASSERT_EQ(B.Monde.ListesSaisies.size(), 1u);
    QCoreApplication::processEvents();
    ASSERT_GE(B.Monde.ListesSaisies.size(), 2u);
    EXPECT_EQ(B.Monde.ListesSaisies[1], Ecran().ListeTD->Liste());
    ASSERT_EQ(Ecran().Contexte().TableTD().size(), 1u);
    EXPECT_EQ(Ecran().Contexte().TableTD()[0].NumerosRessources.Count(), 2);
}

TEST_F(EcranParties, OptionsFusionneesEditeesEnsemble)
{
    const uint32_t a = B.Option(P6A, QStringLiteral("LAT"), QStringLiteral("Latin"));
    const uint32_t b = B.Option(P6B, QStringLiteral("lat"), QStringLiteral("latin"));
    B.Monde.Promotions = {P6A, P6B};
    ASSERT_EQ(Ecran().Contexte().TableOptions().size(), 1u);
    B.Monde.SaisiesCellules = {{QStringLiteral("LA"), true}, {QStringLiteral("Latin ancien"), true}};
    Editer(*Ecran().ListeOption, QStringLiteral("1"), Rang(*Ecran().ListeOption, 1));
    EXPECT_EQ(B.Monde.Tris, 0); // a code leaves the promotions' order alone
    Editer(*Ecran().ListeOption, QStringLiteral("2"), Rang(*Ecran().ListeOption, 1));
    EXPECT_EQ(B.Monde.Tris, 1);
    for (const uint32_t n : {a, b}) {
        EXPECT_EQ(B.Ressource_(n).Code, QStringLiteral("LA"));
        EXPECT_EQ(B.Ressource_(n).Nom, QStringLiteral("Latin ancien"));
    }
    // A new option on the creation line goes to both promotions.
    B.Monde.SaisiesCellules = {{QStringLiteral("Grec"), true}};
    Editer(*Ecran().ListeOption, QStringLiteral("2"), 1);
    ASSERT_EQ(Ecran().Contexte().TableOptions().size(), 2u);
    EXPECT_EQ(Ecran().Contexte().OptionsDeNomEtCode(QStringLiteral("Grec"), QString()).size(), 2u);
}

TEST_F(EcranParties, ConsultationRienNEstModifiable)
{
    B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("G1"));
    B.Monde.Promotions = {P6A};
    B.Monde.AccesSession = TypeAcces::Consultation;
    ChoisirPartition(1);
    for (TSXSkinListe* liste : {Ecran().ListePartition, Ecran().ListeTD, Ecran().ListeOption}) {
        EXPECT_EQ(liste->Liste()->FixedRows(), 1);
        EXPECT_FALSE(liste->Liste()->OzMOptions() & AvecCreation);
        EXPECT_FALSE(liste->Liste()->OzMOptions() & AvecSuppression);
        for (int32_t n = 1; n <= liste->Liste()->TotalColCount(); ++n)
            EXPECT_FALSE(liste->Liste()->Colonne(n)->Editable) << liste->objectName().toStdString() << n;
    }
    EXPECT_FALSE(Ecran().BtnCreerTD->isEnabled());
    B.Monde.SaisiesCellules = {{QStringLiteral("X"), true}};
    Ecran().EditerTD(QStringLiteral("2"), Rang(*Ecran().ListeTD, 1), *FairePossede<TypeToucheDeValidation>(),
                     *FairePossede<bool>());
    EXPECT_TRUE(B.Monde.TextesInitiaux.isEmpty());
}

TEST_F(EcranParties, ColonnesSelonLaGestionParEleves)
{
    B.Base->ParametresConfiguration()->FGestionParEleves = false;
    EXPECT_EQ(Ecran().ListeTD->Liste()->TotalColCount(), 4);
    EXPECT_EQ(Ecran().ColonneHorsEnseignement(), QStringLiteral("4"));
    EXPECT_EQ(Ecran().ListeOption->Liste()->TotalColCount(), 3);
    Liberer();
    B.Base->ParametresConfiguration()->FGestionParEleves = true;
    EXPECT_EQ(Ecran().ListeTD->Liste()->TotalColCount(), 5);
    EXPECT_EQ(Ecran().ListeOption->Liste()->TotalColCount(), 4);
}

TEST_F(EcranParties, CreationAutomatiqueDepuisLeBouton)
{
    B.Monde.Promotions = {P6A, P6B};
    ChoisirPartition(1);
    // The creation dialog shown as the program shows it; the user types the number and launches.
    B.Monde.Dialogue = [](TFicheCreationComposant& AFiche) {
        test::TPiloteBoites pilote;
        pilote.Puis([&AFiche](QWidget&) {
            EXPECT_TRUE(AFiche.FCreationTD);
            test::TaperDansLaZone(*AFiche.EditNombre, QStringLiteral("2"));
            test::CliquerBouton(*AFiche.BtnValider);
        });
        return AFiche.Executer();
    };
    Ecran().show();
    test::CliquerBouton(*Ecran().BtnCreerTD);
    EXPECT_EQ(B.Monde.Dialogues, 1);
    ASSERT_EQ(Ecran().Contexte().TableTD().size(), 2u); // TD01 and TD02, each in both partitions
    EXPECT_EQ(Ecran().PartitionsSelectionnees().size(), 2u);
}

TEST_F(EcranParties, MenuDesTD)
{
    const uint32_t a = B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("G1"), 0, true);
    B.TD(Groupes6A, QStringLiteral("G2"), QStringLiteral("G2"));
    B.Monde.Promotions = {P6A};
    ChoisirPartition(1);
    test::CliquerLigne(*Ecran().ListeTD, 1);
    Ecran().PreparerMenu(*Ecran().ListeTD);
    EXPECT_TRUE(Ecran().MenuTD.Compter->isEnabled());
    EXPECT_FALSE(Ecran().MenuTD.NePasCompter->isEnabled());
    EXPECT_TRUE(Ecran().MenuTD.Supprimer->isEnabled());
    test::ChoisirCheminDuMenuDeLaLigne(*Ecran().ListeTD, 1, {Modifier, HeuresEleves, Compter});
    EXPECT_FALSE(B.Ressource_(a).HorsEnseignement);
    // Every line selected, both set outside the counts.
    test::ChoisirDansLeMenuDeLaLigne(*Ecran().ListeTD, 1, QStringLiteral("Tout sélectionner"));
    EXPECT_EQ(Ecran().ListeTD->NombreLignesSelectionnees(), 2);
    Ecran().PreparerMenu(*Ecran().ListeTD);
    test::ChoisirCheminDuMenuDeLaLigne(*Ecran().ListeTD, 2, {Modifier, HeuresEleves, NePasCompter});
    EXPECT_EQ(Ecran().Contexte().TableTD()[0].HorsEnseignement, TypeEtatCocheParties::Coche);
    EXPECT_EQ(Ecran().Contexte().TableTD()[1].HorsEnseignement, TypeEtatCocheParties::Coche);

    // Consultation: the changes and the deletion are greyed.
    B.Monde.AccesSession = TypeAcces::Consultation;
    Ecran().PreparerMenu(*Ecran().ListeTD);
    EXPECT_FALSE(Ecran().MenuTD.Supprimer->isEnabled());
    EXPECT_FALSE(Ecran().MenuTD.Modifier->isEnabled());
    EXPECT_TRUE(Ecran().MenuTD.ToutSelectionner->isEnabled());
}

// The selected line of the TD list or of the options list deleted from its menu: its resource
// goes from the base and the list keeps the other line.
TEST_F(EcranParties, SuppressionDeLaLigneChoisie)
{
    for (const bool tds : {true, false}) {
        SCOPED_TRACE(tds ? "TD" : "options");
        const uint32_t premiere = tds ? B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("G1"))
                                      : B.Option(P6A, QStringLiteral("ALL"), QStringLiteral("Allemand"));
        const uint32_t seconde = tds ? B.TD(Groupes6A, QStringLiteral("G2"), QStringLiteral("G2"))
                                     : B.Option(P6A, QStringLiteral("LAT"), QStringLiteral("Latin"));
        B.Monde.Promotions = {P6A};
        if (tds)
            ChoisirPartition(1);
        TSXSkinListe& liste = tds ? *Ecran().ListeTD : *Ecran().ListeOption;
        const auto lignes = [&] { return tds ? Ecran().Contexte().TableTD().size() : Ecran().Contexte().TableOptions().size(); };
        ASSERT_EQ(lignes(), 2u);
        Ecran().show();
        test::CliquerLigne(liste, 1);
        Ecran().PreparerMenu(liste);
        QAction* supprimer = tds ? Ecran().MenuTD.Supprimer : Ecran().MenuOptions.Supprimer;
        ASSERT_TRUE(supprimer->isEnabled());
        test::ChoisirDansLeMenuDeLaLigne(liste, 1, QStringLiteral("Supprimer la sélection"));
        ASSERT_EQ(lignes(), 1u);
        const TEMPLATE_ENSEMBLE<uint32_t>& restantes = tds ? Ecran().Contexte().TableTD()[0].NumerosRessources
                                                           : Ecran().Contexte().TableOptions()[0].NumerosRessources;
        EXPECT_EQ(restantes.CopierVersTableau(), std::vector<uint32_t>({seconde}));
        EXPECT_NE(premiere, seconde);
        Liberer();
        Fiche.clear();
    }
}

TEST_F(EcranParties, EffectifDesLignesChoisiesParLaCommandePartagee)
{
    // Two like TDs of two promotions make one line: the command gets both resources.
    const uint32_t td6A = B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("G1"));
    const uint32_t td6B = B.TD(Groupes6B, QStringLiteral("G1"), QStringLiteral("G1"));
    const uint32_t latin = B.Option(P6A, QStringLiteral("LAT"), QStringLiteral("Latin"));
    B.Monde.Promotions = {P6A, P6B};
    ChoisirPartition(1);
    ASSERT_EQ(Ecran().Contexte().TableTD().size(), 1u);
    test::CliquerLigne(*Ecran().ListeTD, 1);
    Ecran().PreparerMenu(*Ecran().ListeTD);
    ASSERT_TRUE(Ecran().MenuTD.Effectif->isEnabled() && Ecran().MenuTD.Modifier->isEnabled());
    test::ChoisirCheminDuMenuDeLaLigne(*Ecran().ListeTD, 1, {Modifier, QStringLiteral("Affecter un effectif")});
    ASSERT_EQ(B.Monde.EffectifsDemandes.size(), 1u);
    std::vector<uint32_t> tds = B.Monde.EffectifsDemandes[0];
    std::sort(tds.begin(), tds.end());
    EXPECT_EQ(tds, std::vector<uint32_t>({std::min(td6A, td6B), std::max(td6A, td6B)}));
    EXPECT_EQ(Ecran().ListeTD->NombreLignesSelectionnees(), 1) << "the line is selected again";

    // The options list has the same command under its own "modify" item.
    test::CliquerLigne(*Ecran().ListeOption, 1);
    Ecran().PreparerMenu(*Ecran().ListeOption);
    ASSERT_NE(Ecran().MenuOptions.Effectif, nullptr);
    test::ChoisirCheminDuMenuDeLaLigne(*Ecran().ListeOption, 1, {Modifier, QStringLiteral("Affecter un effectif")});
    ASSERT_EQ(B.Monde.EffectifsDemandes.size(), 2u);
    EXPECT_EQ(B.Monde.EffectifsDemandes[1], std::vector<uint32_t>({latin}));
    EXPECT_EQ(Ecran().MenuPartitions.Modifier, nullptr) << "partitions have no head-count";

    // Consultation: greyed, and nothing runs.
    B.Monde.AccesSession = TypeAcces::Consultation;
    Ecran().PreparerMenu(*Ecran().ListeOption);
    EXPECT_FALSE(Ecran().MenuOptions.Modifier->isEnabled());
    Ecran().AffecterEffectifSelection(false);
    EXPECT_EQ(B.Monde.EffectifsDemandes.size(), 2u);
}

TEST_F(EcranParties, FrappeDansLaListeDesPartitions)
{
    B.Partition(P6A, QStringLiteral("Langues"));
    B.Partition(P6A, QStringLiteral("Ateliers"));
    B.Monde.Promotions = {P6A};
    Ecran();
    struct TCas
    {
        const char* Texte;
        int32_t Ligne;
    };
    for (const TCas& c : {TCas{"", -1}, TCas{"a", -1}, TCas{"at", -1}, TCas{"b", 1}, TCas{"GROUPES", 2}, TCas{"h", 2}, TCas{"z", 3}})
        EXPECT_EQ(Ecran().ListePartition->SurParseur(Ecran().ListePartition, QString::fromLatin1(c.Texte)), c.Ligne)
            << c.Texte;
}

// How merged TDs look: the line every chosen partition holds in bold, the merged head-counts
// that differ as "*", the mixed check grey.
TEST_F(EcranParties, ImageDesTDFusionnes)
{
    B.TD(Groupes6A, QStringLiteral("G1"), QStringLiteral("Groupe 1"), 10);
    B.TD(Groupes6B, QStringLiteral("G1"), QStringLiteral("Groupe 1"), 12, true);
    B.TD(Groupes6A, QStringLiteral("G2"), QStringLiteral("Groupe 2"), 8);
    B.Monde.Promotions = {P6A, P6B};
    Ecran().resize(800, 500);
    Ecran().show();
    ChoisirPartition(1);
    ASSERT_EQ(Ecran().Contexte().TableTD().size(), 2u);
    EXPECT_TRUE(test::ComparerAvecReference(Ecran().ListeTD->Liste()->viewport()->grab().toImage(),
                                            test::DossierReferencesEssai(), QStringLiteral("parties_td_fusionnes")));
}

} // namespace
} // namespace orv
