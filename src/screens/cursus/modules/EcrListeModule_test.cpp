// The module list screen and its columns, offscreen on the real list control, over a small base
// with a recording world and a module service of the test: rights and consultation, a refused
// creation and rename, headings folded by a click, a module under two headings published once,
// grouping without family, deletion only beside the detail frame, the look of a grouped list.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "screens/cursus/modules/InfoColonneOVListeModule.h"
#include "screens/cursus/modules/MondeListeModules.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "screens/cursus/listes/testing/MondeListeCursusModulesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <map>
#include <memory>
#include <set>

namespace orv {
namespace {

using Col = TypeColonneModule;

// The module service of the test: a module is one name and one code (a second one is refused, as
// the base's unique index would); "Pris" cannot be a name.
class TServiceModuleEcranEssai : public TObjetInterfacable, public virtual IServiceModule
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceModule)
    explicit TServiceModuleEcranEssai(TBaseXiOV& ABase) : FBase(ABase) {}
    void Creer(const QString& ALibelle, uint32_t& ANumero) override
    {
        if (TrouverModuleParLibelleEtCode(FBase, ALibelle, QString()) != 0)
            throw Exception(QStringLiteral("Ce module existe déjà"));
        TypeModule m;
        FBase.XiModule()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        ANumero = FBase.XiModule()->CreerCS(m);
    }
    void ModifierLibelle(uint32_t ANumero, const QString& ALibelle) override
    {
        if (ALibelle == QStringLiteral("Pris"))
            throw Exception(QStringLiteral("Ce nom est déjà pris"));
        TypeModule m = FBase.XiModule()->Get(ANumero);
        m.Libelle = ALibelle;
        FBase.XiModule()->ModifierCS(ANumero, m);
    }
    void ModifierCode(uint32_t ANumero, const QString& ACode) override
    {
        TypeModule m = FBase.XiModule()->Get(ANumero);
        m.Code = ACode;
        FBase.XiModule()->ModifierCS(ANumero, m);
    }
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros&, TTableauNumeros&, TypeOptionOperationTableau) override
    {
        return {};
    }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros&, TypeOptionOperationTableau) override { return {}; }

private:
    TBaseXiOV& FBase;
};

class TMondeListeModulesEssai
    : public test::TMondeListeCursusModulesEssai<IMondeListeModules, TGenreListeModules, TypeGenreFamilles::GF_Modules>
{
public:
    TMondeListeModulesEssai() { JournaliserSaisies = true; }
    void RenseignerContexteTable(TContexteAffichageListeModule& AContexte) override
    {
        TMondeListeCursusModulesEssai::RenseignerContexteTable(AContexte);
        AContexte.ModuleVisibleSelonFiltrage = [](uint32_t) { return true; };
        AContexte.Visible = [this](uint32_t N) { return Visibles.count(N) != 0; };
    }
    TEnsembleColonnesLignes ColonnesVisibles() override
    {
        return {Col::ColModuleCode, Col::ColModuleLibelle, Col::ColModuleFamille, Col::ColModuleDuree,
                Col::ColModuleVisible};
    }
};

class ListeModulesEcran : public ::testing::Test,
                          public test::TListeCursusModulesEcranEssai<TGenreListeModules, TFicheListeModules,
                                                                     TMondeListeModulesEssai, IServiceModule,
                                                                     TServiceModuleEcranEssai>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Preparer());
        Algebre = Module(QStringLiteral("Algèbre"));
        Optique = Module(QStringLiteral("Optique"));
    }
    uint32_t Module(const QString& ALibelle)
    {
        TypeModule m;
        M.F.Base->XiModule()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        const uint32_t n = M.F.Base->XiModule()->CreerCS(m);
        M.P.MarquerExtrait(TypeEnsembleExtraits::Modules, n, true);
        return n;
    }
    TFicheListeModules* Creer() { return TEcranListeCursusModulesEssai::Creer(M, 700, 400); }
    // The lines of those modules clicked on their names in the screen on show, the first alone
    // and the others with Ctrl, as a user selects them.
    void CliquerModules(const std::vector<uint32_t>& ANumeros)
    {
        Ecran->show();
        test::CliquerLignesDesNumeros(*Ecran->Liste(), Table(), ANumeros, Colonne(Col::ColModuleLibelle));
    }
    void Grouper()
    {
        M.FamillesDuMonde = {{7, 7, QStringLiteral("Domaines")}};
        M.IdentFamille = 7;
        M.Cumul = true;
    }

    uint32_t Algebre = 0, Optique = 0;
};

