// Reference pictures (the committed PNGs under references/): a selection box with check marks,
// two title lines and its sort line; a transfer control; multi-lists of three sections; each in
// the test skin. ORV_REFERENCES=ecrire writes them again for review.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"

#include <QApplication>

namespace orv {

namespace {

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

// Writes a cell's text on white (titles on the fixed colour).
void EcrireCellule(TOzMStringList* AListe, const QRect& ARect, const QString& ATexte, bool ATitre)
{
    // Without a canvas there is nothing to draw on, and the cell is skipped.
    TCanevas* c = AListe->Canevas();
    if (!c)
        return;
    c->CouleurPinceau = ATitre ? AListe->FixedColor : 0x00FFFFFF;
    c->CouleurPolice = 0;
    DessinerTexteCelluleAvecMarges(*c, ARect, 2, ATitre ? DT_CENTER | DT_SINGLELINE : DT_SINGLELINE, ATexte, 2);
}

// Two columns of a class list under a global title and the column titles.
class TContenuClasses : public test::TContenuEssai
{
public:
    TContenuClasses() : TContenuEssai({"6e A", "6e B", "5e A", "4e C", "3e A"})
    {
        Coches = {0, 3};
    }
    // Negative rows are the titles: -2 the global title, written in the first column only, -1 the
    // column titles. From row 0 on come the items, with a made-up headcount that depends on the
    // row alone, 24 for "6e A" up to 28 for "3e A", so that the picture stays the same from run to
    // run.
    QString GetTexte(TSXSelec*, int32_t ACol, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t) override
    {
        if (ARow == -2)
            return ACol == 0 ? QStringLiteral("Classes") : QString();
        if (ARow == -1)
            return ACol == 0 ? QStringLiteral("Nom") : QStringLiteral("Effectif");
        return ACol == 0 ? Textes[ARow] : QString::number(24 + ARow);
    }
};

// Loads the skin anew for each test; a failed load stops the test before its body. As a fixture
// member, the skin outlives the widgets that the test bodies create and point at it.
class ReferencesSelection : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::ChargerSkinEssai(FSkin)); }
    TSXbsSkinData FSkin;
};

} // namespace

TEST_F(ReferencesSelection, BoiteAvecCochesTitresEtTri)
{
    QWidget fenetre;
    fenetre.setGeometry(40, 40, 200, 80);
    fenetre.show();
    // The box is placed in screen coordinates, hence the mapping from the window, which must have
    // its position first.
    TSXSelec boite(nullptr, QRect(fenetre.mapToGlobal(QPoint(20, 20)), QSize(90, 24)), &FSkin, QStringLiteral("Classes"));
    // Two heights for the two title lines, rows -2 and -1 of the content.
    boite.SetTaillesLignesTitre({1.5, 1});
    boite.SetLargeursColonnes({200, 100});
    boite.SetLargeur(180, true);
    boite.SetLibellesTris({"Niveau", "Nom"}, 0);
    TContenuClasses contenu;
    QImage image;
    // Prepared before ExecuterSaisie, since the box must be grabbed while it is open. The picture
    // goes to a local outside the lambda and is compared once the box has been cancelled.
    test::Pendant(&boite, [&](TSXSelec* B) {
        B->BasculerItem(1);
        B->BasculerItem(3);
        // Lets the pending repaints happen, so that the grab shows the toggled items.
        QApplication::processEvents();
        image = B->grab().toImage();
        B->Annuler();
    });
    boite.ExecuterSaisie(&contenu, {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecAvecCheck,
                                    TypeOptionSelec::cSelecAvecTri});
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferences, QStringLiteral("selection_coches")));
}

