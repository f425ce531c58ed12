// The courses of a base exported, then imported into a base that has none: the same subjects,
// resources, durations and weeks, course by course.

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/cours/ExportCours.h"
#include "exchange/genres/cours/ImportCours.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QDir>

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orv {
namespace {

using T = test::TRemplissageBaseEssai;
using TG = TypeGenreRessource;

// The columns that carry a course from one base to another.
const QStringList KColonnes{"MAT_NOM", "PROF_NOM", "DIP_NOM", "SAL_NOM", "DUREE", "CAL_DOMAINE", "NBSEANCES"};

// Each tuple as its texts, with the timetable's options.
class TCibleTextesEssai : public TCibleExport
{
public:
    // The tree is prepared with the same Options that ExporterTuple later walks it with.
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        // One text is appended for each field the walk returns, so a line follows the order in
        // which the fields were added to the correspondence. That lets KColonnes serve as the
        // header of these lines at import.
        QStringList textes;
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        ACorrespondance.InitialiserParcoursArbre();
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur)) {
            textes << valeur.toString();
            // The variant is emptied before the next field, so a field that leaves it untouched
            // gives an empty text and not the previous field's value.
            valeur = QVariant();
        }
        Lignes.push_back(textes);
    }
    // The exporter casts this pointer to TOptionsFormatExportOV. As Options has that very type,
    // the cast succeeds and the test's own options are used, not the exporter's defaults.
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    // Mutable because the const GetOptionsFormat hands out a non-const pointer to it.
    mutable TOptionsFormatExportOV Options;
    std::vector<QStringList> Lignes;
};

// One course as the round trip must keep it.
struct TCoursLu
{
    // Names are kept and not numbers, because the importing base is free to number its subjects
    // and resources differently.
    QString Matiere;
    QStringList Ressources;
    uint32_t Duree = 0;
    TypeDomaine Semaines;
    uint32_t NombreSemaines = 0;
    friend bool operator==(const TCoursLu&, const TCoursLu&) = default;
};

// Reads the courses in ascending number, the order an automatic export also follows, so that rank
// i here matches exported line i. The comparisons at the end of both tests rest on that.
std::vector<TCoursLu> LireCours(TBaseXiOV& B)
{
    std::vector<TCoursLu> cours;
    std::vector<uint32_t> numeros = B.XiCours()->NumerosArticles();
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t n : numeros) {
        TypeCours c;
        TypeMatiere m;
        // Parent courses are left out as the exporter leaves them out. A course without a readable
        // subject is passed over as well, since MAT_NOM could not bring it back.
        if (!B.XiCours()->TryGet(n, c) || c.NumeroMatiere == 0 || c.ParenteCours == TypeParenteCours::CoursPere ||
            !B.XiMatiere()->TryGet(c.NumeroMatiere, m))
            continue;
        // The weeks come from the exporter's own rule: DomaineCours for a placed or imposed
        // course, DomainePotentiel for one still to place. Comparing a single fixed field would
        // miss one of the two cases.
        TCoursLu lu{m.Libelle, {}, c.Duree, TExportCours::SemainesOccupees(c) & DomainePlein, c.NombreSemaines};
        for (const uint32_t r : B.XiRelationCours()->NumerosArticlesDeCoursNumero(n)) {
            TypeRelationCours rel;
            TypeRessource res;
            if (B.XiRelationCours()->TryGet(r, rel) && B.XiRessource()->TryGet(rel.NumeroRessource, res))
                lu.Ressources << res.Nom;
        }
        // Sorting makes the comparison independent of the order in which the relations were
        // created.
        lu.Ressources.sort();
        cours.push_back(lu);
    }
    return cours;
}

