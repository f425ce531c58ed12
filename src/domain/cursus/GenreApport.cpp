/*
 * Turns the place and the nature of a subject into text, and describes both enumerations to the
 * code that handles fields by type.
 */
#include "domain/cursus/GenreApport.h"

#include "core/serialisation/TypeInfo.h"

namespace orv {

void TypeGenreApportEnChaine(TypeGenreApport AGenre, QString& AChaine)
{
    // There is no default branch: a value added to the enumeration needs its own case, or the
    // caller's text stays unchanged.
    switch (AGenre) {
    case TypeGenreApport::ApportCursus:
        AChaine = QStringLiteral("ApportCursus");
        break;
    case TypeGenreApport::ApportModule:
        AChaine = QStringLiteral("ApportModule");
        break;
    }
}

void TypeNatureApportEnChaine(TypeNatureApport ANature, QString& AChaine)
{
    switch (ANature) {
    case TypeNatureApport::NA_Obligatoire:
        AChaine = QStringLiteral("Obligatoire");
        break;
    case TypeNatureApport::NA_AuChoix:
        AChaine = QStringLiteral("AuChoix");
        break;
    }
}

const TTypeInfo* TypeInfoGenreApport()
{
    // The names follow the order of the enumeration's values, 0 then 1.
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeGenreApport"),
                                                       {QStringLiteral("ApportCursus"), QStringLiteral("ApportModule")});
    return &ti;
}

const TTypeInfo* TypeInfoNatureApport()
{
    // These names keep the "NA_" that TypeNatureApportEnChaine drops, so the two sets of texts are
    // not interchangeable.
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeNatureApport"),
                                                       {QStringLiteral("NA_Obligatoire"), QStringLiteral("NA_AuChoix")});
    return &ti;
}

} // namespace orv
