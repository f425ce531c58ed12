/*
 * Runs the course import from end to end on a test base with the real course service, then reads
 * the created courses back. A table describes the cases; for each one a loop builds a fresh base,
 * lets the case prepare it, links the source columns to the importer's fields and launches the
 * import. The accepted lines, the error codes, the created courses and, when given, a message are
 * then compared with the expected ones. The extension dictionary and the service hold the same
 * rights object, so a case can change a right after the base is built.
 */
#include "exchange/genres/cours/ImportCours.h"

#include "core/objet/DictionnaireExtensions.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv {
namespace {

using T = test::TRemplissageBaseEssai;
using TG = TypeGenreRessource;

// The import base with the real course service over its service list, the connected user's
// course rights as the test sets them.
class TBaseImportCoursEssai
{
public:
    TBaseImportCoursEssai()
    {
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, IPtr<IInterface>(Droits.get()));
        // Built in the body, because it needs the address of B's service list and the base B
        // already holds.
        Service = CreerPartage<TServiceCours>(&B.Liste, nullptr, B.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        Service->DefinirEditionCours(IPtr<IEditionCours>(Edition.get()));
    }
    // The dictionary outlives this object, so the entry is taken out before the next case adds its
    // own; the body runs before Droits is released.
    ~TBaseImportCoursEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID); }
    // A copy's destructor would take the extension away while the original still relied on it.
    TBaseImportCoursEssai(const TBaseImportCoursEssai&) = delete;
    TBaseImportCoursEssai& operator=(const TBaseImportCoursEssai&) = delete;

    // The courses of the base other than its initial ones, in number order.
    std::vector<TypeCours> Cours() const
    {
        std::vector<TypeCours> cours;
        std::vector<uint32_t> numeros = B.Base->XiCours()->NumerosArticles();
        // The cases compare courses by position, so the numbers must follow the order of the
        // source lines.
        std::sort(numeros.begin(), numeros.end());
        for (const uint32_t n : numeros) {
            TypeCours c;
            // A zero subject number marks the base's initial courses; an imported course has a
            // subject, since a line whose subject is not found is refused.
            if (B.Base->XiCours()->TryGet(n, c) && c.NumeroMatiere != 0)
                cours.push_back(c);
        }
        return cours;
    }
    // The names of a course's resources, in number order.
    QStringList Ressources(uint32_t ACours) const
    {
        QStringList noms;
        for (const uint32_t n : B.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
            TypeRelationCours r;
            TypeRessource res;
            if (B.Base->XiRelationCours()->TryGet(n, r) && B.Base->XiRessource()->TryGet(r.NumeroRessource, res))
                noms << res.Nom;
        }
        // The names come out in text order, whatever the order of the relations, so an expected
        // list of several names must be written sorted.
        noms.sort();
        return noms;
    }
    QString NomMatiere(uint32_t AMatiere) const
    {
        TypeMatiere m;
        return B.Base->XiMatiere()->TryGet(AMatiere, m) ? m.Libelle : QString();
    }

    // Members are destroyed in reverse order: the service goes first, while the list and the base
    // in B that it was given still exist.
    test::TBaseImportOVEssai B;
    IPtr<test::TDroitsCoursEssai> Droits = CreerPartage<test::TDroitsCoursEssai>();
    IPtr<test::TEditionCoursEssai> Edition = CreerPartage<test::TEditionCoursEssai>();
    IPtr<TServiceCours> Service;
};

// What one course created by a case is.
struct TCoursAttendu
{
    QString Matiere;
    QStringList Ressources;
    TypeDomaine Potentiel;
    uint32_t NombreSemaines;
    bool Mobile;
    bool Variable;
    bool Cumulable;
};

// The cases fill this by position, so the order of the fields matters. The cells of a line follow
// the order of Colonnes, and Codes is compared in full and in order: one refused line can give two
// codes, its reason first.
struct TCasImport
{
    const char* Nom;
    QStringList Colonnes;
    std::vector<QStringList> Lignes;
    std::function<void(TBaseImportCoursEssai&)> Preparer;
    int32_t Acceptees;
    std::vector<TCoursAttendu> Cours;
    std::vector<TypeCodeValidationImportExport> Codes;
    // A text the report or a refusal's reason holds, when given.
    QString Message;
    // Off: a value out of its bounds is refused rather than corrected.
    bool AutoCorrection = true;
};

