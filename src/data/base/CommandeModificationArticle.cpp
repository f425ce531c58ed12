/*
 * Turns one table article into bytes and back for a modification command. A command made from a
 * TNetXi fills a temporary carrier and keeps only the block written from it; a received one keeps
 * the bytes it read, with the encoding, context and mode needed to decode them. Access to the
 * ident or the container goes through DecoderCarrier, which uses up the block the first time, so
 * that from then on the carrier alone holds the article. Each request or file method runs the base
 * class's part first and its own content second, and reader and writer must keep that same order.
 */
#include "data/base/CommandeModificationArticle.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/Messages.h"
#include "data/base/NetXi.h"
#include "data/base/OutilsErreurs.h"
#include "data/reseau/ModesSerialisation.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "values/types/ParametreServiceInvocable.h"

namespace orv {

// ---------------------------------------------------------------------------------------------
// TArticleNetXiSerialise

TArticleNetXiSerialise::TArticleNetXiSerialise() = default;

// ANetXi must not be null: the body calls it at once to make the container. Number 0 converts no
// article and leaves the ident at 0, which is the state wanted by callers that fill the carrier
// afterwards, from a block or from a record.
TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumeroArticle)
    : FNetXi(ANetXi),
      FGestionnaireConteneurNetArticle(FairePossede<TGestionnaireConteneurs>())
{
    FConteneurNetArticle = FNetXi->CreerConteneurNetArticle(*FGestionnaireConteneurNetArticle, NomDeClasse(FNetXi));
    if (ANumeroArticle != 0)
        FNetXi->SerialisationXiArticle(ANumeroArticle, FIdent, FConteneurNetArticle);
}

TArticleNetXiSerialise::~TArticleNetXiSerialise()
{
    // The container was made with the manager, so the table empties it while the manager still
    // exists. A bare carrier has neither table nor container and skips this step.
    if (FNetXi && FConteneurNetArticle)
        FNetXi->ViderConteneurNetArticle(FConteneurNetArticle);
    FConteneurNetArticle = nullptr;
    FGestionnaireConteneurNetArticle.reset();
}

Possede<TArticleNetXiSerialise> TArticleNetXiSerialise::CreerEtSerialiserContenu(TNetXi* ANetXi,
                                                                                 const void* AContenu)
{
    Possede<TArticleNetXiSerialise> a = Creer<TArticleNetXiSerialise>(ANetXi, 0u);
    // The ident is read from the record by the in-memory table; when the data item has none, it
    // stays 0.
    if (ANetXi->TableXi())
        a->FIdent = ANetXi->TableXi()->GetIdent_(AContenu);
    IPtr<IErreur> e = ANetXi->SerialiserArticle_(AContenu, a->FConteneurNetArticle, TypeNetCommande::M, 0);
    return a;
}

void TArticleNetXiSerialise::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    EcrireArticle(AFormatter);
}

void TArticleNetXiSerialise::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    LireArticle(AFormatter);
}

// LireArticle must read these three parts in the same order. The layout of the fields belongs to
// the table, so FNetXi must be set: a bare carrier cannot be written.
void TArticleNetXiSerialise::EcrireArticle(IFormatter* AFormatter)
{
    AFormatter->WriteCardinal(FIdent);
    AFormatter->WriteInteger(FNetXi->TailleArticleStockee());
    FNetXi->EcrireNetArticle(AFormatter, FConteneurNetArticle);
}

void TArticleNetXiSerialise::LireArticle(IFormatter* AFormatter)
{
    // The stored size is not used, but it must be read to bring the stream to the first field. A
    // negative result from either read means the data ended or failed, and the fields are not
    // attempted.
    int32_t tailleIgnoree = 0;
    if (AFormatter->ReadCardinal(FIdent) < 0 || AFormatter->ReadInteger(tailleIgnoree) < 0)
        throw TCustomFormatter::CreerErreurLecture();
    FNetXi->LireNetArticle(AFormatter, FConteneurNetArticle);
}

// ---------------------------------------------------------------------------------------------
// TCommandeModificationArticle

namespace {

// The carrier as a block of bytes, in that encoding and mode.
QByteArray BlocDeCarrier(TArticleNetXiSerialise& ACarrier, TEncodage AEncodage, IContexteSerialisation* AContexte,
                         TypeClasseFormatSerialisation AFormat)
{
    TMemoryStream bloc;
    {
        // The inner scope destroys the formatter, which works on bloc, before the bytes are taken
        // from it. The mode class writes the carrier directly, so DecoderCarrier has to read it
        // through the same mode.
        Possede<TBinaryFormatter> f = Creer<TBinaryFormatter>(AEncodage, true, &bloc, false);
        f->SetContexte(AContexte);
        AFormat->SerialiserInterface(static_cast<IFSComplet*>(&ACarrier), f.get());
    }
    return bloc.Donnees();
}

} // namespace

