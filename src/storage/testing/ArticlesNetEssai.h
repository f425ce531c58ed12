#pragma once
// Test helpers shared by the stored-table fixtures: read hand-made bytes as the articles of a
// stored table, and write a stored table whole.
//
//   IPtr<IErreur> e = test::LireArticlesNet(b.NetXi("COURS"), octets, 2, 1000);

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetXi.h"

#include <QByteArray>

namespace orv::test {

// Reads AOctets as ANombre articles of the stored table (no table header), its ident counter set
// first to ACompteurIdent (0 for layouts without idents).
inline IPtr<IErreur> LireArticlesNet(TNetXi* ATable, const QByteArray& AOctets, int32_t ANombre,
                                     uint32_t ACompteurIdent)
{
    TMemoryStream flux(AOctets);
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
    ATable->TableXi()->DefinirCompteurIdent(ACompteurIdent);
    ATable->SetNbArticles(ANombre);
    IPtr<IErreur> e = ATable->LireContenuDonnee(&f);
    return e;
}

// The stored table written whole (its header, then its articles).
inline QByteArray EcrireTableNet(TNetXi* ATable)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
    ATable->SerialiserTout(&f, nullptr);
    return flux.Donnees();
}

} // namespace orv::test
