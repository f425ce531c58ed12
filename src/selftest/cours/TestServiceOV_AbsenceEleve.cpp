/*
 * Drives the student absence service through additions, deletions and field changes, then reads
 * the absence table directly to see what was stored. A typical test creates a student, draws
 * random positions, calls the service through the base's proxies and compares the stored absences
 * with bounds worked out from the draw. Counts and creation ranks cover the whole table, not one
 * student, so the tests using them need it to hold no absence at the start. The merge tests split
 * the work: a shared set-up stores two periods in a given order, and the classes for equal or
 * different flags check the outcome.
 */
#include "selftest/cours/TestServiceOV_AbsenceEleve.h"

#include "data/acces/ServicesAbsences.h"
#include "data/acces/ServicesOV.h"
#include "data/xi/IndexXi.h"
#include "domain/eleves/AbsenceEleve.h"
#include "platform/rtl/Random.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/cours/MessagesTestsCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace M = MessagesTestsCours;

// ---- what the absence tests share

TypeSemaineEtPlace TTestServiceOVAbsences::Position(uint32_t ASemaine, uint32_t APlace) const
{
    return BaseXiOV()->FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire(ASemaine), APlace);
}

uint32_t TTestServiceOVAbsences::PlacesSemaine() const
{
    // The week length is read from the context of a position made by the base's factory, so the
    // tests follow the base's own grid instead of a constant.
    return BaseXiOV()->FactoryTypeSemaineEtPlace()->GetSemaineEtPlace().Contexte().PlacesParSemaine();
}

TypeSemaineEtPlace TTestServiceOVAbsences::DernierePlace(uint32_t ASemaine) const
{
    // Places are numbered from 0: with 40 places in a week the last one is 39.
    return Position(ASemaine, PlacesSemaine() - 1);
}

TypeSemaineEtPlace TTestServiceOVAbsences::Suivante(TypeSemaineEtPlace APosition)
{
    // The position is received by value, so stepping it leaves the caller's interval bounds
    // unchanged.
    APosition.Avancer(1);
    return APosition;
}

TypeSemaineEtPlace TTestServiceOVAbsences::Precedente(TypeSemaineEtPlace APosition)
{
    APosition.Reculer(1);
    return APosition;
}

bool TTestServiceOVAbsences::DrapeauAleatoire()
{
    return Random() <= 0.5;
}

void TTestServiceOVAbsences::AjouterPeriode(uint32_t AEleve, const TypeIntervalSemaineEtPlace& APeriode, bool AReglee)
{
    AjouterPeriode(AEleve, APeriode.Du, APeriode.Au, AReglee);
}

void TTestServiceOVAbsences::AjouterPeriode(uint32_t AEleve, const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu,
                                            bool AReglee)
{
    // The service takes each bound as a separate week and place, start first, then end, then the
    // flag.
    DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())
        ->AjouterPeriode(AEleve, ADu.Semaine, ADu.Place, AAu.Semaine, AAu.Place, AReglee);
}

void TTestServiceOVAbsences::SupprimerPeriode(uint32_t AEleve, const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu)
{
    DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())
        ->SupprimerPeriode(AEleve, ADu.Semaine, ADu.Place, AAu.Semaine, AAu.Place);
}

void TTestServiceOVAbsences::Verrouiller(const TypeDomaine& ASemaines)
{
    DonnerServiceParametresTemps(BaseXiOV()->ListeProxies())->ModifierDomaineVerrouillage(ASemaines);
}

uint32_t TTestServiceOVAbsences::NombreAbsences() const
{
    // Counts every student's absences. A test expecting an exact number must be the only source of
    // absences in the table.
    return TXi::GetNombreArticles(BaseXiOV()->XiAbsenceEleve());
}

