#pragma once
// TNetBase: the database object of one open base, the persistent side of its in-memory base
// (TBaseXi). It owns the base's files (the parameters file first) and its data items (stored
// tables and the parameter blocks' data item), knows the base's name, identifier, version and
// states, holds the service lists through which the in-memory base reaches its services, and
// brackets each server processing so that the commands appended meanwhile reach the disk.
//
// Construction takes two steps (Creer<T> runs AfterConstruction, which attaches the in-memory
// base through the virtual SetBaseXi):
//
//   Possede<TNetBaseEssai> n(Creer<TNetBaseEssai>(0, baseXi, 0u, nullptr, nullptr, nullptr));
//   n->SetNomBase("/donnees/lycee.orv", false);
//   n->SetVersion(TypeVersion::FaireVersion(9, 0, 0, 0), false);   // declares the stored tables
//
// The base's version decides which stored tables exist: setting another version (on the first
// three numbers) rebuilds them, keeping each table's working information across.
//
// A base whose journal of commands could not be written (an append or its flush failed) stays
// open with its changes in memory: it appends nothing more, reports itself modified, and the next
// whole save (EcrireBase) writes everything and clears that state.
//
// Threads: the database object belongs to the thread of its in-memory base (the user-interface
// thread for the open bases) and takes no lock; its states, its files, its data items and its
// service lists are plain members. Its files are shared with other processes through the
// file locks of their opening modes, never with other threads of this one.
//
// The base file and its journal:
// An open base is a pair: the in-memory base (`TBaseXi`) and its database object (`TNetBase`, for a
// base of the product `TNetBaseMonoFichier`), made by an instantiator and kept by the list of open
// bases. The database object owns its files (one for a single-file base), its data items (the
// parameter blocks' "PARAMBASE" and one stored table per in-memory table that exists in the base's
// version) and the service lists. Reading takes the whole file into memory, parses it and replays
// its commands; writing builds the whole image and replaces the file by a complete, flushed new one
// (see `docs/formats.md`).
//
// Decisions:
//
// - **Every outermost commit is journalled**: the save-modifications switch is on from the start;
//   the commit appends its "CMD" records in one append and flushes them, so that a crash loses no
//   committed change. A whole save writes the base without commands.
//
// - **A journal that cannot be written never loses the change in memory nor stops the program**: the
//   failed append is cut back, the base stays open, appends nothing more, answers `GetEstModifiee`
//   and raises `EExceptionEcritureFichier` whose message asks the user to save the base (under
//   another name if need be); the next whole save clears that state.
//
// - **A base never written has no journal**: until its first whole save its commands are dropped and
//   the base reports itself modified.
//
// - **A rollback always ends its transaction**: whatever the undo raised, the parent becomes current
//   again and a simulation's lock is released; the error then goes to the caller. Ending a
//   transaction twice is refused (`EInvalidOperation`) without touching the open ones.
//
// - **A parameter block that cannot be backed up refuses the change** (its setter raises before
//   storing the value).
//
// - **Loading checks references**: articles and replayed commands go in without the checked
//   operations, so `LireBase` reports every article whose references are broken (100 listed a table,
//   then a count).
//
// - **Files of a later layout version with commands are refused** with a message naming the version
//   to save them with (`EExceptionLectureCommandesSurConversion`), before any command is replayed.
//
// - **A failure that stops a reading is raised once**: the steps of a reading (data items, stored
//   tables, articles, commands) answer the errors that let it go on and let a failure that stops it
//   go up untouched; the reading of the file raises it once (`EExceptionLectureFichier`), its own
//   error, as made where the reading broke, under the file's context.
//
// - `LireBase` and `EcrireBase` read and write every file of the base; the life of a base on disk
//   (below) is built over them.
//
// - **A command holds its article as bytes**: an article command made by a change writes the article
//   once, when it is made, as the block it will carry in the commands file (UTF-8), and keeps that
//   array of bytes; it decodes it into a carrier (the article in the table's containers) only when
//   its ident or article is asked for, as a received command does with the block it read. A
//   transaction that collects many commands then holds one array each instead of one carrier with
//   its own containers manager each (ten heap objects or more), whose growth of the heap made the
//   first array operation over 10^4 articles in an enclosing transaction about 18 times dearer than
//   without (see docs/measured.md). The block is copied out as it is when the writer's encoding is the
//   block's, else decoded and written again; the bytes in the file are the same either way.
//
// The life of a base on disk:
// `TNetBase` opens, creates, saves, copies and deletes its base (`data/base`:
// `NetBaseOuverture.cpp`, `NetBaseEnregistrement.cpp`, `NetBaseInfosUtilisateur.cpp`); the
// application's bases change its behaviour through virtual hooks (`VerifierAnalyseFichier`,
// `StrategiesOuvertureParDefaut`, `TraiterFichiersManquants`, `GereInfosUtilisateur` and the users'
// settings readers, `DeterminerMessageChargementImpossible`, `DemanderNomEnregistrerSous`,
// `CreateCopie`...).
//
// - **Analysis before locking.** `AnalyserFichierPourOuverture` refuses a missing file ("Le fichier
//   n'existe pas !"), a file another process holds exclusively ("Le fichier est utilisé par un autre
//   processus"), an unrecognised one ("Fichier invalide") and a later version ("Lecture de base
//   ultérieure impossible") before anything is locked. `TNetBase` itself accepts no format: each
//   application base accepts the files it reads (`VerifierAnalyseFichier` deciding, with no
//   refusal).
//
// - **Locking under a list of modes.** `VerrouillerFichiers` tries each opening mode in turn; a
//   failed attempt releases every lock it took and deletes every file it created, then tells the
//   outcome handler (the call's, else the base's) which mode comes next (`GOF_Aucun` after the
//   last); the handler raises to stop or returns to let the next mode be tried.
//
// - **What a reading could not read is never dropped.** `LireBaseDepuisFichiers` answers the
//   warnings of the reading (lost articles, broken references, unknown data) and journals them; the
//   first save of such a base asks `ConfirmerEcritureApresLectureIncomplete` first (the application
//   asks the user; refusing raises `EExceptionAbandonUtilisateur` and the file stays as it was).
//
// - **A failed save is a failed save.** A write that reports errors leaves the base modified, keeps
//   the former layout's files, and `SauvegarderBaseAvecInfosUtilisateurs` raises
//   `EExceptionEcritureFichier` with the errors. The files of a former layout (`FichiersObsoletes`)
//   are deleted only after every new file is written and flushed.
//
// - **No journal into a file the base cannot write.** A base read in another version (its files are
//   of the former layout until the next save) and a base opened read-only do not append commands:
//   their changes stay in memory, the base reports itself modified, and its next save writes it
//   whole.
//
// - **Creation leaves nothing behind.** `CreerFichiersBase` deletes every file it created when any
//   step fails.
//
// - **Commits dropped at the opening are told at once.** When a reading drops the unreadable end of
//   a journal (`FinJournalEcartee`, `data/base`), the program shows the warning in a message box
//   (the offset, the file the bytes were kept in) besides journalling it, and the automatic save of
//   that run does not write over an existing `<base>_SAUV.orv` (`TSauvegardeAutomatiqueBaseOV`,
//   journalled once): that copy may hold the commits dropped. Damage followed by whole frames is
//   never cut: the base is refused (see `docs/formats.md`).
//
// - **A refusal says why first.** The file library's refusals name their cause before what was
//   refused (held by another process and how, access refused, not a file, read-only folder, full
//   disk "Disque plein"); the program shows a failure's causes before the steps and files it failed
//   in (`MessageCausesDAbord`, `core/serialisation/CausesErreur.h`), and no internal name (class or
//   method) reaches a user's message. A full disk is read from the failed write itself (its `errno`)
//   wherever a base, a copy or a journal record is written, so creating, saving, copying and
//   journalling all say "Disque plein" first; the journal's second try on a reopened file only
//   follows the first cause. Tests mount a real small tmpfs for these cases where the machine allows
//   it (`platform/testing/PetitDisqueEssai.h`), the failing file system standing in elsewhere.
//
// - **Stored booleans are checked.** A boolean field of a stored article is one byte, 0 or 1; any
//   other byte refuses the file with the field's name (`TSerialisateurNetBooleen`, `data/donnees`),
//   never loaded into a `bool` as it is.
//
// - **Compaction, once.** A file that still carries commands and comes from an earlier version is
//   compacted by the base's compaction service (`TCompactageNetBase`, `data/cycle`) and read again
//   once; a second `CommandeSurConversion` abandons the reading. Conversion libraries are loaded
//   from the program's folder only (see `docs/formats.md`); none exists on Linux, so such a base is
//   refused with a message naming the version to save it with, and left untouched.
//
// - **Settings held elsewhere are waited for within the shared file's bound**
//   (`TFichierReseau::AttenteOuverture`), then left at their initial values.
//
// - **The users file** ("Orvanel2011.profils" beside the executable) is opened read-write, else
//   read-only when another instance writes it; a read-only users base is never written
//   (`EnregistrerSiModifiable` answers `LectureSeuleNonEnregistre`), a missing or unreadable file is
//   never taken for an empty users base, and an import writes over the users file only a users base
//   that was read.
//
// - **Launching with raised rights** (`LancerAvecDroitsAdministrateur`) is not available on this
//   platform: it answers a failure saying so.

