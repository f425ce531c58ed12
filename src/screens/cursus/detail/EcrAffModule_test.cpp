// The module detail screen offscreen over a test base and a scripted world: no selection,
// several modules (title, hints, edits that stay on their line), the used-types box with the
// widths kept, the renaming of adjacent label lines, durations typed in place (0 removes, the
// same value calls nothing), a vanished entry, changes of the selection through the menu with
// refusals told once, consultation, and the merged cells of one subject (pixel probe).

#include "screens/cursus/detail/EcrAffModule.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/testing/EcranDetailEssai.h"
#include "screens/cursus/detail/testing/MondeDetailModuleEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <memory>

namespace orv {
namespace {

class EcranDetailModule : public ::testing::Test,
                          public test::TEcranDetailEssai<TFicheAffichageModule, test::TMondeDetailModuleEssai>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstAuChoix", "Au choix"},
                                         {"SupConstObligatoire", "Obligatoire"},
                                         {"EcrAffModuleTitreListeModule", "Matières"},
                                         {"EcrAffModuleMessageAucuneSelection", "Sélectionnez un module."},
                                         {"SupConstArticleNExistePlus", "Cet élément n'existe plus."},
                                         {"SupAffCursusModuleCertainesMatieresOccupes", "Certaines matières..."},
                                         {"SupConstMatière2", "Matière"},
                                         {"SupConstNature", "Nature"},
                                         {"SupConstECTS", "ECTS"}}));
        Algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"), {});
        Analyse = Module(QStringLiteral("Analyse"), QStringLiteral("ANA"), {});
        CM = Typologie(QStringLiteral("CM"));
        TD = Typologie(QStringLiteral("TD"));
    }
    void TearDown() override { Fiche.reset(); }

    void Ouvrir(std::vector<uint32_t> AModules, int ALargeur = 700, int AHauteur = 300)
    {
        Construire(std::move(AModules), ALargeur, AHauteur);
        Fiche->InitialiserListe();
        Fiche->ActualiserDetail();
    }
    int32_t Col(const QString& ANom) const
    {
        return Liste().Liste()->PositionAfficheeColonne(Liste().NumeroColonneParNom(ANom)) - 1;
    }
    QString NomType(uint32_t ATypologie) const { return QString::number(F.Base->XiTypologieCours()->Get(ATypologie).Ident); }
    // Applies the in-place edit of the named column on the line of that rank (0: creation row);
    // whether the edit goes on to the next line.
    bool Editer(const QString& AColonne, int32_t ARang)
    {
        const int32_t numero = Liste().NumeroColonneParNom(AColonne);
        EXPECT_GE(numero, 1) << AColonne.toStdString();
        return EditerColonne(numero, ARang);
    }
    int32_t DureeDe(uint32_t AEntree, uint32_t ATypologie) const
    {
        for (const uint32_t a : F.Base->XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(AEntree))
            if (F.Base->XiApportCursus()->Get(a).NumeroType == ATypologie)
                return F.Base->XiApportCursus()->Get(a).QuotiteMatiere;
        return -1;
    }

    uint32_t Algebre = 0, Analyse = 0, CM = 0, TD = 0;
};

TEST_F(EcranDetailModule, SansSelectionLeMessageSeul)
{
    Ouvrir({});
    EXPECT_TRUE(Fiche->LabelMessageAucuneSelection()->isVisible());
    EXPECT_EQ(Fiche->LabelMessageAucuneSelection()->text(), QStringLiteral("Sélectionnez un module."));
    EXPECT_FALSE(Fiche->PanelListe()->isVisible());

    Monde.Selection = {Algebre};
    Fiche->ActualiserDetail();
    EXPECT_FALSE(Fiche->LabelMessageAucuneSelection()->isVisible());
    EXPECT_TRUE(Fiche->PanelListe()->isVisible());
    EXPECT_EQ(Fiche->Titre()->text(), QStringLiteral("Algèbre - Matières"));
}