TEST(AllerRetourCours, LesCoursExportesSontRecreesALIdentique)
{
    InitialiserModule_exchange_genres_cours();
    std::vector<QStringList> lignes;
    std::vector<TCoursLu> avant;
    {
        // The source base lives in this block alone. It is gone before the second base is built,
        // so nothing but the lines and the expected courses crosses over.
        test::TBaseImportOVEssai B;
        const uint32_t durand = B.Vide.Ressource(TG::Professeur, u"Durand"_qs);
        const uint32_t martin = B.Vide.Ressource(TG::Professeur, u"Martin"_qs);
        const uint32_t classe = B.Vide.Ressource(TG::Classe, u"6A"_qs);
        const uint32_t salle = B.Vide.Salle(u"101"_qs);
        const auto cours = [&](const QString& AMatiere, TypeEtatCours AEtat, uint32_t ADuree, const TypeDomaine& ASemaines,
                               std::initializer_list<uint32_t> ARessources) {
            // The course is created first, then read back, completed with its subject and week
            // count, and written again. Its relations come last because they need its number.
            const uint32_t c = B.Vide.Cours(TypeParenteCours::CoursSimple, AEtat, 0, ADuree, ASemaines);
            TypeCours lu = B.Base->XiCours()->Get(c);
            lu.NumeroMatiere = B.Vide.Matiere(AMatiere);
            // The count is derived from the weeks, for example 4 for weeks 5 to 8, so that
            // NBSEANCES and CAL_DOMAINE agree in the exported line.
            lu.NombreSemaines = ASemaines.NombreSemaines();
            B.Base->XiCours()->ModifierCS(c, lu);
            for (const uint32_t r : ARessources)
                B.Vide.RelationCours(c, r, ASemaines);
        };
        // The three cases differ on purpose: a placed course with a teacher, a class and a room,
        // one still to place whose weeks are read from DomainePotentiel, and one with two
        // teachers, which puts a list into one cell.
        cours(u"Maths"_qs, TypeEtatCours::Pose, 2, T::Semaines(1, 10), {durand, classe, salle});
        cours(u"Histoire"_qs, TypeEtatCours::APoser, 3, T::Semaines(5, 8), {martin, classe});
        cours(u"Latin"_qs, TypeEtatCours::Pose, 4, T::UneSemaineSurDeux(1, 9), {durand, martin});
        avant = LireCours(*B.Base);

        Possede<TExportCours> exp = Creer<TExportCours>();
        exp->SetXiBase(B.Base);
        // Automatic export takes the courses from the base itself; otherwise the exporter would
        // walk its list of extracted courses, which this test does not fill.
        exp->SetSurExportAutomatique(true);
        exp->SetNombreTuple(-1);
        TCibleTextesEssai cible;
        // The two teachers of "Latin" share one cell, so this separator must be the one given to
        // the source of the import below.
        cible.Options.SetSeparateurListe(QLatin1Char(','));
        TCorrespondanceExport correspondance(QStringLiteral("Cours"));
        for (const QString& nom : KColonnes)
            correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
        // One tuple per course is expected. Options that split a course by lesson, family or
        // resource would give more lines, and the ranks would no longer match.
        ASSERT_EQ(exp->LancerExport(cible, correspondance, nullptr, nullptr), 3);
        lignes = cible.Lignes;
    }
    ASSERT_EQ(avant.size(), 3u);

    test::TBaseImportOVEssai B;
    IPtr<test::TDroitsCoursEssai> droits = CreerPartage<test::TDroitsCoursEssai>();
    IPtr<test::TEditionCoursEssai> edition = CreerPartage<test::TEditionCoursEssai>();
    // The extension goes into a dictionary shared by the process, so it is taken out again once
    // the import is done.
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, IPtr<IInterface>(droits.get()));
    IPtr<TServiceCours> service =
        CreerPartage<TServiceCours>(&B.Liste, nullptr, B.Base, IPtr<ISourceDroitsUtilisateur>(droits.get()));
    service->DefinirEditionCours(IPtr<IEditionCours>(edition.get()));

    Possede<TImportCours> imp = Creer<TImportCours>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    imp->SetSemainesUtilisateur(DomainePlein);
    TCorrespondanceImport correspondance(true);
    // The same names serve as column headers and as field names, hence a single list for both
    // arguments.
    for (const QString& colonne : KColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(KColonnes, lignes);
    source.Options().SetSeparateurListe(QLatin1Char(','));
    test::TRapportErreursEssai rapport;
    EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), 3);
    // The count alone would not show a line that was imported with a complaint.
    EXPECT_TRUE(rapport.Reports.empty());
    const std::vector<TCoursLu> apres = LireCours(*B.Base);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);

    // Fatal on purpose: the loop below indexes both lists with the same i.
    ASSERT_EQ(apres.size(), avant.size());
    for (size_t i = 0; i < avant.size(); ++i) {
        // A failure then shows the exported line of the course concerned.
        SCOPED_TRACE(lignes[i].join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(apres[i].Matiere, avant[i].Matiere);
        EXPECT_EQ(apres[i].Ressources, avant[i].Ressources);
        EXPECT_EQ(apres[i].Duree, avant[i].Duree);
        EXPECT_EQ(apres[i].Semaines, avant[i].Semaines);
        EXPECT_EQ(apres[i].NombreSemaines, avant[i].NombreSemaines);
    }
}

