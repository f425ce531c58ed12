#pragma once
// The course type and the weighting used when the user creates courses. A number whose
// article no longer exists reads, and is written, as the table's default (the course type
// "none", the default weighting).

#include <cstdint>

namespace orv {

class TXiTypologieCours;
class TXiPonderation;

class TParametresUtilisateurCreationCours
{
public:
    // The tables are the open base's; they outlive the settings.
    TParametresUtilisateurCreationCours(const TXiTypologieCours& ATypologies, const TXiPonderation& APonderations);

    uint32_t NumeroTypologie() const;
    uint32_t NumeroPonderation() const;
    // Marks the settings modified when the stored number changes.
    void SetNumeroTypologie(uint32_t ANumero);
    void SetNumeroPonderation(uint32_t ANumero);

    bool FSontModifies = false;

private:
    const TXiTypologieCours& FTypologies;
    const TXiPonderation& FPonderations;
    uint32_t FNumeroTypologie = 0;
    uint32_t FNumeroPonderation = 0;

    uint32_t TypologieExistante(uint32_t ANumero) const;
    uint32_t PonderationExistante(uint32_t ANumero) const;
};

} // namespace orv
