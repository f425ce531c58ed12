#pragma once
// Helpers shared by the tests of the verification of bases: the small test base of the
// in-memory tables with articles whose references are broken, and unit verifications whose
// tests and corrections the test decides and records.

#include "data/testing/BaseXiEssai.h"
#include "data/verification/EntreeUtilisateur.h"
#include "data/verification/VerificateurTable.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace orv::test {

using test::TBaseEssai;
using test::TypeCoursTableEssai;
using test::TypeMatiereTableEssai;

// A test base: subjects 1 and 2 (sound), courses 1..ANombreCours on subject 1.
inline Possede<TBaseEssai> BaseAvecCours(uint32_t ANombreCours)
{
    auto base = TBaseXi::CreerBase<TBaseEssai>(0);
    for (const char* l : {"Maths", "Physique"}) {
        TypeMatiereTableEssai m{0, QString::fromUtf8(l)};
        base->Matieres->CreerCS(m);
    }
    for (uint32_t i = 0; i < ANombreCours; ++i) {
        TypeCoursTableEssai c = test::CoursTableEssai(1);
        base->LesCours->CreerCS(c);
    }
    return base;
}

// Breaks the subject reference of course n (written without the checks).
inline void CasserMatiere(TBaseEssai& ABase, uint32_t ANumero, uint32_t AMatiere = 99)
{
    TypeCoursTableEssai c = ABase.LesCours->Get(ANumero);
    c.NumeroMatiere = AMatiere;
    ABase.LesCours->ModifierArticle_Untyped(ANumero, &c);
}

// Breaks the parent reference of course n.
inline void CasserParent(TBaseEssai& ABase, uint32_t ANumero, uint32_t AParent = 77)
{
    TypeCoursTableEssai c = ABase.LesCours->Get(ANumero);
    c.NumeroCoursParent = AParent;
    ABase.LesCours->ModifierArticle_Untyped(ANumero, &c);
}

// A per-article rule whose test and correction the test gives; every call is recorded.
class TVerificationArticleEssai : public TVerificationArticle
{
public:
    using TTest = std::function<IPtr<IErreur>(TVerificationArticleEssai&, uint32_t, TOptionsVerificationArticle*)>;

    TVerificationArticleEssai(QStringList* AJournal, TTest ATester, TTest ACorriger = nullptr)
        : FJournal(AJournal), FTester(std::move(ATester)), FCorriger(std::move(ACorriger))
    {
    }
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override
    {
        if (FJournal)
            FJournal->append(QStringLiteral("T%1").arg(ANumero));
        return FTester ? FTester(*this, ANumero, AOptions) : IPtr<IErreur>();
    }
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override
    {
        if (FJournal)
            FJournal->append(QStringLiteral("C%1").arg(ANumero));
        return FCorriger ? FCorriger(*this, ANumero, AOptions) : TVerificationArticle::Corriger(ANumero, AOptions);
    }

private:
    QStringList* FJournal;
    TTest FTester;
    TTest FCorriger;
};

// A table-wide rule whose test and correction the test gives.
class TVerificationTableEssai : public TVerificationTable
{
public:
    using TTest = std::function<IPtr<IErreur>(TVerificationTableEssai&, TOptionsVerificationArticle*)>;

    TVerificationTableEssai(QStringList* AJournal, TTest ATester, TTest ACorriger = nullptr)
        : FJournal(AJournal), FTester(std::move(ATester)), FCorriger(std::move(ACorriger))
    {
    }
    IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override
    {
        if (FJournal)
            FJournal->append(QStringLiteral("TT"));
        return FTester ? FTester(*this, AOptions) : IPtr<IErreur>();
    }
    IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override
    {
        if (FJournal)
            FJournal->append(QStringLiteral("CT"));
        return FCorriger ? FCorriger(*this, AOptions) : TVerificationTable::Corriger(AOptions);
    }

private:
    QStringList* FJournal;
    TTest FTester;
    TTest FCorriger;
};

// An error with a text.
inline IPtr<IErreur> Erreur(const QString& ATexte)
{
    return IPtr<IErreur>(CreerPartage<TErreur>(ATexte));
}

// Puts the user-input notice back down when it goes.
class TEntreeUtilisateurEffacee
{
public:
    TEntreeUtilisateurEffacee() { EffacerEntreeUtilisateur(); }
    ~TEntreeUtilisateurEffacee() { EffacerEntreeUtilisateur(); }
    TEntreeUtilisateurEffacee(const TEntreeUtilisateurEffacee&) = delete;
    TEntreeUtilisateurEffacee& operator=(const TEntreeUtilisateurEffacee&) = delete;
};

} // namespace orv::test
