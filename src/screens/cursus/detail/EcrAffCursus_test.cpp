// The cursus detail screen offscreen over a test base and a scripted world: the title and hints
// of two cursus, module lines kept from in-place edits, the renaming of consecutive label
// lines, the used-types box, the user's choice of columns, the removal of a module line, a refused change of credits,
// consultation, and the picture of merged cells.

#include "screens/cursus/detail/EcrAffCursus.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/testing/EcranDetailEssai.h"
#include "screens/cursus/detail/testing/MondeDetailCursusEssai.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

namespace orv {
namespace {

class EcranDetailCursus : public ::testing::Test,
                          public test::TEcranDetailEssai<TFicheAffichageCursus, test::TMondeDetailCursusEssai>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstAucune1", "Aucune"},
                                         {"SupConstAuChoix", "Au choix"},
                                         {"SupConstObligatoire", "Obligatoire"},
                                         {"EcrAffCursusTitreListeCursusMod", "Matières et modules"},
                                         {"SupConstArticleNExistePlus", "Cet élément n'existe plus."},
                                         {"SupConstModule", "Module"},
                                         {"SupConstMatière2", "Matière"},
                                         {"SupConstNature", "Nature"},
                                         {"SupConstECTS", "ECTS"},
                                         {"SupAffCursusModuleCertainesMatieresOccupes", "Certaines matières..."}}));
        Licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
        Master = Cursus(QStringLiteral("Master"), QStringLiteral("M"));
        CM = Typologie(QStringLiteral("CM"));
        TD = Typologie(QStringLiteral("TD"));
    }
    void TearDown() override { Fiche.reset(); }

    void Ouvrir(std::vector<uint32_t> ACursus, int ALargeur = 700, int AHauteur = 300)
    {
        Construire(std::move(ACursus), ALargeur, AHauteur);
        Fiche->ActualiserDetail();
    }
    // Applies the in-place edit of the named column on the line of that rank (0: creation row).
    bool Editer(const QString& AColonne, int32_t ARang)
    {
        const int32_t numero = Liste().NumeroColonneParNom(AColonne);
        EXPECT_GE(numero, 0) << AColonne.toStdString();
        return EditerColonne(numero, ARang);
    }
    int32_t RangDe(const QString& ANom) const
    {
        for (int32_t l = 1; l <= Fiche->Table().NombreLignes(); ++l)
            if (Fiche->Table().GetElementDeLigne(l)->NomEtCouleurMatiere.Nom == ANom)
                return l;
        return 0;
    }

    uint32_t Licence = 0, Master = 0, CM = 0, TD = 0;
};

TEST_F(EcranDetailCursus, DeuxCursusTitreEtBullesDesLignes)
{
    const uint32_t algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"), {Licence, Master});
    Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, algebre);
    Entree(Matiere(QStringLiteral("Chimie")), TypeGenreApport::ApportCursus, Licence);
    Ouvrir({Licence, Master});
    EXPECT_TRUE(Fiche->Titre()->text().startsWith(QStringLiteral("2 cursus - "))) << Fiche->Titre()->text().toStdString();
    EXPECT_FALSE(Fiche->LabelMessageAucuneSelection()->isVisible());
    QString nom;
    int32_t ligne = 0;
    const int32_t maths = RangDe(QStringLiteral("Maths"));
    ASSERT_GT(maths, 0);
    EXPECT_EQ(Liste().SurAccederHint(&Liste(), 1, maths, nom, ligne), QStringLiteral("Licence, Master"));
    EXPECT_EQ(Liste().SurAccederHint(&Liste(), 1, RangDe(QStringLiteral("Chimie")), nom, ligne),
              QStringLiteral("Licence"));

    // One cursus: its name titles the detail; none: the message alone.
    Monde.Selection = {Licence};
    Fiche->ActualiserDetail();
    EXPECT_EQ(Fiche->Titre()->text(), QStringLiteral("Licence - Matières et modules"));
    Monde.Selection.clear();
    Fiche->ActualiserDetail();
    EXPECT_TRUE(Fiche->LabelMessageAucuneSelection()->isVisible());
    EXPECT_FALSE(Fiche->PanelFenetre()->isVisible());
}

// A line of a module changes on the module's screen: nothing is asked or sent from here.
TEST_F(EcranDetailCursus, UneLigneDeModuleNEstPasEditable)
{
    const uint32_t algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"), {Licence});
    Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, algebre);
    Monde.ECTSSaisi = 4;
    Ouvrir({Licence});
    EXPECT_FALSE(Fiche->ListeSurRequeteModification(Liste().Liste()->PositionAfficheeColonne(
                                                                  Liste().NumeroColonneParNom(QStringLiteral("Matiere")))
                                                                  - 1,
                                                              Row(1)));
    Editer(QStringLiteral("ECTS"), 1);
    Editer(QString::number(F.Base->XiTypologieCours()->Get(CM).Ident), 1);
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
}