// Several modules: the count in the title, the modules of each line in its hint, and an edit
// validated by a key stays on its line (with one module it goes on).
TEST_F(EcranDetailModule, PlusieursModulesTitreBullesEtEditionSurPlace)
{
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    Apport(Entree(maths, TypeGenreApport::ApportModule, Algebre, 0, 4), CM, 150);
    Apport(Entree(maths, TypeGenreApport::ApportModule, Analyse, 0, 4), CM, 150);
    Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportModule, Algebre, 0, 2);
    Ouvrir({Algebre, Analyse});
    EXPECT_EQ(Fiche->Titre()->text(), QStringLiteral("2 modules - Matières"));
    QString nom;
    int32_t ligne = 0;
    EXPECT_EQ(Liste().SurAccederHint(&Liste(), 1, 1, nom, ligne), QStringLiteral("Algèbre, Analyse"));
    EXPECT_EQ(Liste().SurAccederHint(&Liste(), 1, 2, nom, ligne), QStringLiteral("Algèbre"));

    Selectionner({1});
    Monde.ECTSSaisi = 5;
    EXPECT_FALSE(Editer(QStringLiteral("ECTS"), 1));
    Monde.MinutesSaisies = 120;
    EXPECT_FALSE(Editer(NomType(CM), 1));
    EXPECT_EQ(Monde.Service->Appels, (QStringList{QStringLiteral("ModifierECTSPourTableau"),
                                                  QStringLiteral("ModifierQuotitesPourTableau")}));
    EXPECT_EQ(Fiche->Table().GetElementDeLigne(1)->ECTS, QStringLiteral("5"));

    Monde.Selection = {Algebre};
    Fiche->ActualiserDetail();
    Selectionner({1});
    EXPECT_TRUE(Editer(QStringLiteral("ECTS"), 1));
    // Not past the last line.
    Selectionner({2});
    EXPECT_FALSE(Editer(QStringLiteral("ECTS"), 2));
}

// The used-types box hides the column of a type no line uses and shows it again with the width
// the user gave it; a new frame reads the widths back from the settings.
TEST_F(EcranDetailModule, LaCaseDesTypesUtilisesGardeLesLargeurs)
{
    Apport(Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Algebre), CM, 150);
    Ouvrir({Algebre});
    TOzMStringList& grille = *Liste().Liste();
    const QString colTD = NomType(TD);
    grille.ModifierLargeurColonneParNom(colTD, 123);
    Fiche->ListeSurTailleColonneChangee();

    CocherTypesUtilises(NomType(CM), colTD);

    test::CocherCase(*Fiche->CBUniquementTypesUtilises(), false);
    EXPECT_TRUE(grille.ColonneAfficheeParNom(colTD));
    EXPECT_EQ(grille.LargeurColonneParNom(colTD), 123);
    EXPECT_EQ(grille.LargeurColonneParNom(QStringLiteral("Matiere")), 200);

    Ouvrir({Algebre});
    EXPECT_EQ(Liste().Liste()->LargeurColonneParNom(colTD), 123);
}

// The key button's dialog: the order and visibility chosen are applied and kept for the next
// frame; asked for, the default widths come back.
TEST_F(EcranDetailModule, LeChoixDesColonnesEstApplique)
{
    Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Algebre);
    Ouvrir({Algebre});
    Liste().Liste()->ModifierLargeurColonneParNom(QStringLiteral("Matiere"), 150);
    Fiche->ListeSurTailleColonneChangee();
    Monde.ChoixColonnes = [](TColonnes& AColonnes) {
        TColonne* c = nullptr;
        for (bool ok = AColonnes.GetPremiereColonne(c); ok; ok = AColonnes.GetColonneSuivante(c)) {
            if (c->NomIdent == QLatin1String("ECTS"))
                c->Rang = 0;
            if (c->NomIdent == QLatin1String("Nature"))
                c->Visible = false;
        }
        return true;
    };
    test::CliquerCle(Liste());
    EXPECT_EQ(Liste().Liste()->NomColonneAffichee(1), QStringLiteral("ECTS"));
    EXPECT_FALSE(Liste().Liste()->ColonneAfficheeParNom(QStringLiteral("Nature")));
    EXPECT_EQ(Liste().Liste()->LargeurColonneParNom(QStringLiteral("Matiere")), 150);

    Ouvrir({Algebre});
    EXPECT_EQ(Liste().Liste()->NomColonneAffichee(1), QStringLiteral("ECTS"));
    EXPECT_FALSE(Liste().Liste()->ColonneAfficheeParNom(QStringLiteral("Nature")));

    // Cancelled: nothing changes; the default widths asked for: Matiere at 200 again.
    VerifierDialogueAnnuleEtLargeursParDefaut();
}

