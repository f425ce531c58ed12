/*
 * Puts an empty base at a given rank, either by creating it with its files or by reloading the one
 * already there from a memory image. Traiter picks the path from the order's parameters and the
 * presence of the image that a creation with the cache left behind. Writer and reader of that
 * image must keep the same formatter settings and the same order, the name first and then the
 * content. The constructor's values wait in two fields until AfterConstruction copies them into
 * the parameters, which are all that the processing reads.
 */
#include "selftest/basevide/OrdreCreerBaseVide.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/CycleNetBase.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QTemporaryDir>

namespace orv {

namespace {

// One image serves the whole process and is not tied to a rank: one made with IBase 0 is also what
// a later cached creation with IBase 1 reads.
Possede<TMemoryStream>& Cache()
{
    static Possede<TMemoryStream> cache;
    return cache;
}

void IdentiteConnecte(uint32_t& AIdent, uint8_t& AGenre)
{
    // Zeroed first, so that the pair is 0 and 0 when no connected-user service answers.
    AIdent = 0;
    AGenre = 0;
    if (IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte()) {
        AIdent = connecte->GetIdent();
        AGenre = connecte->GetGenre();
    }
}

} // namespace

TMemoryStream* CacheBaseVide()
{
    return Cache().get();
}

QString NomFichierBaseVide()
{
    // One folder per process, removed with the process: two programs running the tests at once
    // never write over each other's base.
    static QTemporaryDir dossier(QDir::temp().filePath(QStringLiteral("orvanel-tests-XXXXXX")));
    return QDir(dossier.path()).filePath(QStringLiteral("BaseVideTests.orv"));
}

TOrdreCreerBaseVide::TOrdreCreerBaseVide(TConstructeurVirtuel) : TRequeteReseau(TConstructeurVirtuel{}) {}

TOrdreCreerBaseVide::TOrdreCreerBaseVide(int32_t AIBase, bool AGererCache)
    : FIBaseInitial(AIBase), FGererCacheInitial(AGererCache)
{
}

void TOrdreCreerBaseVide::AfterConstruction()
{
    TRequeteReseau::AfterConstruction();
    // The parameters exist from here on.
    SetValeurParametreInteger(1, FIBaseInitial);
    SetValeurParametreBooleen(2, FGererCacheInitial);
}

QList<TInfoProprietePubliee> TOrdreCreerBaseVide::ProprietesPubliees() const
{
    QList<TInfoProprietePubliee> p = TRequeteReseau::ProprietesPubliees();
    // The last number of each entry is the parameter's index, and must stay equal to the one its
    // accessors use (1, 2 and 3 here).
    p.append({QStringLiteral("IBase"), QStringLiteral("Integer"), TTypeKind::tkInteger, 1});
    p.append({QStringLiteral("GererCache"), QStringLiteral("Boolean"), TTypeKind::tkEnumeration, 2});
    p.append({QStringLiteral("ParametrageCreationBase"), QStringLiteral("IParametrageCreationBase"),
              TTypeKind::tkInterface, 3});
    return p;
}

IPtr<IParametrageCreationBase> TOrdreCreerBaseVide::ParametrageCreationBase() const
{
    // Null when the parameter is empty or holds another interface; CreerNouvelleBase then passes a
    // null pointer on.
    return IPtr<IParametrageCreationBase>(dynamic_cast<IParametrageCreationBase*>(GetValeurParametreInterface(3).get()));
}

void TOrdreCreerBaseVide::SetParametrageCreationBase(IParametrageCreationBase* AParametrage)
{
    SetValeurParametreInterface(3, IPtr<IInterface>(AParametrage));
}

void TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide()
{
    Cache().reset();
}

void TOrdreCreerBaseVide::Traiter(IPtr<IResultat>& AResultat)
{
    AResultat = nullptr;
    // A first request with the cache finds no image, so it goes through the full creation, which
    // fills it; the second one takes the short path.
    if (GererCache() && Cache())
        CreerDepuisCache();
    else
        CreerNouvelleBase();
}

void TOrdreCreerBaseVide::CreerDepuisCache()
{
    auto* net = dynamic_cast<TNetBase*>(DonnerListeNetBases().GetNetBase(uint32_t(IBase())));
    if (!net)
        return;
    TMemoryStream& image = *Cache();
    // The image is shared between readings, and its position stays where the last writing or
    // reading left it, so each reading rewinds it.
    image.SetPosition(0);
    TBinaryFormatterWithSize formatter(TEncodage::UTF8(), true, &image, false);
    QString nom;
    // The name is read before the base is closed: an image without one leaves the base as it was.
    formatter.ReadString(nom);
    if (nom.isEmpty())
        return;
    // The base object stays the same: its tables are emptied (closing forgets the name) and read
    // again from the image. Its file on disk is left as it is, still locked by the base (the next
    // write of the base rewrites it whole).
    net->FermerBase();
    if (!net->SetNomBase(nom, false))
        return;
    net->OuvrirBase();
    if (IPtr<IErreur> avertissements = net->LireBaseDepuisStream(&formatter, nullptr))
        (void)avertissements;
}

void TOrdreCreerBaseVide::CreerNouvelleBase()
{
    const auto rang = uint32_t(IBase());
    TListeNetBases& liste = DonnerListeNetBases();
    uint32_t ident = 0;
    uint8_t genre = 0;
    IdentiteConnecte(ident, genre);
    bool sauver = false;
    if (liste.NetBaseAssignee(rang)) {
        if (auto* ancienne = dynamic_cast<TNetBase*>(liste.GetNetBase(rang, nullptr))) {
            // Read now because the object is gone after FreeNetBase; the new base receives the
            // value once created. A rank that held no base gives false.
            sauver = ancienne->GetSauverModifications();
            ancienne->TerminerTraitementServeur();
            ancienne->FermerBaseAvecGestionParamUser(false, genre, nullptr, ident);
            ancienne->FermerFichiers();
        }
        liste.FreeNetBase(rang);
    }
    auto* net = dynamic_cast<TNetBase*>(liste.GetNetBase(rang));
    if (!net)
        return;
    // A failure raises to the caller, the files the attempt made removed.
    (void)net->CreerBaseAvecFichiers(NomFichierBaseVide(), {}, nullptr, ident, genre, nullptr,
                                     ParametrageCreationBase().get());
    net->SetSauverModifications(sauver);
    // Without the cache an existing image is left alone. With it, this point is reached only when
    // there was none, since Traiter would otherwise have reread it.
    if (!GererCache())
        return;
    // Filled apart and moved into the cache as the last step, so that a serialisation that raises
    // leaves no half-written image behind. The inner block ends the formatter before its stream
    // changes hands.
    auto image = FairePossede<TMemoryStream>();
    {
        TBinaryFormatterWithSize formatter(TEncodage::UTF8(), true, image.get(), false);
        formatter.WriteString(net->GetNomBase());
        net->SerialiserBase(&formatter, true);
    }
    Cache() = std::move(image);
}

ORV_META_CLASSE_DEFINIE(TOrdreCreerBaseVide, TRequeteReseau)

} // namespace orv