// The label lines that follow the renamed one (same label text shown as one cell) are renamed
// with it.
TEST_F(EcranDetailCursus, RenommerUnLibelleRenommeAussiLeSuivant)
{
    const uint32_t l3 = Libelle(QStringLiteral("Langues"), 3);
    const uint32_t l6 = Libelle(QStringLiteral("Langues"), 6);
    Entree(Matiere(QStringLiteral("Anglais")), TypeGenreApport::ApportCursus, Licence, l3);
    Entree(Matiere(QStringLiteral("Russe")), TypeGenreApport::ApportCursus, Licence, l6);
    Ouvrir({Licence});
    ASSERT_TRUE(Fiche->Table().GetElementDeLigne(1)->EstLigneLibelleAuChoix);
    ASSERT_TRUE(Fiche->Table().GetElementDeLigne(2)->EstLigneLibelleAuChoix);
    const int32_t colMatiere =
        Liste().Liste()->PositionAfficheeColonne(Liste().NumeroColonneParNom(QStringLiteral("Matiere"))) - 1;
    EXPECT_TRUE(Fiche->ListeSurRequeteModification(colMatiere, Row(1)));
    EXPECT_FALSE(Fiche->ListeSurRequeteModification(colMatiere, Row(2)));

    Monde.TexteSaisi = QStringLiteral("  Idiomes ");
    Selectionner({1});
    Editer(QStringLiteral("Matiere"), 1);
    EXPECT_EQ(Monde.Service->LibellesRenommes, (std::vector<uint32_t>{l3, l6}));
    EXPECT_EQ(F.Base->XiLibelleMatiereCursus()->Get(l6).Libelle, QStringLiteral("Idiomes"));

    // An empty text changes nothing and beeps.
    Monde.Service->LibellesRenommes.clear();
    Monde.TexteSaisi = QStringLiteral("   ");
    Editer(QStringLiteral("Matiere"), 1);
    EXPECT_TRUE(Monde.Service->LibellesRenommes.empty());
    EXPECT_EQ(Monde.Bips, 1);
}

TEST_F(EcranDetailCursus, LaCaseDesTypesUtilisesCacheEtMontreLesColonnes)
{
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, Licence);
    Apport(maths, CM, 150);
    Ouvrir({Licence});
    const QString colCM = QString::number(F.Base->XiTypologieCours()->Get(CM).Ident);
    const QString colTD = QString::number(F.Base->XiTypologieCours()->Get(TD).Ident);
    TOzMStringList& grille = *Liste().Liste();
    EXPECT_TRUE(grille.ColonneAfficheeParNom(colTD));
    // A width the user gave the column stays with it while it is hidden.
    grille.ModifierLargeurColonneParNom(colTD, 123);
    Fiche->ListeSurTailleColonneChangee();

    CocherTypesUtilises(colCM, colTD);

    test::CocherCase(*Fiche->CBUniquementTypesUtilises(), false);
    EXPECT_FALSE(Monde.TypesUtilises);
    EXPECT_TRUE(grille.ColonneAfficheeParNom(colTD));
    EXPECT_TRUE(Fiche->NomsColonnesCachees().empty());
    EXPECT_EQ(grille.LargeurColonneParNom(colTD), 123);
}

// The user's choice of columns: a column moved or resized by hand, and the key button's dialog
// (order, visibility, default widths), are kept for the next frame; a cancelled dialog changes
// nothing.
TEST_F(EcranDetailCursus, LeChoixDesColonnesEstGardeEtApplique)
{
    Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, Licence);
    Ouvrir({Licence});
    TOzMStringList* grille = Liste().Liste();
    grille->DeplacerColonneParNom(QStringLiteral("ECTS"), 1);
    Fiche->ListeColumnMoved();
    grille->ModifierLargeurColonneParNom(QStringLiteral("Matiere"), 150);
    Fiche->ListeSurTailleColonneChangee();
    Ouvrir({Licence});
    grille = Liste().Liste();
    EXPECT_EQ(grille->NomColonneAffichee(1), QStringLiteral("ECTS"));
    EXPECT_EQ(grille->LargeurColonneParNom(QStringLiteral("Matiere")), 150);

    Monde.ChoixColonnes = [](TColonnes& AColonnes) {
        TColonne* c = nullptr;
        for (bool ok = AColonnes.GetPremiereColonne(c); ok; ok = AColonnes.GetColonneSuivante(c))
            if (c->NomIdent == QLatin1String("Nature"))
                c->Visible = false;
        return true;
    };
    test::CliquerCle(Liste());
    grille = Liste().Liste();
    EXPECT_FALSE(grille->ColonneAfficheeParNom(QStringLiteral("Nature")));
    EXPECT_EQ(grille->NomColonneAffichee(1), QStringLiteral("ECTS"));
    Ouvrir({Licence});
    EXPECT_FALSE(Liste().Liste()->ColonneAfficheeParNom(QStringLiteral("Nature")));

    // Cancelled: nothing changes; the default widths asked for: Matiere at 200 again.
    VerifierDialogueAnnuleEtLargeursParDefaut();
}

