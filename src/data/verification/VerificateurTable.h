#pragma once
// TVerificateurTable: checks one client-server table of a base. First the references of every
// article (VerifierReferencements), then the rules of the trade declared for the table, per
// article and per table (VerifierSpecifiques); it corrects what it can when asked and writes a
// readable report, which becomes the error it answers. Each checked table has a verifier class
// derived from it that declares its unit verifications and its reference correctors:
//
//   class TVerificateurCours : public TVerificateurTable
//   {
//   public:
//       using TVerificateurTable::TVerificateurTable;
//       void Initialiser() override
//       {
//           TVerificateurTable::Initialiser();
//           DeclarerCorrecteurReference(CreerPartage<TCorrecteurModification>("NumeroSalle", 0));
//           AjouterVerificationArticle(FairePossede<TVerifDureeNulle>());
//       }
//   };
//   auto v = TVerificateurTable::CreerVerificateur<TVerificateurCours>(base, base->DonnerTable<TXiCours>(), true);
//
// Articles whose references are broken are recorded (by table class) so that the rules of the
// trade skip them.

#include "core/objet/IPtr.h"
#include "core/serialisation/Erreur.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificationUnitaire.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

class TBaseXi;
class TInfoChamp;
class TXiClientServeur_;

// The articles whose references are broken: table class name -> numbers, increasing.
using TArticlesEnErreur = QHash<QString, std::vector<uint32_t>>;

class TVerificateurTable : public TObject
{
public:
    // Keeps the base and the table; use CreerVerificateur to have Initialiser run.
    TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj);
    ~TVerificateurTable() override;
    TVerificateurTable(const TVerificateurTable&) = delete;
    TVerificateurTable& operator=(const TVerificateurTable&) = delete;

    // A verifier of class V over the table, with its verifications and correctors declared when
    // AInitialiser is set.
    template <class V>
    static Possede<V> CreerVerificateur(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj, bool AInitialiser)
    {
        auto v = FairePossede<V>(ABaseXi, AXiObj);
        if (AInitialiser)
            v->Initialiser();
        return v;
    }

    // Declares the verifications and correctors; here the three collections are emptied.
    virtual void Initialiser();

    // The verifier owns the verification and binds it to the base and the table.
    void AjouterVerificationArticle(Possede<TVerificationArticle> AVerification);
    void AjouterVerificationTable(Possede<TVerificationTable> AVerification);
    // Routes to one of the two by class; a verification of another class is dropped.
    void AjouterVerificationUnitaire(Possede<TVerificationUnitaire> AVerification);
    // Registers the corrector under its field when it can be used on the table (one corrector
    // per field: a second one for the same field raises EListError).
    void DeclarerCorrecteurReference(const IPtr<ICorrecteurArticle>& ACorrecteur);

    // The references of every article. The numbers of the articles in error are recorded in
    // AArticlesEnErreur (when given) under the table's class name. Nothing without options.
    [[nodiscard]] IPtr<IErreur> VerifierReferencements(IOptionsVerification* AOptions,
                                                       TArticlesEnErreur* AArticlesEnErreur);
    // The rules of the trade, skipping the articles in AArticlesEnErreur (when given). Nothing
    // without options, with an empty set of options, or without verifications.
    // AReprise, when given, is where the article walk starts (0 from the first article) and
    // gets where it must resume when it gave way to the user (0 once it reached the end); the
    // table-wide rules then wait for the pass that ends the walk.
    [[nodiscard]] IPtr<IErreur> VerifierSpecifiques(IOptionsVerification* AOptions,
                                                    const std::vector<uint32_t>* AArticlesEnErreur,
                                                    uint32_t* AReprise = nullptr);

    // Corrects one table on demand with a verifier of class V (declaring its own verifications
    // and correctors when AVerifications is empty, else using only those given): references,
    // then the rules of the trade, with correction. The report, under "RÉSUMÉ CORRECTIONS",
    // none when nothing was found.
    template <class V = TVerificateurTable>
    [[nodiscard]] static IPtr<IErreur>
    CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj,
                     std::vector<Possede<TVerificationUnitaire>> AVerifications = {})
    {
        Possede<V> v = CreerVerificateur<V>(ABaseXi, AXiObj, AVerifications.empty());
        return v->CorrigerUnitaireAvec(std::move(AVerifications));
    }

    TBaseXi* BaseXi() const { return FBaseXi; }
    TXiClientServeur_* XiObj() const { return FXiObj; }
    // The table's class name: the verifier's key in the base verifier.
    QString ClassXi() const;
    // The verifier's name in its reports (its class name here).
    virtual QString NomVerificateur() const;
    int32_t NombreVerificationsArticle() const { return static_cast<int32_t>(FVerificateursArticles.size()); }
    int32_t NombreVerificationsTable() const { return static_cast<int32_t>(FVerificateursTable.size()); }
    int32_t NombreCorrecteurs() const { return FCorrecteursArticles ? static_cast<int32_t>(FCorrecteursArticles->size()) : 0; }

protected:
    IPtr<IErreur> CorrigerUnitaireAvec(std::vector<Possede<TVerificationUnitaire>> AVerifications);

    TBaseXi* FBaseXi;
    TXiClientServeur_* FXiObj;
    Possede<QHash<TInfoChamp*, IPtr<ICorrecteurArticle>>> FCorrecteursArticles;
    std::vector<Possede<TVerificationArticle>> FVerificateursArticles;
    std::vector<Possede<TVerificationTable>> FVerificateursTable;
};

} // namespace orv
