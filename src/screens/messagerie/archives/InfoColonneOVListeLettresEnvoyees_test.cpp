// The columns of the archive of sent letters on the real skinned list: the students' cumulative
// view as a person sees it (reference picture), a click on a class row folding it in the list,
// and which letters count as having lost their archive.

#include "screens/messagerie/archives/InfoColonneOVListeLettresEnvoyees.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"
#include "screens/messagerie/archives/testing/LettresEnvoyeesEssai.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using Col = TypeColonneArchiveCourrier;

// The order here fixes the indices used in the tests: Colonnes[3] is the template column,
// Colonnes[0] the class column.
constexpr Col ColonnesEleves[] = {Col::ColArcCourrierClasse, Col::ColArcCourrierDestinataire, Col::ColArcCourrierDate,
                                  Col::ColArcCourrierModele, Col::ColArcCourrierCumul};

// Builds the real list over a small fake base with two students and four letters, one without its
// template and one whose archive is not registered. Members are destroyed in reverse order of
// declaration, so the list and the columns it owns go before the table they refer to, and the
// table before the base.
class ColonnesLettresEnvoyees : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSansDiplome"), QStringLiteral("Sans promotion")}}));
        Base.AjouterAliceEtBruno();
        Alice = Base.Lettre(G::GIM_Etudiant, 1, "Alice", 46000);
        AliceSansModele = Base.Lettre(G::GIM_Etudiant, 1, "Alice", 46001, "Avertissement");
        Bruno = Base.Lettre(G::GIM_Etudiant, 2, "Bruno", 46002);
        BrunoSansArchive = Base.Lettre(G::GIM_Etudiant, 2, "Bruno", 46003, "Retard");
        // Both exceptions are recorded before the table is created and initialised over this base.
        Base.SansModele.insert(AliceSansModele);
        Base.NonEnregistrees.insert(BrunoSansArchive);
        TEnsembleColonnesLignes visibles;
        for (Col c : ColonnesEleves)
            visibles.Inclure(c);
        Table = std::make_unique<TAffichageListeLettresEnvoyees>(Base, G::GIM_Etudiant, 3, visibles, Col::ColArcCourrierDate,
                                                                 Col::ColArcCourrierDestinataire);
        // The range 45000 to 47000 takes in all four letters, dated 46000 to 46003.
        Table->Initialiser(3, 45000, 47000);
        Liste = std::make_unique<TSXSkinListe>();
        for (Col c : ColonnesEleves) {
            TypeInfosColonne infos;
            infos.Liste = TypeEnumereListe::ListeAffichageArchiveCourrier;
            infos.NomColonne = QString::fromLatin1(NomColonneArchiveCourrier(c));
            (void)TitresColonneParNom(infos.NomColonne, infos);
            // The set of files missing from the disk is empty here, so the unregistered letter is
            // the one case of a missing archive in the fixture.
            auto colonne = FairePossede<TInfoColonneOVListeLettresEnvoyees>(
                *Table, infos, c == Col::ColArcCourrierCumul ? 50 : 110, c, false, std::set<uint32_t>{}, *Liste);
            // The raw pointer is taken before the move on the next line empties its owner. The
            // list then owns the column, and Colonnes merely borrows it.
            Colonnes.push_back(colonne.get());
            Liste->AjouterColonne(std::move(colonne));
        }
        Liste->InitialiserNombreLignes(int32_t(Table->NombreArticlesVisibles()), 2);
    }

    // Inverse of the column's own conversion: with one fixed row, rank 4 is row 4 + 1 - 1 = 4,
    // which the column turns back into rank 4.
    int32_t Ligne(uint32_t ARang) const { return int32_t(ARang) + Liste->Liste()->FixedRows() - 1; }

    test::TTraductionsEssai Traductions;
    test::TLettresEnvoyeesEssai Base;
    std::unique_ptr<TAffichageListeLettresEnvoyees> Table;
    std::unique_ptr<TSXSkinListe> Liste;
    std::vector<TInfoColonneOVListeLettresEnvoyees*> Colonnes;
    uint32_t Alice = 0, AliceSansModele = 0, Bruno = 0, BrunoSansArchive = 0;
};

TEST_F(ColonnesLettresEnvoyees, VueCumuleeDesEleves)
{
    // The selection is set on the table, which the drawing consults before greying a repeated
    // text.
    Table->SetSelectionSelonLettresEnvoyees({Bruno});
    Liste->resize(540, 280);
    Liste->show();
    // Lets the pending show and layout events run before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Liste->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("archive_courriers_eleves")));
}

TEST_F(ColonnesLettresEnvoyees, UnClicSurUneClassePlieSesLignes)
{
    // 3A, Alice, her two letters, 3B ...: a click in any column of 3A folds it in the list.
    const int32_t avant = Liste->RowCount();
    TypeToucheDeValidation touche{};
    // Starts true so that the check below proves the column wrote false.
    bool continuer = true;
    Colonnes[3]->AppliquerProcedureEdition(3, Ligne(1), touche, continuer);
    EXPECT_FALSE(continuer);
    EXPECT_EQ(Table->NombreArticlesVisibles(), 9u);
    // Folding 3A hides Alice and her two letters, three rows. The list is checked apart from the
    // table because it shrinks only if the column passes the new count on.
    EXPECT_EQ(Liste->RowCount(), avant - 3);
    // A click on a letter row changes nothing.
    Colonnes[0]->AppliquerProcedureEdition(0, Ligne(4), touche, continuer);
    EXPECT_EQ(Liste->RowCount(), avant - 3);
}

TEST_F(ColonnesLettresEnvoyees, ArchivesAbsentes)
{
    // Each call builds a column that is never added to the list, so the set of missing files can
    // vary from case to case over the same table.
    auto colonne = [&](std::set<uint32_t> AAbsents) {
        return TInfoColonneOVListeLettresEnvoyees(*Table, {}, 50, Col::ColArcCourrierDestinataire, false, std::move(AAbsents), *Liste);
    };
    struct Cas
    {
        uint32_t Lettre;
        bool FichierAbsentDuDisque;
        bool Absente;
    };
    // The cases are a registered letter with its file, the same letter with its file listed as
    // missing, and an unregistered letter with an empty set: either cause is enough alone.
    for (const Cas c : {Cas{Bruno, false, false}, Cas{Bruno, true, true}, Cas{BrunoSansArchive, false, true}}) {
        TypeAffichageListeLettresEnvoyees L;
        for (uint32_t r = 1; r <= Table->NombreArticlesVisibles(); ++r) {
            if (Table->NumeroDuRang(r) == c.Lettre) {
                ASSERT_TRUE(Table->GetElementDeRang(r, true, L));
            }
        }
        // Stops the test if no visible row carried the letter, as L would then not describe it.
        ASSERT_EQ(L.Numero, c.Lettre);
        // The file number comes from the row just read, so the set can be built only after the
        // search.
        const std::set<uint32_t> absents =
            c.FichierAbsentDuDisque ? std::set<uint32_t>{L.LettreEnvoyee.NumeroFichierExterne} : std::set<uint32_t>{};
        EXPECT_EQ(colonne(absents).ArchiveAbsente(L), c.Absente) << c.Lettre;
    }
}

} // namespace
} // namespace orv
