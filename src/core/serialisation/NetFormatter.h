#pragma once
// Stored-data files (base files, the users file, the older multi-file bases) are read and
// written through a TNetFormatter bound to the file: a binary formatter over the stream of the
// file's own formatter, with the operations by which the file layer reads a file as a header,
// data items and modification commands. The concrete formats derive from it and live with the
// file layer; each has one TClasseNetFormatter (its class-level operations and its creators),
// and a registry (TListeNetFormatterClass) lists the class that writes and, in order, the
// classes tried when reading: the first whose EstConcerneEnLecture accepts the file's first
// 16-bit word (and suffix) reads it.
//
//   class TMonFormat : public TNetFormatter {
//   public:
//       using TNetFormatter::TNetFormatter;
//       static bool EstConcerneEnLecture(uint16_t s, const QString&, IFormatter*) { return s == 0x4F56; }
//       static TypeProduitSarvex GetProduitSarvex() { return TypeProduitSarvex::PSX_OV; }
//       int32_t InfosVersionFichier(TypeVersion& v, TypeProduitSarvex& p) override;
//   };
//   TNetFormatterClass c = TClasseNetFormatterDe<TMonFormat>::Classe();
//
// Threads: the classes of formats are stateless constants, usable from any thread; a registry
// of formatter classes and the formatters it makes belong to one thread at a time.

#include "core/objet/TypeProduitSarvex.h"
#include "core/objet/TypeVersion.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Erreur.h"
#include "platform/rtl/Possede.h"

#include <QList>

#include <memory>

namespace orv {

// A stored-data file as its formatters see it (the file layer implements it).
struct INetFichier : virtual IInterface
{
    ORV_INTERFACE("{3F1C2A57-8E0B-4D2A-9C61-5B7E0D4A9F13}")
    // The file name's extension, with its dot.
    virtual QString GetSuffixe() = 0;
    virtual QString GetNomFichier() = 0;
    // The formatter of the file's shared-file object, over the file's stream.
    virtual IPtr<IFormatter> GetFormatterFichier() = 0;
};

struct INetTranslateurNomNetDonnee : virtual IInterface
{
    ORV_INTERFACE("{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}")
    // The name under which a stored data item is known today (the base: unchanged).
    virtual void TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersion,
                                      QString& ANomTraduit) = 0;
};

struct INetFormatter : virtual IFormatter
{
    ORV_INTERFACE("{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}")
    // Each step answers its failures (none for success); a failure that stops the reading or
    // the writing is raised.
    [[nodiscard]] virtual IPtr<IErreur> LireEnteteFichier() = 0;
    virtual bool EstSectionDonnees() = 0;
    // ADonnee: the data item read (none when the file names one the base does not have).
    [[nodiscard]] virtual IPtr<IErreur> LireDonnee(IPtr<IInterface>& ADonnee) = 0;
    virtual bool EstSectionCommandes() = 0;
    [[nodiscard]] virtual IPtr<IErreur> LireCommande(IPtr<IInterface>& ACommande) = 0;
    [[nodiscard]] virtual IPtr<IErreur> EcrireEnteteFichier() = 0;
    [[nodiscard]] virtual IPtr<IErreur> EcrireDonnee(IInterface* ADonnee) = 0;
    [[nodiscard]] virtual IPtr<IErreur> EcrireCommande(IInterface* ACommande) = 0;
};

// Tag of the constructor that inspects a stream without a file.
struct TDepuisStream
{
};

class TNetFormatter : public TBinaryFormatter,
                      public virtual INetFormatter,
                      public virtual INetTranslateurNomNetDonnee
{
public:
    // Over the file's own formatter's stream, not owned, exceptions on; the class's encoding is
    // set on the file's formatter too.
    TNetFormatter(INetFichier* ANetFichier, TEncodage AEncodageFichier);
    // Over a formatter's stream, with its encoding, not owned, exceptions on; no file.
    TNetFormatter(TDepuisStream, IFormatter* AFormatter);

    ORV_INTERFACES(TBinaryFormatter, INetFormatter, INetTranslateurNomNetDonnee)
    QString NomClasse() const override { return QStringLiteral("TNetFormatter"); }

    // The base reads and writes nothing and reports no error.
    [[nodiscard]] IPtr<IErreur> LireEnteteFichier() override { return {}; }
    bool EstSectionDonnees() override { return false; }
    [[nodiscard]] IPtr<IErreur> LireDonnee(IPtr<IInterface>& ADonnee) override;
    bool EstSectionCommandes() override { return false; }
    [[nodiscard]] IPtr<IErreur> LireCommande(IPtr<IInterface>& ACommande) override;
    [[nodiscard]] IPtr<IErreur> EcrireEnteteFichier() override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireDonnee(IInterface*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireCommande(IInterface*) override { return {}; }
    void TraduireNomNetDonnee(const QString& ANom, const TypeVersion&, QString& ANomTraduit) override
    {
        ANomTraduit = ANom;
    }
    [[nodiscard]] virtual IPtr<IErreur> VerifierDonnee(IInterface*) { return {}; }
    // 1 when the version was read, -1 when it could not be. Every concrete format provides it.
    virtual int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit) = 0;

    // Class-level operations, hidden by the concrete formats.
    static TEncodage GetEncodageFichier() { return TEncodage::UTF8(); }
    static bool EstConcerneEnLecture(uint16_t, const QString&, IFormatter*) { return false; }
    static int32_t GetTailleEnteteFichier() { return 0; }

    INetFichier* GetNetFichier() const { return FNetFichier.get(); }

private:
    IPtr<INetFichier> FNetFichier;
};

