/*
 * Reads and writes a family rank in the settings of the base handed in when it has some, otherwise
 * in one process-wide array. Reader and writer choose between the two by the same test, so a
 * written rank is found again as long as the base neither gains nor loses its settings in between.
 * The number format is a borrowed pointer kept beside the array, and one reset clears both.
 */
#include "presentation/cellules/ParametresListes.h"

#include "platform/rtl/FormatSettings.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <array>

namespace orv {

namespace {

struct TParametresListes
{
    std::array<uint32_t, 8> RangsFamilles{};
    const TFormatSettings* Format = nullptr;
};

TParametresListes& ParametresListesCourants()
{
    static TParametresListes p;
    return p;
}

} // namespace

uint32_t RangFamilleCourante(const TBaseXiOV* ABase, TypeGenreFamilles AGenre)
{
    if (const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase))
        return p->GetRangFamilleCourante(AGenre);
    const size_t i = size_t(AGenre);
    // The kind's ordinal is the index: 8 or more has no slot, reads as 0, and is ignored by the
    // setter.
    return i < ParametresListesCourants().RangsFamilles.size() ? ParametresListesCourants().RangsFamilles[i] : 0;
}

void DefinirRangFamilleCourante(const TBaseXiOV* ABase, TypeGenreFamilles AGenre, uint32_t ARang)
{
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(ABase)) {
        p->SetRangFamilleCourante(AGenre, ARang);
        return;
    }
    const size_t i = size_t(AGenre);
    if (i < ParametresListesCourants().RangsFamilles.size())
        ParametresListesCourants().RangsFamilles[i] = ARang;
}

const TFormatSettings& FormatNombresUtilisateur()
{
    const TFormatSettings* f = ParametresListesCourants().Format;
    return f ? *f : FormatSettingsFrancais();
}

void DefinirFormatNombresUtilisateur(const TFormatSettings* AFormat)
{
    ParametresListesCourants().Format = AFormat;
}

void ReinitialiserParametresListes()
{
    ParametresListesCourants() = TParametresListes();
}

} // namespace orv