#include "core/objet/MulticastEvent.h"
#include "core/objet/TypeProduitSarvex.h"
#include "core/objet/TypeVersion.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/NetFormatter.h"
#include "data/basexi/ListeNetBases.h"
#include "data/base/CycleNetBase.h"
#include "data/base/DeclarationsNetBase.h"
#include "data/base/NetFichier.h"
#include "data/reseau/SessionDeTravail.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace orv {

struct IProgression;
class TAssociationStringObject;
class TCompresseurZip;
class TBaseXi;
class TCustomNetDonnee;
class TDictionnaireConvertisseurs;
class TListeProxiesServicesInvocables;
class TNetBase;
class TNetNotifiantReseau;
class TNetXi;
class TSystemeFichiers;
class TXiClientServeur_;

enum class TypeEtatBase : uint8_t
{
    ebEnChargement,
    enEnEcriture,
    ebEnCreation,
    ebEnConversion,
    ebIgnorerParametresUtilisateurs,
    ebEnConversionGrilleHoraire,
    ebEnFusion,
    ebEnEnvoiPartiel,
    ebCopieNonProprietaire,
    ebCopiePourEnregistrerSous,
    ebEnChargementDepuisStream,
    ebEnChargementDepuisStreamFormatFichier,
    ebIdentifiantBaseNul,
    ebEcritureDansFichierBase,
    ebBaseChargee,
    ebEnEnregistrerSous,
    ebEcritureCacheClient,
};

