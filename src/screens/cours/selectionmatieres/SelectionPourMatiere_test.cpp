// The check list of subjects under folding headings: the headings and keys of each sort on a
// base built in the test, and the dialog driven offscreen with a test opener.

#include "screens/cours/selectionmatieres/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"
#include "screens/cours/selectionmatieres/SelectionPourMatiere.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <QStyle>
#include <QTest>
#include <QTimer>

#include <set>

namespace orv {
namespace {

// Every test works on an empty base and one selection table. Subjects go into both through
// Matiere, and the expected order is read back as text through Ordre.
class SelectionPourMatiere : public ::testing::Test
{
protected:
    // Creates the subject in the base and its unchecked row in the table. The answer is the
    // subject's number, not the row's number, so it can be compared with NoElement but not passed
    // to the table's row methods.
    uint32_t Matiere(const QString& ALibelle, const QString& ACode)
    {
        TypeMatiere m;
        F.Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACode;
        const uint32_t n = F.Base->XiMatiere()->CreerCS(m);
        // An empty Extraits means that every subject is extracted. A test that wants a subset has
        // to fill it before calling this, because the flag is set once, when the row is created.
        Table->AjouterMatiere(n, false, false, Extraits.empty() || Extraits.count(ALibelle) != 0);
        return n;
    }
    // The rows in display order (extracted first), headings as "[key]", subjects by name.
    QStringList Ordre(bool AAvecCles = false)
    {
        QStringList l;
        // This index ignores folding, so subjects appear here even when the list hides them;
        // NombreLignesAffichees is the check for what is shown.
        for (const uint32_t n : Table->FIndexParEstExtrait_RangDuTri->NumerosArticles()) {
            TypeSelecPourMatiere r;
            Table->TryGet(n, r);
            if (!r.EstExtrait)
                continue;
            if (r.NoElement == 0)
                l << QLatin1Char('[') + r.RangDuTri + QLatin1Char(']');
            else
                l << (AAvecCles ? r.RangDuTri : F.Base->XiMatiere()->Get(r.NoElement).Libelle);
        }
        return l;
    }

