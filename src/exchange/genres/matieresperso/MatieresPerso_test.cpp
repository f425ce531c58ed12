// The personalised subjects' kind over bases built in the test, with the real resource and
// subject services: the rows of a promotion's subjects with their personalised labels, the
// invisible subjects left out, the promotions and parts exported, and what a line creates or
// changes.

#include "exchange/genres/matieresperso/ExportMatierePerso.h"
#include "exchange/genres/matieresperso/ImportMatierePerso.h"

#include "data/acces/ServiceRessource.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/matieresperso/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "values/testing/TexteQtEssai.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreRessource;

// SetUp runs before each test, so the initialiser is called several times in one process and must
// bear being repeated.
class MatieresPerso : public ::testing::Test
{
protected:
    void SetUp() override { InitialiserModule_exchange_genres_matieresperso(); }
};

// Goes straight to the search function and not through an importer, so subjects prepared this way
// never appear in the counts that UneLigne reads from its importer.
uint32_t Matiere(test::TBaseImportOVEssai& B, const QString& ALibelle)
{
    return TrouverOuCreerMatiere(B.Contexte(), ALibelle, QString()).Numero;
}

// A simple course of the subject for the resource.
void Cours(test::TBaseImportOVEssai& B, uint32_t AMatiere, uint32_t ARessource)
{
    // Being simple, the course is accepted by the exporter without the check on siblings and
    // children.
    TypeCours c;
    B.Base->XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.NumeroMatiere = AMatiere;
    const uint32_t n = B.Base->XiCours()->CreerCS(c);
    // The exporter looks for the resource in the relations of the course; without this record the
    // course would give no row.
    TypeRelationCours r;
    B.Base->XiRelationCours()->InitialiserArticle(r);
    r.NumeroCours = n;
    r.NumeroRessource = ARessource;
    r.Genre = B.Base->XiRessource()->GenreRessourceNumero(ARessource);
    (void)B.Base->XiRelationCours()->CreerCS(r);
}

// Keeps each exported row as one text, its values joined by semicolons. The options are mutable
// because the const GetOptionsFormat hands out a non-const pointer to them.
class TCibleEssai : public TCibleExport
{
public:
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        QStringList textes;
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        ACorrespondance.InitialiserParcoursArbre();
        // An empty value still adds an element to the list, which is why a row without
        // personalised label ends with a semicolon.
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur)) {
            textes << valeur.toString();
            // Emptied so that the value of one field cannot carry over into the next.
            valeur = QVariant();
        }
        Lignes << textes.join(u';');
    }
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    mutable TOptionsFormatExportOV Options;
    QStringList Lignes;
};

// Promotion P follows Maths, Physique (seen as "Algèbre") and Chimie, which the user hides.
TEST_F(MatieresPerso, LExportDesMatieresDUnePromotion)
{
    test::TBaseImportOVEssai B;
    const uint32_t p = TrouverOuCreerDiplome(B.Contexte(), G::Classe, u"P"_qs, {}, {}, {}, {}).Numero;
    const uint32_t maths = Matiere(B, u"Maths"_qs), physique = Matiere(B, u"Physique"_qs), chimie = Matiere(B, u"Chimie"_qs);
    // Algèbre gets no course, so it has no row of its own and can appear only as the label seen
    // for Physique.
    const uint32_t algebre = Matiere(B, u"Algèbre"_qs);
    for (const uint32_t m : {maths, physique, chimie})
        Cours(B, m, p);
    uint32_t cree = 0;
    DonnerServiceRessource(B.Base->ListeProxies())->AjouterMatiere(p, physique, uint8_t(G::Classe), cree, algebre);
    // The service returns the number of the new relation in cree; at 0 there would be no
    // personalisation to export and the test would mean nothing.
    ASSERT_NE(cree, 0u);
    Possede<TExportMatierePerso> exp = Creer<TExportMatierePerso>();
    exp->SetXiBase(B.Base);
    exp->SetMatiereVisible([chimie](uint32_t m) { return m != chimie; });
    QStringList textes;
    // The box has to run the work it is given, since the rows are built inside it. Each call adds
    // a text, which lets the end of the test count the builds.
    exp->SetPatience([&](const QString& ATexte, const std::function<void()>& ATravail) {
        textes << ATexte;
        ATravail();
    });
    exp->SetNombreTuple(-1);
    TCorrespondanceExport correspondance(QStringLiteral("MatPerso"));
    for (const char* nom : {"NUMERO", "CLANOM", "MATLIBELLE", "LIBELLE"})
        correspondance.AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(nom)));
    // The second pass uses the same exporter with a new target: it must start again at row 1
    // without building the list a second time.
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        TCibleEssai cible;
        exp->LancerExport(cible, correspondance, nullptr, nullptr);
        // Chimie would sort first, but it is removed before the rows are numbered, so Maths takes
        // number 1.
        EXPECT_EQ(cible.Lignes.join(u'\n').toStdString(), "1;P;Maths;\n2;P;Physique;Algèbre");
    }
    EXPECT_EQ(textes.size(), 1) << "the rows built once, behind the waiting box";
}

