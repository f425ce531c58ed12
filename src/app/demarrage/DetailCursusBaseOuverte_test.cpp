// The cursus detail on a base the program opened: the program started on a copy of the reference
// base with a guest connected. The frame the registry makes under "TFicheAffichageCursus" is the
// cursus detail over the program's world: for a new cursus of the published selection, a subject
// chosen in the box its creation row opens is put in the cursus and shows on its line, and hours
// typed in place in a course type's column reach the base through the subject-in-cursus service.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/CocherMatiereEssai.h"
#include "screens/testing/BoiteSelectionEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "data/acces/ServicesCursus.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/selection/SXSelec.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/choix/AffichageSelecMatieres.h"
#include "screens/cursus/choix/FrameDecoSelecMatieresDuCursus.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/EcrAffCursus.h"
#include "screens/cursus/textes/RaccourcisServiceCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

TEST(DetailCursusBaseOuverte, UneMatiereAjouteeParLeDetailEtSesHeures)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, ligne = false, heures = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // A new cursus, and a subject of the base to add to it.
        const TStatutOu<uint32_t> cree = CreerCursus(ABase, QStringLiteral("Cursus du détail"), QStringLiteral("CDD"));
        if (!cree)
            return;
        const uint32_t cursus = cree.Valeur();
        uint32_t matiere = 0;
        for (const uint32_t m : ABase.XiMatiere()->FIndexParLibelleEtCodeMatiere->NumerosArticles())
            if (m != ABase.XiMatiere()->FNumeroArticleVide) {
                matiere = m;
                break;
            }
        const std::vector<uint32_t> types = ABase.XiTypologieCours()->NumerosArticlesSaufTypologieAucun();
        if (!matiere || types.empty())
            return;
        InfosListes()[size_t(TypeGenreListe::GL_Cursus)].Selection.AffecterValeurs({cursus});

        auto parent = FairePossede<QWidget>();
        parent->resize(1000, 700);
        QPointer<TFicheAffichageCursus> detail = dynamic_cast<TFicheAffichageCursus*>(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageCursus::NomClasse), parent.get()));
        ecran = detail != nullptr;
        if (!detail)
            return;
        detail->AfficherDansParent(parent.get());
        parent->show();
        detail->resize(900, 500);
        detail->ActualiserDetail();
        // The box the creation row's click opens: switched to the subjects, the subject ticked
        // by clicks, then validated.
        bool boite = false;
        QObject garde;
        test::QuandLaBoiteDeSelectionSAffiche(garde, [&](TSXSelec& ABoite) {
            auto* frame = dynamic_cast<TFrameDecoSelecMatieresDuCursus*>(ABoite.ControleParallele());
            if (!frame) {
                ADD_FAILURE() << "the box is not the subjects' one";
                return;
            }
            boite = true;
            test::ChoisirDansLaListe(*frame->CBSelectionPourCursus, 1);
            EXPECT_EQ(frame->CBSelectionPourCursus->currentIndex(), 1);
            test::CocherMatiereDansLaBoite(ABoite, frame->Matieres(), matiere);
            test::CliquerBouton(*ABoite.BoutonValider());
        });
        // The subject's cell of the creation row; the inputs the walk opens after the box are left.
        TOzMStringList& creation = *detail->ListeDetail()->Liste();
        {
            test::TSaisiesAuClavier suite;
            test::CliquerLigneDeCreation(
                *detail->ListeDetail(), creation.PositionAfficheeColonne(creation.NumeroColonneParNom(QStringLiteral("Matiere"))) - 1);
        }
        const uint32_t entree =
            ABase.XiMatiereCursus()->NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportCursus, cursus, matiere);
        EXPECT_TRUE(boite);
        if (!entree)
            return;
        detail->ActualiserDetail();
        const TypeAffichageDetailCursus* L = detail->Table().GetElementDeLigne(1);
        ligne = detail->Table().NombreLignes() == 1 && L && L->NumeroMatiere == matiere
                && L->NumerosMatiereCursus == std::vector<uint32_t>{entree};

        // 1 h 30 typed in the first course type's column, validated by Enter.
        TOzMStringList& grille = *detail->ListeDetail()->Liste();
        const QString nom = QString::number(ABase.XiTypologieCours()->Get(types.front()).Ident);
        const int32_t numero = grille.NumeroColonneParNom(nom);
        if (numero < 1)
            return;
        bool editeurOuvert = false;
        {
            // The cell double-clicked opens its editor; the inputs the walk opens after it are left.
            test::TSaisiesAuClavier saisies;
            saisies.Taper(QStringLiteral("1h30"), [&editeurOuvert] { editeurOuvert = true; });
            test::DoubleCliquerCellule(*detail->ListeDetail(), grille.PositionAfficheeColonne(numero) - 1, 1);
        }
        const uint32_t apport = ABase.XiApportCursus()->NumeroArticleDeMatiereCursusEtType(entree, types.front());
        heures = apport != 0 && ABase.XiApportCursus()->Get(apport).QuotiteMatiere == 150;
        EXPECT_TRUE(editeurOuvert);
        if (apport != 0) {
            EXPECT_EQ(ABase.XiApportCursus()->Get(apport).QuotiteMatiere, 150);
        }
        detail->Retirer();
        Possede<QWidget> fin(detail.data());
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(ligne);
    EXPECT_TRUE(heures) << programme.Messages.join(QLatin1Char('|')).toStdString();
}
