#pragma once
// What the dialog of the promotions of students at a date asks of the program: the rows' source,
// the school year's bounds and today, the user's extracted-only setting, the connection's mode,
// the families of promotions of the sort menu, the one call of the student service and the
// alert. TMondeSelectionPromoEtudiantBase answers over the open base; tests script it.
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace orv {

class ISourcePromosEtudiant;

// The marks sent to the student service for the students at the date.
struct TypeChangementsPromosEleves
{
    std::vector<uint32_t> Eleves;
    TDateTime Date;
    std::vector<uint32_t> AjouterSurAnnee;
    std::vector<uint32_t> SupprimerSurAnnee;
    std::vector<uint32_t> Entree;
    std::vector<uint32_t> Sortie;
};

class IMondeSelectionPromoEtudiant
{
public:
    IMondeSelectionPromoEtudiant() = default;
    virtual ~IMondeSelectionPromoEtudiant() = default;
    IMondeSelectionPromoEtudiant(const IMondeSelectionPromoEtudiant&) = delete;
    IMondeSelectionPromoEtudiant& operator=(const IMondeSelectionPromoEtudiant&) = delete;

    virtual ISourcePromosEtudiant& Source() = 0;
    // The first date of the year, its last correct date, and today.
    virtual TDateTime PremiereDate() = 0;
    virtual TDateTime DerniereDate() = 0;
    virtual TDateTime Aujourdhui() = 0;
    virtual bool UniquementExtraits() = 0;
    virtual void DefinirUniquementExtraits(bool AValeur) = 0;
    virtual bool Consultation() = 0;
    // The families of promotions (number, name) in the base's order.
    virtual std::vector<std::pair<uint32_t, QString>> FamillesDePromotions() = 0;
    // Sends the marks, going on with the other students past a failure; false when a student
    // or a promotion failed, or the call raised.
    virtual bool ModifierPromotions(const TypeChangementsPromosEleves& AChangements) = 0;
    virtual void Alerte(const QString& ATexte) = 0;
};

} // namespace orv