// Credits refused in place: a beep, the service's reason, the line keeps its credits and the
// input does not go on.
TEST_F(EcranDetailModule, CreditsRefusesEnPlaceDisentPourquoi)
{
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Algebre, 0, 5);
    Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportModule, Algebre);
    Ouvrir({Algebre});
    Selectionner({1});
    Monde.ECTSSaisi = 75;
    EXPECT_FALSE(Editer(QStringLiteral("ECTS"), 1));
    EXPECT_EQ(Monde.Bips, 1);
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Pas plus de 60 crédits")});
    EXPECT_EQ(F.Base->XiMatiereCursus()->Get(maths).ECTS, 5);
    EXPECT_EQ(Fiche->Table().GetElementDeLigne(1)->ECTS, QStringLiteral("5"));

    // Accepted: rounded to one decimal, and the input goes on to the next line.
    Monde.ECTSSaisi = 2.25;
    EXPECT_TRUE(Editer(QStringLiteral("ECTS"), 1));
    EXPECT_DOUBLE_EQ(F.Base->XiMatiereCursus()->Get(maths).ECTS, 2.2);
}

// One label text with two credits stands on two adjacent label lines: renaming the first
// renames both; the second is not renamed on its own.
TEST_F(EcranDetailModule, RenommerUnLibelleSurDeuxLignes)
{
    const uint32_t l3 = Libelle(QStringLiteral("Langues"), 3);
    const uint32_t l6 = Libelle(QStringLiteral("Langues"), 6);
    Entree(Matiere(QStringLiteral("Anglais")), TypeGenreApport::ApportModule, Algebre, l3);
    Entree(Matiere(QStringLiteral("Russe")), TypeGenreApport::ApportModule, Analyse, l6);
    Ouvrir({Algebre, Analyse});
    ASSERT_TRUE(Fiche->Table().GetElementDeLigne(1)->EstLigneLibelleAuChoix);
    ASSERT_TRUE(Fiche->Table().GetElementDeLigne(2)->EstLigneLibelleAuChoix);
    EXPECT_TRUE(Fiche->ListeSurRequeteModification(Col(QStringLiteral("Matiere")), Row(1)));
    EXPECT_FALSE(Fiche->ListeSurRequeteModification(Col(QStringLiteral("Matiere")), Row(2)));
    EXPECT_FALSE(Fiche->ListeSurRequeteModification(Col(QStringLiteral("Matiere")), Row(3)));

    Monde.TexteSaisi = QStringLiteral("  Idiomes ");
    Selectionner({1});
    EXPECT_FALSE(Editer(QStringLiteral("Matiere"), 1));
    EXPECT_EQ(Monde.Service->LibellesRenommes, (std::vector<uint32_t>{l3, l6}));
    EXPECT_EQ(Monde.Service->GenreRenomme, TypeGenreApport::ApportModule);
    EXPECT_EQ(F.Base->XiLibelleMatiereCursus()->Get(l6).Libelle, QStringLiteral("Idiomes"));
    EXPECT_EQ(Fiche->Table().GetElementDeLigne(1)->LibelleMatiereCursus, QStringLiteral("Idiomes"));

    // An empty text beeps and changes nothing.
    Monde.Service->Appels.clear();
    Monde.TexteSaisi = QStringLiteral("   ");
    Editer(QStringLiteral("Matiere"), 1);
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
    EXPECT_EQ(Monde.Bips, 1);
}

TEST_F(EcranDetailModule, DureeNulleEnleveLApportLaMemeNAppelleRien)
{
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Algebre);
    Apport(maths, CM, 150);
    Ouvrir({Algebre});
    Selectionner({1});
    // 1 h 30 again: nothing is sent.
    Monde.MinutesSaisies = 90;
    Editer(NomType(CM), 1);
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());

    Monde.MinutesSaisies = 0;
    Editer(NomType(CM), 1);
    EXPECT_EQ(Monde.Service->Appels, QStringList{QStringLiteral("ModifierQuotitesPourTableau")});
    EXPECT_EQ(DureeDe(maths, CM), -1);
    EXPECT_TRUE(TAffichageDetailModule::ApportDeTypologie(*Fiche->Table().GetElementDeLigne(1), CM).isEmpty());
    EXPECT_EQ(Fiche->Table().GetSelection(), std::vector<int32_t>{1});
}

