/*
 * Writes students into the open base, rewrites their record field by field and deletes them, all
 * through the student service taken from the base's proxy list. The creation returns the ident of
 * the new article. The other two tests name that creation class as their source and are then
 * handed one article number per call. The class insertion of a modification is undone in the same
 * iteration, so the student ends it in no additional class.
 */
#include "selftest/charge/TestsChargeEleve.h"

#include "data/acces/ServicesEleves.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "platform/rtl/DateTime.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "selftest/charge/RessourceCreeDeGenre.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TTestDeChargeCreationEleves::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceEleve(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("CN_"), 30), RandomStringAvecPrefixe(QStringLiteral("CP_"), 25),
                TDateTime(0), false, numero);
    // The article is read back once, so the ident and the summary both come from what the table
    // holds and not from the texts sent.
    const TypeEleve eleve = base.XiEleve()->Get(numero);
    AIdent = eleve.Ident;
    AResumeContenu = eleve.Nom + QLatin1Char(' ') + eleve.Prenom;
}

void TTestDeChargeModificationElevesCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiEleve();
    // This text must match the creation class's NomClasse(), or its students would not be
    // designated.
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationEleves")};
}

// The summary is left as the caller passed it. The calls follow one another on the same student,
// with no return between them.
void TTestDeChargeModificationElevesCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceEleve> service = DonnerServiceEleve(base.ListeProxies());
    const uint32_t n = ANumero;
    service->ModifierNom(n, RandomStringAvecPrefixe(QStringLiteral("MN_"), 30));
    service->ModifierNomJF(n, RandomStringAvecPrefixe(QStringLiteral("MNJF_"), 30));
    service->ModifierPrenom(n, RandomStringAvecPrefixe(QStringLiteral("MP_"), 25));
    (void)service->ModifierNumeroNational(n, RandomStringAvecPrefixe(QStringLiteral("MNN_"), 16));
    service->ModifierDate(n, Date());
    // The number is drawn from the table's present count, so it follows the base's content at each
    // iteration.
    service->ModifierLieu(n, RandomNumeroXi(base.XiLieu()->NombreArticles(), false));
    service->ModifierPays(n, RandomNumeroXi(base.XiPays()->NombreArticles(), false));
    // Writing true then false makes at least one of the two calls a real change, whatever the
    // record held; the field ends at false. The same pair is used for the repeat and publication
    // flags below.
    service->ModifierSexe(n, true);
    service->ModifierSexe(n, false);
    service->ModifierCursus(n, RandomStringAvecPrefixe(QStringLiteral("MC_"), 60));
    service->ModifierRedoublant(n, true);
    service->ModifierRedoublant(n, false);
    service->ModifierModaliteAdmission(n, RandomNumeroXi(base.XiModaliteAdmission()->NombreArticles(), false));
    service->ModifierEmail(n, RandomEmailAvecPrefixe(QStringLiteral("MEM_"), 60));
    service->ModifierAdresse1(n, RandomStringAvecPrefixe(QStringLiteral("MA1_"), 60));
    service->ModifierAdresse2(n, RandomStringAvecPrefixe(QStringLiteral("MA2_"), 60));
    service->ModifierCodePostal(n, RandomStringAvecPrefixe(QStringLiteral("MCP_"), 5));
    service->ModifierVille(n, RandomNumeroXi(base.XiLieu()->NombreArticles(), false));
    service->ModifierTelephoneFixe(n, RandomStringAvecPrefixe(QStringLiteral("MTF_"), 20));
    service->ModifierTelephonePortable(n, RandomStringAvecPrefixe(QStringLiteral("MTP_"), 20));
    service->ModifierPublication(n, true);
    service->ModifierPublication(n, false);
    service->ModifierIdentifiant(n, RandomStringAvecPrefixe(QStringLiteral("MI_"), 80));
    // Into a class drawn among the base's (never the first, so a base of one or two classes
    // rarely gets one) and out of it again.
    const std::vector<uint32_t> classes = RessourcesNonVidesDeGenre(base, TypeGenreRessource::Classe);
    // With no class the upper bound of the draw would be -1, so the step is skipped.
    if (!classes.empty()) {
        const int32_t i = RandomRange(0, int32_t(classes.size()) - 1);
        // Index 0 means no insertion for this iteration; with a single class it is the only index
        // there is.
        if (i > 0) {
            // Filled by the insertion; the withdrawal below does without it and finds the
            // membership by student and class.
            uint32_t periode = 0;
            service->InsererDansLaRessource(n, classes[size_t(i)], TDateTime(0), periode);
            (void)service->RetirerDeLaRessource(n, classes[size_t(i)], false,
                                                KContinuerSiErreur);
        }
    }
}

void TTestDeChargeSuppressionElevesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiEleve();
    // Same source as the modification test, so both work on the students of one creation.
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationEleves");
}

void TTestDeChargeSuppressionElevesCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceEleve(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
