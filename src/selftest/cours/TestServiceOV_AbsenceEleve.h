#pragma once
// The service tests of the students' absences (IServiceAbsenceEleve), with the locked weeks set
// through IServiceParametresTemps. Besides the single modifications, they fix how a new period is
// merged with or cut against the stored ones, how a deleted stretch cuts them and how locked
// weeks stay untouched. Absences are read back by their rank in the table's creation order
// (rank 1 the oldest live one).
//
//   Possede<TTestSuite> s = TTestServiceAbsenceEleve::Suite();   // every absence suite
//
// The suites: TTestServiceAbsenceEleve (its own tests, then the suites of
// TTestServiceAbsenceEleveAjoutePeriode and TTestServiceAbsenceEleveSuppressionPeriode);
// TTestServiceAbsenceEleveAjoutePeriode (its own tests, then the eight merge classes and
// TTestServiceAbsenceEleveAjoutePeriodeCloture, each as a child suite).
//
// Threads: the user-interface thread only.

#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/Possede.h"
#include "selftest/cours/TestServiceOVGarde.h"

#include <functional>

namespace orv {

class TTestSuite;
struct TypeAbsenceEleve;

// What the absence tests share: the service, positions, the locked weeks and the absences read
// back by creation rank. No test of its own.
class TTestServiceOVAbsences : public TTestServiceOVGarde
{
public:
    TypeSemaineEtPlace Position(uint32_t ASemaine, uint32_t APlace) const;
    // The last place of week ASemaine.
    TypeSemaineEtPlace DernierePlace(uint32_t ASemaine) const;
    uint32_t PlacesSemaine() const;
    void AjouterPeriode(uint32_t AEleve, const TypeIntervalSemaineEtPlace& APeriode, bool AReglee);
    void AjouterPeriode(uint32_t AEleve, const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu, bool AReglee);
    void SupprimerPeriode(uint32_t AEleve, const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu);
    void Verrouiller(const TypeDomaine& ASemaines);
    uint32_t NombreAbsences() const;
    // The absence of rank ARang in creation order; the test fails when there is none.
    TypeAbsenceEleve Absence(uint32_t ARang);
    // Absence ARang runs from ADu to AAu with AReglee.
    void VerifierAbsence(uint32_t ARang, const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu, bool AReglee);
    static TypeSemaineEtPlace Suivante(TypeSemaineEtPlace APosition);
    static TypeSemaineEtPlace Precedente(TypeSemaineEtPlace APosition);
    // A random flag: true when a uniform number in [0, 1) is at most 0.5.
    static bool DrapeauAleatoire();
};

class TTestServiceAbsenceEleve : public TTestServiceOVAbsences
{
    ORV_TESTS_PUBLIES(TTestServiceAbsenceEleve, TesterModifierReglement, TesterModifierLettreTypeEleve,
                      TesterModifierLettreTypeResponsable, TesterModifierSMSTypeEleve, TesterModifierSMSTypeResponsable,
                      TesterModifierCompteurLettresEnvoyees, TesterModifierCompteurSMSEnvoyes, TesterSupprimer)

    static Possede<TTestSuite> Suite();

    void TesterModifierReglement();
    void TesterModifierLettreTypeEleve();
    void TesterModifierLettreTypeResponsable();
    void TesterModifierSMSTypeEleve();
    void TesterModifierSMSTypeResponsable();
    void TesterModifierCompteurLettresEnvoyees();
    void TesterModifierCompteurSMSEnvoyes();
    void TesterSupprimer();

protected:
    void SetUp() override;

    uint32_t FNumeroEleve1 = 0;
    uint32_t FNumeroEleve2 = 0;
    uint32_t FNumeroLettreType1 = 0;
    uint32_t FNumeroLettreType2 = 0;
    uint32_t FNumeroSMSType1 = 0;
    uint32_t FNumeroSMSType2 = 0;

private:
    // A new absence changed by AModifier (given its number) to the value 0, then the field read
    // by ALire must be 0.
    void ModifierAZero(const std::function<void(uint32_t)>& AModifier,
                       const std::function<bool(const TypeAbsenceEleve&)>& AEstAZero);
};

class TTestServiceAbsenceEleveAjoutePeriode : public TTestServiceOVAbsences
{
    ORV_TESTS_PUBLIES(TTestServiceAbsenceEleveAjoutePeriode, TesterAjouterPeriode, TestOverwriteSame, TestOverwriteDiffJ,
                      TestOverwriteDiffNJ)

