// The content reduction on a base the program opened: the general display page shows the
// reduction frame over the user's visibility preferences and the users base; a row clicked twice
// gives its mark back; the filtering switched in the frame reaches the lists only when the page
// goes, the courses' visualisable flag then computed again (a course of a hidden subject in a
// hidden room is hidden with filtering on, shown with it off).

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "runtime/testing/ApplicationEssai.h"
#include "screens/preferences/AffPreferenceVisibilite.h"
#include "screens/preferences/FicheParametrePreferencesGeneralesAffichage.h"
#include "screens/preferences/FicheReductionListe.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"
#include "values/testing/DomaineEssai.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

bool CoursVisualisableReduction(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    return ABase.XiCours()->TryGet(ACours, c) && c.EstVisualisable;
}

// The general display page as the preferences window makes it, with its reduction frame.
Possede<TFicheParametrePreferencesGeneralesAffichage> PageAffichageReduction(QWidget& AFenetre)
{
    return Possede<TFicheParametrePreferencesGeneralesAffichage>(
        dynamic_cast<TFicheParametrePreferencesGeneralesAffichage*>(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheParametrePreferencesGeneralesAffichage::NomClasse), &AFenetre)));
}

// The number in the users base of a row's group or user.
uint32_t NumeroDeLigneReduction(const TypeAffPreferenceVisibilite& ALigne)
{
    if (ALigne.Genre == TypeGenreAdministre::Grp)
        return DonnerTableGroupesUtilisateurs() ? DonnerTableGroupesUtilisateurs()->IdentEnNumero(ALigne.Ident) : 0;
    return DonnerTableUtilisateurs() ? DonnerTableUtilisateurs()->IdentEnNumero(ALigne.Ident) : 0;
}

} // namespace

TEST(ReductionListeBaseOuverte, LeFiltrageChoisiAtteintLesListesQuandLaPageSeFerme)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        ASSERT_TRUE(net && net->Visibilites() && net->ParametresUtilisateur());
        TParametresUtilisateur& parametres = *net->ParametresUtilisateur();
        parametres.SetFiltrageDonneesActif(false);

        // A course of a hidden subject in a hidden room, made while filtering is off: shown.
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Réduction matière masquée"), QStringLiteral("RMM"));
        const uint32_t salle = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Réduction salle masquée"));
        t->Commit();
        TVisibiliteElements* matieres = TableVisibiliteElements(*net, TypeElementVisible::Matiere);
        ASSERT_NE(matieres, nullptr);
        EXPECT_TRUE(matieres->ModifierVisibilite(matiere, false));
        EXPECT_TRUE(net->Visibilites()->ModifierVisibilite(TypeArticleVisible::Ressource, salle, false));
        t = ANet.CreerTransaction(false);
        TypeCours c;
        ABase.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.NumeroMatiere = matiere;
        c.Duree = 1;
        c.DomaineCours = test::Intervalle(1, 10);
        c.DomainePotentiel = test::Intervalle(1, 10);
        c.NombreSemaines = 10;
        c.EstVisualisable = true;
        const uint32_t cours = ABase.XiCours()->CreerCS(c);
        TypeRelationCours relation;
        ABase.XiRelationCours()->InitialiserArticle(relation);
        relation.NumeroCours = cours;
        relation.NumeroRessource = salle;
        relation.Genre = TypeGenreRessource::Salle;
        relation.DomaineRelation = test::Intervalle(1, 10);
        (void)ABase.XiRelationCours()->CreerCS(relation);
        t->Commit();
        ASSERT_TRUE(CoursVisualisableReduction(ABase, cours));

        QWidget fenetre;
        for (const bool filtrage : {true, false}) {
            SCOPED_TRACE(filtrage ? "filtering on" : "filtering off");
            auto page = PageAffichageReduction(fenetre);
            ASSERT_NE(page, nullptr);
            TFicheReductionListe* reduction = page->ReductionListe;
            ASSERT_NE(reduction, nullptr) << "the page shows no reduction frame";
            // The page on show, its radio button clicked as a user chooses.
            fenetre.resize(page->size().expandedTo(QSize(800, 600)));
            fenetre.show();
            page->show();
            QApplication::processEvents();
            test::CocherCase(*(filtrage ? reduction->CBAfficherSeulement : reduction->CBAfficherTout), true);
            EXPECT_EQ(parametres.FiltrageDonneesActif(), filtrage);
            // The lists keep what they showed while the page is open.
            EXPECT_EQ(CoursVisualisableReduction(ABase, cours), filtrage);
            page.reset();
            EXPECT_EQ(CoursVisualisableReduction(ABase, cours), !filtrage);
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
}

TEST(ReductionListeBaseOuverte, UneLigneCliqueeDeuxFoisRetrouveSaMarque)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        ASSERT_TRUE(net && net->Visibilites());
        TPreferencesVisibilite& preferences = net->Visibilites()->Preferences;
        QWidget fenetre;
        auto page = PageAffichageReduction(fenetre);
        ASSERT_NE(page, nullptr);
        TFicheReductionListe* reduction = page->ReductionListe;
        ASSERT_NE(reduction, nullptr);
        // Every row is a group or user of the users base with a preference record.
        ASSERT_GE(reduction->Table().Nombre(), 1u) << "no group nor user of interest listed";
        for (const TypeAffPreferenceVisibilite& ligne : reduction->Table().Lignes()) {
            const std::optional<bool> interet = preferences.Preference(ligne.Genre, NumeroDeLigneReduction(ligne));
            ASSERT_TRUE(interet.has_value()) << ligne.Nom.toStdString();
            EXPECT_EQ(*interet, ligne.EstInteressant) << ligne.Nom.toStdString();
        }
        const TypeAffPreferenceVisibilite premiere = reduction->Table().Lignes().front();
        const uint32_t numero = NumeroDeLigneReduction(premiere);
        reduction->ListeGroupesUtilisateursSurSelection(0);
        EXPECT_EQ(preferences.Preference(premiere.Genre, numero), std::optional<bool>(!premiere.EstInteressant));
        reduction->ListeGroupesUtilisateursSurSelection(0);
        EXPECT_EQ(preferences.Preference(premiere.Genre, numero), std::optional<bool>(premiere.EstInteressant));
        EXPECT_EQ(reduction->Table().Lignes().front().EstPersonalise, premiere.EstPersonalise);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
}
