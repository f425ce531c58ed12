// The printed modules on the recording target, over fixed rows. The subjects: a subject over
// several consecutive lines written once with its nature and again at the top of the next page,
// a chosen subject indented and its choice heading not, one list for all the modules headed by
// all their labels or one list a module, contributions by course type right-justified. The
// list: family headings and module lines with the printed columns, the duration on the right.
// The columns the printed list offers (the placeholder only with the apprenticeship centre, the
// label always printed) and the options' keys.

#include "screens/impression/rapports/GestionnaireColonnesModuleListe.h"
#include "screens/impression/rapports/ImprimableListeModules.h"
#include "screens/impression/rapports/ImprimableModules.h"
#include "screens/impression/rapports/OptionsListeModules.h"
#include "screens/impression/rapports/SourceModulesImp.h"

#include "business/relations/AccesUtilisateur.h"
#include "core/objet/IPtr.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/rapports/testing/LignesFamillesEssai.h"
#include "screens/impression/rapports/testing/MatieresParTypeEssai.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;

TLigneMatiereModuleImp Ligne(uint32_t AMatiere, const QString& ANom, const QString& AApport = QStringLiteral("12h00"),
                             bool AAuChoix = false, bool ALibelleAuChoix = false)
{
    return test::LigneMatiereEssai<TLigneMatiereModuleImp>(AMatiere, ANom, AApport, AAuChoix, ALibelleAuChoix);
}

class ModulesImprimes : public test::TMatieresParTypeImprimees<TSourceMatieresModules, TLigneMatiereModuleImp, TImprimableModules>
{
protected:
    void SetUp() override
    {
        Preparer({{QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
                  {QStringLiteral("SupConstNature"), QStringLiteral("Nature")},
                  {QStringLiteral("SupConstECTS"), QStringLiteral("ECTS")}});
        Source.LibelleModule = [](uint32_t M) { return M == 1 ? QStringLiteral("Mathématiques") : QStringLiteral("Physique"); };
        // Algèbre stands on two lines (two contributions of one course type).
        Lignes[1] = {Ligne(1, QStringLiteral("Algèbre"), QStringLiteral("12h00")),
                     Ligne(1, QStringLiteral("Algèbre"), QStringLiteral("8h00")),
                     Ligne(0, QStringLiteral("Langue au choix"), QString(), true, true),
                     Ligne(3, QStringLiteral("Espagnol"), QStringLiteral("12h00"), true)};
        Lignes[2] = {Ligne(5, QStringLiteral("Optique"), QStringLiteral("12h00"))};
    }

    void Regler(TImprimableModules& AImprimable, bool AUneListe) override
    {
        AImprimable.OptionsModules().Titre = QStringLiteral("Modules");
        AImprimable.OptionsModules().FUneListeParModule = AUneListe;
    }
};

TEST_F(ModulesImprimes, UneMatiereSurPlusieursLignesEcriteUneFoisEtMatiereAuChoixDecalee)
{
    Imprimer({1, 2});
    // One list for all: its heading names every module.
    const TPageEnregistree& page = PageUniqueNommant(QStringLiteral("Mathématiques, Physique"));
    // Algèbre once, its second line's contribution, and each column title.
    for (const char* t : {"Algèbre", "8h00", "Matière", "Nature", "ECTS", "Magistral", "Dirigés"})
        EXPECT_EQ(test::CompterTexte(page, QString::fromUtf8(t)), 1) << t;
    // The nature of Algèbre's two lines once, then the three other lines' own.
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Obligatoire")), 2);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Au choix")), 2);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("4h30")), 5);
    test::VerifierMatiereAuChoixDecalee(page, "Algèbre", "Langue au choix", "Espagnol");
    EXPECT_LT(test::OrdonneeTexte(page, "12h00"), test::OrdonneeTexte(page, "8h00")) << "Algèbre's second line follows its first";
}

TEST_F(ModulesImprimes, UneListeParModule)
{
    Imprimer({1, 2}, true);
    test::VerifierUneListeParRessource(E.Cible, QStringLiteral("Mathématiques, Physique"), QStringLiteral("Mathématiques"),
                                       QStringLiteral("Physique"), QStringLiteral("Matière"));
}