TypeAbsenceEleve TTestServiceOVAbsences::Absence(uint32_t ARang)
{
    TXiAbsenceEleve* table = BaseXiOV()->XiAbsenceEleve();
    // The creation index turns the rank into a record number. When the table gives none, the
    // table's own ranking is used instead.
    TIndexCreation_* creation = table->IndexCreation_();
    const uint32_t numero = creation ? creation->NumeroDuRang(ARang) : table->NumeroDuRang(ARang);
    TypeAbsenceEleve absence;
    // Number 0 stands for no record at this rank and short-circuits the read. A failed Check
    // throws, so the return below is reached only with a record that was really read.
    Check(numero != 0 && table->TryGet(numero, absence), QStringLiteral("Absence n°%1 introuvable").arg(ARang));
    return absence;
}

void TTestServiceOVAbsences::VerifierAbsence(uint32_t ARang, const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu,
                                             bool AReglee)
{
    const TypeAbsenceEleve a = Absence(ARang);
    // The expected value comes first, as in all the CheckEquals calls here. Weeks are converted
    // explicitly so that plain numbers are compared.
    CheckEquals(uint32_t(ADu.Semaine), a.SemaineDebut);
    CheckEquals(ADu.Place, a.PlaceDebut);
    CheckEquals(uint32_t(AAu.Semaine), a.SemaineFin);
    CheckEquals(AAu.Place, a.PlaceFin);
    CheckEquals(AReglee, a.Reglee);
}

// ---- modifications

Possede<TTestSuite> TTestServiceAbsenceEleve::Suite()
{
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TTestServiceAbsenceEleve>();
    // Goes through the class's own Suite() rather than DeClasse, because that method also attaches
    // the merge classes and the locked-week class. DeClasse alone would leave those children out
    // of the run.
    suite->AddTest(TTestServiceAbsenceEleveAjoutePeriode::Suite());
    suite->AddTest(TTestSuite::DeClasse<TTestServiceAbsenceEleveSuppressionPeriode>());
    return suite;
}

void TTestServiceAbsenceEleve::SetUp()
{
    TTestServiceOV::SetUp();
    FNumeroEleve1 = CreerEleve();
    FNumeroEleve2 = CreerEleve();
    FNumeroLettreType1 = CreerLettreType();
    FNumeroLettreType2 = CreerLettreType();
    FNumeroSMSType1 = CreerSMSType();
    FNumeroSMSType2 = CreerSMSType();
}

void TTestServiceAbsenceEleve::ModifierAZero(const std::function<void(uint32_t)>& AModifier,
                                             const std::function<bool(const TypeAbsenceEleve&)>& AEstAZero)
{
    // The creation, the change and the check all run inside the guard, so a service exception and
    // a failed check are both reported with the modification prefix.
    Garde(M::GardeModification, [&] {
        const uint32_t absence = CreerAbsenceEleve(CreerEleve());
        AModifier(absence);
        TypeAbsenceEleve lue;
        // The record is read back from the table, so the test sees the stored value. TryGet is
        // evaluated first, which keeps the predicate from judging a record that was not found.
        Check(BaseXiOV()->XiAbsenceEleve()->TryGet(absence, lue) && AEstAZero(lue), QString::fromUtf8(M::ModificationImpossible));
    });
}

void TTestServiceAbsenceEleve::TesterModifierReglement()
{
    // For this flag the zero value is false, hence the negated test on the record read back.
    ModifierAZero([&](uint32_t n) { DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())->ModifierReglement(n, false); },
                  [](const TypeAbsenceEleve& a) { return !a.Reglee; });
}

void TTestServiceAbsenceEleve::TesterModifierLettreTypeEleve()
{
    ModifierAZero([&](uint32_t n) { DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())->ModifierLettreTypeEleve(n, 0); },
                  [](const TypeAbsenceEleve& a) { return a.NumeroLettreTypeEleve == 0; });
}

void TTestServiceAbsenceEleve::TesterModifierLettreTypeResponsable()
{
    ModifierAZero(
        [&](uint32_t n) { DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())->ModifierLettreTypeResponsable(n, 0); },
        [](const TypeAbsenceEleve& a) { return a.NumeroLettreTypeResponsable == 0; });
}

