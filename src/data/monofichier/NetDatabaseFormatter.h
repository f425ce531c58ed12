#pragma once
// TNetDatabaseFormatter: the formatter of single-file bases. A base file is, in order:
//
//   file header (276 bytes) and base header (44 bytes; 4 in layout 1.0), see EntetesMonoFichier.h
//   "PARAM"  i32 size   the parameter blocks (written by the base's parameters file)
//   "DATA"   name  class name  i32 size   the data item's body; one section per data item
//   "CMDS"   i32 size   u32 CRC-32 of what follows   the "CMD" records of one commit; one per commit
//   "CMD"    i32 size   one modification command in the commands' mode (inside a "CMDS" frame;
//                       files written before frames hold them bare, one after another)
//
// Strings are a signed 32-bit byte count then the bytes in the formatter's encoding. A section
// size counts the bytes after it up to the section's end; it is written by back-patching and
// checked after each section is read (exactly that many bytes must have been consumed). Every
// size and count read is checked against the bytes left before it is used.
//
// Concrete formatters give their signature, application code, encoding and commands' mode:
//
//   class TFormatterLycee : public TNetDatabaseFormatter
//   {
//   public:
//       ORV_NET_DATABASE_FORMATTER(TFormatterLycee, 2120, TypeProduitSarvex::PSX_OV)
//   };
//   TNetFormatterClass c = TClasseNetFormatterDe<TFormatterLycee>::Classe();
//
// Command classes are written under their aliases ("MA", "MP") and read back from them.
//
// The journal is read commit by commit (INetFormatterJournal): a frame is checked whole (length
// within the file, checksum) and every record in it deserialised before any command is given, so
// that a commit cut short is dropped whole. The bytes from the first record that is not whole
// (a write cut short, stray bytes) are the unreadable tail, which the caller keeps aside; a record
// that is whole but does not parse refuses the file, naming the record's offset.

#include "core/serialisation/NetFormatter.h"
#include "data/base/NetFormatterJournal.h"
#include "data/monofichier/EntetesMonoFichier.h"
#include "data/monofichier/SqueletteNetFichier.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <memory>

namespace orv {

class TNetBase;
class TNetFichier;

// The reading and skeleton operations of the single-file formatter (a builder of none for a
// plain reading).
struct INetFormatterMonoFichier : virtual IInterface
{
    ORV_INTERFACE("{76F1C57B-4D26-47A8-BAF7-4AEE2B2EEEA3}")
    [[nodiscard]] virtual IPtr<IErreur> LireEntete(TConstructeurSquelette* AConstructeur) = 0;
    [[nodiscard]] virtual IPtr<IErreur> LireDonnee(TConstructeurSquelette* AConstructeur, IPtr<IInterface>& ADonnee) = 0;
    virtual void LireCommande(TConstructeurSquelette* AConstructeur, IPtr<IInterface>& ACommande) = 0;
    // The skeleton of the whole stream (its position kept); a reading failure frees it and goes on.
    virtual Possede<TSqueletteNetFichier> CreerSquelette(IDecoupeurDonneesBrutes* ADecoupeur) = 0;
    // Copies the parts of the skeleton whose kind is in the mask (0: every part) into the
    // target's stream, leaving out the data items named; a short write raises
    // EExceptionEcritureFichier.
    virtual void EcrireSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                                 TypeGenresElementSquelette AMasque, const QStringList& ANomsExclus) = 0;
};

