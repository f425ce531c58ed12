#pragma once
// TNetFichier: one physical file of a base (a single-file base has one: its parameters file,
// TNetFichierParametres). It knows its name and suffix, the data items stored in it, opens or
// creates the physical file under a sharing mode (TFichierReseau), and reads or writes the
// whole file through a database formatter of the base's list of formatter classes:
//
//   - reading takes the whole file into memory, then parses the image; the reading class is
//     chosen by the image's first 16-bit word (its signature); the "CMD" records met after the
//     data items are replayed on the in-memory tables at once;
//   - writing builds the whole image in memory; on disk it goes to a new file beside the base,
//     which is flushed and then renamed over the base (the former content stays whole until the
//     new one is complete), and the new file stays open under the base's sharing mode; an
//     image built with errors other than warnings (AvertissementEcriture.h) is incomplete: it
//     replaces neither the file nor a copy, and its errors are answered;
//   - committed modification commands are appended to the end of the file (EcrireCommandes);
//     an append that fails leaves the file as it was before it.
//
//   IPtr<IErreur> e = fichier->Lire(nullptr, nullptr, nullptr);   // warnings; raises when unreadable
//   e = fichier->Ecrire(nullptr, nullptr, true);       // retried once on a dead handle
//   e = fichier->EcrireCommandes(commandes);           // one "CMD" record each, one append
//
// During Lire, Ecrire and EcrireCommandes the shared file is replaced by one over a memory
// stream; the real one comes back at the end whatever happens.
//
// The steps of a reading answer the errors that let it go on; a failure that stops it is not
// caught on the way up: the reading of the image raises it once, as the file's reading error
// (EExceptionLectureFichier, or EExceptionFormatFichierInconnu), with the failure's own error
// under the file's context.
//
// The journal is read commit by commit when the formatter offers it (INetFormatterJournal): a
// commit cut short is dropped whole. When its end cannot be read (a write cut short by a crash,
// stray bytes), the base opens with everything before it, and Lire answers a warning naming the
// offset; those bytes are copied beside the file ("<file>.queue-<date>") and the file is cut back
// to its last whole record, at once when it is open for writing, otherwise before the first
// append; nothing is appended after bytes no reader would pass.

#include "core/objet/TypeVersion.h"
#include "core/serialisation/NetFormatter.h"
#include "data/donnees/NetDonnee.h"
#include "data/fichier/FichierReseau.h"
#include "data/fichier/SystemeFichiers.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace orv {

struct IProgression;
class TCommandeModification;
class TCompresseurZip;
class TNetBase;
struct IContexteSerialisation;

// The first file of a base: it also reads and writes the parameters section.
struct INetFichierParametres : virtual INetFichier
{
    ORV_INTERFACE("{6A1F22B5-CEEC-474D-9A89-2D37CD047A4E}")
    [[nodiscard]] virtual IPtr<IErreur> LireParametres(IFormatter* AFormatter) = 0;
    [[nodiscard]] virtual IPtr<IErreur> EcrireParametres(IFormatter* AFormatter) = 0;
};

class TNetFichier : public TObjetInterfacable, public virtual INetFichier, public virtual INetEnvoiPartiel
{
public:
    // Owned by its base (ANetBase); AFormatterClass is the class of the formatter laid over the
    // physical file (the binary formatter when none).
    TNetFichier(TNetBase* ANetBase, TypeClasseFormatterFichier AFormatterClass, const QString& ASuffixe);
    // Tells the base, then frees the formatters and the shared file (closing the file).
    ~TNetFichier() override;
    ORV_INTERFACES(TObjetInterfacable, INetFichier, INetEnvoiPartiel)

    // INetFichier
    QString GetSuffixe() override { return FSuffixe; }
    QString GetNomFichier() override { return FNomFichier; }
    IPtr<IFormatter> GetFormatterFichier() override;

    // The suffix (with its dot); the file name takes it as its extension.
    void SetSuffixe(const QString& ASuffixe);
    // No name: nothing. With AAffecterSuffixe a name's extension becomes the suffix; the name
    // always ends with the suffix.
    [[nodiscard]] IPtr<IErreur> SetNomFichier(const QString& ANomFichier, bool AAffecterSuffixe);
    // The open shared file (none while closed).
    TFichierReseau* GetFichier() const { return FFichier.get(); }
    // Replaces the shared file (the former one is handed back, not freed).
    Possede<TFichierReseau> SetFichier(Possede<TFichierReseau> AFichier);
    TNetBase* GetNetBase() const { return FNetBase; }