// Rights and session access as a table: the eye cells always switch, the other cells open no
// editor in consultation, where there is no creation row either.
TEST_F(ListeModulesEcran, DroitsEtConsultation)
{
    const struct
    {
        const char* nom;
        TypeAcces acces;
        bool creation, modification, suppression;
        int32_t lignesFixes;
        bool cree, modifieLeNom, supprime;
    } cas[] = {
        {"all rights", TypeAcces::Modification, true, true, true, 2, true, true, true},
        {"no creation", TypeAcces::Modification, false, true, true, 2, false, true, true},
        {"no modification", TypeAcces::Modification, true, false, true, 2, true, false, true},
        {"no deletion", TypeAcces::Modification, true, true, false, 2, true, true, false},
        {"consultation", TypeAcces::Consultation, true, true, true, 1, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        M.AccesSession = c.acces;
        M.Creation = c.creation;
        M.Modification = c.modification;
        M.Suppression = c.suppression;
        M.Journal.clear();
        M.Visibles.clear();
        Creer();
        EXPECT_EQ(Grille().FixedRows(), c.lignesFixes);
        EXPECT_EQ(Ecran->ListeSurRequeteCreation(), c.cree);
        for (Col col : {Col::ColModuleCode, Col::ColModuleLibelle, Col::ColModuleFamille})
            EXPECT_EQ(Ecran->ListeSurRequeteModification(Colonne(col), Ligne(Algebre)), c.modifieLeNom)
                << NomColonneModule(col);
        EXPECT_TRUE(Ecran->ListeSurRequeteModification(Colonne(Col::ColModuleVisible), Ligne(Algebre)));
        Editer(Col::ColModuleVisible, Ligne(Algebre));
        EXPECT_EQ(M.Visibles, std::set<uint32_t>{Algebre});
        TypeAffichageListeModule ligne;
        ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(Algebre), true, ligne));
        EXPECT_TRUE(ligne.Visible);
        // In consultation the code, name and family cells open nothing.
        M.Journal.clear();
        M.TexteSaisi = QStringLiteral("Autre");
        Editer(Col::ColModuleCode, Ligne(Algebre));
        Editer(Col::ColModuleLibelle, Ligne(Algebre));
        Editer(Col::ColModuleFamille, Ligne(Algebre));
        if (c.acces == TypeAcces::Consultation)
            EXPECT_TRUE(M.Journal.isEmpty()) << M.Journal.join(QLatin1Char(',')).toStdString();
        else
            EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("Saisie"), QStringLiteral("Saisie"), QStringLiteral("Familles")}));
        EXPECT_EQ(M.F.Base->XiModule()->Get(Algebre).Libelle,
                  c.acces == TypeAcces::Consultation ? QStringLiteral("Algèbre") : QStringLiteral("Autre"));
        TypeModule remis = M.F.Base->XiModule()->Get(Algebre);
        remis.Libelle = QStringLiteral("Algèbre");
        M.F.Base->XiModule()->ModifierCS(Algebre, remis);
        // The delete key.
        Ecran->show();
        test::CliquerLignesDesNumeros(*Ecran->Liste(), Table(), {Optique});
        EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{Optique});
        EXPECT_EQ((Grille().OzMOptions() & AvecSuppression) != 0, c.supprime);
        M.Journal.clear();
        Ecran->SupprimerSelection();
        EXPECT_EQ(M.Journal.contains(QStringLiteral("Supprimer:1")), c.supprime);
        LibererEcran();
    }
}

// A module is one name and one code: typing the name of a module without code creates nothing.
TEST_F(ListeModulesEcran, UnNomExistantSansCodeBipe)
{
    Creer();
    M.TexteSaisi = QStringLiteral("Optique");
    EXPECT_TRUE(Editer(Col::ColModuleLibelle, Grille().FixedRows() - 1));
    EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("Saisie"), QStringLiteral("Bip"),
                                      QStringLiteral("Message:Ce nom est déjà dans la liste|Modification impossible")}));
    EXPECT_EQ(M.F.Base->XiModule()->NumerosArticles().size(), 2u);

    // A new name creates the module, extracted and selected.
    M.Journal.clear();
    M.TexteSaisi = QStringLiteral(" Statique ");
    Editer(Col::ColModuleLibelle, Grille().FixedRows() - 1);
    const uint32_t cree = TrouverModuleParLibelleEtCode(*M.F.Base, QStringLiteral("Statique"), QString());
    ASSERT_NE(cree, 0u);
    EXPECT_TRUE(M.P.EstExtrait(TypeEnsembleExtraits::Modules, cree));
    EXPECT_NE(Table().RangDuNumero(cree), 0u);
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{cree});

    // A refused rename beeps, keeps the name and still goes on to the next line.
    M.Journal.clear();
    M.TexteSaisi = QStringLiteral("Pris");
    EXPECT_TRUE(Editer(Col::ColModuleLibelle, Ligne(Algebre)));
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Bip")));
    EXPECT_EQ(M.F.Base->XiModule()->Get(Algebre).Libelle, QStringLiteral("Algèbre"));
    Ecran->Liste()->SurTerminerEdition(&Grille());
    EXPECT_FALSE(Table().EnEdition());
}