// The promotions handed in (the list's rows, a TD among them) are exported as they stand, in
// their order, with no part added; none handed in, or an unattended run, takes every promotion
// followed by its parts.
TEST_F(MatieresPerso, LesRessourcesExportees)
{
    test::TBaseImportOVEssai B;
    const uint32_t p = TrouverOuCreerDiplome(B.Contexte(), G::Classe, u"P"_qs, {}, {}, {}, {}).Numero;
    const uint32_t g1 = TrouverOuCreerDiplome(B.Contexte(), G::TD, u"P"_qs, {}, u"Groupes"_qs, u"G1"_qs, {}).Numero;
    const uint32_t q = TrouverOuCreerDiplome(B.Contexte(), G::Classe, u"Q"_qs, {}, {}, {}, {}).Numero;
    ASSERT_NE(g1, 0u);
    const uint32_t maths = Matiere(B, u"Maths"_qs);
    // Each resource needs a course of its own, because a course of P gives nothing to G1. With a
    // single subject, each resource exported makes exactly one row, so the rows can be compared
    // directly with the list of resources.
    for (const uint32_t r : {p, g1, q})
        Cours(B, maths, r);
    struct TCas
    {
        const char* Nom;
        std::optional<std::vector<uint32_t>> Promotions;
        bool Automatique;
        std::vector<uint32_t> Attendues;
    };
    // The second case hands in Q before G1, the reverse of the full export, to show that the order
    // is kept. The last hands in Q alone, which an unattended run ignores.
    const std::vector<TCas> cas{
        {"rien de remis : chaque promotion suivie de ses parties", std::nullopt, false, {p, g1, q}},
        {"les lignes remises telles quelles, dans leur ordre", std::vector<uint32_t>{q, g1}, false, {q, g1}},
        {"une promotion remise sans ses parties", std::vector<uint32_t>{p}, false, {p}},
        {"un export automatique : tout", std::vector<uint32_t>{q}, true, {p, g1, q}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new exporter for each case: the rows are built once per object, so a shared one would
        // repeat the result of the first case.
        Possede<TExportMatierePerso> exp = Creer<TExportMatierePerso>();
        exp->SetXiBase(B.Base);
        exp->SetPromotions(c.Promotions);
        // Must be set before the launch, since the choice of resources is made while the rows are
        // being built.
        exp->SetSurExportAutomatique(c.Automatique);
        TCibleEssai cible;
        TCorrespondanceExport correspondance(QStringLiteral("MatPerso"));
        correspondance.AjouterChampAExporter(exp->GetChampParPath(QStringLiteral("CLANOM")));
        exp->LancerExport(cible, correspondance, nullptr, nullptr);
        std::vector<uint32_t> ressources;
        for (const TExpMatPerso& l : exp->Lignes())
            ressources.push_back(l.NumeroRessource);
        EXPECT_EQ(ressources, c.Attendues);
    }
}

// One line to import with the columns it maps, the counts expected in the report, and the state
// expected in the base. Lues is compared with what LancerImport returns: 1 when the line is
// accepted, 0 when it is refused.
struct TCasImport
{
    const char* Nom;
    QStringList Colonnes;
    QStringList Ligne;
    int32_t Lues;
    int32_t Diplomes;
    int32_t Matieres;
    int32_t PersoCreees;
    int32_t PersoModifiees;
    // The label P sees for Physique after the line.
    QString PersoPhysique;
};

TEST_F(MatieresPerso, UneLigne)
{
    // In the first case Physique exists and Nouvelle does not, which gives one subject created and
    // one personalisation created. In the second, Q and Z are both new, but with no LIBELLE column
    // the line stops before any personalisation.
    const std::vector<TCasImport> cas{
        {"un libellé inconnu crée sa matière et personnalise", {"CLANOM", "MATLIBELLE", "LIBELLE"}, {"P", "Physique", "Nouvelle"},
         1, 0, 1, 1, 0, "Nouvelle"},
        {"sans libellé : promotion et matière créées, rien d'autre", {"CLANOM", "MATLIBELLE"}, {"Q", "Z"}, 1, 1, 1, 0, 0, ""},
        {"un libellé existant remplace la personnalisation", {"CLANOM", "MATLIBELLE", "LIBELLE"}, {"P", "Physique", "Maths"}, 1,
         0, 0, 0, 1, "Maths"},
        {"la même personnalisation : rien", {"CLANOM", "MATLIBELLE", "LIBELLE"}, {"P", "Physique", "Maths"}, 1, 0, 0, 0, 0,
         "Maths"},
        {"une promotion par UID inconnu sans nom : refusée", {"CLAID_EXT", "MATLIBELLE", "LIBELLE"}, {"inconnu", "Physique", "X"},
         0, 0, 0, 0, 0, ""},
    };
    // The index is needed because the starting state depends on the case. Each case also gets its
    // own base, so nothing created by one line is found by the next.
    for (size_t i = 0; i < cas.size(); ++i) {
        const TCasImport& c = cas[i];
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        const uint32_t p = TrouverOuCreerDiplome(B.Contexte(), G::Classe, u"P"_qs, {}, {}, {}, {}).Numero;
        const uint32_t physique = Matiere(B, u"Physique"_qs);
        const uint32_t maths = Matiere(B, u"Maths"_qs);
        // P sees Physique as "Ancienne" before the third line, as "Maths" before the fourth.
        if (i == 2 || i == 3) {
            // With this relation in place the importer takes its modification branch: the third
            // case replaces Ancienne by Maths, and the fourth finds Maths already there and counts
            // nothing.
            uint32_t cree = 0;
            DonnerServiceRessource(B.Base->ListeProxies())
                ->AjouterMatiere(p, physique, uint8_t(G::Classe), cree, i == 2 ? Matiere(B, u"Ancienne"_qs) : maths);
        }
        Possede<TImportMatierePerso> imp = Creer<TImportMatierePerso>();
        imp->SetXiBase(B.Base);
        imp->SetRecherche(&B.Extraction, B.Parametres);
        TCorrespondanceImport correspondance(true);
        // Only the columns of the case are mapped; the other fields count as not given. In the
        // last case CLANOM is among those, so the unknown identifier has no name to fall back on.
        for (const QString& colonne : c.Colonnes)
            correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
        test::TSourceImportScriptee source(c.Colonnes, {c.Ligne});
        test::TRapportErreursEssai rapport;
        EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), c.Lues);
        // The report has no entity for a key that was never counted, which is read here as 0.
        const auto compte = [&](const QString& ACle, bool ACreations) {
            const TEntitePourRapport* e = imp->EntiteRapport(ACle);
            return e == nullptr ? 0 : ACreations ? e->NbCreation() : e->NbModification();
        };
        EXPECT_EQ(compte(cles_rapport::Diplome, true), c.Diplomes);
        EXPECT_EQ(compte(cles_rapport::Matiere, true), c.Matieres);
        EXPECT_EQ(compte(cles_rapport::MatierePerso, true), c.PersoCreees);
        EXPECT_EQ(compte(cles_rapport::MatierePerso, false), c.PersoModifiees);
        TypeRelationRessourceMatiere relation;
        // The result is read back from the base and not from the report alone. It looks at P and
        // Physique in each case, so the second, which concerns Q and Z, expects an empty label.
        const uint32_t n = B.Base->XiRelationRessourceMatiere()->NumeroArticleDeGenreRessourceEtMatiere(G::Classe, p, physique);
        QString perso;
        if (n != 0 && B.Base->XiRelationRessourceMatiere()->TryGet(n, relation) && relation.NumeroMatierePerso != 0)
            perso = B.Base->XiMatiere()->Get(relation.NumeroMatierePerso).Libelle;
        EXPECT_EQ(perso, c.PersoPhysique);
    }
}

} // namespace
} // namespace orv