TCommandeModificationArticle::TCommandeModificationArticle() = default;

// A data item that is not a TNetXi gives a command with no block at all. ANumero 0 gives a block
// for an empty article with ident 0.
TCommandeModificationArticle::TCommandeModificationArticle(TCustomNetDonnee* ANetXi, TypeNetCommande ACommande,
                                                           uint32_t ANumero, TInterlocuteur* AInterlocuteur)
    : TCommandeModification(ANetXi, AInterlocuteur), FCommande(int32_t(ACommande))
{
    // The article as it is now, written once; the carrier and its containers go at once.
    if (auto* netXi = dynamic_cast<TNetXi*>(ANetXi)) {
        Possede<TArticleNetXiSerialise> carrier = Creer<TArticleNetXiSerialise>(netXi, ANumero);
        FFormatBloc = TFSFichierCommandes::Classe();
        // The block is written without a context, and FContexteBloc stays null, so decoding it
        // later also runs without one. FFormatBloc is set just before because it serves both this
        // writing and that decoding.
        FBloc = BlocDeCarrier(*carrier, FEncodageBloc, nullptr, FFormatBloc);
        FBlocEnAttente = true;
        FBlocLocal = true;
    }
}

TCommandeModificationArticle::~TCommandeModificationArticle() = default;

void TCommandeModificationArticle::DonnerMetaInfoAlias(IPtr<IMetaInfo>& AMetaInfo)
{
    AMetaInfo = MetaInfoAliasCommandeArticle();
}

// Makes an empty carrier on first use and keeps it for later calls. It throws EInvalidCast when
// the command's data item is missing or is not a TNetXi, so a reader must have settled the data
// item before the article is asked for.
TArticleNetXiSerialise* TCommandeModificationArticle::Carrier()
{
    if (!FArticleNetXiSerialise) {
        auto* netXi = dynamic_cast<TNetXi*>(NetDonnee());
        if (!netXi)
            throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
        FArticleNetXiSerialise = Creer<TArticleNetXiSerialise>(netXi, 0u);
    }
    return FArticleNetXiSerialise.get();
}

void TCommandeModificationArticle::DecoderCarrier()
{
    // The carrier is made even when no block is waiting, because the callers use
    // FArticleNetXiSerialise directly after this call. A wrong data item also throws here, before
    // the pending block is given up.
    TArticleNetXiSerialise* carrier = Carrier();
    if (!FBlocEnAttente)
        return;
    // Once decoded, the carrier is the article (SetIdent changes it): the block goes.
    FBlocEnAttente = false;
    // Both fields are emptied by the exchange, so the bytes and the reference to the reader's
    // context are released when this method returns.
    const QByteArray octets = std::exchange(FBloc, QByteArray());
    const IPtr<IContexteSerialisation> contexte = std::exchange(FContexteBloc, nullptr);
    TMemoryStream bloc(octets);
    Possede<TBinaryFormatter> f = Creer<TBinaryFormatter>(FEncodageBloc, true, &bloc, false);
    f->SetContexte(contexte.get());
    FFormatBloc->DeserialiserInterface(static_cast<IFSComplet*>(carrier), f.get());
}

uint32_t TCommandeModificationArticle::GetIdent()
{
    DecoderCarrier();
    return FArticleNetXiSerialise->Ident();
}

void TCommandeModificationArticle::SetIdent(uint32_t AIdent)
{
    // Decoding comes first because it overwrites the ident. With a block holding ident 5,
    // SetIdent(7) decodes 5 and then stores 7; in the other order a later decoding would bring 5
    // back.
    DecoderCarrier();
    FArticleNetXiSerialise->SetIdent(AIdent);
}

TConteneurParametre* TCommandeModificationArticle::GetConteneurNetArticle()
{
    DecoderCarrier();
    return FArticleNetXiSerialise->ConteneurNetArticle();
}