// A single click on a heading folds it, a double click does not; a module under two headings
// is published once; headings are never selected.
TEST_F(ListeModulesEcran, RubriquesPlieesEtSelectionPublieeUneFois)
{
    Grouper();
    M.SousFamilles[Algebre] = {1, 2};
    Creer();
    ASSERT_TRUE(Ecran->SurAffichageCumulRubriques());
    // Rubrique 1: Algèbre; Rubrique 2: Algèbre; Sans rubrique: Optique.
    ASSERT_EQ(Table().NombreArticlesVisibles(), 6u);
    TypeAffichageListeModule entete;
    ASSERT_TRUE(Table().GetElementDeRang(1, false, entete));
    ASSERT_EQ(entete.FNiveauCumul, NiveauEnteteRubrique);
    EXPECT_FALSE(Ecran->ListeSurRequeteSelection(Grille().FixedRows()));

    // In code: a click on the heading folds its rubric, so no click selects it with its modules.
    Ecran->Liste()->DeselectionnerLignes();
    for (uint32_t rang : {1u, 2u, 4u})
        Ecran->Liste()->AjouterSelection(rang);
    Ecran->ListeSurSelection();
    EXPECT_FALSE(Grille().LaLigneEstSelectionnee(1));
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{Algebre});
    EXPECT_EQ(InfosListes()[size_t(TypeGenreListe::GL_Module)].NoElementSelectionne, Algebre);

    Ecran->ListeMouseUp(Colonne(Col::ColModuleLibelle), Grille().FixedRows(), true);
    EXPECT_EQ(Table().NombreArticlesVisibles(), 6u) << "a double click does not fold";
    Ecran->ListeMouseUp(Colonne(Col::ColModuleLibelle), Grille().FixedRows(), false);
    EXPECT_EQ(Table().NombreArticlesVisibles(), 5u) << "a click folds";
    Ecran->ListeMouseUp(Colonne(Col::ColModuleLibelle), Grille().FixedRows(), false);
    EXPECT_EQ(Table().NombreArticlesVisibles(), 6u) << "a second click unfolds";
}

// Without any module family the grouping button is disabled and a saved grouping is turned off.
TEST_F(ListeModulesEcran, SansFamilleDeModulesLeGroupementEstDesactive)
{
    M.Cumul = true;
    Creer();
    EXPECT_FALSE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_FALSE(Ecran->SurAffichageCumulRubriques());
    EXPECT_FALSE(M.Cumul);
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Module);
    // The counters: the extracted visible modules over the visible ones.
    M.P.MarquerExtrait(TypeEnsembleExtraits::Modules, Optique, false);
    Ecran->ActualiserElements(true);
    EXPECT_EQ(Ecran->Liste()->LibelleExtraction().Caption(), QStringLiteral("1 / 2"));
    EXPECT_EQ(Ecran->NombreModulesSelonExtraction(0), 2u);
    LibererEcran();
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Aucune);
}

// The delete key does nothing while the module detail frame is not on show.
TEST_F(ListeModulesEcran, SansLeDetailLaSuppressionNeFaitRien)
{
    M.Detail = false;
    Creer();
    CliquerModules({Algebre});
    Ecran->SupprimerSelection();
    EXPECT_FALSE(M.Journal.contains(QStringLiteral("Supprimer:1")));
}

// How a grouped list looks: the headings in bold across the line, the modules of no sub-family
// last, the names of modules without subject in red, a hidden module's crossed eye, the
// selected line.
TEST_F(ListeModulesEcran, ImageDUneListeGroupee)
{
    Grouper();
    const uint32_t statique = Module(QStringLiteral("Statique"));
    M.SousFamilles[Algebre] = {1};
    M.SousFamilles[Optique] = {1, 2};
    M.Visibles = {Algebre, statique};
    Creer();
    CliquerModules({Optique});
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->Liste()->Liste()->viewport()->grab().toImage(),
                                            test::DossierReferencesEssai(), QStringLiteral("liste_modules_groupee")));
}

} // namespace
} // namespace orv