TEST_F(ModulesImprimes, MatiereRepeteeEnHautDeLaPageSuivante)
{
    Lignes[1].clear();
    for (int32_t n = 1; n <= 120; ++n)
        Lignes[1].push_back(Ligne(1, QStringLiteral("Algèbre"), QStringLiteral("%1h00").arg(n)));
    Imprimer({1});
    test::VerifierUneFoisParPage(E.Cible, QStringLiteral("Algèbre"));
}

TEST(ListeModulesImprimee, FamillesEtLignesDesColonnesImprimees)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TSourceListeModules source;
    const std::vector<TLigneListeModuleImp> lignes = test::FamilleEtElementEssai<TLigneListeModuleImp, ColM>(
        QStringLiteral("Sciences"),
        {{ColM::ColModuleCode, QStringLiteral("MAT1")}, {ColM::ColModuleLibelle, QStringLiteral("Mathématiques")},
         {ColM::ColModuleDuree, QStringLiteral("42h30")}, {ColM::ColModuleCursus, QStringLiteral("Licence")}});
    source.Lignes = [&] { return lignes; };
    source.Colonnes = {{ColM::ColModuleCode, 600}, {ColM::ColModuleLibelle, 1200}, {ColM::ColModuleDuree, 600}};
    source.Titre = [](ColM C) { return QStringLiteral("Titre%1").arg(int(C)); };
    test::TRapportEssai e;
    auto& imp = e.Rapport.CreerImprimable<TImprimableListeModules>(source);
    imp.OptionsModules().Titre = QStringLiteral("Liste des modules");
    imp.PropagerPolice();
    e.Cible.Lancer();
    ASSERT_EQ(e.Cible.Pages.size(), 1u);
    const TPageEnregistree& page = e.Cible.Pages[0];
    for (const char* t : {"Sciences", "MAT1", "Mathématiques", "42h30", "Titre1", "Titre4"})
        EXPECT_EQ(test::CompterTexte(page, QString::fromUtf8(t)), 1) << t;
    // Only the printed columns: the cursus column is not one of them.
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Licence")), 0);
    EXPECT_GT(test::AbscisseTexte(page, "42h30"), test::AbscisseTexte(page, "Mathématiques"))
        << "the duration column follows the label";
}

TEST(GestionnaireColonnesModuleListe, PlaceholderOnlyWithTheApprenticeshipCentreAndLabelAlwaysPrinted)
{
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    TTrisImpression tris;
    struct TCas
    {
        const char* Colonne;
        bool SansCFA, AvecCFA, Obligatoire;
    } cas[] = {
        {"ColModuleBidon", false, true, false},  {"ColModuleLibelle", true, true, true},
        {"ColModuleCode", true, true, false},    {"ColModuleDuree", true, true, false},
        {"ColModuleVisible", true, true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Colonne);
        for (const bool cfa : {false, true}) {
            auto g = CreerPartage<TGestionnaireColonnesModuleListe>(catalogue, tris, nullptr, nullptr, cfa);
            g->Initialiser();
            TypeInfosColonne infos;
            uint32_t numero = 0;
            ASSERT_TRUE(TInfosColonneImp::GetByNom(catalogue, TypeEnumereListe::ListeImpressionModule,
                                                   QString::fromUtf8(c.Colonne), infos, numero));
            EXPECT_EQ(infos.Attributs.Contient(TypeAttributColonne::ColAutorise), cfa ? c.AvecCFA : c.SansCFA) << cfa;
            if (cfa) {
                EXPECT_EQ(g->SelectionColonnesSurRequetePassage(numero), !c.Obligatoire);
            }
        }
    }
}

TEST(OptionsListeModules, ClesLuesEtEcrites)
{
    TOptionsListeModules o;
    o.FUneListeParModule = true;
    o.AutoriserSautPageAnticipe = true;
    TProprietes p;
    o.EcrireProps(p);
    EXPECT_TRUE(p.ProprieteExiste(QStringLiteral("UneListeParModule")));
    TOptionsListeModules lu;
    lu.LireProps(p);
    EXPECT_TRUE(lu.FUneListeParModule);
    EXPECT_TRUE(lu.AutoriserSautPageAnticipe);
    // A tree without the key keeps what the options hold.
    TProprietes vide;
    lu.LireProps(vide);
    EXPECT_TRUE(lu.FUneListeParModule);
}

} // namespace

} // namespace orv
