/*
 * Reads and writes the header placed before the articles of a stored table, and decides how those
 * articles are laid out from the product and version of the base. With a single-file formatter,
 * TNetXiOV passes the header on to TNetXiMonoFichier; with another formatter it works out the
 * article count from the stream size. A header that cannot be read or written is raised as an
 * exception naming the table, not handed back as the returned error.
 */
#include "data/monofichier/NetXiMonoFichier.h"

#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBase.h"
#include "data/base/OutilsErreurs.h"
#include "data/monofichier/Messages.h"
#include "data/monofichier/NetDatabaseFormatter.h"
#include "data/sql/TranslateurCle.h"
#include "platform/rtl/Format.h"

#include <algorithm>

namespace orv {

IPtr<IErreur> TNetXiMonoFichier::LireEnteteDonnee(IFormatter* AFormatter)
{
    uint32_t compteur = 0;
    int32_t nombre = 0;
    // The order is fixed by the file: counter, then count. A negative result means failure, and
    // the second read is not tried after a failed first one.
    if (AFormatter->ReadCardinal(compteur) < 0 || AFormatter->ReadInteger(nombre) < 0)
        base::LeverAvecErreur<EExceptionLectureStream>(Format(monofichier::MsgErreurLectureEntete, {TCustomNetDonnee::NomDonnee()}));
    // Without an in-memory table the counter is dropped, but it had to be read to reach the count.
    if (TableXi())
        TableXi()->DefinirCompteurIdent(compteur);
    // The count must be set before the check, which receives only the formatter.
    SetNbArticles(nombre);
    VerifierNombreArticles(AFormatter);
    return {};
}

IPtr<IErreur> TNetXiMonoFichier::EcrireEnteteDonnee(IFormatter* AFormatter)
{
    bool ecrit = false;
    try {
        // Without an in-memory table a counter of 0 is written, so the header keeps its 8 bytes
        // and the reader stays aligned.
        ecrit = AFormatter->WriteCardinal(TableXi() ? TableXi()->CompteurIdent() : 0) >= 0
                && AFormatter->WriteInteger(NbArticles()) >= 0;
    } catch (...) {
        ecrit = false;
    }
    // A negative result and an exception from the formatter both end here. Raising outside the try
    // keeps the catch above from swallowing this exception.
    if (!ecrit)
        base::LeverAvecErreur<EExceptionEcritureFichier>(Format(monofichier::MsgErreurEcritureEntete, {TCustomNetDonnee::NomDonnee()}));
    return {};
}

void TNetXiCommunProduits::DonnerInfosArticle(TypeInfosArticle& AInfos)
{
    // The inherited values come first: they remain when there is no base or when the product is
    // not listed below.
    TNetXiMonoFichier::DonnerInfosArticle(AInfos);
    TNetBase* netBase = NetBaseXi();
    if (!netBase)
        return;
    const TypeVersion v = netBase->GetVersion();
    // True from the given version on, that version included.
    const auto auMoins = [&](uint32_t AV, uint32_t ASV, uint32_t AR) {
        return !v.EstInferieureANumeros(AV, ASV, AR, 0, 3);
    };
    // The thresholds differ by flag, so some versions mix them. PSX_OV at 8.0.1 has contiguous
    // fields and no hole but no article canary yet, which starts at 8.0.2. PSX_LUMEREL 11 has the
    // canary and may still have a hole, until 12.
    switch (netBase->GetProduitLu()) {
    case TypeProduitSarvex::PSX_BRUMEX:
        AInfos.GestionCanaryArticle = true;
        AInfos.ChampsContigus = true;
        AInfos.PeutEtreUnTrou = false;
        break;
    case TypeProduitSarvex::PSX_OZM:
        AInfos.GestionCanaryArticle = auMoins(16, 0, 0);
        AInfos.ChampsContigus = auMoins(15, 0, 0);
        AInfos.PeutEtreUnTrou = !auMoins(16, 0, 0);
        break;
    case TypeProduitSarvex::PSX_LUMEREL:
        AInfos.GestionCanaryArticle = auMoins(11, 0, 0);
        AInfos.ChampsContigus = auMoins(11, 0, 0);
        AInfos.PeutEtreUnTrou = !auMoins(12, 0, 0);
        break;
    case TypeProduitSarvex::PSX_OV:
        AInfos.GestionCanaryArticle = auMoins(8, 0, 2);
        AInfos.ChampsContigus = auMoins(8, 0, 0);
        AInfos.PeutEtreUnTrou = !auMoins(8, 0, 0);
        break;
    default:
        break;
    }
}

IPtr<IErreur> TNetXiOV::LireEnteteDonnee(IFormatter* AFormatter)
{
    IPtr<IErreur> erreur;
    if (Supports<INetFormatterMonoFichier>(static_cast<IInterface*>(AFormatter))) {
        erreur = TNetXiCommunProduits::LireEnteteDonnee(AFormatter);
        return erreur;
    }
    // A table in a file of its own: its articles fill the file after one article size.
    TStream* flux = AFormatter->GetStream();
    const int64_t taille = TailleNetArticle();
    // Without a stream or a positive article size there is nothing to count, and the division
    // below would have no valid divisor.
    if (!flux || taille <= 0) {
        SetNbArticles(0);
        return erreur;
    }
    flux->SetPosition(taille);
    const int64_t reste = flux->GetSize() - flux->GetPosition();
    // With articles of 100 bytes and a file of 1050, 950 bytes remain after the first 100, which
    // gives 9 articles; the last 50 are not counted. The limit is applied in 64 bits, before
    // narrowing to int32_t.
    SetNbArticles(reste > 0 ? int32_t(std::min<int64_t>(reste / taille, INT32_MAX)) : 0);
    return erreur;
}

IPtr<IErreur> TNetXiOV::EcrireEnteteDonnee(IFormatter* AFormatter)
{
    // A null formatter writes nothing and is no error. The test must come first, as the inherited
    // method calls the formatter directly.
    if (!AFormatter)
        return {};
    return TNetXiCommunProduits::EcrireEnteteDonnee(AFormatter);
}

bool TNetXiOV::AvertirDesynchronisationIdent()
{
    TNetBase* netBase = NetBaseXi();
    // Uses the version read from the file. Without a base the answer is false: no warning.
    return netBase && !netBase->GetVersionLue().EstInferieureANumeros(6, 0, 99, 0, 4);
}

uint32_t TNetXiOV::DeserialiserPosition(const TObject* AXiReference, uint32_t APosition, uint32_t ADefaut,
                                        bool AInexistantAccepte, IPtr<IErreur>& AErreur, bool AZeroEstInexistant)
{
    IGestionCleEtrangereALaPosition* resolveur = GestionCleEtrangereALaPosition();
    // Without a resolver the result is 0, not ADefaut, and AErreur is left as it was.
    if (!resolveur)
        return 0;
    return resolveur->DeserialiserPosition(AXiReference, APosition, ADefaut, AInexistantAccepte, AErreur, this,
                                           AZeroEstInexistant);
}

// The meta-classes of the classes of NetXiMonoFichier.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetXiMonoFichier, TNetXiTrans)
ORV_META_CLASSE_DEFINIE(TNetXiCommunProduits, TNetXiMonoFichier)
ORV_META_CLASSE_DEFINIE(TNetXiOV, TNetXiCommunProduits)

} // namespace orv
