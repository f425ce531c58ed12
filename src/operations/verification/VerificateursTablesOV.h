#pragma once
// The table verifiers of the timetable base, declared as one table: for each verified table,
// the correctors of its dangling references (deletion of the article, or a corrective value
// written into the field) and its per-article rules in order. The corrective values other
// than 0 (the "none" course type, the default weighting, the empty civility, the empty school
// genre) are read from the base when the verifier is built.
//
//   for (const TypeVerificateurDeclare& d : VerificateursTablesDeclares()) ...
//   auto v = CreerVerificateurTableOV(base, table, d);    // Initialiser already run
//
// Threads: the user-interface thread.

#include "data/verification/VerificateurTable.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXi;
class TXiClientServeur_;

enum class TypeValeurCorrective : uint8_t
{
    Suppression,        // the article is deleted
    Zero,               // the field becomes 0
    TypologieAucune,    // the "none" course type
    PonderationDefaut,  // the default weighting
    CiviliteVide,       // the empty civility
    GenreEtablissementVide,
};

struct TypeCorrecteurDeclare
{
    const char* Champ;
    TypeValeurCorrective Valeur;
};

struct TypeVerificateurDeclare
{
    // The table's name ("Cours": the base's table of class TXiCours).
    const char* Table;
    std::vector<TypeCorrecteurDeclare> Correcteurs;
    // The per-article rules, in order; none for most tables.
    std::function<std::vector<Possede<TVerificationArticle>>()> Verifications;
    // The three message tables are the base's tables derived from their generic class.
    bool TableDerivee = false;
};

// The tables verified, in the order of their registration.
const std::vector<TypeVerificateurDeclare>& VerificateursTablesDeclares();

// A table verifier named "TVerificateur" + the table's name.
class TVerificateurTableOV : public TVerificateurTable
{
public:
    TVerificateurTableOV(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj, const TypeVerificateurDeclare& ADeclaration);
    // The inherited clearing, the correctors, then the rules.
    void Initialiser() override;
    QString NomVerificateur() const override;

private:
    uint32_t ValeurCorrective(TypeValeurCorrective AValeur) const;

    const TypeVerificateurDeclare& FDeclaration;
};

// The declared verifier of the table, initialised.
Possede<TVerificateurTableOV> CreerVerificateurTableOV(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj,
                                                       const TypeVerificateurDeclare& ADeclaration);

} // namespace orv
