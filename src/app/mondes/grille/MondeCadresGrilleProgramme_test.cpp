// The grid frames' world prints the attendance sheet through the print catalogue the course
// operations were handed, never through one registered process-wide.
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "core/objet/DictionnaireExtensions.h"
#include "grid/standard/DetailSelectionGrille.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/absences/ObjetSelectionGrille.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// A catalogue that records what it is asked to print instead of opening a dialog.
class TCatalogueEnregistreur : public TDefinitionImpressionOV
{
public:
    // Adds one entry to each vector per call, so the same index in Demandes and Details describes
    // the same request.
    bool Imprimer(const QStringList& AIdentifiants, TObject* AObjet) override
    {
        Demandes.push_back(AIdentifiants);
        // An object of another type is recorded as null instead of being skipped, which keeps the
        // vectors aligned and makes the comparison with &Detail fail.
        auto* objet = dynamic_cast<TObjetSelectionGrille*>(AObjet);
        Details.push_back(objet ? objet->Detail : nullptr);
        return true;
    }
    std::vector<QStringList> Demandes;
    std::vector<const TDetailSelectionGrille*> Details;
};

// The extension dictionary outlives a test, so both identifiers are withdrawn before and after
// each one; a registration left behind would leak into the next.
class MondeCadresGrilleCatalogue : public ::testing::Test
{
protected:
    void SetUp() override { Retirer(); }
    void TearDown() override { Retirer(); }
    static void Retirer()
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpressionOV::IID);
    }
    // A catalogue registered process-wide, which the world must leave alone.
    IPtr<TCatalogueEnregistreur> Inscrit = CreerPartage<TCatalogueEnregistreur>();
    IPtr<TCatalogueEnregistreur> Remis = CreerPartage<TCatalogueEnregistreur>();
    TDetailSelectionGrille Detail;
};

TEST_F(MondeCadresGrilleCatalogue, LaFeuilleDePresenceSImprimeParLeCatalogueRemis)
{
    // One object stands under both identifiers, so a lookup by either would reach Inscrit and show
    // up in its Demandes.
    TSingletonDictionnaireExtensions::AjouterExtension({IDefinitionImpression::IID, IDefinitionImpressionOV::IID},
                                                       IPtr<IInterface>(Inscrit.get()));
    struct TCas
    {
        const char* Nom;
        bool AvecCatalogue;
    };
    for (const TCas& cas : {TCas{"handed a catalogue", true}, TCas{"handed none", false}}) {
        SCOPED_TRACE(cas.Nom);
        // Remis serves both cases: without clearing it, the request of the first would still be
        // there when the second expects none.
        Remis->Demandes.clear();
        Remis->Details.clear();
        TSourcesContexteOperationsCours sources;
        if (cas.AvecCatalogue)
            sources.Catalogue = [this] { return IPtr<IDefinitionImpressionOV>(Remis.get()); };
        TContexteOperationsCoursProgramme operations(std::move(sources));
        TMondeCadresGrilleProgramme cadres(operations);

        cadres.ImprimerFeuillePresence(Detail);

        if (cas.AvecCatalogue) {
            // ASSERT stops here on a wrong count, because the next lines read element 0.
            ASSERT_EQ(Remis->Demandes.size(), 1u);
            EXPECT_EQ(Remis->Demandes[0], (QStringList{QStringLiteral("SPECIAL"), QStringLiteral("FEUILLEPRESENCE")}));
            EXPECT_EQ(Remis->Details[0], &Detail) << "the sheet prints the grid's selection";
        } else {
            EXPECT_TRUE(Remis->Demandes.empty());
        }
        // Checked in both cases: being handed no catalogue must print nothing, not fall back on
        // the registered one.
        EXPECT_TRUE(Inscrit->Demandes.empty()) << "the registered catalogue is never reached";
    }
}

} // namespace
} // namespace orv
