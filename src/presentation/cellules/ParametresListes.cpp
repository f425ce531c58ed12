#include "presentation/cellules/ParametresListes.h"

#include "platform/rtl/FormatSettings.h"

#include <array>

namespace orv {

namespace {

struct TParametresListes
{
    std::array<uint32_t, 8> RangsFamilles{};
    TypeGenreFamilles GenreListe = TypeGenreFamilles::GF_Matieres;
    const TFormatSettings* Format = nullptr;
};

TParametresListes& ParametresListesCourants()
{
    static TParametresListes p;
    return p;
}

} // namespace

uint32_t RangFamilleCourante(TypeGenreFamilles AGenre)
{
    const size_t i = size_t(AGenre);
    return i < ParametresListesCourants().RangsFamilles.size() ? ParametresListesCourants().RangsFamilles[i] : 0;
}

void DefinirRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t ARang)
{
    const size_t i = size_t(AGenre);
    if (i < ParametresListesCourants().RangsFamilles.size())
        ParametresListesCourants().RangsFamilles[i] = ARang;
}

TypeGenreFamilles GenreFamillesDeLaListeCourante()
{
    return ParametresListesCourants().GenreListe;
}

void DefinirGenreFamillesDeLaListeCourante(TypeGenreFamilles AGenre)
{
    ParametresListesCourants().GenreListe = AGenre;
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