    static Possede<TTestSuite> Suite();

    void TesterAjouterPeriode();
    void TestOverwriteSame() {}
    void TestOverwriteDiffJ() {}
    void TestOverwriteDiffNJ() {}
};

class TTestServiceAbsenceEleveAjoutePeriodeCloture : public TTestServiceOVAbsences
{
    ORV_TESTS_PUBLIES(TTestServiceAbsenceEleveAjoutePeriodeCloture, TesterAjouterPeriodeCloturee,
                      TesterAjouterPeriodePartCloturee, TesterAjouterPeriodePartClotureeDouble)

    void TesterAjouterPeriodeCloturee();
    void TesterAjouterPeriodePartCloturee();
    void TesterAjouterPeriodePartClotureeDouble();
};

class TTestServiceAbsenceEleveSuppressionPeriode : public TTestServiceOVAbsences
{
    ORV_TESTS_PUBLIES(TTestServiceAbsenceEleveSuppressionPeriode, TesterSupprimerPeriodeComplete, TesterSupprimerPeriodeLeft,
                      TesterSupprimerPeriodeRight, TesterSupprimerPeriodeMiddle, TesterSupprimerPeriodeDouble,
                      TesterSupprimerPeriodeCloture, TesterSupprimerPeriodePartCloture)

    void TesterSupprimerPeriodeComplete();
    void TesterSupprimerPeriodeLeft();
    void TesterSupprimerPeriodeRight();
    void TesterSupprimerPeriodeMiddle();
    void TesterSupprimerPeriodeDouble() {}
    void TesterSupprimerPeriodeCloture();
    void TesterSupprimerPeriodePartCloture();
};

// The set-ups of the merge tests: a new student, a first period I1 with AF1, then a second I2
// with AF2, both handed back.
class TTestBaseMergeAbsence : public TTestServiceOVAbsences
{
public:
    void PreparerLeftFirstSideBySide(bool AF1, bool AF2, TypeIntervalSemaineEtPlace& AI1, TypeIntervalSemaineEtPlace& AI2);
    // The same adjacent second period as PreparerLeftFirstSideBySide.
    void PreparerLeftFirstOverlap(bool AF1, bool AF2, TypeIntervalSemaineEtPlace& AI1, TypeIntervalSemaineEtPlace& AI2);
    void PreparerRightFirstOverlap(bool AF1, bool AF2, TypeIntervalSemaineEtPlace& AI1, TypeIntervalSemaineEtPlace& AI2);
    void PreparerRightFirstSideBySide(bool AF1, bool AF2, TypeIntervalSemaineEtPlace& AI1, TypeIntervalSemaineEtPlace& AI2);

private:
    void Ajouter(bool AF1, bool AF2, const TypeIntervalSemaineEtPlace& AI1, const TypeIntervalSemaineEtPlace& AI2);
};

// Same flag: one absence from the earlier start to the later end.
class TTestMergeAbsenceLeftFirst : public TTestBaseMergeAbsence
{
public:
    virtual bool AbsenceReglee() const = 0;
    virtual void TestSideBySide();
    virtual void TestOverlap();
};

class TTestMergeAbsenceRightFirst : public TTestBaseMergeAbsence
{
public:
    virtual bool AbsenceReglee() const = 0;
    virtual void TestSideBySide();
    virtual void TestOverlap();
};

class TTestMergeAbsenceLeftFirstJ : public TTestMergeAbsenceLeftFirst
{
    ORV_TESTS_PUBLIES(TTestMergeAbsenceLeftFirstJ, TestSideBySide, TestOverlap)
    bool AbsenceReglee() const override { return true; }
};

class TTestMergeAbsenceLeftFirstNJ : public TTestMergeAbsenceLeftFirst
{
    ORV_TESTS_PUBLIES(TTestMergeAbsenceLeftFirstNJ, TestSideBySide, TestOverlap)
    bool AbsenceReglee() const override { return false; }
};

class TTestMergeAbsenceRightFirstJ : public TTestMergeAbsenceRightFirst
{
    ORV_TESTS_PUBLIES(TTestMergeAbsenceRightFirstJ, TestSideBySide, TestOverlap)
    bool AbsenceReglee() const override { return true; }
};

class TTestMergeAbsenceRightFirstNJ : public TTestMergeAbsenceRightFirst
{
    ORV_TESTS_PUBLIES(TTestMergeAbsenceRightFirstNJ, TestSideBySide, TestOverlap)
    bool AbsenceReglee() const override { return false; }
};

// Different flags: two absences in every case.
class TTestMergeTypeDiff : public TTestBaseMergeAbsence
{
public:
    // Absence #2 is AI2 exactly with AF2.
    virtual void VerifierOverlap(const TypeIntervalSemaineEtPlace& AI1, const TypeIntervalSemaineEtPlace& AI2, bool AF1,
                                 bool AF2);
    // Absence #1 is AI1 with AF1, absence #2 is AI2 with AF2.
    static void VerifierSideBySide(TTestServiceOVAbsences& ATest, const TypeIntervalSemaineEtPlace& AI1,
                                   const TypeIntervalSemaineEtPlace& AI2, bool AF1, bool AF2);
};

// The second period cut the first on its right: absence #1 runs from I1's start to I2's start − 1.
class TTestMergeTypeDiffL : public TTestMergeTypeDiff
{
public:
    void VerifierOverlap(const TypeIntervalSemaineEtPlace& AI1, const TypeIntervalSemaineEtPlace& AI2, bool AF1,
                         bool AF2) override;
};

// The second period cut the first on its left: absence #1 runs from I2's end + 1 to I1's end.
class TTestMergeTypeDiffR : public TTestMergeTypeDiff
{
public:
    void VerifierOverlap(const TypeIntervalSemaineEtPlace& AI1, const TypeIntervalSemaineEtPlace& AI2, bool AF1,
                         bool AF2) override;
};

// The first period's flag AF1 and the second's AF2 of each class, left first (L) or right first (R).
template <bool AF1, bool AF2>
class TTestMergeGaucheDiff : public TTestMergeTypeDiffL
{
public:
    void TestOverlap()
    {
        TypeIntervalSemaineEtPlace i1, i2;
        PreparerLeftFirstOverlap(AF1, AF2, i1, i2);
        VerifierOverlap(i1, i2, AF1, AF2);
    }
    void TestSideBySide()
    {
        TypeIntervalSemaineEtPlace i1, i2;
        PreparerLeftFirstSideBySide(AF1, AF2, i1, i2);
        VerifierSideBySide(*this, i1, i2, AF1, AF2);
    }
};

template <bool AF1, bool AF2>
class TTestMergeDroiteDiff : public TTestMergeTypeDiffR
{
public:
    void TestOverlap()
    {
        TypeIntervalSemaineEtPlace i1, i2;
        PreparerRightFirstOverlap(AF1, AF2, i1, i2);
        VerifierOverlap(i1, i2, AF1, AF2);
    }
    void TestSideBySide()
    {
        TypeIntervalSemaineEtPlace i1, i2;
        PreparerRightFirstSideBySide(AF1, AF2, i1, i2);
        VerifierSideBySide(*this, i1, i2, AF1, AF2);
    }
};

class TTestMergeJ_NJ_JFirst : public TTestMergeGaucheDiff<true, false>
{
    ORV_TESTS_PUBLIES(TTestMergeJ_NJ_JFirst, TestOverlap, TestSideBySide)
};

class TTestMergeNJ_J_NJFirst : public TTestMergeGaucheDiff<false, true>
{
    ORV_TESTS_PUBLIES(TTestMergeNJ_J_NJFirst, TestOverlap, TestSideBySide)
};

class TTestMergeJ_NJ_NJFirst : public TTestMergeDroiteDiff<true, false>
{
    ORV_TESTS_PUBLIES(TTestMergeJ_NJ_NJFirst, TestOverlap, TestSideBySide)
};

// The same flags as TTestMergeJ_NJ_NJFirst (settled first, then unsettled), as the table fixes.
class TTestMergeNJ_J_JFirst : public TTestMergeDroiteDiff<true, false>
{
    ORV_TESTS_PUBLIES(TTestMergeNJ_J_JFirst, TestOverlap, TestSideBySide)
};

} // namespace orv
