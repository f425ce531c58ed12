#pragma once
// The week-set editor as the course operations see it until the week edit is wired to them:
// its bounds are the current course's own number of lessons, so no other number can be set and
// every course stays as it is; the operation then reports that nothing changed.
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <functional>
#include <utility>

namespace orv {

class TBaseXiOV;

class TEditionSemainesCoursSansEffet : public IEditionSemainesCours
{
public:
    // ABase answers the open base (null between bases: no current course).
    explicit TEditionSemainesCoursSansEffet(std::function<TBaseXiOV*()> ABase = {}) : FBase(std::move(ABase)) {}
    void MettreEnEdition() override {}
    // The current course's number of lessons (-1 without a current course).
    int32_t Valeur() const override;
    int32_t Minimum() const override { return Valeur(); }
    int32_t Maximum() const override { return Valeur(); }
    void Definir(uint32_t, int32_t) override {}
    void TerminerEdition() override {}

private:
    std::function<TBaseXiOV*()> FBase;
};

} // namespace orv