TEST_F(EcranDetailCursus, EnleverUneLigneDeModuleEnleveLeModule)
{
    const uint32_t algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"), {Licence});
    Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, algebre);
    Entree(Matiere(QStringLiteral("Chimie")), TypeGenreApport::ApportCursus, Licence);
    Ouvrir({Licence});
    const int32_t maths = RangDe(QStringLiteral("Maths"));
    Selectionner({maths});

    // Refused at the confirmation: nothing changes.
    Monde.ReponseConfirmation = false;
    Fiche->ListeSurSuppression();
    ASSERT_EQ(Monde.Enlevements.size(), 1u);
    EXPECT_EQ(Monde.Enlevements.front().Modules, std::vector<uint32_t>{algebre});
    EXPECT_TRUE(Monde.Enlevements.front().MatieresCursus.empty());
    EXPECT_TRUE(Monde.LignesCursusMisesAJour.empty());
    EXPECT_EQ(Fiche->Table().NombreLignes(), 2);

    Monde.ReponseConfirmation = true;
    Fiche->ListeSurSuppression();
    EXPECT_EQ(Fiche->Table().NombreLignes(), 1);
    EXPECT_EQ(Fiche->Table().GetElementDeLigne(1)->NomEtCouleurMatiere.Nom, QStringLiteral("Chimie"));
    ASSERT_EQ(Monde.LignesCursusMisesAJour.size(), 1u);
    EXPECT_EQ(Monde.LignesCursusMisesAJour.front(), std::vector<uint32_t>{Licence});
}

// A refusal of credits in place tells the service's reason, beeps, and the line keeps its
// credits; an accepted value is rounded to one decimal.
TEST_F(EcranDetailCursus, CreditsRefusesDisentPourquoi)
{
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, Licence, 0, 5);
    Ouvrir({Licence});
    Selectionner({1});
    Monde.ECTSSaisi = 75;
    Editer(QStringLiteral("ECTS"), 1);
    EXPECT_EQ(Monde.Bips, 1);
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Pas plus de 60 crédits")});
    EXPECT_EQ(F.Base->XiMatiereCursus()->Get(maths).ECTS, 5);
    EXPECT_EQ(Fiche->Table().GetElementDeLigne(1)->ECTS, QStringLiteral("5"));

    Monde.ECTSSaisi = 2.25;
    Editer(QStringLiteral("ECTS"), 1);
    EXPECT_DOUBLE_EQ(F.Base->XiMatiereCursus()->Get(maths).ECTS, 2.2);
    EXPECT_EQ(Fiche->Table().GetSelection(), std::vector<int32_t>{1});
}

// Unlike the module detail, the cursus detail's credits input goes on to the next line whatever
// came of it (refused or taken), as long as a key ended it.
TEST_F(EcranDetailCursus, LaSaisieDesCreditsPasseALaLigneSuivanteQuelleQuEnSoitLIssue)
{
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, Licence, 0, 5);
    Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportCursus, Licence);
    Ouvrir({Licence});
    Selectionner({1});
    const struct
    {
        double Saisi;
        double Attendu;
    } cas[] = {{75, 5}, {2.25, 2.2}};
    for (const auto& c : cas) {
        Monde.ECTSSaisi = c.Saisi;
        EXPECT_TRUE(Editer(QStringLiteral("ECTS"), 1)) << c.Saisi;
        EXPECT_DOUBLE_EQ(F.Base->XiMatiereCursus()->Get(maths).ECTS, c.Attendu) << c.Saisi;
    }
}

// The menu's change of the credits of the selected lines: refused by the service, the lines keep
// their credits and the user is told once (it used to say nothing); accepted, nothing is said.
TEST_F(EcranDetailCursus, CreditsDeLaSelectionRefusesDitsUneFois)
{
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, Licence, 0, 2);
    const uint32_t physique = Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportCursus, Licence, 0, 2);
    Ouvrir({Licence});
    const struct
    {
        double Saisi;
        double Attendu;
        QStringList Messages;
    } cas[] = {{75, 2, {QStringLiteral("Certaines matières...")}}, {4, 4, {}}};
    for (const auto& c : cas) {
        Monde.Messages.clear();
        Monde.ECTSSaisi = c.Saisi;
        Fiche->ToutSelectionner();
        const TEntreeMenuDetailCursus* ects = Commande(u"EcrAffModuleModifierECTS");
        ASSERT_NE(ects, nullptr);
        ects->Action();
        EXPECT_EQ(Monde.Messages, c.Messages) << c.Saisi;
        EXPECT_DOUBLE_EQ(F.Base->XiMatiereCursus()->Get(maths).ECTS, c.Attendu) << c.Saisi;
        EXPECT_DOUBLE_EQ(F.Base->XiMatiereCursus()->Get(physique).ECTS, c.Attendu) << c.Saisi;
    }
}