void TTestServiceAbsenceEleve::TesterModifierSMSTypeEleve()
{
    ModifierAZero([&](uint32_t n) { DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())->ModifierSMSTypeEleve(n, 0); },
                  [](const TypeAbsenceEleve& a) { return a.NumeroSMSTypeEleve == 0; });
}

void TTestServiceAbsenceEleve::TesterModifierSMSTypeResponsable()
{
    ModifierAZero(
        [&](uint32_t n) { DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())->ModifierSMSTypeResponsable(n, 0); },
        [](const TypeAbsenceEleve& a) { return a.NumeroSMSTypeResponsable == 0; });
}

void TTestServiceAbsenceEleve::TesterModifierCompteurLettresEnvoyees()
{
    ModifierAZero(
        [&](uint32_t n) { DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())->ModifierCompteurLettresEnvoyees(n, 0); },
        [](const TypeAbsenceEleve& a) { return a.CompteurLettresEnvoyees == 0; });
}

void TTestServiceAbsenceEleve::TesterModifierCompteurSMSEnvoyes()
{
    ModifierAZero(
        [&](uint32_t n) { DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())->ModifierCompteurSMSEnvoyes(n, 0); },
        [](const TypeAbsenceEleve& a) { return a.CompteurSMSEnvoyes == 0; });
}

void TTestServiceAbsenceEleve::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t absence = CreerAbsenceEleve(CreerEleve());
        DonnerServiceAbsenceEleve(BaseXiOV()->ListeProxies())->Supprimer(absence);
        // Only the record's disappearance is checked, by the number returned when it was created.
        Check(!BaseXiOV()->XiAbsenceEleve()->Existe(absence), QString::fromUtf8(M::AbsenceNonSupprimee));
    });
}

// ---- adding a period

Possede<TTestSuite> TTestServiceAbsenceEleveAjoutePeriode::Suite()
{
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TTestServiceAbsenceEleveAjoutePeriode>();
    // Each merge class publishes its own adjacent and overlapping cases. A new merge class must be
    // added here to run with the absence suites.
    suite->AddTest(TTestSuite::DeClasse<TTestMergeAbsenceLeftFirstJ>());
    suite->AddTest(TTestSuite::DeClasse<TTestMergeAbsenceRightFirstJ>());
    suite->AddTest(TTestSuite::DeClasse<TTestMergeAbsenceLeftFirstNJ>());
    suite->AddTest(TTestSuite::DeClasse<TTestMergeAbsenceRightFirstNJ>());
    suite->AddTest(TTestSuite::DeClasse<TTestMergeJ_NJ_JFirst>());
    suite->AddTest(TTestSuite::DeClasse<TTestMergeJ_NJ_NJFirst>());
    suite->AddTest(TTestSuite::DeClasse<TTestMergeNJ_J_NJFirst>());
    suite->AddTest(TTestSuite::DeClasse<TTestMergeNJ_J_JFirst>());
    suite->AddTest(TTestSuite::DeClasse<TTestServiceAbsenceEleveAjoutePeriodeCloture>());
    return suite;
}

void TTestServiceAbsenceEleveAjoutePeriode::TesterAjouterPeriode()
{
    const uint32_t eleve = CreerEleve();
    const TypeIntervalSemaineEtPlace i = IntervalleAleatoire();
    const bool reglee = DrapeauAleatoire();
    AjouterPeriode(eleve, i, reglee);
    // The new period is the only absence in the table, so it must be at rank 1, with the drawn
    // bounds and flag unchanged.
    VerifierAbsence(1, i.Du, i.Au, reglee);
}

// ---- adding over locked weeks

void TTestServiceAbsenceEleveAjoutePeriodeCloture::TesterAjouterPeriodeCloturee()
{
    const uint32_t eleve = CreerEleve();
    const bool reglee = DrapeauAleatoire();
    const TypeSemaineEtPlace p = PositionAleatoire();
    TypeDomaine verrou;
    verrou.Ajouter(p.Semaine);
    Verrouiller(verrou);
    // The period covers the single place p, which lies in the locked week, so nothing of it may be
    // stored.
    AjouterPeriode(eleve, p, p, reglee);
    CheckEquals(0u, NombreAbsences());
}