// The course service of a base over its own service list, every course right granted.
struct TServiceCoursEssai
{
    // Droits and Edition are already built when this body runs, although they are declared further
    // down, because member initialisers run before it. The service can therefore take them here.
    TServiceCoursEssai(TBaseXiOV& ABase, TListeProxiesServicesInvocables& AListe)
    {
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, IPtr<IInterface>(Droits.get()));
        Service = CreerPartage<TServiceCours>(&AListe, nullptr, &ABase, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        Service->DefinirEditionCours(IPtr<IEditionCours>(Edition.get()));
    }
    // Being in the destructor, the removal also happens when a fatal assertion leaves the test
    // early.
    ~TServiceCoursEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID); }
    IPtr<test::TDroitsCoursEssai> Droits = CreerPartage<test::TDroitsCoursEssai>();
    IPtr<test::TEditionCoursEssai> Edition = CreerPartage<test::TEditionCoursEssai>();
    // Declared last, so this reference is released before those to the rights and the edition it
    // was given.
    IPtr<TServiceCours> Service;
};

// The copy of the reference base loaded without the window: its courses exported, all of them
// removed, then imported back over the same reference data.
TEST(AllerRetourCours, LesCoursDeLaBaseDeReferenceSontRecreesALIdentique)
{
    InitialiserModule_storage_baseov();
    InitialiserModule_exchange_genres_cours();
    test::TGlobalesBaseOVEssai globales;
    const QString chemin = QDir(qEnvironmentVariable("ORV_TEST_DATA"))
                               .filePath(QStringLiteral("../../../storage/baseov/testdata/base_courante.orv"));
    const QByteArray image = test::LireFichierEssai(chemin);
    // A missing or empty file stops the test here with the path in the message, instead of failing
    // later on an empty base.
    ASSERT_FALSE(image.isEmpty()) << chemin.toStdString();
    test::TBaseOVNetEssai copie;
    ASSERT_FALSE(copie.LireImage(image));
    TBaseXiOV& base = *copie.BaseXi;
    IPtr<TMajGlobalesTablesXiOV> maj = CreerPartage<TMajGlobalesTablesXiOV>();
    maj->MettreAJourGlobales(0, &base);
    // The globals point at the base of copie. This local is declared after copie and so destroyed
    // before it, which unhooks the globals while the base still exists, even after a fatal
    // assertion.
    struct TFermeture
    {
        TMajGlobalesTablesXiOV& Maj;
        ~TFermeture() { Maj.MettreAJourGlobales(0, nullptr); }
    } fermeture{*maj};
    IPtr<test::TBaseTransEssai> transactions = CreerPartage<test::TBaseTransEssai>(&base);
    TSetupBaseXi::SetBaseTrans(&base, IPtr<IBaseTrans>(transactions.get()));
    // Same device for the transactions: they are detached from the base before the base goes. The
    // course service, declared later still, is destroyed first.
    struct TSansTransactions
    {
        TBaseXiOV& Base;
        ~TSansTransactions() { TSetupBaseXi::SetBaseTrans(&Base, nullptr); }
    } sansTransactions{base};
    TServiceCoursEssai service(base, copie.Liste);

    // The file keeps its child course placed but without weeks of its own: give it four, as a
    // placement would, so that it has lessons to export.
    for (const uint32_t n : base.XiCours()->NumerosArticles()) {
        TypeCours c = base.XiCours()->Get(n);
        if (c.ParenteCours == TypeParenteCours::CoursPere || c.NumeroMatiere == 0)
            continue;
        // Both sets of weeks are written because the state of the course decides which one is
        // read; the count of 4 below matches weeks 1 to 4.
        c.DomaineCours = T::Semaines(1, 4);
        c.DomainePotentiel = c.DomaineCours;
        c.NombreSemaines = 4;
        base.XiCours()->ModifierCS(n, c);
    }
    const std::vector<TCoursLu> avant = LireCours(base);
    // With no course to compare, the rest of the test would pass without proving anything.
    ASSERT_FALSE(avant.empty());
    Possede<TExportCours> exp = Creer<TExportCours>();
    exp->SetXiBase(&base);
    exp->SetSurExportAutomatique(true);
    exp->SetNombreTuple(-1);
    TCibleTextesEssai cible;
    cible.Options.SetSeparateurListe(QLatin1Char(','));
    TCorrespondanceExport export_(QStringLiteral("Cours"));
    for (const QString& nom : KColonnes)
        export_.AjouterChampAExporter(exp->GetChampParPath(nom));
    // LireCours skips courses without a subject and the exporter does not, so equal counts also
    // show that no such course slipped into the lines.
    ASSERT_EQ(exp->LancerExport(cible, export_, nullptr, nullptr), int32_t(avant.size()));

    // The relations go before the courses they refer to. Subjects and resources stay, so the
    // import has to find them again by name.
    for (const uint32_t n : base.XiRelationCours()->NumerosArticles())
        ASSERT_TRUE(base.XiRelationCours()->DetruireArticle(n));
    for (const uint32_t n : base.XiCours()->NumerosArticles()) {
        TypeCours c;
        // TryGet passes over a number that no longer reads. Parent courses with a subject are
        // removed too, though LireCours never lists them.
        if (base.XiCours()->TryGet(n, c) && c.NumeroMatiere != 0) {
            ASSERT_TRUE(base.XiCours()->DetruireArticle(n));
        }
    }
    ASSERT_TRUE(LireCours(base).empty());

    Possede<TImportCours> imp = Creer<TImportCours>();
    imp->SetXiBase(&base);
    test::TExtractionImportEssai extraction;
    imp->SetRecherche(&extraction, {25, 30});
    imp->SetSemainesUtilisateur(DomainePlein);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : KColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    // The exported lines are fed back as they are, with the same columns and the same list
    // separator.
    test::TSourceImportScriptee source(KColonnes, cible.Lignes);
    source.Options().SetSeparateurListe(QLatin1Char(','));
    test::TRapportErreursEssai rapport;
    EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), int32_t(avant.size()));
    EXPECT_TRUE(rapport.Reports.empty());
    const std::vector<TCoursLu> apres = LireCours(base);
    ASSERT_EQ(apres.size(), avant.size());
    // Courses are matched by rank and not by number, since the recreated ones need not get their
    // former numbers back.
    for (size_t i = 0; i < avant.size(); ++i) {
        SCOPED_TRACE(cible.Lignes[i].join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(apres[i].Matiere, avant[i].Matiere);
        EXPECT_EQ(apres[i].Ressources, avant[i].Ressources);
        EXPECT_EQ(apres[i].Duree, avant[i].Duree);
        EXPECT_EQ(apres[i].Semaines, avant[i].Semaines);
        EXPECT_EQ(apres[i].NombreSemaines, avant[i].NombreSemaines);
    }
}

} // namespace
} // namespace orv