class ImportCours : public ::testing::Test
{
protected:
    void SetUp() override { InitialiserModule_exchange_genres_cours(); }
};

const TypeDomaine SemainesUtilisateur = T::Semaines(1, 12);

TEST_F(ImportCours, LignesImportees)
{
    // Two rules are easiest to see by numbers. With 10 lessons over weeks 1 to 12 the course is
    // variable but not cumulable; with 14, more than the 12 weeks, it must also stack lessons. Two
    // teacher names against one code cannot be paired, so no teacher is attached, yet the line is
    // accepted thanks to its room.
    const std::vector<TCasImport> cas{
        {"une matière et une salle sur les semaines de l'utilisateur",
         {"MAT_NOM", "SAL_NOM"},
         {{"Maths", "101"}},
         nullptr,
         1,
         {{"Maths", {"101"}, SemainesUtilisateur, 12, false, false, false}},
         {},
         QStringLiteral("Un cours a été ajouté")},
        {"deux noms d'enseignant et un code : aucun enseignant",
         {"MAT_NOM", "PROF_NOM", "PROF_CODE", "SAL_NOM"},
         {{"Maths", "Durand;Martin", "DU", "101"}},
         nullptr,
         1,
         {{"Maths", {"101"}, SemainesUtilisateur, 12, false, false, false}},
         {},
         {}},
        {"période d'un calendrier écrite dans une autre casse",
         {"MAT_NOM", "SAL_NOM", "CAL_PERIODE"},
         {{"Maths", "101", "<Année>  semestre 1 "}, {"Maths", "101", "<Année>"}},
         [](TBaseImportCoursEssai& E) {
             // Weeks and label share index 1, which ties the name to weeks 3 to 6, hence 4 weeks.
             // The first line finds it despite the lower case, the doubled space and the trailing
             // one; the second names a calendar without a period and falls back to the user's 12
             // weeks.
             TypeCalendrier c;
             E.B.Base->XiCalendrier()->InitialiserArticle(c);
             c.Libelle = QStringLiteral("Année");
             c.Calendrier[1] = T::Semaines(3, 6);
             c.LibPeriodes[1] = QStringLiteral("Semestre 1");
             E.B.Base->XiCalendrier()->CreerCS(c);
         },
         2,
         {{"Maths", {"101"}, T::Semaines(3, 6), 4, false, false, false},
          {"Maths", {"101"}, SemainesUtilisateur, 12, false, false, false}},
         {},
         {}},
        {"10 séances sur 12 semaines, puis 14",
         {"MAT_NOM", "SAL_NOM", "CAL_DOMAINE", "NBSEANCES"},
         {{"Maths", "101", "[1..12]", "10"}, {"Maths", "101", "[1..12]", "14"}},
         nullptr,
         2,
         {{"Maths", {"101"}, T::Semaines(1, 12), 10, true, false, false},
          {"Maths", {"101"}, T::Semaines(1, 12), 14, true, true, true}},
         {},
         {}},
        {"la même ligne deux fois : deux cours, une matière",
         {"MAT_NOM", "PROF_NOM"},
         {{"Histoire", "Durand"}, {"Histoire", "Durand"}},
         nullptr,
         2,
         {{"Histoire", {"Durand"}, SemainesUtilisateur, 12, false, false, false},
          {"Histoire", {"Durand"}, SemainesUtilisateur, 12, false, false, false}},
         {},
         QStringLiteral("Une matière a été ajoutée")},
        {"une durée au-delà d'une journée de la grille",
         {"MAT_NOM", "SAL_NOM", "DUREE"},
         {{"Maths", "101", "11h00"}, {"Maths", "101", "1h30"}},
         nullptr,
         1,
         {{"Maths", {"101"}, SemainesUtilisateur, 12, false, false, false}},
         {21},
         {},
         false},
        {"une famille créée pour deux cours",
         {"MAT_NOM", "SAL_NOM", "Famille"},
         {{"Maths", "101", "<Niveau>Seconde"}, {"Maths", "101", "<Niveau>Seconde"}},
         nullptr,
         2,
         {{"Maths", {"101"}, SemainesUtilisateur, 12, false, false, false},
          {"Maths", {"101"}, SemainesUtilisateur, 12, false, false, false}},
         {},
         QStringLiteral("Une famille a été ajoutée")},
        {"sans matière : ligne refusée",
         {"MAT_ID", "SAL_NOM"},
         {{"M-404", "101"}},
         nullptr,
         0,
         {},
         {CodeImportMatiereIntrouvable, 32},
         {}},
        {"le service des cours refuse : ligne refusée avec sa raison",
         {"MAT_NOM", "SAL_NOM"},
         {{"Maths", "101"}},
         [](TBaseImportCoursEssai& E) { E.Droits->Creation = false; },
         0,
         {},
         {CodeImportCoursRefuse, 32},
         QStringLiteral("Le cours n'a pas pu être créé")},
    };
    for (const TCasImport& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case keeps courses, created subjects and changed rights from leaking
        // into the next one.
        TBaseImportCoursEssai E;
        if (c.Preparer)
            c.Preparer(E);
        Possede<TImportCours> imp = Creer<TImportCours>();
        imp->SetXiBase(E.B.Base);
        imp->SetRecherche(&E.B.Extraction, E.B.Parametres);
        imp->SetSemainesUtilisateur(SemainesUtilisateur);
        TCorrespondanceImport correspondance(c.AutoCorrection);
        // The link is made by reference name, spelt exactly as in the type's table of fields:
        // "Famille" is not in capitals.
        for (const QString& colonne : c.Colonnes)
            correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
        test::TSourceImportScriptee source(c.Colonnes, c.Lignes);
        // Splits "Durand;Martin" into two names; it must be set before the import reads the
        // source.
        source.Options().SetSeparateurListe(QLatin1Char(';'));
        test::TRapportErreursEssai rapport;
        EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), c.Acceptees);
        EXPECT_EQ(rapport.Codes(), c.Codes);

        const std::vector<TypeCours> crees = E.Cours();
        // Fatal, because the loop below indexes c.Cours with the same i; a mismatch ends the whole
        // test, later cases included.
        ASSERT_EQ(crees.size(), c.Cours.size());
        for (size_t i = 0; i < crees.size(); ++i) {
            const TypeCours& lu = crees[i];
            const TCoursAttendu& a = c.Cours[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(E.NomMatiere(lu.NumeroMatiere), a.Matiere);
            EXPECT_EQ(E.Ressources(lu.Ident), a.Ressources);
            EXPECT_EQ(lu.DomainePotentiel, a.Potentiel);
            // Can differ from the size of the potential weeks: 10 lessons over 12 weeks give 10
            // here.
            EXPECT_EQ(lu.NombreSemaines, a.NombreSemaines);
            EXPECT_EQ(lu.CoursMobile, a.Mobile);
            // A variable course may split its lessons over its weeks; a cumulable one stacks them.
            using F = TypeGenreFractionnement;
            // Cumulable counts only when Variable is set: 10 lessons over 12 weeks expect
            // SansSuperposition, 14 expect Superposable, and a course without a lesson count
            // expects NonFractionnable.
            EXPECT_EQ(lu.Fractionnement, !a.Variable ? F::NonFractionnable : a.Cumulable ? F::Superposable : F::SansSuperposition);
        }
        if (!c.Message.isEmpty()) {
            // The text may be in the final report or in a refusal's reason, so both are joined,
            // with line breaks so that no match straddles two messages.
            QString textes = imp->RecupererRapportFinal();
            for (const test::TReportImportExportEssai& r : rapport.Reports)
                textes += QLatin1Char('\n') + r.Message;
            EXPECT_TRUE(textes.contains(c.Message)) << textes.toStdString();
            // Exactly once: two lines sharing a new subject or family must report one creation,
            // not two.
            EXPECT_EQ(textes.count(c.Message), 1) << textes.toStdString();
        }
    }
}

} // namespace
} // namespace orv
