// The parts of a promotion on a base the program opened: the program started on a copy of the
// reference base with the guest connected, a promotion of the base with a TD partition selected
// in the promotions list. The frame the registry makes under "TFicheAffichageParties" is the
// parts screen over the program's world: a TD typed on the TD list's creation line is made in
// the chosen partition, and the automatic creation of three options, launched from its button
// with every box answered Yes, puts three options in the promotion's options partition.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/parties/FicheAffichageParties.h"
#include "screens/parties/FicheCreationComposant.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The parts of a partition with that name.
uint32_t PartieDeNom(TBaseXiOV& ABase, uint32_t APartition, const QString& ANom)
{
    for (const uint32_t n : ABase.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition))
        if (ABase.XiRessource()->Get(n).Nom == ANom)
            return n;
    return 0;
}

} // namespace

TEST(PartiesBaseOuverte, TDSurLaLigneDeCreationEtOptionsParLaCreationAutomatique)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, tdCree = false, dialogue = false;
    int32_t options = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // A promotion of the base with a TD partition, selected in the promotions list. The
        // reference base's promotions have no options partition yet: the creation makes it.
        uint32_t promotion = 0, partition = 0;
        for (const uint32_t p : ABase.XiPartition()->NumerosArticles()) {
            const TypePartition article = ABase.XiPartition()->Get(p);
            if (!article.Nom.isEmpty()) {
                promotion = article.NumeroClasse;
                partition = p;
                break;
            }
        }
        ASSERT_NE(promotion, 0u) << "la base de référence n'a pas de partition de TD";
        // The promotion's row in the list: a resource relation that names it as its second end.
        uint32_t ligne = 0;
        for (const uint32_t r : ABase.XiRelationRessources()->NumerosArticles())
            if (ABase.XiRelationRessources()->Get(r).NumeroRessource2 == promotion) {
                ligne = r;
                break;
            }
        ASSERT_NE(ligne, 0u);
        InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection.AffecterValeurs({ligne});

        auto parent = FairePossede<QWidget>();
        parent->resize(1000, 700);
        QPointer<TFicheAffichageParties> fiche = dynamic_cast<TFicheAffichageParties*>(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageParties::NomClasse), parent.get()));
        ecran = fiche != nullptr;
        if (!fiche)
            return;
        fiche->setGeometry(parent->rect());
        // On show, as the program shows it, so that its rows are clicked where a user clicks them.
        fiche->show();
        parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
        fiche->ActualiserPartitions();
        // The partition's line clicked.
        const QString nomPartition = ABase.XiPartition()->Get(partition).Nom;
        for (size_t i = 0; i < fiche->Contexte().TablePartitions().size(); ++i)
            if (fiche->Contexte().TablePartitions()[i].ValeurTri == nomPartition)
                test::CliquerLigne(*fiche->ListePartition, uint32_t(i + 1));

        // A TD typed on the TD list's creation line, validated by Enter.
        TOzMStringList& grille = *fiche->ListeTD->Liste();
        QTimer sonde;
        test::RepondreSaisiesListe(sonde, {QStringLiteral("TD essai")});
        TypeToucheDeValidation touche{};
        bool continuer = false;
        const int32_t nom = grille.NumeroColonneParNom(QStringLiteral("2"));
        grille.Colonne(nom)->AppliquerProcedureEdition(nom - 1, grille.FixedRows() - 1, touche, continuer);
        tdCree = PartieDeNom(ABase, partition, QStringLiteral("TD essai")) != 0;

        // Three options by the automatic creation, launched from its button.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<TFicheCreationComposant*>(w); d && d->isVisible()) {
                    dialogue = !d->FCreationTD;
                    test::TaperDansLaZone(*d->EditNom, QStringLiteral("Option essai ##"));
                    test::TaperDansLaZone(*d->EditNombre, QStringLiteral("3"));
                    test::CliquerBouton(*d->BtnValider);
                    return;
                }
        });
        fiche->BtnCreerTDClick(false);
        const uint32_t partitionOptions = ABase.XiPartition()->NumeroArticleDeClasseEtNom(promotion, QString());
        for (const char* n : {"Option essai 01", "Option essai 02", "Option essai 03"})
            if (partitionOptions != 0 && PartieDeNom(ABase, partitionOptions, QString::fromLatin1(n)) != 0)
                ++options;
        fiche->Retirer();
        Possede<QWidget> fin(fiche.data());
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(tdCree) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogue);
    EXPECT_EQ(options, 3) << programme.Messages.join(QLatin1Char('|')).toStdString();
}
