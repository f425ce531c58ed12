#pragma once
// TVerificateurBase: the consistency check of a whole in-memory base. It runs the table
// verifiers over every table of the base (references first, then the rules of the trade),
// combines their reports, and switches its own background checking off once a check found a
// problem. The application's class declares one verifier per checked table:
//
//   class TVerificateurBaseOV : public TVerificateurBase
//   {
//       using TVerificateurBase::TVerificateurBase;
//       void DeclarerVerificateursTables() override
//       {
//           AjouterVerificateurTable(TVerificateurTable::CreerVerificateur<TVerificateurCours>(BaseXi(), cours, true));
//       }
//   };
//   Possede<TVerificateurBaseOV> v = Creer<TVerificateurBaseOV>(base, optionsTacheDeFond);
//   TSingletonVerifiables::Ajouter(v.get());    // checked while the user is idle
//
// A background run (neither correcting nor asked by the user) gives way to the user after a
// table, or within a table's rules every 150 articles; the next background run resumes at the
// table and article where it gave way, so that a large base is checked piece by piece.

#include "data/verification/Verifiable.h"
#include "data/verification/VerificateurTable.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace orv {

class TBaseXi;
class TXiClientServeur_;

class TVerificateurBase : public TCustomVerifiable
{
public:
    TVerificateurBase(TBaseXi* ABaseXi, TypeOptionsVerification AOptionsTacheDeFond, IInterface* AConteneur = nullptr);
    ~TVerificateurBase() override;

    // Declares the table verifiers, then ApresDeclarationVerificateurs.
    void AfterConstruction() override;

    // Registers the verifier under its table's class name (replacing one registered there).
    void AjouterVerificateurTable(Possede<TVerificateurTable> AVerificateur);
    // The verifier of the table's class; EListError when there is none.
    TVerificateurTable* GetVerificateurTable(const TXiClientServeur_* ATable) const;
    int32_t NombreVerificateursTables() const { return static_cast<int32_t>(FDictionnaireVerificateurTable.size()); }

    // The references of every table, in table order.
    [[nodiscard]] IPtr<IErreur> VerifierReferencements(IOptionsVerification* AOptions,
                                                       TArticlesEnErreur* AArticlesEnErreur);
    // The rules of the trade of every table, skipping the articles recorded in error.
    [[nodiscard]] IPtr<IErreur> VerifierSpecifiques(IOptionsVerification* AOptions,
                                                    TArticlesEnErreur* AArticlesEnErreur);
    // The whole check (see above); problems switch background checking off.
    [[nodiscard]] IPtr<IErreur> Verifier(IOptionsVerification* AOptions) override;
    void SignalerProblemes(IOptionsVerification* AOptions, IErreur* AResultat) override;

    TBaseXi* BaseXi() const { return FBaseXi; }
    // Whether a background run gave way and the next one resumes where it stopped.
    bool RepriseEnAttente() const { return FReprise.EnCours; }

protected:
    virtual void DeclarerVerificateursTables() = 0;
    virtual void ApresDeclarationVerificateurs() {}

private:
    // Where the background runs are: the phase (references, then rules of the trade), the next
    // table, the next article of that table's walk, and the articles already found in error.
    struct TReprise
    {
        bool EnCours = false;
        bool PhaseSpecifiques = false;
        int32_t IndiceTable = 0;
        uint32_t Article = 0;
        TArticlesEnErreur ArticlesEnErreur;
    };

    TVerificateurTable* VerificateurDe(const TXiClientServeur_* ATable) const;
    IPtr<IErreur> Referencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                                 TReprise* AReprise, bool& ACede);
    IPtr<IErreur> Specifiques(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                              TReprise* AReprise, bool& ACede);

    std::unordered_map<QString, Possede<TVerificateurTable>> FDictionnaireVerificateurTable;
    TBaseXi* FBaseXi;
    TReprise FReprise;
};

} // namespace orv
