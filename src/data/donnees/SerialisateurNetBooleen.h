#pragma once
// The serialiser of a boolean field of a stored article: one byte, 0 or 1. Reading refuses any
// other byte with the field's name (EReadError): a damaged file is never loaded into a bool as
// it is. Made by ConstruireSerialisateurNetArticle for every field described as a Boolean.

#include "values/types/SerialisateurParametre.h"

#include <QString>

namespace orv {

// A boolean: one byte, 0 or 1; reading refuses any other byte, naming the field.
class TSerialisateurNetBooleen : public TSerialisateurParametreRaw
{
public:
    ORV_META_CLASSE(TSerialisateurNetBooleen, TSerialisateurParametreRaw)
    TSerialisateurNetBooleen() : TSerialisateurParametreRaw(1) {}
    explicit TSerialisateurNetBooleen(const QString& ANomComplet) : TSerialisateurParametreRaw(1), FNomChamp(ANomComplet) {}

    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;

    QString FNomChamp;
};

} // namespace orv
