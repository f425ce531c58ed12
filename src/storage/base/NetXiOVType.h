#pragma once
// The stored timetable tables. A table has one stored class per layout of its stored article:
//
//   TNetXiOVType<TypeX, TypeNetX>           the current layout: reads and writes TypeNetX
//   TNetXiOVTypeAncien<TypeX, TypeNetXAvant> an older layout: reads only
//
// The layout (TypeNetX) must be registered (DispositionsNet.h); the stored table builds its
// serialiser from it: a raw record in bases before 8.0.0, field by field after, with a canary
// before each article from 8.0.2 (TNetXiOV). A class of a table gives the conversions:
//
//   class TNetPonderation : public TNetXiOVType<TypePonderation, TypeNetPonderation>
//   {
//       IPtr<IErreur> DeserialiserArticle(const TypeNetPonderation& N, TypePonderation& X,
//                                         TypeNetCommande C) override;
//       IPtr<IErreur> SerialiserArticle(const TypePonderation& X, TypeNetPonderation& N, uint32_t ANumero,
//                                       TypeNetCommande C) override;
//   };
//
// SerialiserArticle receives a stored article already emptied. An error it answers is a
// warning: the article is written all the same; only an exception leaves it out (and fails the
// save). DeserialiserArticle answers conversion errors and the article is still created, unless
// the error is a TErreurAbandonLectureArticle (dropped silently) or it raises
// EExceptionDeserialisationArticle (dropped and reported).
//
// The current layout takes part in the SQL export (IGestionStructure); an older layout declares
// no structure and cannot be written (the base is re-registered in its writing version first).

#include "data/monofichier/NetXiMonoFichier.h"
#include "data/sql/StructureTable.h"
#include "platform/rtl/Exception.h"
#include "storage/base/DispositionsNet.h"
#include "storage/base/TraductionIdent.h"

namespace orv {

// The messages of the two generic classes, so that the template needs no Format.
QString MessageEcritureAncienneDisposition(const QString& ANomTable);

template <class TypeX, class TypeNetX>
class TNetXiOVType : public TNetXiOV, public virtual IGestionStructure
{
public:
    ORV_META_CLASSE(TNetXiOVType, TNetXiOV)
    using TNetXiOV::TNetXiOV;
    ORV_INTERFACES(TNetXiOV, IGestionStructure)

    void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos, IPtr<ISerialisateurParametre>& S) override
    {
        S = CreerSerialisateurDisposition(DispositionNet<TypeNetX>(), AInfos, TCustomNetDonnee::NomDonnee());
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* ANetArticle, void* AXiArticle,
                                                       TypeNetCommande ACommande) override
    {
        return DeserialiserArticle(*static_cast<const TypeNetX*>(ANetArticle), *static_cast<TypeX*>(AXiArticle),
                                    ACommande);
    }
    [[nodiscard]] IPtr<IErreur> SerialiserNetArticle(const void* AXiArticle, void* ANetArticle, uint32_t ANumero,
                                                     TypeNetCommande ACommande) override
    {
        return SerialiserArticle(*static_cast<const TypeX*>(AXiArticle), *static_cast<TypeNetX*>(ANetArticle),
                                  ANumero, ACommande);
    }

    [[nodiscard]] virtual IPtr<IErreur> DeserialiserArticle(const TypeNetX& ANetArticle, TypeX& AXiArticle,
                                                            TypeNetCommande ACommande) = 0;
    [[nodiscard]] virtual IPtr<IErreur> SerialiserArticle(const TypeX& AXiArticle, TypeNetX& ANetArticle,
                                                          uint32_t ANumero, TypeNetCommande ACommande) = 0;

    // IGestionStructure: no structure unless the table declares one.
    bool GetInfosStructure(TAssociationStringObject&, TStructureTable*) override { return false; }
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override
    {
        GetValeursStructureNet(AChamps, *static_cast<const TypeNetX*>(ANetArticle));
    }
    virtual void GetValeursStructureNet(TDictionnaireStructureChamp&, const TypeNetX&) {}

protected:
    // The reference translations with this table as the one read or written.
    uint32_t IdentEnNumero(const TXiClientServeur_* AXiReference, uint32_t AIdent, bool AZeroARechercher,
                           IPtr<IErreur>& AErreur, bool ADefautAutorise = false, uint32_t ADefaut = 0) const
    {
        return IdentNetEnNumero(AXiReference, AIdent, AZeroARechercher, TableXi(), AErreur, ADefautAutorise, ADefaut);
    }
    uint32_t NumeroEnIdent(const TXiClientServeur_* AXiReference, uint32_t ANumero, bool AZeroARechercher,
                           IPtr<IErreur>& AErreur, bool ADefautAutorise = false, uint32_t ADefaut = 0) const
    {
        return NumeroEnIdentNet(AXiReference, ANumero, AZeroARechercher, TableXi(), AErreur, ADefautAutorise,
                                ADefaut);
    }
};

template <class TypeX, class TypeNetXAvant>
class TNetXiOVTypeAncien : public TNetXiOV
{
public:
    ORV_META_CLASSE(TNetXiOVTypeAncien, TNetXiOV)
    using TNetXiOV::TNetXiOV;

    void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos, IPtr<ISerialisateurParametre>& S) override
    {
        S = CreerSerialisateurDisposition(DispositionNet<TypeNetXAvant>(), AInfos, TCustomNetDonnee::NomDonnee());
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* ANetArticle, void* AXiArticle,
                                                       TypeNetCommande ACommande) override
    {
        return DeserialiserArticle(*static_cast<const TypeNetXAvant*>(ANetArticle), *static_cast<TypeX*>(AXiArticle),
                                    ACommande);
    }
    // An older layout is never written.
    [[nodiscard]] IPtr<IErreur> SerialiserNetArticle(const void*, void*, uint32_t, TypeNetCommande) override
    {
        throw EInvalidOperation(MessageEcritureAncienneDisposition(TCustomNetDonnee::NomDonnee()));
    }

    // The old-layout reader: every old field into the current in-memory article.
    [[nodiscard]] virtual IPtr<IErreur> DeserialiserArticle(const TypeNetXAvant& ANetArticle, TypeX& AXiArticle,
                                                            TypeNetCommande ACommande) = 0;

protected:
    uint32_t IdentEnNumero(const TXiClientServeur_* AXiReference, uint32_t AIdent, bool AZeroARechercher,
                           IPtr<IErreur>& AErreur, bool ADefautAutorise = false, uint32_t ADefaut = 0) const
    {
        return IdentNetEnNumero(AXiReference, AIdent, AZeroARechercher, TableXi(), AErreur, ADefautAutorise, ADefaut);
    }
    // A new ident of the table, for layouts that stored none.
    uint32_t NouvelIdent() const { return TableXi() ? TableXi()->GetIdentValide() : 0; }
};

} // namespace orv
