#pragma once
// The stored external files ("FICHIEREXTERNE", ".SFX", from 7.0.0.0): the list of the files a
// base keeps beside its base file.
//   before 7.0.99  TypeNetFichierExterneOVAvant8_0_0: 338 bytes packed, the path and the
//                  checksum as 8-bit short strings of capacities 255 and 65;
//   then           TypeNetFichierExterne, field by field: ident, kind, path, size, checksum.
// Nothing is translated. The stored table ties the external files service to the base file:
// once a base of the program's own version is read (not from a stream), the files are rolled
// back to the base's state; once the table is written, the undo information is dropped, unless
// the base is a copy that does not own its data. Structure "ORV_FICHIEREXTERNE", unique on kind
// and path as the table is.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiCommunProduitsType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

class TListeProxiesServicesInvocables;
struct IServiceFichierExterne;

struct TypeNetFichierExterne
{
    uint32_t Ident = 0;
    uint32_t Genre = 0;
    QString CheminRelatif;
    int64_t Taille = 0;
    QString Checksum;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
struct TypeNetFichierExterneOVAvant8_0_0
{
    uint32_t Ident;
    uint32_t Genre;
    TypeChaineCourteAnsi<255> CheminRelatif;
    int64_t Taille;
    TypeChaineCourteAnsi<65> Checksum;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetFichierExterneOVAvant8_0_0) == 338);

class TNetFichierExterne : public TNetXiCommunProduitsType<TypeFichierExterne, TypeNetFichierExterne>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFichierExterne, TNetXiCommunProduitsType)
    // A table of another class than the external files raises EInvalidCast.
    TNetFichierExterne(TNetBase* ANetBase, uint32_t ANoSousRelease, uint32_t ANoRelease, uint32_t ANoSousVersion,
                       uint32_t ANoVersion, const QString& ANom, TXiClientServeur_* AXi, TBaseXi* ABaseXi);

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFichierExterne& ANetArticle,
                                                    TypeFichierExterne& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeFichierExterne& AXiArticle,
                                                  TypeNetFichierExterne& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetFichierExterne& ANetArticle) override;

    [[nodiscard]] IPtr<IErreur> FaireApresLectureDonnee() override;
    [[nodiscard]] IPtr<IErreur> FaireApresEcritureDonnee() override;

    // The root folder of kinds 1 to 3; false and an empty text for any other kind.
    bool CheminRacinePourGenre(uint32_t AGenre, QString& AChemin);
    TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }

private:
    TXiFichierExterne* FTableFichierExterne;
};

// The class registered for the bases of this program.
class TNetFichiersExternesOV : public TNetFichierExterne
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFichiersExternesOV, TNetFichierExterne)
    using TNetFichierExterne::TNetFichierExterne;
};

class TNetFichierExterneOVAvant8_0_0
    : public TNetXiCommunProduitsTypeAncien<TypeFichierExterne, TypeNetFichierExterneOVAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetFichierExterneOVAvant8_0_0, TNetXiCommunProduitsTypeAncien)
    using TNetXiCommunProduitsTypeAncien::TNetXiCommunProduitsTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetFichierExterneOVAvant8_0_0& ANetArticle,
                                                    TypeFichierExterne& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// The external files service of a base's service list; none when it is not registered there.
IPtr<IServiceFichierExterne> DonnerServiceFichierExterne(const TListeProxiesServicesInvocables* AListe);

// The registration of the external files: once registered, the table's configuration is reset
// with the base's name (unless the base is a copy that does not own its data).
TypeEnregistrementNetXi EnregistrementFichierExterne();

void EnregistrerDispositionsFichierExterne();

} // namespace orv
