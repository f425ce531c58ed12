#pragma once
// What a message to one recipient is about: a student (the child a parent is written to about),
// absences (the absence letters and SMS), a course (the course runs of later screens). The run
// owns every context; a recipient only points to its own.
//
//   auto* c = run.CreerContexte<TContextePublipostageAbsence>();
//   c->AddAbsences({12, 4, 12});              // kept as 4, 12
//   recipient->AjouterContexte(c);

#include <cstdint>
#include <vector>

namespace orv {

class TInfosPublipostage;

class TContextePublipostage
{
public:
    explicit TContextePublipostage(TInfosPublipostage* AInfosPublipostage) : FInfosPublipostage(AInfosPublipostage) {}
    virtual ~TContextePublipostage() = default;
    TContextePublipostage(const TContextePublipostage&) = delete;
    TContextePublipostage& operator=(const TContextePublipostage&) = delete;

    TInfosPublipostage* InfosPublipostage() const { return FInfosPublipostage; }

private:
    TInfosPublipostage* FInfosPublipostage;
};

class TContextePublipostageEtudiant : public TContextePublipostage
{
public:
    TContextePublipostageEtudiant(TInfosPublipostage* AInfosPublipostage, uint32_t ANumeroEtudiant)
        : TContextePublipostage(AInfosPublipostage), FNumeroEtudiant(ANumeroEtudiant)
    {
    }
    uint32_t NumeroEtudiant() const { return FNumeroEtudiant; }

private:
    uint32_t FNumeroEtudiant;
};

class TContextePublipostageAbsence : public TContextePublipostage
{
public:
    using TContextePublipostage::TContextePublipostage;
    // Records the absences given beside those already held, ascending without repeats.
    void AddAbsences(const std::vector<uint32_t>& ATableAbsences);
    const std::vector<uint32_t>& TableAbsences() const { return FTableAbsences; }

private:
    std::vector<uint32_t> FTableAbsences;
};

} // namespace orv
