/*
 * Creates subjects, sends each created one through the service's single and array modifications,
 * and deletes them. The creation returns the identity and label read back from the table. The
 * modification depends on its order, since several calls replace what an earlier one has just
 * written.
 */
#include "selftest/charge/TestsChargeMatiere.h"

#include "domain/matieres/Matiere.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {
constexpr int32_t KBlancMatiere = 16777215;
constexpr int32_t KRougeMatiere = 255;
} // namespace

void TTestDeChargeCreationMatieres::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const QString code = RandomStringAvecPrefixe(QStringLiteral("MC_"), 16);
    const QString libelle = RandomStringAvecPrefixe(QStringLiteral("ML_"), 30);
    const uint32_t numero = DonnerServiceMatiere(base.ListeProxies())->Creer(libelle, code);
    const TypeMatiere matiere = base.XiMatiere()->Get(numero);
    AIdent = matiere.Ident;
    AResumeContenu = matiere.Libelle;
}

void TTestDeChargeModificationMatieresCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiMatiere();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationMatieres")};
}

// The summary parameter is unnamed and stays as the caller passed it.
void TTestDeChargeModificationMatieresCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceMatiere> service = DonnerServiceMatiere(base.ListeProxies());
    const uint32_t n = ANumero;
    // Read before the first change: the publication and printing switches below work from these
    // original values.
    const TypeMatiere lue = base.XiMatiere()->Get(n);
    service->ModifierCode(n, RandomStringAvecPrefixe(QStringLiteral("MC_"), 16));
    service->ModifierLibelle(n, RandomStringAvecPrefixe(QStringLiteral("ML_"), 30));
    service->ModifierNomComplet(n, RandomStringAvecPrefixe(QStringLiteral("MLL_"), 65));
    // This value lasts only until the final call, which erases it. Setting it first gives that
    // call something to erase.
    service->ModifierIdentifiant(n, RandomStringAvecPrefixe(QStringLiteral("MLL_"), 80));
    // The bound is the largest signed 32-bit integer, so the numbers drawn here and below are not
    // held to plausible coefficients or hours.
    service->ModifierCoeff(n, Random(2147483647));
    (void)service->ModifierMHJDuTableau({n}, Random(2147483647), KContinuerSiErreur);
    (void)service->ModifierMHHDuTableau({n}, Random(2147483647), KContinuerSiErreur);
    service->ModifierMaxHeuresJour(n, Random(2147483647));
    service->ModifierMaxHeuresHebdo(n, Random(2147483647));
    // The array call that follows uses another colour, so it has a real change to make and its
    // colour is the one that remains.
    service->ModifierCouleur(n, KBlancMatiere);
    (void)service->ModifierCouleurTableau({n}, KRougeMatiere, KContinuerSiErreur);
    // Publication and printing switched, then publication switched back.
    service->ModifierPublication(n, !lue.EstPublie);
    (void)service->ModifierPublicationTableau({n}, lue.EstPublie, KContinuerSiErreur);
    // Unlike publication, this switch is not undone. A subject read as published and printable
    // ends published and not printable.
    service->ModifierNonImprimable(n, !lue.NonImprimable);
    (void)service->EffacerIdentifiantTableau({n}, KContinuerSiErreur);
}

void TTestDeChargeSuppressionMatieresCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiMatiere();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationMatieres");
}

void TTestDeChargeSuppressionMatieresCrees::Supprimer(uint32_t ANumero)
{
    // The service returns its outcome, which goes through LeverSiErreur; the array calls of the
    // modification drop theirs.
    LeverSiErreur(DonnerServiceMatiere(BaseTestsCharge().ListeProxies())->Supprimer(ANumero));
}

} // namespace orv