class TNetDatabaseFormatter : public TNetFormatter,
                              public virtual INetFormatterMonoFichier,
                              public virtual INetFormatterJournal
{
public:
    TNetDatabaseFormatter(INetFichier* ANetFichier, TEncodage AEncodageFichier);
    TNetDatabaseFormatter(TDepuisStream ATag, IFormatter* AFormatter);
    ORV_INTERFACES(TNetFormatter, INetFormatterMonoFichier, INetFormatterJournal)
    QString NomClasse() const override { return QStringLiteral("TNetDatabaseFormatter"); }

    // Class level: the file header and the base header.
    static int32_t GetTailleEnteteFichier() { return TypeEnteteNetFichier::Taille + TypeEnteteNetBase::Taille; }

    // What each concrete formatter gives.
    virtual uint16_t Signature() const { return 0; }
    virtual TypeProduitSarvex Produit() const { return TypeProduitSarvex::PSX_NONASSIGNE; }
    virtual bool GestionEnteteNetBase() const { return true; }
    virtual TypeClasseFormatSerialisation FormatCommandes() const;

    // Command classes as their aliases.
    int32_t WriteMetaInfo(IMetaInfo* AMetaInfo) override;
    int32_t ReadMetaInfo(IPtr<IMetaInfo>& AMetaInfo) override;

    // INetFormatter
    [[nodiscard]] IPtr<IErreur> LireEnteteFichier() override { return LireEntete(nullptr); }
    bool EstSectionDonnees() override { return DonneeSuivante(); }
    [[nodiscard]] IPtr<IErreur> LireDonnee(IPtr<IInterface>& ADonnee) override { return LireDonnee(nullptr, ADonnee); }
    bool EstSectionCommandes() override { return CommandeSuivante(); }
    [[nodiscard]] IPtr<IErreur> LireCommande(IPtr<IInterface>& ACommande) override;
    [[nodiscard]] IPtr<IErreur> EcrireEnteteFichier() override;
    [[nodiscard]] IPtr<IErreur> EcrireDonnee(IInterface* ADonnee) override;
    [[nodiscard]] IPtr<IErreur> EcrireCommande(IInterface* ACommande) override;
    // 1 with the version of the file header, -1 when it cannot be read; the position is kept.
    int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit) override;

    // INetFormatterMonoFichier
    [[nodiscard]] IPtr<IErreur> LireEntete(TConstructeurSquelette* AConstructeur) override;
    [[nodiscard]] IPtr<IErreur> LireDonnee(TConstructeurSquelette* AConstructeur, IPtr<IInterface>& ADonnee) override;
    void LireCommande(TConstructeurSquelette* AConstructeur, IPtr<IInterface>& ACommande) override;
    Possede<TSqueletteNetFichier> CreerSquelette(IDecoupeurDonneesBrutes* ADecoupeur) override;
    void EcrireSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible, TypeGenresElementSquelette AMasque,
                         const QStringList& ANomsExclus) override;

    // INetFormatterJournal
    void EcrireCommit(const std::vector<IInterface*>& ACommandes) override;
    TypeLectureCommit LireCommit(std::vector<IPtr<IInterface>>& ACommandes, int64_t& APositionQueue) override;

    // A "DATA" (or "CMD") tag follows; otherwise the position is kept. At the end of the data
    // sections the count read must be the count of the base header.
    bool DonneeSuivante();
    bool CommandeSuivante();

    const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }
    const TypeEnteteNetBase& EnteteNetBase() const { return FEnteteNetBase; }
    int32_t NbNetDonneesLues() const { return FNbNetDonneesLues; }

private:
    TNetFichier* Fichier() const;
    TNetBase* Base() const;
    QString NomFichier() const;
    // Reads a tag with exceptions off; the position is kept when it is not ATag.
    bool TagSuivant(const QString& ATag);
    // Reads a record's tag and size when both are whole and the size stays within the stream;
    // otherwise false with the position kept.
    bool LireEnteteEnregistrement(QString& ATag, int32_t& ATaille);
    // Reads the command of a "CMD" record whose tag was read at ADebut, to its end; raises
    // EExceptionLectureStream naming ADebut when it does not parse.
    IPtr<IInterface> LireCommandeEntiere(int64_t ADebut, int32_t ATaille);
    // Reads a section size and checks it against the bytes left.
    int32_t LireTailleSection(const QString& AMessage);
    // Raises EExceptionLectureStream with AMessage unless the position is AFin.
    void VerifierTailleConsommee(int64_t AFin, const QString& AMessage);
    // Writes the content between a back-patched size.
    template <class F>
    void EcrireAvecTaille(F AContenu);

    TypeEnteteNetFichier FEnteteNetFichier;
    TypeEnteteNetBase FEnteteNetBase;
    int32_t FNbNetDonneesLues = 0;
};

// Declares the class-level side of a concrete single-file formatter, inside its class body.
#define ORV_NET_DATABASE_FORMATTER(Classe, ASignature, AProduit)                                     \
    using TNetDatabaseFormatter::TNetDatabaseFormatter;                                              \
    static uint16_t GetSignature() { return uint16_t(ASignature); }                                  \
    static ::orv::TypeProduitSarvex GetProduitSarvex() { return AProduit; }                          \
    static bool EstConcerneEnLecture(uint16_t ASignatureLue, const QString&, ::orv::IFormatter*)     \
    {                                                                                                \
        return ASignatureLue == GetSignature();                                                      \
    }                                                                                                \
    uint16_t Signature() const override { return GetSignature(); }                                   \
    ::orv::TypeProduitSarvex Produit() const override { return AProduit; }                           \
    QString NomClasse() const override { return QStringLiteral(#Classe); }

} // namespace orv