// A set of states: bit n for the state of ordinal n.
using TypeEtatsBase = uint32_t;
constexpr TypeEtatsBase EtatBase(TypeEtatBase AEtat) { return TypeEtatsBase(1) << uint32_t(AEtat); }

enum class TypeEvenementNetBase : uint8_t
{
    evt_NomBaseChange,
    evt_ChargementBaseChange,
    evt_ChargementBaseChangeOZM,
    evt_FinLectureDonnees,
    evt_FinLectureBase,
    evt_FinLectureParametresUtilisateurs,
    evt_DestructionBase,
};

ORV_TYPE_EVENEMENT(TEvenementNetBase, TNetBase*, TypeEvenementNetBase)

// What a base tells of its transactions and its server processing.
struct IBaseDeDonnees : virtual IInterface
{
    ORV_INTERFACE("{A37AB1FF-9B18-4494-AF88-FF71C3F6AE15}")
    virtual bool EnSimulation() = 0;
    virtual bool EnTransaction() = 0;
    virtual bool CommencerTraitementServeur() = 0;
    virtual void TerminerTraitementServeur() = 0;
};

// The application's customisation of its bases, given by the base instantiator.
struct IPersonnalisationNetBase : virtual IInterface
{
    ORV_INTERFACE("{BF6E28C9-BAE8-4356-8F20-05944831A941}")
    virtual void SurOuvertureBase(TNetBase* ANetBase) = 0;
    virtual void SurChargementDepuisStream(TNetBase* ANetBase) = 0;
    virtual void SurFermetureBase(TNetBase* ANetBase) = 0;
    virtual IPtr<IListeNetFormatterClass> DonnerListeNetFormatterClass() = 0;
    virtual bool RegenererIdentifiantSurEnregistrerSous() = 0;
};

// The manager of the base file's skeleton: asked for a new skeleton when the base starts
// saving its modifications.
struct IGestionSqueletteNetBase : virtual IInterface
{
    ORV_INTERFACE("{5F016DE1-E488-4E8F-B1F5-F269BACE5F17}")
    virtual void PrendreNouveauSquelette() = 0;
};

// How a base makes its work session (a part of the base).
using TFabriqueSessionDeTravail = Possede<TNetSessionDeTravail> (*)(TMulticastEventsManager* AGestionnaire,
                                                                           IControleBase* AControleBase,
                                                                           IInterface* AConteneur);