TEST_F(ReferencesSelection, Transfert)
{
    TSXSkinTransfert transfert;
    for (TSXSkinListe* liste : {transfert.FenetreOrigine(), transfert.FenetreDestination()}) {
        auto colonne = liste->Liste()->CreerColonne(QStringLiteral("Colonne"), 100);
        // Captured by value in the painters below, which run long after this loop variable is
        // gone.
        const bool origine = liste == transfert.FenetreOrigine();
        colonne->ProcedureDrawCellTitre = [origine](TOzMStringList* L, int32_t, int32_t, QRect& R, TListOzMDrawState) {
            EcrireCellule(L, R, origine ? QStringLiteral("Disponibles") : QStringLiteral("Affichées"), true);
        };
        colonne->ProcedureDrawCell = [&transfert, origine](TOzMStringList* L, int32_t, int32_t ARow, QRect& R,
                                                           TListOzMDrawState) {
            // Row 0 is the title, so row 1 shows element 0. The count is read at each painting,
            // because elements are added only later, and rows past the end stay blank.
            const int32_t i = ARow - 1;
            const int32_t n = origine ? transfert.EnsembleOrigine.Count() : transfert.ListeDeDestination.Count();
            if (i < n)
                EcrireCellule(L, R, QStringLiteral("Colonne %1")
                                        .arg(origine ? transfert.EnsembleOrigine[i] : transfert.ListeDeDestination[i]),
                              false);
        };
        liste->AjouterColonne(std::move(colonne));
    }
    for (uint32_t e : {1u, 2u, 4u, 6u})
        transfert.AjouterElement(e, TypeListeSelection::Origine, false);
    // Given out of numerical order, unlike the origin's elements.
    for (uint32_t e : {5u, 3u})
        transfert.AjouterElement(e, TypeListeSelection::Destination, false);
    transfert.SetSXSkinData(&FSkin);
    transfert.FenetreOrigine()->SetSXSkinData(&FSkin);
    transfert.FenetreDestination()->SetSXSkinData(&FSkin);
    transfert.resize(360, 180);
    transfert.show();
    transfert.Actualiser();
    transfert.FenetreDestination()->AjouterSelection(2);
    // The test calls the selection callback itself, with the list as its own sender, so that the
    // control handles the selection before the picture is taken.
    transfert.FenetreDestination()->SurSelection(transfert.FenetreDestination());
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(transfert.grab().toImage(), DossierReferences, QStringLiteral("transfert")));
}

TEST_F(ReferencesSelection, MultiListesTroisSections)
{
    TSXMultiListes panneau;
    panneau.SetListCount(3);
    panneau.SupprimerColonnes();
    const char* const sections[] = {"Enseignants", "Classes", "Salles"};
    const QStringList noms[] = {{"M. Durand", "Mme Petit"}, {"6e A", "6e B", "5e C", "4e A"}, {"Salle 12"}};
    // One painter serves the three lists and both columns. IndexOf counts from 1, hence the n - 1;
    // row 0 holds the section's title, in the first column only, and row 1 the first name. Rows
    // beyond the names are left unpainted by this function.
    auto dessiner = [&](TOzMStringList* L, int32_t ACol, int32_t ARow, QRect& R, TListOzMDrawState) {
        const int32_t n = panneau.IndexOf(L);
        if (ARow == 0)
            EcrireCellule(L, R, ACol == 0 ? QString::fromLatin1(sections[n - 1]) : QString(), true);
        else if (ARow - 1 < noms[n - 1].size())
            EcrireCellule(L, R, ACol == 0 ? noms[n - 1][ARow - 1] : QStringLiteral("1 h"), false);
    };
    // The lists allow creation: their title row is drawn as the creation row.
    panneau.DefinirColonne(QStringLiteral("Nom"), 150, dessiner, dessiner, dessiner);
    // The same painter is given for each of the three drawing callbacks, so a title row looks the
    // same whichever of them draws it.
    panneau.DefinirColonne(QStringLiteral("Durée"), 60, dessiner, dessiner, dessiner);
    panneau.SetSXSkinData(&FSkin);
    for (int32_t i = 1; i <= 3; ++i)
        panneau.Liste(i)->SetSXSkinData(&FSkin);
    // Height for eight rows, each with one extra pixel. The sections ask for 3 + 5 + 2 = 10 rows
    // in all, more than that height holds.
    panneau.resize(240, 8 * (panneau.DefaultRowHeight() + 1));
    // One row more than the names, for the section's title in row 0.
    for (int32_t i = 1; i <= 3; ++i)
        panneau.DefinirNombreLignes(i, int32_t(noms[i - 1].size()) + 1);
    panneau.show();
    // Row 2 of the second list is "6e B", as row 0 is the title.
    panneau.Liste(2)->AjouterSelection(2);
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(panneau.grab().toImage(), DossierReferences, QStringLiteral("multilistes")));
}

} // namespace orv
