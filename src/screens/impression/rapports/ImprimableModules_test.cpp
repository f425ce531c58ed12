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

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;

TLigneMatiereModuleImp Ligne(uint32_t AMatiere, const QString& ANom, const QString& AApport = QStringLiteral("12h00"),
                             bool AAuChoix = false, bool ALibelleAuChoix = false)
{
    TLigneMatiereModuleImp l;
    l.NumeroMatiere = AMatiere;
    l.Matiere = ANom;
    l.Nature = AAuChoix ? QStringLiteral("Au choix") : QStringLiteral("Obligatoire");
    l.EstMatiereAuChoix = AAuChoix;
    l.EstLigneLibelleAuChoix = ALibelleAuChoix;
    l.ECTS = QStringLiteral("6");
    l.Apports = {{1, AApport}, {2, QStringLiteral("4h30")}};
    return l;
}

class ModulesImprimes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(FTraductions.Charger({{QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
                                          {QStringLiteral("SupConstNature"), QStringLiteral("Nature")},
                                          {QStringLiteral("SupConstECTS"), QStringLiteral("ECTS")}}));
        Source.LibelleModule = [](uint32_t M) { return M == 1 ? QStringLiteral("Mathématiques") : QStringLiteral("Physique"); };
        Source.Types = {{1, QStringLiteral("Magistral"), 0x000000FF}, {2, QStringLiteral("Dirigés"), 0x0000FF00}};
        Source.Lignes = [this](const std::vector<uint32_t>& AModules) {
            std::vector<TLigneMatiereModuleImp> r;
            for (const uint32_t m : AModules)
                for (const TLigneMatiereModuleImp& l : Lignes[m])
                    r.push_back(l);
            return r;
        };
        // Algèbre stands on two lines (two contributions of one course type).
        Lignes[1] = {Ligne(1, QStringLiteral("Algèbre"), QStringLiteral("12h00")),
                     Ligne(1, QStringLiteral("Algèbre"), QStringLiteral("8h00")),
                     Ligne(0, QStringLiteral("Langue au choix"), QString(), true, true),
                     Ligne(3, QStringLiteral("Espagnol"), QStringLiteral("12h00"), true)};
        Lignes[2] = {Ligne(5, QStringLiteral("Optique"), QStringLiteral("12h00"))};
    }

    TImprimableModules& Imprimer(std::vector<uint32_t> AModules, bool AUneListeParModule = false)
    {
        auto& imp = E.Rapport.CreerImprimable<TImprimableModules>(Source);
        imp.OptionsModules().Titre = QStringLiteral("Modules");
        imp.OptionsModules().FUneListeParModule = AUneListeParModule;
        imp.Init(AModules);
        imp.PropagerPolice();
        E.Cible.Lancer();
        return imp;
    }

    test::TTraductionsEssai FTraductions;
    TSourceMatieresModules Source;
    std::map<uint32_t, std::vector<TLigneMatiereModuleImp>> Lignes;
    test::TRapportEssai E;
};

TEST_F(ModulesImprimes, UneMatiereSurPlusieursLignesEcriteUneFoisEtMatiereAuChoixDecalee)
{
    Imprimer({1, 2});
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const TPageEnregistree& page = E.Cible.Pages[0];
    const QStringList textes = test::TextesPage(page);
    // One list for all: its heading names every module.
    EXPECT_TRUE(textes.join(u' ').contains(QStringLiteral("Mathématiques, Physique"))) << textes.join(u'|').toStdString();
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Algèbre")), 1);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("8h00")), 1);
    for (const char* t : {"Matière", "Nature", "ECTS", "Magistral", "Dirigés"})
        EXPECT_EQ(test::CompterTexte(page, QString::fromUtf8(t)), 1) << t;
    // The nature of Algèbre's two lines once, then the three other lines' own.
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Obligatoire")), 2);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Au choix")), 2);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("4h30")), 5);
    const auto x = [&](const char* ATexte) {
        const std::vector<QPoint> p = test::PositionsTexte(page, QString::fromUtf8(ATexte));
        return p.empty() ? -1 : p.front().x();
    };
    ASSERT_GT(x("Algèbre"), 0);
    EXPECT_EQ(x("Langue au choix"), x("Algèbre")) << "a choice's heading line stays in place";
    EXPECT_GT(x("Espagnol"), x("Algèbre")) << "a subject chosen among others is indented";
    const auto y = [&](const char* ATexte) {
        const std::vector<QPoint> p = test::PositionsTexte(page, QString::fromUtf8(ATexte));
        return p.empty() ? -1 : p.front().y();
    };
    EXPECT_LT(y("12h00"), y("8h00")) << "Algèbre's second line follows its first";
}

TEST_F(ModulesImprimes, UneListeParModule)
{
    Imprimer({1, 2}, true);
    ASSERT_GE(E.Cible.Pages.size(), 1u);
    QStringList tous;
    for (const TPageEnregistree& p : E.Cible.Pages)
        tous << test::TextesPage(p);
    const QString texte = tous.join(u'|');
    EXPECT_FALSE(texte.contains(QStringLiteral("Mathématiques, Physique"))) << texte.toStdString();
    EXPECT_TRUE(tous.contains(QStringLiteral("Mathématiques")));
    EXPECT_TRUE(tous.contains(QStringLiteral("Physique")));
    EXPECT_EQ(tous.count(QStringLiteral("Matière")), 2) << "each list has its column titles";
}

TEST_F(ModulesImprimes, MatiereRepeteeEnHautDeLaPageSuivante)
{
    Lignes[1].clear();
    for (int32_t n = 1; n <= 120; ++n)
        Lignes[1].push_back(Ligne(1, QStringLiteral("Algèbre"), QStringLiteral("%1h00").arg(n)));
    Imprimer({1});
    ASSERT_GE(E.Cible.Pages.size(), 2u);
    for (const TPageEnregistree& p : E.Cible.Pages)
        EXPECT_EQ(test::CompterTexte(p, QStringLiteral("Algèbre")), 1) << "once a page, at its first row";
}

TEST(ListeModulesImprimee, FamillesEtLignesDesColonnesImprimees)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    TSourceListeModules source;
    TLigneListeModuleImp famille;
    famille.EstFamille = true;
    famille.Rubriques = QStringLiteral("Sciences");
    TLigneListeModuleImp module;
    module.Textes[size_t(ColM::ColModuleCode)] = QStringLiteral("MAT1");
    module.Textes[size_t(ColM::ColModuleLibelle)] = QStringLiteral("Mathématiques");
    module.Textes[size_t(ColM::ColModuleDuree)] = QStringLiteral("42h30");
    module.Textes[size_t(ColM::ColModuleCursus)] = QStringLiteral("Licence");
    source.Lignes = [&] { return std::vector<TLigneListeModuleImp>{famille, module}; };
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
    const auto x = [&](const char* ATexte) {
        const std::vector<QPoint> p = test::PositionsTexte(page, QString::fromUtf8(ATexte));
        return p.empty() ? -1 : p.front().x();
    };
    EXPECT_GT(x("42h30"), x("Mathématiques")) << "the duration column follows the label";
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