void TTestServiceAbsenceEleveAjoutePeriodeCloture::TesterAjouterPeriodePartCloturee()
{
    const uint32_t eleve = CreerEleve();
    const bool reglee = DrapeauAleatoire();
    // The start week capped at 50, so that week w + 2 is still in the year.
    TypeSemaineEtPlace p = PositionAleatoire();
    if (uint32_t(p.Semaine) > 50)
        p = Position(50, p.Place);
    const uint32_t w = p.Semaine;
    const TypeSemaineEtPlace e = PositionAleatoireApres(Position(w + 2, 0));
    TypeDomaine verrou;
    // The lock falls strictly between the start and end weeks. With w = 10, week 11 is locked and
    // e is no earlier than week 12, place 0, so the period must be split around week 11.
    verrou.Ajouter(w + 1);
    Verrouiller(verrou);
    AjouterPeriode(eleve, p, e, reglee);
    CheckEquals(2u, NombreAbsences());
    // The ranks also fix the order in which the pieces are created: the part before the locked
    // week first, then the part after it.
    VerifierAbsence(1, p, DernierePlace(w), reglee);
    VerifierAbsence(2, Position(w + 2, 0), e, reglee);
}

void TTestServiceAbsenceEleveAjoutePeriodeCloture::TesterAjouterPeriodePartClotureeDouble()
{
    const uint32_t eleve = CreerEleve();
    const bool reglee = DrapeauAleatoire();
    TypeSemaineEtPlace p = PositionAleatoire();
    // Here the end needs week w + 4, so the start is capped at 48 to keep it within week 52. The
    // drawn place is kept.
    if (uint32_t(p.Semaine) > 48)
        p = Position(48, p.Place);
    const uint32_t w = p.Semaine;
    const TypeSemaineEtPlace e = PositionAleatoireApres(Position(w + 4, 0));
    TypeDomaine verrou;
    // Two separate locked weeks leave three pieces. With w = 48, weeks 49 and 51 are locked, and
    // the pieces lie in week 48 from p, the whole of week 50, and week 52 up to e.
    verrou.Ajouter(w + 1);
    verrou.Ajouter(w + 3);
    Verrouiller(verrou);
    AjouterPeriode(eleve, p, e, reglee);
    CheckEquals(3u, NombreAbsences());
    VerifierAbsence(1, p, DernierePlace(w), reglee);
    // The middle piece is bounded by locks on both sides, so it must fill its week from place 0 to
    // the last place.
    VerifierAbsence(2, Position(w + 2, 0), DernierePlace(w + 2), reglee);
    VerifierAbsence(3, Position(w + 4, 0), e, reglee);
}

// ---- deleting periods

void TTestServiceAbsenceEleveSuppressionPeriode::TesterSupprimerPeriodeComplete()
{
    const uint32_t eleve = CreerEleve();
    const uint32_t numero = CreerAbsenceEleve(eleve);
    CheckEquals(1u, NombreAbsences());
    // The creation helper chooses the bounds, so they are read from the record before deletion.
    // The deleted stretch then matches the stored absence exactly.
    const TypeAbsenceEleve a = BaseXiOV()->XiAbsenceEleve()->Get(numero);
    SupprimerPeriode(eleve, Position(a.SemaineDebut, a.PlaceDebut), Position(a.SemaineFin, a.PlaceFin));
    CheckEquals(0u, NombreAbsences());
}