    test::TBaseEssaiVide F;
    Possede<TXiSelecPourMatiere> Table = CreerSelectionPourMatiere();
    std::set<QString> Extraits;
};

TEST(PremierCaractereAscii, LettresSansAccentEnMajuscule)
{
    // Covers each path of the function: accents removed by decomposition, lower case raised, the
    // three letters mapped by hand, a symbol outside US-ASCII, a digit kept as it is, and the
    // empty text.
    struct Cas
    {
        QString Texte;
        QString Rubrique;
    } cas[] = {
        {QStringLiteral("École"), QStringLiteral("E")}, {QStringLiteral("eau"), QStringLiteral("E")},
        {QStringLiteral("Ça"), QStringLiteral("C")},    {QStringLiteral("æther"), QStringLiteral("A")},
        {QStringLiteral("Œuvre"), QStringLiteral("O")}, {QStringLiteral("ßa"), QStringLiteral("S")},
        {QStringLiteral("€uro"), QStringLiteral("?")},  {QStringLiteral("1ère"), QStringLiteral("1")},
        {QString(), QString()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PremierCaractereAscii(c.Texte), c.Rubrique) << c.Texte.toStdString();
}

TEST_F(SelectionPourMatiere, ParNomLesAccentsSousLaMemeRubrique)
{
    Matiere(QStringLiteral("Français"), QStringLiteral("FR"));
    Matiere(QStringLiteral("Électricité"), QStringLiteral("EL"));
    Matiere(QStringLiteral("eau"), QStringLiteral("EA"));
    RecalculerRubriquesSelection(*Table, *F.Base, TriSelectionParNom);
    // "Électricité" and "eau" share [E] although one has an accent and the other a small initial.
    // "eau" comes first because the keys "eau EA" and "Électricité EL" are compared without regard
    // to case, and a sorts before l.
    EXPECT_EQ(Ordre(), (QStringList{QStringLiteral("[E]"), QStringLiteral("eau"), QStringLiteral("Électricité"),
                                    QStringLiteral("[F]"), QStringLiteral("Français")}));
    // Computed again: the headings are not repeated.
    RecalculerRubriquesSelection(*Table, *F.Base, TriSelectionParNom);
    EXPECT_EQ(Ordre().size(), 5);
}

TEST_F(SelectionPourMatiere, ParCodeLesMatieresSansCodeSousTroisPoints)
{
    Matiere(QStringLiteral("Latin"), QString());
    Matiere(QStringLiteral("Anglais"), QStringLiteral("ang"));
    RecalculerRubriquesSelection(*Table, *F.Base, TriSelectionParCode);
    // The keys are compared here rather than the names, to show that the missing code is replaced
    // by "..." and that the code "ang" keeps its small letters in the key while its heading is
    // raised to "A".
    EXPECT_EQ(Ordre(true), (QStringList{QStringLiteral("[...]"), QStringLiteral("... Latin"), QStringLiteral("[A]"),
                                        QStringLiteral("ang Anglais")}));
}

TEST_F(SelectionPourMatiere, ParFamilleSansSousFamilleSousUnBlancDAbord)
{
    const uint32_t physique = Matiere(QStringLiteral("Physique"), QStringLiteral("PH"));
    Matiere(QStringLiteral("Dessin"), QStringLiteral("DE"));
    const uint32_t famille = test::CreerFamilleEssai(*F.Base, TypeGenreFamilles::GF_Matieres, QStringLiteral("Pôles"));
    const uint32_t sciences = test::CreerSousFamilleEssai(*F.Base, famille, QStringLiteral("Sciences"));
    // Only Physique is classified; Dessin stays outside the family on purpose, to reach the blank
    // heading.
    ASSERT_NE(test::ClasserEssai(*F.Base, TypeGenreFamilles::GF_Matieres, physique, sciences, famille), 0u);
    RecalculerRubriquesSelection(*Table, *F.Base, int32_t(famille));
    // The key of Dessin starts with two blanks, the first standing for the missing sub-family and
    // the second being the separator. The heading of a single blank sorts before it, and both sort
    // before "Sciences".
    EXPECT_EQ(Ordre(true), (QStringList{QStringLiteral("[ ]"), QStringLiteral("  Dessin DE"),
                                        QStringLiteral("[Sciences]"), QStringLiteral("Sciences Physique PH")}));
}

TEST_F(SelectionPourMatiere, LesNonExtraitsNeDonnentPasDeRubrique)
{
    Extraits = {QStringLiteral("Anglais")};
    Matiere(QStringLiteral("Anglais"), QStringLiteral("AN"));
    Matiere(QStringLiteral("Zoologie"), QStringLiteral("ZO"));
    RecalculerRubriquesSelection(*Table, *F.Base, TriSelectionParNom);
    // Zoologie has a row in the table, but the recalculation passes over it, so no [Z] is created.
    EXPECT_EQ(Ordre(), (QStringList{QStringLiteral("[A]"), QStringLiteral("Anglais")}));
}

// The dialog with a test opener: two columns, a click unfolds a heading or toggles a subject.
class FicheSelectionMatiere : public SelectionPourMatiere
{
protected:
    // Subjects must be added before this call, since the headings are computed here from the rows
    // present. The columns are the opener's task, so the test defines them as the teacher list
    // would.
    void Ouvrir()
    {
        RecalculerRubriquesSelection(*Table, *F.Base, Tri);
        Fiche = FairePossede<TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant>(*Table, Contexte);
        for (const char* nom : {"1", "2"}) {
            Fiche->ListeSelection()->AjouterColonne(
                FairePossede<TInfoColonne>(QString::fromLatin1(nom), nom[0] == '1' ? 30 : 120));
        }
    }
    // A dialog never closed by the test's action is closed after 5 seconds, as a failure.
    void Garder()
    {
        // Must follow Ouvrir, as the timer is tied to the dialog. Qt drops the call if the dialog
        // is destroyed first, so a test that ends in time never sees the failure.
        QTimer::singleShot(5000, Fiche.get(), [this] {
            ADD_FAILURE() << "the dialog was never closed";
            Fiche->Terminer(TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::ResultatAnnule);
        });
    }

    // The host's sort, by name at first.
    int32_t Tri = TriSelectionParNom;
    // The dialog receives the address of Tri and writes the chosen sort there, which lets a test
    // read the choice back from the fixture.
    TContexteSelectionPourMatiere Contexte{F.Base, {}, {}, &Tri};
    // Declared last so that it is destroyed first: the dialog refers to the table and to Tri,
    // which must outlive it.
    Possede<TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant> Fiche;
};

TEST_F(FicheSelectionMatiere, TroisLignesOuvrentCinqLignesDeHaut)
{
    Matiere(QStringLiteral("Anglais"), QStringLiteral("AN"));
    Matiere(QStringLiteral("Biologie"), QStringLiteral("BI"));
    Ouvrir();
    int32_t hauteurListe = 0, largeurListe = 0;
    Garder();
    // Afficher blocks until the dialog closes, so the action is queued beforehand and runs once
    // the modal loop is turning. Sizes are noted inside it, while the dialog is open.
    QTimer::singleShot(0, [&] {
        hauteurListe = Fiche->ListeSelection()->height();
        largeurListe = Fiche->ListeSelection()->width();
        EXPECT_GE(Fiche->height(), Fiche->HauteurMinimale());
        test::CliquerBouton(*Fiche->BoutonAnnuler());
    });
    EXPECT_EQ(Fiche->Afficher(nullptr, nullptr, nullptr, true),
              TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::ResultatAnnule);
    // The two subjects are folded and do not count, which leaves [A] and [B].
    EXPECT_EQ(Table->NombreLignesAffichees(), 2u) << "two headings";
    // Two lines are shown, yet the height must hold five, the minimum of the dialog's dimensions.
    EXPECT_GE(hauteurListe, 5 * Fiche->ListeSelection()->RowHeights(0));
    // The columns add up to 30 + 120 = 150, below the minimum list width of 200, so it is the
    // minimum plus the scroll bar that is expected.
    EXPECT_GE(largeurListe, 200 + Fiche->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST_F(FicheSelectionMatiere, UneValidationRefuseeGardeLaFicheOuverte)
{
    Matiere(QStringLiteral("Anglais"), QStringLiteral("AN"));
    Ouvrir();
    int validations = 0;
    bool ouverteApresRefus = false;
    Garder();
    QTimer::singleShot(0, [&] {
        test::CliquerBouton(*Fiche->BoutonValider());
        // Read between the two clicks, because after the second one the dialog is closed in either
        // case.
        ouverteApresRefus = Fiche->isVisible();
        test::CliquerBouton(*Fiche->BoutonValider());
    });
    // The first call compares 1 > 1 and refuses, the second compares 2 > 1 and accepts, so the
    // count also proves that each click asked the opener once.
    const int32_t resultat = Fiche->Afficher(nullptr, nullptr, [&] { return ++validations > 1; }, false);
    EXPECT_TRUE(ouverteApresRefus);
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(resultat, TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::ResultatOk);
}

TEST_F(FicheSelectionMatiere, ChangerDeTriPlieTout)
{
    Matiere(QStringLiteral("Anglais"), QStringLiteral("AN"));
    Matiere(QStringLiteral("Allemand"), QStringLiteral("AL"));
    Matiere(QStringLiteral("Biologie"), QStringLiteral("BI"));
    Ouvrir();
    // Lines count from 1 here, so this is the heading A, whose subjects start folded and are
    // therefore unfolded.
    Table->PloyerOuDeployerRubrique(Table->NumeroDeLigne(1));
    Fiche->ActualiserNombreDeLigne();
    ASSERT_EQ(Table->NombreLignesAffichees(), 4u) << "A, its two subjects, B";
    // The codes AN, AL and BI give the same headings A and B as the names, so the drop from four
    // lines to two comes from the folding alone.
    Fiche->ChoisirTri(TriSelectionParCode);
    EXPECT_EQ(Table->NombreLignesAffichees(), 2u) << "A and B by code, folded";
    EXPECT_EQ(Tri, TriSelectionParCode);
    // Called directly, since the test never opens the menu that would fill itself.
    Fiche->RemplirMenuTri();
    EXPECT_EQ(Fiche->PopUpTri()->actions().size(), 2) << "code and name, no family of subjects";
}

TEST_F(FicheSelectionMatiere, LaCaseDExtractionMasqueMatieresEtRubriques)
{
    const uint32_t anglais = Matiere(QStringLiteral("Anglais"), QStringLiteral("AN"));
    Matiere(QStringLiteral("Biologie"), QStringLiteral("BI"));
    bool memorise = false;
    // The context is completed before Ouvrir because the dialog takes its own copy when it is
    // constructed; a later change would not reach it.
    Contexte.MatiereExtraiteEtVisible = [&](uint32_t AMatiere) { return AMatiere == anglais; };
    Contexte.MemoriserCaseExtrait = [&](bool AEtat) { memorise = AEtat; };
    Ouvrir();
    // Shown without Afficher, so no modal loop runs and the test can act on the box step by step.
    Fiche->show();
    QApplication::processEvents();
    test::CocherCase(*Fiche->CheckBoxExtrait(), true);
    EXPECT_EQ(Ordre(), (QStringList{QStringLiteral("[A]"), QStringLiteral("Anglais")}));
    // Anglais is extracted but folded, so the heading A is the only line, although Ordre above
    // lists both rows.
    EXPECT_EQ(Table->NombreLignesAffichees(), 1u);
    EXPECT_TRUE(memorise);
    test::CocherCase(*Fiche->CheckBoxExtrait(), false);
    // Clearing the box extracts Biologie again and brings back its heading; both subjects are
    // still folded.
    EXPECT_EQ(Table->NombreLignesAffichees(), 2u);
}

// A click on a row acts on the row clicked, whichever it is: a heading below the first unfolds,
// and then the subject under it is the one that changes.
TEST_F(FicheSelectionMatiere, UnClicAgitSurLaLigneCliquee)
{
    Matiere(QStringLiteral("Anglais"), QStringLiteral("AN"));
    Matiere(QStringLiteral("Biologie"), QStringLiteral("BI"));
    Ouvrir();
    QStringList cliquees;
    Garder();
    QTimer::singleShot(0, [&] {
        TSXSkinListe* liste = Fiche->ListeSelection();
        // Rows of the list count from 0, so [A] is row 0 and [B] is row 1.
        test::CliquerLigne(*liste, 1); // [B]
        // Row 2 exists only because the first click has already run the handler below, which
        // unfolds [B] and has the list count its rows again.
        test::CliquerLigne(*liste, 2); // Biologie, unfolded under it
        test::CliquerBouton(*Fiche->BoutonAnnuler());
    });
    (void)Fiche->Afficher(
        nullptr,
        [&] {
            const TypeSelecPourMatiere r = Fiche->ContenuCourant();
            cliquees << (r.NoElement == 0 ? QLatin1Char('[') + r.RangDuTri + QLatin1Char(']')
                                          : F.Base->XiMatiere()->Get(r.NoElement).Libelle);
            // The opener does the folding, not the dialog; LigneCourante gives the number of the
            // clicked row in the table, which is what the fold expects.
            if (r.NoElement == 0)
                Table->PloyerOuDeployerRubrique(Fiche->LigneCourante());
            Fiche->ActualiserNombreDeLigne();
        },
        nullptr, false);
    // A handler left on the first row, or on the row of the previous click, would give [A] or a
    // second [B] here.
    EXPECT_EQ(cliquees, (QStringList{QStringLiteral("[B]"), QStringLiteral("Biologie")}));
}

} // namespace
} // namespace orv