// The class-level side of a stored-data format: what the registry asks of a class.
class TClasseNetFormatter
{
public:
    TClasseNetFormatter() = default;
    TClasseNetFormatter(const TClasseNetFormatter&) = delete;
    TClasseNetFormatter& operator=(const TClasseNetFormatter&) = delete;
    virtual ~TClasseNetFormatter() = default;

    virtual bool EstConcerneEnLecture(uint16_t ASignature, const QString& ASuffixe, IFormatter* AFormatter) const = 0;
    virtual TEncodage GetEncodageFichier() const = 0;
    virtual int32_t GetTailleEnteteFichier() const = 0;
    virtual TypeProduitSarvex GetProduitSarvex() const = 0;
    virtual Possede<TNetFormatter> Creer(INetFichier* ANetFichier) const = 0;
    virtual Possede<TNetFormatter> CreerDepuisStream(IFormatter* AFormatter) const = 0;
};
using TNetFormatterClass = const TClasseNetFormatter*;

// The class of format T: T's static operations and its two constructors (INetFichier*, TEncodage)
// and (TDepuisStream, IFormatter*). T must give GetProduitSarvex.
template <class T>
class TClasseNetFormatterDe : public TClasseNetFormatter
{
public:
    static TNetFormatterClass Classe()
    {
        static const TClasseNetFormatterDe instance;
        return &instance;
    }
    bool EstConcerneEnLecture(uint16_t ASignature, const QString& ASuffixe, IFormatter* AFormatter) const override
    {
        return T::EstConcerneEnLecture(ASignature, ASuffixe, AFormatter);
    }
    TEncodage GetEncodageFichier() const override { return T::GetEncodageFichier(); }
    int32_t GetTailleEnteteFichier() const override { return T::GetTailleEnteteFichier(); }
    TypeProduitSarvex GetProduitSarvex() const override { return T::GetProduitSarvex(); }
    Possede<TNetFormatter> Creer(INetFichier* ANetFichier) const override
    {
        return Possede<TNetFormatter>(::orv::Creer<T>(ANetFichier, T::GetEncodageFichier()));
    }
    Possede<TNetFormatter> CreerDepuisStream(IFormatter* AFormatter) const override
    {
        return Possede<TNetFormatter>(::orv::Creer<T>(TDepuisStream{}, AFormatter));
    }
};

struct IListeNetFormatterClass : virtual IInterface
{
    ORV_INTERFACE("{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}")
    virtual TNetFormatterClass GetNetFormatterEcriture() = 0;
    virtual TNetFormatterClass DonnerClasseLecture(INetFichier* ANetFichier) = 0;
    virtual TNetFormatterClass DonnerClasseLecture(IFormatter* AFormatter, const QString& ASuffixe) = 0;
    // -3 no such file, -2 failure while opening or reading, -1 not recognised or version
    // unreadable, 1 read. Never raises.
    virtual int32_t LireInfosVersionFichier(const QString& ANomFichier, TNetFormatterClass& AClasse,
                                            TypeProduitSarvex& AProduit, TypeVersion& AVersion) = 0;
    // -1 when no class recognises the stream, else the class's answer.
    virtual int32_t LireInfosVersionFichier(IFormatter* AFormatter, const QString& ASuffixe,
                                            TypeProduitSarvex& AProduit, TypeVersion& AVersion,
                                            TNetFormatterClass& AClasse) = 0;
};

// The registry of formatter classes for one kind of file; a concrete registry fills both
// fields in InitialiserFormatters, which its constructor calls (see Creer<>: AfterConstruction).
class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass
{
public:
    TListeNetFormatterClass() = default;
    ORV_INTERFACES(TObjetInterfacable, IListeNetFormatterClass)

    // Fills the two fields once construction has completed (a virtual call from the
    // constructor would not reach the concrete registry).
    void AfterConstruction() override;

    TNetFormatterClass GetNetFormatterEcriture() override { return FNetFormatterEcriture; }
    TNetFormatterClass DonnerClasseLecture(INetFichier* ANetFichier) override;
    TNetFormatterClass DonnerClasseLecture(IFormatter* AFormatter, const QString& ASuffixe) override;
    int32_t LireInfosVersionFichier(const QString& ANomFichier, TNetFormatterClass& AClasse,
                                    TypeProduitSarvex& AProduit, TypeVersion& AVersion) override;
    int32_t LireInfosVersionFichier(IFormatter* AFormatter, const QString& ASuffixe,
                                    TypeProduitSarvex& AProduit, TypeVersion& AVersion,
                                    TNetFormatterClass& AClasse) override;

protected:
    virtual void InitialiserFormatters() = 0;

    TNetFormatterClass FNetFormatterEcriture = nullptr;
    QList<TNetFormatterClass> FNetFormattersClassLecture;
};

} // namespace orv
