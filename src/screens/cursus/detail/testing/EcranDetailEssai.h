#pragma once
// For tests only: what the screen tests of both curriculum detail frames share over the small
// curriculum (TBaseDetailCursusEssai): the kind's frame (TFiche) made over its scripted world
// (TMonde) with the records it shows, its list and the rows of the lines, a selection of lines as
// the list reports it, a command of the context menu by its key, the in-place edit of a column,
// and the checks both frames make of the used-types box and of the key button's column dialog.
//
//   class EcranDetailModule : public ::testing::Test,
//                             public test::TEcranDetailEssai<TFicheAffichageModule, test::TMondeDetailModuleEssai>
//   { ... };
//   Construire({algebre}, 700, 300);
//   Selectionner({Row(1)});
//   ASSERT_NE(Commande(u"EcrAffModuleEnleverLesMatieres"), nullptr);
//
// Threads: one thread, the test's.

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/detail/EntreeMenuDetail.h"
#include "screens/cursus/detail/testing/BaseDetailCursusEssai.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orv::test {

template <class TFiche, class TMonde>
class TEcranDetailEssai : public TBaseDetailCursusEssai
{
protected:
    // The frame over these records, shown at that size (its detail not read yet).
    void Construire(std::vector<uint32_t> ASelection, int ALargeur, int AHauteur)
    {
        Monde.Selection = std::move(ASelection);
        Fiche.reset(TImplFrameAffichage::Construire<TFiche>(nullptr, Monde));
        Fiche->resize(ALargeur, AHauteur);
        Fiche->show();
    }
    TSXSkinListe& Liste() const { return *Fiche->ListeDetail(); }
    // The list's row of the line of that rank (from 1).
    int32_t Row(int32_t ARang) const { return Liste().FixedRows() + ARang - 1; }
    // The list selects these rows and tells the frame.
    void Selectionner(std::initializer_list<int32_t> ARangs)
    {
        Liste().DeselectionnerLignes();
        for (const int32_t r : ARangs)
            Liste().AjouterSelection(uint32_t(r));
        Fiche->ListeSurSelection();
    }
    // The menu's command of that key as the menu stands now; null when it offers none.
    const TEntreeMenuDetail* Commande(const char16_t* ACle)
    {
        Menu = Fiche->EntreesMenu();
        for (const TEntreeMenuDetail& e : Menu)
            if (e.Cle && QStringView(e.Cle) == QStringView(ACle))
                return &e;
        return nullptr;
    }

    // Applies the in-place edit of the list's column of that number on the line of that rank (0:
    // the creation row), validated by Return; whether the edit goes on to the next line.
    bool EditerColonne(int32_t ANumero, int32_t ARang)
    {
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = false;
        Liste().Liste()->Colonne(ANumero)->AppliquerProcedureEdition(Liste().Liste()->PositionAfficheeColonne(ANumero) - 1,
                                                                     ARang == 0 ? 1 : Row(ARang), touche, continuer);
        return continuer;
    }
    // The used-types box ticked by a click: the world is told, the column of the used type
    // (AUtilise) stays, that of the unused one (AInutilise) is hidden and listed as hidden.
    void CocherTypesUtilises(const QString& AUtilise, const QString& AInutilise)
    {
        TOzMStringList& grille = *Liste().Liste();
        test::CocherCase(*Fiche->CBUniquementTypesUtilises(), true);
        EXPECT_TRUE(Monde.TypesUtilises);
        EXPECT_TRUE(grille.ColonneAfficheeParNom(AUtilise));
        EXPECT_FALSE(grille.ColonneAfficheeParNom(AInutilise));
        EXPECT_EQ(Fiche->NomsColonnesCachees(), std::vector<QString>{AInutilise});
    }
    // The key button's column dialog once the user made Matiere 150 wide and put ECTS first:
    // cancelled, nothing changes; with the default widths asked for, Matiere is 200 wide again
    // and ECTS stays first.
    void VerifierDialogueAnnuleEtLargeursParDefaut()
    {
        Monde.ChoixColonnes = nullptr;
        Monde.LargeursParDefaut = true;
        CliquerCle(Liste());
        EXPECT_EQ(Liste().Liste()->LargeurColonneParNom(QStringLiteral("Matiere")), 150);
        Monde.ChoixColonnes = [](TColonnes&) { return true; };
        CliquerCle(Liste());
        EXPECT_EQ(Liste().Liste()->LargeurColonneParNom(QStringLiteral("Matiere")), 200);
        EXPECT_EQ(Liste().Liste()->NomColonneAffichee(1), QStringLiteral("ECTS"));
    }

    TTraductionsEssai Traductions;
    TMonde Monde{*F.Base, P};
    Possede<TFiche> Fiche;
    std::vector<TEntreeMenuDetail> Menu;
};

} // namespace orv::test