    int32_t GetNombreDonnees() const { return static_cast<int32_t>(FNetDonnees.size()); }
    // None when the index is out of range.
    TCustomNetDonnee* GetNetDonnee(int32_t AIndice) const;
    // Appends the data item (not owned); it leaves the list when it is destroyed.
    void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee);
    void EnleverNetDonnee(TCustomNetDonnee* ANetDonnee);

    // A file (not a folder) of that name exists.
    bool LeFichierExiste() const;
    // True when no such file is left.
    bool SupprimerFichier();
    // A copy of the whole file (ACopieOS: of the file on disk, else of the open stream), written
    // beside the target and renamed over it once complete, never wider than this file.
    [[nodiscard]] IPtr<IErreur> CopierFichier(const QString& ANomCopie, bool ACopieOS, bool AForcerSuffixe);
    // Whether the copy could be written; the target is not touched. No error for yes.
    [[nodiscard]] IPtr<IErreur> CopierFichierPossible(const QString& ANomCopie, bool AForcerSuffixe);
    // Writes the whole file into AFormatter as one stream (opened read-only for that when closed).
    void SerialiserFichier(IBinaryFormatter* AFormatter);
    // Adds the open file to the archive under its name; false when it does not exist or is closed.
    bool ZipperFichier(TCompresseurZip& AZip);

    // Creates the physical file (replacing one that exists) and opens it in that mode; the
    // shared file's exception goes on.
    [[nodiscard]] virtual IPtr<IErreur> CreerFichier(TypeModeOuvertureFichier AModeOuverture);
    // Already open: nothing. Missing: "Le fichier %s n'existe pas". An opening that fails:
    // "Impossible d'ouvrir le fichier %s".
    [[nodiscard]] IPtr<IErreur> OuvrirFichier(TypeModeOuvertureFichier AModeOuverture, bool AAttendreOuverture);
    void FermerFichier();
    bool EstOuvert() const { return FFichier != nullptr; }
    // Why the last opening or creation failed (none after one that succeeded).
    IErreur* ErreurOuverture() const { return FErreurOuverture.get(); }
    // The mode the file was last opened or created in (GOF_Aucun before).
    TypeModeOuvertureFichier ModeOuverture() const { return FModeOuverture; }
    // Flushes the system's buffers of the open file to the disk; EExceptionEcritureFichierPhysique
    // when that fails.
    void Flush();
    bool NecessiteFlush() const { return FNecessiteFlush; }
    // How many times this file's content was flushed to the disk since the object was made
    // (a commit, a cut of an unreadable end, a whole writing): what a batch of changes costs
    // the disk, read by the tests and the benches.
    int64_t NombreVidages() const { return FNombreVidages; }
    // Size of the open stream (of the file on disk when closed).
    int64_t GetTailleFichier() const;
    // The header size of the writing class.
    int32_t GetTailleEntete();
    bool IsValidHandleFichier() const;
    // Nothing for a valid handle. Otherwise, without correction EExceptionEcritureFichier "Fichier
    // ouvert invalide"; with it the file is opened again in its mode.
    void VerifierValiditeFichierOuvert(bool ATentativeCorrection);

    // Whether the file is read in the base's current version.
    bool EstALire();
    // Reads the file (AFormatter: from one stream of that formatter instead of the physical
    // file). See the header comment; errors that let the reading go on are answered, the others
    // raised.
    [[nodiscard]] IPtr<IErreur> Lire(IBinaryFormatter* AFormatter, QStringList* AListeDonneesLues,
                                     IProgression* AProgression);
    // Reads only the headers and the parameters section of the open file, through a reading
    // formatter laid on the file itself; raises when the file is closed or not recognised.
    [[nodiscard]] IPtr<IErreur> LireEnteteEtParametres();
    // Writes the whole file (AFormatter: into it as one stream). With ATentativeCorrection a
    // failed physical write is tried once more after the file is reopened. Answers what the
    // steps reported (none: written whole); without a writing class nothing is written and that
    // is the error. A failure that stops the writing is raised.
    [[nodiscard]] IPtr<IErreur> Ecrire(IBinaryFormatter* AFormatter, IProgression* AProgression,
                                       bool ATentativeCorrection);
    // Writes the whole file as a copy under another name: written beside it, flushed, renamed
    // over it (a previous copy stays whole until then), created no wider than AModeMaximal.
    // Answers and raises as Ecrire (without retry).
    [[nodiscard]] IPtr<IErreur> EcrireCopie(const QString& ACible, unsigned AModeMaximal, IProgression* AProgression);
    // The permission bits a copy may have: the file's own, never wider than 0600 (0600 when it is
    // not on disk).
    unsigned ModeMaximalCopie() const;
    // Appends the commands, one "CMD" record each, in one write; FNecessiteFlush is set in every
    // case.
    [[nodiscard]] virtual IPtr<IErreur> EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes);

    void SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease);
    const TypeVersion& VersionCreation() const { return FVersionCreation; }
    void SetListeNetFormatterClass(const IPtr<IListeNetFormatterClass>& AListe) { FListeNetFormatterClass = AListe; }
    IListeNetFormatterClass* ListeNetFormatterClass() const { return FListeNetFormatterClass.get(); }
    IContexteSerialisation* ContexteSerialisation() const { return FContexteSerialisation.get(); }
    TypeClasseFormatterFichier FormatterClass() const { return FFormatterClass; }
    TNetFormatter* NetFormatterLecture() const { return FNetFormatterLecture.get(); }
    TNetFormatter* NetFormatterEcriture() const { return FNetFormatterEcriture.get(); }
    virtual bool EstFichierParametres() const { return false; }
    // After a reading whose journal ended with unreadable bytes: where they start (-1: none),
    // and the copy kept of them (empty when none could be made).
    int64_t DebutQueueIllisible() const { return FDebutQueueIllisible; }
    const QString& CopieQueueIllisible() const { return FCopieQueue; }
    // The file system the file goes through (its base's).
    TSystemeFichiers* SystemeFichiers() const;

    // INetEnvoiPartiel: the data items of the file follow.
    void ActiverEnvoiPartiel() override;
    void DesactiverEnvoiPartiel() override;
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    void SetEnvoiPartiel(bool AValeur) override;

