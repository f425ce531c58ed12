// The cursus list on a base the program opened: the program started on a copy of the reference
// base with a guest connected. The frame the registry makes under "TFicheListeCursus" is the
// cursus list over the program's world: a name typed in the creation row makes a cursus in the
// base, shown and selected in the list, and the menus' deletion of the selection, confirmed,
// takes it out of the base and of the list.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cursus/Cursus.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/listes/InfoColonneOVListeCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

TEST(ListeCursusBaseOuverte, CreeParLaLigneDeCreationEtSupprimeApresConfirmation)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, listeCourante = false, creeDansLaBase = false, montre = false, supprime = false,
         horsDeLaListe = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto parent = std::make_unique<QWidget>();
        parent->resize(1000, 700);
        QPointer<TFicheListeCursus> liste = dynamic_cast<TFicheListeCursus*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheListeCursus::NomClasse), parent.get()));
        ecran = liste != nullptr;
        if (!liste)
            return;
        liste->AfficherDansParent(parent.get());
        QRect r(0, 0, 1000, 700);
        liste->RetaillerAffichage(nullptr, r);
        liste->ActualiserListe();
        listeCourante = GenreListeCourante() == TypeGenreListe::GL_Cursus;

        // The name typed in the creation row, validated by Enter.
        TOzMStringList& grille = *liste->Liste()->Liste();
        auto* colonne = dynamic_cast<TInfoColonneOVListeCursus*>(
            grille.Colonne(grille.NumeroColonneParNom(QStringLiteral("ColCursusLibelle"))));
        if (!colonne)
            return;
        int32_t col = -1;
        for (int32_t p = 1; p <= grille.ColCount(); ++p)
            if (grille.NomColonneAffichee(p) == QLatin1String("ColCursusLibelle"))
                col = p - 1;
        QTimer sonde;
        test::RepondreSaisiesListe(sonde, {QStringLiteral("Cursus d'essai")});
        TypeToucheDeValidation touche{};
        bool continuer = false;
        colonne->AppliquerProcedureEdition(col, grille.FixedRows() - 1, touche, continuer);
        const uint32_t cree = NumeroCursusDeLibelleEtCode(ABase, QStringLiteral("Cursus d'essai"), QString());
        creeDansLaBase = cree != 0;
        montre = cree != 0 && liste->TableAffichage()->RangDuNumero(cree) != 0
                 && InfosListes()[size_t(TypeGenreListe::GL_Cursus)].Selection.CopierVersTableau()
                        == std::vector<uint32_t>{cree};
        if (!cree)
            return;
        // The menus' deletion of the selection, confirmed (the boxes answer Yes).
        SupprimerCursusSelectionnes([&] { liste->ActualiserListe(); });
        supprime = !ABase.XiCursus()->Existe(cree);
        horsDeLaListe = liste->TableAffichage()->RangDuNumero(cree) == 0;
        liste->Retirer();
        std::unique_ptr<QWidget> fin(liste.data());
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(listeCourante);
    EXPECT_TRUE(creeDansLaBase) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(montre);
    EXPECT_TRUE(supprime) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(horsDeLaListe);
}