TEST_F(EcranDetailModule, UneEntreeDisparueEstSignaleeEtRafraichie)
{
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Algebre);
    Ouvrir({Algebre});
    F.Base->XiMatiereCursus()->DetruireCS(maths);
    Monde.ECTSSaisi = 3;
    Editer(QStringLiteral("ECTS"), 1);
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Cet élément n'existe plus.")});
    EXPECT_EQ(Monde.Rafraichissements, 1);
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
}

// The menu's changes of the selection: a refused entry keeps its duration, the others take the
// new one, and the refusal is told once; refused credits are told too, and the lines show what
// was stored.
TEST_F(EcranDetailModule, ModificationsDeLaSelectionRefusesDitesUneFois)
{
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Algebre, 0, 2);
    const uint32_t physique = Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportModule, Algebre, 0, 2);
    Apport(physique, TD, 100);
    Ouvrir({Algebre});
    Fiche->ToutSelectionner();
    Monde.Service->EntreesRefusees = {physique};
    Monde.TypologieDialogue = TD;
    Monde.DureeDialogue = 300;
    const TEntreeMenuDetailModule* duree = Commande(u"EcrAffModuleModifierDuree");
    ASSERT_NE(duree, nullptr);
    duree->Action();
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Certaines matières...")});
    EXPECT_EQ(DureeDe(maths, TD), 300);
    EXPECT_EQ(DureeDe(physique, TD), 100);
    // The module list shows the module's new total.
    EXPECT_EQ(Monde.LignesModulesMisesAJour, std::vector<std::vector<uint32_t>>{{Algebre}});

    Monde.Messages.clear();
    Monde.ECTSSaisi = 75;
    Fiche->ToutSelectionner();
    Commande(u"EcrAffModuleModifierECTS")->Action();
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Certaines matières...")});
    EXPECT_EQ(Fiche->Table().GetElementDeLigne(1)->ECTS, QStringLiteral("2"));

    // Refused at the confirmation: nothing is sent.
    Monde.Service->Appels.clear();
    Monde.ReponseConfirmation = false;
    Monde.ECTSSaisi = 5;
    Commande(u"EcrAffModuleModifierECTS")->Action();
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
}

TEST_F(EcranDetailModule, MenuDUneLigneDeLibelleEtSuppression)
{
    const uint32_t langues = Libelle(QStringLiteral("Langues"), 3);
    Entree(Matiere(QStringLiteral("Anglais")), TypeGenreApport::ApportModule, Algebre, langues);
    const uint32_t maths = Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Algebre);
    Ouvrir({Algebre});
    EXPECT_TRUE(Fiche->EntreesMenu().empty());
    Selectionner({1});
    ASSERT_TRUE(Fiche->Table().GetElementDeLigne(1)->EstLigneLibelleAuChoix);
    EXPECT_EQ(Commande(u"EcrAffModuleModifierDuree"), nullptr);
    const TEntreeMenuDetailModule* choix = Commande(u"SupConstModifierAffectationsMatieres");
    ASSERT_NE(choix, nullptr);
    choix->Action();
    EXPECT_EQ(Monde.ChoixLibelles, std::vector<std::vector<uint32_t>>{{langues}});

    const int32_t rangMaths = Fiche->Table().GetElementDeLigne(3)->NomEtCouleurMatiere.Nom == QStringLiteral("Maths") ? 3 : 1;
    Selectionner({rangMaths});
    Fiche->ListeSurSuppression();
    ASSERT_EQ(Monde.Suppressions.size(), 1u);
    EXPECT_EQ(Monde.Suppressions.front().MatieresCursus, std::vector<uint32_t>{maths});
    EXPECT_EQ(Fiche->Table().NombreLignes(), 2);
    EXPECT_EQ(Monde.LignesModulesMisesAJour, std::vector<std::vector<uint32_t>>{{Algebre}});

    // The creation row opens the choice of subjects for the shown modules.
    Editer(QStringLiteral("Matiere"), 0);
    EXPECT_EQ(Monde.ChoixMatieres, std::vector<std::vector<uint32_t>>{{Algebre}});
}

