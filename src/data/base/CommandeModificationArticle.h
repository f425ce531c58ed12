#pragma once
// Article commands ("MA" in the commands section): the creation, modification or deletion of one
// article of a stored table, carrying the article in its stored form (TArticleNetXiSerialise).
//
// Payload, after the data item's name:
//
//   int32    kind of change (TypeNetCommande: 0 C, 1 M, 2 S)
//   int32    byte count of the carrier block, then the block:
//              uint32  ident of the article
//              int32   stored size of one article of the table (ignored on reading)
//              ...     the article's stored fields, as the table writes them
//
// The block holds the carrier without its class identity: the reader makes the carrier for the
// command's table. A command keeps its article as that block until the ident or the article is
// first asked for, and only then decodes it into a carrier: a received command keeps the block it
// read; a command made here writes its block once, when it is made (UTF-8), from the in-memory
// article as it is then, so that the commands a transaction collects hold one array of bytes
// each rather than a carrier with its own containers. A block is written out as it is when the
// encoding matches, else decoded and written again. The command records of older files (written
// before the block existed) carry the carrier inline, decoded at once.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/reseau/CommandeModification.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>

#include <memory>

namespace orv {

struct IContexteSerialisation;
class TGestionnaireConteneurs;
class TNetXi;
class TConteneurParametre;

class TArticleNetXiSerialise : public TObjetSerialisable
{
public:
    ORV_META_CLASSE_DECLAREE(TArticleNetXiSerialise, TObjetSerialisable)
    // The bare carrier (no table).
    TArticleNetXiSerialise();
    // The containers for the table's stored article; with a number, that in-memory article is
    // converted into the container and its ident kept.
    TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumeroArticle);
    // The table empties the container; the manager goes.
    ~TArticleNetXiSerialise() override;

    // The same containers, filled from an article record (mode M) with its ident.
    static Possede<TArticleNetXiSerialise> CreerEtSerialiserContenu(TNetXi* ANetXi, const void* AContenu);

    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    uint32_t Ident() const { return FIdent; }
    void SetIdent(uint32_t AIdent) { FIdent = AIdent; }
    TConteneurParametre* ConteneurNetArticle() const { return FConteneurNetArticle; }
    TNetXi* NetXi() const { return FNetXi; }

protected:
    // The carrier's own part: ident, stored size, stored fields.
    virtual void EcrireArticle(IFormatter* AFormatter);
    virtual void LireArticle(IFormatter* AFormatter);

private:
    TNetXi* FNetXi = nullptr;
    Possede<TGestionnaireConteneurs> FGestionnaireConteneurNetArticle;
    TConteneurParametre* FConteneurNetArticle = nullptr;
    uint32_t FIdent = 0;
};

class TCommandeModificationArticle : public TCommandeModification
{
public:
    ORV_META_CLASSE_DECLAREE(TCommandeModificationArticle, TCommandeModification)
    // The bare command a reader fills.
    TCommandeModificationArticle();
    // The carrier reads the in-memory article of that number (ANetXi: a TNetXi).
    TCommandeModificationArticle(TCustomNetDonnee* ANetXi, TypeNetCommande ACommande, uint32_t ANumero,
                                 TInterlocuteur* AInterlocuteur);
    ~TCommandeModificationArticle() override;

    void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                TypeClasseFormatSerialisation AFormat) override;
    // "MA".
    void DonnerMetaInfoAlias(IPtr<IMetaInfo>& AMetaInfo) override;

    TypeNetCommande GetCommande() const { return TypeNetCommande(FCommande); }
    void SetCommande(TypeNetCommande ACommande) { FCommande = int32_t(ACommande); }
    // Both decode a pending block first.
    uint32_t GetIdent();
    void SetIdent(uint32_t AIdent);
    TConteneurParametre* GetConteneurNetArticle();
    // Whether the article is still a block waiting to be decoded.
    bool CarrierEnAttente() const { return FBlocEnAttente; }

private:
    void EcrireContenu(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    // Reads the kind and keeps the block for later.
    void LireContenu(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    // Reads the kind and the carrier inline (older command records).
    void LireContenuEnLigne(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
    void DecoderCarrier();
    TArticleNetXiSerialise* Carrier();

    int32_t FCommande = 0;
    // The pending block and what decodes it: its encoding, the reader's context, the mode.
    QByteArray FBloc;
    bool FBlocEnAttente = false;
    TEncodage FEncodageBloc = TEncodage::UTF8();
    IPtr<IContexteSerialisation> FContexteBloc;
    TypeClasseFormatSerialisation FFormatBloc = nullptr;
    // A block made here is written out as it is; a received one is written again from its
    // decoded carrier, in this base's stored size.
    bool FBlocLocal = false;
    Possede<TArticleNetXiSerialise> FArticleNetXiSerialise;
};

} // namespace orv