void TTestServiceAbsenceEleveSuppressionPeriode::TesterSupprimerPeriodeLeft()
{
    const uint32_t eleve = CreerEleve();
    const bool reglee = DrapeauAleatoire();
    TypeIntervalSemaineEtPlace i1;
    do
        i1 = IntervalleAleatoire();
    while (i1.Du.Semaine == 1 && i1.Du.Place == 1);
    AjouterPeriode(eleve, i1, reglee);
    TypeIntervalSemaineEtPlace d = IntervalleChevauchantAGauche(i1);
    // The check below expects the remainder to start at d.Au.Place + 1 in the same week. With 40
    // places, an end at place 39 is pulled back to 38 so that the expected start is 39 and not 40,
    // which is no place of the week.
    if (d.Au.Place == PlacesSemaine() - 1)
        d.Au.Place -= 1;
    SupprimerPeriode(eleve, d.Du, d.Au);
    CheckEquals(1u, NombreAbsences());
    const TypeAbsenceEleve a = Absence(1);
    // The deleted stretch covers the beginning of the absence, so what is left must start one
    // place after the stretch and keep its flag.
    CheckEquals(uint32_t(d.Au.Semaine), a.SemaineDebut);
    CheckEquals(d.Au.Place + 1, a.PlaceDebut);
    CheckEquals(reglee, a.Reglee);
}

void TTestServiceAbsenceEleveSuppressionPeriode::TesterSupprimerPeriodeRight()
{
    const uint32_t eleve = CreerEleve();
    const bool reglee = DrapeauAleatoire();
    // Periods ending in the last three places of week 52 are drawn again, which leaves room to
    // their right for the overlapping stretch. With 40 places these are places 37 to 39.
    TypeIntervalSemaineEtPlace i1;
    do
        i1 = IntervalleAleatoire();
    while (i1.Au.Semaine == 52 && i1.Au.Place >= PlacesSemaine() - 3);
    AjouterPeriode(eleve, i1, reglee);
    TypeIntervalSemaineEtPlace d = IntervalleChevauchantADroite(i1);
    // The expected end is d.Du.Place - 1 in the same week. Places are unsigned and start at 0, so
    // a stretch starting at place 0 is moved to 1, giving an expected end of 0.
    if (d.Du.Place == 0)
        d.Du.Place = 1;
    SupprimerPeriode(eleve, d.Du, d.Au);
    CheckEquals(1u, NombreAbsences());
    const TypeAbsenceEleve a = Absence(1);
    CheckEquals(uint32_t(d.Du.Semaine), a.SemaineFin);
    CheckEquals(d.Du.Place - 1, a.PlaceFin);
    CheckEquals(reglee, a.Reglee);
}

void TTestServiceAbsenceEleveSuppressionPeriode::TesterSupprimerPeriodeMiddle()
{
    const uint32_t eleve = CreerEleve();
    const bool reglee = DrapeauAleatoire();
    const TypeIntervalSemaineEtPlace i1 = IntervalleAleatoire();
    AjouterPeriode(eleve, i1, reglee);
    // The stretch must leave at least one place on each side, or one of the two remainders checked
    // below would not exist.
    const TypeIntervalSemaineEtPlace d = IntervalleInterieur(i1);
    SupprimerPeriode(eleve, d.Du, d.Au);
    CheckEquals(2u, NombreAbsences());
    // For a period on places 5 to 20 with 10 to 12 deleted, the remainders are 5 to 9 and 13 to
    // 20. The earlier one is expected at rank 1, and both keep the original flag.
    VerifierAbsence(1, i1.Du, Precedente(d.Du), reglee);
    VerifierAbsence(2, Suivante(d.Au), i1.Au, reglee);
}

void TTestServiceAbsenceEleveSuppressionPeriode::TesterSupprimerPeriodeCloture()
{
    const uint32_t eleve = CreerEleve();
    const bool reglee = DrapeauAleatoire();
    const TypeSemaineEtPlace p = PositionAleatoire();
    // The period is stored before its week is locked. In the other order the addition itself would
    // store nothing and there would be no absence to protect.
    AjouterPeriode(eleve, p, p, reglee);
    TypeDomaine verrou;
    verrou.Ajouter(p.Semaine);
    Verrouiller(verrou);
    SupprimerPeriode(eleve, p, p);
    CheckEquals(1u, NombreAbsences());
}

