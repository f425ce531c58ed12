/*
 * Puts the teacher service through creation, a long series of single-field changes, and deletion.
 * Creation reads the stored record back for its identifier and summary. The change test draws each
 * reference it needs, such as a town, a status or a class, from the tables of the base as they
 * stand, and skips the step when a table it tests for is empty. Teachers share the resource table
 * with other kinds, so it is that table the tests hand over.
 */
#include "selftest/charge/TestsChargeProfesseur.h"

#include "business/services/ServicesRessources.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "selftest/charge/RessourceCreeDeGenre.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {
// The shortest password the teacher service takes when the base sets no length.
constexpr qsizetype KLongueurMotDePasseMin = 8;

// Gives the draw in decimal digits, so 42 becomes the text "42"; used for the postal code and the
// two telephone numbers, which the service takes as text.
QString TexteAuHasard(uint32_t ALimite)
{
    return QString::number(Random(ALimite));
}
} // namespace

void TTestDeChargeCreationProfesseurs::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    DonnerServiceProfesseur(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("PC_"), 16), RandomStringAvecPrefixe(QStringLiteral("PN_"), 30),
                RandomStringAvecPrefixe(QStringLiteral("PP_"), 30), 0, numero);
    // One read of the stored record supplies the identifier and both parts of the summary, which
    // therefore show the names as the base holds them.
    const TypeRessource professeur = base.XiRessource()->Get(numero);
    AIdent = professeur.Ident;
    AResumeContenu = professeur.Nom + QLatin1Char(' ') + professeur.Prenom;
}

void TTestDeChargeModificationProfesseursCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationProfesseurs")};
}

void TTestDeChargeModificationProfesseursCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    // One service object is kept for the whole series instead of being asked for again at each
    // change.
    const IPtr<IServiceProfesseur> service = DonnerServiceProfesseur(base.ListeProxies());
    const TParametresTemps& temps = *base.ParametresTemps();
    const uint32_t n = ANumero;

    // Among the civilities after the first (the count less one, so an empty table cannot wrap).
    const uint32_t civilites = std::max<uint32_t>(base.XiCivilite()->NombreArticles(), 1);
    // With 5 civilities the draw receives 4 and the added 1 moves the result past the first; with
    // none, the floor of 1 makes the argument 0 instead of 4294967295.
    service->ModifierCivilite(n, RandomNumeroXi(civilites - 1, false) + 1);
    // A password of the base's minimum length at least (8 when it sets none), which the teacher
    // service requires.
    const uint32_t longueurBase = base.XiPublicationSurInternet()->GetLongueurMotDePasseProfesseur();
    // A base length of 12 gives 12, and a length of 0 means none is set and gives 8.
    const qsizetype minimum = longueurBase != 0 ? qsizetype(longueurBase) : KLongueurMotDePasseMin;
    // leftJustified adds X on the right up to the minimum and does not cut a longer text: a
    // 5-character password with a minimum of 8 gets three X.
    service->ModifierMotDePasse(n, RandomStringAvecPrefixe(QStringLiteral("PMdP_"), 30).leftJustified(minimum, QLatin1Char('X')));
    service->ModifierPrenom(n, RandomStringAvecPrefixe(QStringLiteral("PP_"), 30));
    service->ModifierEmail(n, RandomEmailAvecPrefixe(QStringLiteral("PE_"), 60));
    service->ModifierNomJF(n, RandomStringAvecPrefixe(QStringLiteral("PNJF_"), 30));
    // A day of the base's year, but never after today: the teacher service keeps birth dates
    // between 1900 and today.
    service->ModifierDate(n, TDateTime(std::min(temps.PremiereDate().Valeur() + RandomRange(1, 350), Date().Valeur())));
    service->ModifierAdresse1(n, RandomStringAvecPrefixe(QStringLiteral("PA1_"), 60));
    service->ModifierAdresse2(n, RandomStringAvecPrefixe(QStringLiteral("PA2_"), 60));
    service->ModifierCodePostal(n, TexteAuHasard(127));
    // Towns are given by number, starting at 1, so an empty table leaves no valid number and the
    // step is skipped.
    if (const uint32_t lieux = base.XiLieu()->NombreArticles(); lieux > 0)
        service->ModifierVille(n, uint32_t(RandomRange(1, int32_t(lieux))));
    service->ModifierTelephonePortable(n, TexteAuHasard(127));
    service->ModifierTelephoneFixe(n, TexteAuHasard(127));
    service->ModifierQuotiteService(n, int32_t(Random(50000000)));
    service->ModifierNombreMoisDeTravail(n, int32_t(Random(2147483647)));
    // Two different modes in a row mean that at least one of the calls changes the stored mode,
    // whatever it was before. The teacher ends with CalculReel.
    service->ModifierModeCalculHS(n, TypeModeCalculHS::AvecT3Min);
    service->ModifierModeCalculHS(n, TypeModeCalculHS::CalculReel);
    if (const uint32_t statuts = base.XiStatutProfesseur()->NombreArticles(); statuts > 0) {
        // Drawn once and kept, so that both calls pass the same status and differ only in their
        // last argument.
        const uint32_t statut = uint32_t(RandomRange(1, int32_t(statuts)));
        service->ModifierStatut(n, statut, false);
        service->ModifierStatut(n, statut, true);
    }
    service->ModifierQuotiteMensuelle(n, int32_t(Random(5000000)));
    service->ModifierQuotiteT1MaxHebdo(n, RandomRange(100, 50000000));
    service->ModifierQuotiteT1MaxCycle(n, int32_t(Random(16666666)));
    service->ModifierQuotiteHebdomadaire(n, uint32_t(RandomRange(100, 50000000)), DomainePlein);
    service->AffecterQuotites(n, Random(961538));
    // The weekly limits follow the open days of the base: with 5 open days, the upper bound is 5
    // for days and 10 for half-days.
    const int32_t jours = temps.JoursOuvres().Count();
    service->ModifierJoursParAnMaximum(n, RandomRange(1, 364));
    service->ModifierJoursParSemaineMaximum(n, RandomRange(1, jours));
    service->ModifierDemiJoursParSemaineMaximum(n, RandomRange(1, 2 * jours));
    // A published class as preferred diploma, added and removed again.
    const std::vector<uint32_t> classes = RessourcesNonVidesDeGenre(base, TypeGenreRessource::Classe);
    if (!classes.empty()) {
        const uint32_t classe = classes[size_t(RandomRange(1, int32_t(classes.size()) - 1))];
        // The add must come before the removal, which needs something to remove. Both calls take a
        // list holding this one teacher, and their returned results are dropped on purpose, so an
        // error reported that way does not end the test.
        if (base.XiRessource()->Get(classe).EstPublie) {
            (void)service->AjouterDiplomePreferentielTableau({n}, classe, KContinuerSiErreur);
            (void)service->SupprimerDiplomePreferentielTableau({n}, classe, KContinuerSiErreur);
        }
    }
}

void TTestDeChargeSuppressionProfesseursCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationProfesseurs");
}

void TTestDeChargeSuppressionProfesseursCrees::Supprimer(uint32_t ANumero)
{
    DonnerServiceProfesseur(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv
