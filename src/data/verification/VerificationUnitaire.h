#pragma once
// The pieces a table's verifier is made of. A unit verification checks one rule of the trade,
// either for each article of the table (TVerificationArticle) or once for the whole table
// (TVerificationTable); it answers an error for a problem and may correct it. A corrector
// repairs an article whose reference in one field is broken, by deleting the article or by
// rewriting the field. Problems of the data are reported in error objects, never raised.
//
//   class TVerifNomVide : public TVerificationArticle
//   {
//       IPtr<IErreur> Tester(uint32_t n, TOptionsVerificationArticle* o) override
//       {
//           return nomVide(n) ? GenerationErreurStandard("Nom vide", n) : IPtr<IErreur>();
//       }
//   };
//
// Verification of a base:
// A base verifier (`TVerificateurBase`, `data/verification`) runs one table verifier per checked
// table: references first, then the rules of the trade; a problem switches its background checking
// off, a check asked by the user runs anyway. `TSingletonVerifiables` runs the registered verifiers
// of the calling thread in the application's idle slot and broadcasts their errors on
// `TErreurVerificationEvent`.
//
// Giving way to the user: Qt has no public query of pending input, so an event filter installed on
// the application with the service raises a flag on key, mouse and wheel events
// (`EntreeUtilisateur.h`). A background piece (neither correcting nor asked by the user) reads and
// clears it after each table and, within a table's rules, every 150 article numbers, and stops
// there. **Decision:** the next background piece resumes at the table and article where the last
// one gave way (with the articles already found in error), instead of starting again from the first
// table, so that a large base is checked piece by piece while the user works; a pass that reached
// its end, or found a problem, starts again from the beginning. A table's rules that apply to the
// whole table wait for the piece that ends that table's walk.

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"
#include "data/verification/OptionsVerification.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXi;
class TInfoChamp;
class TXiClientServeur_;

// Nothing when AErreur is none; else AErreur is added under AResultat, made on first use as an
// error with the heading ATitre.
void AjouterSousErreur(IErreur* AErreur, IPtr<IErreur>& AResultat, const QString& ATitre);

class TVerificationUnitaire : public TObject
{
public:
    TVerificationUnitaire() = default;
    TVerificationUnitaire(const TVerificationUnitaire&) = delete;
    TVerificationUnitaire& operator=(const TVerificationUnitaire&) = delete;

    // An error "<information> (Table <class> ArticleNumero <n>)", or "<information> (Table
    // <class>)" for article 0.
    virtual IPtr<IErreur> GenerationErreurStandard(const QString& AInformation, uint32_t ANumero);
    // Keeps the base and the table checked.
    virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj);

    // Deletes, respectively modifies, article n through the table's checked operations; the
    // outcome as an error text ("Suppression article effectuée" or why it failed).
    IPtr<IErreur> SuppressionArticle(uint32_t ANumero);
    IPtr<IErreur> ModificationArticle(uint32_t ANumero, void* AContenu);

    // Appends a line break when ATexte is not empty, then the message of AErreurFille and of
    // each of its sub-results, each on its own line; releases AErreurFille.
    static void ChainerErreurEtDetruireErreurFille(QString& ATexte, IPtr<IErreur>& AErreurFille);

    TBaseXi* BaseXi() const { return FBaseXi; }
    TXiClientServeur_* XiObj() const { return FXiObj; }

protected:
    TBaseXi* FBaseXi = nullptr;
    TXiClientServeur_* FXiObj = nullptr;
};

// A rule checked for each article.
class TVerificationArticle : public TVerificationUnitaire
{
public:
    // None for article 0.
    IPtr<IErreur> GenerationErreurStandard(const QString& AInformation, uint32_t ANumero) override;
    // The problem of article n, none when it is sound (none here).
    virtual IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions);
    // Corrects article n; the outcome, none for nothing to say. Here nothing is corrected and no
    // second test follows (VerifierCorrection becomes false).
    virtual IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions);
};

// A rule checked once for the table.
class TVerificationTable : public TVerificationUnitaire
{
public:
    virtual IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions);
    virtual IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions);
};

class TVerificationArticles
{
public:
    TVerificationArticles() = delete;
    // Tests article n, and with OV_AvecCorrection corrects and tests it again, while the
    // verification asks for a new test, the run is not stopped and the article exists; every
    // problem and correction outcome is appended to ATexte. With OV_ArretSurErreur the first
    // problem stops the run. After NombreMaximalCorrections corrections a failing test ends the
    // loop: its problem stays reported.
    static void VerifierLArticleNumero(TVerificationArticle* AVerification, uint32_t ANumero,
                                       TOptionsVerificationArticle* AOptions, QString& ATexte);
};

// Repairs the broken reference held by one field of an article.
struct ICorrecteurArticle : virtual IInterface
{
    ORV_INTERFACE("{36547880-25E5-434C-8276-143D24B65077}")
    // The guarded field (none before a successful Initialiser).
    virtual TInfoChamp* Champ() = 0;
    // Binds the corrector to a table; answers whether it can be used on it.
    virtual bool Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) = 0;
    // Corrects article n; the outcome as an error text.
    virtual IPtr<IErreur> Corriger(uint32_t ANumero) = 0;
};

class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle
{
public:
    // Made counted (CreerPartage): freed by its last reference.
    explicit TCorrecteurArticle(const QString& ANomChamp) : FNomChamp(ANomChamp) {}
    ORV_INTERFACES(TObjetInterfacable, ICorrecteurArticle)

    TInfoChamp* Champ() override { return FChamp; }
    // Looks the field up by name in the table's field descriptions when not known yet; usable
    // when it exists and holds an unsigned 32-bit number (a field found once stays usable).
    bool Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) override;
    // None here.
    IPtr<IErreur> Corriger(uint32_t ANumero) override { return {}; }

    const QString& NomChamp() const { return FNomChamp; }

protected:
    TBaseXi* FBaseXi = nullptr;
    TXiClientServeur_* FXiObj = nullptr;
    TInfoChamp* FChamp = nullptr;
    QString FNomChamp;
};

// Deletes the article (checked deletion).
class TCorrecteurSuppression : public TCorrecteurArticle
{
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    IPtr<IErreur> Corriger(uint32_t ANumero) override;
};

// Writes a corrective value into the guarded field (checked modification).
class TCorrecteurModification : public TCorrecteurArticle
{
public:
    TCorrecteurModification(const QString& ANomChamp, uint32_t AValeurCorrective)
        : TCorrecteurArticle(ANomChamp), FValeurCorrective(AValeurCorrective)
    {
    }
    IPtr<IErreur> Corriger(uint32_t ANumero) override;

    uint32_t ValeurCorrective() const { return FValeurCorrective; }

private:
    uint32_t FValeurCorrective;
};

} // namespace orv
