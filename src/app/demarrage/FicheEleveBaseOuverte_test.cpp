// The student record and his schooling on a base the program opened: the program started on a
// copy of the reference base, a student of the test's own in a promotion of the base (made in a
// committed transaction) and selected in the students list; the display form the program
// registered for "IDENTITE" of the students tabs shows his record, its schooling tab his
// promotion, its parents tab the parents frame, and an exit date typed in the schooling dialog's assignment list is in the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/identite/MondeIdentiteEleveProgramme.h"
#include "app/mondes/scolarite/MondeScolariteEleveProgramme.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/TypesListe.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"
#include "screens/personnes/parents/FicheAffichageInfosEleveResp.h"
#include "screens/personnes/scolarite/AffichageListeAffectations.h"
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScola.h"
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScolaEdition.h"
#include "screens/personnes/scolarite/FrameListeAffectationsPromosEtudiants.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "users/parametres/InfosListes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The program's schooling world whose in-place date input answers the date the test types.
class TMondeScolariteSaisieEssai : public TMondeScolariteEleveProgramme
{
public:
    using TMondeScolariteEleveProgramme::TMondeScolariteEleveProgramme;
    TDateTime DateTapee;
    bool SaisirDateCellule(TOzMStringList*, int32_t, int32_t, TDateTime, TypeToucheDeValidation& ATouche,
                           TDateTime& ADate) override
    {
        ATouche = TypeToucheDeValidation::tvRetour;
        ADate = DateTapee;
        return true;
    }
};

// A named promotion of the base.
uint32_t PremierePromotion(TBaseXiOV& ABase)
{
    for (auto it = ABase.XiRessource()->Numeros(); it.Suivant();) {
        TypeRessource r;
        if (ABase.XiRessource()->GenreRessourceNumero(it.Courant()) == TypeGenreRessource::Classe
            && ABase.XiRessource()->TryGet(it.Courant(), r) && !r.Nom.isEmpty())
            return it.Courant();
    }
    return 0;
}

} // namespace

TEST(FicheEleveBaseOuverte, LaFicheMontreLEtudiantEtSaDateDeSortieTapeeEstEnregistree)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t promotion = PremierePromotion(ABase);
        ASSERT_NE(promotion, 0u) << "la base de référence n'a pas de promotion";
        uint32_t eleve = 0;
        uint32_t relation = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeEleve e;
            ABase.XiEleve()->InitialiserArticle(e);
            e.Nom = QStringLiteral("SCOLARITE");
            e.Prenom = QStringLiteral("Essai");
            eleve = ABase.XiEleve()->CreerCS(e);
            TypeRelationRessourceEleve r;
            ABase.XiRelationRessourceEleve()->InitialiserArticle(r);
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = promotion;
            r.NumeroEleve = eleve;
            relation = ABase.XiRelationRessourceEleve()->CreerCS(r);
            t->Commit();
        }
        ASSERT_NE(eleve, 0u);
        ASSERT_NE(relation, 0u);
        DefinirGenreListeCourant(TypeGenreListe::GL_Eleve);
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        infos.Selection = {};
        infos.NoElementSelectionne = eleve;

        QWidget ecran;
        ecran.resize(700, 600);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageInfosEleve::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageInfosEleve*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
        fiche->setGeometry(ecran.rect());
        ecran.show();
        fiche->show();
        fiche->Actualiser();
        QCoreApplication::processEvents();
        EXPECT_TRUE(fiche->PanelTitreEleveIdent->Caption().contains(QStringLiteral("SCOLARITE")))
            << fiche->PanelTitreEleveIdent->Caption().toStdString();
        EXPECT_FALSE(fiche->LabelMessageAucuneSelection->isVisible());
        test::CliquerOnglet(*fiche->OngletInfosEleve, 1);
        ASSERT_NE(fiche->InfosEleveScola(), nullptr);
        EXPECT_EQ(fiche->InfosEleveScola()->EleveAffiche(), eleve);
        EXPECT_FALSE(fiche->InfosEleveScola()->LabelPromotion->text().isEmpty());
        // The third tab hosts the program's parents tab, not the message shown without one.
        test::CliquerOnglet(*fiche->OngletInfosEleve, 2);
        QCoreApplication::processEvents();
        bool ongletParents = false;
        for (QWidget* w : fiche->findChildren<QWidget*>())
            ongletParents = ongletParents || dynamic_cast<TFicheAffichageInfosEleveResp*>(w) != nullptr;
        EXPECT_TRUE(ongletParents);
        EXPECT_FALSE(fiche->LabelSansParents && fiche->LabelSansParents->isVisible());

        TMondeIdentiteEleveProgramme identite(ABase);
        TMondeScolariteSaisieEssai monde(ABase, identite);
        const TDateTime sortie(ABase.ParametresTemps()->PremiereDate().Valeur() + 30);
        monde.DateTapee = sortie;
        {
            TFicheAffichageInfosEleveScolaEdition dialogue(monde);
            ASSERT_EQ(dialogue.Eleve(), eleve);
            ASSERT_NE(dialogue.FrameListeAffectations(), nullptr);
            ASSERT_EQ(dialogue.FrameListeAffectations()->TableAffichage().NombreLignes(), 1u);
            dialogue.FrameListeAffectations()->EditerDate(1, false);
            TypeAffichageListeAffectations ligne;
            ASSERT_TRUE(dialogue.FrameListeAffectations()->TableAffichage().GetElementDeLigne(1, ligne));
            EXPECT_FALSE(ligne.Sortie.isEmpty());
            dialogue.Enregistrer();
        }
        TypeRelationRessourceEleve apres;
        ASSERT_TRUE(ABase.XiRelationRessourceEleve()->TryGet(relation, apres));
        EXPECT_EQ(apres.DateSortie, sortie) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        cadre.reset();
    });
}
