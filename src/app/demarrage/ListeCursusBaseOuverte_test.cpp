// The cursus list on a base the program opened: the program started on a copy of the reference
// base with the supervisor connected. The frame the registry makes under "TFicheListeCursus" is the
// cursus list over the program's world: a name typed in the creation row makes a cursus in the
// base, shown and selected in the list, and the menus' deletion of the selection, confirmed,
// takes it out of the base and of the list. The owner cell of the new cursus opens the owner
// dialog, where the supervisor, an administrator, clicks another user in the owner list and
// that choice reaches the base; its family cell opens the family chooser.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/AutreProprietaireEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"
#include "app/testing/UtilisateurModifiantEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cursus/Cursus.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/listes/InfoColonneOVListeCursus.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/parametres/familles/FicheChoixFamille.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

template <class T>
T* FicheCursusOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// The list's column of that name and its place among the shown columns (from 0).
TInfoColonneOVListeCursus* ColonneCursusEssai(TOzMStringList& AGrille, const char* ANom, int32_t& ACol)
{
    ACol = -1;
    for (int32_t p = 1; p <= AGrille.ColCount(); ++p)
        if (AGrille.NomColonneAffichee(p) == QLatin1String(ANom))
            ACol = p - 1;
    return dynamic_cast<TInfoColonneOVListeCursus*>(AGrille.Colonne(AGrille.NumeroColonneParNom(QString::fromLatin1(ANom))));
}

} // namespace

TEST(ListeCursusBaseOuverte, CreeParLaLigneDeCreationEtSupprimeApresConfirmation)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Only an administrator of the profile may hand the cursus to another user.
    programme.Login = QStringLiteral("ZIR");
    bool ecran = false, listeCourante = false, creeDansLaBase = false, montre = false, supprime = false,
         horsDeLaListe = false;
    bool dialogueProprio = false, listeOuverte = false, choixFamille = false;
    uint32_t proprietaireAvant = 0, proprietaireApres = 0, copieChoisie = 0;
    QString choisi;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto parent = FairePossede<QWidget>();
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

        // The owner cell of the new cursus: the owner dialog, another user chosen and validated.
        const int32_t ligne = int32_t(liste->TableAffichage()->RangDuNumero(cree)) + grille.FixedRows() - 1;
        TypeCursus avant;
        (void)ABase.XiCursus()->TryGet(cree, avant);
        proprietaireAvant = avant.Proprietaire;
        int32_t colProprio = -1, colFamille = -1;
        TInfoColonneOVListeCursus* proprio = ColonneCursusEssai(grille, "ColCursusProprietaire", colProprio);
        TInfoColonneOVListeCursus* familles = ColonneCursusEssai(grille, "ColCursusFamille", colFamille);
        QObject garde;
        if (proprio) {
            ASSERT_NE(test::AjouterUtilisateurModifiantEssai(ABase, QStringLiteral("Second modifiant des cursus")), 0u)
                << "the second user was not added to the program's users file";
            QTimer::singleShot(20, &garde, [&] {
                TFicheProprio* f = FicheCursusOuverte<TFicheProprio>();
                dialogueProprio = f != nullptr;
                if (!f)
                    return;
                choisi = test::DonnerAutreProprietaire(*f, listeOuverte);
            });
            proprio->AppliquerProcedureEdition(colProprio, ligne, touche, continuer);
            TypeCursus apres;
            if (ABase.XiCursus()->TryGet(cree, apres))
                proprietaireApres = apres.Proprietaire;
            copieChoisie = choisi.isEmpty() ? 0 : ABase.XiCopieUtilisateur()->GetCopieUtilisateurDeNom(choisi);
        }
        // The family cell: the family chooser over the selected cursus, closed unchanged.
        if (familles) {
            QTimer::singleShot(20, &garde, [&] {
                TFicheChoixFamille* f = FicheCursusOuverte<TFicheChoixFamille>();
                choixFamille = f != nullptr;
                if (f)
                    test::CliquerBouton(*f->BtnAnnuler());
            });
            familles->AppliquerProcedureEdition(colFamille, ligne, touche, continuer);
        }

        // The menus' deletion of the selection, confirmed (the boxes answer Yes).
        SupprimerCursusSelectionnes(ABase, [&] { liste->ActualiserListe(); });
        supprime = !ABase.XiCursus()->Existe(cree);
        horsDeLaListe = liste->TableAffichage()->RangDuNumero(cree) == 0;
        liste->Retirer();
        Possede<QWidget> fin(liste.data());
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(listeCourante);
    EXPECT_TRUE(creeDansLaBase) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(montre);
    EXPECT_TRUE(supprime) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(horsDeLaListe);
    EXPECT_TRUE(dialogueProprio);
    EXPECT_TRUE(listeOuverte) << "the owner list is closed to the administrator";
    EXPECT_FALSE(choisi.isEmpty()) << "the dialog offers another user";
    EXPECT_NE(proprietaireApres, proprietaireAvant) << "the owner chosen reaches the base";
    EXPECT_EQ(proprietaireApres, copieChoisie) << "the cursus goes to another user than the one clicked";
    EXPECT_TRUE(choixFamille);
}
