// Opening, locking, loading and creating a base (TNetBase).

#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/ProceduresAttente.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "core/serialisation/Stream.h"
#include "data/base/Messages.h"
#include "data/base/NetBase.h"
#include "data/base/NetXi.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/fichier/FichierReseau.h"
#include "data/fichier/RestesFichier.h"
#include "data/fichier/SystemeFichiers.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "platform/rtl/Format.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace orv {

namespace {

// Tells whether there is a mode at this index before it is read. With two modes, index 1 is
// accepted and index 2 is not, which is how the last attempt is recognised.
bool EstDansListe(const TypeStrategiesOuverture& AModes, size_t AIndice)
{
    return AIndice < AModes.size();
}

// The version written with its four numbers.
QString VersionQuatreNumeros(const TypeVersion& AVersion)
{
    return AVersion.EnChaine(false, 4, QString());
}

// Shows the indicator at the end of a step whatever happens.
class TMasqueProgression
{
public:
    explicit TMasqueProgression(IProgression* AProgression) : FProgression(AProgression) {}
    // Hides the indicator on normal exit and while an exception unwinds the stack. A null
    // indicator is accepted.
    ~TMasqueProgression()
    {
        if (FProgression)
            FProgression->Masquer();
    }
    // Not copyable, as each copy would hide the indicator once more when destroyed.
    TMasqueProgression(const TMasqueProgression&) = delete;
    TMasqueProgression& operator=(const TMasqueProgression&) = delete;

private:
    // Borrowed, not owned: it must outlive this object.
    IProgression* FProgression;
};

} // namespace

// An indicator without a title, or a null one, makes the cast give null and is left alone, so
// callers need not test first.
void DefinirTitreProgression(IProgression* AProgression, const QString& ATitre)
{
    if (auto* titree = dynamic_cast<IProgressionTitree*>(AProgression))
        titree->SetTitre(ATitre);
}

// Built at the first call and kept until the program ends, so the returned reference stays valid.
// Each entry includes its dot.
const QStringList& ExtensionsIgnorees()
{
    static const QStringList liste{QStringLiteral(".sem"), QStringLiteral(".bak"),  QStringLiteral(".tmp"),
                                   QStringLiteral(".zip"), QStringLiteral(".sav"),  QStringLiteral(".ivb"),
                                   QStringLiteral(".arch"), QStringLiteral(".cfg")};
    return liste;
}