// The menu's changes of credits and of hours reach the cursus list's rows (its durations), as
// an in-place edit does; they did not.
TEST_F(EcranDetailCursus, LesChangementsDuMenuMettentAJourLesLignesDeLaListe)
{
    Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, Licence, 0, 2);
    Ouvrir({Licence});
    Monde.ECTSSaisi = 4;
    Monde.TypologieDialogue = CM;
    Monde.DureeDialogue = 300;
    for (const char16_t* cle : {u"EcrAffModuleModifierECTS", u"EcrAffModuleModifierDuree"}) {
        Monde.LignesCursusMisesAJour.clear();
        Selectionner({1});
        const TEntreeMenuDetailCursus* commande = Commande(cle);
        ASSERT_NE(commande, nullptr) << QString::fromUtf16(cle).toStdString();
        commande->Action();
        EXPECT_EQ(Monde.LignesCursusMisesAJour, std::vector<std::vector<uint32_t>>{{Licence}})
            << QString::fromUtf16(cle).toStdString();
    }
}

TEST_F(EcranDetailCursus, EnConsultationToutEstGriseEtRienNeChange)
{
    Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportCursus, Licence, 0, 5);
    Monde.AccesSession = TypeAcces::Consultation;
    Monde.ECTSSaisi = 8;
    Ouvrir({Licence});
    EXPECT_EQ(Liste().FixedRows(), 1);
    Selectionner({1});
    Menu = Fiche->EntreesMenu();
    ASSERT_FALSE(Menu.empty());
    for (const TEntreeMenuDetailCursus& e : Menu)
        EXPECT_FALSE(e.Actif) << (e.Cle ? QString::fromUtf16(e.Cle).toStdString() : std::string("séparateur"));
    EXPECT_NE(Commande(u"SupConstToutSelectionner"), nullptr);
    EXPECT_FALSE(Fiche->ListeSurRequeteModification(0, Row(1)));
    EXPECT_FALSE(Fiche->ListeSurRequeteCreation());
    Editer(QStringLiteral("ECTS"), 1);
    Fiche->ListeSurSuppression();
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
    EXPECT_TRUE(Monde.Enlevements.empty());

    // Out of consultation the same menu is live, the creation row opens the choice.
    Monde.AccesSession = TypeAcces::Modification;
    Fiche->ActualiserDetail();
    EXPECT_EQ(Liste().FixedRows(), 2);
    const TEntreeMenuDetailCursus* ects = Commande(u"EcrAffModuleModifierECTS");
    ASSERT_NE(ects, nullptr);
    EXPECT_TRUE(ects->Actif);
    Editer(QStringLiteral("Matiere"), 0);
    EXPECT_EQ(Monde.ChoixElements, std::vector<std::vector<uint32_t>>{{Licence}});
}

// How the detail looks: a module common to both cursus, a module without subject, one label of
// both cursus with its subject, a subject of two lines (other hours per cursus) drawn as one
// merged cell.
TEST_F(EcranDetailCursus, ImageDesCellulesFusionnees)
{
    const uint32_t algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"), {Licence, Master});
    Module(QStringLiteral("Vide"), QStringLiteral("V"), {Licence, Master});
    Apport(Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, algebre, 0, 6), CM, 3000);
    const uint32_t physique = Matiere(QStringLiteral("Physique"));
    Apport(Entree(physique, TypeGenreApport::ApportCursus, Licence, 0, 3), TD, 1500);
    Apport(Entree(physique, TypeGenreApport::ApportCursus, Master, 0, 3), TD, 2000);
    const uint32_t anglais = Matiere(QStringLiteral("Anglais"));
    Entree(anglais, TypeGenreApport::ApportCursus, Licence, Libelle(QStringLiteral("Langues"), 2), 2);
    Entree(anglais, TypeGenreApport::ApportCursus, Master, Libelle(QStringLiteral("Langues"), 2), 2);
    Ouvrir({Licence, Master}, 600, 200);
    const int32_t p = RangDe(QStringLiteral("Physique"));
    ASSERT_GT(p, 0);
    EXPECT_TRUE(Fiche->Table().LaLigneSuivanteALaMemeMatiere(p));
    EXPECT_TRUE(test::ComparerAvecReference(Liste().grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("detail_cursus_fusion")));
}

} // namespace
} // namespace orv