void TTestServiceAbsenceEleveSuppressionPeriode::TesterSupprimerPeriodePartCloture()
{
    const uint32_t eleve = CreerEleve();
    const bool reglee = DrapeauAleatoire();
    const TypeSemaineEtPlace p = PositionAleatoire();
    const TypeSemaineEtPlace q = PositionAleatoireStrictementApres(Position(p.Semaine + 1, p.Place));
    AjouterPeriode(eleve, p, q, reglee);
    TypeDomaine verrou;
    verrou.Ajouter(p.Semaine);
    Verrouiller(verrou);
    SupprimerPeriode(eleve, p, q);
    CheckEquals(1u, NombreAbsences());
    // Only the part inside the locked week survives the deletion. For p at week 10, place 5, with
    // 40 places in a week, places 5 to 39 of week 10 remain and the later weeks are cleared.
    VerifierAbsence(1, p, DernierePlace(p.Semaine), reglee);
}

// ---- merges

void TTestBaseMergeAbsence::Ajouter(bool AF1, bool AF2, const TypeIntervalSemaineEtPlace& AI1,
                                    const TypeIntervalSemaineEtPlace& AI2)
{
    // Both periods belong to the same student, and the order of the two calls matters: the second
    // is the one that merges with the first or cuts it, and it fixes the creation ranks checked
    // afterwards.
    const uint32_t eleve = CreerEleve();
    AjouterPeriode(eleve, AI1, AF1);
    AjouterPeriode(eleve, AI2, AF2);
}

void TTestBaseMergeAbsence::PreparerLeftFirstSideBySide(bool AF1, bool AF2, TypeIntervalSemaineEtPlace& AI1,
                                                        TypeIntervalSemaineEtPlace& AI2)
{
    do
        AI1 = IntervalleAleatoire();
    while (AI1.Au.Semaine == 52 && AI1.Au.Place >= PlacesSemaine() - 3);
    AI2 = AI1;
    // The second period starts on the place right after the first one's end, so they touch without
    // sharing a place: a first period ending at place 12 gives a second starting at 13.
    AI2.Du = Suivante(AI1.Au);
    AI2.Au = PositionAleatoireApres(AI2.Du);
    Ajouter(AF1, AF2, AI1, AI2);
}

void TTestBaseMergeAbsence::PreparerLeftFirstOverlap(bool AF1, bool AF2, TypeIntervalSemaineEtPlace& AI1,
                                                     TypeIntervalSemaineEtPlace& AI2)
{
    PreparerLeftFirstSideBySide(AF1, AF2, AI1, AI2);
}

void TTestBaseMergeAbsence::PreparerRightFirstOverlap(bool AF1, bool AF2, TypeIntervalSemaineEtPlace& AI1,
                                                      TypeIntervalSemaineEtPlace& AI2)
{
    do
        AI1 = IntervalleAleatoire();
    while (AI1.Du.Semaine == 1 && AI1.Du.Place == 1);
    // The second period overlaps the beginning of the first, so together they run from AI2.Du to
    // AI1.Au.
    AI2 = IntervalleChevauchantAGauche(AI1);
    Ajouter(AF1, AF2, AI1, AI2);
}

void TTestBaseMergeAbsence::PreparerRightFirstSideBySide(bool AF1, bool AF2, TypeIntervalSemaineEtPlace& AI1,
                                                         TypeIntervalSemaineEtPlace& AI2)
{
    do
        AI1 = IntervalleAleatoire();
    while (AI1.Au.Semaine == 1 && AI1.Au.Place == 1);
    AI2 = AI1;
    // Mirror of the left case: the second period ends on the place just before the first one's
    // start, so a first period starting at place 8 gives a second ending at 7. Its own start is
    // then drawn backwards from that end.
    AI2.Au = Precedente(AI1.Du);
    AI2.Du = PositionAleatoireAvant(AI2.Au);
    Ajouter(AF1, AF2, AI1, AI2);
}

