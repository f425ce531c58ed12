#include "values/conteneurs/TableauxValeurs.h"

namespace orv {

std::vector<uint32_t> CreerTableauCardinal(std::initializer_list<uint32_t> AValeurs)
{
    return std::vector<uint32_t>(AValeurs);
}

std::vector<uint32_t> TableauCardinal(std::initializer_list<uint32_t> AValeurs)
{
    return CreerTableauCardinal(AValeurs);
}

std::vector<int32_t> CreerTableauInteger(std::initializer_list<int32_t> AValeurs)
{
    return std::vector<int32_t>(AValeurs);
}

std::vector<QString> CreerTableauString(std::initializer_list<QString> AValeurs)
{
    return std::vector<QString>(AValeurs);
}

QString EntiersEnChaine(std::initializer_list<int64_t> AValeurs)
{
    QString r;
    bool premier = true;
    for (int64_t v : AValeurs) {
        if (!premier)
            r += QStringLiteral(", ");
        r += QString::number(v);
        premier = false;
    }
    return r;
}

} // namespace orv
