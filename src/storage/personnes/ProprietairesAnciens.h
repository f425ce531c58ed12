#pragma once
// The owners of articles stored in the layouts of bases before 8.0, which named them by a user
// code (bases before 7.0) or by a scrambled login (7.0 to 8.0), not by the ident of a user copy.
// The conversion of the old users registers its implementation on the in-memory base
// (TBaseXi::RegisterObject); without one, such articles have no owner.
//
//   uint32_t copie = ProprietaireDeNomAncien(BaseXi(), net.CodeProprietaire.TexteStocke());

#include "core/objet/Interface.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv {

class TBaseXi;

struct IProprietairesAnciens : virtual IInterface
{
    ORV_INTERFACE("{88FDFA7A-C8E5-4252-9B4C-167B732BAB78}")
    // The user copy of that name, created when there is none; 0 for an empty name.
    virtual uint32_t CopieUtilisateurDeNom(const QString& ANom) = 0;
    // The user copy of the old scrambled login (its stored bytes), created when there is none;
    // 0 for an empty login or one that cannot be decoded.
    virtual uint32_t CopieUtilisateurDeLoginAncien(const QByteArray& ALogin) = 0;
};

// Through the implementation registered on the base; 0 without one.
uint32_t ProprietaireDeNomAncien(TBaseXi* ABaseXi, const QString& ANom);
uint32_t ProprietaireDeLoginAncien(TBaseXi* ABaseXi, const QByteArray& ALogin);

} // namespace orv
