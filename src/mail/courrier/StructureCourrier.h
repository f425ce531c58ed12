#pragma once
// What a letter says about itself beside its text: the version of the stream it was read from,
// its label, the kind of person it is for, its category, its layout flags, its creation date and
// whether it may be edited. The kind and the category are kept as the ordinals the stream holds.

#include <QString>

#include <cstdint>

namespace orv {

struct TypeMiseEnPageCourrier
{
    bool AvecNumeroPages = false;
    bool AvecEnteteEtablissement = false;
    bool EstEnveloppeAFenetre = false;

    bool operator==(const TypeMiseEnPageCourrier&) const = default;
};

struct TypeStructureCourrier
{
    int32_t NumeroVersion = 0;
    int32_t NumeroSousVersion = 0;
    QString Libelle;
    int32_t _GenreDestinataire = 0;
    int32_t _Categorie = 0;
    TypeMiseEnPageCourrier MiseEnPage;
    // Days since 30 December 1899, the fraction the time of day.
    double DateCreation = 0;
    bool EstModifiable = false;

    bool operator==(const TypeStructureCourrier&) const = default;
};

// The versions of the letter stream.
inline constexpr int32_t VersionCourrierEcrite = 203;
inline constexpr int32_t VersionCourrierMin = 200;

} // namespace orv