QString MessageCauseAbandonLecture(TypeCauseAbandonLecture ACause)
{
    switch (ACause) {
    case TypeCauseAbandonLecture::VersionUlterieure:
        return base::MsgCauseVersionUlterieure;
    case TypeCauseAbandonLecture::CommandeSurConversion:
        return base::MsgCauseCommandeSurConversion;
    // Every cause without a text of its own lands here, ErreurInconnue included, which
    // LireBaseDepuisFichiers uses when compaction fails.
    default:
        return base::MsgCauseAutre;
    }
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void TNetBase::OuvrirBase()
{
    // The data in memory is emptied before the tables are opened, so a reading always starts from
    // nothing. CreerFichiersBase relies on this to read back what it has just written.
    if (FBaseXi) {
        FBaseXi->Vider();
        FBaseXi->InitialiserParametres();
    }
    for (TNetXi* t : FNetTables) {
        (void)t->OuvrirTable();
    }
    // True only for a stream that is not in file format. The customisation is then not told of the
    // opening; it is told for a file or for a stream in file format, once the tables are open.
    const bool depuisStreamNonFichier = EtatActif(TypeEtatBase::ebEnChargementDepuisStream) &&
                                        !EtatActif(TypeEtatBase::ebEnChargementDepuisStreamFormatFichier);
    if (!depuisStreamNonFichier && FPersonnalisationNetBase)
        FPersonnalisationNetBase->SurOuvertureBase(this);
}

// The customisation is told first, while the base still has its name and its data. The loaded
// state is dropped before the event is fired, so a listener that asks finds the base no longer
// loaded.
void TNetBase::FermerBase()
{
    if (FPersonnalisationNetBase)
        FPersonnalisationNetBase->SurFermetureBase(this);
    DesactiverEtatBase(TypeEtatBase::ebBaseChargee);
    DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
    SetNomBase(QString(), true);
    if (FBaseXi)
        FBaseXi->Vider();
    for (TNetXi* t : FNetTables) {
        (void)t->FermerTable();
    }
}

// The file objects themselves stay in FNetFichiers, which lets VerrouillerFichiers open them again
// in another mode.
void TNetBase::FermerFichiers()
{
    for (const auto& f : FNetFichiers)
        f->FermerFichier();
}

// The first file whose check throws ends the loop with false, and the files after it are not
// visited. Without files the answer is true.
bool TNetBase::VerifierValiditeFichiersOuverts(bool ATentativeCorrection)
{
    for (const auto& f : FNetFichiers) {
        try {
            f->VerifierValiditeFichierOuvert(ATentativeCorrection);
        } catch (...) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Analysis

TNetBase::TypeVerdictAnalyse TNetBase::VerifierAnalyseFichier(int32_t, TNetFormatterClass, const TypeVersion& AVersion)
{
    // A file later than the version this program writes is refused here. The verdict is then
    // marked as decided, so AnalyserFichierPourOuverture skips its own choice of message; the
    // empty verdict leaves that choice to the status.
    if (GetVersionEcriture().EstInferieureA(AVersion, 3))
        return {true, base::NouvelleErreur(base::MsgLectureBaseUlterieure)};
    return {};
}

// Finds out what the file is without keeping it open, then either throws EExceptionNet or returns
// with the three output parameters as the header reading left them. They are reset first, so a
// refusal never leaves values from an earlier file.
void TNetBase::AnalyserFichierPourOuverture(const QString& ANomFichier, TNetFormatterClass& AClasse,
                                            TypeProduitSarvex& AProduit, TypeVersion& AVersion)
{
    AClasse = nullptr;
    AProduit = TypeProduitSarvex::PSX_NONASSIGNE;
    AVersion = TypeVersion();
    // Stays at -1 when there is no list of formatters to read the header, which ends as an invalid
    // file.
    int32_t statut = -1;
    // Why the file cannot be opened, said as the system said it (in use and by whom, access
    // refused), rather than guessed.
    QString causeRefus;
    struct stat lien = {};
    struct stat cible = {};
    const QByteArray chemin = QFile::encodeName(ANomFichier);
    // lstat looks at the name itself and not at what a link points to. A link to nothing therefore
    // passes this test, fails at stat and gets -4, while a name that does not exist gets -3.
    if (ANomFichier.isEmpty() || ::lstat(chemin.constData(), &lien) != 0) {
        statut = -3; // nothing there
    } else if (::stat(chemin.constData(), &cible) != 0 || !S_ISREG(cible.st_mode)) {
        statut = -4; // a folder, a pipe, a device, a link to nothing: never opened (a pipe would wait)
    } else {
        // A file that another process holds exclusively cannot even be read.
        try {
            // Opened only to learn whether the system refuses. The object is destroyed at the end
            // of the try block, so the file is released before its header is read.
            TFichierReseau essai(ANomFichier, TypeModeOuvertureFichier::GOF_LectureSeule, nullptr, false, false, false,
                                 SystemeFichiers());
        } catch (const Exception& ex) {
            // This status also prevents the header reading below, which would meet the same
            // refusal.
            statut = -2;
            causeRefus = ex.Message();
        }
        if (statut != -2 && FListeNetFormatterClass)
            statut = FListeNetFormatterClass->LireInfosVersionFichier(ANomFichier, AClasse, AProduit, AVersion);
    }
    // The verdict is asked for whatever the status, and comes before it: once decided, its error,
    // or the absence of one, stands and the switch is not entered.
    const TypeVerdictAnalyse verdict = VerifierAnalyseFichier(statut, AClasse, AVersion);
    IPtr<IErreur> erreur = verdict.Refus;
    if (!verdict.Decide) {
        switch (statut) {
        case -4:
            erreur = base::NouvelleErreur(base::MsgFichierPasUneBase);
            break;
        case -3:
            erreur = base::NouvelleErreur(base::MsgFichierNExistePas);
            break;
        case -2:
            // The reason given by the system is preferred; the general message serves only when
            // that reason is empty.
            erreur = base::NouvelleErreur(causeRefus.isEmpty() ? base::MsgFichierUtiliseAilleurs : causeRefus);
            break;
        case -1:
        case 1:
            erreur = base::NouvelleErreur(base::MsgFichierInvalide);
            break;
        default:
            break;
        }
    }
    if (erreur)
        base::LeverAvecResultat<EExceptionNet>(erreur.get());
}

// Puts back a former base file left under another name when nothing bears the expected one. It
// gives up without a word when it cannot act, and the analysis that follows deals with the name as
// it finds it.
void TNetBase::RetablirOriginalManquant(const QString& ANomFichier, const TypeStrategiesOuverture& AModes)
{
    struct stat lien = {};
    // Anything bearing the name stops the repair, even a link to nothing, because lstat succeeds
    // on the link itself.
    if (ANomFichier.isEmpty() || !FListeNetFormatterClass
        || ::lstat(QFile::encodeName(ANomFichier).constData(), &lien) == 0)
        return;
    // Renaming changes the disk, so at least one requested mode must allow writing: a list holding
    // only GOF_LectureSeule returns below. An empty list goes on, since it stands for the default,
    // which is GOF_LectureEcriture.
    const bool ecriture = std::any_of(AModes.begin(), AModes.end(), [](TypeModeOuvertureFichier AMode) {
        return AMode == TypeModeOuvertureFichier::GOF_LectureEcriture
               || AMode == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
    });
    if (!ecriture && !AModes.empty())
        return;
    TSystemeFichiers* fs = SystemeFichiers();
    // A base file of this base's kind, which nobody holds (a replacement under way holds its
    // former file exclusively).
    const auto estDuGenre = [&](const QString& ANom) {
        // The trial asks for exclusive access, so a candidate held by another process is refused
        // through the exception. It is released at the end of the block, before the header is
        // read.
        try {
            TFichierReseau essai(ANom, TypeModeOuvertureFichier::GOF_LectureSeuleExclusive, nullptr, false, false,
                                 false, fs);
        } catch (...) {
            return false;
        }
        TNetFormatterClass classe = nullptr;
        TypeProduitSarvex produit = TypeProduitSarvex::PSX_NONASSIGNE;
        TypeVersion version;
        return FListeNetFormatterClass->LireInfosVersionFichier(ANom, classe, produit, version) == 1 && classe;
    };
    TNetFormatterClass ecrivain = FListeNetFormatterClass->GetNetFormatterEcriture();
    // Zero when no writing formatter is available.
    const int32_t entete = ecrivain ? ecrivain->GetTailleEnteteFichier() : 0;
    const QString original = OriginalARetablir(ANomFichier, estDuGenre, entete, fs);
    // Nothing is journalled unless the rename succeeded.
    if (original.isEmpty() || !fs->Renommer(original, ANomFichier, false))
        return;
    (void)fs->ViderDossier(QFileInfo(ANomFichier).absolutePath());
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(base::MsgSourceJournal, base::MsgPrioriteAnomalie, base::MsgResteRetabli,
                                  Format(base::MsgDetailResteRetabli, {original, ANomFichier}), 1);
}

// Same question as the analysis by name, but put to the parameters file already held by the base,
// so nothing is opened. Gives -3 without a parameters file and -1 without a formatter or a list of
// formatters.
int32_t TNetBase::InfosVersionFichier(TNetFormatterClass& AClasse, TypeProduitSarvex& AProduit, TypeVersion& AVersion)
{
    AClasse = nullptr;
    AProduit = TypeProduitSarvex::PSX_NONASSIGNE;
    AVersion = TypeVersion();
    if (!FNetFichierParametres)
        return -3;
    IPtr<IFormatter> formatter = FNetFichierParametres->GetFormatterFichier();
    if (!formatter || !FListeNetFormatterClass)
        return -1;
    TStream* flux = formatter->GetStream();
    // The header is read from the start of the stream, so the current position is noted here and
    // put back afterwards: a reading stopped at byte 500 goes on from byte 500.
    const int64_t position = flux ? flux->GetPosition() : 0;
    if (flux)
        flux->SetPosition(0);
    const int32_t r = FListeNetFormatterClass->LireInfosVersionFichier(formatter.get(), FNetFichierParametres->GetSuffixe(),
                                                                       AProduit, AVersion, AClasse);
    if (flux)
        flux->SetPosition(position);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Locking

TypeStrategiesOuverture TNetBase::StrategiesOuvertureParDefaut()
{
    // Used when the caller gives an empty list, as VerrouillerFichiers given no mode would try
    // nothing.
    return {TypeModeOuvertureFichier::GOF_LectureEcriture};
}

// Tries the modes in order and keeps the first one that no file refuses; a mode holds for all the
// files or is given up. When all are refused the method returns normally, unless the handler
// throws, so callers must check EstOuvert afterwards.
void TNetBase::VerrouillerFichiers(const TypeStrategiesOuverture& AModes, TypeOptionsVerrouillage AOptions,
                                   IGestionResultatVerrouillageFichier* AGestionnaire)
{
    // The handler given for this call takes precedence over the one kept by the base; both may be
    // absent.
    IGestionResultatVerrouillageFichier* gestionnaire =
        AGestionnaire ? AGestionnaire : FGestionnaireResultatVerrouillageFichiers.get();
    const bool pasParametres = (AOptions & OptionVerrouillage(TypeOptionVerrouillage::ov_PasNetFichierParametres)) != 0;
    const bool seulementPasVerrouille =
        (AOptions & OptionVerrouillage(TypeOptionVerrouillage::ov_SeulementPasVerrouille)) != 0;
    const bool enCreation =
        EtatActif(TypeEtatBase::ebEnCreation) || EtatActif(TypeEtatBase::ebCopiePourEnregistrerSous);

    for (size_t i = 0; i < AModes.size(); ++i) {
        const TypeModeOuvertureFichier mode = AModes[i];
        // These three lists start empty for each mode, so a refusal in one mode does not count
        // against the next.
        std::vector<TNetFichier*> echecs;
        std::vector<TNetFichier*> manquants;
        std::vector<TNetFichier*> crees;
        const auto creer = [&](TNetFichier* AFichier) {
            try {
                // CreerFichier answers true on failure, as OuvrirFichier does below. An exception
                // counts as a failure too, so the remaining files are still tried and the handler
                // receives the full list.
                if (AFichier->CreerFichier(mode))
                    echecs.push_back(AFichier);
                else
                    crees.push_back(AFichier);
            } catch (...) {
                echecs.push_back(AFichier);
            }
        };
        for (const auto& possede : FNetFichiers) {
            TNetFichier* f = possede.get();
            if ((pasParametres && f->EstFichierParametres()) || (seulementPasVerrouille && f->EstOuvert()))
                continue;
            // Closed first because it may still be open in another mode, from an earlier call for
            // instance.
            f->FermerFichier();
            if (f->LeFichierExiste()) {
                if (f->OuvrirFichier(mode, false))
                    echecs.push_back(f);
            } else if (enCreation) {
                // A missing file is created while a base is being created or copied for a save
                // under another name. Otherwise it matters only if it is to be read: it is created
                // when the state allows writing into the base's files, and reported as missing if
                // not. A file that is not to be read is passed over.
                creer(f);
            } else if (f->EstALire()) {
                if (EtatActif(TypeEtatBase::ebEcritureDansFichierBase))
                    creer(f);
                else
                    manquants.push_back(f);
            }
        }
        // Missing files are handled apart from refusals: unless this call throws, the mode can
        // still succeed.
        if (!manquants.empty())
            TraiterFichiersManquants(manquants);
        if (echecs.empty()) {
            // Recorded only on success, so that LireBaseDepuisFichiers can lock again in the same
            // mode after a change of version.
            FModeOuvertureFichier = mode;
            if (gestionnaire)
                gestionnaire->GestionReussiteVerrouillage(this, mode);
            return;
        }
        // Closes all the files, those the options passed over included, so the next mode starts
        // with none open.
        FermerFichiers();
        // Only files born in this attempt are deleted; one that existed before is merely closed.
        for (TNetFichier* f : crees)
            (void)f->SupprimerFichier();
        // The handler learns which mode comes next. With read-write then read-only, the first
        // failure announces GOF_LectureSeule and the second GOF_Aucun, meaning that nothing is
        // left to try.
        if (gestionnaire)
            gestionnaire->GestionEchecVerrouillage(
                this, mode, EstDansListe(AModes, i + 1) ? AModes[i + 1] : TypeModeOuvertureFichier::GOF_Aucun, echecs);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

bool TNetBase::DeterminerMessageChargementImpossible(TypeCauseAbandonLecture, const TypeVersion&, QString& ATitre,
                                                     QString& AMessage)
{
    // The answer false tells LireBaseDepuisFichiers to leave the message and title of the
    // exception as they are.
    ATitre.clear();
    AMessage.clear();
    return false;
}

// Restores a missing original, analyses, locks, reads, then adapts the files to the written
// version. A returned error holds warnings on a base that is loaded; a real failure is thrown once
// the base has been closed and reset. Commands that cannot be replayed lead to one compaction and
// one second reading.
IPtr<IErreur> TNetBase::LireBaseDepuisFichiers(const QString& ANomFichierControle, const TypeStrategiesOuverture& AModes,
                                               IGestionResultatVerrouillageFichier* AGestionnaire,
                                               uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur,
                                               IProgression* AProgression)
{
    FAvertissementsLecture = nullptr;
    FIdentifiantBase.clear();
    FModeOuvertureFichier = TypeModeOuvertureFichier::GOF_Aucun;

    TNetFormatterClass classe = nullptr;
    TypeProduitSarvex produit = TypeProduitSarvex::PSX_NONASSIGNE;
    TypeVersion versionLue;
    // Must come before the analysis, which throws when the name does not exist.
    RetablirOriginalManquant(ANomFichierControle, AModes);
    AnalyserFichierPourOuverture(ANomFichierControle, classe, produit, versionLue);
    FProduitLu = produit;
    SetVersion(versionLue, true);
    SetNomBase(ANomFichierControle, false);

    // Two flags, because a base can be read and still fail its checks. Success needs both and no
    // exception.
    bool lue = false;
    bool controlee = false;
    bool compactageNecessaire = false;
    IPtr<IErreur> avertissements;
    // Kept aside so that the files are closed and the base reset before the caller sees the
    // failure.
    std::exception_ptr echec;
    try {
        VerrouillerFichiers(AModes.empty() ? StrategiesOuvertureParDefaut() : AModes, 0, AGestionnaire);
        // Every mode refused and the handler let it go: the refusal says why (in use by whom,
        // access refused), not that the reading failed.
        if (FNetFichierParametres && !FNetFichierParametres->EstOuvert() && FNetFichierParametres->ErreurOuverture())
            base::LeverAvecResultat<EExceptionVerrouillageFichier>(FNetFichierParametres->ErreurOuverture());
        OuvrirBase();
        (void)PreparerChargement(0);
        if (AProgression) {
            const TypeVersion application = GetVersionEcriture();
            // The conversion title is shown when the file is older than the written version, or
            // when a conversion is already under way.
            if (versionLue.EstInferieureA(application, 3) || EtatActif(TypeEtatBase::ebEnConversion))
                DefinirTitreProgression(AProgression, Format(base::MsgTitreConversion, {VersionQuatreNumeros(versionLue),
                                                                                       VersionQuatreNumeros(application)}));
            else
                DefinirTitreProgression(AProgression, Format(base::MsgTitreLecture, {FNomBase}));
            // One step for each file and each table: 2 files and 30 tables give a maximum of 32.
            DefinirMaximumProgression(AProgression, GetNbNetFichiers() + GetNbNetTables());
            AProgression->Afficher();
        }
        {
            // Confined to this block, so the indicator is hidden before the checks and the new
            // locking that follow.
            TMasqueProgression masque(AProgression);
            try {
                avertissements = LireBase(AProgression);
                if (GereInfosUtilisateur(true))
                    ChargerInfosUtilisateurDepuisFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
                else
                    (void)InitialiserInfosUtilisateur();
                lue = true;
            } catch (const EExceptionLectureCommandesSurConversion&) {
                lue = false;
                // Not a failure: no exception is kept, the common clean-up runs, and compaction is
                // tried after it.
                compactageNecessaire = true;
            } catch (EExceptionAbandonLecture& ex) {
                // The exception is caught by reference and rethrown as it is, so the message and
                // title set here reach the caller. A silent abandonment is not given any.
                if (ex.FCause != TypeCauseAbandonLecture::ResterSilencieux) {
                    QString titre;
                    QString message;
                    if (DeterminerMessageChargementImpossible(ex.FCause, versionLue, titre, message)) {
                        ex.SetMessage(message);
                        ex.FTitre = titre;
                    }
                }
                throw;
            }
        }
        if (lue) {
            const TypeVersion ecriture = GetVersionEcriture();
            const bool changee = !ecriture.Egale(versionLue, 3);
            if (changee) {
                // The file names are noted before SetVersion, because the set of names can differ
                // from one version to another.
                FFichiersObsoletes.clear();
                for (const auto& f : FNetFichiers)
                    FFichiersObsoletes.append(f->GetNomFichier());
                TraiterFichiersObsoletes(FFichiersObsoletes);
            }
            SetVersion(ecriture, false);
            if (changee) {
                try {
                    // Takes only the mode that succeeded the first time, so there is no falling
                    // back to a weaker one. The parameters file is left out and stays as it was
                    // opened.
                    VerrouillerFichiers({FModeOuvertureFichier},
                                        OptionVerrouillage(TypeOptionVerrouillage::ov_PasNetFichierParametres),
                                        AGestionnaire);
                } catch (...) {
                    lue = false;
                    FFichiersObsoletes.clear();
                    throw;
                }
                // What is still in use is taken off the list. If the files were A and B before and
                // are A and C now, only B remains obsolete.
                for (const auto& f : FNetFichiers)
                    FFichiersObsoletes.removeAll(f->GetNomFichier());
            }
            FaireApresLectureVersion(FVersion);
            ControlePostLecture();
            // Set only once the checks have passed. An exception from the end of the loading still
            // counts as a failure, through the one kept aside.
            controlee = true;
            (void)TerminerChargement(versionLue, 0, AProgression);
            DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
        }
    } catch (...) {
        echec = std::current_exception();
    }

    // The base joins the recent ones only here, so one that could not be opened is never added.
    if (lue && controlee && !echec) {
        MemoriserBaseRecente();
        // What could not be read is shown to the caller and journalled; the base is not written
        // over without a question (ConfirmerEcritureApresLectureIncomplete).
        if (avertissements) {
            FAvertissementsLecture = avertissements;
            if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
                journaux->TracerEvenement(base::MsgCategorieJournalLecture, base::MsgPrioriteAnomalie,
                                          Format(base::MsgInfoLectureIncomplete, {FNomBase}),
                                          avertissements->GetStrMessage(), 1);
        }
        return avertissements;
    }
    // Shared by failures and by the compaction case: the files must be released before Compacter
    // is given the same name.
    FermerFichiers();
    FermerBase();
    ReInitialiserBaseChargee();
    FFichiersObsoletes.clear();
    if (echec)
        std::rethrow_exception(echec);
    if (!compactageNecessaire)
        return {};
    // The file carries commands that this version cannot replay: compacted once, then read again.
    // A file that still carries commands after its compaction is refused.
    if (FRelectureApresCompactage) {
        // Reached by the second reading when it meets such commands again. Without this stop,
        // compaction and reading would call each other without end.
        IPtr<IErreur> e = base::NouvelleErreur(Format(base::MsgCompactageSansEffet, {ANomFichierControle}));
        EExceptionAbandonLecture ex(TypeCauseAbandonLecture::ErreurInconnue, e.get());
        ex.FTitre = base::MsgTitreOuvertureImpossible;
        throw ex;
    }
    // Without a compactor, or when it answers false, control falls to the general exception at the
    // end.
    if (FCompactageBase && FCompactageBase->Compacter(ANomFichierControle, produit, AProgression, versionLue)) {
        // Tells the nested call that compaction has been done. It is cleared on both ways out, so
        // a later opening has its own right to one compaction.
        FRelectureApresCompactage = true;
        IPtr<IErreur> relecture;
        try {
            relecture = LireBaseDepuisFichiers(ANomFichierControle, AModes, AGestionnaire, AIdentUtilisateur,
                                               AGenreUtilisateur, AProgression);
        } catch (...) {
            FRelectureApresCompactage = false;
            throw;
        }
        FRelectureApresCompactage = false;
        return relecture;
    }
    IPtr<IErreur> e = base::NouvelleErreur(MessageCauseAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue));
    EExceptionAbandonLecture ex(TypeCauseAbandonLecture::ErreurInconnue, e.get());
    ex.FTitre = base::MsgTitreOuvertureImpossible;
    throw ex;
}

// Reads from the caller's formatter without locking any file itself. The state set around the
// reading is the one OuvrirBase consults, and it is dropped on both ways out so that it does not
// affect a later opening.
IPtr<IErreur> TNetBase::LireBaseDepuisStream(IBinaryFormatter* AFormatter, IProgression* AProgression)
{
    IPtr<IErreur> avertissements;
    ActiverEtatBase(TypeEtatBase::ebEnChargementDepuisStream);
    try {
        avertissements = LireBase(AProgression, AFormatter);
        DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
    } catch (...) {
        DesactiverEtatBase(TypeEtatBase::ebEnChargementDepuisStream);
        throw;
    }
    DesactiverEtatBase(TypeEtatBase::ebEnChargementDepuisStream);
    return avertissements;
}

// Every failure becomes false, including the exceptions of the analysis and of the locking. The
// base takes the name and version of the file on the way, so this is not a neutral query on a base
// already in use.
bool TNetBase::LireParametresSeulement(const QString& ANomFichier)
{
    if (!QFileInfo(ANomFichier).isFile())
        return false;
    try {
        TNetFormatterClass classe = nullptr;
        TypeProduitSarvex produit = TypeProduitSarvex::PSX_NONASSIGNE;
        TypeVersion version;
        AnalyserFichierPourOuverture(ANomFichier, classe, produit, version);
        FProduitLu = produit;
        SetVersion(version, false);
        if (!SetNomBase(ANomFichier, false))
            return false;
        VerrouillerFichiers({TypeModeOuvertureFichier::GOF_LectureSeule}, 0, nullptr);
        // Needed because VerrouillerFichiers can return normally with every mode refused.
        if (!FNetFichierParametres->EstOuvert())
            return false;
        OuvrirBase();
        IPtr<IErreur> e = FNetFichierParametres->LireEnteteEtParametres();
        return !e;
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Creating

IPtr<IErreur> TNetBase::CreerBaseMemoire(IParametrageCreationBase* AParametrage, bool AUniquementEnMemoire)
{
    // Gathers the errors met on the initial articles. They are returned and do not stop the
    // creation, whereas an exception closes the base and goes up.
    IPtr<IErreur> erreur;
    TNetFormatterClass ecriture = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
    // Nothing has been read from a file, so the product and the version are those this program
    // writes.
    FProduitLu = ecriture ? ecriture->GetProduitSarvex() : TypeProduitSarvex::PSX_NONASSIGNE;
    SetVersion(GetVersionEcriture(), true);
    try {
        OuvrirBase();
        // The caller's settings are applied after OuvrirBase, which would otherwise wipe them, and
        // before the identifier, the tables and the initial articles are dealt with.
        if (AParametrage)
            AParametrage->Parametrer(this);
        GenereIdentifiantBase();
        for (TNetXi* t : FNetTables)
            t->ConfigurationSurCreationBase();
        if (FBaseXi) {
            CollecterErreur(FBaseXi->GererArticlesInitiaux(nullptr, false).get(), erreur,
                            Format(base::MsgErreurLectureBase, {FNomBase}));
            // Comes after the initial articles, so that they are present when the references are
            // completed.
            FBaseXi->CompleterReferencement();
        }
        (void)InitialiserInfosUtilisateur();
        // For a base without files the loading ends here, hence the state and the events. With
        // files, CreerFichiersBase fires the end-of-reading events once the files have been
        // written and read back.
        if (AUniquementEnMemoire) {
            ActiverEtatBase(TypeEtatBase::ebBaseChargee);
            DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
            DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
            DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
        }
    } catch (...) {
        FermerBase();
        throw;
    }
    return erreur;
}

// The name is set first because the creation in memory uses it in its messages. The returned error
// comes from that stage only; the file stage reports by throwing.
IPtr<IErreur> TNetBase::CreerBaseAvecFichiers(const QString& ANomFichierControle, const TypeStrategiesOuverture& AModes,
                                              IGestionResultatVerrouillageFichier* AGestionnaire,
                                              uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur,
                                              IProgression* AProgression, IParametrageCreationBase* AParametrage)
{
    SetNomBase(ANomFichierControle, false);
    IPtr<IErreur> erreur = CreerBaseMemoire(AParametrage, false);
    CreerFichiersBase(ANomFichierControle, AModes, AIdentUtilisateur, AGenreUtilisateur, AGestionnaire, AProgression);
    return erreur;
}

// Writes the base, reads it back from its files, completes the loading, then writes it again.
void TNetBase::CreerFichiersBase(const QString& ANomFichierControle, const TypeStrategiesOuverture& AModes,
                                 uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur,
                                 IGestionResultatVerrouillageFichier* AGestionnaire, IProgression* AProgression)
{
    SetNomBase(ANomFichierControle, false);
    // The files this creation brings into being: a failure anywhere removes them all.
    QStringList existants;
    // Must be done before the locking, which creates the missing files and would make them all
    // look as if they had existed.
    for (const auto& f : FNetFichiers)
        if (f->LeFichierExiste())
            existants.append(f->GetNomFichier());
    // This state is what makes VerrouillerFichiers create the files it does not find.
    ActiverEtatBase(TypeEtatBase::ebEnCreation);
    try {
        VerrouillerFichiers(AModes.empty() ? StrategiesOuvertureParDefaut() : AModes, 0, AGestionnaire);
        // Stricter than an ordinary opening: each file must be open, not just the parameters file.
        for (const auto& f : FNetFichiers)
            if (!f->EstOuvert()) {
                // Why first: the folder, the disk, the lock; the plain line only without a cause.
                if (f->ErreurOuverture())
                    base::LeverAvecResultat<EExceptionVerrouillageFichier>(f->ErreurOuverture());
                base::LeverAvecErreur<EExceptionVerrouillageFichier>(
                    Format(base::MsgImpossibleOuvrirFichier, {f->GetNomFichier()}));
            }
        TMasqueProgression masque(AProgression);
        if (AProgression) {
            DefinirTitreProgression(AProgression, Format(base::MsgTitreCreation, {FNomBase}));
            AProgression->Afficher();
        }
        SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, AGestionnaire,
                                             TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere, AProgression);
        if (AProgression)
            DefinirTitreProgression(AProgression, Format(base::MsgTitreLecture, {FNomBase}));
        // Empties the memory, so that what follows comes from the files just written.
        OuvrirBase();
        (void)PreparerChargement(0);
        IPtr<IErreur> lecture = LireBase(AProgression);
        // Stricter than LireBaseDepuisFichiers, which returns such an error as a warning: a base
        // that has just been written must be read back without any.
        if (lecture)
            base::LeverAvecResultat<EExceptionLectureFichier>(lecture.get());
        if (GereInfosUtilisateur(true))
            ChargerInfosUtilisateurDepuisFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
        (void)TerminerChargement(FVersion, 0, AProgression);
        // Second writing, so that the files also hold what the reading and the end of the loading
        // changed in memory.
        SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, AGestionnaire,
                                             TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere, AProgression);
        MemoriserBaseRecente();
        DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
        DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    } catch (...) {
        DesactiverEtatBase(TypeEtatBase::ebEnCreation);
        // The names are gathered while the base still has its own, before it is closed. If A
        // existed and B did not, only B is listed and removed; A stays on disk.
        QStringList crees;
        for (const auto& f : FNetFichiers)
            if (!existants.contains(f->GetNomFichier()))
                crees.append(f->GetNomFichier());
        // Closed before removal, so that no file object still holds a file being deleted.
        FermerFichiers();
        for (const QString& nom : crees)
            QFile::remove(nom);
        // With false the user's settings are not written, which would otherwise leave a new file
        // behind a failed creation.
        FermerBaseAvecGestionParamUser(false, AGenreUtilisateur, AProgression, AIdentUtilisateur);
        ReInitialiserBaseChargee();
        throw;
    }
    DesactiverEtatBase(TypeEtatBase::ebEnCreation);
}

} // namespace orv
