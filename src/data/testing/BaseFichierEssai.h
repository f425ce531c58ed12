#pragma once
// The test base of the single-file base tests: the base of data/testing/BaseNetEssai.h kept in one
// file, written by the formatter of signature 2120 (application code 4, UTF-8), and helpers to
// make it, write it, read it and look at its file.
//
//   TBaseFichierEssai b;
//   b.Initialiser();                     // empty, version 9.0.0.0, not loaded: no command yet
//   b.CreerDansFichier(chemin);                   // the file created and written whole
//   TBaseFichierEssai relue;
//   IPtr<IErreur> e = relue.Ouvrir(chemin);   // read whole, commands replayed

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/testing/BaseNetEssai.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/monofichier/NetDatabaseFormatter.h"
#include "data/monofichier/NetXiMonoFichier.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace orv::test {

class TFormatterEssai2120 : public TNetDatabaseFormatter
{
public:
    ORV_NET_DATABASE_FORMATTER(TFormatterEssai2120, 2120, TypeProduitSarvex::PSX_OV)
};

class TListeFormattersEssai : public TListeNetFormatterClass
{
public:
    using TListeNetFormatterClass::TListeNetFormatterClass;

protected:
    void InitialiserFormatters() override
    {
        FNetFormatterEcriture = TClasseNetFormatterDe<TFormatterEssai2120>::Classe();
        FNetFormattersClassLecture = {TClasseNetFormatterDe<TFormatterEssai2120>::Classe()};
    }
};

using TNetBaseFichierEssai = TNetBaseEssai<TNetBaseMonoFichier, TNetXiOV>;

// The identifier of the test bases (38 characters: it fills the base header).
inline const QString IdentifiantEssai = QStringLiteral("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");

class TBaseFichierEssai
{
public:
    TBaseFichierEssai()
        : BaseXi(TBaseXi::CreerBase<TBaseXiEssaiNet>(0u)),
          Net(Creer<TNetBaseFichierEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                          &TNetFichierParametresEssai::Fabrique))
    {
        Net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeFormattersEssai>()));
    }
    TBaseFichierEssai(const TBaseFichierEssai&) = delete;
    TBaseFichierEssai& operator=(const TBaseFichierEssai&) = delete;

    // A new empty base in memory, not loaded yet (its changes make no command): the writing
    // version, the test identifier.
    void Initialiser()
    {
        Net->SetVersion(VersionEcritureEssai(), false);
        Net->SetIdentifiantBase(IdentifiantEssai);
    }
    // The base (initialised, possibly filled) in a new file, written whole; loaded from now on.
    IPtr<IErreur> CreerDansFichier(const QString& AChemin)
    {
        Net->SetNomBase(AChemin, false);
        (void)Net->GetNetFichier(0)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture);
        IPtr<IErreur> e = Net->EcrireBase(nullptr);
        Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
        return e;
    }
    // Reads the base of that file, which stays open in that mode.
    IPtr<IErreur> Ouvrir(const QString& AChemin,
                         TypeModeOuvertureFichier AMode = TypeModeOuvertureFichier::GOF_LectureEcriture)
    {
        Net->SetNomBase(AChemin, false);
        if (IPtr<IErreur> e = Net->GetNetFichier(0)->OuvrirFichier(AMode, false))
            return e;
        return Net->LireBase(nullptr);
    }
    // The image of the base written into a memory stream (the file layer's stream form).
    QByteArray Image()
    {
        TMemoryStream flux;
        Possede<TBinaryFormatter> f = ::orv::Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
        (void)Net->GetNetFichier(0)->Ecrire(f.get(), nullptr, false);
        // The stream form is a byte count then the image.
        return flux.Donnees().mid(4);
    }
    // Reads an image (the bytes of a base file) into this base, as a base read from memory.
    IPtr<IErreur> LireImage(const QByteArray& AImage)
    {
        TMemoryStream flux;
        Possede<TBinaryFormatter> f = ::orv::Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
        f->WriteInteger(int32_t(AImage.size()));
        f->WriteBuffer(AImage.constData(), int32_t(AImage.size()));
        flux.SetPosition(0);
        IPtr<IErreur> e;
        Net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
        try {
            e = Net->GetNetFichier(0)->Lire(f.get(), nullptr, nullptr);
        } catch (...) {
            Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
            throw;
        }
        Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
        Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
        return e;
    }

    uint32_t CreerMatiere(const QString& ALibelle, int32_t AVolume)
    {
        TypeMatiereEssai m{0, ALibelle, AVolume};
        return BaseXi->Matieres->CreerCS(m);
    }
    uint32_t CreerSalle(const QString& ANom, uint32_t AIdentMatiere)
    {
        TypeSalleEssai s{0, ANom, AIdentMatiere};
        return BaseXi->Salles->CreerCS(s);
    }
    // The subjects as "ident:libelle:volume", in ident order.
    QStringList Matieres() const
    {
        QStringList r;
        for (uint32_t n : BaseXi->Matieres->ListeArticlesParIdent()) {
            TypeMatiereEssai m{};
            BaseXi->Matieres->TryGet(n, m);
            r.append(QStringLiteral("%1:%2:%3").arg(m.ident).arg(m.Libelle).arg(m.Volume));
        }
        return r;
    }
    QStringList Salles() const
    {
        QStringList r;
        for (uint32_t n : BaseXi->Salles->ListeArticlesParIdent()) {
            TypeSalleEssai s{};
            BaseXi->Salles->TryGet(n, s);
            r.append(QStringLiteral("%1:%2:%3").arg(s.ident).arg(s.Nom).arg(s.IdentMatiere));
        }
        return r;
    }

    Possede<TBaseXiEssaiNet> BaseXi;
    Possede<TNetBaseFichierEssai> Net;
};

inline QByteArray LireFichierEssai(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString CheminDonneesEssai(const QString& ANom)
{
    return qEnvironmentVariable("ORV_TEST_DATA") + QStringLiteral("/testdata/") + ANom;
}

} // namespace orv::test
