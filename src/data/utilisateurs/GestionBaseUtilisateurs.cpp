/*
 * Keeps one users base, in memory and on disk, behind calls that answer with a status instead of
 * showing a box. The instantiator fills two owning pointers, and two typed pointers beside them
 * give access to the users-specific calls until the objects are released. Opening tries the lock
 * modes in turn; once none is left, the handler at the end raises an exception, which the opening
 * methods turn into a failure carrying its text. Saving goes by the mode the file was opened in.
 * Stream transfer and import reuse the same objects, so CreerObjets must have run before a stream
 * is written or read.
 */
#include "data/utilisateurs/GestionBaseUtilisateurs.h"

#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBase.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <exception>

namespace orv {

namespace {

// Takes the text of the result the exception carries, and falls back on the exception's own
// message when it carries none.
QString MessageDeResultat(const EResultat& AException)
{
    IPtr<IResultat> r = const_cast<EResultat&>(AException).GetResultat();
    return r ? r->GetStrMessage() : AException.Message();
}

// A failure's own text, then what was raised and the causes its error carries (a count past the
// end of the file, an unknown version, another product's file...), each on its own line once: the
// reading's own exception only says that the file could not be read.
QString AvecRaison(const QString& ATexte, std::exception_ptr AException)
{
    // The headline is the first entry, so a cause that repeats it word for word is dropped like
    // any other duplicate. With headline A and the messages B, " B " and A, the text is A, then B.
    QStringList lignes{ATexte};
    const auto ajouter = [&lignes](const QString& AMessage) {
        const QString m = AMessage.trimmed();
        if (!m.isEmpty() && !lignes.contains(m))
            lignes << m;
    };
    // What was raised comes before its causes, so the text reads from the general to the
    // particular; null causes are passed over.
    ajouter(StatutDeException(AException, QString()).Message());
    if (const IPtr<IErreur> erreur = base::ErreurDeException(AException))
        for (const IPtr<IResultat>& cause : erreur->Descendants())
            if (cause)
                ajouter(cause->GetStrMessage());
    return lignes.join(QLatin1Char('\n'));
}

bool EstEnLectureSeule(const QString& ANom)
{
    const QFileInfo info(ANom);
    // The permission bits, which hold for the administrator too (who may write anything).
    const auto ecriture = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Either sign is enough. A file of mode 0444 counts as read-only even for an administrator,
    // for whom isWritable may answer true; a 0644 file of another account has a write bit but
    // fails isWritable.
    return !info.isWritable() || (info.permissions() & ecriture) == 0;
}

} // namespace

// Only works out the path: the base's objects wait for CreerObjets or the first opening. An empty
// name leaves FNomFichier empty, which OuvrirOuCreerFichier refuses.
TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(const IPtr<IInstanciateurBase>& AInstanciateur,
                                                   const QString& ANomFichier, const QString& ADossier)
    : FInstanciateur(AInstanciateur)
{
    if (!ANomFichier.isEmpty())
        FNomFichier = QDir(ADossier.isEmpty() ? QCoreApplication::applicationDirPath() : ADossier).absoluteFilePath(ANomFichier);
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs()
{
    LibererObjets();
}

void TGestionBaseUtilisateurs::CreerObjets()
{
    // The former pair is closed and freed first, so that two bases of rank 0 are not held at once.
    LibererObjets();
    FInstanciateur->Instancier(0, FBaseXi, FNetBase);
    // These are views into the owned objects, null when the instantiator made another type. They
    // become stale with their owners, so LibererObjets clears them too.
    FBaseXiUTI = dynamic_cast<TBaseXiUtilisateurs*>(FBaseXi.get());
    FNetBaseUTI = dynamic_cast<TNetBaseUtilisateurs*>(FNetBase.get());
    if (FNetBaseUTI) {
        FNetBaseUTI->SetGestionnaireResultatVerrouillageFichiers(
            IPtr<IGestionResultatVerrouillageFichier>(CreerPartage<TGestionnaireResultatVerrouillageFichierUTI>()));
        // The users file holds the accounts and their passwords (under a cipher without a key
        // that the format imposes): it and its temporaries are the user's alone.
        FNetBaseUTI->DefinirFichiersPrives(true);
    }
}

// May be called repeatedly: after the first call the pointers are null and nothing is left to
// close. Files are closed while both objects still exist, then the database object goes before the
// in-memory base it was built on.
void TGestionBaseUtilisateurs::LibererObjets()
{
    if (FNetBaseUTI) {
        FNetBaseUTI->FermerBase();
        FNetBaseUTI->FermerFichiers();
    }
    FNetBaseUTI = nullptr;
    FBaseXiUTI = nullptr;
    FNetBase.reset();
    FBaseXi.reset();
}

void TGestionBaseUtilisateurs::InstancierAutreBase(Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase)
{
    // Rank 1 keeps this second base apart from the main one, which has rank 0. The caller owns
    // both objects and should free the database object first.
    FInstanciateur->Instancier(1, ABaseXi, ANetBase);
}

TStatut TGestionBaseUtilisateurs::OuvrirFichierUtilisateurs(const QString& ANomFichier,
                                                            const TypeStrategiesOuverture& AModes)
{
    if (!FNetBaseUTI)
        CreerObjets();
    try {
        // The users base reads whole or is refused: it reports no warning to keep.
        (void)FNetBaseUTI->LireBaseDepuisFichiers(ANomFichier, AModes, nullptr, 0, 0, nullptr);
        return TStatut::Succes();
    } catch (const EExceptionVerrouillageFichier& ex) {
        // A lock failure already has a complete sentence from the handler, so it is passed on
        // without the reading headline.
        return TStatut::Echec(MessageDeResultat(ex));
    } catch (...) {
        return TStatut::Echec(AvecRaison(
            Format(utilisateurs::MsgLectureBaseUtilisateursImpossible, {QFileInfo(ANomFichier).fileName()}),
            std::current_exception()));
    }
}

TStatut TGestionBaseUtilisateurs::OuvrirOuCreerFichier(bool AAvecEcriture)
{
    // Without a name there is no path to open or create, so the call fails before any object is
    // made.
    if (FNomFichier.isEmpty())
        return TStatut::Echec(Format(utilisateurs::MsgLectureBaseUtilisateursImpossible, {FNomFichier}));
    if (!FNetBaseUTI)
        CreerObjets();
    const bool lectureSeulePermise = FNetBaseUTI->FAutoriseVerrouillageLectureSeule;
    TStatut ouverture;
    if (QFileInfo(FNomFichier).isFile()) {
        // Read-write is tried first and read-only is the fallback, so a file held by another
        // writer can still be consulted. When the base forbids this, no list of modes is given.
        ouverture = OuvrirFichierUtilisateurs(
            FNomFichier, lectureSeulePermise ? TypeStrategiesOuverture{TypeModeOuvertureFichier::GOF_LectureEcriture,
                                                                       TypeModeOuvertureFichier::GOF_LectureSeule}
                                             : TypeStrategiesOuverture{});
    } else {
        // Reached for any path that is not a regular file. The new file is taken exclusively when
        // the base does not allow others to read it meanwhile.
        try {
            (void)FNetBaseUTI->CreerBaseAvecFichiers(
                FNomFichier,
                {lectureSeulePermise ? TypeModeOuvertureFichier::GOF_LectureEcriture
                                     : TypeModeOuvertureFichier::GOF_LectureEcritureExclusive},
                nullptr, 0, 0, nullptr, nullptr);
        } catch (const EExceptionVerrouillageFichier& ex) {
            ouverture = TStatut::Echec(MessageDeResultat(ex));
        } catch (...) {
            ouverture = TStatut::Echec(AvecRaison(Format(utilisateurs::MsgLectureBaseUtilisateursImpossible, {FNomFichier}),
                                                  std::current_exception()));
        }
    }
    // Leaving here keeps a base that could not be read from being written over the file.
    if (!ouverture)
        return ouverture;
    // Only a real write failure counts. A file opened read-only answers LectureSeuleNonEnregistre,
    // and the opening still succeeds.
    if (AAvecEcriture && EnregistrerSiModifiable() == TypeEnregistrementUtilisateurs::Echec)
        return TStatut::Echec(Format(utilisateurs::MsgEcritureBaseUtilisateursImpossible, {QFileInfo(FNomFichier).fileName()}));
    return TStatut::Succes();
}

TypeEnregistrementUtilisateurs TGestionBaseUtilisateurs::EnregistrerSiModifiable()
{
    if (!FNetBaseUTI)
        return TypeEnregistrementUtilisateurs::Echec;
    // A base with no file open (GOF_Aucun) is answered like a read-only one: nothing is written,
    // and it is not reported as a failure.
    switch (FNetBaseUTI->ModeOuvertureFichier()) {
    case TypeModeOuvertureFichier::GOF_Aucun:
    case TypeModeOuvertureFichier::GOF_LectureSeule:
    case TypeModeOuvertureFichier::GOF_LectureSeuleExclusive:
        return TypeEnregistrementUtilisateurs::LectureSeuleNonEnregistre;
    default:
        break;
    }
    try {
        // A write that reported errors is a failed save.
        if (FNetBaseUTI->EcrireBase(nullptr))
            return TypeEnregistrementUtilisateurs::Echec;
    } catch (...) {
        return TypeEnregistrementUtilisateurs::Echec;
    }
    return TypeEnregistrementUtilisateurs::Enregistre;
}

// Writes the tables, then the in-memory data; DeserialiserDepuisStream depends on this order and
// on the same formatter settings. APartielle affects only the second part.
void TGestionBaseUtilisateurs::SerialiserVersStream(TStream* AStream, bool APartielle)
{
    TBinaryFormatterWithSize formatter(TEncodage::UTF8(), true, AStream, false);
    FNetBaseUTI->SerialiserBase(&formatter, false);
    FNetBaseUTI->SerialiserDonneesMemoire(&formatter, APartielle);
}

void TGestionBaseUtilisateurs::DeserialiserDepuisStream(TStream* AStream, bool ARemplacer)
{
    // Rewinding lets a stream that was just written, or already read once, be read from its start.
    AStream->SetPosition(0);
    TBinaryFormatterWithSize formatter(TEncodage::UTF8(), true, AStream, false);
    if (ARemplacer) {
        (void)FNetBaseUTI->LireBaseDepuisStream(&formatter, nullptr);
    } else {
        // The merge reads the tables through this same formatter, which leaves it at the in-memory
        // data read next.
        FusionnerAvec(&formatter);
    }
    FNetBaseUTI->DeserialiserDonneesMemoire(&formatter);
}

// Reads the incoming tables into a temporary second base, then merges that base into the current
// one.
void TGestionBaseUtilisateurs::FusionnerAvec(IBinaryFormatter* AFormatter)
{
    Possede<TBaseXi> baseXi;
    Possede<INetBase> netBase;
    InstancierAutreBase(baseXi, netBase);
    auto* autreNet = dynamic_cast<TNetBase*>(netBase.get());
    auto* autreXi = dynamic_cast<TBaseXiUtilisateurs*>(baseXi.get());
    if (!autreNet || !autreXi)
        return;
    (void)autreNet->LireBaseDepuisStream(AFormatter, nullptr);
    // The other base has been read in full by now, so a reading that raises leaves this one
    // untouched. The merge runs between desynchronising and synchronising, with the initial
    // articles handled before the latter.
    FBaseXiUTI->Desynchroniser();
    FBaseXiUTI->FusionnerAvec(autreXi);
    (void)FBaseXiUTI->GererArticlesInitiaux(nullptr, true);
    FBaseXiUTI->Synchroniser();
    // Database object first, then its in-memory base; the order of the two declarations gives the
    // same release order when an exception leaves the method.
    netBase.reset();
    baseXi.reset();
}

TStatut TGestionBaseUtilisateurs::ImporterDepuis(const QString& ANomFichier)
{
    LibererObjets();
    CreerObjets();
    // Only a users base that was read is written over the users file.
    TStatut statut = OuvrirFichierUtilisateurs(ANomFichier, {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive});
    if (statut) {
        // The imported base is still the one in memory, and the copy puts it under the users
        // file's name. A null error means that the copy succeeded.
        IPtr<IErreur> e = FNetBaseUTI->EnregistrerUneCopieSous(FNomFichier, false);
        statut = e ? TStatut::Echec(e->GetStrMessage()) : TStatut::Succes();
    }
    // Lets go of the imported file, so that the opening below works on new objects bound to the
    // users file.
    LibererObjets();
    CreerObjets();
    // The users file is opened again whatever happened; its own failure is told when the import
    // had none.
    TStatut reouverture = OuvrirOuCreerFichier(false);
    // The import's failure takes precedence over the reopening's, since it came first and explains
    // the refusal.
    return statut ? std::move(reouverture) : statut;
}

TStream* TGestionBaseUtilisateurs::GetStreamFichier()
{
    if (!FNetBaseUTI || !FNetBaseUTI->NetFichierParametres())
        return nullptr;
    IPtr<IFormatter> f = FNetBaseUTI->NetFichierParametres()->GetFormatterFichier();
    return f ? f->GetStream() : nullptr;
}

// ---------------------------------------------------------------------------------------------

void TGestionnaireResultatVerrouillageFichierUTI::GestionEchecVerrouillage(
    TNetBase*, TypeModeOuvertureFichier, TypeModeOuvertureFichier AModeSuivant,
    const std::vector<TNetFichier*>& AFichiersEnEchec)
{
    // While another mode remains, the handler stays silent: a read-write failure followed by a
    // read-only attempt is not yet an error.
    if (AModeSuivant != TypeModeOuvertureFichier::GOF_Aucun || AFichiersEnEchec.empty())
        return;
    const QString complet = AFichiersEnEchec.front()->GetNomFichier();
    const QString nom = QFileInfo(complet).fileName();
    QString message;
    // Existence is tested first because an absent file is not writable either, and would otherwise
    // be reported as read-only.
    if (!QFileInfo(complet).isFile())
        message = Format(utilisateurs::MsgPasDroitEcriture, {nom});
    else if (EstEnLectureSeule(complet))
        message = Format(utilisateurs::MsgFichierLectureSeule, {nom});
    else
        message = Format(utilisateurs::MsgFichierEnCoursUtilisation, {nom});
    base::LeverAvecErreur<EExceptionVerrouillageFichier>(message);
}

} // namespace orv