class TNetBase : public TObjetInterfacable,
                 public INetBase,
                 public virtual IInfosNetBase,
                 public virtual IBaseDeDonnees,
                 public virtual IControleBase
{
public:
    // AIBase: the rank of the base among the open bases; AEtatsBase: its initial states.
    TNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TypeClasseFormatterFichier AFormatterClass,
             const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
             TMulticastEventsManager* AGestionnaireEvenementsExterne,
             TFabriqueNetFichierParametres ANetFichierParametresClass = nullptr,
             TFabriqueSessionDeTravail ASessionDeTravailClass = nullptr);
    // Attaches the in-memory base given to the constructor.
    void AfterConstruction() override;
    ~TNetBase() override;
    // Answers ISessionDeTravail through the work session and INetFichierParametres through the
    // parameters file.
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;

    // INetBase
    void SetBaseXi(TBaseXi* ABaseXi) override;
    bool GetEstChargee() const override { return EtatActif(TypeEtatBase::ebBaseChargee); }
    // The work session reports modifications, or the journal could not be written.
    bool GetEstModifiee() const override;
    QString NomFichier() const override { return FNomBase; }

    // Makes this base a copy of another: its mother, its application code read, its version
    // (the stored tables of that version) and the working information of its tables.
    void CopierDepuisNetBase(TNetBase* ASource);

    // States.
    void ActiverEtatBase(TypeEtatBase AEtat);
    void DesactiverEtatBase(TypeEtatBase AEtat);
    TypeEtatsBase GetEtatsBase() const { return FEtatsBase; }
    bool EtatActif(TypeEtatBase AEtat) const { return (FEtatsBase & EtatBase(AEtat)) != 0; }

    // Versions.
    TypeVersion GetVersion() const { return FVersion; }
    TypeVersion GetVersionLue() const { return FVersionLue; }
    void SetVersion(const TypeVersion& AVersion, bool AEstVersionLue);
    // The version in which files are written: the running application's (all zero when none is
    // registered).
    virtual TypeVersion GetVersionEcriture();
    TypeProduitSarvex GetProduitLu() const { return FProduitLu; }
    void SetProduitLu(TypeProduitSarvex AProduit) { FProduitLu = AProduit; }

    // Identifier: empty while ebIdentifiantBaseNul is set.
    QString GetIdentifiantBase() const;
    void SetIdentifiantBase(const QString& AIdentifiant) { FIdentifiantBase = AIdentifiant; }
    void GenereIdentifiantBase();

    // Name: the full name of the parameters file. With APourFermerBase only the name changes.
    bool SetNomBase(const QString& ANomBase, bool APourFermerBase);
    const QString& GetNomBase() const { return FNomBase; }

    // Files and data items.
    void AffecterListeNetFormatterClass(const IPtr<IListeNetFormatterClass>& AListe);
    IListeNetFormatterClass* ListeNetFormatterClass() const { return FListeNetFormatterClass.get(); }
    // Puts the data item (owned by the base from now on) in the file of that suffix, creating
    // the file when there is none.
    TCustomNetDonnee* DeclarerNetDonnee(const QString& ASuffixe, Possede<TCustomNetDonnee> ANetDonnee);
    // Declares a stored table of class AClasseNetXi over the in-memory table of class
    // AClasseTableXi; none when the base's version is older than the table's (the table then
    // only numbers idents) or no stored class is given.
    using TFabriqueNetXi = orv::TFabriqueNetXi;
    TNetXi* AjouterNetXi(TFabriqueNetXi AClasseNetXi, TClasse AClasseTableXi, const QString& ANomNetXi,
                         const QString& ASuffixe, uint32_t ANoVersion, uint32_t ANoSousVersion, uint32_t ANoRelease,
                         uint32_t ANoSousRelease);
    // By name, translated for files of older versions while one is read.
    TCustomNetDonnee* ChercherNetDonnee(const QString& ANom) const;
    TNetFichier* GetNetFichier(int32_t AIndice) const { return FNetFichiers[size_t(AIndice)].get(); }
    TNetFichier* ChercherNetFichier(const QString& ASuffixe) const;
    int32_t IndiceNetFichier(const TNetFichier* AFichier) const;
    int32_t GetNbNetFichiers() const { return static_cast<int32_t>(FNetFichiers.size()); }
    int32_t GetNbNetDonnees() const { return static_cast<int32_t>(FNetDonnees.size()); }
    int32_t GetNbFichiersManquants() const;
    TNetXi* GetNetTable(int32_t AIndice) const { return FNetTables[size_t(AIndice)]; }
    int32_t IndiceNetTable(const TNetXi* ATable) const;
    int32_t GetNbNetTables() const { return static_cast<int32_t>(FNetTables.size()); }
    QHash<QString, uint32_t> GetNombreArticlesParTable() const;
    void SauverInfos(TAssociationStringObject& AInfos);
    void RestaurerInfos(TAssociationStringObject& AInfos);
    TNetFichierParametres* NetFichierParametres() const { return FNetFichierParametres; }

    // The translator of data item names of older files, set only while a file is read.
    void SetTranslateurNomNetDonnee(const IPtr<INetTranslateurNomNetDonnee>& ATranslateur)
    {
        FTranslateurNomNetDonnee = ATranslateur;
    }
    TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs.get(); }

    // IControleBase: whether each commit is journalled in the file.
    bool GetSauverModifications() override { return FSauverModifications; }
    void SetSauverModifications(bool AValeur) override;
    ISessionDeTravail* SessionDeTravail();

    // Service lists (owned); the in-memory base uses the local one while local services are
    // locked (simulations), else the distant one when there is one.
    void SetProxiesServicesLocaux(Possede<TListeProxiesServicesInvocables> AListe);
    void SetProxiesServicesDistants(Possede<TListeProxiesServicesInvocables> AListe);
    TListeProxiesServicesInvocables* ProxiesServicesLocaux() const { return FProxiesServicesLocaux.get(); }
    TListeProxiesServicesInvocables* ProxiesServicesPersistance() const { return FProxiesServicesPersistance; }
    void VerrouillerServicesLocaux();
    void DeverrouillerServicesLocaux();
    int32_t VerrousServicesLocaux() const { return FVerrousServicesLocaux; }

    // The network notifier of committed commands: none unless created.
    void CreerNotifiantReseau(int32_t ASeuil, int32_t ANbNotifications, int32_t AAutorisationsSpeciales);
    TNetNotifiantReseau* NotifiantReseau() const { return FNotifiantReseau.get(); }
    void GetSeuilsNotifications(int32_t& ASeuil, int32_t& ANbNotifications) const;
    void SetSeuilsNotifications(int32_t ASeuil, int32_t ANbNotifications);

    void SauverArticlesCourants();
    void RestaurerArticlesCourants();

    // IBaseDeDonnees
    bool EnSimulation() override;
    bool EnTransaction() override { return false; }
    bool CommencerTraitementServeur() override;
    void TerminerTraitementServeur() override;
    bool TraitementEnCours() const { return FTraitementEnCours; }

    // Reading and writing the whole base (every file in order). LireBase reads with the base
    // in state ebEnChargement, reports every article whose references are broken (articles and
    // replayed commands go in unchecked) and marks the base loaded; EcrireBase writes every file
    // whole and then forgets a journal failure. Both answer the errors that let them go on.
    // With a formatter the base is read from one stream of it instead of its files.
    [[nodiscard]] virtual IPtr<IErreur> LireBase(IProgression* AProgression, IBinaryFormatter* AFormatter = nullptr);
    [[nodiscard]] virtual IPtr<IErreur> EcrireBase(IProgression* AProgression);
    // The journal of commands could not be written: the base keeps its changes in memory and
    // appends nothing until the next whole save.
    void SignalerEchecJournal();
    bool GetEcritureCompleteNecessaire() const { return FEcritureCompleteNecessaire; }
    // The changes in memory are not in the file: the next save writes the base whole.
    void MarquerEcritureCompleteNecessaire() { FEcritureCompleteNecessaire = true; }

    // Hooks.
    [[nodiscard]] virtual IPtr<IErreur> FaireAvantChargementBase() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> FaireApresChargementBase(IProgression*) { return {}; }
    virtual void CreerNetDonnees() { DeclarerNetDonneesParametres(); }
    virtual void DeclarerNetDonneesParametres() {}
    virtual void FaireApresCreationNetDonnees() {}
    // Takes over another base's state on a copy: the application code read.
    virtual void ReprendreInfosNetBase(TNetBase* ANetBase) { FProduitLu = ANetBase->FProduitLu; }
    // Opening: the in-memory base emptied and its parameters initialised, every stored table
    // opened, then (unless the base is read from a stream that is not a file image) the
    // customisation told. Closing: the customisation told, the base no longer loaded, its name
    // emptied, the proxy lists emptied, the in-memory base emptied, every stored table closed;
    // the files stay locked (FermerFichiers releases them).
    virtual void OuvrirBase();
    virtual void FermerBase();
    virtual void NotifierDestructionNetFichier(TNetFichier*) {}
    // Puts the base's name at the head of the recent bases.
    virtual void MemoriserBaseRecente();

    // -----------------------------------------------------------------------------------------
    // Opening, locking, loading and creating (NetBaseOuverture.cpp)

    // Analyses a file before it is opened: its reading class, application code and version.
    // Raises EExceptionNet with "Le fichier n'existe pas !", "Le fichier est utilisé par un autre
    // processus", "Fichier invalide" or "Lecture de base ultérieure impossible".
    void AnalyserFichierPourOuverture(const QString& ANomFichier, TNetFormatterClass& AClasse,
                                      TypeProduitSarvex& AProduit, TypeVersion& AVersion);
    // A base file missing because a replacement was killed after it moved the file aside: the
    // one moved-aside file that can be this base's takes the name back (see OriginalARetablir),
    // journalled. Only an opening for writing does it; nothing happens when the file is there.
    void RetablirOriginalManquant(const QString& ANomFichier, const TypeStrategiesOuverture& AModes);
    // The analysis of the open parameters file: -3 without one, -1 when it is not open.
    int32_t InfosVersionFichier(TNetFormatterClass& AClasse, TypeProduitSarvex& AProduit, TypeVersion& AVersion);
    // Locks the base's files under the first mode that succeeds (see the implementation); the
    // handler (else the base's own) is told of every attempt.
    void VerrouillerFichiers(const TypeStrategiesOuverture& AModes, TypeOptionsVerrouillage AOptions,
                             IGestionResultatVerrouillageFichier* AGestionnaire);
    // Analyses, locks and reads the base of that file; its users' settings are read when the
    // base keeps them. The warnings of the reading are answered (none for a whole reading) and
    // journalled; a base read with warnings asks before it is written over. A failure is raised,
    // after the files and the base are closed.
    [[nodiscard]] IPtr<IErreur> LireBaseDepuisFichiers(const QString& ANomFichierControle,
                                                       const TypeStrategiesOuverture& AModes,
                                                       IGestionResultatVerrouillageFichier* AGestionnaire,
                                                       uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur,
                                                       IProgression* AProgression);
    // Reads the base from one stream of a formatter (ebEnChargementDepuisStream meanwhile); answers
    // the warnings of the reading.
    [[nodiscard]] IPtr<IErreur> LireBaseDepuisStream(IBinaryFormatter* AFormatter, IProgression* AProgression);
    // The headers and the parameters of a file only: analysed, locked read-only (the files stay
    // locked), opened, then the first file's headers and parameters section read. False on any
    // failure.
    bool LireParametresSeulement(const QString& ANomFichier);
    // A new base in memory, parametered, with its initial articles; answers what the initial
    // articles could not become.
    [[nodiscard]] IPtr<IErreur> CreerBaseMemoire(IParametrageCreationBase* AParametrage, bool AUniquementEnMemoire);
    // CreerBaseMemoire then CreerFichiersBase; answers the former's errors.
    [[nodiscard]] IPtr<IErreur> CreerBaseAvecFichiers(const QString& ANomFichierControle,
                                                      const TypeStrategiesOuverture& AModes,
                                                      IGestionResultatVerrouillageFichier* AGestionnaire,
                                                      uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur,
                                                      IProgression* AProgression, IParametrageCreationBase* AParametrage);
    // Creates, writes and reads back the files of a new base; a failure is raised, after every
    // file the attempt created is deleted.
    void CreerFichiersBase(const QString& ANomFichierControle, const TypeStrategiesOuverture& AModes,
                           uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur,
                           IGestionResultatVerrouillageFichier* AGestionnaire, IProgression* AProgression);
    // Releases every lock.
    void FermerFichiers();
    bool VerifierValiditeFichiersOuverts(bool ATentativeCorrection);

    // Hooks of the opening, for the application's bases.
    // What a base makes of the analysis of its file (AStatut: -4 not a base file, -3 nothing
    // there, -2 refused by the system, -1 not recognised, 1 recognised): decided, with its
    // refusal (none: accepted), or not decided, and the refusal that goes with the status holds.
    // Here a later version is refused and nothing else is decided.
    struct TypeVerdictAnalyse
    {
        bool Decide = false;
        IPtr<IErreur> Refus;
    };
    [[nodiscard]] virtual TypeVerdictAnalyse VerifierAnalyseFichier(int32_t AStatut, TNetFormatterClass AClasse,
                                                                    const TypeVersion& AVersion);
    virtual TypeStrategiesOuverture StrategiesOuvertureParDefaut();
    virtual void TraiterFichiersManquants(const std::vector<TNetFichier*>&) {}
    virtual void TraiterFichiersObsoletes(const QStringList&) {}
    virtual bool PreparerChargement(TypeOptionsChargement) { return true; }
    virtual bool TerminerChargement(const TypeVersion&, TypeOptionsChargement, IProgression*) { return true; }
    virtual void TraiterApresChargementBase() {}
    virtual void FaireApresLectureVersion(const TypeVersion&) {}
    // Refuses the base by raising (EExceptionControlePostLecture).
    virtual void ControlePostLecture() {}
    virtual void ReInitialiserBaseChargee() {}
    virtual bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause, const TypeVersion& AVersionLue,
                                                       QString& ATitre, QString& AMessage);
    // Asked before a base whose reading reported warnings (lost articles, unknown data) is
    // written over; false keeps the file as it is (the save is abandoned). The application's
    // base asks the user; here the warnings were journalled and the answer is yes.
    virtual bool ConfirmerEcritureApresLectureIncomplete(IErreur* AAvertissements) { return true; }

    // The files of the former layout that the next save deletes (none when empty).
    const QStringList& FichiersObsoletes() const { return FFichiersObsoletes; }
    // The warnings of the last reading, until the base is written.
    IErreur* AvertissementsLecture() const { return FAvertissementsLecture.get(); }
    void SetGestionnaireResultatVerrouillageFichiers(const IPtr<IGestionResultatVerrouillageFichier>& A)
    {
        FGestionnaireResultatVerrouillageFichiers = A;
    }
    IGestionResultatVerrouillageFichier* GestionnaireResultatVerrouillageFichiers() const
    {
        return FGestionnaireResultatVerrouillageFichiers.get();
    }
    void SetCompactageBase(const IPtr<ICompactageNetBase>& A) { FCompactageBase = A; }

    // -----------------------------------------------------------------------------------------
    // Saving, save-as, copies and deletion (NetBaseEnregistrement.cpp)

    // Writes the base and, as the option says, the user's settings; a write that reported errors
    // raises EExceptionEcritureFichier with them (the base stays modified): a save that returns
    // is whole.
    void SauvegarderBaseAvecInfosUtilisateurs(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                              IGestionResultatVerrouillageFichier* AGestionnaire,
                                              TypeOptionGestionInfosUtilisateurs AOption, IProgression* AProgression);
    // Saves under another name: the new files are locked before the former ones are released.
    // Answers the companion files that could not be copied; a failed save is raised.
    [[nodiscard]] IPtr<IErreur> EnregistrerSous(const TypeStrategiesOuverture& AModes, IProgression* AProgression,
                                                IGestionResultatVerrouillageFichier* AGestionnaire,
                                                const TInfosFichierEnregistrerSous* AChoix, bool ADossierUtilisateurs,
                                                bool AExclusion, const QStringList& AExtensions,
                                                uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur);
    // Writes a copy under another name; the base stays where it is. With extensions or flags the
    // companion files are copied too.
    [[nodiscard]] IPtr<IErreur> EnregistrerUneCopieSous(const QString& ANomFichier, bool ASupprimerFichiersResiduels,
                                                        const QStringList& AExtensions = {},
                                                        bool ADossierUtilisateurs = false, bool AExclusion = false);
    // Copies the base's own files (and with extensions or flags its companion files).
    [[nodiscard]] IPtr<IErreur> CopierBase(const QString& ANouveauNom, const QStringList& AExtensions = {},
                                           bool ADossierUtilisateurs = false, bool AExclusion = false);
    // The companion files of a base name (see the implementation).
    static QStringList ChercherFichiersBase(const QString& ANom, const QStringList& AExtensions,
                                            const QStringList* AFichiersPropres, bool ADossierUtilisateurs,
                                            bool AExclusion);
    // Moves or copies the companion files of a name to the same names under another.
    [[nodiscard]] static IPtr<IErreur> CopierFichiersBase(const QString& AAncienNom, const QString& ANouveauNom,
                                                          bool ADossierUtilisateurs, bool AExclusion,
                                                          const QStringList& AExtensions, bool ADeplacer);
    // Adds each own file's open stream to the archive; true when all were added.
    bool ZipperBase(TCompresseurZip& AZip);
    bool ZipperBase(TCompresseurZip& AZip, const QStringList& AExtensions, bool ADossierUtilisateurs, bool AExclusion);
    static bool ZipperFichiersBase(const QString& ANom, TCompresseurZip& AZip, bool ADossierUtilisateurs,
                                   bool AExclusion, const QStringList& AExtensions);
    static bool SupprimerFichiersBase(const QString& ANom, const QStringList& AExtensions, bool ADossierUtilisateurs,
                                      bool AExclusion);
    bool SupprimerFichiers();
    bool SupprimerBase();
    static void SupprimerFichiersObsoletes(const QStringList& ANoms);
    void SerialiserBase(IBinaryFormatter* AFormatter, bool AWithExceptions);
    int64_t GetTailleBase() const;
    // A copy of this base (same class, not owning the in-memory tables); the application's
    // bases give it.
    virtual Possede<TNetBase> CreateCopie();
    virtual bool DemanderNomEnregistrerSous(const QString& ADossier, QString& ANom, bool& ASupprimerResiduels);
    virtual void FaireApresEnregistrerSous(const QString& AAncienNom, IProgression* AProgression) {}

    // -----------------------------------------------------------------------------------------
    // Users' settings files (NetBaseInfosUtilisateur.cpp)

    // <folder of the base>/<base name without extension, trimmed>: the base's own folder.
    static QString DossierBase(const QString& ANomBase);
    // Its sub-folder "UTILISATEURS".
    static QString DossierUtilisateurs(const QString& ANomBase);
    virtual QString GetNomFichierInfosUtilisateur(uint8_t AGenre, uint32_t AIdent);
    virtual QString GetNomFichierImpressionUtilisateur(uint8_t AGenre, uint32_t AIdent);
    QString GetNomFichierParametresAutoICAL(bool ACreerDossier);
    virtual bool GereInfosUtilisateur(bool ADefaut) { return ADefaut; }
    // Whether a save-as leaves the connected user's settings file out of the files it copies
    // beside the new base, because the base writes that file again itself.
    virtual bool SansCopieInfosUtilisateur() const { return false; }
    [[nodiscard]] virtual IPtr<IErreur> InitialiserInfosUtilisateur() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> LireInfosUtilisateur(IFormatter*, IProgression*) { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> EcrireInfosUtilisateur(IFormatter*) { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> FaireApresChargementUtilisateur() { return {}; }
    void ChargerInfosUtilisateurDepuisFichier(uint8_t AGenre, uint32_t AIdent, IProgression* AProgression);
    void CopierInfosUtilisateurEnMemoireSous(const QString& ANomFichier, IProgression* AProgression);
    void SauvegarderInfosUtilisateurDansFichier(uint8_t AGenre, uint32_t AIdent, IProgression* AProgression);
    void FermerBaseAvecGestionParamUser(bool AEcrireParametresUtilisateur, uint8_t AGenre, IProgression* AProgression,
                                        uint32_t AIdent);

    TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements.get(); }
    TMulticastEventsManager* GestionnaireEvenementsExterne() const { return FGestionnaireEvenementsExterne; }
    TBaseXi* BaseXi() const { return FBaseXi; }
    uint32_t RangBase() const { return FRangBase; }
    TypeClasseFormatterFichier FormatterClass() const { return FFormatterClass; }
    TypeModeOuvertureFichier ModeOuvertureFichier() const { return FModeOuvertureFichier; }
    void SetModeOuvertureFichier(TypeModeOuvertureFichier AMode) { FModeOuvertureFichier = AMode; }
    // The file system the base's files go through: the real one unless a test hands in one that
    // fails on demand (data/testing/SystemeFichiersEssai.h); none gives the real one back.
    TSystemeFichiers* SystemeFichiers() const;
    void DefinirSystemeFichiers(TSystemeFichiers* AFichiers) { FSystemeFichiers = AFichiers; }
    // A base whose files hold secrets (the users file): its files and their temporaries are
    // created 0600 whatever the umask, and a file found wider is narrowed at its next write.
    // Other bases follow the user's umask like any document.
    bool FichiersPrives() const { return FFichiersPrives; }
    void DefinirFichiersPrives(bool APrives) { FFichiersPrives = APrives; }
    IPersonnalisationNetBase* PersonnalisationNetBase() const { return FPersonnalisationNetBase.get(); }
    void SetGestionSqueletteNetBase(const IPtr<IGestionSqueletteNetBase>& A) { FGestionSqueletteNetBase = A; }
    TNetBase* NetBaseMere() const { return FNetBaseMere; }

    // The position of the progress indicator of a reading or writing under way.
    void DefinirMaximumProgression(IProgression* AProgression, int32_t AMaximum);
    void AvancerProgression(IProgression* AProgression);

protected:
    // Proxy list of the in-memory base, after any change of the lists, the lock counter or the
    // in-memory base.
    void RecalculerProxies();
    void DeclencherEvenement(TypeEvenementNetBase AEvenement);
    // Frees every data item (last declared first) and every file but the first.
    void LibererNetDonnees();

    TBaseXi* FBaseXi = nullptr;

private:
    void EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee);

    TMulticastEventsManager* FGestionnaireEvenementsExterne;
    Possede<TMulticastEventsManager> FGestionnaireEvenements;
    bool FTraitementEnCours = false;
    Possede<TNetSessionDeTravail> FDelegueSessionDeTravail;
    TFabriqueSessionDeTravail FSessionDeTravailClass;
    TNetFichierParametres* FNetFichierParametres = nullptr;
    bool FSauverModifications = true;
    bool FEcritureCompleteNecessaire = false;
    Possede<TNetNotifiantReseau> FNotifiantReseau;
    IPtr<IGestionSqueletteNetBase> FGestionSqueletteNetBase;
    TypeEtatsBase FEtatsBase;
    TypeClasseFormatterFichier FFormatterClass;
    QString FIdentifiantBase;
    IPtr<INetTranslateurNomNetDonnee> FTranslateurNomNetDonnee;
    Possede<TDictionnaireConvertisseurs> FConvertisseurs;
    TNetBase* FNetBaseMere = nullptr;
    TBaseXi* FBaseXiInitiale;
    IPtr<IPersonnalisationNetBase> FPersonnalisationNetBase;
    IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
    uint32_t FRangBase;
    TypeModeOuvertureFichier FModeOuvertureFichier = TypeModeOuvertureFichier::GOF_Aucun;
    TSystemeFichiers* FSystemeFichiers = nullptr;
    bool FFichiersPrives = false;
    Possede<TListeProxiesServicesInvocables> FProxiesServicesLocaux;
    Possede<TListeProxiesServicesInvocables> FProxiesServicesDistants;
    TListeProxiesServicesInvocables* FProxiesServicesPersistance = nullptr;
    int32_t FVerrousServicesLocaux = 0;
    TypeVersion FVersion;
    TypeVersion FVersionLue;
    TypeProduitSarvex FProduitLu = TypeProduitSarvex::PSX_NONASSIGNE;
    QString FNomBase;
    std::vector<Possede<TNetFichier>> FNetFichiers;
    // The data items, owned, in declaration order; by name; the stored tables among them.
    std::vector<Possede<TCustomNetDonnee>> FDonneesPossedees;
    QHash<QString, TCustomNetDonnee*> FNetDonnees;
    std::vector<TNetXi*> FNetTables;
    int32_t FPositionProgression = 0;
    QStringList FFichiersObsoletes;
    IPtr<IErreur> FAvertissementsLecture;
    IPtr<IGestionResultatVerrouillageFichier> FGestionnaireResultatVerrouillageFichiers;
    IPtr<ICompactageNetBase> FCompactageBase;
    // Whether the reading under way is the one that follows a compaction.
    bool FRelectureApresCompactage = false;
};

} // namespace orv
