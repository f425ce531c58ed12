#pragma once
// TFichierReseau: a physical file of a base (the base file, the users' settings files, copies),
// possibly on a shared disk, opened under an access and sharing mode that holds between the
// processes of this program, and read and written through a formatter over its stream. The
// object answers the formatter's interfaces (IFormatter, and IBinaryFormatter when the formatter
// offers it) by delegation; its owner frees it, which closes the file.
//
//   TFichierReseau f(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr,
//                    true /*create when missing*/, false /*replace*/, false /*wait*/);
//   f.Formatter()->WriteInteger(1);
//
// Replacing a file (AEcraserFichier): the existing file must not be open elsewhere; it is moved
// aside under a temporary name (its folder, a new GUID, its extension) and an empty file takes
// its name. The original is kept until the new content is complete: TerminerRemplacement
// flushes the new file to the disk and only then deletes the original. A file destroyed before
// that (a failure while writing it) is removed and the original put back under its name.
//
//   TFichierReseau f(nom, GOF_LectureEcriture, nullptr, true, true, false);
//   ... write the whole content through f.Formatter() ...
//   f.TerminerRemplacement();   // now the old content is gone
//
// Waiting for the opening (AAttendreOuverture) retries a refused opening every
// AttenteOuverture().PauseMs milliseconds for at most AttenteOuverture().DureeMaxMs, then fails
// as an opening without waiting would.

#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Formatter.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TStream;
class TFluxFichierPartage;
class TSystemeFichiers;

enum class TypeModeOuvertureFichier : uint8_t {
    GOF_Aucun,
    GOF_LectureSeule,
    GOF_LectureEcriture,
    GOF_LectureEcritureExclusive,
    GOF_LectureSeuleExclusive
};

// The stream mode value of a mode: the access code (0 read, 2 read and write) plus the sharing
// code (0x40 deny none, 0x20 deny write, 0x10 exclusive): 64, 34, 18, or 32 for GOF_Aucun and
// GOF_LectureSeuleExclusive.
uint16_t ModeFluxDe(TypeModeOuvertureFichier AMode);

// A formatter class as a value: it makes a formatter of its class over a stream, with the
// default text encoding (UTF-8), exceptions on, and the given container.
class TClasseFormatterFichier
{
public:
    TClasseFormatterFichier() = default;
    TClasseFormatterFichier(const TClasseFormatterFichier&) = delete;
    TClasseFormatterFichier& operator=(const TClasseFormatterFichier&) = delete;
    virtual ~TClasseFormatterFichier() = default;

    virtual Possede<TCustomFormatter> Creer(TStream* AStream, bool AOwnedStream,
                                            IInterface* AConteneur) const = 0;
};
using TypeClasseFormatterFichier = const TClasseFormatterFichier*;

// The class of formatter T (constructor: encoding, exceptions, stream, owned, container).
template <class T>
class TClasseFormatterFichierDe : public TClasseFormatterFichier
{
public:
    static TypeClasseFormatterFichier Classe()
    {
        static const TClasseFormatterFichierDe instance;
        return &instance;
    }
    Possede<TCustomFormatter> Creer(TStream* AStream, bool AOwnedStream, IInterface* AConteneur) const override
    {
        return Possede<TCustomFormatter>(
            ::orv::Creer<T>(TEncodage::UTF8(), true, AStream, AOwnedStream, AConteneur));
    }
};

// The binary formatter's class, used when none is given.
TypeClasseFormatterFichier ClasseBinaryFormatter();

struct TypeAttenteOuverture
{
    int32_t PauseMs = 50;
    int32_t DureeMaxMs = 10000;
};

