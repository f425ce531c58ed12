/*
 * Reads and writes the users file in two layouts. The current one relies on its base formatter and
 * adds a check of the product name once the header is read. The old one has no header to
 * interpret: it takes the whole stream as bytes, parses them into an intermediate content, then
 * fills the base's tables from it. Both reach the base through the file object attached to the
 * formatter.
 */
#include "users/fichier/FormattersUtilisateurs.h"

#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetFichier.h"
#include "data/base/OutilsErreurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/fichier/ChargementAncienFichierUtilisateurs.h"
#include "users/fichier/LecteurAncienFichierUtilisateurs.h"
#include "users/fichier/Messages.h"
#include "users/fichier/NetBaseUtilisateursOV.h"

namespace orv {

namespace {

TNetBase* BaseDuFichier(INetFichier* AFichier)
{
    auto* f = dynamic_cast<TNetFichier*>(AFichier);
    return f ? f->GetNetBase() : nullptr;
}

} // namespace

IPtr<IErreur> TNetFormatterFichierUtilisateurs::LireEntete(TConstructeurSquelette* AConstructeur)
{
    IPtr<IErreur> erreur = TNetFormatterBaseUtilisateurs::LireEntete(AConstructeur);
    auto* base = dynamic_cast<TNetBaseUtilisateurs*>(BaseDuFichier(GetNetFichier()));
    // Compared only after the inherited reading has filled the header; with no users base behind
    // the file, the name is not checked.
    if (base && EnteteNetFichier().VersionBase.NomApplication() != base->GetVersionEcriture().NomApplication())
        base::LeverAvecErreur<EExceptionLectureStream>(utilisateursfichier::MsgMauvaisNomProduit());
    return erreur;
}

// Looks at no byte of the stream: whatever the content, the answer is version 1.0.0.0.
int32_t TNetFormatterBaseUtilisateursAncienne::InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit)
{
    AVersion = TypeVersion::FaireVersion(1, 0, 0, 0);
    AProduit = GetProduitSarvex();
    return 1;
}

IPtr<IErreur> TNetFormatterBaseUtilisateursAncienne::LireEnteteFichier()
{
    TNetBase* net = BaseDuFichier(GetNetFichier());
    auto* base = net ? dynamic_cast<TBaseXiUtilisateursOV*>(net->BaseXi()) : nullptr;
    if (!base)
        return {};
    TStream* flux = GetStream();
    // The read below expects the full size, so it must start at 0: from position 2 it would come
    // back two bytes short and be refused as truncated.
    flux->SetPosition(0);
    QByteArray octets(qsizetype(flux->GetSize()), Qt::Uninitialized);
    if (flux->Read(octets.data(), octets.size()) != octets.size())
        base::LeverAvecErreur<EExceptionLectureStream>(utilisateursfichier::MsgFichierTronque());
    net->SetVersion(TypeVersion::FaireVersion(1, 0, 0, 0), true);
    if (net->EtatActif(TypeEtatBase::ebEnChargementDepuisStream))
        net->OuvrirBase();
    auto* netUti = dynamic_cast<TNetBaseUtilisateursOV*>(net);
    // Parsing ends before any table is filled, so a parse that throws adds no article.
    const TContenuAncienFichierUtilisateurs contenu =
        LireAncienFichierUtilisateurs(octets, netUti ? netUti->Interventions() : nullptr);
    ChargerAncienFichierUtilisateurs(*base, contenu);
    // The data items of the current layout have their initial articles handled after each table;
    // the old layout's are handled once everything is loaded (a base read from a stream only
    // finds them).
    return base->GererArticlesInitiaux(nullptr, net->EtatActif(TypeEtatBase::ebEnChargementDepuisStream));
}

void TListeNetFormatterClassBaseUtilisateurs::InitialiserFormatters()
{
    FNetFormatterEcriture = TClasseNetFormatterDe<TNetFormatterFichierUtilisateurs>::Classe();
    FNetFormattersClassLecture = {TClasseNetFormatterDe<TNetFormatterFichierUtilisateurs>::Classe(),
                                  TClasseNetFormatterDe<TNetFormatterBaseUtilisateursAncienne>::Classe()};
}

} // namespace orv
