// The parents' export over bases built in the test: the line of a parent, the parents of the
// dialog and of a scheduled run.

#include "exchange/genres/parents/ExportParent.h"

#include "domain/referentiel/Lieu.h"
#include "exchange/genres/parents/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/ov/testing/BasePersonnesImportEssai.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "runtime/application/ApplicationOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

class ExportParent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_parents();
        DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE));
    }
};

std::vector<QStringList> Exporter(test::TBasePersonnesImportEssai& M, const QStringList& AChamps, bool AAutomatique,
                                  std::vector<uint32_t> AExtraits = {})
{
    Possede<TExportParent> exp = Creer<TExportParent>();
    exp->SetXiBase(M.B.Base);
    exp->SetSurExportAutomatique(AAutomatique);
    exp->SetParentsExtraits(std::move(AExtraits));
    exp->SetNombreTuple(-1);
    test::TCibleExportEnregistreuse cible;
    TCorrespondanceExport correspondance(QStringLiteral("Parents"));
    for (const QString& nom : AChamps)
        correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

TEST_F(ExportParent, UneLigneParParent)
{
    test::TBasePersonnesImportEssai M;
    const uint32_t martin = M.Parent(u"Martin"_qs, u"Paul"_qs, u"1 rue Haute"_qs);
    const uint32_t aubert = M.Parent(u"Aubert"_qs, u"Anne"_qs);
    TypeLieu lyon;
    lyon.Libelle = u"Lyon"_qs;
    TypeResponsable r = M.B.Base->XiResponsable()->Get(martin);
    r.Adresse.Ville = M.B.Base->XiLieu()->CreerCS(lyon);
    r.TelephonePortable = {u"33"_qs, u"06 12 34 56 78"_qs};
    r.DestinataireEnvoiInfo = true;
    M.B.Base->XiResponsable()->ModifierCS(martin, r);

    const QStringList champs{"NUMERO", "Nom", "Prenom", "AD1", "Ville", "Portable", "IndPort", "SMS", "Courrier"};
    // The dialog: the parents handed in, by number.
    EXPECT_EQ(Exporter(M, champs, false, {aubert, martin}),
              (std::vector<QStringList>{{"1", "Martin", "Paul", "1 rue Haute", "Lyon", "06 12 34 56 78", "+33612345678", "N", "O"},
                                        {"2", "Aubert", "Anne", "", "", "", "", "N", "N"}}));
    // Unattended: every parent, by name.
    EXPECT_EQ(Exporter(M, {"NUMERO", "Nom"}, true), (std::vector<QStringList>{{"1", "Aubert"}, {"2", "Martin"}}));
    EXPECT_EQ(Possede<TExportParent>(Creer<TExportParent>())->ChercherChampParNomRef(u"Province"_qs), nullptr);
}

} // namespace
} // namespace orv