void TCommandeModificationArticle::EcrireContenu(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    AFormatter->WriteInteger(FCommande);
    QByteArray octets;
    // A block made here can be copied while it is still pending and the encodings agree. Otherwise
    // the article is decoded and a new block is built with the output's encoding, context and
    // mode. That decoding lasts: CarrierEnAttente() becomes false, and later writes rebuild the
    // block from the carrier.
    if (FBlocEnAttente && FBlocLocal && AFormatter->GetEncodage() == FEncodageBloc) {
        octets = FBloc;
    } else {
        DecoderCarrier();
        octets = BlocDeCarrier(*Carrier(), AFormatter->GetEncodage(), AFormatter->GetContexte().get(), AFormat);
    }
    // The byte count goes before the block so that a reader can take the bytes without
    // understanding them. A 20-byte block is announced by 20 and read back by LireContenu as an
    // array of 20.
    AFormatter->WriteInteger(int32_t(octets.size()));
    if (!octets.isEmpty())
        AFormatter->WriteBuffer(octets.constData(), int32_t(octets.size()));
}

void TCommandeModificationArticle::LireContenu(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    int32_t taille = 0;
    if (AFormatter->ReadInteger(FCommande) < 0 || AFormatter->ReadInteger(taille) < 0)
        throw TCustomFormatter::CreerErreurLecture();
    TStream* flux = AFormatter->GetStream();
    // The count is checked before the array is allocated, so a damaged value cannot ask for a huge
    // block: 500 announced with 120 bytes left throws here. When the formatter has no stream, only
    // a negative count is refused. Zero is accepted and gives an empty block.
    if (taille < 0 || (flux && taille > flux->TailleRestante()))
        base::LeverAvecErreur<EExceptionLectureStream>(
            Format(base::MsgTailleBlocArticle, {NetDonnee() ? NetDonnee()->NomDonnee() : QString(), taille}));
    QByteArray octets(taille, Qt::Uninitialized);
    if (taille > 0 && AFormatter->ReadBuffer(octets.data(), taille) < 0)
        throw TCustomFormatter::CreerErreurLecture();
    // All reads have succeeded by now; a failure above leaves the former block and carrier in
    // place, though FCommande may already have changed. The old carrier is dropped so that
    // decoding starts from a new, empty one.
    FArticleNetXiSerialise.reset();
    FBloc = std::move(octets);
    FBlocEnAttente = true;
    FBlocLocal = false;
    // Decoding may happen long after this formatter is gone, so what it needs is kept with the
    // block. The counted reference keeps the context alive until then.
    FEncodageBloc = AFormatter->GetEncodage();
    FContexteBloc = AFormatter->GetContexte();
    FFormatBloc = AFormat;
}

void TCommandeModificationArticle::LireContenuEnLigne(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    if (AFormatter->ReadInteger(FCommande) < 0)
        throw TCustomFormatter::CreerErreurLecture();
    // Any earlier block is discarded first; left pending, it would be decoded over this carrier at
    // the next access.
    FBlocEnAttente = false;
    FBloc.clear();
    // No byte count precedes the carrier in this form, so its end is known only by decoding it,
    // and it cannot be put off as in LireContenu.
    AFormat->DeserialiserInterface(static_cast<IFSComplet*>(Carrier()), AFormatter);
}

void TCommandeModificationArticle::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::SerialiserRequete(AFormatter, AFormat);
    EcrireContenu(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    // The base class's part comes first in the stream; reading the content before it would take
    // the wrong bytes as the kind and the count.
    TCommandeModification::DeserialiserRequete(AFormatter, AFormat);
    LireContenu(AFormatter, AFormat);
}

void TCommandeModificationArticle::SerialiserFichierCommandes(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::SerialiserFichierCommandes(AFormatter, AFormat);
    EcrireContenu(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserFichierCommandes(IFormatter* AFormatter,
                                                                TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::DeserialiserFichierCommandes(AFormatter, AFormat);
    LireContenu(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                                          TypeClasseFormatSerialisation AFormat)
{
    // This form and the one below end with the inline reader; using LireContenu here would take
    // the carrier's first bytes for a block size.
    TCommandeModification::DeserialiserFichierCommandesPlusFormat(AFormatter, AFormat);
    LireContenuEnLigne(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserFichierCommandesAvantArticleNetXiSerialise(
    IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(AFormatter, AFormat);
    LireContenuEnLigne(AFormatter, AFormat);
}

// The meta-classes of the classes of CommandeModificationArticle.h, made here once.
ORV_META_CLASSE_DEFINIE(TArticleNetXiSerialise, TObjetSerialisable)
ORV_META_CLASSE_DEFINIE(TCommandeModificationArticle, TCommandeModification)

} // namespace orv
