/*
 * Creates and deletes incompatibilities between subjects through the service of the open base. The
 * creation draws a pair, has it created, then reads the stored relation back under the number the
 * service gave. The deletion points to the creation by its class name, a string equal to that
 * class's NomClasse, so renaming one means changing the other.
 */
#include "selftest/charge/TestsChargeIncompatibiliteMatieres.h"

#include "domain/matieres/Matiere.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"

namespace orv {

namespace {
// After that many draws the last pair is used even when related: the service decides then.
constexpr int KTiragesMax = 100;
} // namespace

void TTestDeChargeCreationIncompatibiliteMatieres::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const int32_t matieres = int32_t(base.XiMatiere()->NombreArticles());
    uint32_t m1 = 0;
    uint32_t m2 = 0;
    for (int i = 0; i < KTiragesMax; ++i) {
        // Both subjects are drawn again at each turn. A relation number of 0 means the pair has no
        // relation yet and ends the loop.
        m1 = uint32_t(RandomRange(1, matieres));
        m2 = uint32_t(RandomRange(1, matieres));
        if (base.XiRelationMatieres()->NumeroArticleDeMatiere1EtMatiere2(m1, m2) == 0)
            break;
    }
    uint32_t numero = 0;
    DonnerServiceOV<IServiceIncompatibiliteMatieres>(base.ListeProxies())->Creer(m1, m2, numero);
    // Identity and labels come from the stored relation, not from m1 and m2, so the summary shows
    // what the table really holds.
    const TypeRelationMatieres relation = base.XiRelationMatieres()->Get(numero);
    AIdent = relation.Ident;
    AResumeContenu = base.XiMatiere()->Get(relation.NumeroMatiere1).Libelle + QStringLiteral(" / ") +
                     base.XiMatiere()->Get(relation.NumeroMatiere2).Libelle;
}

void TTestDeChargeSuppressionIncompatibiliteMatieresCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                          QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiRelationMatieres();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationIncompatibiliteMatieres");
}

void TTestDeChargeSuppressionIncompatibiliteMatieresCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceOV<IServiceIncompatibiliteMatieres>(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