TEST_F(EcranDetailModule, EnConsultationRienNeChange)
{
    Entree(Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, Algebre, 0, 5);
    Monde.AccesSession = TypeAcces::Consultation;
    Monde.ECTSSaisi = 8;
    Ouvrir({Algebre});
    EXPECT_EQ(Liste().FixedRows(), 1);
    Selectionner({1});
    Menu = Fiche->EntreesMenu();
    ASSERT_FALSE(Menu.empty());
    for (const TEntreeMenuDetailModule& e : Menu)
        EXPECT_FALSE(e.Cle && e.Actif) << QString::fromUtf16(e.Cle).toStdString();
    EXPECT_NE(Commande(u"SupConstToutSelectionner"), nullptr);
    EXPECT_FALSE(Fiche->ListeSurRequeteModification(Col(QStringLiteral("ECTS")), Row(1)));
    EXPECT_FALSE(Fiche->ListeSurRequeteCreation());
    for (int32_t n = 1; n <= Liste().Liste()->TotalColCount(); ++n)
        EXPECT_FALSE(Liste().Liste()->Colonne(n)->Editable) << Liste().Liste()->Colonne(n)->Nom.toStdString();
    Editer(QStringLiteral("ECTS"), 1);
    Fiche->ListeSurSuppression();
    Fiche->ModifierECTSSelection();
    EXPECT_TRUE(Monde.Service->Appels.isEmpty());
    EXPECT_TRUE(Monde.Suppressions.empty());
}

// Two lines of one subject (other durations per module) draw its name and nature once: the
// second line's cells of those columns hold no text, its duration cell does.
TEST_F(EcranDetailModule, CellulesFusionneesDUneMatiere)
{
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    Apport(Entree(maths, TypeGenreApport::ApportModule, Algebre, 0, 4), CM, 1500);
    Apport(Entree(maths, TypeGenreApport::ApportModule, Analyse, 0, 4), CM, 3000);
    Ouvrir({Algebre, Analyse}, 600, 200);
    ASSERT_TRUE(Fiche->Table().LaLigneSuivanteALaMemeMatiere(1));
    TOzMStringList* grille = Liste().Liste();
    const QImage image = grille->viewport()->grab().toImage();
    const auto encre = [&](const QString& AColonne, int32_t ARang) {
        const QRect r = grille->CellRect(Col(AColonne), Row(ARang)).adjusted(2, 2, -2, -2);
        int32_t sombres = 0;
        for (int32_t y = r.top(); y <= r.bottom(); ++y)
            for (int32_t x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    ++sombres;
        return sombres;
    };
    for (const QString& colonne : {QStringLiteral("Matiere"), QStringLiteral("Nature")}) {
        EXPECT_GT(encre(colonne, 1), 0) << colonne.toStdString();
        EXPECT_EQ(encre(colonne, 2), 0) << colonne.toStdString();
    }
    EXPECT_GT(encre(NomType(CM), 2), 0);
}

// How the detail looks: a compulsory subject of two lines (other hours per module) as one merged
// cell, a subject of one module only in grey, a label of both modules with its indented subjects.
TEST_F(EcranDetailModule, ImageDuDetailDeDeuxModules)
{
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    Apport(Entree(maths, TypeGenreApport::ApportModule, Algebre, 0, 4), CM, 1500);
    Apport(Entree(maths, TypeGenreApport::ApportModule, Analyse, 0, 4), CM, 3000);
    Apport(Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportModule, Algebre, 0, 2), TD, 2000);
    const uint32_t anglais = Matiere(QStringLiteral("Anglais"));
    Entree(anglais, TypeGenreApport::ApportModule, Algebre, Libelle(QStringLiteral("Langues"), 2), 2);
    Entree(anglais, TypeGenreApport::ApportModule, Analyse, Libelle(QStringLiteral("Langues"), 2), 2);
    Entree(Matiere(QStringLiteral("Espagnol")), TypeGenreApport::ApportModule, Analyse, Libelle(QStringLiteral("Langues"), 2), 2);
    // With the skin's colours, as the program shows it (a light read-only background).
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    Ouvrir({Algebre, Analyse}, 600, 220);
    Liste().SXSkinInformations().SetSXSkinData(&skin);
    Liste().repaint();
    EXPECT_TRUE(test::ComparerAvecReference(Liste().grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("detail_module_fusion")));
}

} // namespace
} // namespace orv