void TTestMergeAbsenceLeftFirst::TestSideBySide()
{
    TypeIntervalSemaineEtPlace i1, i2;
    // Both periods get the flag chosen by the subclass, the condition under which a single merged
    // absence is expected.
    PreparerLeftFirstSideBySide(AbsenceReglee(), AbsenceReglee(), i1, i2);
    CheckEquals(1u, NombreAbsences());
    VerifierAbsence(1, i1.Du, i2.Au, AbsenceReglee());
}

void TTestMergeAbsenceLeftFirst::TestOverlap()
{
    TypeIntervalSemaineEtPlace i1, i2;
    PreparerLeftFirstOverlap(AbsenceReglee(), AbsenceReglee(), i1, i2);
    CheckEquals(1u, NombreAbsences());
    VerifierAbsence(1, i1.Du, i2.Au, AbsenceReglee());
}

void TTestMergeAbsenceRightFirst::TestSideBySide()
{
    TypeIntervalSemaineEtPlace i1, i2;
    PreparerRightFirstSideBySide(AbsenceReglee(), AbsenceReglee(), i1, i2);
    CheckEquals(1u, NombreAbsences());
    // The period added second is the earlier one in time, so the merged absence takes its start
    // from i2 and its end from i1.
    VerifierAbsence(1, i2.Du, i1.Au, AbsenceReglee());
}

void TTestMergeAbsenceRightFirst::TestOverlap()
{
    TypeIntervalSemaineEtPlace i1, i2;
    PreparerRightFirstOverlap(AbsenceReglee(), AbsenceReglee(), i1, i2);
    CheckEquals(1u, NombreAbsences());
    VerifierAbsence(1, i2.Du, i1.Au, AbsenceReglee());
}

void TTestMergeTypeDiff::VerifierOverlap(const TypeIntervalSemaineEtPlace&, const TypeIntervalSemaineEtPlace& AI2, bool,
                                         bool AF2)
{
    // Checks only what holds on either side: the first period is not erased, and the second is
    // stored whole at rank 2. What remains of the first depends on the side cut, so the two
    // overrides check it.
    CheckEquals(2u, NombreAbsences());
    VerifierAbsence(2, AI2.Du, AI2.Au, AF2);
}

void TTestMergeTypeDiff::VerifierSideBySide(TTestServiceOVAbsences& ATest, const TypeIntervalSemaineEtPlace& AI1,
                                            const TypeIntervalSemaineEtPlace& AI2, bool AF1, bool AF2)
{
    // Being static, this method has no test of its own and makes its checks through the one passed
    // in.
    ATest.CheckEquals(2u, ATest.NombreAbsences());
    // Adjacent periods with different flags keep their full bounds. Rank follows creation, so AI1
    // is at rank 1 even when AI2 comes earlier in time.
    ATest.VerifierAbsence(1, AI1.Du, AI1.Au, AF1);
    ATest.VerifierAbsence(2, AI2.Du, AI2.Au, AF2);
}

void TTestMergeTypeDiffL::VerifierOverlap(const TypeIntervalSemaineEtPlace& AI1, const TypeIntervalSemaineEtPlace& AI2,
                                          bool AF1, bool AF2)
{
    TTestMergeTypeDiff::VerifierOverlap(AI1, AI2, AF1, AF2);
    // What remains of the first period ends just before the second starts. When the two are merely
    // adjacent, that place is AI1's own end.
    VerifierAbsence(1, AI1.Du, Precedente(AI2.Du), AF1);
}

void TTestMergeTypeDiffR::VerifierOverlap(const TypeIntervalSemaineEtPlace& AI1, const TypeIntervalSemaineEtPlace& AI2,
                                          bool AF1, bool AF2)
{
    TTestMergeTypeDiff::VerifierOverlap(AI1, AI2, AF1, AF2);
    // With AI1 on places 10 to 20 and AI2 on 5 to 12, the first period must be left with 13 to 20
    // under its own flag.
    VerifierAbsence(1, Suivante(AI2.Au), AI1.Au, AF1);
}

} // namespace orv