protected:
    // Steps of a reading and a writing; each answers its error, possibly none.
    [[nodiscard]] virtual IPtr<IErreur> LireEnteteFichier();
    [[nodiscard]] virtual IPtr<IErreur> LireDonneesFichier(QStringList* AListeDonneesLues, IProgression* AProgression);
    [[nodiscard]] virtual IPtr<IErreur> LireCommandesFichier();
    [[nodiscard]] virtual IPtr<IErreur> AvantLecture() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> ApresLecture() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> EcrireEnteteFichier();
    [[nodiscard]] virtual IPtr<IErreur> EcrireDonneesFichier(IProgression* AProgression);
    [[nodiscard]] virtual IPtr<IErreur> AvantEcriture() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> ApresEcriture() { return {}; }

private:
    void SurDestructionDonnee(TCustomNetDonnee* ANetDonnee) { EnleverNetDonnee(ANetDonnee); }
    // The reading of an image already in memory (steps after the image is built).
    [[nodiscard]] IPtr<IErreur> LireImage(TStream& AImage, QStringList* AListeDonneesLues, IProgression* AProgression);
    // One writing attempt: into AFormatter, as a copy, or over the open file.
    struct TypeCopie
    {
        QString Nom;
        unsigned ModeMaximal;
    };
    [[nodiscard]] IPtr<IErreur> EcrireUneFois(IBinaryFormatter* AFormatter, const TypeCopie* ACopie,
                                              IProgression* AProgression);
    // Replaces the content of AFichier by the image: on disk a new file beside it, flushed, then
    // renamed over it (AFichier becomes that file); over a stream, in place.
    void RemplacerFichierPhysique(TStream& AImage, Possede<TFichierReseau>& AFichier);
    // Copies the unreadable end of the journal beside the file and answers the warning; cuts the
    // file back when it is open for writing.
    IPtr<IErreur> TraiterQueueIllisible(TStream& AImage);
    // Removes the leftovers of a killed writing of this file (hidden temporaries, former files
    // moved aside whose headers are this file's), each journalled once; only when the file is open for
    // writing, so that no other writer of it is at work.
    void SupprimerRestes();
    // Cuts the open file back to its last whole record; false when that cannot be done.
    bool TronquerQueueIllisible();
    // AFichier's buffers flushed to the disk, counted; false when the system refused.
    bool ViderCompte(TFichierReseau& AFichier);

    bool FEnvoiPartiel = false;
    QString FSuffixe;
    TypeClasseFormatterFichier FFormatterClass;
    QString FNomFichier;
    std::vector<TCustomNetDonnee*> FNetDonnees;
    Possede<TNetFormatter> FNetFormatterLecture;
    Possede<TNetFormatter> FNetFormatterEcriture;
    IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
    TypeVersion FVersionCreation;
    bool FNecessiteFlush = false;
    int64_t FNombreVidages = 0;
    TNetBase* FNetBase;
    IPtr<IContexteSerialisation> FContexteSerialisation;
    Possede<TFichierReseau> FFichier;
    TypeModeOuvertureFichier FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
    IPtr<IErreur> FErreurOuverture;
    int64_t FDebutQueueIllisible = -1;
    QString FCopieQueue;
    // The file still holds the unreadable end: it is cut back before anything is appended.
    bool FTroncatureEnAttente = false;
};

class TNetFichierParametres : public TNetFichier, public virtual INetFichierParametres
{
public:
    using TNetFichier::TNetFichier;
    ORV_INTERFACES(TNetFichier, INetFichierParametres)

    // The parameters section: nothing here; the application's parameters file gives it.
    [[nodiscard]] IPtr<IErreur> LireParametres(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireParametres(IFormatter*) override { return {}; }
    bool EstFichierParametres() const override { return true; }

    TMulticastEventsManager* GestionnaireEvenementsExterne() const { return FGestionnaireEvenementsExterne; }
    void SetGestionnaireEvenementsExterne(TMulticastEventsManager* A) { FGestionnaireEvenementsExterne = A; }

private:
    TMulticastEventsManager* FGestionnaireEvenementsExterne = nullptr;
};

// How a base makes its parameters file (the class-level constructor of the parameters-file class).
using TFabriqueNetFichierParametres = Possede<TNetFichierParametres> (*)(TNetBase* ANetBase,
                                                                                TypeClasseFormatterFichier AFormatterClass);

} // namespace orv