class TFichierReseau : public TObjetInterfacable
{
public:
    // A file over a stream that exists already; the formatter owns the stream when asked.
    TFichierReseau(TStream* AStream, bool AOwnedStream, TypeClasseFormatterFichier AFormatterClass);
    // Opens or creates a file by name (see the header comment). Failures: EFCreateError
    // "Impossible de créer le fichier <full path>" for a missing file without creation and for a
    // replaced file that cannot be moved aside; EFOpenError for a file that cannot be opened
    // (in use elsewhere, access refused). Nothing is left changed by a failure.
    // Every call to the file system goes to AFichiers (the real one when none). A file created
    // here gets AModeCreation less the user's umask (0600: private whatever the umask).
    TFichierReseau(const QString& AFileName, TypeModeOuvertureFichier AModeOuverture,
                   TypeClasseFormatterFichier AFormatterClass, bool ACreerSiInexistant, bool AEcraserFichier,
                   bool AAttendreOuverture, TSystemeFichiers* AFichiers = nullptr, unsigned AModeCreation = 0666);
    // A copy: opens or creates AFileName as above (with the source's formatter class when none
    // is given), then copies the whole content of the source's stream when it is not empty; the
    // file then holds exactly that content (an existing file's longer tail does not survive). A
    // replaced file is finished at once (the copy is its complete content).
    TFichierReseau(TFichierReseau* AFichierReseau, const QString& AFileName, TypeModeOuvertureFichier AModeOuverture,
                   bool ACreerSiInexistant, bool AEcraserFichier, bool AAttendreOuverture,
                   TypeClasseFormatterFichier AFormatterClass = nullptr, TSystemeFichiers* AFichiers = nullptr);
    // Closes the file; an unfinished replacement is undone (the original comes back).
    ~TFichierReseau() override;

    // IFormatter and IFormatterTypesSimples from the formatter; IBinaryFormatter when it has it.
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;

    // Ends a replacement once the whole new content is written: flushes the new file to the
    // disk, then deletes the moved-aside original. Nothing to do outside a replacement. On
    // failure the replacement is undone (the new file removed, the original back) and the error
    // raised: EWriteError when the new content cannot be flushed, EFCreateError when the original
    // cannot be removed.
    void TerminerRemplacement();
    bool RemplacementEnCours() const { return !FNomTemporaire.isEmpty(); }

    // Gives the open file the name ACible, replacing at once whatever file stands under that
    // name (other processes see either the old file or this one, never a mix), and keeps it
    // open, with its sharing, under the new name; the folder is flushed so that the new name
    // survives a crash. This is how a file written completely beside a base, under a temporary
    // name, takes the base's place. Raises EFCreateError when the rename fails (the file keeps
    // its name and nothing else changes); refused during a replacement.
    void RenommerSur(const QString& ACible);

    // True when the formatter's stream is a file whose handle still answers for the file.
    bool IsValidHandleFichier();
    // Whether the file is a file on disk opened by this object (not a stream it was given).
    bool EstSurDisque() const;
    // Writes what the system still holds for the file to the disk; false when that fails. A
    // file over a given stream has nothing to write: true.
    [[nodiscard]] bool Vider();

    // The formatter (the object's own; nothing after a failed replacement ending).
    TCustomFormatter* Formatter() const { return FDelegueFormatter.get(); }
    TypeClasseFormatterFichier ClasseFormatter() const { return FClasseFormatter; }
    // The full path of a file opened by name (empty over a given stream).
    const QString& NomFichier() const { return FNomFichier; }
    TSystemeFichiers* SystemeFichiers() const { return FFichiers; }

    // The pace and bound of the retries of a waiting opening (process-wide).
    static TypeAttenteOuverture AttenteOuverture();
    static void DefinirAttenteOuverture(const TypeAttenteOuverture& AAttente);

private:
    void Ouvrir(TypeModeOuvertureFichier AMode, bool ACreerSiInexistant, bool AEcraserFichier, bool AAttendreOuverture,
                unsigned AModeCreation = 0666);
    void OuvrirFlux(TypeModeOuvertureFichier AMode);
    void AnnulerRemplacement();

    TypeClasseFormatterFichier FClasseFormatter = nullptr;
    TSystemeFichiers* FFichiers;
    Possede<TCustomFormatter> FDelegueFormatter;
    QString FNomFichier;
    // During a replacement: the moved-aside original and the opening that keeps it ours.
    QString FNomTemporaire;
    Possede<TFluxFichierPartage> FOriginal;
};

} // namespace orv
