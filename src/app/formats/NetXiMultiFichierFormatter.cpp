/*
 * Reads a file holding one table and converts the 316-byte header to and from bytes.
 * LireEnteteFichier resets FNbDonneesLues, EstSectionDonnees then answers true a single time, and
 * LireDonnee loads the table. The class with a header does the same reset before it reads and
 * checks its header. An unreadable header throws, whereas a foreign identifier is only returned as
 * an error.
 */
#include "app/formats/NetXiMultiFichierFormatter.h"

#include "app/formats/Messages.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBase.h"
#include "data/base/NetFichier.h"
#include "data/base/OutilsErreurs.h"
#include "data/monofichier/EntetesMonoFichier.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Format.h"

namespace orv {

namespace {

constexpr int32_t TailleIdentifiant = TypeEnteteMultiFichier::Taille - TypeEnteteNetFichier::Taille;

} // namespace

TNetFichier* TNetXiMultiFichierFormatter::Fichier() const
{
    // Null when the formatter works on something other than a TNetFichier; the callers test for
    // it.
    return dynamic_cast<TNetFichier*>(GetNetFichier());
}

IPtr<IErreur> TNetXiMultiFichierFormatter::LireEnteteFichier()
{
    FNbDonneesLues = 0;
    return {};
}

bool TNetXiMultiFichierFormatter::EstSectionDonnees()
{
    if (FNbDonneesLues != 0)
        return false;
    // Counted when the question is asked, not when the table is read: a second call answers false
    // even if LireDonnee was not called.
    FNbDonneesLues = 1;
    return true;
}

IPtr<IErreur> TNetXiMultiFichierFormatter::LireDonnee(IPtr<IInterface>& ADonnee)
{
    ADonnee = nullptr;
    TNetFichier* fichier = Fichier();
    TCustomNetDonnee* donnee = fichier && fichier->GetNombreDonnees() > 0 ? fichier->GetNetDonnee(0) : nullptr;
    if (!donnee)
        return {};
    // Set before the reading, so the caller holds the table even when an error is returned. Only
    // the exception caught below becomes an error; others pass through.
    ADonnee = static_cast<IFSComplet*>(donnee);
    try {
        return donnee->DeserialiserDonnee(this, TFSComplet::Classe());
    } catch (const EExceptionDeserializationNetDonnee& e) {
        return base::ErreurDeException(e);
    }
}

int32_t TNetXiMultiFichierFormatter::InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit)
{
    AVersion.Vider();
    AProduit = GetProduitSarvex();
    return -4;
}

bool TNetXiMultiFichierSansEnteteFormatter::EstConcerneEnLecture(uint16_t ASignature, const QString&,
                                                                 IFormatter* AFormatter)
{
    if (ASignature != 0xFFFF || !AFormatter || !AFormatter->GetStream())
        return false;
    TStream* flux = AFormatter->GetStream();
    const int64_t position = flux->GetPosition();
    int nombre = 0;
    flux->SetPosition(0);
    while (nombre < 4) {
        uint8_t octet = 0;
        if (flux->Read(&octet, 1) != 1 || octet != 0xFF)
            break;
        ++nombre;
    }
    // Reached after a short read or a wrong byte too, so the next format tried finds the stream
    // where it was.
    flux->SetPosition(position);
    return nombre == 4;
}

QByteArray TypeEnteteMultiFichier::EnOctets() const
{
    TypeEnteteNetFichier f;
    f.Signature = Signature;
    f.VersionFichier = VersionFichier;
    f.SousVersionFichier = SousVersionFichier;
    f.VersionBase = VersionBase;
    QByteArray o = f.EnOctets();
    // The first cut limits characters, the second bytes, so the length byte never exceeds 39. A
    // 3-byte identifier gives 276 + 1 + 3 + 36 zeros = 316.
    QByteArray id = VersCp1252(IdentifiantBase.left(LongueurMaxIdentifiant));
    id.truncate(LongueurMaxIdentifiant);
    o.append(char(id.size()));
    o.append(id);
    o.append(QByteArray(TailleIdentifiant - 1 - id.size(), '\0'));
    return o;
}

bool TypeEnteteMultiFichier::DepuisOctets(const QByteArray& AOctets)
{
    if (AOctets.size() != Taille)
        return false;
    TypeEnteteNetFichier f;
    if (!f.DepuisOctets(AOctets.left(TypeEnteteNetFichier::Taille)))
        return false;
    // Read as unsigned, or a byte above 127 could turn negative where char is signed and pass the
    // test below.
    const int longueur = uint8_t(AOctets[TypeEnteteNetFichier::Taille]);
    if (longueur > LongueurMaxIdentifiant)
        return false;
    // Assigned only after all the checks: a refused image leaves the object as it was.
    Signature = f.Signature;
    VersionFichier = f.VersionFichier;
    SousVersionFichier = f.SousVersionFichier;
    VersionBase = f.VersionBase;
    IdentifiantBase = DepuisCp1252(AOctets.mid(TypeEnteteNetFichier::Taille + 1, longueur));
    return true;
}

IPtr<IErreur> TNetXiMultiFichierAvecEnteteFormatter::LireEnteteFichier()
{
    // The base version must still run, as it resets the count that lets EstSectionDonnees answer
    // true.
    IPtr<IErreur> erreur = TNetXiMultiFichierFormatter::LireEnteteFichier();
    TNetFichier* fichier = Fichier();
    const QString nom = fichier ? fichier->GetNomFichier() : QString();
    QByteArray octets(TypeEnteteMultiFichier::Taille, '\0');
    TStream* flux = GetStream();
    if (!flux || flux->Read(octets.data(), octets.size()) != octets.size() || !FEntete.DepuisOctets(octets))
        base::LeverAvecErreur<EExceptionLectureStream>(Format(formats::MsgLireEnteteFichier(), {nom}));
    TNetBase* base = fichier ? fichier->GetNetBase() : nullptr;
    // All 316 bytes are consumed by now, so the table can be read despite this error.
    if (base && FEntete.IdentifiantBase != base->GetIdentifiantBase())
        erreur = base::NouvelleErreur(Format(formats::MsgIdentifiantBaseDifferent(), {nom}));
    return erreur;
}

IPtr<IErreur> TNetXiMultiFichierAvecEnteteFormatter::EcrireEnteteFichier()
{
    const QByteArray octets = ConstruireEntete().EnOctets();
    TStream* flux = GetStream();
    if (!flux || flux->Write(octets.constData(), octets.size()) != octets.size())
        base::LeverAvecErreur<EExceptionEcritureFichier>(
            Format(formats::MsgLireEnteteFichier(), {Fichier() ? Fichier()->GetNomFichier() : QString()}));
    return {};
}

} // namespace orv
