#include "users/parametres/ParametresUtilisateurCreationCours.h"

#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"

namespace orv {

TParametresUtilisateurCreationCours::TParametresUtilisateurCreationCours(const TXiTypologieCours& ATypologies,
                                                                         const TXiPonderation& APonderations)
    : FTypologies(ATypologies), FPonderations(APonderations),
      FNumeroTypologie(ATypologies.FNumeroTypologieAucun), FNumeroPonderation(APonderations.FNumeroArticleDefaut)
{
}

uint32_t TParametresUtilisateurCreationCours::TypologieExistante(uint32_t ANumero) const
{
    return FTypologies.Existe(ANumero) ? ANumero : FTypologies.FNumeroTypologieAucun;
}

uint32_t TParametresUtilisateurCreationCours::PonderationExistante(uint32_t ANumero) const
{
    return FPonderations.Existe(ANumero) ? ANumero : FPonderations.FNumeroArticleDefaut;
}

uint32_t TParametresUtilisateurCreationCours::NumeroTypologie() const
{
    return TypologieExistante(FNumeroTypologie);
}

uint32_t TParametresUtilisateurCreationCours::NumeroPonderation() const
{
    return PonderationExistante(FNumeroPonderation);
}

void TParametresUtilisateurCreationCours::SetNumeroTypologie(uint32_t ANumero)
{
    const uint32_t n = TypologieExistante(ANumero);
    FSontModifies = FSontModifies || n != FNumeroTypologie;
    FNumeroTypologie = n;
}

void TParametresUtilisateurCreationCours::SetNumeroPonderation(uint32_t ANumero)
{
    const uint32_t n = PonderationExistante(ANumero);
    FSontModifies = FSontModifies || n != FNumeroPonderation;
    FNumeroPonderation = n;
}

} // namespace orv
